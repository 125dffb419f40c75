// The generated pictures, single images, sounds and fonts.
#include <ft2build.h>
#include <gtest/gtest.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "art/art_files.h"

namespace pikto::test {
namespace {

namespace fs = std::filesystem;
// The tables are read from the source tree by full path, while the generated pictures, sounds and
// game fonts are opened by relative path, so the tests have to run in the folder that holds them.
const std::string kSource = PIKTO_SOURCE_DIR;

struct PictureRow {
  std::string id, code;
};

// Reads the first two tab-separated fields of each row and ignores further ones. A row without a
// tab keeps an empty code, which the table test rejects. A table that can't be opened records a
// failure and gives an empty list.
std::vector<PictureRow> pictureRows() {
  std::ifstream in(kSource + "/data/pictures.tsv");
  EXPECT_TRUE(in);
  std::vector<PictureRow> rows;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::stringstream fields(line);
    PictureRow r;
    std::getline(fields, r.id, '\t');
    std::getline(fields, r.code, '\t');
    rows.push_back(r);
  }
  return rows;
}

// Installed font file of a game font name, from the generator's mapping.
std::string mappedFont(const std::string& gameName) {
  std::ifstream in(kSource + "/tools/fonts.tsv");
  std::string line;
  while (std::getline(in, line)) {
    // The tab is part of the prefix, so a name matches just its own row and not a longer name that
    // starts the same way. The first match wins.
    if (line.rfind(gameName + "\t", 0) == 0) {
      std::stringstream fields(line);
      std::string name, file;
      std::getline(fields, name, '\t');
      std::getline(fields, file, '\t');
      return file;
    }
  }
  // With no matching row the path is empty, and the caller learns of it through Face::ok().
  return {};
}

// Owns one FreeType library and one face for its lifetime. Copying is deleted because two objects
// would release the same handles.
class Face {
 public:
  explicit Face(const std::string& path) {
    FT_Init_FreeType(&lib_);
    // A null face marks the failure, both for ok() and for the destructor.
    if (FT_New_Face(lib_, path.c_str(), 0, &face_) != 0) face_ = nullptr;
  }
  ~Face() {
    // The face goes first: closing the library also destroys the faces that belong to it, so the
    // other order would release the face twice.
    if (face_ != nullptr) FT_Done_Face(face_);
    FT_Done_FreeType(lib_);
  }
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;
  bool ok() const { return face_ != nullptr; }
  // Glyph index 0 is FreeType's answer for a character the font doesn't map. Check ok() before
  // calling this.
  bool has(char32_t cp) const { return FT_Get_Char_Index(face_, cp) != 0; }

 private:
  FT_Library lib_ = nullptr;
  FT_Face face_ = nullptr;
};

// Expects well-formed UTF-8. The lead byte gives the length and the high bits, and each following
// byte adds six more: C3 A9 has length 2, starts as 3 and becomes (3 << 6) | 0x29 = 0xE9.
std::vector<char32_t> decodeUtf8(const std::string& s) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < s.size();) {
    auto c = static_cast<unsigned char>(s[i]);
    int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    // The size check keeps a sequence cut off at the end of the text from reading past it.
    for (int k = 1; k < n && i + k < s.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += static_cast<size_t>(n);
  }
  return out;
}

// Bytes needed to encode the character: 0x2600 takes 3 and 0x1F600 takes 4.
size_t utf8Length(char32_t cp) {
  return cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
}

TEST(Pictures, EveryTableValueIsOneDrawableCharacter) {
  Face emoji(mappedFont("emoji"));
  ASSERT_TRUE(emoji.ok()) << "emoji font missing";
  std::map<std::string, int> seen;
  for (const auto& row : pictureRows()) {
    SCOPED_TRACE("id " + row.id);
    // The counter is raised before the comparison, so the second row with the same id is the one
    // that fails.
    EXPECT_EQ(++seen[row.id], 1) << "one row per id";
    EXPECT_TRUE(!row.id.empty() && row.id.find_first_not_of("0123456789") == std::string::npos &&
                (row.id.size() == 1 || row.id[0] != '0'))
        << "decimal text without leading zeros";
    // Fatal, because std::stoul would throw on an empty code, and on text such as "12G" it would
    // silently stop at the G. Lower-case hex digits are refused too.
    ASSERT_TRUE(!row.code.empty() && row.code.find_first_not_of("0123456789ABCDEF") == std::string::npos);
    auto cp = static_cast<char32_t>(std::stoul(row.code, nullptr, 16));
    size_t bytes = utf8Length(cp);
    // Three or four bytes means 0x800 or above, so ASCII, Latin and Cyrillic letters are refused.
    EXPECT_TRUE(bytes == 3 || bytes == 4) << row.code << " is " << bytes << " UTF-8 bytes";
    EXPECT_FALSE(cp >= 0xFE00 && cp <= 0xFE0F) << "no variation selector";
    EXPECT_FALSE(cp == 0x200D || (cp >= 0x1F1E6 && cp <= 0x1F1FF) || (cp >= 0x1F3FB && cp <= 0x1F3FF))
        << "no joiner, flag letter or skin tone";
    EXPECT_TRUE(emoji.has(cp)) << "the emoji font has no glyph for " << row.code;
  }
}

