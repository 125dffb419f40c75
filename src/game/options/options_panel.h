#pragma once
// The options panel (`Options`, its group `GroupOfOptions`): the sound switch, a preview of the
// next playing language (title, labels and flag shown in it; nothing saved) and its apply with
// the game-state re-run, start again after the player's confirmation, the credits and the
// logout button. Built once on the main layer when the scene opens; the scene parks it and
// slides it (OptionsGoIn / OptionsGoOut). A language switch or a restart changes the saved state
// first, then rebuilds the panel's texts, the share cloud's text and the game-completed overlay
// at once, and the board 0.4 s later (ReloadLevel), the new level 0.3 s after that.
//
// The labels are rebuilt with the game's one UpdateLabel (game/shell/labels.h).
#include <functional>
#include <memory>
#include <string>

#include "engine/owner.h"
#include "game/options/options_rules.h"
#include "game/shell/scene_hooks.h"

namespace pikto {
class Button;
class Dialogs;
class GameCore;
class Group;
class Image;
class Layer;
class Text;
namespace flow {
class WinPanel;
}
namespace shell {
class MainScene;
}
}  // namespace pikto

namespace pikto::options {

// The panel's seams to parts built elsewhere, looked up when they are needed; an absent one is
// skipped. installOptions (scene_wiring.h) fills them from the run's level flow.
struct OptionsDeps {
  // The alert dialogs; without them start again asks nothing and deletes nothing.
  std::function<Dialogs*()> dialogs;
  // The win panel, whose message the reload rebuilds.
  std::function<flow::WinPanel*()> winPanel;
  // `fastTempLettersGoOut` of the level flow: sends the keys that are not in a slot off the
  // board and answers the seconds before the keys may be deleted. Absent: 0.2.
  std::function<double()> fastTempLettersGoOut;
  // The share cloud's text label (`cloudLabel` of the sharing module), rebuilt on a language
  // switch in `GroupOfCloudForSharing`.
  std::shared_ptr<Text>* cloudLabel = nullptr;
};

class Options {
 public:
  explicit Options(GameCore& game, OptionsDeps deps = {});
  ~Options();
  Options(const Options&) = delete;
  Options& operator=(const Options&) = delete;

  // `CreateOptions` (the scene's hook): builds `GroupOfOptions` on the scene's layer, laid out
  // for its shown place, with the sound toggle "soundButtonToggle" (its handler is the scene's).
  // The panel then works with this scene.
  shell::OptionsParts CreateOptions(shell::MainScene& scene);

  // The panel's handlers (the buttons call them; tests may too).
  void onLangButtonClick();
  void onSetLanguageClick();
  void onStartAgainClick();
  void onLogoutClick();

  // Relabels title, set-language and start-again in the language and shows its flag.
  void UpdateOptionsLabel(const std::string& language);
  void SetNewLanguage(const std::string& code);
  void DeleteProgress();
  void ReloadLevel();

  const LanguagePreview& preview() const { return *preview_; }

  // May be filled in any order before the first tap.
  OptionsDeps deps;

  std::shared_ptr<Group> GroupOfOptions;
  std::shared_ptr<Text> title, setLanguageLabel, startAgainLabel;
  std::shared_ptr<Image> flag;
  std::shared_ptr<Button> soundButtonToggle, closeButton, languageButton, setLanguageButton, startAgainButton,
      logoutButton;

 private:
  void reloadNow();
  void rebuildCloudLabel();
  void rebuildOverScene();
  void rebuildShareField();
  void rebuildWinMessage();
  double vw() const;
  double vh() const;

  GameCore& game_;
  shell::MainScene* scene_ = nullptr;
  std::unique_ptr<LanguagePreview> preview_;
  Lifetime lifetime_;
};

}  // namespace pikto::options
