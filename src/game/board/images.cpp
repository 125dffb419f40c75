/*
 * Builds and takes down the pictures of a level for the configured game type, along with the path
 * and badge helpers for them. Each build starts with a fresh group on the board's layer, then
 * fills it with a row of pictures, a photo grid or a scratch picture. The grid and the scratch
 * picture are objects of their own; the row is held only by the picture list. Call destroy()
 * before init() when rebuilding.
 */
#include "game/board/images.h"

#include "base/strings.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/layer.h"
#include "engine/text.h"
#include "game/board/board.h"
#include "game/board/four_photo_grid.h"
#include "game/board/scratch_picture.h"
#include "game/game_core.h"
#include "game/shell/interface_kit.h"

namespace pikto::board {

std::string picturePath(const std::string& id) {
  return "pikto/" + id + ".png";
}

// Unlike picturePath, this adds no extension: the path must bring its own.
std::string photoPath(const std::string& path) {
  return "pikto/" + path;
}

std::string gameTypeArtRoot(GameType gameType) {
  return gameType == GameType::Pikto ? "" : joined({"types/", gameTypeName(gameType)});
}

std::shared_ptr<Group> newPriceBadge(Group& parent, int price, const std::string& font, int coinPriority,
                                     int textPriority) {
  constexpr double kCoin = 19, kGap = 4;
  auto badge = parent.newGroup();
  auto coin = badge->newImage(kInterfaceAtlas, "coin_icon.png");
  coin->setSize(kCoin, kCoin);
  coin->keepPriority(coinPriority);
  auto label = badge->newText(std::to_string(price), textStyle(font, 21));
  label->keepPriority(textPriority);
  // Both places are centres measured from the badge's middle. With a label 27 wide the pair is 50
  // wide: the coin's centre falls at -15.5 and the label's at 11.5, which leaves the gap of 4
  // between them.
  const double width = kCoin + kGap + label->width();
  coin->setLoc(-width / 2 + kCoin / 2, 0);
  label->setLoc(width / 2 - label->width() / 2, 0);
  return badge;
}

void preloadPictures(Engine& engine, const std::vector<std::string>& ids) {
  std::vector<std::string> paths;
  // Goes through picturePath just as initForPikto does, so the paths read ahead are the ones the
  // next build asks for.
  for (const std::string& id : ids) paths.push_back(picturePath(id));
  engine.resources().preload(paths);
}

Images::Images(Board& board, double contentWidth, std::optional<double> startPositionY,
               std::optional<int> tutorial_number)
    : board_(board) {
  init(contentWidth, startPositionY, tutorial_number);
}

// Defined here because the unique_ptr members need the complete grid and scratch types, which the
// header only declares. It does not call destroy().
Images::~Images() = default;

void Images::init(double contentWidth, std::optional<double> startPositionY,
                  std::optional<int> tutorial_number) {
  // Only drops the pointers; taking the pictures off the display is the work of destroy().
  images.clear();
  switch (board_.game.config.GAME_TYPE) {
    case GameType::Pikto:
      initForPikto(contentWidth, startPositionY, tutorial_number);
      break;
    case GameType::FourPics:
      initFor4Pics(contentWidth, tutorial_number);
      break;
    case GameType::Scratch:
      initForScratch();
      break;
  }
}

void Images::newGroup() {
  if (group) group->removeSelf();  // the last build's group, empty by now
  group = board_.host.layer().newGroup();
}

void Images::initFor4Pics(double /*contentWidth*/, std::optional<int> tutorial_number) {
  newGroup();
  grid_ = std::make_unique<FourPhotoGrid>(board_, group, tutorial_number);
  // The list shares the grid's own photo objects, in the same order, so images[0] is photo 1.
  images.assign(grid_->images.begin(), grid_->images.end());
}

void Images::initForScratch() {
  newGroup();
  scratch_ = std::make_unique<ScratchPicture>(board_, group);
}

void Images::initForPikto(double contentWidth, std::optional<double> startPositionY,
                          std::optional<int> tutorial_number) {
  newGroup();
  const auto ids = board_.game.gameData.getImages(tutorial_number);
  const auto row = pictureRow(board_.space(), contentWidth, static_cast<int>(ids.size()), startPositionY);
  for (size_t k = 0; k < ids.size(); ++k) {
    // Relies on pictureRow giving one centre for each id, in the order of the ids.
    auto picture = group->newImage(picturePath(ids[k]));
    picture->setSize(row.size, row.size);
    picture->setLoc(row.centres[k].x, row.centres[k].y);
    picture->keepPriority(150);
    images.push_back(std::move(picture));
  }
}

void Images::destroy() {
  if (scratch_) scratch_->destroy();
  if (grid_) grid_->destroy();
  for (auto& picture : images) picture->removeSelf();
  images.clear();
  // The owners go last, after their objects have left the display. With both pointers null and the
  // list empty, a second call finds nothing to do.
  scratch_.reset();
  grid_.reset();
}

}  // namespace pikto::board
