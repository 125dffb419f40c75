#pragma once
// Content sync: which level content each playing language plays, the built-in table or a
// content pack from the content server cached in the document directory, and the record of
// that choice in "contentVersions.json" (language code -> content version as text).
//
// Version forms, told apart by the third dot-separated part: built-in content is
// CONTENT_VERSION itself ("1.6"); a downloaded pack is build + "." + the language's version
// ("1.6.3"); an experiment pack is CONTENT_VERSION + ".exp" + experiment id ("1.6.exp7").
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace pikto {

class DocumentFiles;

inline constexpr std::string_view kContentVersionsFile = "contentVersions.json";

// True when version1 is less than version2: the parts between "." are compared pairwise as
// text in byte order ("1.10" < "1.9", "-1" < "1.6"); with all shared parts equal, fewer parts
// is less; equal versions are not less.
bool isVersionLess(std::string_view version1, std::string_view version2);

// The third dot-separated part of a version; "0" when there are fewer than three parts.
std::string getVersionNumber(std::string_view version);

// True when the third part reads as a number (built-in content and downloaded packs; never an
// experiment version).
bool versionNumberIsNumeric(std::string_view version);

// The acceptance test of a content pack for a language: an object holding `build` or
// `experiment`, whose `locales` holds the language with a `levels` list whose first row has
// `answer` and `images` (each present, neither false nor null). Nothing else is checked.
bool CheckFileWithDataFormat(const nlohmann::json& pack, std::string_view language);
// The test a pack passes before it is played or kept: CheckFileWithDataFormat, and every picture
// id in the level rows of every language of the pack has a form the tables use (isPictureId),
// as the ids name files.
bool packUsable(const nlohmann::json& pack, std::string_view language);

// The content-server queries (form encoded, no "?").
std::string buildsQuery(const std::string& contentVersion, const std::string& language, int progress,
                        const std::string& versionNumber);
std::string experimentsQuery(const std::string& contentVersion, const std::string& language);

// "contentVersions.json" and the cached packs ("<code>.json"), in the document directory (or
// "../" + name without one).
class ContentFiles {
 public:
  explicit ContentFiles(DocumentFiles& files) : files_(files) {}

  // The stored version of a language; none ("-1") when the file is missing, does not decode or
  // has no entry for it. A number stored instead of a text reads as its text.
  std::optional<std::string> getContentVersion(std::string_view language) const;
  // Sets the language's entry and rewrites the whole file (a missing or broken file counts as
  // an empty object). False when the file could not be written.
  bool setContentVersion(std::string_view language, const std::string& version);

  // The cached pack of a language, decoded; none when missing or not JSON.
  std::optional<nlohmann::json> readPack(std::string_view language) const;
  // Replaces the cached pack whole; false when it could not be written (then it is not used).
  bool writePack(std::string_view language, const nlohmann::json& pack);

 private:
  DocumentFiles& files_;
};

}  // namespace pikto
