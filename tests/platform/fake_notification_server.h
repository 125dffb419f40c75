#pragma once
// A notification server on the session bus for the tests: owns org.freedesktop.Notifications on
// a connection of its own, answers Notify, GetCapabilities, GetServerInformation and
// CloseNotification, and records every notification it was asked to show.
#include <memory>
#include <string>
#include <vector>

namespace pikto::test {

struct ShownNotification {
  std::string appName;
  std::string summary;
  std::string body;
};

class FakeNotificationServer {
 public:
  FakeNotificationServer();
  ~FakeNotificationServer();
  FakeNotificationServer(const FakeNotificationServer&) = delete;
  FakeNotificationServer& operator=(const FakeNotificationServer&) = delete;

  // False when there is no session bus or the name is taken.
  bool running() const;
  std::vector<ShownNotification> shown() const;
  // Gives the name up: the bus then has no notification server.
  void release();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace pikto::test
