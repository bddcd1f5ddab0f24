/*
 * Plays the shipped packs of a language through and checks that their levels can be solved, are
 * fair and keep to limits on size, repetition and layout. The fixture loads the packs from a fresh
 * database and gathers their words into one vocabulary; the tests then walk from pack to level to
 * word, several of them on boards from which a traced word is taken off so that the rest falls.
 * The rule on unwanted words is built from the assets by a helper that two tests share. The
 * parameterised tests run once for each language, while the last one goes through all languages
 * itself.
 */
#include "ShippedContent.h"
#include "Solver.h"
#include "UnwantedSightings.h"
#include "puzzles/Catalogue.h"
#include "puzzles/WordList.h"

#include <gmock/gmock.h>
#include <hunspell.hxx>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

namespace content {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The rule on unwanted words with the language's shipped list, as the generator dealt its levels by it.
puzzles::UnwantedWords shippedRule(const Language& language) {
    // Language ids start at 1 and the table at 0, so id 1 reads entry 0. at() throws for an id
    // that the table doesn't cover.
    const auto& locale = puzzles::kLocales.at(language.id - 1);
    const puzzles::WordList list(puzzles::SourceFile::read(assetsFolder() / "words" / (language.code + ".txt")),
                                 locale.alphabet);
    std::vector<std::u32string> unwanted;
    for (const auto& letters : list.unwanted())
        unwanted.push_back(decode(list.spell(letters)));
    // With an empty list there would be nothing to look for, and a test that expects no sighting
    // could pass without having checked a word.
    EXPECT_FALSE(unwanted.empty()) << language.code;
    return {language.code, unwanted};
}

class Puzzles : public testing::TestWithParam<Language> {
protected:
    // Runs after the members below are set up. A word that occurs in several levels gets one
    // entry, and emplace keeps the first one met.
    Puzzles() {
        for (const Pack& pack : packs)
            for (const Level& level : pack.levels)
                for (const Word& word : level.words)
                    vocabulary.emplace(word.text, word);
    }

    /// Other words that the player would have every reason to try for `word`.
    std::vector<std::string> rivalsOn(const Stacks& board, const Word& word) const {
        // A rival has the same clue and the same number of letters, and can be traced on the board
        // as it stands now. A word still buried under other tiles doesn't count until the board
        // has changed.
        std::vector<std::string> rivals;
        for (const auto& [text, other] : vocabulary)
            if (other.letters.size() == word.letters.size() && other.category == word.category && text != word.text &&
                !board.swipesFor(other.letters).empty())
                rivals.push_back(text);
        return rivals;
    }

    /// Plays the words in their order, in every way that they can be traced.
    void expectSolvableAndFair(const Level& level, int size) const {
        // The assertions return from this helper alone, so a level that fails here doesn't keep
        // the caller from going on to the next one.
        ASSERT_EQ(std::ssize(level.grid), size * size);
        // Holds every different board that the words so far can lead to. Two swipes that leave the
        // same tiles merge into one entry, which keeps the number of boards down.
        std::set<Stacks> boards{Stacks(level.grid, size)};
        for (const Word& word : level.words) {
            std::set<Stacks> next;
            for (const Stacks& board : boards) {
                const auto swipes = board.swipesFor(word.letters);
                // Has to hold on every board, not just on one: if a single way of tracing an
                // earlier word blocks this one, the player could get stuck, and the level fails.
                ASSERT_FALSE(swipes.empty()) << word.text << " cannot be traced in its turn";
                EXPECT_THAT(rivalsOn(board, word), IsEmpty()) << "these also answer the clue of " << word.text;
                for (const Swipe& swipe : swipes)
                    next.insert(board.after(swipe));
            }
            boards = std::move(next);
        }
        EXPECT_TRUE(std::ranges::all_of(boards, &Stacks::isEmpty)) << "tiles are left over";
    }

