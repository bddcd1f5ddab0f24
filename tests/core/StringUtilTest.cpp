/*
 * Checks the string helpers, above all that they count, cut and reverse UTF-8 text by characters,
 * and what they make of malformed bytes and long text.
 */
#include "core/StringUtil.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

std::string reversed(std::string text) {
    // The reversal works in place on this function's own copy, so the number of bytes can't
    // change.
    StringUtil::utf8reverse(text.data());
    return text;
}

TEST(StringUtilTest, SplitsTrimsAndFillsIn) {
    EXPECT_THAT(StringUtil::split("a#b##c#", '#'), ElementsAre("a", "b", "", "c"));
    EXPECT_THAT(StringUtil::split("", '#'), IsEmpty());

    for (auto [text, trimmed] : {std::pair<std::string, std::string>{" \ta b\r\n", "a b"}, {"  ", ""}, {"à ", "à"}})
        EXPECT_EQ(StringUtil::trim(text), trimmed);

    // The first % alone is filled in: neither the one that "5%" brings along nor the one of "100%"
    // is replaced.
    EXPECT_EQ(StringUtil::fillPlaceholder("+% of 100%", "5%"), "+5% of 100%");
    EXPECT_EQ(StringUtil::fillPlaceholder("none", "5"), "none");
}

TEST(StringUtilTest, WorksByCharacters) {
    const char* text = "aЖ€😀z";
    EXPECT_EQ(StringUtil::getUTFLength(text), 5);
    EXPECT_STREQ(StringUtil::subStr(text, 1, 3), "Ж€😀");
    EXPECT_STREQ(StringUtil::subStr(text, 3, ~0u), "😀z");
    EXPECT_STREQ(StringUtil::subStr(text, 9, 1), "");
    EXPECT_EQ(StringUtil::characterAt(text, 2), "€");
    EXPECT_EQ(reversed(text), "z😀€Жa");

    // Zero marks a byte that can't start a character. 0xFD still counts as the start of six bytes.
    for (const auto& [lead, bytes] : {std::pair{0x7F, 1}, {0x80, 0}, {0xC1, 0}, {0xC2, 2}, {0xFD, 6}, {0xFE, 0}})
        EXPECT_EQ(StringUtil::cntByte(lead), bytes) << lead;
}

TEST(StringUtilTest, MalformedAndOverlongTextStaysInBounds) {
    EXPECT_STREQ(StringUtil::subStr("\x80\xFFz", 2, 1), "z");
    // The cut-off character counts as one, at index 1, so index 2 is already past the end.
    EXPECT_STREQ(StringUtil::subStr("a\xF0\x9F", 1, 5), "\xF0\x9F");
    EXPECT_EQ(StringUtil::characterAt("a\xF0\x9F", 2), "");
    EXPECT_EQ(reversed("\x80z\xF0\x9F"), "\xF0\x9Fz\x80");
    EXPECT_EQ(std::string(StringUtil::subStr(std::string(2000, 'a').c_str(), 0, 2000)).size(), 1023u);
}

} // namespace
