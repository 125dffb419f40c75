#pragma once
// The language module: the playing language (always a playing language of the edition) and the
// device language, the first-run mark, the interface texts, the fonts of each language and the
// alphabets the board draws extra letters from. It keeps the stored language in the flag file
// "curLang" and sets config.DEFAULT_FONT / DEFAULT_FONT_NOT_BOLD whenever the language is set.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace pikto {

struct Config;
class Device;
class DocumentFiles;

// One interface text: a text, or the lines of a text shown on several lines.
using TextValue = std::variant<std::string, std::vector<std::string>>;
// Text key -> language code -> text.
using TextTable = std::map<std::string, std::map<std::string, TextValue, std::less<>>, std::less<>>;

// Reads the interface text table (data/texts.json). A missing or broken file gives an empty
// table (logged); values that are neither a text nor a list of texts are left out.
TextTable loadTextTable(const std::string& path);
// The same from the file's text; an empty table for anything but a JSON object.
TextTable parseTextTable(std::string_view text);

struct FontPair {
  std::string bold;
  std::string regular;
};

class Localization {
 public:
  static constexpr std::string_view kMissingString = "no localization string";

  Localization(Config& config, DocumentFiles& files, const Device& device, TextTable strings);

  // Once per run: sets `first`, chooses and stores the playing language, sets the fonts.
  void init();
  // True when the host has a document directory and no stored language file.
  bool isFirstSession() const;
  // Stored language if it is a playing language, else the device language if it is one, else
  // "en"; stores the result and sets the fonts. Called by init().
  std::string getLanguage();
  // Stores the code (not tested), makes it the playing language and sets the fonts. The caller
  // re-runs the game-state start-up.
  void setLanguage(const std::string& code);

  FontPair getFont(std::optional<std::string_view> language = std::nullopt) const;
  // The text of the key in the language (the playing language when none is given), else the
  // English text, else "no localization string"; an empty text counts as missing.
  TextValue string(std::string_view key, std::optional<std::string_view> language = std::nullopt) const;
  // The same where one text is shown: a list of lines comes back joined by "\n".
  std::string text(std::string_view key, std::optional<std::string_view> language = std::nullopt) const;
  // The device language, any code; "en" when the device reports none.
  std::string getLocalLanguage() const;
  // The extra-letter alphabet of the language (the playing language when none is given), or
  // nullptr for a language without one.
  const std::vector<std::string>* getAlphabet(std::optional<std::string_view> language = std::nullopt) const;

  std::string curLanguage;
  bool first = false;
  TextTable strings;
  std::map<std::string, std::vector<std::string>, std::less<>> randomAlphabet;

 private:
  void setFonts();

  Config& config_;
  DocumentFiles& files_;
  const Device& device_;
};

}  // namespace pikto
