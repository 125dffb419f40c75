#pragma once
// Remote notifications. A host offers one of two faces: the iOS registration (badge and alert,
// answered with the device token, and a push-received event), or Google Cloud Messaging on
// Android (a register call, the events registered with the token, unregistered, error and
// message with its data record, and the last received push, read and removed on request).
// Every event runs on the game thread.
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace pikto {

// A push's data as the push service hands it over: normally a record of named text fields
// (e.g. "answer"), but nothing guarantees its shape.
using PushData = nlohmann::json;

struct CloudMessagingEvents {
  std::function<void(const std::string& token)> registered;
  std::function<void()> unregistered;
  std::function<void(const std::string& error)> error;
  std::function<void(const PushData& data)> message;
};

class RemotePush {
 public:
  virtual ~RemotePush();

  // True for a stand-in whose tokens reach no device: the game reports them only to a service
  // on this machine.
  virtual bool madeUpTokens() const = 0;

  // --- iOS
  virtual bool offersRegistration() const = 0;
  // Registers for the badge and alert kinds (no sound); answers whether the device registered
  // and the token, if one came. There is one completion handler: a call while a registration is
  // pending replaces the earlier handler, and the one completion goes to the latest.
  virtual void registerForRemote(
      std::function<void(bool registered, std::optional<std::string> token)> done) = 0;
  virtual void setPushReceived(std::function<void(const PushData& data)> handler) = 0;

  // --- Android (Google Cloud Messaging)
  virtual bool offersCloudMessaging() const = 0;
  virtual void setCloudMessagingEvents(CloudMessagingEvents events) = 0;
  virtual void registerCloudMessaging() = 0;
  virtual std::optional<PushData> lastReceived() const = 0;
  virtual void removeLastReceived() = 0;

  // Delivers what has come due; the host calls it once per tick.
  virtual void pump() = 0;
};

// The desktop receives no remote notifications: neither face is offered, and a call that
// reaches it anyway is logged and never answered.
class NoRemotePush final : public RemotePush {
 public:
  bool madeUpTokens() const override { return false; }
  bool offersRegistration() const override { return false; }
  void registerForRemote(std::function<void(bool, std::optional<std::string>)>) override;
  void setPushReceived(std::function<void(const PushData&)>) override {}
  bool offersCloudMessaging() const override { return false; }
  void setCloudMessagingEvents(CloudMessagingEvents) override {}
  void registerCloudMessaging() override;
  std::optional<PushData> lastReceived() const override { return std::nullopt; }
  void removeLastReceived() override {}
  void pump() override {}
};

}  // namespace pikto
