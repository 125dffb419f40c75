#pragma once
// Opening a link in the system's browser or store app. Only absolute http and https addresses
// are opened; any other scheme (file:, javascript:, mailto:, an address without one) is refused
// with a log line.
#include <string>

namespace pikto {

class UrlOpener {
 public:
  virtual ~UrlOpener();
  virtual bool canOpen(const std::string& url) const = 0;
  // True when the address was handed to the system; refused ones are logged.
  virtual bool open(const std::string& url) = 0;
};

// An absolute http:// or https:// address (scheme in any case) with a host and no control
// characters.
bool isOpenableUrl(const std::string& url);

// The desktop: starts `xdg-open` found on PATH with posix_spawnp and the address as its only
// argument (no command line is built, no shell reads the address). The child is reaped by a
// detached waiter thread, so the game thread never waits for it.
class XdgUrlOpener final : public UrlOpener {
 public:
  bool canOpen(const std::string& url) const override { return isOpenableUrl(url); }
  bool open(const std::string& url) override;
};

}  // namespace pikto
