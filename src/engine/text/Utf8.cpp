/*
 * Converts between UTF-8 bytes and code points. Decoding goes on past malformed input and puts
 * marks in its place, while encoding relies on its caller for a valid code.
 */
#include "engine/text/Utf8.h"

#include <array>
#include <bit>

namespace engine {

std::u32string decodeUtf8(std::string_view text) {
    constexpr std::array<char32_t, 5> kLowestOfLength{0, 0, 0x80, 0x800, 0x10000};
    const auto byteAt = [&](std::size_t index) { return static_cast<unsigned char>(text[index]); };

    std::u32string codes;
    for (std::size_t next = 0; next < text.size();) {
        const unsigned char lead = byteAt(next++);
        // The count of leading ones is 0 for ASCII, 1 for a stray continuation byte and 2 to 4 for
        // the length of a sequence.
        const int length = std::countl_one(lead);
        if (length < 2 || length > 4) {
            codes += length == 0 ? lead : kReplacementMark;
            continue;
        }
        char32_t code = lead & 0x7f >> length;
        int taken = 1;
        // A byte that continues nothing is left for the next round, so E2 82 41 gives one mark and
        // then 'A'.
        for (; taken < length && next < text.size() && std::countl_one(byteAt(next)) == 1; ++taken)
            code = code << 6 | (byteAt(next++) & 0x3f);
        const bool isSurrogate = code >= 0xd800 && code <= 0xdfff;
        // The lowest code for each length rules out overlong forms: C0 80 decodes to 0, below
        // 0x80.
        const bool valid = taken == length && code >= kLowestOfLength[length] && code <= 0x10ffff && !isSurrogate;
        codes += valid ? code : kReplacementMark;
    }
    return codes;
}

std::string encodeUtf8(char32_t code) {
    if (code < 0x80)
        return std::string(1, static_cast<char>(code));
    const int length = code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
    std::string bytes(length, '\0');
    for (int index = length - 1; index > 0; --index, code >>= 6)
        bytes[index] = static_cast<char>(0x80 | (code & 0x3f));
    // The cast keeps the low byte, so lengths 2, 3 and 4 give C0, E0 and F0. U+20AC leaves 2 here
    // and becomes E2 82 AC.
    bytes[0] = static_cast<char>((0xf00 >> length) | code);
    return bytes;
}

} // namespace engine
