/*
 * Cuts, trims, measures and reverses text by UTF-8 characters instead of bytes. Picking characters
 * rests on one walk that takes each length from the lead byte and caps the sum at the end of the
 * text. Counting and reversing look at continuation bytes as well. The only state is the static
 * buffer behind `subStr`, which successive calls overwrite.
 */
#include "core/StringUtil.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <sstream>

namespace {

constexpr const char* kWhiteSpace = " \t\n\v\f\r";

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

/// The bytes that the first `count` characters take. An invalid lead byte is a character of its own.
std::size_t bytesOf(std::string_view text, std::size_t count) {
    std::size_t bytes = 0;
    // Counting an invalid byte as one keeps the walk moving where `cntByte` gives 0.
    for (; count > 0 && bytes < text.size(); --count)
        bytes += std::max(StringUtil::cntByte(text[bytes]), 1);
    // A last character cut short would otherwise count bytes that are not there.
    return std::min(bytes, text.size());
}

std::string_view characters(std::string_view text, std::size_t start, std::size_t count) {
    text.remove_prefix(bytesOf(text, start));
    return text.substr(0, bytesOf(text, count));
}

} // namespace

void StringUtil::split(const std::string& text, char delimiter, std::vector<std::string>& out) {
    std::istringstream stream(text);
    // With ',' the text "a,,b," gives "a", "" and "b"; an empty text gives nothing.
    for (std::string field; std::getline(stream, field, delimiter);)
        out.push_back(field);
}

std::vector<std::string> StringUtil::split(const std::string& text, char delimiter) {
    std::vector<std::string> fields;
    split(text, delimiter, fields);
    return fields;
}

std::string& StringUtil::ltrim(std::string& text) {
    return text.erase(0, text.find_first_not_of(kWhiteSpace));
}

std::string& StringUtil::rtrim(std::string& text) {
    // For nothing but white space the search gives `npos`, and adding 1 wraps to 0, so the whole
    // text goes.
    return text.erase(text.find_last_not_of(kWhiteSpace) + 1);
}

std::string& StringUtil::trim(std::string& text) {
    return ltrim(rtrim(text));
}

char* StringUtil::terminateString(const char* text) {
    return strdup(text);
}

char* StringUtil::subStr(const char* text, unsigned start, unsigned count) {
    static std::array<char, 1024> buffer;
    // The cut counts bytes, so it can fall inside a character; the last byte is kept for the
    // terminator.
    const std::string_view part = characters(text, start, count).substr(0, buffer.size() - 1);
    std::memmove(buffer.data(), part.data(), part.size()); // `text` may be an earlier result
    buffer[part.size()] = '\0';
    return buffer.data();
}

std::string StringUtil::characterAt(std::string_view text, std::size_t index) {
    return std::string(characters(text, index, 1));
}

std::string StringUtil::fillPlaceholder(std::string text, std::string_view value) {
    if (const std::size_t place = text.find('%'); place != std::string::npos)
        text.replace(place, 1, value);
    return text;
}

int StringUtil::cntByte(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    // The leading one bits give the length: 0xC3 is 11000011, so 2. Continuation bytes, 0xC0,
    // 0xC1, 0xFE and 0xFF give 0.
    return lead >= 0xC2 && lead <= 0xFD ? std::countl_one(lead) : 0;
}

int StringUtil::getUTFLength(const char* text) {
    const std::string_view bytes = text;
    return static_cast<int>(std::ssize(bytes) - std::ranges::count_if(bytes, isContinuation));
}

void StringUtil::utf8reverse(char* text) {
    char* const end = text + std::strlen(text);
    // Turning each character round first leaves it in its own byte order once the whole text is turned.
    for (char* lead = text; lead != end;) {
        char* const limit = lead + std::clamp<std::ptrdiff_t>(cntByte(*lead), 1, end - lead);
        // Stops early at a byte that continues nothing, so a broken sequence does not swallow the
        // next character.
        char* const next = std::find_if_not(lead + 1, limit, isContinuation);
        std::reverse(lead, next);
        lead = next;
    }
    std::reverse(text, end);
}
