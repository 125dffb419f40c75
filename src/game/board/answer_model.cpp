/*
 * Splits an answer into words and separators, derives the typed text and key counts, and makes the
 * random choices for keys and hints. The random functions draw from the generator they are given,
 * so results depend on the order and number of draws since `SeedForLevel`; an extra draw shifts
 * all later ones.
 */
#include "game/board/answer_model.h"

#include <array>

#include "base/utf8.h"

namespace pikto::board {

namespace {

constexpr std::array<std::string_view, 6> kSeparators = {" ", "-", ".", ",", "\u30FB", "'"};

void setFlag(std::vector<bool>& flags, size_t word, bool value) {
  if (flags.size() <= word) flags.resize(word + 1, false);
  flags[word] = value;
}

}  // namespace

bool isSeparator(std::string_view element) {
  for (auto s : kSeparators)
    if (element == s) return true;
  return false;
}

AnswerSplit DivideAnswerLettersOnWordsAndLetters(const Letters& answer, AnswerPattern& shared) {
  AnswerSplit split;
  split.answerLetters.emplace_back();
  split.extraSymbolsAtTheWordsEnds.emplace_back();
  size_t word = 0;
  setFlag(shared.apostrophs, word, false);
  setFlag(shared.dashs, word, false);
  std::string pattern;
  bool inGap = false;

  for (const auto& element : answer) {
    if (!isSeparator(element)) {
      // A word opens at the first letter after a gap, not at the separator, so separators at the
      // end add no empty word. "it's" gives the words "it" and "s", the apostrophe stored with
      // word 0, and the pattern "|_|_|  '|_|".
      if (inGap) {
        ++word;
        split.answerLetters.emplace_back();
        split.extraSymbolsAtTheWordsEnds.emplace_back();
        setFlag(shared.apostrophs, word, false);
        setFlag(shared.dashs, word, false);
        inGap = false;
      }
      pattern += "|_";
      split.answerLetters[word].push_back(element);
      continue;
    }
    if (!inGap) pattern += "|  ";
    inGap = true;
    if (element == " ") continue;
    split.extraSymbolsAtTheWordsEnds[word].push_back(element);
    pattern += element;
    if (element == "'") setFlag(shared.apostrophs, word, true);
    if (element == "-") setFlag(shared.dashs, word, true);
  }
  pattern += "|";
  shared.underscoredString = std::move(pattern);
  return split;
}

Letters DeleteExtraSymbols(const Letters& symbols) {
  Letters letters;
  for (const auto& element : symbols)
    if (!isSeparator(element)) letters.push_back(element);
  return letters;
}

std::string DeleteExtraSymbolsExceptSpaces(const Letters& symbols) {
  std::string text;
  for (const auto& element : symbols) {
    if (!isSeparator(element)) {
      // A run adds a space only if the text does not already end in one, so "a, b" becomes "a b".
      text += element;
    } else if (text.empty() || text.back() != ' ') {
      text += ' ';
    }
  }
  if (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// Up to 20 letters, the total of keys comes out even. Below level 100, 7 letters get 3 extra and
// 13 get 1; from level 100 on, 7 get 9, 13 get 3 and 15 get 3. Above 20 letters the later levels
// give a negative count, which `GenerateAdditionalLetters` treats as none.
int CalculateAdditionalLettersNumber(int n, int currentLevel) {
  if (n == 18) return 0;
  if (currentLevel < 100) {
    if (n < 10) return 10 - n;
    return n % 2 == 0 ? 2 : 1;
  }
  if (n < 11) return 16 - n;
  if (n > 18) return 20 - n;
  if (n >= 15) return 18 - n;
  return n % 2 == 0 ? 4 : 3;
}

Letters GenerateAdditionalLetters(int count, const Letters& alphabet, Random& rng) {
  Letters letters;
  if (count <= 0 || alphabet.empty()) return letters;
  const int size = static_cast<int>(alphabet.size());
  for (int i = 0; i < count; ++i) letters.push_back(alphabet[static_cast<size_t>(rng.range(1, size) - 1)]);
  return letters;
}

std::optional<Slot> chooseHintSlot(const std::vector<std::vector<bool>>& revealed, bool firstFirst,
                                   Random& rng) {
  if (firstFirst && !revealed.empty() && !revealed[0].empty() && !revealed[0][0]) return Slot{0, 0};
  bool anyFree = false;
  for (const auto& word : revealed)
    for (bool r : word) anyFree = anyFree || !r;
  // Without a free slot the loop below would never end.
  if (!anyFree) return std::nullopt;
  const int words = static_cast<int>(revealed.size());
  for (;;) {
    // Words are equally likely whatever their length: with free words of 2 and 8 letters, a slot
    // in the first has chance 1/4, in the second 1/16.
    const int w = rng.range(1, words) - 1;
    const auto& word = revealed[static_cast<size_t>(w)];
    if (word.empty()) continue;
    const int p = rng.range(1, static_cast<int>(word.size())) - 1;
    if (!word[static_cast<size_t>(p)]) return Slot{w, p};
  }
}

void SeedForLevel(Random& rng, std::string_view storedAnswer) {
  rng.seed(utf8::length(storedAnswer));
  // These draws move the generator on; leaving them out would change the draws that follow for the
  // level.
  for (int i = 0; i < 3; ++i) rng.range(1, 4);
}

}  // namespace pikto::board
