#include "platform/url_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "base/log.h"
#include "platform/http_client.h"

extern char** environ;

namespace pikto {

UrlOpener::~UrlOpener() = default;

namespace {

// The scheme part only: a refused address may hold a token in its query.
std::string schemeOf(const std::string& url) {
  const auto colon = url.find(':');
  return colon == std::string::npos || colon > 16 ? std::string("no scheme") : url.substr(0, colon + 1);
}

}  // namespace

bool isOpenableUrl(const std::string& url) {
  if (!isSendableUrl(url)) return false;
  const std::size_t hostAt = url.find("//") + 2;
  if (url[hostAt] == '?' || url[hostAt] == '#') return false;
  for (const char c : url) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) return false;
  }
  return true;
}

bool XdgUrlOpener::open(const std::string& url) {
  if (!isOpenableUrl(url)) {
    log::warning("open link: refused an address of scheme " + schemeOf(url));
    return false;
  }
  std::string program = "xdg-open";
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  const int failed = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
  if (failed != 0) {
    log::error(std::string("open link: xdg-open could not be started: ") + std::strerror(failed));
    return false;
  }
  std::thread([child] {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

}  // namespace pikto
