/*
 * Pins the rules that turn an answer into a playable level: splitting it into words and marks,
 * choosing how many extra keys to add, dealing the keys and picking hint slots. The random steps
 * are checked by replaying the same seed with a second generator and making the expected draws by
 * hand, so the number and order of draws are part of the contract. An AnswerPattern is passed into
 * the split and keeps its contents between calls, which one test relies on.
 */
#include "game/board/answer_model.h"

#include <gtest/gtest.h>

#include "base/utf8.h"
#include "game/board/level_plan.h"

namespace pikto::board {
namespace {

using Words = std::vector<Letters>;

Letters charsOf(std::string_view text) {
  return utf8::chars(text);
}

// Stored Thai answers mark the borders of their letter clusters with bars, so "ก|รุ|ง" gives three
// letters, the second holding a consonant and its vowel mark. No bar follows the last cluster, so
// it is added after the loop; an empty text gives one empty cluster.
Letters thaiClusters(std::string_view stored) {
  Letters out;
  std::string cluster;
  for (const auto& c : utf8::chars(stored)) {
    if (c == "|") {
      out.push_back(cluster);
      cluster.clear();
    } else {
      cluster += c;
    }
  }
  out.push_back(cluster);
  return out;
}

// One answer with its expected split. The words, marks and both flag lists have an entry for each
// word, and a mark or flag belongs to the word before it: in L'AVANA the apostrophe is recorded at
// word 0.
struct SplitCase {
  const char* name;
  Letters answer;
  Words words;
  Words marks;
  std::string typed;
  std::string pattern;
  std::vector<bool> apostrophs;
  std::vector<bool> dashs;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
// instead of its raw bytes.
void PrintTo(const SplitCase& c, std::ostream* os) {
  *os << c.name;
}

class AnswerSplitTable : public testing::TestWithParam<SplitCase> {};

TEST_P(AnswerSplitTable, SplitsTypesAndPatterns) {
  const auto& c = GetParam();
  AnswerPattern shared;
  const auto split = DivideAnswerLettersOnWordsAndLetters(c.answer, shared);
  EXPECT_EQ(split.answerLetters, c.words);
  EXPECT_EQ(split.extraSymbolsAtTheWordsEnds, c.marks);
  EXPECT_EQ(DeleteExtraSymbolsExceptSpaces(c.answer), c.typed);
  EXPECT_EQ(shared.underscoredString, c.pattern);
  // Only the answer's own words are compared, because the shared flag lists may be longer. The
  // at() call throws if the split left them too short.
  for (size_t w = 0; w < c.words.size(); ++w) {
    EXPECT_EQ(shared.apostrophs.at(w), c.apostrophs.at(w)) << "word " << w;
    EXPECT_EQ(shared.dashs.at(w), c.dashs.at(w)) << "word " << w;
  }
  // DeleteExtraSymbols drops the spaces as well, so NEW YORK leaves 3 + 4 = 7 letters, while the
  // typed form above keeps its space and has 8 characters.
  size_t letters = 0;
  for (const auto& w : c.words) letters += w.size();
  EXPECT_EQ(DeleteExtraSymbols(c.answer).size(), letters);
}

// Closes the last slot of a word and leaves two spaces before the next one. A mark comes after the
// gap, so L'AVANA starts with "|_|  '|_".
const std::string kGap = "|  ";

// The function at the end names each test after its case, so case names must be unique and made of
// ASCII letters and digits.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, AnswerSplitTable,
    testing::Values(SplitCase{"NewYork",
                              charsOf("NEW YORK"),
                              {{"N", "E", "W"}, {"Y", "O", "R", "K"}},
                              {{}, {}},
                              "NEW YORK",
                              "|_|_|_" + kGap + "|_|_|_|_|",
                              {false, false},
                              {false, false}},
                    SplitCase{"Apostrophe",
                              charsOf("L'AVANA"),
                              {{"L"}, {"A", "V", "A", "N", "A"}},
                              {{"'"}, {}},
                              "L AVANA",
                              "|_" + kGap + "'|_|_|_|_|_|",
                              {true, false},
                              {false, false}},
                    SplitCase{"SpaceThenDash",
                              charsOf("SHARM EL -SHEIKH"),
                              {{"S", "H", "A", "R", "M"}, {"E", "L"}, {"S", "H", "E", "I", "K", "H"}},
                              {{}, {"-"}, {}},
                              "SHARM EL SHEIKH",
                              "|_|_|_|_|_" + kGap + "|_|_" + kGap + "-|_|_|_|_|_|_|",
                              {false, false, false},
                              {false, true, false}},
                    SplitCase{"ThaiClusters",
                              thaiClusters("ก|รุ|ง|เท|พ"),
                              {{"ก", "รุ", "ง", "เท", "พ"}},
                              {{}},
                              "กรุงเทพ",
                              "|_|_|_|_|_|",
                              {false},
                              {false}},
                    SplitCase{"KatakanaMiddleDot",
                              charsOf("トウキョウ・タワー"),
                              {{"ト", "ウ", "キ", "ョ", "ウ"}, {"タ", "ワ", "ー"}},
                              {{"・"}, {}},
                              "トウキョウ タワー",
                              "|_|_|_|_|_" + kGap + "・|_|_|_|",
                              {false, false},
                              {false, false}},
                    SplitCase{"SeparatorsAfterLastLetter",
                              charsOf("ST. LOUIS. "),
                              {{"S", "T"}, {"L", "O", "U", "I", "S"}},
                              {{"."}, {"."}},
                              "ST LOUIS",
                              "|_|_" + kGap + ".|_|_|_|_|_" + kGap + ".|",
                              {false, false},
                              {false, false}},
                    SplitCase{"CommaRun",
                              charsOf("A, B"),
                              {{"A"}, {"B"}},
                              {{","}, {}},
                              "A B",
                              "|_" + kGap + ",|_|",
                              {false, false},
                              {false, false}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(AnswerModel, SplitLeavesTheListAloneAndOverwritesOnlyItsWords) {
  AnswerPattern shared;
  const Letters first = charsOf("A-B'C D");
  DivideAnswerLettersOnWordsAndLetters(first, shared);
  // Four words, with the dash after word 0 and the apostrophe after word 1.
  EXPECT_EQ(shared.dashs, (std::vector<bool>{true, false, false, false}));
  const Letters again = charsOf("X'Y");
  const Letters copy = again;
  DivideAnswerLettersOnWordsAndLetters(again, shared);
  EXPECT_EQ(again, copy);
  // These three flags each held the opposite value after the first text, so the second split must
  // write false as well as true.
  EXPECT_TRUE(shared.apostrophs[0]);
  EXPECT_FALSE(shared.dashs[0]);
  EXPECT_FALSE(shared.apostrophs[1]);
  // The pattern is replaced as a whole, not added to.
  EXPECT_EQ(shared.underscoredString, "|_|  '|_|");
}

// The number of keys (answer letters plus extra letters) by answer length, below and from level 100.
TEST(AnswerModel, ExtraLetterCountTable) {
  struct Row {
    int n, keysBelow100, keysFrom100;
  };
  // The number of keys can fall as the answer grows: from level 100 on, 10 letters give 16 keys
  // but 11 letters give 14.
  const std::vector<Row> rows = {{1, 10, 16},  {5, 10, 16},  {9, 10, 16},  {10, 12, 16}, {11, 12, 14},
                                 {12, 14, 16}, {13, 14, 16}, {14, 16, 18}, {15, 16, 18}, {16, 18, 18},
                                 {17, 18, 18}, {18, 18, 18}, {19, 20, 20}, {20, 22, 20}, {21, 22, 21},
                                 {22, 24, 22}, {25, 26, 25}};
  // The calculated number can be negative for long answers, as the last check shows, and is raised
  // to 0 before adding: 25 letters from level 100 on give 25 keys.
  for (const auto& r : rows) {
    EXPECT_EQ(r.n + std::max(0, CalculateAdditionalLettersNumber(r.n, 99)), r.keysBelow100) << "n " << r.n;
    EXPECT_EQ(r.n + std::max(0, CalculateAdditionalLettersNumber(r.n, 100)), r.keysFrom100) << "n " << r.n;
  }
  EXPECT_EQ(CalculateAdditionalLettersNumber(18, 1), 0);
  EXPECT_LT(CalculateAdditionalLettersNumber(25, 150), 0);
}

TEST(AnswerModel, ExtraLettersDrawOncePerLetterFromTheAlphabet) {
  const Letters alphabet = {"E", "A", "O"};
  Random rng(7);
  // Zero or a negative count gives no letters and makes no draw, so later draws keep their place
  // in the sequence.
  EXPECT_TRUE(GenerateAdditionalLetters(0, alphabet, rng).empty());
  EXPECT_TRUE(GenerateAdditionalLetters(-3, alphabet, rng).empty());
  EXPECT_EQ(rng.drawCount(), 0u);

  const auto letters = GenerateAdditionalLetters(40, alphabet, rng);
  EXPECT_EQ(rng.drawCount(), 40u);
  ASSERT_EQ(letters.size(), 40u);
  Random again(7);
  // Draws are one-based and the list is zero-based, hence the minus one.
  for (const auto& l : letters) EXPECT_EQ(l, alphabet[static_cast<size_t>(again.range(1, 3) - 1)]);
}

// The draws of a build, in order: seed with the stored text's characters, three discards from
// 1 to 4, the extra letters, then the shuffle of all keys.
TEST(LevelPlan, DrawsInTheAgreedOrder) {
  const Letters alphabet = {"E", "A", "O", "L", "P", "N", "M", "B", "C", "D", "I"};
  const std::string stored = "ก|รุ|ง";
  Random rng(999);
  // Another seed and a used draw come first, so the counts below hold only if SeedForLevel
  // restarts both the sequence and the count.
  rng.range(1, 100);
  AnswerPattern shared;
  SeedForLevel(rng, stored);
  const auto plan = planLevel(thaiClusters(stored), 12, alphabet, rng, shared);
  ASSERT_EQ(plan.keyLetters.size(), 3u);
  ASSERT_EQ(plan.extraLetters.size(), 7u);
  // Three answer letters below level 100 are filled up to 10 keys, so 7 extra letters are drawn
  // after the 3 discards.
  EXPECT_EQ(rng.drawCount(), 3u + 7u);
  const auto keys = dealKeys(plan.keyLetters, plan.extraLetters, rng);
  // Shuffling 10 keys takes 9 draws, one for each swap.
  EXPECT_EQ(rng.drawCount(), 3u + 7u + 9u);

  Random expected;
  expected.seed(6);  // six code points: ก, a bar, ร with its vowel mark, a bar, ง
  for (int i = 0; i < 3; ++i) expected.range(1, 4);
  // Before the shuffle the answer letters stand first and the extra ones follow in the order
  // drawn; another starting order would end in another deal.
  std::vector<DealtKey> order;
  for (const auto& l : plan.keyLetters) order.push_back({l, false});
  for (int i = 0; i < 7; ++i) {
    const auto letter = alphabet[static_cast<size_t>(expected.range(1, 11) - 1)];
    EXPECT_EQ(plan.extraLetters[static_cast<size_t>(i)], letter);
    order.push_back({letter, true});
  }
  // A shuffle from the last place down: for place i a partner is drawn from 1 to i, itself
  // included, and the two are swapped. Place 1 has no partner left, so the loop ends at 2.
  for (int i = 10; i >= 2; --i)
    std::swap(order[static_cast<size_t>(i - 1)], order[static_cast<size_t>(expected.range(1, i) - 1)]);
  ASSERT_EQ(keys.size(), order.size());
  for (size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(keys[i].letter, order[i].letter) << i;
    EXPECT_EQ(keys[i].isAdditional, order[i].isAdditional) << i;
  }
}

TEST(LevelPlan, SameLevelDealsTheSameKeysWhateverCameBefore) {
  const Letters alphabet = {"E", "A", "O", "L", "P", "N", "M", "B", "C", "D", "I"};
  auto build = [&](std::uint64_t earlierSeed) {
    Random rng(earlierSeed);
    // Moves each generator on from its own seed, so the two builds meet SeedForLevel in different
    // states.
    for (int i = 0; i < 17; ++i) rng.unit();
    AnswerPattern shared;
    SeedForLevel(rng, "NEW YORK");
    const auto plan = planLevel(charsOf("NEW YORK"), 3, alphabet, rng, shared);
    return dealKeys(plan.keyLetters, plan.extraLetters, rng);
  };
  const auto a = build(1);
  const auto b = build(123456);
  // Seven letters and three extra ones.
  ASSERT_EQ(a.size(), 10u);
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].letter, b[i].letter);
    EXPECT_EQ(a[i].isAdditional, b[i].isAdditional);
  }
}

TEST(HintSlot, FirstLetterFirstThenDrawsWordThenPosition) {
  Random rng(3);
  std::vector<std::vector<bool>> revealed = {{false, false}, {false}};
  // A free first letter is revealed without any draw when the second argument is true.
  EXPECT_EQ(chooseHintSlot(revealed, true, rng), (Slot{0, 0}));
  EXPECT_EQ(rng.drawCount(), 0u);
  revealed[0][0] = true;
  revealed[1][0] = true;
  // Only (0, 1) is free: every draw of word 1 is thrown back until word 0, position 1 comes up.
  Random replay(3);
  // The first letter is taken now, so this call falls back to drawing. No draw has been made from
  // rng yet, so replay starts at the same point.
  const auto slot = chooseHintSlot(revealed, true, rng);
  EXPECT_EQ(slot, (Slot{0, 1}));
  std::uint64_t draws = 0;
  for (;;) {
    // Each try costs two draws, the word and then the position, even when the word has only one
    // position to choose from.
    draws += 2;
    const int w = replay.range(1, 2);
    const int p = replay.range(1, w == 1 ? 2 : 1);
    if (w == 1 && p == 2) break;
  }
  EXPECT_EQ(rng.drawCount(), draws);
  revealed[0][1] = true;
  // With every slot revealed the result is empty; drawing again until a free slot came up would
  // never end here.
  EXPECT_FALSE(chooseHintSlot(revealed, false, rng).has_value());
}

// A one-letter word beside a nine-letter word: the word is drawn first, so about half of the
// first hints reveal the one-letter word.
TEST(HintSlot, ShortWordsComeUpByWord) {
  Random rng(11);
  const std::vector<std::vector<bool>> revealed = {{false}, std::vector<bool>(9, false)};
  int shortWord = 0;
  for (int i = 0; i < 2000; ++i) shortWord += chooseHintSlot(revealed, false, rng)->word == 0 ? 1 : 0;
  // Picking evenly among all ten slots would give the short word only about 200 of the 2000 hints,
  // far outside the allowed 880 to 1120.
  EXPECT_NEAR(shortWord, 1000, 120);
}

}  // namespace
}  // namespace pikto::board
