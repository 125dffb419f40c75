#pragma once
// The window art the coin shop and the sale dialog share: the orange window of the dialog atlas
// (a top piece centred on the top line, the bottom piece centred on the bottom line, the middle
// strip stretched between them) and the close button at its lower right corner.
#include <functional>
#include <memory>
#include <string>

namespace pikto {
class Button;
class Group;
struct InterfaceConstants;
}  // namespace pikto

namespace pikto::shop {

void addOrangeWindow(Group& parent, const std::string& topFrame, double centreX, double top, double bottom);

// The close button (`CLOSE_BUTTON` / `CLOSE_BUTTON_ACT`, 44 x 43.5 points) at the lower right
// corner of a window `viewWidth` wide whose bottom line is `bottom`.
std::shared_ptr<Button> addCloseButton(Group& parent, const InterfaceConstants& ui, double viewWidth,
                                       double bottom, std::function<void()> onClick);

}  // namespace pikto::shop
