// Text catalogue: look-up with the visible missing-key frame, switching and remembering the
// language, the start-up choice, and the device language from the locale.
#include "host/text/text_catalogue.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>

#include "host/services/log.h"
#include "host/store/progress_store.h"

namespace gloam {
namespace {

// Fills a catalogue with small tables by hand and checks look-up, switching and the choice of
// language at start. The usual path is setTable, then chooseAtStart with a default, whether to
// follow the device, and the device's code, then lookUp or switchLanguage. A successful switch is
// written to the store under kRememberKey, where a later chooseAtStart finds it. The device
// language test stands apart: it changes the process environment and restores it.
class Catalogue : public ::testing::Test {
 protected:
  Catalogue() {
    log.echo = false;
    catalogue.setTable("EN", {{"Yes", "Yes"}, {"Level1", "Chapter 1"}});
    catalogue.setTable("TR", {{"Yes", "Evet"}, {"Level1", "Bölüm 1"}});
    // German has no Level1 on purpose, so that a key known to other languages can be missing here.
    catalogue.setTable("DE", {{"Yes", "Ja"}});
  }
  ProgressStore store{":memory:"};
  Log log;
  TextCatalogue catalogue{store, log};
};

TEST_F(Catalogue, LooksUpInTheCurrentLanguageAndFramesMissingKeys) {
  catalogue.chooseAtStart("TR", false, "");
  EXPECT_EQ(catalogue.lookUp("Yes"), "Evet");
  EXPECT_EQ(catalogue.lookUp("Level1"), "Bölüm 1");
  EXPECT_EQ(catalogue.lookUp("No"), "#!#No#!#");
  ASSERT_TRUE(catalogue.switchLanguage("DE"));
  EXPECT_EQ(catalogue.lookUp("Level1"), "#!#Level1#!#") << "no fallback to another language";
}

TEST_F(Catalogue, LookUpBeforeAnyLanguageIsChosenFramesTheKey) { EXPECT_EQ(catalogue.lookUp("Yes"), "#!#Yes#!#"); }

TEST_F(Catalogue, SwitchingToAnUnknownCodeLogsAndKeepsTheLanguage) {
  catalogue.chooseAtStart("EN", false, "");
  EXPECT_FALSE(catalogue.switchLanguage("XX"));
  EXPECT_FALSE(catalogue.switchLanguage("en")) << "codes are compared exactly";
  EXPECT_EQ(catalogue.currentLanguage(), "EN");
  EXPECT_EQ(catalogue.lookUp("Yes"), "Yes");
  EXPECT_TRUE(log.contains("XX"));
  ASSERT_FALSE(log.recent().empty());
  EXPECT_EQ(log.recent().back().level, LogLevel::Error);
  // Neither the choice at start nor a refused switch may be remembered.
  EXPECT_FALSE(store.has(TextCatalogue::kRememberKey));
}

TEST_F(Catalogue, ASwitchAndBackRestoresTheLanguageExactly) {
  catalogue.chooseAtStart("DE", false, "");
  const std::string before = catalogue.currentLanguage();
  ASSERT_TRUE(catalogue.switchLanguage("EN"));
  EXPECT_EQ(catalogue.lookUp("Level1"), "Chapter 1");
  ASSERT_TRUE(catalogue.switchLanguage(before));
  EXPECT_EQ(catalogue.currentLanguage(), "DE");
  EXPECT_EQ(catalogue.lookUp("Yes"), "Ja");
  // The store follows the latest switch, so switching back also replaces the remembered EN.
  EXPECT_EQ(store.getString(TextCatalogue::kRememberKey), "DE");
}

TEST_F(Catalogue, ReplacingTheCurrentTableIsSeenAtOnce) {
  catalogue.chooseAtStart("EN", false, "");
  catalogue.setTable("EN", {{"Yes", "Yep"}});
  // No new switch is needed after the table was replaced.
  EXPECT_EQ(catalogue.lookUp("Yes"), "Yep");
  // The codes come back sorted, not in the order the tables were set.
  EXPECT_EQ(catalogue.availableLanguages(), (std::vector<std::string>{"DE", "EN", "TR"}));
  EXPECT_TRUE(catalogue.has("TR", "Level1"));
  EXPECT_FALSE(catalogue.has("DE", "Level1"));
}

TEST_F(Catalogue, StartChoiceRemembersThenDeviceThenDefault) {
  struct Case {
    const char* name;
    std::optional<std::string> remembered;
    bool followDevice;
    std::string device;
    std::string expected;
  };
  // A remembered language counts only if it has a table; otherwise the choice goes on to the
  // device, if followed, and then to the default. So a remembered FR with device TR ends at TR,
  // not at EN.
  const Case cases[] = {
      {"remembered wins over the device", "DE", true, "TR", "DE"},
      {"remembered but no longer available", "FR", true, "TR", "TR"},
      {"device followed", std::nullopt, true, "TR", "TR"},
      {"device not followed", std::nullopt, false, "TR", "EN"},
      {"device language unavailable", std::nullopt, true, "JA", "EN"},
      {"device unknown", std::nullopt, true, "", "EN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new store per row keeps one row's remembered language out of the next.
    ProgressStore fresh(":memory:");
    if (c.remembered) fresh.setString(TextCatalogue::kRememberKey, *c.remembered);
    TextCatalogue texts(fresh, log);
    // Empty tables are enough, since a language is available as soon as it has a table.
    texts.setTable("EN", {});
    texts.setTable("TR", {});
    texts.setTable("DE", {});
    texts.chooseAtStart("EN", c.followDevice, c.device);
    EXPECT_EQ(texts.currentLanguage(), c.expected);
  }
}

TEST_F(Catalogue, ASwitchIsRememberedForTheNextStart) {
  catalogue.chooseAtStart("EN", true, "TR");
  ASSERT_EQ(catalogue.currentLanguage(), "TR");
  ASSERT_TRUE(catalogue.switchLanguage("DE"));
  // A second catalogue on the same store plays the part of the next program start.
  TextCatalogue nextRun(store, log);
  nextRun.setTable("DE", {{"Yes", "Ja"}});
  nextRun.setTable("TR", {});
  // The arguments are those of the first start, which gave TR, so DE can only come from the store.
  nextRun.chooseAtStart("EN", true, "TR");
  EXPECT_EQ(nextRun.currentLanguage(), "DE");
  EXPECT_EQ(nextRun.lookUp("Yes"), "Ja");
}

TEST_F(Catalogue, AMissingDefaultLanguageIsLoggedAndFramesEveryKey) {
  catalogue.chooseAtStart("FR", false, "");
  // The default is taken even without a table, which is why each look-up then gives the framed
  // key.
  EXPECT_EQ(catalogue.currentLanguage(), "FR");
  EXPECT_EQ(catalogue.lookUp("Yes"), "#!#Yes#!#");
  EXPECT_TRUE(log.contains("FR"));
}

TEST(DeviceLanguage, ComesFromTheLocaleEnvironmentInPrecedenceOrder) {
  struct Case {
    const char *all, *messages, *lang;
    const char* expected;
  };
  // The first variable that is set and not empty decides: LC_ALL, then LC_MESSAGES, then LANG. "C"
  // in LC_ALL therefore ends the search with no language, although LANG names German. From the
  // deciding value only the language part counts, in capitals: "pt_BR.utf8@euro" gives PT.
  const Case cases[] = {
      {nullptr, nullptr, "de_DE.UTF-8", "DE"},
      {nullptr, nullptr, "zh_CN", "ZH"},
      {nullptr, nullptr, "pt_BR.utf8@euro", "PT"},
      {nullptr, nullptr, "id", "ID"},
      {nullptr, "ru_RU.UTF-8", "de_DE.UTF-8", "RU"},
      {"fr_FR.UTF-8", "ru_RU.UTF-8", "de_DE.UTF-8", "FR"},
      {"", "", "es_ES.UTF-8", "ES"},
      {"C", nullptr, "de_DE.UTF-8", ""},
      {nullptr, nullptr, "C.UTF-8", ""},
      {nullptr, nullptr, "POSIX", ""},
      {nullptr, nullptr, "x", ""},
      {nullptr, nullptr, "1234", ""},
      {nullptr, nullptr, nullptr, ""},
  };
  const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  std::optional<std::string> saved[3];
  // The values are copied, because the pointer from getenv may not survive the setenv calls below.
  for (int i = 0; i < 3; ++i)
    if (const char* v = std::getenv(names[i])) saved[i] = v;
  for (const Case& c : cases) {
    // Must stay in the same order as names, since the two arrays are paired by index.
    const char* values[] = {c.all, c.messages, c.lang};
    for (int i = 0; i < 3; ++i) values[i] ? ::setenv(names[i], values[i], 1) : ::unsetenv(names[i]);
    EXPECT_EQ(TextCatalogue::deviceLanguage(), c.expected)
        << (c.all ? c.all : "-") << " " << (c.messages ? c.messages : "-") << " " << (c.lang ? c.lang : "-");
  }
  // Variables that were unset before are removed again, so later tests see the environment as it
  // was.
  for (int i = 0; i < 3; ++i) saved[i] ? ::setenv(names[i], saved[i]->c_str(), 1) : ::unsetenv(names[i]);
}

}  // namespace
}  // namespace gloam
