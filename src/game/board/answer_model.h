#pragma once
// The answer model: how a level's answer becomes words, slots, keys and the text a right answer
// must equal. Plain functions on the answer list that gameData's getLetters gives (one element
// per character, one per cluster in Thai); none of them changes the list it is given.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/random.h"

namespace pikto::board {

using Letters = std::vector<std::string>;

// Space, "-", ".", ",", "・" and "'": an element equal to one of them is a separator, every
// other element (every Thai cluster included) is a letter.
bool isSeparator(std::string_view element);

// What the last split left for the rest of the board: per word number (0-based), whether an
// apostrophe / a dash follows that word, and the underscored pattern the share texts use.
// A split overwrites the entries of the words it makes; entries beyond them keep older values
// and are never read.
struct AnswerPattern {
  std::vector<bool> apostrophs;
  std::vector<bool> dashs;
  std::string underscoredString;
};

struct AnswerSplit {
  std::vector<Letters> answerLetters;               // per word, its letters
  std::vector<Letters> extraSymbolsAtTheWordsEnds;  // per word, the separators shown after it
};

// Splits at every run of separators; each separator of a run other than space belongs, in
// order, to the word before it. Updates `shared` for the words it makes.
AnswerSplit DivideAnswerLettersOnWordsAndLetters(const Letters& answer, AnswerPattern& shared);

// The letters in order, separators removed: one key per element.
Letters DeleteExtraSymbols(const Letters& symbols);

// The typed-answer text: letters, each run of separators as one space, a run at the end dropped.
std::string DeleteExtraSymbolsExceptSpaces(const Letters& symbols);

// Extra keys for an answer of `lettersNumber` letters at the saved current level; zero or
// negative means none.
int CalculateAdditionalLettersNumber(int lettersNumber, int currentLevel);

// `count` letters drawn from `alphabet` with replacement, one draw of rng.range(1, size) each;
// empty for a count of zero or less, or an empty alphabet.
Letters GenerateAdditionalLetters(int count, const Letters& alphabet, Random& rng);

// The level's draws start here: seed with the number of characters of the stored answer text
// (separators, spaces and Thai bars counted), then three discarded draws from 1 to 4.
void SeedForLevel(Random& rng, std::string_view storedAnswer);

// A hint's slot (0-based word, position): with `firstFirst` slot (0, 0) when it is not yet
// revealed; otherwise nothing when every slot is revealed, else a word drawn uniformly, then a
// position in it, drawn again until the slot is free (short words come up more often).
struct Slot {
  int word = 0;
  int position = 0;
  bool operator==(const Slot&) const = default;
};
std::optional<Slot> chooseHintSlot(const std::vector<std::vector<bool>>& revealed, bool firstFirst,
                                   Random& rng);

// Fisher-Yates from the back: for i from the count down to 2, j = rng.range(1, i), swap i and j
// (1-based), over the first `count` elements.
template <typename T>
void shuffleFirstElements(std::vector<T>& items, int count, Random& rng) {
  if (count > static_cast<int>(items.size())) count = static_cast<int>(items.size());
  for (int i = count; i >= 2; --i) {
    const int j = rng.range(1, i);
    std::swap(items[static_cast<size_t>(i - 1)], items[static_cast<size_t>(j - 1)]);
  }
}

}  // namespace pikto::board
