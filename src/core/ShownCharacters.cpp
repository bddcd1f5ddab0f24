/*
 * Collects the distinct characters of a database script, and apart from them those of the level
 * boards. `of` finds the inserts into `sub_category`, has `Rows` split their values into fields,
 * and joins the board fields into one text. `charactersOf` then reduces that text and the whole
 * script to sorted sets of code points. The full set is taken from the raw script, so it holds the
 * characters of the SQL itself too.
 */
#include "core/ShownCharacters.h"

#include "engine/text/Utf8.h"

#include <algorithm>
#include <bitset>
#include <set>
#include <utility>
#include <vector>

namespace {

// Ends with the bracket, so the column list starts right after the match.
constexpr std::string_view kLevelsInsert = "INTO sub_category (";
constexpr std::string_view kBoardColumn = "grid_text";

/// Each character of the text once, in order. A script is a megabyte of a few hundred characters.
std::u32string charactersOf(std::string_view text) {
    std::bitset<128> ascii;
    // Views into `text`, so that a repeated character costs no copy. They hold only as long as the
    // text does.
    std::set<std::string_view> others;
    for (std::size_t at = 0; at < text.size();) {
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            ascii.set(static_cast<unsigned char>(text[at++]));
            continue;
        }
        // A lead byte takes the continuation bytes after it, those of the form 10xxxxxx, so one
        // sequence is one entry.
        std::size_t length = 1;
        while (at + length < text.size() && (static_cast<unsigned char>(text[at + length]) & 0xc0) == 0x80)
            ++length;
        others.insert(text.substr(at, length));
        at += length;
    }
    std::string each;
    for (std::size_t code = 0; code < ascii.size(); ++code)
        if (ascii[code])
            each += static_cast<char>(code);
    for (const std::string_view sequence : others)
        each += sequence;
    // Only one copy of each sequence is decoded, not the whole text.
    std::u32string codes = engine::decodeUtf8(each);
    std::ranges::sort(codes);
    codes.erase(std::ranges::unique(codes).begin(), codes.end());
    return codes;
}

/// Reads the rows of an insert's VALUES, "(1,'A''B',2),(...);", from the first row on.
class Rows {
public:
    explicit Rows(std::string_view text) : text_(text) {}

    /// The fields of the next row, quoted texts without their quotes; empty once the statement has ended.
    std::vector<std::string> next() {
        std::vector<std::string> fields;
        skipSpace();
        if (at_ >= text_.size() || text_[at_] != '(')
            return fields;
        ++at_;
        std::string field;
        // A doubled quote inside a quoted text gives one quote, and commas, brackets and spaces
        // there are kept. Outside quotes, spaces are dropped. So (1,'A''B',2) gives 1, A'B and 2.
        for (bool quoted = false; at_ < text_.size(); ++at_) {
            const char c = text_[at_];
            if (quoted && c == '\'' && at_ + 1 < text_.size() && text_[at_ + 1] == '\'')
                field += text_[++at_];
            else if (c == '\'')
                quoted = !quoted;
            else if (!quoted && (c == ',' || c == ')')) {
                fields.push_back(std::exchange(field, {}));
                if (c == ')')
                    break;
            } else if (quoted || c != ' ')
                field += c;
        }
        // Past the closing bracket. If the text broke off first, this goes beyond its end, which
        // the `<` tests on `at_` allow for.
        ++at_;
        skipSpace();
        if (at_ < text_.size() && text_[at_] == ',')
            ++at_;
        return fields;
    }

private:
    void skipSpace() {
        while (at_ < text_.size() && std::string_view(" \n\r\t").find(text_[at_]) != std::string_view::npos)
            ++at_;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

} // namespace

ShownCharacters ShownCharacters::of(std::string_view script) {
    ShownCharacters shown;
    std::string boards;
    for (std::size_t at = script.find(kLevelsInsert); at != std::string_view::npos;
         at = script.find(kLevelsInsert, at + 1)) {
        const std::size_t columnsEnd = script.find(')', at);
        const std::size_t values = script.find("VALUES", at);
        // With either missing from here on, no later insert can be complete, so the search ends.
        if (columnsEnd == std::string_view::npos || values == std::string_view::npos)
            break;
        const std::string_view columns =
            script.substr(at + kLevelsInsert.size(), columnsEnd - at - kLevelsInsert.size());
        const std::size_t boardAt = columns.find(kBoardColumn);
        if (boardAt == std::string_view::npos)
            continue;
        // The commas before the column's name give its place in each row: in "id, name, grid_text"
        // there are two, so it is field 2, counted from 0.
        const auto field = static_cast<std::size_t>(std::ranges::count(columns.substr(0, boardAt), ','));
        Rows rows(script.substr(values + std::string_view("VALUES").size()));
        for (std::vector<std::string> row = rows.next(); !row.empty(); row = rows.next())
            if (field < row.size())
                boards += row[field];
    }
    shown.boards = charactersOf(boards);
    shown.all = charactersOf(script);
    std::erase_if(shown.all, [](char32_t code) { return code < U' '; }); // line breaks
    return shown;
}