TEST(Pictures, EveryIdHasItsPictureAtBothResolutions) {
  // The same id may enter this list more than once; that just repeats the check.
  std::vector<std::string> ids = {"11", "12", "14", "15"};         // the placeholder row of a level table
  for (int i = 1; i <= 89; ++i) ids.push_back(std::to_string(i));  // the friends panel's stand-in avatars
  for (const auto& row : pictureRows()) ids.push_back(row.id);
  for (const auto& id : ids) {
    PngSize normal = pngSize("pikto/" + id + ".png"), big = pngSize("pikto/" + id + "@2x.png");
    EXPECT_EQ(normal.width, 70) << id;
    EXPECT_EQ(big.width, 140) << id;
    EXPECT_EQ(big.height, 140) << id;
  }
}

struct SingleImage {
  std::string path;   // without ".png"
  int width, height;  // points; 0 = free
};

TEST(SingleImages, EachExistsAtBothResolutions) {
  std::vector<SingleImage> images = {
      {"assets/empty_pixel", 1, 1},    {"assets/spinner_192", 0, 0},
      {"assets/cloud", 318, 321},      {"assets/tutorial_bg", 320, 568},
      {"assets/finger", 0, 0},         {"assets/fb_avatar", 50, 50},
      {"assets/pic_grey", 0, 0},       {"assets/red_eraser", 0, 0},
      {"assets/yellow_eraser", 0, 0},  {"assets/blue_eraser", 0, 0},
      {"assets/credits_logo_1", 0, 0}, {"assets/credits_logo_2", 0, 0},
      {"imagebutton_normal", 0, 0},    {"imagebutton_selected", 0, 0},
      {"imagebutton_disabled", 0, 0},  {"assets/promo_icon_placeholder", 50, 50},
  };
  for (const char* code : {"en", "ru", "es", "th", "fr", "de", "it", "pt", "nl", "ms", "id", "sv", "da"}) {
    images.push_back({std::string("assets/flags/") + code, 60, 60});
  }
  for (const auto& img : images) {
    PngSize normal = pngSize(img.path + ".png");
    PngSize big = pngSize(img.path + "@2x.png");
    // These two must come before the halving check: for two missing files both widths are 0, and
    // (0 + 1) / 2 is also 0, so that check alone would pass.
    ASSERT_GT(normal.width, 0) << img.path;
    ASSERT_GT(big.width, 0) << img.path << "@2x";
    // Odd widths round up: 99 pixels at "@2x" go with 50 here.
    EXPECT_EQ(normal.width, (big.width + 1) / 2) << img.path;
    // A width of 0 leaves both sides free, so a fixed height needs a fixed width beside it.
    if (img.width > 0) {
      EXPECT_EQ(normal.width, img.width) << img.path;
      EXPECT_EQ(normal.height, img.height) << img.path;
    }
  }
  RgbaImage pixel = readRgba("assets/empty_pixel.png");
  // Fatal, since an unreadable file gives an empty pixel array and at(0, 0) would read outside it.
  ASSERT_EQ(pixel.width, 1);
  EXPECT_EQ(pixel.at(0, 0), 0xFFFFFFFFu) << "one opaque white pixel";
}

TEST(SingleImages, TheDemoPromotionIconsAndFriendsPictures) {
  for (const char* name :
       {"piktoterra", "piktofauna", "piktochef", "piktocinema", "piktosport", "piktomusic"}) {
    const PngSize size = pngSize(std::string("demo/promo_icons/") + name + ".png");
    EXPECT_EQ(size.width, 100) << name;
    EXPECT_EQ(size.height, 100) << name;
  }
  for (int avatar = 1; avatar <= 8; ++avatar) {
    const PngSize size = pngSize("demo/avatars/" + std::to_string(avatar) + ".png");
    EXPECT_EQ(size.width, 100) << avatar;
    EXPECT_EQ(size.height, 100) << avatar;
  }
}

TEST(Sounds, ClipsAreShortMonoPcmAndDoNotClip) {
  for (const char* name : {"letter", "key", "error", "win", "coin"}) {
    SCOPED_TRACE(name);
    std::ifstream in(std::string("assets/sound/") + name + ".wav", std::ios::binary);
    ASSERT_TRUE(in);
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The fixed offsets below rely on a plain 44-byte header, with the sample data directly after
    // it. This check keeps those reads inside the buffer.
    ASSERT_GT(b.size(), 44u);
    ASSERT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    ASSERT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
    // WAV numbers are stored low byte first, so bytes 22 56 give 0x5622 = 22050.
    auto u16 = [&](size_t at) { return b[at] | (b[at + 1] << 8); };
    auto u32 = [&](size_t at) { return static_cast<uint32_t>(u16(at) | (u16(at + 2) << 16)); };
    EXPECT_EQ(u16(20), 1);   // PCM
    EXPECT_EQ(u16(34), 16);  // bits
    uint32_t rate = u32(24), bytes = u32(40);
    // Two bytes per sample, then samples per second, then the channel count at byte 22. With one
    // channel at 22050 Hz, 8820 bytes are 4410 samples, or 0.2 seconds.
    double seconds = bytes / 2.0 / rate / u16(22);
    EXPECT_GT(seconds, 0.03);
    EXPECT_LT(seconds, 1.5);
    int peak = 0;
    for (size_t i = 44; i + 1 < b.size(); i += 2) {
      // The cast restores the sign: u16 gives 0xFFFF as 65535, which becomes -1 here.
      auto v = static_cast<int16_t>(u16(i));
      peak = std::max(peak, std::abs(static_cast<int>(v)));
    }
    EXPECT_GT(peak, 3000) << "audible";
    EXPECT_LT(peak, 32000) << "no clipping";
  }
}

