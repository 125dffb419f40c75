// The content check: reads the shipped level tables, tutorial rows and text table through the
// game's own loaders and level access, and the picture table as the art generator and the share
// texts read it, and holds every row to the rules the board and the share texts rely on.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/utf8.h"
#include "game/board/answer_model.h"
#include "game/board/board_layout.h"
#include "support/test_game.h"

namespace pikto {
namespace {

using nlohmann::json;

// A language listed here needs a level table, three tutorial rows and its interface texts, and
// takes part in the clue checks; Japanese and Korean, added in kAllTables, are held to the level
// table checks alone.
const std::vector<std::string> kPlaying = {"en", "ru", "es", "th", "fr", "de", "pt",
                                           "it", "ms", "id", "nl", "sv", "da"};
const std::vector<std::string> kAllTables = {"en", "ru", "es", "th", "fr", "de", "pt", "it",
                                             "ms", "id", "nl", "sv", "da", "ja", "ko"};
constexpr const char* kEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
constexpr double kMinSlotWidth = 16;  // smallest slots we let an answer shrink to
constexpr int kMaxKeys = 18;          // two keyboard rows of full-size keys at most

std::string contentPath(const std::string& name) {
  return std::string(PIKTO_CONTENT_DIR) + "/" + name;
}

// A file that cannot be opened gives an empty string rather than an error, so the callers or their
// tests have to notice that nothing was read.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

json readJson(const std::string& name) {
  const std::string text = readFile(contentPath(name));
  // ADD_FAILURE records the failure and goes on, since the fatal ASSERT macros need a function
  // returning void. The null value makes a later at() throw, so the calling test stops there.
  if (text.empty()) {
    ADD_FAILURE() << name << " is missing or empty";
    return json();
  }
  return json::parse(text);
}

// Looks at the first code point only, so callers pass one character at a time. char32At joins a
// surrogate pair, so characters beyond U+FFFF come back whole.
char32_t codePointOf(const std::string& ch) {
  return static_cast<char32_t>(icu::UnicodeString::fromUTF8(ch).char32At(0));
}

// True for composed text: "É" as the single U+00C9 passes, "E" followed by U+0301 does not.
// checkAnswer wants one code point per letter outside Thai, so a decomposed accent would break
// that count too.
bool isNfc(const std::string& text) {
  UErrorCode err = U_ZERO_ERROR;
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(err);
  const bool normal = nfc->isNormalized(icu::UnicodeString::fromUTF8(text), err);
  return U_SUCCESS(err) && normal;
}

// Tells marks written above or below a consonant (U+0E31, U+0E48) from characters with a width of
// their own. The vowels U+0E40 and U+0E32 are no such marks, so each starts a new cluster.
bool isThaiMark(char32_t c) {
  return u_charType(static_cast<UChar32>(c)) == U_NON_SPACING_MARK;
}

// Separators a level answer may hold (the answer model also knows "," and "・", which only the
// Japanese table uses, for "・").
bool allowedSeparator(const std::string& language, const std::string& element) {
  return element == " " || element == "-" || element == "." || element == "'" ||
         (language == "ja" && element == "\u30FB");
}

// Checks one answer as the level access gives it (the stored text and its split into what keys
// and slots carry); `level` is the saved current level, which sets the number of extra keys.
void checkAnswer(const std::string& language, const std::string& answer, const board::Letters& letters,
                 int level) {
  SCOPED_TRACE(language + " level " + std::to_string(level) + " " + answer);
  ASSERT_FALSE(answer.empty());
  EXPECT_TRUE(isNfc(answer));
  // Tutorial rows are stored in mixed case, so for them this holds getString(n) to returning upper
  // case; scripts without case come through unchanged.
  EXPECT_EQ(utf8::upper(answer), answer) << "not in upper case";

  ASSERT_FALSE(letters.empty());
  EXPECT_FALSE(board::isSeparator(letters.front())) << "begins with a separator";
  EXPECT_FALSE(board::isSeparator(letters.back())) << "ends with a separator";
  for (const auto& element : letters) {
    if (board::isSeparator(element)) {
      EXPECT_TRUE(allowedSeparator(language, element)) << "separator '" << element << "'";
      continue;
    }
    const auto chars = utf8::chars(element);
    ASSERT_FALSE(chars.empty()) << "empty Thai cluster";
    if (language == "th") {
      // The range alone would let in marks such as U+0E31, hence the second condition. "ท็" passes
      // with head U+0E17 and mark U+0E47; "กา" fails in the loop below, because U+0E32 is a
      // spacing character.
      const char32_t head = codePointOf(chars[0]);
      EXPECT_TRUE(head >= 0x0E01 && head <= 0x0E5B && !isThaiMark(head))
          << "cluster '" << element << "' does not begin with a spacing Thai character";
      for (size_t i = 1; i < chars.size(); ++i)
        EXPECT_TRUE(isThaiMark(codePointOf(chars[i])))
            << "cluster '" << element << "' holds two spacing characters";
    } else {
      EXPECT_EQ(chars.size(), 1u);
      EXPECT_TRUE(u_isalpha(static_cast<UChar32>(codePointOf(element))))
          << "'" << element << "' is no letter";
    }
  }

  // The split takes this pattern along, and its apostrophs and dashs are read further down, so the
  // split has to run before the field input is filled.
  board::AnswerPattern shared;
  const board::AnswerSplit split = board::DivideAnswerLettersOnWordsAndLetters(letters, shared);
  std::vector<int> lengths;
  int n = 0;
  for (const auto& word : split.answerLetters) {
    EXPECT_FALSE(word.empty()) << "a word without letters";
    lengths.push_back(static_cast<int>(word.size()));
    n += static_cast<int>(word.size());
  }
  // Letters counted word by word must match those left after removing the extra symbols from the
  // whole answer: words of 3 and 4 letters give 7 both ways.
  EXPECT_EQ(static_cast<int>(board::DeleteExtraSymbols(letters).size()), n);
  // A negative number of extra keys counts as none. With the limit of 18, a 12-letter answer has
  // room for at most 6 extra keys at its level.
  const int keys = n + std::max(0, board::CalculateAdditionalLettersNumber(n, level));
  EXPECT_LE(keys, kMaxKeys);

  // The answer is laid out for both screen heights, 568 and 480, since fitting one does not prove
  // that it fits the other; the width stays at the BoardSpace default.
  for (const DeviceClass device : {DeviceClass::Iphone5, DeviceClass::Iphone4}) {
    board::BoardSpace space;
    space.device = device;
    space.viewHeight = device == DeviceClass::Iphone4 ? 480 : 568;
    const board::KeyboardGeometry keyboard = board::keyboardGeometry(space, keys, language);
    EXPECT_LE(keyboard.rowSizes.size(), 2u) << deviceClassName(device);

    board::FieldInput field;
    field.wordsLengths = lengths;
    field.extraSymbolsAtTheWordsEnds = split.extraSymbolsAtTheWordsEnds;
    field.apostrophs = shared.apostrophs;
    field.dashs = shared.dashs;
    field.screenWidth = board::fieldScreenWidth(space, board::levelContentWidth(space));
    field.viewWidth = space.viewWidth;
    const board::FieldLayout layout = board::layoutField(field);
    // The answer has to fit without the forced flag, in at most two lines, and with slots no
    // narrower than kMinSlotWidth: 16 passes, 15.5 fails.
    EXPECT_FALSE(layout.forced) << deviceClassName(device);
    EXPECT_LE(layout.lines.size(), 2u) << deviceClassName(device);
    EXPECT_GE(layout.squareWidth, kMinSlotWidth) << deviceClassName(device) << ": slots too small";
  }
}

void checkImages(const std::vector<std::string>& images, const std::set<std::string>& pictureIds,
                 const std::string& where) {
  EXPECT_GE(images.size(), 2u) << where;
  EXPECT_LE(images.size(), 4u) << where;
  for (const auto& text : images) {
    // Ids must be plain decimal: "0" and "107" pass, "007" and "12.png" fail. They are matched as
    // text, so "07" would not find row "7". Emptiness is tested first because all_of is true for
    // an empty string.
    EXPECT_TRUE(!text.empty() &&
                std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
                (text == "0" || text[0] != '0'))
        << where << ": picture id '" << text << "'";
    EXPECT_TRUE(pictureIds.count(text)) << where << ": picture " << text << " is not in the picture table";
  }
}

struct Picture {
  std::string id;
  std::string hex;
};

std::vector<Picture> readPictureTable() {
  std::vector<Picture> rows;
  std::istringstream in(readFile(contentPath("pictures.tsv")));
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const auto tab1 = line.find('\t');
    // Without a first tab the search starts at npos itself, because npos + 1 wraps to 0 and would
    // scan the line from its start.
    const auto tab2 = line.find('\t', tab1 == std::string::npos ? tab1 : tab1 + 1);
    if (tab1 == std::string::npos) {
      ADD_FAILURE() << "picture table line without a tab: " << line;
      continue;
    }
    // For "4", tab, "263A", tab, "x", tab1 is 1 and tab2 is 6, so the hex takes 6 - 1 - 1 = 4
    // characters and the third column is dropped. Without a second tab the hex runs to the end of
    // the line.
    rows.push_back({line.substr(0, tab1),
                    line.substr(tab1 + 1, tab2 == std::string::npos ? std::string::npos : tab2 - tab1 - 1)});
  }
  return rows;
}

std::set<std::string> pictureIds() {
  std::set<std::string> ids;
  for (const auto& p : readPictureTable()) ids.insert(p.id);
  return ids;
}

// ---- Level tables ----

// A game on scripted services that reads the shipped data directory, with the built-in table of
// one language in staticData and that language playing.
struct ContentGame {
  test::TestGame game;

