/*
 * Checks the texts of each language: that they are all there, that they fit the room on screen and
 * that they follow the language's typography. The fixture loads the labels from a fresh database.
 * A second fixture builds on it and gathers labels, pack titles, praise and help into one list,
 * pairing each text with the room that the comments of the English file state. The tests on length
 * and typography then go through that list, measuring in decoded characters and not in bytes.
 */
#include "ShippedContent.h"

#include <gmock/gmock.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

namespace content {
namespace {

// Labels that must have a text in every language. Other numbers may be empty without failing the
// test for completeness.
constexpr int kLabelsInUse[]{1,  2,  3,  4,  5,   9,   11,  12,  13,  14,  15,  16,  17,  19, 20, 21, 22,
                             23, 24, 25, 27, 28,  29,  30,  31,  32,  33,  34,  35,  36,  37, 38, 39, 40,
                             41, 42, 47, 48, 49,  50,  51,  52,  53,  54,  55,  56,  58,  59, 60, 62, 63,
                             64, 74, 75, 78, 79,  80,  82,  83,  84,  85,  88,  89,  91,  92, 93, 94, 95,
                             96, 97, 98, 99, 105, 106, 107, 108, 109, 110, 111, 115, 116, 117};

/// The room for a text, in characters, as the comments of en.txt give it: "34", "one line, 34" or "two lines of 8".
struct Room {
    std::size_t characters = 0;
    int lines = 1;
};

// Takes the first number in the text, so "one line, 34" gives 34 characters on one line and "two
// lines of 8" gives 8 on each of two. A limit without a number throws, so that a slip in the
// comments can't pass as no room at all.
Room roomIn(const std::string& limit) {
    const std::size_t digits = limit.find_first_of("0123456789");
    if (digits == std::string::npos)
        throw std::runtime_error("no length in \"" + limit + "\"");
    return {std::stoul(limit.substr(digits)), limit.find("two lines") == std::string::npos ? 1 : 2};
}

/// What en.txt says of every text: the room of each label by number, and of each kind of other text by a name
/// ("packs", "praise", "T", "Q", "A").
struct Limits {
    std::map<int, Room> labels;
    std::map<std::string, Room> kinds;
};

Limits readLimits() {
    Limits limits;
    std::ifstream file(assetsFolder() / "texts/en.txt");
    std::string line, comment;
    // Takes what follows the last semicolon. Without one, rfind gives npos, and adding 1 wraps to
    // 0, so the whole comment is used.
    const auto lastPart = [](const std::string& text) { return text.substr(text.rfind(';') + 1); };
    while (std::getline(file, line)) {
        // Has to be tested before the general case for "#", which would take this line for an
        // ordinary comment. It states the rooms of all three kinds of help text at once.
        if (line.starts_with("# T:")) {
            for (const std::string kind : {"T", "Q", "A"}) {
                const std::size_t at = line.find(kind + ":");
                // Cuts from the kind's name up to the next semicolon, or to the end of the line if
                // there is none. A kind that is absent makes substr throw.
                limits.kinds[kind] = roomIn(line.substr(at, line.find(';', at) - at));
            }
        } else if (line.starts_with('#')) {
            // Each comment line replaces the one before, so the room must stand in the last line
            // above a label or heading.
            comment = line;
        } else if (line == "[praise]" || line == "[packs]") {
            limits.kinds[line.substr(1, line.size() - 2)] = roomIn(lastPart(comment));
        } else if (const std::size_t equals = line.find(" = "); equals != std::string::npos && !comment.empty() &&
                                                                std::isdigit(static_cast<unsigned char>(line[0]))) {
            limits.labels[std::stoi(line.substr(0, equals))] = roomIn(lastPart(comment));
            // A comment serves one label. A label without a comment of its own gets no room and so
            // isn't in the list of texts to check.
            comment.clear();
        }
    }
    return limits;
}

/// Whether the text fits, broken at spaces where it may take two lines.
bool fits(const std::string& text, Room room) {
    const std::u32string letters = decode(text);
    if (letters.size() <= room.characters)
        return true;
    // Tries each space as the break and doesn't count that space on either line. With two lines of
    // 8, a text of 17 letters with its space at index 8 fits, as 8 letters stand on each side. A
    // no-break space is no place to break.
    for (std::size_t at = letters.find(U' '); room.lines == 2 && at != std::u32string::npos;
         at = letters.find(U' ', at + 1))
        if (at <= room.characters && letters.size() - at - 1 <= room.characters)
            return true;
    return false;
}

/// Breaks the typography of the language, or is empty. French sets a no-break space before ! ? : ; and inside
/// guillemets; Spanish opens each exclamation and question with ¡ and ¿; the others put no space before them.
std::string typographyFault(const std::string& code, const std::u32string& text) {
    // Both widths of no-break space are accepted in French. An ordinary space before a sign is a
    // fault in every language.
    constexpr std::u32string_view kNoBreakSpaces = U"\u00A0\u202F";
    const auto noBreak = [&](std::size_t at) { return kNoBreakSpaces.find(text[at]) != std::u32string::npos; };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool closes = std::u32string_view(U"!?:;").find(text[i]) != std::u32string::npos;
        if (code == "fr") {
            if ((closes || text[i] == U'»') && (i == 0 || !noBreak(i - 1)))
                return "no no-break space before a sign";
            if (text[i] == U'«' && (i + 1 == text.size() || !noBreak(i + 1)))
                return "no no-break space after «";
        } else if (closes && i > 0 && (text[i - 1] == U' ' || noBreak(i - 1))) {
            return "a space before a sign";
        }
    }
    const auto count = [&](char32_t c) { return std::ranges::count(text, c); };
    // Spanish needs as many opening signs as closing ones, compared by number and not by position.
    // In any other language a single opening sign is a fault.
    if (code == "es" ? count(U'¡') != count(U'!') || count(U'¿') != count(U'?') : count(U'¡') + count(U'¿') > 0)
        return "¡ and ¿ don't match ! and ?";
    return {};
}

class Texts : public testing::TestWithParam<Language> {
protected:
    Texts() {
        // The table of labels has a column for each language, named by its code. A missing
        // translation is NULL there and arrives as an empty text.
        for (const auto& row : database.query("SELECT id, " + GetParam().code + " FROM labels"))
            labels[std::stoi(row[0])] = row[1];
    }