// Letters each font must draw: the playing languages' alphabets in full, both cases, with the
// characters of the level answers and interface texts when those files are there.
std::vector<char32_t> range(char32_t from, char32_t to) {
  std::vector<char32_t> out;
  // Both ends are included: 0x20 to 0x7E gives 95 characters.
  for (char32_t c = from; c <= to; ++c) out.push_back(c);
  return out;
}

// Appends to the letters already in the list. Repeated characters stay in and are simply checked
// again.
void addTextsOf(std::vector<char32_t>& out, const std::vector<std::string>& codes) {
  for (const auto& code : codes) {
    std::ifstream level(kSource + "/data/levels/" + code + ".json");
    // A level file that isn't there is skipped, but one with broken JSON makes parse throw and
    // fails the test.
    if (level) {
      nlohmann::json rows = nlohmann::json::parse(level);
      for (const auto& row : rows) {
        // A row without an "answer" key yields an empty string and adds nothing.
        for (char32_t c : decodeUtf8(row.value("answer", ""))) out.push_back(c);
      }
    }
  }
  std::ifstream texts(kSource + "/data/texts.json");
  if (!texts) return;
  nlohmann::json table = nlohmann::json::parse(texts);
  for (const auto& [key, byLanguage] : table.items()) {
    for (const auto& code : codes) {
      if (!byLanguage.contains(code)) continue;
      const auto& v = byLanguage[code];
      // A text is either one string or an array of strings; both end up as a list of lines. Values
      // of another type add nothing.
      std::vector<std::string> lines;
      if (v.is_string()) lines.push_back(v.get<std::string>());
      if (v.is_array()) {
        for (const auto& l : v) lines.push_back(l.get<std::string>());
      }
      for (const auto& l : lines) {
        for (char32_t c : decodeUtf8(l)) out.push_back(c);
      }
    }
  }
}

TEST(Fonts, EveryGameFontIsInPlaceAndDrawsItsLanguages) {
  struct Case {
    std::string file;
    std::vector<std::string> languages;
    std::vector<char32_t> letters;
  };
  std::vector<char32_t> latin = range(0x20, 0x7E);
  for (char32_t c : range(0xC0, 0x17F)) latin.push_back(c);
  for (char32_t c : range(0x410, 0x44F)) latin.push_back(c);
  // The Russian letters Ё and ё lie outside the 0x410 to 0x44F run, so they are added one by one.
  latin.push_back(0x401);
  latin.push_back(0x451);
  std::vector<char32_t> thai = range(0xE01, 0xE3A);
  // Starts again at 0xE3F because Unicode assigns no characters from 0xE3B to 0xE3E.
  for (char32_t c : range(0xE3F, 0xE4E)) thai.push_back(c);
  const std::vector<std::string> western = {"en", "ru", "es", "fr", "de", "it",
                                            "pt", "nl", "ms", "id", "sv", "da"};
  // A case with an empty language list gets no characters from the level and text files, so its
  // font is held to the listed letters alone.
  std::vector<Case> cases = {
      {"assets/proxima_nova_bold.otf", western, latin},
      {"assets/proxima_nova.otf", western, latin},
      {"assets/Thonburi.ttf", {"th"}, thai},
      {"assets/hiragino.otf", {}, range(0x30A1, 0x30F4)},
      {"assets/UnBatangOdal.ttf", {}, decodeUtf8("별도안간다까마귀날자배떨어진끝낙온고양이에게생선을맡기다")},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.file);
    addTextsOf(c.letters, c.languages);
    Face face(c.file);
    ASSERT_TRUE(face.ok()) << "missing or unreadable";
    for (char32_t cp : c.letters) {
      // Skips characters these fonts need not draw: control characters such as line breaks, the
      // zero-width space, variation selectors, and everything from 0x1F000 up, where most emoji
      // lie.
      if (cp < 0x20 || cp == 0x200B || (cp >= 0xFE00 && cp <= 0xFE0F) || cp >= 0x1F000) continue;
      EXPECT_TRUE(face.has(cp)) << "no glyph for U+" << std::hex << static_cast<uint32_t>(cp);
    }
  }
}

}  // namespace
}  // namespace pikto::test
