/*
 * Checks the scan that gathers the characters of an SQL script. One test compares its result for
 * the shipped script with the boards in a save, the other feeds it short INSERT statements. The
 * expected strings are sorted and hold no character twice.
 */
#include "core/ShownCharacters.h"

#include "engine/storage/Files.h"
#include "engine/text/Utf8.h"
#include "support/Fixtures.h"

#include <algorithm>

using namespace engine;

namespace {

using ShownCharactersTest = GameTest;

bool holds(const std::u32string& codes, char32_t code) {
    return codes.find(code) != std::u32string::npos;
}

std::u32string sortedOnce(std::u32string codes) {
    // Sorting comes first, since unique drops only equal neighbours.
    std::ranges::sort(codes);
    codes.erase(std::ranges::unique(codes).begin(), codes.end());
    return codes;
}

TEST_F(ShownCharactersTest, TheBoardsOfTheShippedScriptAreThoseOfTheSaveThatItMakes) {
    launchBlank();
    const ShownCharacters shown = ShownCharacters::of(files().read("db/db_v_1.sql").value());
    const std::u32string boards = sortedOnce(decodeUtf8(sql("SELECT group_concat(grid_text, '') FROM sub_category")));
    EXPECT_EQ(shown.boards, boards);
    // std::ranges::includes needs both ranges sorted, so this also relies on the order of
    // `shown.all`.
    EXPECT_TRUE(std::ranges::includes(shown.all, boards));
    for (const char32_t code : std::u32string_view(U"Жğ¿…"))
        EXPECT_TRUE(holds(shown.all, code));
}

TEST_F(ShownCharactersTest, ReadsTheBoardColumnWhereverTheInsertPutsIt) {
    const ShownCharacters shown =
        ShownCharacters::of("INSERT INTO labels VALUES (1,'QZ');\n"
                            "INSERT OR IGNORE INTO sub_category (grid_text, id) VALUES\n('AB',1),\n ( 'C''D' , 2 );\n"
                            "INSERT INTO sub_category (id, level) VALUES (3,4);\n"
                            "INSERT INTO sub_category (id, grid_text) VALUES (5,'ÉЖ');\n");
    // The doubled quote in 'C''D' counts as one apostrophe, which sorts before the letters. The
    // row (3,4) names no board column and adds nothing.
    EXPECT_EQ(shown.boards, U"'ABCDÉЖ");
    EXPECT_FALSE(holds(shown.all, U'\n'));
    EXPECT_TRUE(holds(shown.all, U'Q'));
}

} // namespace
