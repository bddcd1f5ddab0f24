#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Work on UTF-8 texts. Malformed text gives odd characters, but is never read beyond its end.
class StringUtil {
public:
    /// Appends the fields. A delimiter at the very end starts no further field.
    static void split(const std::string& text, char delimiter, std::vector<std::string>& out);
    static std::vector<std::string> split(const std::string& text, char delimiter);

    static std::string& ltrim(std::string& text);
    static std::string& rtrim(std::string& text);
    static std::string& trim(std::string& text);

    /// A copy that the caller gives back with `free`.
    static char* terminateString(const char* text);
    /// `count` characters from the character `start` on, cut at 1023 bytes. Valid until the next call.
    static char* subStr(const char* text, unsigned start, unsigned count);
    /// The character of that number, from 0; empty beyond the end.
    static std::string characterAt(std::string_view text, std::size_t index);
    /// The text with `value` in place of its first "%".
    static std::string fillPlaceholder(std::string text, std::string_view value);

    /// The bytes of the character that starts with `lead`; 0 when none does.
    static int cntByte(unsigned char lead);
    /// The number of characters.
    static int getUTFLength(const char* text);
    static int getUTFLength(const std::string& text) { return getUTFLength(text.c_str()); }
    /// Reverses the order of the characters.
    static void utf8reverse(char* text);
};
