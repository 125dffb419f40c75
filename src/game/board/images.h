#pragma once
// The picture row of a level: the pictographs in one centred row above the answer slots, at
// draw order 150, taking no touches. One object serves every level (init rebuilds it in place).
// The four-photo grid and the scratch picture of the other game types are not built here.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pikto {
class Engine;
class Group;
class Image;
}  // namespace pikto

namespace pikto::board {

class Board;

// The image path of a pictograph.
std::string picturePath(const std::string& id);
// The folder of a game type's own art (its game backgrounds with the photo cells or the picture
// area open), tried before the shared art: "types/4x1" and "types/scratch"; "" for "pikto".
std::string gameTypeArtRoot(const std::string& gameType);
// Has the engine read the pictographs of a level ahead (while the win panel shows, before the
// next level is built).
void preloadPictures(Engine& engine, const std::vector<std::string>& ids);

class Images {
 public:
  // Builds the row at once (init with the same arguments).
  Images(Board& board, double contentWidth, std::optional<double> startPositionY = std::nullopt,
         std::optional<int> tutorial_number = std::nullopt);

  // Empties `images`, then builds by GAME_TYPE ("pikto": the row; anything else: nothing here).
  void init(double contentWidth, std::optional<double> startPositionY = std::nullopt,
            std::optional<int> tutorial_number = std::nullopt);
  // Takes what the last init built off the display; harmless twice or before any init.
  void destroy();
  // The panels' and the win flow's calls; they change nothing in this game type.
  void MakeOverPicsInvisible() {}
  void MakeOverPicsVisibleIfNeeded() {}

  std::vector<std::shared_ptr<Image>> images;
  std::shared_ptr<Group> group;

 private:
  void initForPikto(double contentWidth, std::optional<double> startPositionY,
                    std::optional<int> tutorial_number);

  Board& board_;
};

}  // namespace pikto::board
