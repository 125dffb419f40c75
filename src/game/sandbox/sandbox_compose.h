#pragma once
// The sandbox stand-ins of the SMS composer and the tweet compose sheet. Each shows what the
// game prepared on a sheet of its own, with Send and Cancel; nothing leaves the machine.
// - SMS: the message body; Send and Cancel both close the sheet and nothing is reported back
//   (the game closed its share sheet when it opened the composer).
// - Tweet: the tweet text; Send closes the sheet and raises the sent listener, Cancel closes it
//   and reports nothing.
// Neither exists on an "android" host (no composer there); the wiring makes none for it.
#include <functional>
#include <memory>
#include <string>

#include "game/sandbox/sheet_kit.h"
#include "platform/share_services.h"

namespace pikto::sandbox {

// What a compose sheet shows.
struct ComposeSheetContent {
  std::string title;  // "Sandbox SMS", "Sandbox tweet"
  std::string text;   // the body or the tweet, as the game wrote it
  const char* confirm = "Send";
  const char* refuse = "Cancel";
  const char* note = "Sandbox: nothing is sent";
};

class ComposeSheet {
 public:
  // `answer` runs once, with true for Send and false for Cancel; the sheet hides at that moment.
  ComposeSheet(Engine& engine, Layer& layer, const ComposeSheetContent& content,
               std::function<void(bool sent)> answer);
  ComposeSheet(const ComposeSheet&) = delete;
  ComposeSheet& operator=(const ComposeSheet&) = delete;

  bool shown() const { return sheet_.shown(); }
  // Hides the sheet without an answer.
  void hideNow() { sheet_.hide(); }

  std::shared_ptr<Text> title, text, note;
  std::shared_ptr<FilledRect> sendButton, cancelButton;  // the confirming and the refusing button

 private:
  void choose(bool sent);

  SheetCard sheet_;
  std::function<void(bool)> answer_;
};

// Opens a sheet; may give none (no window yet): the compose is then dropped, as if cancelled.
using MakeComposeSheet =
    std::function<std::unique_ptr<ComposeSheet>(const ComposeSheetContent&, std::function<void(bool sent)>)>;

class SandboxSmsComposer final : public SmsComposer {
 public:
  explicit SandboxSmsComposer(MakeComposeSheet makeSheet) : makeSheet_(std::move(makeSheet)) {}
  bool available() const override { return true; }
  void compose(const std::string& body) override;
  ComposeSheet* sheet() const { return sheet_.get(); }

 private:
  MakeComposeSheet makeSheet_;
  std::unique_ptr<ComposeSheet> sheet_;
};

class SandboxTweetComposer final : public TweetComposer {
 public:
  explicit SandboxTweetComposer(MakeComposeSheet makeSheet) : makeSheet_(std::move(makeSheet)) {}
  bool available() const override { return true; }
  void compose(const std::string& text) override;
  void setSentListener(std::function<void()> onSent) override { onSent_ = std::move(onSent); }
  ComposeSheet* sheet() const { return sheet_.get(); }

 private:
  MakeComposeSheet makeSheet_;
  std::unique_ptr<ComposeSheet> sheet_;
  std::function<void()> onSent_;
};

}  // namespace pikto::sandbox
