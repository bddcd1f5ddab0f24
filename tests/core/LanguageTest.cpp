/*
 * Checks how the game settles on a language and fills the labels and the praise from the database.
 * A launch takes the stored locale if the save still has it, otherwise the device's language,
 * otherwise English. The outcome is left in static state, ConfigManager::locale and the map and
 * list of Language, which the tests read after launching.
 */
#include "core/Language.h"

#include "core/ConfigManager.h"
#include "core/GameData.h"
#include "core/SqliteManager.h"
#include "support/Fixtures.h"

using namespace testing;

namespace {

using LanguageTest = GameTest;

TEST_F(LanguageTest, TheFirstLaunchTakesTheDevicesLanguageAndKeepsIt) {
    options().language = "de";
    launchBlank();
    options().language = "fr";
    // The device now says French, but the first launch has stored German, and the stored choice
    // wins.
    launchBlank();

    EXPECT_EQ(ConfigManager::locale.code, "de");
    EXPECT_EQ(Language::getLabel(Text::kBack), "Zurück");
    EXPECT_EQ(Language::getLabel(9999), "");
    EXPECT_EQ(SqliteManager::getLogoPathForPreload(), sql("SELECT logo FROM locale WHERE code = 'de'"));
    // The player's own flag is left out of the seven, as the list offers the languages to change
    // to.
    EXPECT_THAT(SqliteManager::getFlags(ConfigManager::locale.id),
                AllOf(SizeIs(7), Not(Contains(Field(&Locale::flag, ConfigManager::locale.flag)))));
}

TEST_F(LanguageTest, AnUnknownLanguageFallsBackToEnglishUntilThePlayerChooses) {
    options().language = "ja";
    launchBlank();
    EXPECT_EQ(Language::getLabel(Text::kBack), "Back");

    ASSERT_TRUE(SqliteManager::setSelectedLocale(SqliteManager::getLocaleByCode("ru").id));
    // Storing the choice is one step and loading its texts another: checkLanguage() brings both
    // the labels and the praise over to the new locale.
    Language::checkLanguage();
    EXPECT_EQ(Language::getLabel(Text::kBack), "Назад");
    EXPECT_THAT(Language::feedbackList, Not(Contains("Well done!")));
}

TEST_F(LanguageTest, AStoredLanguageThatTheSaveHoldsNoLongerIsChosenAnewByTheDevice) {
    options().language = "de";
    launchBlank();
    shutDown();
    // No locale has the id 99. The row is changed while the game is closed, so the next launch
    // meets it as a finished save and has to write a valid id back.
    sql("UPDATE config_locale SET locale_id = 99");
    launchBlank();
    EXPECT_EQ(ConfigManager::locale.code, "de");
    EXPECT_EQ(Language::getLabel(Text::kBack), "Zurück");
    EXPECT_EQ(sqlInt("SELECT locale_id FROM config_locale"), SqliteManager::getLocaleByCode("de").id);
    EXPECT_FALSE(GameData::mainListData.empty());
}

TEST_F(LanguageTest, ACodeThatNamesNoColumnKeepsTheTextsAndStillLoadsThePraise) {
    launchBlank();
    const auto english = Language::map;
    for (const char* code : {"xx", "", "42", "null", "\"de\"", "de] FROM labels --", "de, '') FROM labels --"}) {
        auto labels = english;
        std::vector<std::string> praise;
        // The labels go in already filled, so a code without a column must leave them as they are.
        // The last two codes hold SQL that would end the column's name early and still has to
        // count as a mere unknown name.
        SqliteManager::fetchLanguage({.id = 1, .code = code}, labels, praise);
        EXPECT_TRUE(labels == english) << code;
        EXPECT_THAT(praise, Contains("Well done!")) << code;
    }
}

TEST_F(LanguageTest, PraiseIsShuffledAndGoesRound) {
    launchBlank();
    const std::vector<std::string> shuffled = Language::feedbackList;
    Language::init();
    EXPECT_THAT(shuffled, AllOf(UnorderedElementsAreArray(Language::feedbackList), Ne(Language::feedbackList)));

    Language::feedbackList = {"B", "C", "A"};
    // The position moves on before the entry is read: the second entry comes first, then the
    // third, and past the end it returns to the first, giving C, A, B, C.
    for (const char* expected : {"C", "A", "B", "C"})
        EXPECT_EQ(Language::getFeedbackText(), expected);
    Language::feedbackList.clear();
    EXPECT_EQ(Language::getFeedbackText(), "");
}

} // namespace