  // Call this before data(): it stores the table and makes the language current for the level
  // access. Calling it again switches the same game to another language, as the loops below do.
  // The returned table is shared with staticData and read-only.
  std::shared_ptr<const LevelTable> play(const std::string& language) {
    auto table = game->content.levelTable(language);
    game->staticData[language] = table;
    game->localization.curLanguage = language;
    return table;
  }
  GameData& data() { return game->gameData; }
};

struct TableSize {
  const char* language;
  int rows;      // placeholder included
  bool atLeast;  // the content sets the length; `rows` is the least
};

TEST(LevelTables, RowCountsAndPlaceholders) {
  // The counts include the placeholder, so 146 rows are 145 levels, 143 rows are 142, and the
  // least of 3 means two levels.
  const TableSize sizes[] = {{"da", 146, false}, {"de", 146, false}, {"en", 146, false}, {"es", 146, false},
                             {"fr", 146, false}, {"it", 146, false}, {"nl", 146, false}, {"pt", 146, false},
                             {"sv", 146, false}, {"ms", 143, false}, {"id", 146, true},  {"ru", 146, true},
                             {"th", 146, true},  {"ja", 3, true},    {"ko", 3, true}};
  ContentGame content;
  for (const auto& size : sizes) {
    SCOPED_TRACE(size.language);
    content.play(size.language);
    const int total = content.data().getTotalLevels();
    if (size.atLeast) {
      EXPECT_GE(total, size.rows);
    } else {
      EXPECT_EQ(total, size.rows);
    }
    content.data().setCurrentLevel(total);
    EXPECT_EQ(content.data().getString(), "AAA");
    // The Russian placeholder holds four picture ids where the others hold a file name, which
    // checkImages would refuse; the loops over levels stop one row short of it.
    const std::vector<std::string> placeholder = std::string(size.language) == "ru"
                                                     ? std::vector<std::string>{"11", "12", "14", "15"}
                                                     : std::vector<std::string>{"123.png"};
    EXPECT_EQ(content.data().getImages(), placeholder);
  }
}

// From here on LevelTable in this namespace means the fixture and hides the table type that play()
// returns; the tests below hold their tables through auto.
class LevelTable : public ::testing::TestWithParam<std::string> {};

TEST_P(LevelTable, EveryRowIsAPlayableLevel) {
  const std::string language = GetParam();
  ContentGame content;
  content.play(language);
  const int total = content.data().getTotalLevels();
  // One level and the placeholder at least; with fewer rows the loop would not run and nothing
  // would be checked.
  ASSERT_GE(total, 2);
  const std::set<std::string> ids = pictureIds();
  std::set<std::string> answers;
  for (int level = 1; level < total; ++level) {
    content.data().setCurrentLevel(level);
    const std::string answer = content.data().getString();
    checkAnswer(language, answer, *content.data().getLetters(), level);
    checkImages(content.data().getImages(), ids, language + " level " + std::to_string(level));
    EXPECT_TRUE(answers.insert(answer).second) << language << ": " << answer << " occurs twice";
  }
}

TEST_P(LevelTable, AnswersAreWrittenInTheLanguagesScript) {
  const std::string language = GetParam();
  ContentGame content;
  const auto table = content.play(language);
  // Latin unless named below. This catches look-alikes: a Cyrillic "А" in an English answer looks
  // right but belongs to another script.
  UScriptCode want = USCRIPT_LATIN;
  if (language == "ru") want = USCRIPT_CYRILLIC;
  if (language == "th") want = USCRIPT_THAI;
  if (language == "ja") want = USCRIPT_KATAKANA;
  if (language == "ko") want = USCRIPT_HANGUL;
  // Leaves out the last row, whose "AAA" would fail for the non-Latin scripts. Adding 1 to i,
  // rather than taking 1 from the unsigned size, keeps an empty table from wrapping round.
  for (size_t i = 0; i + 1 < table->size(); ++i) {
    const std::string& answer = (*table)[i].answer;
    for (const auto& ch : utf8::chars(answer)) {
      // The rows are read as stored, where "|" still divides Thai clusters; it and the separators
      // are not held to the language's script.
      if (board::isSeparator(ch) || ch == "|") continue;
      UErrorCode err = U_ZERO_ERROR;
      const UScriptCode script = uscript_getScript(static_cast<UChar32>(codePointOf(ch)), &err);
      // The Japanese long-vowel mark belongs to both kana scripts.
      const bool ok = script == want || (language == "ja" && script == USCRIPT_COMMON);
      EXPECT_TRUE(ok) << language << ": '" << ch << "' in " << answer;
    }
  }
}

// The language ends the test name, as in Content/LevelTable.EveryRowIsAPlayableLevel/th, so one
// table can be run alone. GoogleTest needs these names to be unique.
INSTANTIATE_TEST_SUITE_P(Content, LevelTable, ::testing::ValuesIn(kAllTables),
                         [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

TEST(LevelTables, EachLanguageHasItsOwnOrder) {
  // The tables share pictures, but no two languages open with the same ten puzzles.
  ContentGame content;
  std::map<std::string, std::vector<std::vector<std::string>>> openings;
  for (const auto& language : kPlaying) {
    const auto table = content.play(language);
    std::vector<std::vector<std::string>> opening;
    for (size_t i = 0; i < 10 && i < table->size(); ++i) opening.push_back((*table)[i].images);
    // An opening is stored only after it was compared with the earlier ones, so no language meets
    // itself; 13 languages make 78 pairs. The order of pictures within a puzzle counts as a
    // difference.
    for (const auto& [other, seen] : openings) EXPECT_NE(seen, opening) << language << " and " << other;
    openings[language] = opening;
  }
}

// ---- Clues ----

// Pairs of puzzles of one table that share two or more pictures: such clues point to either
// place. The tutorial rows count, since the player sees them too.
std::vector<std::string> sharedClues(const std::vector<LevelEntry>& puzzles) {
  // Starting j after i reports a pair once, in table order. The order of the pictures within a
  // puzzle plays no part, since one side is a set.
  std::vector<std::string> clashes;
  for (size_t i = 0; i < puzzles.size(); ++i) {
    const std::set<std::string> mine(puzzles[i].images.begin(), puzzles[i].images.end());
    for (size_t j = i + 1; j < puzzles.size(); ++j) {
      const auto& theirs = puzzles[j].images;
      const auto shared =
          std::count_if(theirs.begin(), theirs.end(), [&](const auto& id) { return mine.count(id); });
      if (shared >= 2) clashes.push_back(puzzles[i].answer + " and " + puzzles[j].answer);
    }
  }
  return clashes;
}

// Appends the levels to a copy of the tutorial rows, so the game's own rows stay unchanged. at()
// throws for a language without tutorial rows, and end() - 1 needs a table with at least one row.
std::vector<LevelEntry> puzzlesOf(ContentGame& content, const std::string& language) {
  std::vector<LevelEntry> puzzles = content.game->content.levelsForTutorial().at(language);
  const auto table = content.play(language);
  puzzles.insert(puzzles.end(), table->begin(), table->end() - 1);  // the placeholder is no puzzle
  return puzzles;
}

TEST(Clues, NoTwoPuzzlesShareTwoPictures) {
  // Shows first that the helper finds a clash: ROME and BRUSSELS share 7 and 9, in different
  // places, while ATHENS shares only 7 with either. An empty list for the shipped tables then
  // means something.
  std::vector<LevelEntry> fixture(3);
  fixture[0].answer = "ROME", fixture[0].images = {"7", "8", "9"};
  fixture[1].answer = "ATHENS", fixture[1].images = {"7", "10", "11"};
  fixture[2].answer = "BRUSSELS", fixture[2].images = {"9", "12", "7"};
  EXPECT_EQ(sharedClues(fixture), std::vector<std::string>{"ROME and BRUSSELS"});

  ContentGame content;
  for (const auto& language : kPlaying)
    EXPECT_EQ(sharedClues(puzzlesOf(content, language)), std::vector<std::string>{}) << language;
}

TEST(Clues, ASightPictureStandsForThreePlacesAtMost) {
  // Pictures of one kind of sight; category pictures (island, mountain, beach) may recur.
  const std::set<std::string> sights = {"1F3DB", "1F3F0", "1F6D5", "1F54C", "26EA",  "1F3EF",
                                        "26E9",  "1F309", "26F2",  "1F54D", "1F3DF", "1F3A1"};
  std::set<std::string> sightIds;
  for (const auto& picture : readPictureTable())
    if (sights.count(picture.hex)) sightIds.insert(picture.id);
  ContentGame content;
  for (const auto& language : kPlaying) {
    // Built anew for each language, so the limit holds per language, tutorial rows included: three
    // places pass, a fourth fails.
    std::map<std::string, std::vector<std::string>> places;
    for (const auto& puzzle : puzzlesOf(content, language))
      for (const auto& id : puzzle.images)
        if (sightIds.count(id)) places[id].push_back(puzzle.answer);
    for (const auto& [id, answers] : places)
      EXPECT_LE(answers.size(), 3u) << language << ": picture " << id << " stands for " << answers.size()
                                    << " places";
  }
}

TEST(LevelTables, ThaiAnswersAreSplitAsTheyAreTyped) {
  // Everyday spellings: a cluster is a consonant or vowel with the marks above and below it.
  const std::map<std::string, std::string> words = {{"เท็กซัส", "เ|ท็|ก|ซั|ส"},    {"อลาสก้า", "อ|ล|า|ส|ก้|า"},
                                                    {"ไมอามี่", "ไ|ม|อ|า|มี่"},    {"อเมซอน", "อ|เ|ม|ซ|อ|น"},
                                                    {"ฮัมบูร์ก", "ฮั|ม|บู|ร์|ก"},    {"อักรา", "อั|ก|ร|า"},
                                                    {"เมียนมา", "เ|มี|ย|น|ม|า"}, {"เชียงใหม่", "เ|ชี|ย|ง|ใ|ห|ม่"}};
  ContentGame content;
  const auto table = content.play("th");
  std::map<std::string, std::string> stored;
  for (const auto& row : *table) {
    std::string word = row.answer;
    word.erase(std::remove(word.begin(), word.end(), '|'), word.end());
    stored[word] = row.answer;
  }
  // operator[] gives an empty string for a word the table lacks, so a missing word fails just as a
  // wrongly split one does.
  for (const auto& [word, split] : words) EXPECT_EQ(stored[word], split) << word;
}

// ---- Tutorial rows ----

TEST(Tutorial, ThreeRowsPerPlayingLanguageAndTheFixedDemonstration) {
  ContentGame content;
  EXPECT_EQ(content.game->content.levelsForTutorial().size(), kPlaying.size());
  const std::set<std::string> ids = pictureIds();
  for (const auto& language : kPlaying) {
    SCOPED_TRACE(language);
    content.play(language);
    ASSERT_EQ(content.game->content.levelsForTutorial().at(language).size(), 3u);
    for (int n = 1; n <= 3; ++n) {
      // n is both the tutorial row and the level handed to the key count, so the rows are measured
      // as levels 1 to 3.
      checkAnswer(language, content.data().getString(n), *content.data().getLetters(n), n);
      checkImages(content.data().getImages(n), ids, language + " tutorial " + std::to_string(n));
    }
    // The tutorial table has three rows, so step 4 has none there; getImages(4) must still give
    // valid pictures, and only those are checked.
    checkImages(content.data().getImages(4), ids, language + " tutorial 4");
  }
}

TEST(Tutorial, AnswersAreStoredInMixedCase) {
  // Read straight from the file, because the game's access gives the answers in upper case.
  const json tutorial = readJson("tutorial.json");
  for (const auto& language : kPlaying) {
    if (language == "th") continue;  // Thai has no case
    for (const auto& row : tutorial.at(language)) {
      const std::string answer = row.at("answer").get<std::string>();
      EXPECT_NE(utf8::upper(answer), answer) << language << ": " << answer;
    }
  }
}

// ---- Picture table ----

TEST(PictureTable, IdsRunFromZeroWithoutGapsAndHoldTheFixedRows) {
  const auto rows = readPictureTable();
  ASSERT_FALSE(rows.empty());
  std::map<long, std::string> byId;
  for (const auto& row : rows) {
    const long id = std::stol(row.id);
    // stol reads "007" as 7 and "12x" as 12 without complaint, so the number is written back and
    // compared with the text.
    EXPECT_EQ(std::to_string(id), row.id) << "id written with leading zeros or junk";
    EXPECT_TRUE(byId.emplace(id, row.hex).second) << "id " << row.id << " occurs twice";
  }
  // With unique ids, a first id of 0 and a last one of count - 1 leave no room for gaps: 0, 1, 3
  // are three ids but end in 3, not 2.
  EXPECT_EQ(byId.begin()->first, 0);
  EXPECT_EQ(byId.rbegin()->first, static_cast<long>(byId.size()) - 1) << "the ids have gaps";
  const std::map<long, std::string> fixed = {{0, "1F604"},  {4, "263A"},   {11, "1F30D"},
                                             {12, "1F5FA"}, {14, "1F9ED"}, {15, "1F3D4"},
                                             {109, "270A"}, {110, "270C"}, {119, "1F64F"}};
  // operator[] inserts an empty text for an absent id, which fails the comparison but also
  // enlarges the map, so this has to stay after the gap check.
  for (const auto& [id, hex] : fixed) EXPECT_EQ(byId[id], hex) << "picture " << id;
  for (long id = 1; id <= 89; ++id) EXPECT_TRUE(byId.count(id)) << "avatar picture " << id;
}

TEST(PictureTable, EveryValueIsOnePictographWithAGlyphInTheEmojiFont) {
  FT_Library library = nullptr;
  ASSERT_EQ(FT_Init_FreeType(&library), 0);
  FT_Face face = nullptr;
  ASSERT_EQ(FT_New_Face(library, kEmojiFont, 0, &face), 0) << "install fonts-noto-color-emoji";
  std::set<std::string> values;
  for (const auto& row : readPictureTable()) {
    SCOPED_TRACE("picture " + row.id);
    ASSERT_FALSE(row.hex.empty());
    EXPECT_TRUE(std::all_of(row.hex.begin(), row.hex.end(),
                            [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }))
        << "'" << row.hex << "' is not upper-case hex";
    // stoul stops at the first character that is no hex digit, so "1F604 263A" would give its
    // first code point alone; the check above is what reports it.
    const auto cp = static_cast<char32_t>(std::stoul(row.hex, nullptr, 16));
    std::string utf8Text;
    utf8::append(utf8Text, cp);
    // Three or four UTF-8 bytes mean U+0800 or higher: 263A takes three, 1F604 takes four, and
    // ASCII or U+00A9 fails.
    EXPECT_TRUE(utf8Text.size() == 3 || utf8Text.size() == 4) << "U+" << row.hex;
    EXPECT_FALSE(cp >= 0xFE00 && cp <= 0xFE0F) << "a variation selector";
    EXPECT_FALSE(cp >= 0x1F1E6 && cp <= 0x1F1FF) << "half of a flag";
    EXPECT_FALSE(u_isalnum(static_cast<UChar32>(cp))) << "a letter or digit";
    EXPECT_NE(FT_Get_Char_Index(face, cp), 0u) << "no glyph for U+" << row.hex;
    // The clue checks compare ids, so one pictograph under two ids would let two puzzles show the
    // same picture unnoticed.
    EXPECT_TRUE(values.insert(row.hex).second) << "U+" << row.hex << " stands for two ids";
  }
  FT_Done_Face(face);
  FT_Done_FreeType(library);
}

// ---- Interface texts ----

std::vector<std::string> linesOf(const TextValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return {*text};
  return std::get<std::vector<std::string>>(value);
}

TEST(Texts, EveryKeyHasItsLanguages) {
  ContentGame content;
  const TextTable& texts = content.game->localization.strings;
  ASSERT_FALSE(texts.empty()) << "no text table";
  const std::set<std::string> englishFallback = {"fb_ask", "gameover_header", "gameover_text",
                                                 "fb_description"};
  for (const auto& [key, entry] : texts) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(entry.count("en"));
    const bool isList = std::holds_alternative<std::vector<std::string>>(entry.at("en"));
    for (const auto& language : kPlaying) {
      // For the four fallback keys in nl, sv and da the rule is turned round: a missing text is
      // right, and a present one fails below.
      const bool mustHave =
          !(englishFallback.count(key) && (language == "nl" || language == "sv" || language == "da"));
      const auto found = entry.find(language);
      if (found == entry.end()) {
        EXPECT_FALSE(mustHave) << "no " << language << " text";
        continue;
      }
      EXPECT_TRUE(mustHave) << language << " must fall back to English";
      EXPECT_EQ(std::holds_alternative<std::vector<std::string>>(found->second), isList)
          << language << ": a list in one language is a list in all";
      for (const auto& line : linesOf(found->second)) {
        EXPECT_FALSE(line.empty()) << language;
        EXPECT_TRUE(isNfc(line)) << language;
        if (language != "fr") continue;
        for (size_t i = 1; i < line.size(); ++i) {
          if (line[i] != ':' && line[i] != '!') continue;
          if (line[i] == ':' && i + 1 < line.size() && line[i + 1] == '/') continue;  // an address
          // In UTF-8 the no-break space is two bytes, so the two bytes before the mark are
          // compared. In the French "fb_description" they are bytes 19 and 20, with the colon at
          // 21. Testing i >= 2 first keeps i - 2 from wrapping.
          EXPECT_TRUE(i >= 2 && line.compare(i - 2, 2, "\u00A0") == 0)
              << "French needs a no-break space before '" << line[i] << "': " << line;
        }
      }
    }
  }
}

TEST(Texts, FixedEntriesAsGiven) {
  ContentGame content;
  const Localization& texts = content.game->localization;
  EXPECT_EQ(texts.text("fb_ask", "en"), "Ask");
  EXPECT_EQ(texts.text("gameover_header", "en"), "Congratulations!");
  EXPECT_EQ(linesOf(texts.string("gameover_text", "en")),
            std::vector<std::string>{"You have completed the game! New levels coming soon. Stay tuned."});
  for (const auto& language : kPlaying) {
    const TextValue value = texts.string("gameover_text", language);
    // For nl, sv and da this shows that the fallback hands back the English list still as a list.
    // It is asserted because std::get throws on the wrong alternative.
    ASSERT_TRUE(std::holds_alternative<std::vector<std::string>>(value)) << language;
    EXPECT_EQ(std::get<std::vector<std::string>>(value).size(), 1u) << language;
  }
  const std::map<std::string, std::string> description = {
      {"en", "Available letters:"},   {"ru", "Возможные буквы:"},           {"es", "Letras disponibles:"},
      {"th", "ตัวอักษรที่สามารถใช้ได้"},    {"fr", "Lettres disponibles\u00A0:"}, {"de", "Verfübare Buchstaben:"},
      {"pt", "Letras disponíveis:"},  {"it", "Lettere disponibili:"},       {"ms", "Perkataan tersedia!"},
      {"id", "Surat yang tersedia:"}, {"nl", "Available letters:"},         {"sv", "Available letters:"},
      {"da", "Available letters:"}};
  for (const auto& [language, text] : description)
    EXPECT_EQ(texts.text("fb_description", language), text) << language;
}

}  // namespace
}  // namespace pikto
