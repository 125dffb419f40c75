/*
 * Turns a stored answer into its typed text, word lengths and letters, then merges those with the
 * drawn extras into shuffled keys. Both functions take the caller's generator, so planLevel has to
 * run before dealKeys for a seed to give the same deal.
 */
#include "game/board/level_plan.h"

namespace pikto::board {

LevelPlan planLevel(const Letters& answer, int currentLevel, const Letters& alphabet, Random& rng,
                    AnswerPattern& shared) {
  LevelPlan plan;
  plan.rightAnswer = DeleteExtraSymbolsExceptSpaces(answer);
  plan.split = DivideAnswerLettersOnWordsAndLetters(answer, shared);
  for (const auto& word : plan.split.answerLetters)
    plan.wordsLengths.push_back(static_cast<int>(word.size()));
  plan.keyLetters = DeleteExtraSymbols(answer);
  // Counted from the letters left after DeleteExtraSymbols, so symbols removed there do not
  // influence the number of extras.
  const int extra = CalculateAdditionalLettersNumber(static_cast<int>(plan.keyLetters.size()), currentLevel);
  plan.extraLetters = GenerateAdditionalLetters(extra, alphabet, rng);
  return plan;
}

std::vector<DealtKey> dealKeys(const Letters& keyLetters, const Letters& extraLetters, Random& rng) {
  std::vector<DealtKey> keys;
  for (const auto& l : keyLetters) keys.push_back({l, false});
  for (const auto& l : extraLetters) keys.push_back({l, true});
  shuffleFirstElements(keys, static_cast<int>(keys.size()), rng);
  return keys;
}

}  // namespace pikto::board
