/*
 * Chooses the playing language and serves what depends on it: texts, fonts and extra-letter
 * alphabets. On init the stored code, the device code and "en" are tried in turn, and setLanguage
 * passes the winner to the language file, to curLanguage and, through setFonts, to two font fields
 * of the shared Config. Lookups given no language use curLanguage as it is at that moment, so init
 * has to run before them. The text table is passed in ready-made, while the constructor builds the
 * alphabets from fixed lists.
 */
#include "game/state/localization.h"

#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <sstream>

#include "base/json_reader.h"
#include "base/log.h"
#include "base/strings.h"
#include "base/utf8.h"
#include "game/shell/interface_kit.h"
#include "game/state/config.h"
#include "game/state/document_files.h"
#include "platform/device.h"

namespace pikto {

namespace {

// Builds letters from code point numbers, one UTF-8 string each: 0x0410 becomes the two bytes D0
// 90.
std::vector<std::string> fromCodePoints(std::initializer_list<char32_t> codePoints) {
  std::vector<std::string> letters;
  for (char32_t cp : codePoints) {
    std::string letter;
    utf8::append(letter, cp);
    letters.push_back(std::move(letter));
  }
  return letters;
}

// The extra-letter pools, in their fixed order (the order decides which letters a given random
// sequence yields; a letter listed twice weighs double).
std::map<std::string, std::vector<std::string>, std::less<>> buildAlphabets() {
  std::map<std::string, std::vector<std::string>, std::less<>> alphabets;
  const std::vector<std::string> germanic = mysplit("E A O L P N M B C D I", " ");
  for (const char* code : {"en", "de", "nl", "sv", "da"}) alphabets[code] = germanic;
  alphabets["fr"] =
      mysplit("A Æ B C Ç D E È É Ê Ë F G H I Î Ï J K L M N O Ô Ö Œ P Q R S T U Ü V W X Y Ÿ Z", " ");
  alphabets["es"] = mysplit("A B C D E F G H I J K L M N Ñ O P Q R S T U V W X Y Z", " ");
  alphabets["pt"] = mysplit("A B C D E F G H I J L M N O P Q R S T U V X Z", " ");
  const std::vector<std::string> italic = mysplit("A B C D E F G H I L M N O P Q R S T U V Z", " ");
  for (const char* code : {"it", "id", "ms"}) alphabets[code] = italic;
  alphabets["ru"] = fromCodePoints({0x0410, 0x041A, 0x0415, 0x0421, 0x041C, 0x0418, 0x0422, 0x041E, 0x041B,
                                    0x041F, 0x0420, 0x041D, 0x0413, 0x0417, 0x0423, 0x0426});
  alphabets["th"] =
      fromCodePoints({0x0E01, 0x0E02, 0x0E04, 0x0E07, 0x0E08, 0x0E09, 0x0E0A, 0x0E15, 0x0E16, 0x0E17, 0x0E19,
                      0x0E1B, 0x0E1C, 0x0E1E, 0x0E21, 0x0E22, 0x0E23, 0x0E25, 0x0E27, 0x0E2A, 0x0E2B});
  std::vector<std::string>& katakana = alphabets["ja"];
  // Runs from ァ to ヴ, 84 code points; the three skipped are ヮ, ヰ and ヱ, which leaves 81 letters,
  // small forms included.
  for (char32_t cp = 0x30A1; cp <= 0x30F4; ++cp) {
    if (cp == 0x30EE || cp == 0x30F0 || cp == 0x30F1) continue;
    std::string letter;
    utf8::append(letter, cp);
    katakana.push_back(std::move(letter));
  }
  // 다 stands both fifth and last, so 27 different syllables fill 28 places; removing the repeat
  // would change the draw.
  alphabets["ko"] =
      mysplit("별 도 안 간 다 까 마 귀 날 자 배 떨 어 진 끝 낙 온 고 양 이 에 게 생 선 을 맡 기 다", " ");
  std::vector<std::string> vietnamese = mysplit("A B C D E G H I K L M N O P Q R S T U V X Y", " ");
  // Ô, Ơ, Â, Ă, Ê, Ư and Đ follow the 22 plain letters.
  for (std::string& letter : fromCodePoints({0x00D4, 0x01A0, 0x00C2, 0x0102, 0x00CA, 0x01AF, 0x0110})) {
    vietnamese.push_back(std::move(letter));
  }
  alphabets["vi"] = std::move(vietnamese);
  return alphabets;
}

// Only an empty single text counts; an empty list of lines is a value, so no English fallback
// follows it.
bool isMissing(const TextValue& value) {
  const std::string* text = std::get_if<std::string>(&value);
  return text != nullptr && text->empty();
}

}  // namespace

TextTable loadTextTable(const std::string& path) {
  TextTable table;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    log::error("texts: cannot open " + path);
    return table;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  table = parseTextTable(buffer.str());
  // An object without entries is logged here too, since only the emptiness of the result is
  // tested.
  if (table.empty()) log::error("texts: " + path + " is not a JSON object of texts");
  return table;
}

TextTable parseTextTable(std::string_view text) {
  TextTable table;
  // Text that cannot be read becomes a null value, which the object test below turns into an empty
  // table.
  const nlohmann::json root = readJson(text, JsonKind::TextsFile).value_or(nlohmann::json());
  if (!root.is_object()) return table;
  for (const auto& [key, languages] : root.items()) {
    if (!languages.is_object()) continue;
    // The key enters the table even if none of its values is usable; string() then finds no
    // language under it and gives kMissingString.
    auto& entry = table[key];
    for (const auto& [language, value] : languages.items()) {
      if (value.is_string()) {
        entry[language] = value.get<std::string>();
      } else if (value.is_array()) {
        std::vector<std::string> lines;
        for (const nlohmann::json& line : value) {
          // A line that is no text is dropped, so the list can be shorter than in the file.
          if (line.is_string()) lines.push_back(line.get<std::string>());
        }
        entry[language] = std::move(lines);
      }
    }
  }
  return table;
}

Localization::Localization(Config& config, DocumentFiles& files, const Device& device, TextTable table)
    : strings(std::move(table)),
      randomAlphabet(buildAlphabets()),
      config_(config),
      files_(files),
      device_(device) {}

void Localization::init() {
  // Has to come before getLanguage, which writes the language file; once that file exists the test
  // gives false.
  first = isFirstSession();
  getLanguage();
  setFonts();
}

bool Localization::isFirstSession() const {
  return files_.hasDocumentDirectory() && !files_.file_exists(files_.language());
}

std::string Localization::getLanguage() {
  // With nothing stored, curLanguage keeps its value, which is empty on a fresh object, and the
  // next two steps replace it unless it is available.
  if (std::optional<std::string> stored = files_.read(files_.language())) curLanguage = *stored;
  if (!config_.isAvailableLanguage(curLanguage)) curLanguage = getLocalLanguage();
  // The device can report a code the edition does not play: stored "xx" and device "yy", neither
  // available, end as "en".
  if (!config_.isAvailableLanguage(curLanguage)) curLanguage = "en";
  // Writes the outcome back, so a rejected stored code is replaced in the file as well.
  setLanguage(curLanguage);
  return curLanguage;
}

void Localization::setLanguage(const std::string& code) {
  // A failed write is logged by the storage; the language still changes for this run.
  files_.write(files_.language(), code);
  curLanguage = code;
  setFonts();
}

void Localization::setFonts() {
  FontPair fonts = getFont(curLanguage);
  config_.DEFAULT_FONT = fonts.bold;
  config_.DEFAULT_FONT_NOT_BOLD = fonts.regular;
}

FontPair Localization::getFont(std::optional<std::string_view> language) const {
  const std::string_view code = language.value_or(curLanguage);
  // The three languages tested here use one font for both weights.
  if (code == "th") return {kThaiFont, kThaiFont};
  if (code == "ja") return {kJapaneseFont, kJapaneseFont};
  if (code == "ko") return {kKoreanFont, kKoreanFont};
  return {kBoldFont, kRegularFont};
}

TextValue Localization::string(std::string_view key, std::optional<std::string_view> language) const {
  auto entry = strings.find(key);
  if (entry != strings.end()) {
    // If the French text is empty, the loop moves on to "en"; when "en" itself was asked for, the
    // second pass repeats the first without effect.
    for (std::string_view code : {language.value_or(curLanguage), std::string_view("en")}) {
      auto value = entry->second.find(code);
      if (value != entry->second.end() && !isMissing(value->second)) return value->second;
    }
  }
  return std::string(kMissingString);
}

std::string Localization::text(std::string_view key, std::optional<std::string_view> language) const {
  TextValue value = string(key, language);
  // The value is a local copy, so its text can be moved out without touching the table.
  if (std::string* single = std::get_if<std::string>(&value)) return std::move(*single);
  const auto& lines = std::get<std::vector<std::string>>(value);
  std::string joined;
  // The break goes before every line but the first, so "A" and "B" are joined with one break
  // between them and none at the end.
  for (std::size_t i = 0; i < lines.size(); ++i) joined += (i == 0 ? "" : "\n") + lines[i];
  return joined;
}

std::string Localization::getLocalLanguage() const {
  std::string code = device_.language();
  return code.empty() ? "en" : code;
}

const std::vector<std::string>* Localization::getAlphabet(std::optional<std::string_view> language) const {
  // The result points into randomAlphabet and is valid only while that entry stays in the map.
  auto found = randomAlphabet.find(language.value_or(curLanguage));
  return found == randomAlphabet.end() ? nullptr : &found->second;
}

}  // namespace pikto
