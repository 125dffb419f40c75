/*
 * Plays the player's sending of a tweet by running the registered listener.
 */
#include "platform/scripted_share_services.h"

#include <utility>

namespace pikto {

bool ScriptedTweetComposer::send() {
  if (!onSent_) return false;
  onSent_();
  return true;
}

}  // namespace pikto
