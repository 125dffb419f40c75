/*
 * Gives the platform's lower-case name; any value but Ios and Android gives "desktop".
 */
#include "base/platform_kind.h"

namespace pikto {

const char* platformName(Platform platform) {
  switch (platform) {
    case Platform::Ios:
      return "ios";
    case Platform::Android:
      return "android";
    case Platform::Desktop:
      break;
  }
  return "desktop";
}

}  // namespace pikto