    Database database;
    // Must stay below the database, since members are initialised in the order of their
    // declaration and this one queries it.
    std::vector<Pack> packs = loadPacks(database, GetParam());
    std::map<std::string, Word> vocabulary;
};

TEST_P(Puzzles, CanAllBeSolvedByFollowingTheClues) {
    for (const Pack& pack : packs) {
        for (const Level& level : pack.levels) {
            SCOPED_TRACE("level " + level.id);
            expectSolvableAndFair(level, pack.gridSize);
        }
    }
}

TEST_P(Puzzles, RiseThroughEveryGridSize) {
    std::vector<int> sizes;
    std::size_t levelCount = 0;
    for (const Pack& pack : packs) {
        // Adds a size only where it differs from the pack before, so packs of sizes 2, 2, 3, 3
        // give 2, 3. A size that comes back later would be added again and break the expected
        // sequence.
        if (sizes.empty() || sizes.back() != pack.gridSize)
            sizes.push_back(pack.gridSize);
        EXPECT_GE(pack.levels.size(), 12u) << pack.title;
        // Levels come sorted by number, so this demands 1, 2, 3 and so on, without a gap or a
        // duplicate in any pack.
        for (int number = 0; const Level& level : pack.levels)
            EXPECT_EQ(level.number, ++number) << pack.title;
        levelCount += pack.levels.size();
    }
    EXPECT_THAT(sizes, ElementsAre(2, 3, 4, 5, 6, 7));
    EXPECT_GE(packs.size(), 24u);
    EXPECT_GE(levelCount, 400u);
}

TEST_P(Puzzles, OpenWithThePathsThatTheTutorialShows) {
    // Places are {column, row} with row 0 at the bottom. The first path therefore runs top left,
    // top right, bottom left, bottom right. Entry i belongs to level i of the first pack, whose
    // grid is taken as 2 by 2.
    const std::vector<Swipe> demonstrations{
        {{0, 1}, {1, 1}, {0, 0}, {1, 0}},
        {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
        {{0, 1}, {0, 0}, {1, 0}, {1, 1}},
        {{0, 0}, {1, 1}, {0, 1}, {1, 0}},
    };
    for (std::size_t i = 0; i < demonstrations.size(); ++i) {
        const Level& level = packs.at(0).levels.at(i);
        // Other ways to trace the word may exist as well; the path shown just has to be among
        // them.
        EXPECT_THAT(Stacks(level.grid, 2).swipesFor(level.words.at(0).letters), testing::Contains(demonstrations[i]))
            << "level " << level.id;
    }
}

TEST_P(Puzzles, NeedGravityAndDiagonalsFromFourByFourUp) {
    const auto hasDiagonal = [](const Swipe& swipe) {
        const auto isDiagonal = [](Place from, Place to) { return from.column != to.column && from.row != to.row; };
        // Neighbours in a swipe are at most one step apart, so a pair that changes both column and
        // row is a diagonal step.
        return std::ranges::adjacent_find(swipe, isDiagonal) != swipe.end();
    };
    for (const Pack& pack : packs) {
        if (pack.gridSize < 4)
            continue;
        for (const Level& level : pack.levels) {
            const Stacks start(level.grid, pack.gridSize);
            bool buried = false;
            bool diagonal = false;
            // Follows the first swipe for each word, which is enough to show that the level has
            // these features; the solving test above covers the other ways. at(0) throws if a word
            // can't be traced.
            for (Stacks board = start; const Word& word : level.words) {
                const auto swipes = board.swipesFor(word.letters);
                // Looks on the full starting board, not the current one: a word that can't be
                // traced there needs tiles to fall first. One such word is enough for the level,
                // and so is one diagonal.
                buried |= start.swipesFor(word.letters).empty();
                diagonal |= std::ranges::any_of(swipes, hasDiagonal);
                board = board.after(swipes.at(0));
            }
            EXPECT_TRUE(buried) << "level " << level.id;
            EXPECT_TRUE(diagonal) << "level " << level.id;
        }
    }
}

TEST_P(Puzzles, DoNotRepeatThemselves) {
    std::map<std::string, int> uses;
    // Grids, uses and categories are collected over all packs of the language, whereas the sets
    // declared inside the loops start empty for each pack or level.
    std::set<std::u32string> grids;
    std::set<std::string> categories;
    for (const Pack& pack : packs) {
        std::set<std::string> inPack;
        for (const Level& level : pack.levels) {
            EXPECT_TRUE(grids.insert(level.grid).second) << "level " << level.id;
            std::set<std::string> clues;
            for (const Word& word : level.words) {
                EXPECT_TRUE(inPack.insert(word.text).second) << word.text << " twice in " << pack.title;
                EXPECT_TRUE(clues.insert(word.category).second) << word.category << " twice in level " << level.id;
                // As a word may occur once in a pack, this also limits it to eight packs.
                EXPECT_LE(++uses[word.text], 8) << word.text;
            }
            // Moves the clues over, leaving behind those that are already known. That is fine here
            // because the set ends with this level.
            categories.merge(clues);
        }
    }
    EXPECT_GE(uses.size(), 800u);
    EXPECT_GE(categories.size(), 40u);
}

TEST_P(Puzzles, LayTheirSlotsOutInFewShortRows) {
    // On a phone's panel these leave a slot about 40 points or more.
    constexpr std::size_t kMostRows = 6;
    constexpr std::size_t kMostSlotsAndGapsInRow = 20;
    for (const Pack& pack : packs) {
        for (const Level& level : pack.levels) {
            SCOPED_TRACE("level " + level.id + ", rows " + level.rows);
            EXPECT_LE(level.words.size(), 11u);
            std::vector<std::size_t> widths;
            std::istringstream entries(level.rows);
            for (const Word& word : level.words) {
                std::string entry;
                ASSERT_TRUE(std::getline(entries, entry, '#'));
                // The text gives a row number for each word, and a number equal to the count of
                // rows opens the next row. Together with the assertion below, rows must start at 0
                // and never skip or go back: "0#0#1" is accepted, "0#2" is not.
                if (std::stoul(entry) == widths.size())
                    widths.push_back(0);
                ASSERT_EQ(std::stoul(entry) + 1, widths.size());
                // Each word adds two to its letters and one comes off per row at the end. Words of
                // 4 and 5 letters in a row give 6 + 7 = 13, which is compared as 12.
                widths.back() += word.letters.size() + 2;
            }
            // The end is reached when the last entry was read without a "#" after it, so surplus
            // entries and a trailing "#" both fail.
            EXPECT_TRUE(entries.eof());
            EXPECT_LE(widths.size(), kMostRows);
            EXPECT_LE(std::ranges::max(widths) - 1, kMostSlotsAndGapsInRow);
        }
    }
}

TEST_P(Puzzles, ShowUnwantedWordsInNoDirectionOutsideAnAnswer) {
    const puzzles::UnwantedWords rule = shippedRule(GetParam());
    for (const Pack& pack : packs)
        for (const Level& level : pack.levels)
            if (const auto sighting = firstUnwantedSighting(level, pack.gridSize, rule))
                ADD_FAILURE() << "level " << level.id << " " << *sighting;
}

TEST_P(Puzzles, UseOnlyWordsFromTheDictionary) {
    const std::string base = std::string(QUILLORA_DICTIONARIES_DIR) + "/" + GetParam().dictionary;
    // Asserted before the dictionary is opened, so that a missing installation shows up as such
    // and not as a long list of misspelt words.
    ASSERT_TRUE(std::filesystem::exists(base + ".dic")) << "the Hunspell dictionary " << base << " is not installed";
    Hunspell dictionary((base + ".aff").c_str(), (base + ".dic").c_str());
    // Goes through the vocabulary and not the levels, so a word used many times is looked up and
    // reported once.
    for (const auto& [text, word] : vocabulary)
        EXPECT_TRUE(dictionary.spell(text)) << text;
}

INSTANTIATE_TEST_SUITE_P(Shipped, Puzzles, testing::ValuesIn(kLanguages));

TEST(UnwantedLists, CatchEveryFormOfARudeWordAndLetEverydayWordsStand) {
    // The code must be that of a shipped language, as the rules are looked up with at(). The last
    // field is the expected outcome, so the table pins down both what is caught and what must
    // pass.
    struct Reading {
        std::string code;
        std::string shown;
        bool caught;
    };
    const Reading readings[]{
        // Persons and tenses of vulgar verbs, also without their accents.
        {"en", "FRIGGED", true},
        {"de", "VÖGELT", true},
        {"de", "POPPTE", true},
        {"fr", "VIOLÉ", true},
        {"fr", "VIOLAIT", true},
        {"fr", "BAISONS", true},
        {"fr", "NIQUAIT", true},
        {"fr", "CHIAIT", true},
        {"fr", "FOUTONS", true},
        {"es", "FOLLO", true},
        {"es", "CAGUÉ", true},
        {"es", "MEÓ", true},
        {"it", "CAGÒ", true},
        {"it", "CHIAVO", true},
        {"pt", "CAGUEI", true},
        {"pt", "MIJEI", true},
        {"ru", "СРЕШЬ", true},
        {"ru", "ССАЛИ", true},
        {"ru", "СПИЗЖЕН", true},
        // Baby talk and short forms.
        {"en", "WEEWEE", true},
        {"en", "GTFO", true},
        {"de", "PULLERN", true},
        {"fr", "ZEZETTE", true},
        {"es", "POPO", true},
        {"it", "DIOCAN", true},
        {"pt", "CONA", true},
        {"pt", "KRL", true},
        {"ru", "ПИСЯ", true},
        {"tr", "SKTR", true},
        // Read first in their everyday sense: birds, bright, mad, a seed, keys, to write, which.
        {"en", "FRIGHT", false},
        {"de", "VÖGEL", false},
        {"de", "POPPIG", false},
        {"fr", "FOUS", false},
        {"fr", "CHIA", false},
        {"it", "CHIAVI", false},
        {"ru", "ПИСАТЬ", false},
        {"ru", "КАКАЯ", false},
    };
    // Built once per language, before the readings, so that the word lists aren't read again for
    // every row of the table.
    std::map<std::string, puzzles::UnwantedWords> rules;
    for (const Language& language : kLanguages)
        rules.emplace(language.code, shippedRule(language));
    for (const Reading& reading : readings) {
        // The word alone along the bottom row, left to right.
        const std::u32string shown = decode(reading.shown);
        // The width counts letters, not bytes: "VÖGEL" takes 6 bytes but 5 columns. A shorter text
        // than three letters would still get a board of side 3.
        puzzles::SeenBoard board(std::max(3, static_cast<int>(shown.size())));
        for (int column = 0; column < std::ssize(shown); ++column)
            board.at(column, 0) = {shown[column]};
        EXPECT_EQ(rules.at(reading.code).findOn(board).has_value(), reading.caught)
            << reading.code << ": " << reading.shown;
    }
}

} // namespace
} // namespace content
