/*
 * Copies the event names out in recording order, repeats included, so a test can compare a whole
 * sequence at once.
 */
#include "platform/scripted_analytics.h"

namespace pikto {

std::vector<std::string> ScriptedAnalytics::names() const {
  std::vector<std::string> result;
  for (const Event& e : events) result.push_back(e.name);
  return result;
}

}  // namespace pikto
