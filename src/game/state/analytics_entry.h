#pragma once
// The one entry point for analytics events (`SendFlurryEvent`) and the analytics session start
// of the game-state start-up. Events sent before the first session start go out under the name
// "trash"; the start-up notes queued meanwhile are sent, without the standard parameters, when
// the session starts, and leave the queue then. Once on, the switch stays on for the run.
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/analytics.h"

namespace pikto {

class GameCore;

// Extra parameters of an event; texts, numbers and booleans are sent as text.
using EventParams = std::map<std::string, nlohmann::json>;

// "&key=value" for every entry, unencoded: the diagnostic line of an event.
std::string MakeStringForServer(const AnalyticsParams& params);

// The position, counted from 1, of the first element equal to value; 0 when there is none.
template <typename List, typename Value>
int indexOf(const List& list, const Value& value) {
  int position = 1;
  for (const auto& element : list) {
    if (element == value) {
      return position;
    }
    ++position;
  }
  return 0;
}

class AnalyticsEntry {
 public:
  explicit AnalyticsEntry(GameCore& game) : game_(game) {}

  // Sends one event: the standard parameters (when toSendFullSetOfParams), then the caller's,
  // which replace standard ones of the same key. While the switch is off it goes out as "trash".
  // On iOS "in-app done" is also the Facebook SDK's purchase event (amount: `purchaseSize` when
  // it reads as a number).
  void SendFlurryEvent(const std::string& name, const EventParams& additionalParamsTable = {},
                       bool toSendFullSetOfParams = true);

  // The analytics session start, the last step of every game-state start-up: switch on, app
  // version, session with FLURRY_APP, the queued notes, "update content" when new_version is
  // given, "new player" (straight on the service) in the first run, crash tracking on.
  void SetFlurryVersionAndSendNewContentEvent(const std::optional<std::string>& new_version);

  // The standard parameters as they stand now.
  AnalyticsParams standardParams() const;

  // The connection test: false only when the device reports no connection.
  bool CheckInternet() const;

  bool flurryOn = false;
  // Start-up notes waiting for the session ("Experiments: ...").
  std::vector<std::string> FlurryEventsBeforeVersionInit;
  // The advertising identifier; set when the main scene opens, absent (and left out of the
  // events) before.
  std::optional<std::string> IDENTIFIER;

 private:
  GameCore& game_;
};

}  // namespace pikto
