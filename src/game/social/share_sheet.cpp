/*
 * Builds the share sheet and the cloud and carries out a tap on each network. A click handler
 * starts with startAction, takes a snapshot with currentPuzzle, composes its text and passes it to
 * the network's service. Answers can come back late, so they go through whileAlive, which guards
 * this object, and withScene, which guards the main scene. Facebook takes the longest path: push
 * prompt, onFacebookClick, login, then openFeedDialog. CreateShareField has to run before any of
 * this, because it sets the scene pointer and its guard.
 */
#include "game/social/share_sheet.h"

#include <utility>

#include "base/log.h"
#include "engine/image.h"
#include "game/board/board.h"
#include "game/board/input_field.h"
#include "game/board/keyboard.h"
#include "game/game_core.h"
#include "game/shell/interface_kit.h"
#include "game/shell/main_scene.h"
#include "game/social/share_layout.h"
#include "platform/device.h"
#include "platform/dialogs.h"
#include "platform/facebook_sdk.h"
#include "platform/settings.h"

namespace pikto::social {

std::string cloudLabelText(const Localization& localization) {
  // Only a to z change; every other character stays as it is.
  std::string text = localization.text("cloud_share");
  // Works byte by byte, which leaves UTF-8 intact: the bytes of a multi-byte character are all
  // above 0x7F and never fall between 'a' and 'z'.
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

ShareSheet::ShareSheet(GameCore& game)
    : game_(game), canvasUrl_(game.services.settings.get("facebook.canvas_url")) {}

ShareSheet::~ShareSheet() = default;

const ShareServices& ShareSheet::services() const {
  return game_.services.share;
}

// The hooks hold a plain `this`, so they must not be called after the ShareSheet is gone.
void ShareSheet::install(shell::SceneHooks& hooks) {
  hooks.CreateShareField = [this](shell::MainScene& scene) { return CreateShareField(scene); };
  hooks.DestroyShareField = [this](shell::MainScene&) { DestroyShareField(); };
  hooks.CreateCloudForSharing = [this](shell::MainScene& scene) { return CreateCloudForSharing(scene); };
}

std::shared_ptr<Button> ShareSheet::networkButton(Group& sheet, const std::string& frame,
                                                  const std::string& label, const std::string& font,
                                                  std::function<void()> onClick) {
  ButtonOptions options = atlasButton(frame, frame, std::move(onClick));
  options.look.normalColor = kWhite;
  options.look.pressedColor = kPressedGrey;
  auto button = sheet.newButton(options);
  // The network's name stands under its icon.
  auto name = button->newText(label, textStyle(font, 13));
  name->setLoc(button->width() / 2, button->height() + name->height() / 2);
  return button;
}

shell::ShareParts ShareSheet::CreateShareField(shell::MainScene& scene) {
  scene_ = &scene;
  // scene_ is a raw pointer; this handle on the scene's group tells later whether it may still be
  // followed.
  sceneAlive_ = scene.MainSceneGroup;
  const double w = scene.vw();
  const double h = scene.vh();
  const Config& config = game_.config;
  const Localization& localization = game_.localization;

  auto sheet = scene.layer->newGroup();
  sheet_ = sheet;
  auto background = sheet->newImage(kDialogAtlas, "share_view.png");
  background->setPivot(0, 0);
  background->setLoc(0, 0);
  // Positions are designed for a view of 320 by 568 and scaled to the real one: at a height of
  // 1136 the button row at 65 stands at 130.
  background->setScl(w / 320, h / 568);
  // A tap on the sheet never reaches the board behind it.
  background->addTouchListener([](const TouchEvent& e) { return e.phase == TouchPhase::Down; });

  std::array<std::shared_ptr<Button>, 4> buttons;
  buttons[kVk] = networkButton(*sheet, "btn_vkontakte.png", "Вконтакте", kBoldFont, [this] { onVKClick(); });
  buttons[kSms] = networkButton(*sheet, "btn_sms.png", localization.text("sms_button"), config.DEFAULT_FONT,
                                [this] { onSMSClick(); });
  buttons[kFacebook] =
      networkButton(*sheet, "btn_facebook.png", "Facebook", kBoldFont, [this] { onFacebookButtonClick(); });
  buttons[kTwitter] =
      networkButton(*sheet, "btn_twitter.png", "Twitter", kBoldFont, [this] { onTwitterClick(); });
  const ShareRow row = shareButtonCentres(
      {game_.services.device.platform(), config.GAME_TYPE, localization.curLanguage, config.TW_APP, w});
  for (int i = 0; i < 4; ++i) {
    // All four buttons are made whatever the layout says, so the array can be indexed by
    // ShareButton throughout. One without a centre gets the middle as a harmless position and is
    // hidden.
    buttons[i]->setLoc(row[i].value_or(w / 2), 65 * h / 568);
    buttons[i]->setVisible(row[i].has_value());
  }
  vk_image = buttons[kVk];
  sms_image = buttons[kSms];
  fb_image = buttons[kFacebook];
  twi_image = buttons[kTwitter];

  ButtonOptions cancel = atlasButton("btn_share_cancel.png", "btn_share_cancel.png",
                                     [this] { withScene([](shell::MainScene& s) { s.ShareGoOut(); }); });
  cancel.look.normalColor = kWhite;
  cancel.look.pressedColor = kPressedGrey;
  setLabel(cancel, localization.text("cancel"), config.DEFAULT_FONT, 24);
  sheet->newButton(cancel)->setLoc(w / 2, 166.5 * h / 568);

  // The sheet starts one full view height down, just below the visible area.
  sheet->setLoc(0, h);
  sheet->setPriority(shell::PRIORITIES.share);
  return {sheet, {buttons[kVk], buttons[kSms], buttons[kFacebook], buttons[kTwitter]}};
}

void ShareSheet::DestroyShareField() {
  auto sheet = sheet_.lock();
  // A second call, or one after the layer has dropped the sheet, finds nothing to lock and does
  // nothing.
  if (!sheet) return;
  sheet->removeAll();
  sheet_.reset();
}

std::shared_ptr<Group> ShareSheet::CreateCloudForSharing(shell::MainScene& scene) {
  auto group = scene.layer->newGroup();
  auto cloud = group->newImage("assets/cloud.png");
  cloud->setSize(318, 321);
  cloud->setPos(2, 10);
  cloud->setPriority(shell::PRIORITIES.share);
  TextStyle style;
  style.font = game_.config.DEFAULT_FONT;
  style.size = 22;
  style.width = 200;
  style.align = HAlign::Center;
  cloudLabel = group->newText(cloudLabelText(game_.localization), style);
  cloudLabel->setLoc(scene.vw() / 2, 200);
  return group;
}

// The gate for callbacks that touch the scene: once the scene's group has gone, `fn` is silently
// not run, so work placed inside it, analytics included, is skipped too.
void ShareSheet::withScene(const std::function<void(shell::MainScene&)>& fn) {
  if (scene_ && !sceneAlive_.expired()) fn(*scene_);
}

// Copies the puzzle's values at the moment of the tap, so a text does not change while a network
// answers. It follows scene_ without testing sceneAlive_, so call it only after startAction or
// inside withScene.
SharePuzzle ShareSheet::currentPuzzle() const {
  SharePuzzle puzzle;
  const GameData& data = game_.gameData;
  puzzle.images = data.getImages();
  puzzle.answer = data.getString();
  puzzle.heroku = data.getHeroku();
  const board::Board* board = scene_ ? scene_->board.get() : nullptr;
  // Without a board the puzzle has only the pictures, the answer and the value from getHeroku; the
  // keyboard and the input field are likewise optional.
  if (!board) return puzzle;
  if (board->myKeyboard) {
    for (const board::KeyRef& key : board->myKeyboard->allLetters) puzzle.keyLetters.push_back(key->letter);
    puzzle.answerLettersNumber = board->myKeyboard->answerLettersNumber;
  }
  if (board->myInputField) puzzle.wordsLengths = board->myInputField->wordsLengths;
  puzzle.underscoredString = board->pattern.underscoredString;
  return puzzle;
}

// Null means the scene is gone and the handler must stop. The count is set before the handlers
// test for a connection or a client, so a tap that gets no further still counts as an action.
shell::MainScene* ShareSheet::startAction() {
  if (!scene_ || sceneAlive_.expired()) return nullptr;
  // The close that follows the action brings the count back to 0.
  game_.session.times_share_closed_without_actions = -1;
  return scene_;
}

// A missing token is reported as "0", so the events always have a token field.
std::string ShareSheet::pushToken() const {
  return game_.gameData.getPushToken().value_or("0");
}

void ShareSheet::sendWithToken(const std::string& event) {
  game_.analytics.SendFlurryEvent(event, {{"token", pushToken()}});
}

void ShareSheet::onVKClick() {
  shell::MainScene* started = startAction();
  if (!started) return;
  shell::MainScene& scene = *started;
  if (!game_.vkHelper.available()) {
    log::info("VK share: no VK client on this host");
    return;
  }
  // Both early returns stand before the spinner is shown, because only the callbacks of postToFeed
  // hide it.
  if (!game_.analytics.CheckInternet()) return;
  game_.analytics.SendFlurryEvent("vkontakte button pushed");
  scene.mySpinner->show();
  const SharePuzzle puzzle = currentPuzzle();
  const Localization& localization = game_.localization;
  const Config& config = game_.config;
  // Read on the first VK share and kept for later ones.
  if (!vkPhotos_) {
    vkPhotos_ = loadVkPhotos(vkPhotoTablePath(game_.content.dataDir(), config.GAME_TYPE, config.TW_APP),
                             config.VK_COMMUNITY_ID);
  }
  const std::string attachments = vkAttachments(puzzle, config.GAME_TYPE, *vkPhotos_, scene.LINK);
  const std::string message =
      localization.text("fb_link") + " " + MakeStringForWordsAndLettersNumber(puzzle, localization) +
      puzzle.underscoredString + ";   " + MakeStringForAvailableLetters(puzzle, localization);
  // The first callback only hides the spinner. The second gets the outcome, and closes the sheet
  // and sends its event whether or not the post went through.
  game_.vkHelper.postToFeed(
      message, attachments,
      whileAlive([this] { withScene([](shell::MainScene& s) { s.mySpinner->hide(); }); }),
      whileAlive<bool>([this](bool posted) {
        withScene([this, posted](shell::MainScene& s) {
          s.mySpinner->hide();
          // `dialogs` may be unset or unavailable; the note is then skipped and the sheet still
          // closes.
          if (dialogs && dialogs->available()) {
            AlertDialog note;
            note.title = "Вконтакте";
            // A post that did not go through is said so, not reported as shared.
            note.message = game_.localization.text(posted ? "vk_share_success" : "vk_share_fail");
            note.positive = "OK";
            dialogs->show(std::move(note), [](DialogResult) {});
          }
          s.ShareGoOut();
          game_.analytics.SendFlurryEvent("asked on vkontakte");
        });
      }));
}

void ShareSheet::onTwitterClick() {
  shell::MainScene* started = startAction();
  if (!started) return;
  shell::MainScene& scene = *started;
  if (!services().twitter.available()) return;
  if (!game_.analytics.CheckInternet()) return;
  game_.analytics.SendFlurryEvent("twitter button pushed");
  const SharePuzzle puzzle = currentPuzzle();
  std::string text = game_.localization.text("twitter_share_text");
  // Only this game type puts the word and letter counts into the tweet.
  if (game_.config.GAME_TYPE == GameType::FourPics)
    text += " " + MakeStringForWordsAndLettersNumber(puzzle, game_.localization);
  // Without a picture address the text goes straight on to the link.
  if (auto picture = MakeImageURL("twitter", puzzle, game_.config, game_.localization.curLanguage)) {
    text += " " + *picture;
  }
  text += " " + scene.LINK;
  services().twitter.compose(text);
  // The sheet is closed from this listener and not after compose, so it stays open while no tweet
  // has been reported as sent.
  services().twitter.setSentListener(whileAlive([this] {
    withScene([this](shell::MainScene& s) {
      s.ShareGoOut();
      game_.analytics.SendFlurryEvent("asked on twitter");
    });
  }));
}

void ShareSheet::onSMSClick() {
  shell::MainScene* started = startAction();
  if (!started) return;
  shell::MainScene& scene = *started;
  game_.analytics.SendFlurryEvent("sms button pushed");
  // The pictograph table is read on the first SMS share and reused afterwards.
  if (!conversion_) conversion_ = loadPictographTable(game_.content.dataDir() + "/pictures.tsv");
  const SharePuzzle puzzle = currentPuzzle();
  const Localization& localization = game_.localization;
  const std::string text = localization.text("sms_share_text") + pictographText(puzzle.images, *conversion_) +
                           " " + MakeStringForWordsAndLettersNumber(puzzle, localization) +
                           puzzle.underscoredString + ";  " +
                           MakeStringForAvailableLetters(puzzle, localization) + " " + scene.LINK;
  // No connection is asked for here, unlike the other networks; a host that can't send SMS leaves
  // the sheet open.
  if (!services().sms.available()) return;
  services().sms.compose(text);
  // No answer is awaited from the SMS service, so the sheet closes as soon as the composer has
  // been called.
  scene.ShareGoOut();
  game_.analytics.SendFlurryEvent("sending sms");
}

void ShareSheet::onFacebookButtonClick() {
  if (!startAction()) return;
  if (!game_.analytics.CheckInternet()) return;
  // The push question comes first and the share goes on from its callback, which may run at once
  // when no question is asked.
  game_.pushNotifications->AskForPushes(
      whileAlive([this] { withScene([this](shell::MainScene&) { onFacebookClick(); }); }));
}

void ShareSheet::onFacebookClick() {
  if (!scene_) return;
  sendWithToken("Facebook Share: button pushed");
  // The tap is reported even on a host without the Facebook SDK; nothing else happens there.
  if (!game_.facebookHelper.sdk()) return;
  const SharePuzzle puzzle = currentPuzzle();
  const Localization& localization = game_.localization;
  const Config& config = game_.config;
  FeedPost post;
  post.name = localization.text("fb_link");
  post.caption = localization.text("fb_caption");
  // The three branches differ in what the post holds: this type has picture, link and full
  // description, Scratch has a link and the available letters but no picture, and the rest have a
  // picture and a link to the canvas pages without a description.
  if (config.GAME_TYPE == GameType::FourPics) {
    post.picture = MakeImageURL("facebook", puzzle, config, localization.curLanguage).value_or("");
    post.link = scene_->LINK;
    post.description = MakeStringForWordsAndLettersNumber(puzzle, localization) + puzzle.underscoredString +
                       " ; " + " " + MakeStringForAvailableLetters(puzzle, localization);
  } else if (config.GAME_TYPE == GameType::Scratch) {
    post.link = scene_->LINK;
    post.description = MakeStringForAvailableLetters(puzzle, localization);
  } else {
    post.picture = MakeImageURL("facebook", puzzle, config, localization.curLanguage).value_or("");
    if (!canvasUrl_.empty()) {
      post.link =
          canvasUrl_ + "/piktoshare/?" +
          MakePiktoShareLink(puzzle, localization.curLanguage, game_.gameData.getPushToken(), config.TW_APP);
    } else if (!noCanvasLogged_) {
      // Never a relative "/piktoshare/?...": without the canvas pages the post goes without a link.
      noCanvasLogged_ = true;
      log::info("Facebook share: no canvas pages address in the settings, the post has no link");
    }
  }
  // The post is captured by value because the login answers after this method has returned.
  game_.facebookHelper.login(whileAlive([this, post] { openFeedDialog(post); }),
                             whileAlive([this] { sendWithToken("Facebook Share: login did not complete"); }));
}

void ShareSheet::openFeedDialog(const FeedPost& post) {
  // Asked for again, since time has passed between the tap and the end of the login.
  FacebookSdk* sdk = game_.facebookHelper.sdk();
  if (!sdk) return;
  // Both listeners are kept in members so that the dialog's answer can take them out together;
  // whichever runs, the other is dropped.
  feedCompleted_ = [this](bool success) {
    withScene([this, success](shell::MainScene& s) {
      // An unsuccessful post leaves the sheet open for another try, while a dialog that did not
      // complete closes it.
      if (success) {
        s.ShareGoOut();
        sendWithToken("Facebook Share: full success");
      } else {
        sendWithToken("Facebook Share: posted unsuccessfully");
      }
    });
  };
  feedNotCompleted_ = [this] {
    withScene([this](shell::MainScene& s) {
      sendWithToken("Facebook Share: dialog did not complete");
      s.ShareGoOut();
    });
  };
  sdk->showFeedDialog(post, whileAlive<FeedDialogResult>([this](FeedDialogResult result) {
                        // One-shot: the answer clears both listeners before it acts.
                        auto completed = std::exchange(feedCompleted_, nullptr);
                        auto notCompleted = std::exchange(feedNotCompleted_, nullptr);
                        if (result == FeedDialogResult::NotCompleted) {
                          if (notCompleted) notCompleted();
                        } else if (completed) {
                          // Every result except NotCompleted ends here, and only
                          // CompletedWithSuccess passes true.
                          completed(result == FeedDialogResult::CompletedWithSuccess);
                        }
                      }));
}

}  // namespace pikto::social