    /// The different values of a column among the rows of this language.
    std::size_t countDistinct(const std::string& column, const std::string& table) {
        const std::string id = std::to_string(GetParam().id);
        return database.query("SELECT DISTINCT " + column + " FROM " + table + " WHERE locale_id = " + id).size();
    }

    Database database;
    std::map<int, std::string> labels;
};

TEST_P(Texts, AreComplete) {
    for (const int number : kLabelsInUse) {
        EXPECT_NE(labels[number], "") << "label " << number;
        // How many "%" a label must hold, for the game to fill in; a label not named here must
        // hold none. A translation that drops or adds one fails.
        const std::map<int, int> values{{24, 1}, {58, 1}, {97, 3}, {98, 1}};
        EXPECT_EQ(std::ranges::count(labels[number], '%'), values.contains(number) ? values.at(number) : 0)
            << "label " << number;
    }
    // A set drops duplicates, so it has three entries only if all three texts differ.
    EXPECT_EQ((std::set{labels[23], labels[27], labels[78]}).size(), 3u)
        << "the pack celebration tells what its button does by these texts";

    EXPECT_GE(countDistinct("feedback", "feedback_text"), 10u);
    // Ids are unique, so their count is the number of packs; equal counts mean that no two packs
    // of the language share a title. The next line asks the same of the icons.
    EXPECT_EQ(countDistinct("label", "main_category"), countDistinct("id", "main_category"));
    EXPECT_EQ(countDistinct("icon", "main_category"), countDistinct("id", "main_category"));
}

TEST_P(Texts, HoldTheHelpAsJson) {
    rapidjson::Document help;
    // The flag makes the parser reject invalid UTF-8 too, which it would otherwise let through.
    help.Parse<rapidjson::kParseValidateEncodingFlag>(labels[62].c_str());
    // Fatal, because the lines below treat the document as an array.
    ASSERT_TRUE(!help.HasParseError() && help.IsArray());
    EXPECT_GE(help.Size(), 3u);
    for (const auto& section : help.GetArray()) {
        SCOPED_TRACE(section["T"].GetString());
        EXPECT_THAT(section["L"].Size(), testing::AnyOf(3u, 4u));
        for (const auto& entry : section["L"].GetArray()) {
            EXPECT_STRNE(entry["Q"].GetString(), "");
            EXPECT_STRNE(entry["A"].GetString(), "");
        }
    }
}

/// Every text the player sees in this language, with the kind of room it has.
class AllTexts : public Texts {
protected:
    struct Shown {
        std::string text;
        Room room;
        std::string where;
    };

