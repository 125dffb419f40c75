/*
 * Checks which language a game plays in and which texts, fonts and alphabet follow from it. At the
 * start, init() weighs the stored language code against the device language, writes the choice
 * back and sets the default fonts in the config. Later calls to setLanguage() do the same for an
 * explicit choice. The lookups take a language or fall back to the playing one, and the tables
 * below pin their results for known, unknown and incomplete languages.
 */
#include "game/state/localization.h"

#include <gtest/gtest.h>

#include "support/test_game.h"

namespace pikto {
namespace {

struct StartCase {
  const char* name;
  bool hasDocuments;
  const char* device;
  std::optional<std::string> stored;  // content of the language file before the start
  // Depends on whether a language file exists, not on its content: an empty file gives false.
  // Without a document directory it is false even when nothing is stored.
  bool first;
  const char* playing;
  // The device's own code even when the game cannot be played in it, as with "ja" and "nb"; "en"
  // if the device reports none.
  const char* local;
};

TEST(Localization, StartChoosesStoresAndMarksTheFirstRun) {
  // The stored text must match a code exactly. With "en\n" on a French device the game plays "fr",
  // because the line break spoils the match; on a Japanese device the same text ends in "en" only
  // through the fallback.
  const StartCase cases[] = {
      {"first start on a Portuguese device", true, "pt", std::nullopt, true, "pt", "pt"},
      {"first start on a Japanese device", true, "ja", std::nullopt, true, "en", "ja"},
      {"first start on a Norwegian device", true, "nb", std::nullopt, true, "en", "nb"},
      {"device reports no language", true, "", std::nullopt, true, "en", "en"},
      {"stored playing language wins", true, "pt", "de", false, "de", "pt"},
      {"stored text with a line break", true, "fr", "en\n", false, "fr", "fr"},
      {"stored line break, device not playing", true, "ja", "en\n", false, "en", "ja"},
      {"stored code of no playing language", true, "es", "ja", false, "es", "es"},
      {"empty language file", true, "ru", "", false, "ru", "ru"},
      {"no document directory, nothing stored", false, "pt", std::nullopt, false, "pt", "pt"},
      {"no document directory, language stored", false, "pt", "th", false, "th", "pt"},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestGame t(c.hasDocuments);
    const std::string file = c.hasDocuments ? "docs/piktoterracurLang" : "../lang.txt";
    // Tests for presence, so an empty string still creates an empty file and only nullopt leaves
    // none.
    if (c.stored) t.storage.put(file, *c.stored);
    t.device.languageValue = c.device;
    // Belongs to the current game only. After the restart below, the checks go through t again
    // because this reference is then dead.
    Localization& l = t->localization;
    l.init();
    EXPECT_EQ(l.first, c.first);
    EXPECT_EQ(l.curLanguage, c.playing);
    EXPECT_EQ(l.getLocalLanguage(), c.local);
    EXPECT_EQ(t.storage.read(file), std::optional<std::string>(c.playing))
        << "the file is rewritten at every start";
    EXPECT_EQ(t->config.DEFAULT_FONT, l.getFont().bold);
    EXPECT_EQ(t->config.DEFAULT_FONT_NOT_BOLD, l.getFont().regular);
    // The next run is never a first run.
    t.restart().localization.init();
    EXPECT_FALSE(t->localization.first);
    EXPECT_EQ(t->localization.curLanguage, c.playing);
  }
}

TEST(Localization, SetLanguageStoresTheCodeAndTheFonts) {
  test::TestGame t;
  Localization& l = t->localization;
  l.init();
  l.setLanguage("th");
  // Thai uses one font file for both weights, so both config entries must change.
  EXPECT_EQ(l.curLanguage, "th");
  EXPECT_EQ(t.storage.read("docs/piktoterracurLang"), "th");
  EXPECT_EQ(t->config.DEFAULT_FONT, "assets/Thonburi.ttf");
  EXPECT_EQ(t->config.DEFAULT_FONT_NOT_BOLD, "assets/Thonburi.ttf");
  // A language file that cannot be written still changes the language for this run.
  t.storage.setFailWrites(true);
  l.setLanguage("de");
  EXPECT_EQ(l.curLanguage, "de");
  EXPECT_EQ(t->config.DEFAULT_FONT, "assets/proxima_nova_bold.otf");
}

TEST(Localization, StringFallsBackToEnglishThenToTheMissingText) {
  test::TestGame t;
  Localization& l = t->localization;
  l.setLanguage("nl");
  using Lines = std::vector<std::string>;
  // A nullopt language asks for the playing one, "nl" here.
  struct Case {
    const char* key;
    std::optional<std::string_view> language;
    TextValue expected;
  };
  // The search goes from the requested language to English and no further: "only_german" asked for
  // in French gives the missing text, not the German one. An empty string counts as absent at both
  // steps, so "fb_ask" in Dutch yields the English "Ask".
  const Case cases[] = {
      {"gameover_text", std::nullopt,
       Lines{"You have completed the game! New levels coming soon. Stay tuned."}},
      {"gameover_text", "pt", Lines{"Você completou o jogo! Novos níveis em breve."}},
      {"gameover_header", std::nullopt, std::string("Congratulations!")},  // no Dutch text
      {"fb_ask", std::nullopt, std::string("Ask")},                        // empty Dutch text
      {"fb_ask", "de", std::string("Fragen")},
      {"options", "ja", std::string("Options")},
      {"missing_key", std::nullopt, std::string("no localization string")},
      {"only_german", "fr", std::string("no localization string")},
      {"empty_everywhere", "fr", std::string("no localization string")},
      {"no_lines", "fr", Lines{}},  // an empty list is a value
  };
  for (const Case& c : cases) {
    EXPECT_EQ(l.string(c.key, c.language), c.expected) << c.key << " " << c.language.value_or("(playing)");
  }
  EXPECT_EQ(l.text("gameover_header", "pt"), "Parabéns!");
}

TEST(Localization, FontsAndAlphabetsPerLanguage) {
  test::TestGame t;
  Localization& l = t->localization;
  struct FontCase {
    const char* language;
    const char* bold;
    const char* regular;
  };
  // An unknown code such as "xx" gets the default pair of fonts, whereas its alphabet below is a
  // null pointer that callers must test for.
  const FontCase fonts[] = {
      {"th", "assets/Thonburi.ttf", "assets/Thonburi.ttf"},
      {"ja", "assets/hiragino.otf", "assets/hiragino.otf"},
      {"ko", "assets/UnBatangOdal.ttf", "assets/UnBatangOdal.ttf"},
      {"en", "assets/proxima_nova_bold.otf", "assets/proxima_nova.otf"},
      {"xx", "assets/proxima_nova_bold.otf", "assets/proxima_nova.otf"},
  };
  for (const FontCase& f : fonts) {
    EXPECT_EQ(l.getFont(f.language).bold, f.bold) << f.language;
    EXPECT_EQ(l.getFont(f.language).regular, f.regular) << f.language;
  }
  struct AlphabetCase {
    const char* language;
    std::size_t count;
    const char* first;
    const char* last;
  };
  const AlphabetCase alphabets[] = {
      {"en", 11, "E", "I"}, {"de", 11, "E", "I"},   {"nl", 11, "E", "I"},   {"sv", 11, "E", "I"},
      {"da", 11, "E", "I"}, {"fr", 39, "A", "Z"},   {"es", 27, "A", "Z"},   {"pt", 23, "A", "Z"},
      {"it", 21, "A", "Z"}, {"id", 21, "A", "Z"},   {"ms", 21, "A", "Z"},   {"ru", 16, "А", "Ц"},
      {"th", 21, "ก", "ห"}, {"ja", 81, "ァ", "ヴ"}, {"ko", 28, "별", "다"}, {"vi", 29, "A", "Đ"},
  };
  for (const AlphabetCase& a : alphabets) {
    const std::vector<std::string>* letters = l.getAlphabet(a.language);
    // Stops the test on null, since the following lines dereference the pointer.
    ASSERT_NE(letters, nullptr) << a.language;
    EXPECT_EQ(letters->size(), a.count) << a.language;
    EXPECT_EQ(letters->front(), a.first) << a.language;
    EXPECT_EQ(letters->back(), a.last) << a.language;
  }
  EXPECT_EQ(l.getAlphabet("xx"), nullptr);
  const std::vector<std::string>& es = *l.getAlphabet("es");
  // A to N take the indexes 0 to 13, which puts Ñ at 14.
  EXPECT_EQ(es[14], "Ñ") << "Ñ follows N";
  const std::vector<std::string>& ja = *l.getAlphabet("ja");
  EXPECT_EQ(std::count(ja.begin(), ja.end(), "ヮ"), 0);
  EXPECT_EQ(std::count(ja.begin(), ja.end(), "ヰ"), 0);
  const std::vector<std::string>& ko = *l.getAlphabet("ko");
  EXPECT_EQ(std::count(ko.begin(), ko.end(), "다"), 2) << "listed twice, weighs double";
}

}  // namespace
}  // namespace pikto
