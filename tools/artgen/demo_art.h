#pragma once
// The art of the family's other game types, for their demo content (data/demo/<type>/): the
// four photos of each "4x1" level ("pikto/<FOLDER>/1.jpg" to "4.jpg"), the picture of each
// "scratch" level ("4x1Pictures/<FOLDER>/1.png") and each type's game backgrounds with the photo
// cells or the picture area left open ("types/<type>/interface/bg", "bg4", "bg_ipad"), since the
// photos and the picture lie below the game background.

#include <set>
#include <string>

#include "art.h"

namespace pikto::art {

// The photo folders that a game type's demo levels and tutorial rows name (`heroku`), in ASCII
// upper case as the game reads them; throws when a file cannot be read.
std::set<std::string> demoFolders(const std::string& source, const std::string& gameType);

// Draws the photos and pictures of every folder of the demo content; returns how many files it
// wrote. Throws for a folder it has no scene for.
int writeDemoPhotos(FontBook& fonts, const std::string& source, const std::string& outDir);

// The three background atlases of "4x1" and of "scratch" with their holes.
void writeTypeBackgrounds(const std::string& outDir);

// Where the holes lie, in points of a device class's view (vw x vh): the four photo cells of
// "4x1", or the picture of "scratch". The game's own layout gives the same boxes.
struct HoleBox {
  double cx, cy, w, h;
};
std::vector<HoleBox> typeHoles(const std::string& gameType, const std::string& device, double vw);

}  // namespace pikto::art
