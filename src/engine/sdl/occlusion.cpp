/*
 * Works out which parts of a frame's quads need drawing, by arithmetic on half-open pixel boxes.
 * planOcclusion walks from the topmost quad down and carries a list of the covers found above;
 * subtract cuts each cover out of the quad's box, and addCover keeps the list short by merging and
 * dropping. Losing a cover costs extra drawing but leaves the picture the same.
 */
#include "engine/sdl/occlusion.h"

#include <algorithm>

namespace pikto {

namespace {

// The covers found so far, joined where two make one rectangle; a few large ones are enough.
constexpr std::size_t kMostCovers = 16;

// Touching is enough, as the far ends are exclusive: {0, 0, 100, 50} and {0, 50, 100, 90} join
// into {0, 0, 100, 90} without a gap.
bool joinable(const PixelBox& a, const PixelBox& b) {
  const bool sameColumns = a.x0 == b.x0 && a.x1 == b.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
  const bool sameRows = a.y0 == b.y0 && a.y1 == b.y1 && a.x0 <= b.x1 && b.x0 <= a.x1;
  return sameColumns || sameRows;
}

void addCover(std::vector<PixelBox>& covers, PixelBox cover) {
  for (const PixelBox& c : covers)
    if (c.contains(cover)) return;
  std::erase_if(covers, [&](const PixelBox& c) { return cover.contains(c); });
  // The search starts over after each join: the grown cover may now fit one that was passed over,
  // and the erase has invalidated the iterator.
  for (bool joined = true; joined;) {
    joined = false;
    for (auto it = covers.begin(); it != covers.end(); ++it) {
      if (!joinable(*it, cover)) continue;
      cover = {std::min(it->x0, cover.x0), std::min(it->y0, cover.y0), std::max(it->x1, cover.x1),
               std::max(it->y1, cover.y1)};
      covers.erase(it);
      joined = true;
      break;
    }
  }
  covers.push_back(cover);
  if (covers.size() > kMostCovers) {
    std::sort(covers.begin(), covers.end(),
              [](const PixelBox& a, const PixelBox& b) { return a.area() > b.area(); });
    covers.resize(kMostCovers);
  }
}

}  // namespace

PixelBox PixelBox::intersect(const PixelBox& o) const {
  return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

// The bands above and below take the full width and the sides only the cut's rows, so the boxes do
// not overlap and a blended quad drawn in them blends each pixel once. {0, 0, 10, 10} without {2,
// 3, 6, 7} gives {0, 0, 10, 3}, {0, 7, 10, 10}, {0, 3, 2, 7} and {6, 3, 10, 7}.
std::vector<PixelBox> subtract(const PixelBox& box, const PixelBox& cut) {
  const PixelBox inside = box.intersect(cut);
  if (inside.empty()) return {box};
  std::vector<PixelBox> out;
  if (box.y0 < inside.y0) out.push_back({box.x0, box.y0, box.x1, inside.y0});
  if (inside.y1 < box.y1) out.push_back({box.x0, inside.y1, box.x1, box.y1});
  if (box.x0 < inside.x0) out.push_back({box.x0, inside.y0, inside.x0, inside.y1});
  if (inside.x1 < box.x1) out.push_back({inside.x1, inside.y0, box.x1, inside.y1});
  return out;
}

std::vector<QuadPlan> planOcclusion(const std::vector<PixelBox>& bounds,
                                    const std::vector<std::optional<PixelBox>>& covers) {
  std::vector<QuadPlan> plans(bounds.size());
  std::vector<PixelBox> over;  // the covers of the quads after the one being planned
  for (std::size_t i = bounds.size(); i-- > 0;) {
    QuadPlan& plan = plans[i];
    if (bounds[i].empty()) {
      plan.draw = QuadPlan::Draw::Hidden;
    } else {
      std::vector<PixelBox> pieces = {bounds[i]};
      bool tooMany = false;
      for (const PixelBox& cover : over) {
        std::vector<PixelBox> left;
        for (const PixelBox& piece : pieces) {
          for (const PixelBox& part : subtract(piece, cover)) left.push_back(part);
        }
        pieces = std::move(left);
        if (pieces.size() > kMostPieces) {
          tooMany = true;
          break;
        }
        if (pieces.empty()) break;
      }
      if (tooMany || (pieces.size() == 1 && pieces[0] == bounds[i])) {
        plan.draw = QuadPlan::Draw::Whole;
      } else if (pieces.empty()) {
        plan.draw = QuadPlan::Draw::Hidden;
      } else {
        plan.draw = QuadPlan::Draw::Pieces;
        plan.pieces = std::move(pieces);
      }
    }
    // Added after quad i has been planned, so that a quad does not hide itself. `covers` may be
    // shorter than `bounds`; the quads past its end cover nothing.
    if (i < covers.size() && covers[i] && covers[i]->area() >= kSmallestCover) addCover(over, *covers[i]);
  }
  return plans;
}

}  // namespace pikto
