#pragma once
// The tutorial `game_tutorial`: three pages before the first level is played, on a layer of its
// own above the main layer. Page one shows tutorial level 1 and types its answer by itself, key
// after key, leaving the last key to the player; page two (game type "pikto") shows tutorial
// levels 2 and 3 solved; page three a sample puzzle of "?" slots above an inert hint bar with
// the prices. Skip (pages one and two) and start (page three) end it, at most once: the
// tutorial slides out to the left, the main screen (`MainSceneGroup`) in from the right, and the
// scene's CallBackAfterTutorial builds the level 0.7 s after the tap.
//
// It stores nothing and runs at most once per program run. It builds real board objects
// (picture rows, answer fields, page one's keyboard) through the scene's board and takes them
// onto its own page groups, so every object of a page leaves the screen with the page. Page
// one's keyboard only ever fills page one's field: the board's `myInputField` stays page one's
// field, and input is closed once the page has turned.
//
// Every timed step (auto-taps, pulse, page and dot changes, the ending) reads the page state
// when it fires and dies with the tutorial object.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/owner.h"
#include "game/board/answer_model.h"
#include "game/board/keyboard.h"
#include "game/tutorial/tutorial_rules.h"
#include "game/tutorial/tutorial_turns.h"

namespace pikto {
class Button;
class Engine;
class GameCore;
class Group;
class Image;
class Layer;
class Text;
namespace board {
class Board;
class Images;
class InputField;
}  // namespace board
namespace shell {
class MainScene;
struct SceneHooks;
}  // namespace shell
}  // namespace pikto

namespace pikto::tutorial {

enum class FillMode { No, Normal, Questions };

// One shown puzzle: its background, picture row, answer slots and letter labels.
struct DemoBlock {
  std::shared_ptr<Group> group;
  std::shared_ptr<Image> bg;
  std::unique_ptr<board::Images> images;
  std::unique_ptr<board::InputField> myInputField;  // page one hands its field to the board
  std::vector<std::shared_ptr<Text>> letters;
};

class GameTutorial final : public TutorialTurns {
 public:
  GameTutorial(GameCore& game, shell::MainScene& scene, board::Board& board);
  ~GameTutorial() override;
  GameTutorial(const GameTutorial&) = delete;
  GameTutorial& operator=(const GameTutorial&) = delete;

  // Starts the tutorial: the "Tutorial:  start " event, the layer (touch on), the common
  // objects, page one, the active dot on the first dot.
  void initTutorial();

  // The next button's handler; the level flow also calls it 1 s after page one is solved.
  void nextTutorialButtonOnClick() override;
  // The level flow clears the next button's handler at the moment page one is solved.
  void clearNextButtonHandler() override;
  void onSkipButtonClick();
  void onStartGameButtonClick();

  // `CURRENT_STATE`.
  PageState CURRENT_STATE = PageState::First;
  Layer* layer = nullptr;
  std::shared_ptr<Group> CommonObjectsGroup;
  std::shared_ptr<Group> FirstTutorialSceneGroup;
  std::shared_ptr<Group> SecondTutorialSceneGroup;
  std::shared_ptr<Group> ThirdTutorialSceneGroup;
  std::shared_ptr<Button> skipTutorialButton;
  std::shared_ptr<Button> nextTutorialButton;
  std::shared_ptr<Button> startGameTutorialButton;
  std::shared_ptr<Image> dot_active;
  std::array<DotPoint, 3> dot_coordinates{};
  // Page three's inert hint bar, in the order add, remove, solve, share.
  std::array<std::shared_ptr<Button>, 4> hintButtons;

  // The demo blocks of the pages, for the tests' eyes.
  const std::vector<DemoBlock>& blocks(PageState page) const;

  // Builds one page's content into its group.
  void loadFirstTutorial(Group& page);
  void loadSecondTutorial(Group& page);
  void loadThirdTutorial(Group& page);
  DemoBlock loadBlockWithImagesAndInputFieldAndLetterForPikto(Group& page, double y, int tutorialNumber,
                                                              const board::Letters& letters, FillMode fill);
  // The same for game type "4x1": the game background over the view, the tutorial level's four
  // photos in their grid (which has no start y), the answer field 96 points below y (36 on
  // "iphone4", 46 on "ipad") with its slots at bg + 20.
  DemoBlock loadBlockWithImagesAndInputFieldAndLetterFor4Pics(Group& page, double y, int tutorialNumber,
                                                              const board::Letters& letters, FillMode fill);
  // A letter label in DEFAULT_FONT size 20 centred on (x, y - 1), 3 points lower in Japanese,
  // at draw order 100.
  std::shared_ptr<Text> CreateLettersAndPutOnPlaces(Group& parent, const std::string& letter, double x,
                                                    double y);
  // The key grows to 1.2 in 0.3 s and is set back to 1, again while page one shows and input is
  // open.
  void ActLetter(const board::KeyRef& key);
  // Takes a page group or the common group, with everything in it, off the screen.
  void DestroyGroup(std::shared_ptr<Group>& group);

 private:
  void initializeCommonObjectsOfScene();
  // A block's answer field at fieldY, with the letters of its fill mode.
  void addField(DemoBlock& block, double fieldY, const board::Letters& letters, FillMode fill);
  void autoTap(int i, int n, const board::Letters& letters);
  void turnPage(PageState to, std::shared_ptr<Group>& oldPage, std::shared_ptr<Group>& newPage);
  void endTutorial();
  // Page one's keyboard and field leave the board (they are the board's until then).
  void releasePageOne();
  std::shared_ptr<Group>& pageGroup(PageState page);
  void makeFittedLabel(Group& page, const std::string& key, double width, double height, double y);
  std::string text(const std::string& key) const;
  double vw() const;
  double vh() const;
  DeviceClass device() const;
  const std::string& language() const;

  GameCore& game_;
  Engine& engine_;
  shell::MainScene& scene_;
  board::Board& board_;
  std::array<std::vector<DemoBlock>, 3> blocks_;
  bool ended_ = false;
  bool pageOneOnBoard_ = false;
  Lifetime lifetime_;
};

// `initTutorial` of a game type without a tutorial: play starts at once.
bool noTutorial(shell::MainScene& scene);

}  // namespace pikto::tutorial
