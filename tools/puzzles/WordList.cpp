/*
 * Reads one language's words out of a source file and turns each into bytes that hold its letters'
 * places in the alphabet. The constructor splits the alphabet into UTF-8 characters first, because
 * encode() looks up every letter there. Words then go to one of two lists by the heading they
 * stand under, and spell() goes the way back from places to text. Input that breaks a rule ends in
 * SourceFile::fail() with the line it stands on.
 */
#include "puzzles/WordList.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <sstream>

namespace puzzles {
namespace {

constexpr std::string_view kUnwantedHeading = "!unwanted";

// A byte of the form 10xxxxxx continues the character before it, and any other byte opens a new
// one, so "É" (C3 89) stays in one piece. Asking for empty() keeps back() valid when the text
// begins with a continuing byte.
std::vector<std::string> splitCharacters(std::string_view utf8) {
    std::vector<std::string> characters;
    for (const char byte : utf8) {
        const bool continues = (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
        if (!continues || characters.empty())
            characters.emplace_back();
        characters.back() += byte;
    }
    return characters;
}

char32_t decode(const std::string& character) {
    const auto lead = static_cast<unsigned char>(character[0]);
    const int length = static_cast<int>(character.size());
    // The mask strips the length bits from the lead byte. For C3 89 the length is 2, so 0xFF >> 3
    // leaves 3 of C3, and 3 << 6 | 9 gives U+00C9.
    char32_t code = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (int i = 1; i < length; ++i)
        code = code << 6 | (static_cast<unsigned char>(character[i]) & 0x3F);
    return code;
}

} // namespace

WordList::WordList(const SourceFile& file, std::string_view alphabet) : alphabet(splitCharacters(alphabet)) {
    std::ranges::transform(this->alphabet, std::back_inserter(characters), decode);
    std::map<std::string, int> lineOfWord;
    for (const auto& category : file.sections()) {
        for (const auto& line : category.lines) {
            std::istringstream stream(line.text);
            for (std::string text; stream >> text;) {
                // The map spans all sections, so a word can't stand both under a category and
                // among the unwanted. When the word is already there, emplace() changes nothing
                // and yields the earlier entry, whose line goes into the message.
                if (const auto [earlier, isNew] = lineOfWord.emplace(text, line.number); !isNew)
                    file.fail(line, text + " already stands on line " + std::to_string(earlier->second));
                if (category.heading.text == kUnwantedHeading)
                    rude.push_back(encode(text, file, line));
                else
                    all.push_back({text, category.heading.text, encode(text, file, line)});
            }
        }
    }
}

Letters WordList::encode(const std::string& word, const SourceFile& file, const SourceFile::Line& line) const {
    Letters letters;
    for (const auto& character : splitCharacters(word)) {
        const auto place = std::ranges::find(alphabet, character);
        if (place == alphabet.end())
            file.fail(line, word + " has " + character + ", which is no capital letter of this language");
        // Places count from 1, so no letter becomes a zero byte; spell() and character() take the
        // 1 off again. The code relies on fail() not returning, as `place` would otherwise be the
        // end.
        letters += static_cast<char>(place - alphabet.begin() + 1);
    }
    // Letters hold one byte per character, so this counts characters and not UTF-8 bytes.
    if (std::ssize(letters) < kShortestWord || std::ssize(letters) > kLongestWord)
        file.fail(line, word + " must have " + std::to_string(kShortestWord) + " to " + std::to_string(kLongestWord) +
                            " letters");
    return letters;
}

std::string WordList::spell(const Letters& letters) const {
    std::string text;
    for (const char letter : letters)
        text += alphabet[letter - 1];
    return text;
}

} // namespace puzzles