    std::vector<Shown> everyText() {
        const Limits limits = readLimits();
        const std::string id = std::to_string(GetParam().id);
        const std::vector<std::string> packs =
            database.column("SELECT label FROM main_category WHERE locale_id = " + id);
        // Measured in letters, since a Cyrillic title takes about twice as many bytes as letters.
        // The language must have at least one pack.
        const std::string longestPack =
            *std::ranges::max_element(packs, {}, [](const std::string& title) { return decode(title).size(); });

        std::vector<Shown> shown;
        for (const auto& [number, room] : limits.labels) {
            // A copy, so that filling in the placeholder leaves the loaded label as it was.
            std::string text = labels[number];
            // The most that "%" stands for: the longest pack's title, or the store's largest bonus.
            if (const std::size_t at = text.find('%'); at != std::string::npos)
                text.replace(at, 1, number == 24 ? longestPack : "1100");
            shown.push_back({text, room, "label " + std::to_string(number)});
        }
        // The rooms for everything but labels are fetched with at(), which throws if the English
        // file states none, so a kind can't go unchecked unnoticed.
        for (const std::string& title : packs)
            shown.push_back({title, limits.kinds.at("packs"), "pack"});
        for (const std::string& praise : database.column("SELECT feedback FROM feedback_text WHERE locale_id = " + id))
            shown.push_back({praise, limits.kinds.at("praise"), "praise"});

        rapidjson::Document help;
        // Parsed without a check for errors here; the help's form is tested on its own above.
        help.Parse(labels[62].c_str());
        for (const auto& section : help.GetArray()) {
            shown.push_back({section["T"].GetString(), limits.kinds.at("T"), "help title"});
            for (const auto& entry : section["L"].GetArray())
                for (const char* kind : {"Q", "A"})
                    shown.push_back({entry[kind].GetString(), limits.kinds.at(kind), std::string("help ") + kind});
        }
        return shown;
    }
};

TEST_P(AllTexts, KeepToTheRoomThatEnglishGives) {
    for (const Shown& shown : everyText())
        EXPECT_TRUE(fits(shown.text, shown.room)) << shown.where << " \"" << shown.text << "\" is longer than "
                                                  << shown.room.characters << (shown.room.lines == 2 ? " a line" : "");
}

TEST_P(AllTexts, FollowTheTypographyOfTheirLanguage) {
    for (const Shown& shown : everyText())
        EXPECT_EQ(typographyFault(GetParam().code, decode(shown.text)), "")
            << shown.where << " \"" << shown.text << "\"";
}

// Tests belong to the fixture they name, so this runs the two checks on all texts, and the line
// below runs the others.
INSTANTIATE_TEST_SUITE_P(Shipped, AllTexts, testing::ValuesIn(kLanguages));

INSTANTIATE_TEST_SUITE_P(Shipped, Texts, testing::ValuesIn(kLanguages));

} // namespace
} // namespace content
