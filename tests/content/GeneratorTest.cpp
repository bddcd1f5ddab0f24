#include "ShippedContent.h"
#include "puzzles/Edition.h"
#include "puzzles/SlotRows.h"

#include <gmock/gmock.h>

#include <fstream>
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

TEST(Generator, KeepsUnwantedWordsOffTheBoardsEitherWay) {
    // TAE is no English word, but it turns up often, and so does EAT, which a board shows when it reads it backwards.
    std::ostringstream words;
    words << std::ifstream(content::assetsFolder() / "words/en.txt").rdbuf() << "[!unwanted]\nTAE\n";
    const auto edition = Edition::make(kLocales[0], SourceFile("en.txt", words.str()),
                                       SourceFile::read(content::assetsFolder() / "texts/en.txt"));
    for (std::size_t pack = 0; pack < kPacks.size(); ++pack) {
        const int size = kPacks[pack].gridSize;
        for (const Level& level : edition.packs[pack]) {
            std::vector<std::string> rowsAndColumns(2 * size);
            for (int i = 0; i < size * size; ++i) {
                rowsAndColumns[i / size] += level.grid[i];
                rowsAndColumns[size + i % size] += level.grid[i];
            }
            for (const std::string unwanted : {"TAE", "EAT"})
                EXPECT_THAT(rowsAndColumns, testing::Each(testing::Not(testing::HasSubstr(unwanted)))) << level.grid;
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
