/*
 * Resolves the playing language and a level or tutorial number to one row, then derives the
 * answer, letters and picture paths from it. Level and language are looked up at call time, so a
 * change in either shows at the next call without any reset. The row lookups give nullptr when
 * nothing matches, and the public methods turn that into a fallback of their own. Only getLetters
 * keeps something between calls.
 */
#include "game/state/level_access.h"

#include "base/utf8.h"
#include "game/state/config.h"
#include "game/state/localization.h"
#include "game/state/progress.h"

namespace pikto {

namespace {

// answerText returns a reference, so its fallback must outlive the call; a temporary there would
// dangle.
const std::string kEmpty;

std::string asciiUpper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

}  // namespace

LevelAccess::LevelAccess(const Config& config, const Localization& localization, const StaticData& staticData,
                         const TutorialRows& levelsForTutorial, const Progress& progress)
    : config_(config),
      localization_(localization),
      staticData_(staticData),
      levelsForTutorial_(levelsForTutorial),
      progress_(progress) {}

const LevelEntry* LevelAccess::currentRow() const {
  auto table = staticData_.find(localization_.curLanguage);
  if (table == staticData_.end() || !table->second) return nullptr;
  const int level = progress_.getCurrentLevel();
  // The lower bound is tested first so that the cast never sees a negative number. Level 1 is
  // element 0, and with 50 rows level 51 gives nullptr.
  if (level < 1 || static_cast<std::size_t>(level) > table->second->size()) return nullptr;
  return &(*table->second)[static_cast<std::size_t>(level) - 1];
}

const LevelEntry* LevelAccess::tutorialRow(int number) const {
  auto rows = levelsForTutorial_.find(localization_.curLanguage);
  if (rows == levelsForTutorial_.end() || number < 1 ||
      static_cast<std::size_t>(number) > rows->second.size()) {
    return nullptr;
  }
  return &rows->second[static_cast<std::size_t>(number) - 1];
}

const std::string& LevelAccess::answerText(std::optional<int> tutorial) const {
  const LevelEntry* row = tutorial ? tutorialRow(*tutorial) : currentRow();
  return row ? row->answer : kEmpty;
}

std::string LevelAccess::getString(std::optional<int> tutorial) const {
  return answerText(tutorial);
}

std::shared_ptr<const Letters> LevelAccess::getLetters(std::optional<int> tutorial) {
  const std::string& text = answerText(tutorial);
  // Compared by content. A new text makes a new list instead of altering the old one, so holders
  // of the earlier pointer keep their letters.
  if (memoText_ && *memoText_ == text) return memoLetters_;
  auto letters = std::make_shared<Letters>();
  if (localization_.curLanguage != "th") {
    *letters = utf8::chars(text);
  } else {
    std::optional<std::string> cluster;
    for (std::string& c : utf8::chars(text)) {
      // A separator closes the cluster before it and opens an empty one: with "|" as separator,
      // "ab|c" gives "ab" and "c". An absent cluster differs from an empty one, so an empty text
      // gives no letters while "ab|" ends with an empty string.
      if (c == config_.THAI_SEPARATOR) {
        if (cluster) letters->push_back(std::move(*cluster));
        cluster = std::string();
      } else {
        if (!cluster) cluster.emplace();
        *cluster += c;
      }
    }
    if (cluster) letters->push_back(std::move(*cluster));
  }
  memoText_ = text;
  memoLetters_ = std::move(letters);
  return memoLetters_;
}

std::vector<std::string> LevelAccess::getImages(std::optional<int> tutorial) const {
  if (tutorial == 4) return {"11", "12", "14", "15"};
  const bool scratch = config_.GAME_TYPE == GameType::Scratch;
  // Scratch takes the current row even when a tutorial number is given; number 4 was already
  // answered above for every game type.
  const LevelEntry* row = tutorial && !scratch ? tutorialRow(*tutorial) : currentRow();
  if (!row) return {};
  if (config_.GAME_TYPE == GameType::Pikto) return row->images;
  const std::string folder = asciiUpper(row->heroku.value_or(""));
  if (scratch) return {folder + "/1.png"};
  // These two values list the pictures in reverse: folder "abc" gives "ABC/4.png" first and
  // "ABC/1.png" last.
  if (config_.TW_APP == "4x1reel" || config_.TW_APP == "4x1toon") {
    return {folder + "/4.png", folder + "/3.png", folder + "/2.png", folder + "/1.png"};
  }
  return {folder + "/1.jpg", folder + "/2.jpg", folder + "/3.jpg", folder + "/4.jpg"};
}

int LevelAccess::getTotalLevels() const {
  auto table = staticData_.find(localization_.curLanguage);
  if (table == staticData_.end() || !table->second) return 0;
  return static_cast<int>(table->second->size());
}

std::optional<std::string> LevelAccess::getPuzzleID() const {
  const LevelEntry* row = currentRow();
  if (!row) return "0";
  return row->puzzleId;
}

std::optional<std::string> LevelAccess::getKey() const {
  const LevelEntry* row = currentRow();
  return row ? row->key : std::nullopt;
}

std::optional<std::string> LevelAccess::getHeroku() const {
  const LevelEntry* row = currentRow();
  return row ? row->heroku : std::nullopt;
}

}  // namespace pikto
