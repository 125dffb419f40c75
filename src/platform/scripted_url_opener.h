#pragma once
// A link opener for tests: applies the desktop's address rule and records every address it
// opened.
#include <vector>

#include "platform/url_opener.h"

namespace pikto {

class ScriptedUrlOpener final : public UrlOpener {
 public:
  std::vector<std::string> opened;

  bool canOpen(const std::string& url) const override { return isOpenableUrl(url); }
  bool open(const std::string& url) override {
    if (!isOpenableUrl(url)) return false;
    opened.push_back(url);
    return true;
  }
};

}  // namespace pikto
