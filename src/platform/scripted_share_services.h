#pragma once
// Sharing services for tests: each records what it was asked and answers when the test says.
// Both are available unless the test switches one off.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/share_services.h"

namespace pikto {

class ScriptedSmsComposer final : public SmsComposer {
 public:
  bool available() const override { return available_; }
  void setAvailable(bool available) { available_ = available; }
  void compose(const std::string& body) override { bodies.push_back(body); }
  std::vector<std::string> bodies;

 private:
  bool available_ = true;
};

class ScriptedTweetComposer final : public TweetComposer {
 public:
  bool available() const override { return available_; }
  void setAvailable(bool available) { available_ = available; }
  void compose(const std::string& text) override { texts.push_back(text); }
  void setSentListener(std::function<void()> onSent) override { onSent_ = std::move(onSent); }
  // The player sends the tweet; false when no listener is registered.
  bool send();
  std::vector<std::string> texts;

 private:
  bool available_ = true;
  std::function<void()> onSent_;
};

struct ScriptedShareServices {
  ScriptedSmsComposer sms;
  ScriptedTweetComposer twitter;
  ShareServices services() { return {sms, twitter}; }
};

}  // namespace pikto
