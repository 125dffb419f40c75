#pragma once
// The rules of one level build, without pixels: the answer's split and typed text, the extra
// letters and the key order, drawn from the shared generator in a fixed order so that a level
// deals the same keys in the same places every time it is built.
#include <string>
#include <string_view>
#include <vector>

#include "base/random.h"
#include "game/board/answer_model.h"

namespace pikto::board {

struct DealtKey {
  std::string letter;
  bool isAdditional = false;
};

struct LevelPlan {
  std::string rightAnswer;  // the typed-answer text
  AnswerSplit split;
  std::vector<int> wordsLengths;
  Letters keyLetters;    // the answer's letters in order
  Letters extraLetters;  // drawn
};

// Splits the answer and draws the extra letters. A build first seeds the generator
// (SeedForLevel on the stored answer text); the key shuffle (dealKeys) draws next.
LevelPlan planLevel(const Letters& answer, int currentLevel, const Letters& alphabet, Random& rng,
                    AnswerPattern& shared);

// The key records in dealt order: answer letters then extra letters, shuffled over all of them.
std::vector<DealtKey> dealKeys(const Letters& keyLetters, const Letters& extraLetters, Random& rng);

}  // namespace pikto::board
