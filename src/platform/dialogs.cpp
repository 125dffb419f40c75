#include "platform/dialogs.h"

namespace pikto {

Dialogs::~Dialogs() = default;

}  // namespace pikto
