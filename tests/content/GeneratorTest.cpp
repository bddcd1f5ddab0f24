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
    const UnwantedWords rule({U"TAE"});
    for (std::size_t pack = 0; pack < kPacks.size(); ++pack) {
        for (int number = 0; const Level& made : edition.packs[pack]) {
            content::Level level{std::to_string(++number), number, content::decode(made.grid), {}, {}};
            for (const Word& word : made.words)
                level.words.push_back({word.text, word.category, content::decode(word.text)});
            const auto sighting = content::firstUnwantedSighting(level, kPacks[pack].gridSize, rule);
            EXPECT_EQ(sighting, std::nullopt) << "pack " << kPacks[pack].key << ", level " << number;
        }
    }
}

/// A board written row by row from the top, each tile as its letter, then its answer's letter and its place in that
/// answer; "." is a cell without a tile.
SeenBoard boardOf(std::initializer_list<std::string_view> rows) {
    SeenBoard board(static_cast<int>(rows.size()));
    for (int row = board.edge() - 1; const std::string_view text : rows) {
        for (int column = 0; column < board.edge(); ++column) {
            const std::string_view tile = text.substr(4 * column, 3);
            if (tile[0] != '.')
                board.at(column, row) = {static_cast<char32_t>(tile[0]), tile[1] - 'a', tile[2] - '0'};
        }
        --row;
    }
    return board;
}

TEST(UnwantedWords, ShowOnlyAsAStraightPieceOfOneAnswer) {
    struct Case {
        const char* what;
        SeenBoard board;
        std::optional<Sighting> sighting;
    };
    const Case cases[]{
        {"up a diagonal, across two answers", boardOf({"Xa0 Xa1 Lb0", "Xa2 Ua3 Xb1", "Ca4 Xb2 Xb3"}),
         Sighting{U"CUL", 0, 0, 1, 1}},
        {"backwards along a row", boardOf({"Xa0 Xa1 Xa2", "Lb0 Ub1 Ca3", "Xb2 Xb3 Xb4"}),
         Sighting{U"CUL", 2, 1, -1, 0}},
        {"down a falling diagonal from the top right", boardOf({"Xa0 Xa1 Ca2", "Xb0 Ub1 Xa3", "Lb2 Xb3 Xb4"}),
         Sighting{U"CUL", 2, 2, -1, -1}},
        {"inside one answer, in its order", boardOf({"Ca2 Xb0 Xb1", "Ua3 Xb2 Xb3", "La4 Xb4 Xb5"}), std::nullopt},
        {"inside one answer, read against it", boardOf({"La0 Ua1 Ca2", "Xb0 Xb1 Xb2", "Xb3 Xb4 Xb5"}), std::nullopt},
        {"of one answer's tiles, out of their order", boardOf({"Ca0 Ua2 La3", "Xb0 Xb1 Xa1", "Xb2 Xb3 Xb4"}),
         Sighting{U"CUL", 0, 2, 1, 0}},
        {"with a hole in the row",
         boardOf({"Ca0 ... Ub0 Lb1", "Xa1 Xc0 Xb2 Xb3", "Xa2 Xc1 Xb4 Xb5", "Xa3 Xc2 Xb6 Xb7"}), std::nullopt},
    };
    const UnwantedWords rule({U"CUL"});
    for (const Case& test : cases) {
        const auto found = rule.findOn(test.board);
        ASSERT_EQ(found.has_value(), test.sighting.has_value()) << test.what;
        if (found) {
            EXPECT_EQ((std::array{found->column, found->row, found->columnStep, found->rowStep}),
                      (std::array{test.sighting->column, test.sighting->row, test.sighting->columnStep,
                                  test.sighting->rowStep}))
                << test.what;
        }
    }
}

TEST(Generator, BreaksRowsWhereTheSlotsComeOutLargest) {
    EXPECT_EQ(SlotRows::balance({4}).text(), "0");
    EXPECT_EQ(SlotRows::balance({4, 5}).text(), "0#1");
    EXPECT_EQ(SlotRows::balance({3, 3, 10}).text(), "0#0#1");
    EXPECT_EQ(SlotRows::balance({10, 3, 5, 4, 4, 10}).text(), "0#1#1#2#2#3");
}

} // namespace
} // namespace puzzles
