// Art generator: writes the game's atlases, pictures, single images, sounds and fonts into the
// runtime folder.
//   artgen --source <repository> --out <runtime folder>
//   artgen --source <repository> --out <runtime folder> --contact-sheet <png>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <future>
#include <iostream>
#include <stdexcept>
#include <string>

#include "art.h"
#include "contact_sheet.h"
#include "demo_art.h"
#include "game/drawn_frames.h"
#include "pictures.h"
#include "promo_art.h"
#include "sounds.h"

namespace fs = std::filesystem;
using namespace pikto::art;

namespace {

// Every frame the game draws (game/drawn_frames.h) must be drawn in its atlas, at its size.
void checkDrawnFrames(const std::string& atlas, const std::vector<FrameArt>& frames) {
  for (const pikto::DrawnFrame& want : pikto::drawnFrames()) {
    // The table covers several atlases, so entries for other ones are skipped here. An atlas with
    // no entry in it passes unchecked.
    if (atlas != want.atlas) continue;
    auto found =
        std::find_if(frames.begin(), frames.end(), [&](const FrameArt& f) { return f.name == want.name; });
    if (found == frames.end()) throw std::runtime_error("atlas " + atlas + " draws no " + want.name);
    // Sizes in points are "@2x" pixels / 2.
    const double width = widthOf(found->image) / 2.0, height = heightOf(found->image) / 2.0;
    // A wanted width or height of zero or less leaves that side unchecked. Exact comparison works
    // because halving a whole pixel count loses nothing: 61 pixels give 30.5 points.
    if ((want.width > 0 && width != want.width) || (want.height > 0 && height != want.height)) {
      throw std::runtime_error("atlas " + atlas + " draws " + want.name + " at " + std::to_string(width) +
                               " x " + std::to_string(height) + " points");
    }
  }
}

void drawAtlas(const std::string& dir, const std::string& atlas, const std::vector<FrameArt>& frames) {
  // The check comes first, so a missing or wrongly sized frame throws before writeAtlas is called.
  checkDrawnFrames(atlas, frames);
  writeAtlas(dir, atlas, frames);
}

void copyFonts(const std::vector<FontEntry>& map, const std::string& outDir) {
  for (const auto& e : map) {
    // rfind with position 0 can match only at the very start, which makes this a prefix test.
    // Fonts with other game names are not copied.
    if (e.gameName.rfind("assets/", 0) != 0) continue;
    fs::path target = fs::path(outDir) / e.gameName;
    fs::create_directories(target.parent_path());
    // Tested by hand so that the message can name the package to install.
    if (!fs::exists(e.installedFile)) {
      throw std::runtime_error("font " + e.installedFile + " is missing: install the package " + e.package);
    }
    // Without overwrite_existing a second run into the same folder would throw on the first font.
    fs::copy_file(e.installedFile, target, fs::copy_options::overwrite_existing);
  }
}

void generate(const std::vector<FontEntry>& fontMap, const std::string& source, const std::string& out) {
  copyFonts(fontMap, out);
  fs::create_directories(out + "/interface");
  // Each atlas is drawn on its own thread with its own fonts (FreeType faces are not shared).
  auto atlas = [&](const std::string& name) {
    // Built inside the lambda, so the fonts belong to the thread that runs it.
    FontBook fonts(fontMap);
    Studio st{fonts};
    if (name == "dialog_bg") {
      drawAtlas(out + "/interface", name, dialogAtlas(st));
    } else if (name == "interface") {
      drawAtlas(out + "/interface", name, interfaceAtlas(st));
    } else {
      drawAtlas(out + "/interface", name, backgroundAtlas(name));
    }
  };
  // A future from std::async waits in its destructor. If something below throws, unwinding
  // therefore waits for the running jobs, and the arguments they hold by reference stay alive
  // until they finish.
  std::vector<std::future<void>> jobs;
  for (const char* name : {"bg", "bg4", "bg_ipad", "dialog_bg", "interface"}) {
    // launch::async forces a real thread; the default policy may put the work off until get().
    jobs.push_back(std::async(std::launch::async, atlas, std::string(name)));
  }
  jobs.push_back(std::async(std::launch::async, [&] {
    FontBook fonts(fontMap);
    Studio st{fonts};
    writeSingleImages(st, out);
  }));
  jobs.push_back(std::async(std::launch::async, [&] { writeSounds(out); }));
  jobs.push_back(std::async(std::launch::async, [&] {
    FontBook fonts(fontMap);
    writeDemoPromoIcons(fonts, out);
    writeDemoAvatars(fonts, out);
  }));
  jobs.push_back(std::async(std::launch::async, [&] { writeTypeBackgrounds(out); }));
  // Kept out of the jobs list because it returns a photo count, while that list holds futures
  // without a value.
  auto demo = std::async(std::launch::async, [&] {
    FontBook fonts(fontMap);
    return writeDemoPhotos(fonts, source, out);
  });
  FontBook fonts(fontMap);
  // The calling thread draws the pictures itself while the jobs run.
  int pictures = writePictures(fonts, readPictureTable(source + "/data/pictures.tsv"), out);
  // get() rethrows what a job threw, so a failure reaches the handler in main.
  for (auto& j : jobs) j.get();
  const int photos = demo.get();
  std::cout << "artgen: " << pictures << " pictures, " << photos
            << " demo photos, 5 atlases and the game types' backgrounds, sounds and fonts in " << out << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  std::string source, out, sheet;
  // Arguments are read in pairs. A last key without a value is dropped, an unknown key is skipped
  // with its value, and a repeated key keeps its last value.
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string key = argv[i];
    if (key == "--source") source = argv[i + 1];
    if (key == "--out") out = argv[i + 1];
    if (key == "--contact-sheet") sheet = argv[i + 1];
  }
  if (source.empty() || out.empty()) {
    std::cerr << "usage: artgen --source <repository> --out <runtime folder> [--contact-sheet <png>]\n";
    return 2;
  }
  try {
    // steady_clock is not affected by changes of the system time.
    auto started = std::chrono::steady_clock::now();
    std::vector<FontEntry> fontMap = readFontMap(source + "/tools/fonts.tsv");
    // With a sheet path given, generate is not run, and the out folder is handed on as the runtime
    // folder.
    if (sheet.empty()) {
      generate(fontMap, source, out);
    } else {
      FontBook fonts(fontMap);
      Studio st{fonts};
      writeContactSheet(st, out, sheet);
      std::cout << "artgen: contact sheet " << sheet << "\n";
    }
    auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    std::cout << "artgen: done in " << ms.count() << " ms\n";
  } catch (const std::exception& e) {
    std::cerr << "artgen: " << e.what() << "\n";
    // Exit status 1 means that the work failed, 2 that the arguments were incomplete.
    return 1;
  }
  return 0;
}
