/*
 * Checks the level generator from its source files to its finished boards. Faulty word lists and
 * text files must be refused with file and line, and a generated edition must not show an unwanted
 * word at any stage of play. Two helpers are tested on their own: UnwantedWords looks at one state
 * of a board, while firstUnwantedSighting() plays a level through and looks at the boards on the
 * way. The last test covers how words are spread over rows of slots.
 */
#include "ShippedContent.h"
#include "UnwantedSightings.h"
#include "puzzles/Edition.h"
#include "puzzles/SlotRows.h"

#include <gmock/gmock.h>

#include <array>
#include <fstream>
#include <optional>
#include <sstream>

namespace puzzles {
namespace {

using testing::StartsWith;
using testing::ThrowsMessage;

struct Mistake {
    std::string content;
    std::string message;
};

TEST(Generator, StopsAtABadWordListWithFileAndLine) {
    const auto texts = SourceFile::read(content::assetsFolder() / "texts/en.txt");
    const Mistake mistakes[]{
        {"[Pets]\nCAT DOG\n\n# Wild ones\n[Animals]\nFOX CAT\n", "en.txt:6: CAT already stands on line 2"},
        {"[Drinks]\nTEA\nCAFÉ\n", "en.txt:3: CAFÉ has É,"},
        {"[Drinks]\nTea\n", "en.txt:2: Tea has e,"},
        {"[Toys]\nYO-YO\n", "en.txt:2: YO-YO has -,"},
        {"[Animals]\nOX\n", "en.txt:2: OX must have 3 to 10 letters"},
        {"[Animals]\nCATERPILLAR\n", "en.txt:2: CATERPILLAR must have 3 to 10 letters"},
        {"CAT\n[Pets]\n", "en.txt:1: a heading in brackets must come first"},
        {"[Pets\nCAT\n", "en.txt:1: a heading is a name in brackets"},
        {"[Animals]\nDUCK FISH FROG BIRD\n[Pets]\nCAT DOG\n", "en.txt:4: too few words"},
        {"[Animals]\n", "en.txt:1: too few words"},
    };
    for (const Mistake& mistake : mistakes)
        EXPECT_THAT([&] { Edition::make(kLocales[0], SourceFile("en.txt", mistake.content), texts); },
                    ThrowsMessage<ContentError>(StartsWith(mistake.message)));
}

TEST(Generator, StopsAtABadTextFileWithFileAndLine) {
    const std::string labels = "[labels]\n5 = Level\n";
    const std::string help = labels + "[help]\nT: Playing\nQ: How?\n";
    const Mistake mistakes[]{
        {labels + "9 Skip\n", "en.txt:3: expected a key, '=' and a text"},
        {labels + "9a = Skip\n", "en.txt:3: 9a is not a label's number"},
        {labels + "5 = Stage\n", "en.txt:3: label 5 is already taken"},
        {labels, "en.txt:2: [help] is missing"},
        {help, "en.txt:5: expected a line that starts with A:"},
        {help + "Q: Why?\nA: So.\n", "en.txt:6: expected a line that starts with A:"},
        {help + "A: So.\n[packs]\nswamp = Swamp\n", "en.txt:8: there is no pack swamp"},
        {help + "A: So.\n[packs]\nmeadow = Meadow\n", "en.txt:8: pack garden has no title"},
    };
    for (const Mistake& mistake : mistakes)
        EXPECT_THAT([&] { Texts::parse(SourceFile("en.txt", mistake.content)); },
                    ThrowsMessage<ContentError>(StartsWith(mistake.message)));
}

TEST(Generator, KeepsAFrequentUnwantedWordOffEveryBoardOnTheWay) {
    // TAE is no English word, but it turns up often, and so does EAT, which a board shows when it reads it backwards.
    std::ostringstream words;
    words << std::ifstream(content::assetsFolder() / "words/en.txt").rdbuf() << "[!unwanted]\nTAE\n";
    const auto edition = Edition::make(kLocales[0], SourceFile("en.txt", words.str()),
                                       SourceFile::read(content::assetsFolder() / "texts/en.txt"));
    // The rule is built here a second time, so the boards are checked apart from whatever the
    // generator did with the added section.
    const UnwantedWords rule("en", {U"TAE"});
    for (std::size_t pack = 0; pack < kPacks.size(); ++pack) {
        for (int number = 0; const Level& made : edition.packs[pack]) {
            // The grid is decoded from UTF-8 into one character per tile, so letters beyond ASCII
            // still count as one place on the board.
            content::Level level{std::to_string(++number), number, content::decode(made.grid), {}, {}};
            for (const Word& word : made.words)
                level.words.push_back({word.text, word.category, content::decode(word.text)});
            const auto sighting = content::firstUnwantedSighting(level, kPacks[pack].gridSize, rule);
            EXPECT_EQ(sighting, std::nullopt) << "pack " << kPacks[pack].key << ", level " << number;
        }
    }
}

TEST(UnwantedSightings, AreLookedForInEveryOrderOfTheWords) {
    // Found from the bottom row up, as the clues go, the board never sets X over Y over Z. Found with QDEF first, it
    // does.
    const std::string words[]{"ZJKL", "YGHI", "QDEF", "XABC"};
    content::Level level{"1", 1, U"XABCQDEFYGHIZJKL", {}, {}};
    for (const std::string& word : words)
        level.words.push_back({word, "Letters", content::decode(word)});
    // ABC and GHI do stand on the board, but each reads forwards inside a single answer, XABC and
    // YGHI, and so is excused.
    EXPECT_EQ(content::firstUnwantedSighting(level, 4, UnwantedWords("en", {U"ABC", U"GHI"})), std::nullopt);
    // Taking QDEF drops X from row 3 to row 2, right above Y in row 1 and Z in row 0.
    EXPECT_EQ(content::firstUnwantedSighting(level, 4, UnwantedWords("en", {U"XYZ"})),
              "shows XYZ from column 0, row 2 by steps of (0, -1) once these are found: QDEF");
}

TEST(UnwantedSightings, TakeNoExcuseFromAnAnswerFoundElsewhere) {
    // The clues' order leaves BAC the first column, where read upwards it is CAB, a piece of BAC backwards. But BAC
    // can be found first along other tiles, and its own then stay, part of no answer still to find.
    content::Level level{"1", 1, U"BCBADACDB", {}, {}};
    for (const std::string word : {"DCB", "BDA", "BAC"})
        level.words.push_back({word, "Letters", content::decode(word)});
    // BAC can also be made from the B and A at the top of the right column and the C in the middle
    // of the top row. The left column then keeps C, A and B from the bottom up, with BAC already
    // found.
    EXPECT_EQ(content::firstUnwantedSighting(level, 3, UnwantedWords("en", {U"CAB"})),
              "shows CAB from column 0, row 0 by steps of (0, 1) once these are found: BAC");
}

std::array<int, 4> placeOf(const Sighting& sighting) {
    return {sighting.column, sighting.row, sighting.columnStep, sighting.rowStep};
}

TEST(UnwantedWords, ShowInEveryDirectionUnlessTheyReadAsAPieceOfOneAnswer) {
    struct Line {
        const char* way;
        int column;
        int row;
        int columnStep;
        int rowStep;
        bool isReadingWay;
    };
    // Each line starts in a corner so that three tiles fit on a board of 3. The reading ways are
    // left to right and everything that goes down, including down to the left.
    const Line lines[]{
        {"left to right", 0, 2, 1, 0, true},      {"right to left", 2, 2, -1, 0, false},
        {"top down", 0, 2, 0, -1, true},          {"upwards", 0, 0, 0, 1, false},
        {"down to the right", 0, 2, 1, -1, true}, {"up to the left", 2, 0, -1, 1, false},
        {"down to the left", 2, 2, -1, -1, true}, {"up to the right", 0, 0, 1, 1, false},
    };
    struct Owners {
        const char* what;
        std::array<SeenTile, 3> tiles;
        /// Whether the word counts as a piece of the answer where it reads the way people read, and the other way.
        bool excusedReading;
        bool excusedBack;
    };
    // A tile holds its letter, the number of its answer and its place in that answer. An excuse
    // needs one answer with places that follow on by one; 0, 1, 2 spread over answers 1 and 2 is
    // not enough.
    const Owners owners[]{
        {"no answer's", {{{'C'}, {'U'}, {'L'}}}, false, false},
        {"of two answers whose places follow on", {{{'C', 1, 0}, {'U', 1, 1}, {'L', 2, 2}}}, false, false},
        {"one answer's, in its order", {{{'C', 1, 3}, {'U', 1, 4}, {'L', 1, 5}}}, true, true},
        {"one answer's, backwards", {{{'C', 1, 5}, {'U', 1, 4}, {'L', 1, 3}}}, false, true},
        {"one answer's, out of its order", {{{'C', 1, 3}, {'U', 1, 5}, {'L', 1, 4}}}, false, false},
    };
    const UnwantedWords rule("fr", {U"CUL"});
    for (const Line& line : lines) {
        for (const Owners& owner : owners) {
            SeenBoard board(3);
            for (int column = 0; column < 3; ++column)
                for (int row = 0; row < 3; ++row)
                    board.at(column, row) = {'X', 0, 3 * column + row};
            for (int k = 0; k < 3; ++k)
                board.at(line.column + k * line.columnStep, line.row + k * line.rowStep) = owner.tiles[k];

            const auto found = rule.findOn(board);
            const bool excused = line.isReadingWay ? owner.excusedReading : owner.excusedBack;
            // This must stop the test on failure, because the place is read from `found` next.
            ASSERT_EQ(found.has_value(), !excused) << line.way << ", " << owner.what;
            if (found) {
                EXPECT_EQ(placeOf(*found), (std::array{line.column, line.row, line.columnStep, line.rowStep}))
                    << line.way << ", " << owner.what;
            }
        }
    }
}

TEST(UnwantedWords, ReadAcrossAHoleAsTwoPieces) {
    // Rows from the top; the second tile of the top row has gone and the column under it has fallen.
    SeenBoard board(4);
    const std::u32string rows[]{U"C.UL", U"XXXX", U"XXXX", U"XXXX"};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            if (rows[3 - row][column] != U'.')
                board.at(column, row) = {rows[3 - row][column], 0, 4 * column + row};
    // The places given above rise by 4 from one column to the next, for example 11 for U and 15
    // for L. They never follow on by one, so UL is not excused as part of an answer.
    EXPECT_EQ(UnwantedWords("fr", {U"CUL"}).findOn(board), std::nullopt);
    EXPECT_NE(UnwantedWords("fr", {U"UL"}).findOn(board), std::nullopt);
}

TEST(UnwantedWords, TakeTheDottedRussianEForThePlainOne) {
    SeenBoard board(3);
    const std::u32string letters = U"ЁБАXXXXXX";
    // Each tile gets an answer number of its own, so no excuse can hide a match. The text fills
    // the board from the top row: index 0 goes to column 0, row 2.
    for (int i = 0; i < 9; ++i)
        board.at(i % 3, 2 - i / 3) = {letters[i], i, 0};
    for (const std::u32string listed : {U"ЕБА", U"ЁБА"})
        EXPECT_NE(UnwantedWords("ru", {listed}).findOn(board), std::nullopt);
}

// The accent may be on the listed word or on the board. In Turkish Î counts as İ but not as I,
// which is why SÎK is caught for SİK while SÎÇ is not caught for SIÇ.
TEST(UnwantedWords, TakeALetterWithAnAccentForThePlainOneOnlyWhereTheLanguageDoes) {
    struct Reading {
        std::string_view language;
        std::string listed;
        std::string shown;
        bool caught;
    };
    const Reading readings[]{
        {"fr", "ÉTRON", "ETRON", true},
        {"fr", "CHIÉ", "CHIE", true},
        {"fr", "PENIS", "PÉNIS", true},
        {"es", "CAGÓN", "CAGON", true},
        {"it", "PIPÌ", "PIPI", true},
        {"pt", "ÂNUS", "ANUS", true},
        {"pt", "CULHÃO", "CULHAO", true},
        {"tr", "SİK", "SÎK", true},
        // Letters of their own.
        {"es", "COÑO", "CONO", false},
        {"de", "MÖSE", "MOSE", false},
        {"tr", "SİK", "SIK", false},
        {"tr", "SIÇ", "SÎÇ", false},
        {"tr", "GÖT", "GOT", false},
        // Ü is the plain U in Spanish, but not in Turkish.
        {"es", "PINGÜ", "PINGU", true},
        {"tr", "ANÜS", "ANUS", false},
    };
    for (const Reading& reading : readings) {
        // The word along the top row, left to right, over rows of X.
        const std::u32string shown = content::decode(reading.shown);
        // The board is as wide as the word but at least 3. A word of four letters gets a board of
        // 4 and fills the top row exactly.
        const int edge = std::max(3, static_cast<int>(shown.size()));
        SeenBoard board(edge);
        for (int column = 0; column < edge; ++column)
            for (int row = 0; row < edge; ++row)
                board.at(column, row) = {row == edge - 1 && column < std::ssize(shown) ? shown[column] : U'X'};
        // The tiles carry only a letter and belong to no answer, so the result depends on the
        // letters alone.
        EXPECT_EQ(UnwantedWords(reading.language, {content::decode(reading.listed)}).findOn(board).has_value(),
                  reading.caught)
            << reading.language << ": " << reading.listed << " on a board that shows " << reading.shown;
    }
}

TEST(Generator, BreaksRowsWhereTheSlotsComeOutLargest) {
    EXPECT_EQ(SlotRows::balance({4}).text(), "0");
    EXPECT_EQ(SlotRows::balance({4, 5}).text(), "0#1");
    // The word of 10 sets the width anyway, so the two short words can share a row at no cost, and
    // two rows leave more height for each slot than three.
    EXPECT_EQ(SlotRows::balance({3, 3, 10}).text(), "0#0#1");
    // The rows hold 10, 3 + 5 = 8, 4 + 4 = 8 and 10 letters, with the words kept in order. Moving
    // a 4 up to join 3 and 5 would make a row of 12 and shrink the slots.
    EXPECT_EQ(SlotRows::balance({10, 3, 5, 4, 4, 10}).text(), "0#1#1#2#2#3");
}

} // namespace
} // namespace puzzles
