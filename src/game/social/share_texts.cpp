/*
 * Builds the strings that the share actions send from the level on the board, and loads the two
 * tables that some of them draw on. The builders depend only on their arguments, and nothing is
 * kept between calls. Both loaders read through readRows, which hands over raw fields, and each
 * loader then decides which rows are valid. The caller keeps the resulting maps and passes them to
 * pictographText and vkAttachments, where a picture without an entry is skipped. The answer itself
 * is used once, as an MD5 digest in the share link.
 */
#include "game/social/share_texts.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

#include "base/digest.h"
#include "base/log.h"
#include "base/urlencode.h"
#include "base/utf8.h"
#include "game/state/config.h"
#include "game/state/localization.h"

namespace pikto::social {

namespace {

// The separator goes before each item but the first, so an empty list gives an empty string and
// {3, 4} with "," gives "3,4".
template <class T, class Fn>
std::string join(const std::vector<T>& items, const std::string& separator, Fn&& toText) {
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += separator;
    out += toText(items[i]);
  }
  return out;
}

std::string joinTexts(const std::vector<std::string>& items, const std::string& separator) {
  return join(items, separator, [](const std::string& s) { return s; });
}

// Russian word forms by the count alone: 1, then 2 to 4, then every other count.
const char* russianForm(int count, const char* one, const char* few, const char* many) {
  if (count == 1) return one;
  if (count >= 2 && count <= 4) return few;
  // Zero ends up here as well, as in "0 слов".
  return many;
}

}  // namespace

// The word count is the number of word lengths, while the letter count is taken from its own field
// and not summed, so the two must agree in the puzzle. Word lengths {3, 4} and 7 letters give "2
// слова, 7 букв. " in Russian.
std::string MakeStringForWordsAndLettersNumber(const SharePuzzle& puzzle, const Localization& localization) {
  const int words = static_cast<int>(puzzle.wordsLengths.size());
  const int letters = puzzle.answerLettersNumber;
  auto slovo = [&](int n) -> std::string {
    if (localization.curLanguage == "ru") return russianForm(n, "слово", "слова", "слов");
    // Other languages have two keys, singular for exactly 1 and plural for the rest, zero
    // included.
    return localization.text(n == 1 ? "share_word" : "share_words");
  };
  auto bukva = [&](int n) -> std::string {
    if (localization.curLanguage == "ru") return russianForm(n, "буква", "буквы", "букв");
    return localization.text(n == 1 ? "share_letter" : "share_letters");
  };
  return std::to_string(words) + " " + slovo(words) + ", " + std::to_string(letters) + " " + bukva(letters) +
         ". ";
}

std::string MakeStringForAvailableLetters(const SharePuzzle& puzzle, const Localization& localization) {
  std::string out = localization.text("fb_description") + " ";
  for (const std::string& letter : puzzle.keyLetters) out += letter + " ";
  return out;
}

std::optional<std::string> MakeImageURL(const std::string& target, const SharePuzzle& puzzle,
                                        const Config& config, const std::string& language) {
  if (config.GAME_TYPE == GameType::Scratch) return std::nullopt;
  if (config.GAME_TYPE == GameType::FourPics)
    return config.HEROKU_IMAGES_URL + puzzle.heroku.value_or("") + ".jpg";
  // Every target but "twitter" uses the Facebook base. No slash is added after the base, so the
  // configured address must end with one. Language "en" and pictures 12 and 7 give the base plus
  // "en/12-7.png", so the picture order is part of the name.
  const std::string& base = target == "twitter" ? config.SHARE_TWITTER_IMAGES : config.SHARE_FB_IMAGES;
  return base + language + "/" + joinTexts(puzzle.images, "-") + ".png";
}

