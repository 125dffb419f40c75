/*
 * Shows the game's SMS or tweet on a sheet with two buttons and logs the choice. Each composer
 * owns its latest sheet, and a new compose replaces it without answering the old one.
 */
#include "game/sandbox/sandbox_compose.h"

#include "base/log.h"

namespace pikto::sandbox {

ComposeSheet::ComposeSheet(Engine& engine, Layer& layer, const ComposeSheetContent& content,
                           std::function<void(bool sent)> answer)
    : sheet_(engine, layer, 250), answer_(std::move(answer)) {
  title = sheet_.text(content.title, 15, kSheetMuted, 22);
  text = sheet_.text(content.text, 15, kSheetInk, 100);
  note = sheet_.text(content.note, 13, kSheetWarn, 172);
  cancelButton = sheet_.button(content.refuse, false, [this] { choose(false); });
  sendButton = sheet_.button(content.confirm, true, [this] { choose(true); });
}

void ComposeSheet::choose(bool sent) {
  // An empty answer_ marks a sheet already answered, so a second tap does nothing.
  if (!answer_) return;
  sheet_.hide();
  // Moved to a local because the answer may lead to a new compose, which destroys this sheet; no
  // member is touched after the call.
  auto answer = std::move(answer_);
  answer_ = nullptr;
  answer(sent);
}

void SandboxSmsComposer::compose(const std::string& body) {
  sheet_ = makeSheet_({"Sandbox SMS", body}, [](bool sent) {
    log::info(sent ? "sandbox SMS: sent (nothing leaves the machine)" : "sandbox SMS: cancelled");
  });
  if (!sheet_) log::info("sandbox SMS: no window for the composer, nothing shown");
}

void SandboxTweetComposer::compose(const std::string& text) {
  sheet_ = makeSheet_({"Sandbox tweet", text}, [this](bool sent) {
    log::info(sent ? "sandbox tweet: sent (nothing leaves the machine)" : "sandbox tweet: cancelled");
    if (sent && onSent_) onSent_();
  });
  if (!sheet_) log::info("sandbox tweet: no window for the compose sheet, nothing shown");
}

}  // namespace pikto::sandbox
