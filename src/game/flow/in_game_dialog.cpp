/*
 * Queues alert dialogs and draws them one at a time. show() appends a request, openNext() takes
 * the oldest one and builds its layer, panel and buttons, and a tap ends in close(), which reports
 * the result and opens the next. current_ is the shared state: it is set only once a dialog is
 * fully built and emptied before its callback runs. Touch handlers and queries test it first.
 */
#include "game/flow/in_game_dialog.h"

#include <algorithm>
#include <utility>

#include "engine/button.h"
#include "engine/engine.h"
#include "engine/filled_rect.h"
#include "engine/group.h"
#include "engine/layer.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "game/shell/interface_kit.h"

namespace pikto {

namespace {

constexpr double kPanelWidth = 280;
constexpr double kPadding = 16;
constexpr double kEdge = 2;            // the frame's width around the panel
constexpr double kUnsizedHeight = 10;  // the panel's height until its texts are measured
constexpr double kTitleSize = 19;
constexpr double kMessageSize = 15;
constexpr double kButtonLabelSize = 15;
constexpr double kTitleGap = 8;     // under a title
constexpr double kMessageGap = 14;  // under a message
constexpr double kButtonHeight = 40;
constexpr double kButtonGap = 8;
constexpr Color kDimmer{0, 0, 0, 0.55};
constexpr Color kPanel{0.99, 0.95, 0.86, 1};
constexpr Color kPanelEdge{0.55, 0.36, 0.22, 1};
constexpr Color kTitleColor{0.27, 0.23, 0.23, 1};
constexpr Color kMessageColor{0.30, 0.26, 0.26, 1};

using ButtonPlaces = std::vector<std::pair<DialogResult, std::string>>;

// The dialog's buttons in the order they stand: side by side negative left, positive right;
// three stack from the positive down.
ButtonPlaces buttonPlaces(const AlertDialog& dialog) {
  ButtonPlaces places;
  if (dialog.positive) places.emplace_back(DialogResult::Positive, *dialog.positive);
  if (dialog.neutral) places.emplace_back(DialogResult::Neutral, *dialog.neutral);
  if (dialog.negative) places.emplace_back(DialogResult::Negative, *dialog.negative);
  // Positive and negative become negative and positive here, because addButtons fills a row from
  // the left. Three entries keep the order they were added in, since a stack is filled from the
  // top.
  if (places.size() <= 2) std::reverse(places.begin(), places.end());
  return places;
}

bool stackedPlaces(const ButtonPlaces& places) {
  return places.size() > 2;
}

// A stack of n buttons has n - 1 gaps, so the last gap is taken off again: three buttons need 3 *
// 48 - 8 = 136 points.
double buttonsHeight(const ButtonPlaces& places) {
  if (places.empty()) return 0;
  if (!stackedPlaces(places)) return kButtonHeight;
  return static_cast<double>(places.size()) * (kButtonHeight + kButtonGap) - kButtonGap;
}

}  // namespace

// What is kept of a dialog while it is up. The scene and layer pointers do not own anything; the
// scene is remembered so that close() can tell whether it is still the current one.
struct InGameDialogs::Open {
  Scene* scene = nullptr;
  Layer* layer = nullptr;
  DialogDone done;
  bool cancellable = false;
  Box panel;
  std::vector<std::pair<DialogResult, std::shared_ptr<Button>>> buttons;
};

InGameDialogs::InGameDialogs(Engine& engine, Fonts fonts) : engine_(engine), fonts_(std::move(fonts)) {}

// The dialog's layer belongs to the scene; it goes with the scene (the engine may be gone by now).
InGameDialogs::~InGameDialogs() = default;

void InGameDialogs::show(AlertDialog dialog, DialogDone done) {
  // The request goes through the queue even when nothing is open, so dialogs open in the order
  // they were shown.
  queue_.push_back({std::move(dialog), std::move(done)});
  if (!current_) openNext();
}

std::optional<Point> InGameDialogs::buttonCentre(DialogResult place) const {
  if (!current_) return std::nullopt;
  // A result without a button in this dialog, such as Cancel or a neutral choice that was not
  // given, falls through to nullopt.
  for (const auto& [result, button] : current_->buttons) {
    if (result == place) return button->toWorld({button->width() / 2, button->height() / 2});
  }
  return std::nullopt;
}

std::optional<Box> InGameDialogs::panelBox() const {
  if (!current_) return std::nullopt;
  return current_->panel;
}

void InGameDialogs::openNext() {
  if (queue_.empty()) return;
  Pending next = std::move(queue_.front());
  queue_.pop_front();

  auto open = std::make_unique<Open>();
  open->scene = &engine_.scene();
  open->layer = &open->scene->newLayer();
  open->done = std::move(next.done);
  open->cancellable = next.dialog.cancellable;
  Layer& layer = *open->layer;
  const double vw = engine_.viewWidth();
  const double vh = engine_.viewHeight();

  // The dimmer takes every touch; a tap outside the panel cancels when the dialog allows it.
  auto dimmer = layer.newRect(vw, vh, kDimmer);
  dimmer->setPos(0, 0);
  dimmer->addTouchListener([this](const TouchEvent& e) {
    // The panel test reads current_, not a captured box, so the handler does nothing while no
    // dialog is recorded as open.
    if (e.phase == TouchPhase::Up && current_ && current_->cancellable &&
        !current_->panel.contains({e.x, e.y})) {
      close(DialogResult::Cancel);
    }
    return true;
  });

  const double textWidth = kPanelWidth - 2 * kPadding;
  const std::string& messageFont = fonts_.regular.empty() ? fonts_.bold : fonts_.regular;
  auto group = layer.newGroup();
  // The frame goes in before the panel and both before the texts, which have to lie on top. Their
  // real heights are set further down, once the texts have been measured.
  auto edge = group->newRect(kPanelWidth + 2 * kEdge, kUnsizedHeight, kPanelEdge);
  auto panel = group->newRect(kPanelWidth, kUnsizedHeight, kPanel);
  auto title = group->newText(next.dialog.title, textStyle(fonts_.bold, kTitleSize, kTitleColor, textWidth));
  auto message =
      group->newText(next.dialog.message, textStyle(messageFont, kMessageSize, kMessageColor, textWidth));

  const ButtonPlaces places = buttonPlaces(next.dialog);
  // An empty text counts as zero height and drops its gap too. A title 20 high with no message and
  // two buttons gives 16 + 20 + 8 + 40 + 16 = 100.
  const double titleH = next.dialog.title.empty() ? 0 : title->height();
  const double messageH = next.dialog.message.empty() ? 0 : message->height();
  const double titleGap = titleH > 0 ? kTitleGap : 0;
  const double messageGap = messageH > 0 ? kMessageGap : 0;
  const double panelH =
      kPadding + titleH + titleGap + messageH + messageGap + buttonsHeight(places) + kPadding;
  const double left = (vw - kPanelWidth) / 2;
  const double top = (vh - panelH) / 2;
  // This box leaves out the frame, so the dimmer's rule counts a tap on the two-point edge as
  // outside the panel.
  open->panel = {left, top, left + kPanelWidth, top + panelH};
  edge->setSize(kPanelWidth + 2 * kEdge, panelH + 2 * kEdge);
  edge->setPos(left - kEdge, top - kEdge);
  panel->setSize(kPanelWidth, panelH);
  panel->setPos(left, top);
  // The panel takes its touches too, so a tap on it never cancels or reaches the dimmer's rule.
  panel->addTouchListener([](const TouchEvent&) { return true; });

  // y is the top of the space still free. Texts are placed by their centres, hence the half
  // heights; what remains at the end is the top of the buttons.
  double y = top + kPadding;
  title->setLoc(vw / 2, y + titleH / 2);
  y += titleH + titleGap;
  message->setLoc(vw / 2, y + messageH / 2);
  y += messageH + messageGap;
  addButtons(*group, places, *open, left, y);
  // Stored last, so current_ never refers to a half-built dialog; until here addButtons works on
  // the record passed to it.
  current_ = std::move(open);
}

void InGameDialogs::addButtons(Group& group, const std::vector<std::pair<DialogResult, std::string>>& places,
                               Open& open, double left, double top) {
  const double vw = engine_.viewWidth();
  const double textWidth = kPanelWidth - 2 * kPadding;
  const bool stacked = stackedPlaces(places);
  const double count = static_cast<double>(places.size());
  // The text width is 280 - 32 = 248. One button takes all of it, two take (248 - 8) / 2 = 120
  // each, and stacked ones are 248 wide. The empty case avoids dividing by zero.
  const double rowWidth = places.empty() ? 0
                          : stacked      ? textWidth
                                         : (textWidth - kButtonGap * (count - 1)) / count;
  for (std::size_t i = 0; i < places.size(); ++i) {
    const DialogResult result = places[i].first;
    ButtonOptions options;
    options.label = places[i].second;
    options.look.fontSize = kButtonLabelSize;
    if (!fonts_.bold.empty()) options.look.font = fonts_.bold;
    // The result is captured by value because the loop's variable is gone by the time of the
    // click.
    options.onClick = [this, result] { close(result); };
    auto button = group.newButton(options);
    button->setSize(rowWidth, kButtonHeight);
    const double at = static_cast<double>(i);
    // With two buttons the centres fall at left + 76 and left + 204, so the second ends at left +
    // 264, one padding short of the panel's right edge.
    const double cx = stacked ? vw / 2 : left + kPadding + rowWidth / 2 + at * (rowWidth + kButtonGap);
    const double cy =
        stacked ? top + kButtonHeight / 2 + at * (kButtonHeight + kButtonGap) : top + kButtonHeight / 2;
    button->setLoc(cx, cy);
    open.buttons.emplace_back(result, button);
  }
}

void InGameDialogs::close(DialogResult result) {
  if (!current_) return;
  // Emptying current_ before the callback makes isOpen() false inside it, and lets a show() made
  // there open the front of the queue at once.
  std::unique_ptr<Open> closing = std::move(current_);
  DialogDone done = std::move(closing->done);
  // The layer goes at the end of this touch's routing: its objects are still being offered it.
  Scene* scene = closing->scene;
  Layer* layer = closing->layer;
  layer->setVisible(false);
  layer->setTouchEnabled(false);
  engine_.timers().afterFrames(
      1,
      [this, scene, layer] {
        // The remembered scene is compared by address before it is used. If the engine has moved
        // to another scene, the pointers are not followed.
        if (scene == &engine_.scene()) scene->removeLayer(*layer);
      },
      Owner(life_));
  // The callback was moved out above, so dropping the record leaves it usable and releases the
  // button references before it runs.
  closing.reset();
  if (done) done(result);
  // The callback may already have opened a dialog through show(); in that case the rest of the
  // queue goes on waiting.
  if (!current_) openNext();
}

}  // namespace pikto
