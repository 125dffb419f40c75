#pragma once
// The pictures of a level, by game type: in "pikto" the pictographs in one centred row above the
// answer slots, at draw order 150, taking no touches; in "4x1" the four-photo grid
// (four_photo_grid.h); in "scratch" the scratch picture (scratch_picture.h). One object serves
// every level (init rebuilds it in place).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/game_kinds.h"

namespace pikto {
class Engine;
class Group;
class Image;
}  // namespace pikto

namespace pikto::board {

class Board;
class FourPhotoGrid;
class ScratchPicture;

// The image path of a pictograph.
std::string picturePath(const std::string& id);
// The image path of a photo of the four-photo grid, from its path as getImages gives it.
std::string photoPath(const std::string& path);
// The folder of a game type's own art (its game backgrounds with the photo cells or the picture
// area open), tried before the shared art: "types/4x1" and "types/scratch"; "" for "pikto".
std::string gameTypeArtRoot(GameType gameType);
// A price badge in `parent`, at its origin: the coin icon at 19 x 19 points beside the price in
// white, size 21, the pair centred; the coin and the text at their own draw orders.
std::shared_ptr<Group> newPriceBadge(Group& parent, int price, const std::string& font, int coinPriority,
                                     int textPriority);
// Has the engine read the pictographs of a level ahead (while the win panel shows, before the
// next level is built).
void preloadPictures(Engine& engine, const std::vector<std::string>& ids);

class Images {
 public:
  // Builds at once (init with the same arguments).
  Images(Board& board, double contentWidth, std::optional<double> startPositionY = std::nullopt,
         std::optional<int> tutorial_number = std::nullopt);
  ~Images();
  Images(const Images&) = delete;
  Images& operator=(const Images&) = delete;

  // Empties `images`, then builds by GAME_TYPE: "pikto" the row (all three arguments), "4x1" the
  // grid (the tutorial number; the grid has no start y), "scratch" the scratch picture (none of
  // them); any other type nothing.
  void init(double contentWidth, std::optional<double> startPositionY = std::nullopt,
            std::optional<int> tutorial_number = std::nullopt);
  // Takes what the last init built off the display: the scratch picture, the grid's zoom
  // dimmer, then each picture with the grid's objects of the same photo. Harmless twice or
  // before any init.
  void destroy();
  // The panels' and the win flow's calls; they change nothing in this game type.
  void MakeOverPicsInvisible() {}
  void MakeOverPicsVisibleIfNeeded() {}

  std::vector<std::shared_ptr<Image>> images;
  std::shared_ptr<Group> group;

  // The four-photo grid ("4x1") or the scratch picture ("scratch") of the last init; null
  // otherwise.
  FourPhotoGrid* grid() const { return grid_.get(); }
  ScratchPicture* scratch() const { return scratch_.get(); }

 private:
  void initForPikto(double contentWidth, std::optional<double> startPositionY,
                    std::optional<int> tutorial_number);
  void initFor4Pics(double contentWidth, std::optional<int> tutorial_number);
  void initForScratch();
  // A new, empty `group` on the main layer in place of the last one.
  void newGroup();

  Board& board_;
  std::unique_ptr<FourPhotoGrid> grid_;
  std::unique_ptr<ScratchPicture> scratch_;
};

}  // namespace pikto::board
