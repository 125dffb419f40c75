#pragma once
// The desktop's alert dialogs, drawn by the game itself on a layer of their own above the whole
// game screen: a dimmer over everything (it stops every touch, so nothing beneath can be
// pressed), a panel with the title, the message and the buttons. Two buttons or fewer stand
// side by side (negative left, positive right); three are stacked, positive on top. A tap on the
// dimmer outside the panel cancels a cancellable dialog and does nothing otherwise. One dialog
// is up at a time; a dialog shown meanwhile waits for the one before it to close. The result
// callback runs from the tap that closes the dialog, after the dialog is gone.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/owner.h"
#include "platform/dialogs.h"

namespace pikto {

class Engine;
class Layer;
class Group;
class Button;

class InGameDialogs final : public Dialogs {
 public:
  struct Fonts {
    std::string bold;     // title and buttons; empty: the engine's default font
    std::string regular;  // message
  };

  // Makes its own layer in front of the engine's current scene's layers.
  InGameDialogs(Engine& engine, Fonts fonts = {});
  ~InGameDialogs() override;
  InGameDialogs(const InGameDialogs&) = delete;
  InGameDialogs& operator=(const InGameDialogs&) = delete;

  bool available() const override { return true; }
  void show(AlertDialog dialog, DialogDone done) override;

  void setFonts(Fonts fonts) { fonts_ = std::move(fonts); }
  bool isOpen() const { return current_ != nullptr; }
  // Where the open dialog's buttons stand (view points), for a test or a scripted player to tap.
  std::optional<Point> buttonCentre(DialogResult place) const;
  std::optional<Box> panelBox() const;

 private:
  struct Pending {
    AlertDialog dialog;
    DialogDone done;
  };
  struct Open;

  void openNext();
  // The dialog's buttons, in a row (or stacked) from `top`, the panel's left edge at `left`.
  void addButtons(Group& group, const std::vector<std::pair<DialogResult, std::string>>& places, Open& open,
                  double left, double top);
  void close(DialogResult result);

  Engine& engine_;
  Fonts fonts_;
  Layer* layer_ = nullptr;
  std::deque<Pending> queue_;
  std::unique_ptr<Open> current_;
  Lifetime life_;
};

}  // namespace pikto