std::string MakePiktoShareLink(const SharePuzzle& puzzle, const std::string& language,
                               const std::optional<std::string>& pushToken, const std::string& twApp) {
  // The digest is taken of the answer exactly as stored, spaces and punctuation included, so
  // whoever compares it must hash the same form.
  return urlencode::table({
      {"puzzle", joinTexts(puzzle.images, ",")},
      {"setup", join(puzzle.wordsLengths, ",", [](int n) { return std::to_string(n); })},
      {"letters", joinTexts(puzzle.keyLetters, ",")},
      {"answer", md5Hex(puzzle.answer)},
      {"locale", language},
      {"token", pushToken.value_or("0")},
      {"game_name", twApp},
  });
}

namespace {

// Every row of a tab-separated table as its first two fields; "#" lines are comments. False
// when the file cannot be read (logged).
bool readRows(const std::string& path, const std::string& what,
              const std::function<void(const std::string&, const std::string&)>& row) {
  std::ifstream in(path);
  if (!in) {
    log::warning(what + ": cannot read " + path);
    return false;
  }
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string key, value;
    // A line with fewer than two fields is skipped and fields after the second are ignored: "12",
    // "1F600", "smile" passes on "12" and "1F600".
    if (!std::getline(fields, key, '\t') || !std::getline(fields, value, '\t')) continue;
    row(key, value);
  }
  return true;
}

// Digits only: an empty text, a sign or a space fails.
bool decimal(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

PictographTable loadPictographTable(const std::string& path) {
  PictographTable table;
  readRows(path, "pictograph table", [&](const std::string& id, const std::string& hex) {
    try {
      std::size_t used = 0;
      const unsigned long codePoint = std::stoul(hex, &used, 16);
      // stoul stops quietly at the first character that is not a hex digit, so the consumed length
      // is compared with the whole field: "1F6zz" stops after 3 of 5 characters and is dropped.
      // 0x10FFFF is the last Unicode code point. The return leaves only this row; reading goes on.
      if (used != hex.size() || codePoint > 0x10FFFF) return;
      std::string character;
      utf8::append(character, static_cast<char32_t>(codePoint));
      table[id] = character;
    } catch (const std::exception&) {
      // not a code point: the row is left out
    }
  });
  return table;
}

std::string vkPhotoTablePath(const std::string& dataDir, GameType gameType, const std::string& twApp) {
  if (gameType == GameType::Pikto) return dataDir + "/vk_photos/uploaded.tsv";
  if (gameType == GameType::FourPics) return dataDir + "/vk_photos/uploaded" + twApp + ".tsv";
  // loadVkPhotos takes the empty path as "no table" and returns an empty one without logging.
  return {};
}

PictographTable loadVkPhotos(const std::string& path, const std::string& communityId) {
  PictographTable table;
  if (path.empty()) return table;
  // Checked before the file is opened, because every attachment id contains the community id.
  if (!decimal(communityId)) {
    log::info("VK photos: no VK community configured, the posts attach no pictures");
    return table;
  }
  readRows(path, "VK photos", [&](const std::string& key, const std::string& photo) {
    // With community 99, the row 12, 456 becomes the entry "12" with the value "photo-99_456". A
    // repeated key keeps its last row.
    if (decimal(key) && decimal(photo)) table[key] = "photo-" + communityId + "_" + photo;
  });
  return table;
}

std::string pictographText(const std::vector<std::string>& images, const PictographTable& conversion) {
  std::string out;
  for (const std::string& id : images) {
    if (auto it = conversion.find(id); it != conversion.end()) out += it->second;
  }
  return out;
}

}  // namespace pikto::social

namespace pikto::social {

std::string vkAttachments(const SharePuzzle& puzzle, GameType gameType, const PictographTable& photos,
                          const std::string& link) {
  std::string out;
  auto add = [&](const std::string& key) {
    if (auto it = photos.find(key); it != photos.end()) out += it->second + ",";
  };
  if (gameType == GameType::Pikto) {
    for (const std::string& id : puzzle.images) add(id);
  } else if (gameType == GameType::FourPics && puzzle.heroku) {
    add(*puzzle.heroku);
  }
  // Each photo brings its own comma, so the link can follow directly. Pictures 5 and 8 with a
  // photo for 5 alone give that photo, a comma and the link; with no photos, or for the scratch
  // type, the link stands alone.
  return out + link;
}

}  // namespace pikto::social
