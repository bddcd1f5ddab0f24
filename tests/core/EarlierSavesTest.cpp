#include "core/ConfigManager.h"
#include "core/HintManager.h"
#include "core/Language.h"
#include "core/Notices.h"
#include "core/ShippedLanguages.h"
#include "core/SqliteManager.h"
#include "core/Text.h"
#include "engine/storage/Archive.h"
#include "engine/storage/Disk.h"
#include "engine/storage/Settings.h"
#include "support/Fixtures.h"
#include "teaching/tutorial/TutorialView.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

using namespace engine;
using namespace testing;

namespace {

/// A save that an earlier build made, and what its player had done in it.
struct EarlierSave {
    const char* build;
    const char* archive; ///< among the tests of core
    const char* language;
    const char* solvedLevels; ///< ids, in order
    const char* foundWords;   ///< in the order of their ids
    const char* hintedWord;   ///< with one letter shown
    int coins;
};

void PrintTo(const EarlierSave& save, std::ostream* out) {
    *out << save.build;
}

/// Everything that the game shows in a language, read as the game reads it.
struct Shown {
    std::map<int, std::string> labels;
    std::vector<std::string> praise;
    std::string packTitles; ///< of the packs in the save, by id
};

/// What differs of `shown` from what it is to be: the numbers of the labels, and the praise and the packs' titles.
std::vector<std::string> differences(const Shown& shown, const Shown& expected) {
    std::vector<std::string> differ;
    std::map<int, std::string> labels = shown.labels;
    for (const auto& [number, text] : expected.labels) {
        if (labels[number] != text)
            differ.push_back("label " + std::to_string(number));
    }
    for (const auto& [number, text] : labels) {
        if (!expected.labels.contains(number))
            differ.push_back("label " + std::to_string(number) + " that this version doesn't have");
    }
    if (shown.praise != expected.praise)
        differ.emplace_back("praise");
    if (shown.packTitles != expected.packTitles)
        differ.push_back("pack titles " + shown.packTitles);
    return differ;
}

/// Puts the earlier build's files in the data folder, as its player left them.
void restoreEarlierSave(const std::string& folder, const char* archive) {
    const Archive save(std::string(QUILLORA_EARLIER_SAVES_DIR) + "/" + archive, "");
    for (const char* file : {SqliteManager::kFileName, Settings::kFileName})
        ASSERT_TRUE(replaceFile(folder + file, save.read(file).value()));
}

class EarlierSavesTest : public GameTest, public WithParamInterface<EarlierSave> {
protected:
    void restoreSave() { restoreEarlierSave(dataDir(), GetParam().archive); }

    /// The texts of each language in the save, read as the game reads them, with the titles of the packs in `packs`.
    std::map<std::string, Shown> shownTexts(const std::string& packs) const {
        std::map<std::string, Shown> texts;
        for (const std::string_view shipped : kShippedCodes) {
            const std::string code(shipped);
            const Locale locale = SqliteManager::getLocaleByCode(code.c_str());
            Shown& shown = texts[code];
            SqliteManager::fetchLanguage(locale, shown.labels, shown.praise);
            std::ranges::sort(shown.praise);
            shown.packTitles = sql("SELECT group_concat(id || ' ' || label, ', ') FROM (SELECT id, label FROM "
                                   "main_category WHERE locale_id = " +
                                   std::to_string(locale.id) + " AND id IN (" + packs + ") ORDER BY id)");
        }
        return texts;
    }

