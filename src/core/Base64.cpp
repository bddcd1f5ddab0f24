/*
 * Both directions push bits through a small integer buffer, newest at the low end, and `waiting`
 * counts those not yet written out.
 */
#include "core/Base64.h"

#include <span>
#include <string_view>

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kDigitBits = 6;
constexpr int kByteBits = 8;

} // namespace

std::string base64_encode(const unsigned char* data, unsigned length) {
    std::string text;
    unsigned bits = 0;
    int waiting = 0;
    for (const unsigned char byte : std::span(data, length)) {
        bits = bits << kByteBits | byte;
        // Bits already written stay above the waiting ones; the remainder by 64 masks them off.
        for (waiting += kByteBits; waiting >= kDigitBits; waiting -= kDigitBits)
            text += kAlphabet[(bits >> (waiting - kDigitBits)) % kAlphabet.size()];
    }
    // The 2 or 4 bits left over are filled up with zeros: for "M", 77 << 4 = 1232, and 1232 % 64 =
    // 16 is "Q", which gives "TQ==".
    if (waiting > 0)
        text += kAlphabet[(bits << (kDigitBits - waiting)) % kAlphabet.size()];
    while (text.size() % 4 != 0)
        text += '=';
    return text;
}

std::string base64_decode(const std::string& text) {
    std::string bytes;
    std::size_t bits = 0;
    int waiting = 0;
    for (const char character : text) {
        const std::size_t digit = kAlphabet.find(character);
        if (digit == std::string_view::npos)
            break;
        bits = bits << kDigitBits | digit;
        waiting += kDigitBits;
        if (waiting >= kByteBits) {
            waiting -= kByteBits;
            // The cast drops the older bits above the byte.
            bytes += static_cast<char>(bits >> waiting);
        }
    }
    return bytes;
}
