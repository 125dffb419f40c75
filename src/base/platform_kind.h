#pragma once
// The kind of host the game runs as. A plain value of base, so that the rules can branch on it
// without the platform layer.

namespace pikto {

enum class Platform { Desktop, Ios, Android };

// "ios", "android" or "desktop".
const char* platformName(Platform platform);

}  // namespace pikto