    std::string solvedLevels() const {
        return sql("SELECT group_concat(id) FROM (SELECT id FROM sub_category WHERE solved = 1 ORDER BY id)");
    }
    std::string foundWords() const {
        return sql("SELECT group_concat(word) FROM (SELECT word FROM words WHERE solved = 1 ORDER BY id)");
    }
    std::string hintedWords() const {
        return sql("SELECT group_concat(word || ' ' || hint_count || ' ' || loc_hint) FROM "
                   "(SELECT word, hint_count, loc_hint FROM words WHERE hint_count > 0 OR loc_hint ORDER BY id)");
    }
};

/// Each text that this version shows, in every language, reads the same in a save of an earlier version, once this
/// version has opened it, as in a save made now; and the player's progress and coins are as they were.
TEST_P(EarlierSavesTest, OpensWithEveryTextOfThisVersionAndThePlayersProgress) {
    restoreSave();
    const std::string packs = sql("SELECT group_concat(id) FROM main_category");
    std::filesystem::remove(dataDir() + SqliteManager::kFileName);
    std::filesystem::remove(dataDir() + Settings::kFileName);
    launchBlank();
    const std::map<std::string, Shown> madeNow = shownTexts(packs);
    ASSERT_THAT(madeNow.at("en").labels, Contains(Pair(Text::kCoinsBeyondMost, Not(IsEmpty()))));
    shutDown();

    restoreSave();
    for (int launch = 1; launch <= 2; ++launch) {
        SCOPED_TRACE(launch == 1 ? "opened anew" : "launched again");
        launchBlank();
        EXPECT_EQ(settings().getInt(SqliteManager::kVersionKey), SqliteManager::kCurrentVersion);
        for (const std::string_view code : kShippedCodes)
            EXPECT_THAT(differences(shownTexts(packs).at(std::string(code)), madeNow.at(std::string(code))), IsEmpty())
                << code;
        EXPECT_EQ(ConfigManager::locale.code, GetParam().language);
        EXPECT_EQ(Language::getLabel(Text::kNotReadInUse),
                  madeNow.at(GetParam().language).labels.at(Text::kNotReadInUse));
        EXPECT_EQ(solvedLevels(), GetParam().solvedLevels);
        EXPECT_EQ(foundWords(), GetParam().foundWords);
        EXPECT_EQ(hintedWords(), std::string(GetParam().hintedWord) + " 1 0");
        EXPECT_EQ(HintManager::getRemaining(), GetParam().coins);
        EXPECT_TRUE(TutorialView::wasTutorialViewed());
        EXPECT_EQ(sql("PRAGMA integrity_check"), "ok");
        shutDown();
    }
}

// Each is the save of a player who solved the first levels and took one letter as a hint, the first through the
// tutorials. Of the later three, only the first pack of each language is kept of the levels, so that the files stay
// small; the rest is as the build left it.
INSTANTIATE_TEST_SUITE_P(Builds, EarlierSavesTest,
                         Values(EarlierSave{"a96b3f0", "earlier-save.zip", "en", "10101", "DUCK", "FISH", 9},
                                EarlierSave{"00815f9", "earlier-save-00815f9.zip", "en", "10101,10102,10103,10104",
                                            "DUCK,FISH,FROG,BIRD", "GATE", 9},
                                EarlierSave{"d187ecd", "earlier-save-d187ecd.zip", "de", "40101,40102,40103,40104",
                                            "HUND,MAUS,HASE,LÖWE", "ENTE", 9},
                                EarlierSave{"a7b7f88", "earlier-save-a7b7f88.zip", "ru", "80101,80102,80103,80104",
                                            "СЛОН,ВОЛК,ТИГР,ЗАЯЦ", "БУРЯ", 9}),
                         [](const auto& info) { return std::string("Of") + info.param.build; });

class EarlierSaveMadeAnewTest : public GameTest {};

TEST_F(EarlierSaveMadeAnewTest, StillTellsOfTheFileThatItKeptAside) {
    restoreEarlierSave(dataDir(), "earlier-save-d187ecd.zip");
    // As the earlier build leaves a save that it made anew when a kill came before its notice was shown.
    sql("CREATE TABLE untold_salvage (kept_as TEXT NOT NULL, levels INTEGER NOT NULL, words INTEGER NOT NULL, "
        "hints INTEGER NOT NULL); INSERT INTO untold_salvage VALUES ('words.db.unreadable', 4, 4, 1)");
    launchBlank();
    const auto next = [] { return Notices::take().value_or(Notices::Notice{}); };
    EXPECT_EQ(next(), (Notices::Notice{Text::kSaveMadeAnewKeeping, {"4", "4", "1"}}));
    EXPECT_EQ(next(), (Notices::Notice{Text::kDamagedSaveKeptAs, {"words.db.unreadable"}}));
    EXPECT_EQ(settings().getInt(SqliteManager::kVersionKey), SqliteManager::kCurrentVersion);
}

} // namespace
