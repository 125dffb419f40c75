#pragma once
// Read-only access to the current level of the playing language: the row numbered by the
// current level in the table that staticData holds for the playing language, and the
// tutorial rows. Changes nothing but the letter memo; touches no file.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/state/level_entry.h"

namespace pikto {

struct Config;
class Localization;
class Progress;

using Letters = std::vector<std::string>;

class LevelAccess {
 public:
  LevelAccess(const Config& config, const Localization& localization, const StaticData& staticData,
              const TutorialRows& levelsForTutorial, const Progress& progress);

  // Tutorial number 1 to 3: that tutorial answer, upper-cased. None: the current row's answer as
  // stored; "" when the row or its answer is missing.
  std::string getString(std::optional<int> tutorial = std::nullopt) const;
  // The same answer split into what keys and slots carry: characters (separators included),
  // or Thai clusters while the playing language is "th". The same list object comes back while
  // the text stays the same; callers never change it.
  std::shared_ptr<const Letters> getLetters(std::optional<int> tutorial = std::nullopt);
  // Picture ids ("pikto"), photo paths ("4x1"), or the one path of "scratch" as a single
  // element. Tutorial number 4 gives "11", "12", "14", "15"; a missing row gives an empty list.
  std::vector<std::string> getImages(std::optional<int> tutorial = std::nullopt) const;
  // Rows of the playing language's table, the placeholder included; 0 without a table.
  int getTotalLevels() const;
  // The row's puzzle id; none when the row has none; "0" without a table or row.
  std::optional<std::string> getPuzzleID() const;
  std::optional<std::string> getKey() const;
  std::optional<std::string> getHeroku() const;

 private:
  const LevelEntry* currentRow() const;
  const LevelEntry* tutorialRow(int number) const;
  const std::string& answerText(std::optional<int> tutorial) const;

  const Config& config_;
  const Localization& localization_;
  const StaticData& staticData_;
  const TutorialRows& levelsForTutorial_;
  const Progress& progress_;
  // The letter memo: the last text split and its list.
  std::optional<std::string> memoText_;
  std::shared_ptr<const Letters> memoLetters_;
};

}  // namespace pikto
