/*
 * Builds the two kinds of address that the desktop hands to its opener. Both go through one
 * percent-encoder and differ in what it leaves alone: a whole address keeps its structure, while
 * the parts of a mail are encoded before they are joined.
 */
#include "desktop/Addresses.h"

#include "core/AppConfig.h"

namespace desktop {
namespace {

constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
/// What gives an address its structure, and the sign of an escape that is already there.
constexpr std::string_view kDelimiters = ":/?#[]@!$&'()*+,;=%";

// Works byte by byte, so "é" in UTF-8 becomes %C3%A9 and a space, byte 32, becomes %20 (32 / 16 =
// 2, 32 % 16 = 0).
std::string percentEncoded(std::string_view text, std::string_view alsoKept = {}) {
    constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        // A plain char may be negative, which would give an index outside `kHex`.
        const auto byte = static_cast<unsigned char>(c);
        if (kUnreserved.find(c) != std::string_view::npos || alsoKept.find(c) != std::string_view::npos)
            encoded += c;
        else
            encoded += {'%', kHex[byte / 16], kHex[byte % 16]};
    }
    return encoded;
}

std::string withMailLineBreaks(std::string_view text) {
    std::string result;
    for (const char c : text) {
        // A line break that already has its '\r' gets no second one: "a\nb" becomes "a\r\nb", and
        // "a\r\nb" stays as it is.
        if (c == '\n' && !result.ends_with('\r'))
            result += '\r';
        result += c;
    }
    return result;
}

} // namespace

std::string browserAddress(std::string_view url) {
    // '%' is among the kept characters, so an address that already holds "%20" isn't escaped a
    // second time.
    return percentEncoded(url.starts_with("market:") ? AppConfig::publisherLink : url, kDelimiters);
}

std::string mailAddress(std::string_view recipient, std::string_view body) {
    // The body keeps none of the delimiters: an '&' becomes %26 and can't begin another field of
    // the address.
    return "mailto:" + percentEncoded(recipient, "@") + "?body=" + percentEncoded(withMailLineBreaks(body));
}

} // namespace desktop
