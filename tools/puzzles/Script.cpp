/*
 * Turns the editions into SQL text: one script that makes and fills the database, and shorter ones
 * that only renew its texts. `Insert` gathers rows of values into one statement, and the row
 * functions fill one or more of these. Ids are computed from positions in the lists, so writing a
 * pack and later updating its title arrive at the same id. Slot rows are gathered in a shared map
 * while the puzzles are written, yet stand in the script ahead of the levels that refer to them.
 */
#include "puzzles/Script.h"

#include "puzzles/SlotRows.h"

#include <map>

namespace puzzles {
namespace {

// The config tables have no key that `INSERT OR IGNORE` could clash with, so each gets its single
// row through `WHERE NOT EXISTS`; a plain insert would add another row on every run. The labels
// table is not among these because its columns depend on the editions.
constexpr std::string_view kOpening =
    R"(-- Made by quillora-puzzles from assets/words and assets/texts. Edit those and build the target "puzzles".

CREATE TABLE IF NOT EXISTS locale (
    id INTEGER PRIMARY KEY, code TEXT NOT NULL UNIQUE, flag TEXT NOT NULL, logo TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS flags (id INTEGER PRIMARY KEY, icon TEXT NOT NULL, color TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS display (id INTEGER PRIMARY KEY, rows TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS main_category (
    id INTEGER PRIMARY KEY, label TEXT NOT NULL, grid_size INTEGER NOT NULL, view_order INTEGER NOT NULL,
    icon INTEGER NOT NULL REFERENCES flags, locale_id INTEGER NOT NULL REFERENCES locale);
CREATE TABLE IF NOT EXISTS sub_category (
    id INTEGER PRIMARY KEY, main_cat_id INTEGER NOT NULL REFERENCES main_category, level INTEGER NOT NULL,
    grid_text TEXT NOT NULL, display_id INTEGER NOT NULL REFERENCES display,
    solved INTEGER NOT NULL DEFAULT 0, hint_index INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS words (
    id INTEGER PRIMARY KEY, sub_cat_id INTEGER NOT NULL REFERENCES sub_category, word_order INTEGER NOT NULL,
    word TEXT NOT NULL, category TEXT NOT NULL,
    solved INTEGER NOT NULL DEFAULT 0, hint_count INTEGER NOT NULL DEFAULT 0, loc_hint INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS feedback_text (
    id INTEGER PRIMARY KEY, feedback TEXT NOT NULL, locale_id INTEGER NOT NULL REFERENCES locale);
CREATE TABLE IF NOT EXISTS config_rate (rated INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS config_mute (muted INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS config_locale (locale_id INTEGER NOT NULL);

CREATE INDEX IF NOT EXISTS packs_of_locale ON main_category (locale_id, view_order);
CREATE INDEX IF NOT EXISTS levels_of_pack ON sub_category (main_cat_id, level);
CREATE INDEX IF NOT EXISTS words_of_level ON words (sub_cat_id, word_order);
CREATE INDEX IF NOT EXISTS feedback_of_locale ON feedback_text (locale_id);

INSERT INTO config_rate (rated) SELECT 0 WHERE NOT EXISTS (SELECT * FROM config_rate);
INSERT INTO config_mute (muted) SELECT 0 WHERE NOT EXISTS (SELECT * FROM config_mute);
INSERT INTO config_locale (locale_id) SELECT 0 WHERE NOT EXISTS (SELECT * FROM config_locale);
)";

/// A save of an earlier version keeps its tables and the player's progress; only what it shows is laid anew.
constexpr std::string_view kTextsOpening =
    R"(-- Made by quillora-puzzles from assets/texts. Edit those and build the target "puzzles".
-- Lays the game's texts anew in a save that an earlier version made, keeping all of the player's progress.
)";

// Leaves two decimal digits for `number`, which must stay within 1 to 99. A 101st child of 4 would
// get 501, the id of the first child of 5, and `INSERT OR IGNORE` would drop the second of the two
// rows without an error.
int childId(int parentId, int number) {
    return parentId * 100 + number;
}

std::string literal(int number) {
    return std::to_string(number);
}

// Doubles each single quote, as SQL asks within a string: it's becomes 'it''s'.
std::string literal(std::string_view text) {
    std::string quoted = "'";
    for (const char byte : text)
        quoted.append(byte == '\'' ? 2 : 1, byte);
    return quoted + "'";
}

/// One statement that adds many rows, a row to a line.
class Insert {
public:
    // `OR IGNORE` passes over a row whose id is already in the table. That is what keeps the
    // solved marks and hint counts of an existing save when the script runs again.
    explicit Insert(const std::string& target) : sql("\nINSERT OR IGNORE INTO " + target + " VALUES") {}

    template <typename... Values>
    void add(const Values&... values) {
        addLiterals({literal(values)...});
    }

    // Takes values that are already SQL, such as NULL, and so quotes nothing. Each value brings a
    // comma, and the last one is turned into the closing bracket: 7 and 'a' give (7,'a', and then
    // (7,'a') with a comma for the next row.
    void addLiterals(const std::vector<std::string>& literals) {
        sql += "\n(";
        for (const auto& value : literals)
            sql.append(value).append(",");
        sql.back() = ')';
        sql += ',';
    }

    // Cuts the comma after the last row, so at least one row must have been added.
    std::string text() const { return sql.substr(0, sql.size() - 1) + ";\n"; }

private:
    std::string sql;
};

std::string localeRows(const std::vector<Edition>& editions) {
    Insert locales("locale (id, code, flag, logo)");
    for (const Edition& edition : editions) {
        const Locale& locale = edition.locale;
        locales.add(locale.id, locale.code, std::string(locale.code) + ".png", locale.logo);
    }
    return locales.text();
}

std::string iconRows() {
    Insert icons("flags (id, icon, color)");
    // The ids count from 1 in the order of `kPacks`, which is the number that `puzzleRows` writes
    // into a pack's icon column. The two must keep counting alike.
    for (int id = 0; const PackPlan& pack : kPacks)
        icons.add(++id, "pack_" + std::string(pack.key) + ".png", pack.color);
    return icons.text();
}

/// The table has a column for each language. A label that one of them lacks is left empty there.
std::string labelColumns(const std::vector<Edition>& editions) {
    std::string columns = "id";
    for (const Edition& edition : editions)
        columns.append(", ").append(edition.locale.code);
    return columns;
}

std::string labelRows(const std::vector<Edition>& editions, const std::string& target) {
    // Keyed by label id, so the rows come out in ascending order whichever edition brings a label
    // first.
    std::map<int, std::vector<std::string>> rows;
    for (std::size_t column = 1; const Edition& edition : editions) {
        for (const auto& [id, text] : edition.texts.labels) {
            // The first edition with this id creates the row, filled with NULL; later ones find it
            // and set their own column. With two editions, a label 7 that only the second has ends
            // up as 7, NULL, 'text'. Column 0 is the id, so the editions start at 1, in the same
            // order as in `labelColumns` and `labelTable`.
            auto& row = rows.try_emplace(id, editions.size() + 1, "NULL").first->second;
            row[0] = literal(id);
            row[column] = literal(text);
        }
        ++column;
    }
    Insert labels(target);
    for (const auto& [id, row] : rows)
        labels.addLiterals(row);
    return labels.text();
}

std::string labelTable(const std::vector<Edition>& editions) {
    std::string table = "\nCREATE TABLE IF NOT EXISTS labels (id INTEGER PRIMARY KEY";
    for (const Edition& edition : editions)
        table.append(", ").append(edition.locale.code).append(" TEXT");
    return table + ");\n" + labelRows(editions, "labels");
}

std::string praiseRows(const Edition& edition) {
    Insert praise("feedback_text (id, feedback, locale_id)");
    for (int number = 0; const auto& text : edition.texts.praise)
        praise.add(childId(edition.locale.id, ++number), text, edition.locale.id);
    return praise.text();
}

// The lengths go in by the order of the level's words, so the n-th row number in the resulting
// text belongs to the n-th word.
SlotRows slotRowsOf(const Level& level) {
    std::vector<int> lengths;
    for (const Word& word : level.words)
        lengths.push_back(word.length());
    return SlotRows::balance(lengths);
}

/// Adds the slot rows that the levels refer to to `displays`, which all languages share.
std::string puzzleRows(const Edition& edition, std::map<int, std::string>& displays) {
    Insert packs("main_category (id, label, grid_size, view_order, icon, locale_id)");
    Insert levels("sub_category (id, main_cat_id, level, grid_text, display_id)");
    Insert words("words (id, sub_cat_id, word_order, word, category)");
    for (int index = 0; index < std::ssize(edition.packs); ++index) {
        const int packNumber = index + 1;
        const int packId = childId(edition.locale.id, packNumber);
        // The pack's number serves twice, as its place in the view order and as the id of its
        // icon.
        packs.add(packId, edition.texts.packTitles[index], kPacks[index].gridSize, packNumber, packNumber,
                  edition.locale.id);
        for (int levelNumber = 0; const Level& level : edition.packs[index]) {
            const int levelId = childId(packId, ++levelNumber);
            const SlotRows rows = slotRowsOf(level);
            // Levels with the same arrangement share one row, and `emplace` leaves the existing
            // entry alone. Three words with a break after the second have breaks 2 and so id 2 | 4
            // = 6, with the text 0#0#1.
            displays.emplace(rows.id(), rows.text());
            levels.add(levelId, packId, levelNumber, level.grid, rows.id());
            for (int order = 0; const Word& word : level.words) {
                ++order;
                words.add(childId(levelId, order), levelId, order, word.text, word.category);
            }
        }
    }
    return packs.text() + levels.text() + words.text();
}

std::string displayRows(const std::map<int, std::string>& displays) {
    Insert rows("display (id, rows)");
    for (const auto& [id, text] : displays)
        rows.add(id, text);
    return rows.text();
}

// Updates the titles in place, because levels refer to the pack rows by id. An update whose id is
// not in the table changes nothing.
std::string packTitles(const Edition& edition) {
    std::string updates;
    for (int index = 0; index < std::ssize(edition.texts.packTitles); ++index)
        updates += "UPDATE main_category SET label = " + literal(edition.texts.packTitles[index]) +
                   " WHERE id = " + literal(childId(edition.locale.id, index + 1)) + ";\n";
    return updates;
}

} // namespace

std::string writeScript(const std::vector<Edition>& editions) {
    std::map<int, std::string> displays;
    std::string languages;
    // This loop has to finish before `displayRows` is called, since `puzzleRows` fills `displays`
    // as it goes. Its text is kept aside and joined on last, so that the rows it refers to come
    // before it.
    for (const Edition& edition : editions)
        languages += praiseRows(edition) + puzzleRows(edition, displays);
    return std::string(kOpening) + labelTable(editions) + localeRows(editions) + iconRows() + displayRows(displays) +
           languages;
}

std::string writeTextsScript(const std::vector<Edition>& editions, int version) {
    std::string script = std::string(kTextsOpening) + "-- Brings a save to version " + literal(version) + ".\n";
    // The old labels must go first, or `OR IGNORE` would keep their text. The columns are named
    // here so that the values land in the right ones even if the save's table has them in another
    // order.
    script += "\nDELETE FROM labels;\n" + labelRows(editions, "labels (" + labelColumns(editions) + ")");
    // Emptied rather than updated, so that praise no longer in the lists disappears too.
    script += "\nDELETE FROM feedback_text;\n";
    for (const Edition& edition : editions)
        script += praiseRows(edition);
    script += "\n";
    for (const Edition& edition : editions)
        script += packTitles(edition);
    return script;
}

std::map<int, std::string> writeScripts(const std::vector<Edition>& editions) {
    std::map<int, std::string> scripts{{1, writeScript(editions)}};
    // The later scripts are all made from the same current editions and differ only in the version
    // in their opening comment.
    for (int version = 2; version <= kLatestVersion; ++version)
        scripts.emplace(version, writeTextsScript(editions, version));
    return scripts;
}

} // namespace puzzles
