/*
 * Fills a database in memory with the shipped script and reads it back as packs, levels and words.
 * Loading goes from the outside in: each pack's id selects its levels, and each level's id selects
 * its words, with every query sorted so that the vectors keep the order of play. Texts arrive as
 * UTF-8, and those that are handled letter by letter are decoded to one element per character.
 */
#include "ShippedContent.h"

#include <bit>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace content {

std::filesystem::path assetsFolder() {
    return QUILLORA_ASSETS_DIR;
}

std::string shippedScript(int version) {
    std::ostringstream script;
    // Binary mode keeps the line ends as they are, which an exact comparison needs. A file that
    // can't be opened yields an empty text, not an error.
    script << std::ifstream(assetsFolder() / ("db/db_v_" + std::to_string(version) + ".sql"), std::ios::binary).rdbuf();
    return script.str();
}

Database::Database() {
    sqlite3* handle = nullptr;
    sqlite3_open(":memory:", &handle);
    connection.reset(handle);
    query("PRAGMA foreign_keys = ON; BEGIN;" + shippedScript() + "COMMIT;");
}

std::vector<Database::Row> Database::query(const std::string& sql) {
    // Called by SQLite for every row; it captures nothing so that it can serve as a C callback,
    // and gets the result through the void pointer. Returning anything but 0 would abort the
    // query.
    const auto collect = [](void* rows, int count, char** values, char**) {
        Row& row = static_cast<std::vector<Row>*>(rows)->emplace_back();
        for (int i = 0; i < count; ++i)
            row.emplace_back(values[i] ? values[i] : "");
        return 0;
    };
    std::vector<Row> rows;
    if (sqlite3_exec(connection.get(), sql.c_str(), collect, &rows, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(connection.get()));
    return rows;
}

std::vector<std::string> Database::column(const std::string& sql) {
    std::vector<std::string> values;
    for (const Row& row : query(sql))
        values.push_back(row.front());
    return values;
}

namespace {

std::vector<Word> loadWords(Database& database, const std::string& levelId) {
    std::vector<Word> words;
    for (const auto& row :
         database.query("SELECT word, category FROM words WHERE sub_cat_id = " + levelId + " ORDER BY word_order"))
        words.push_back({row[0], row[1], decode(row[0])});
    return words;
}

std::vector<Level> loadLevels(Database& database, const std::string& packId) {
    std::vector<Level> levels;
    // The left join keeps a level that has no display entry, with that table's columns empty, so
    // the tests can report it instead of never seeing it.
    for (const auto& row : database.query("SELECT sub_category.id, level, grid_text, rows FROM sub_category "
                                          "LEFT JOIN display ON display_id = display.id WHERE main_cat_id = " +
                                          packId + " ORDER BY level"))
        levels.push_back({row[0], std::stoi(row[1]), decode(row[2]), row[3], loadWords(database, row[0])});
    return levels;
}

} // namespace

std::vector<Pack> loadPacks(Database& database, const Language& language) {
    std::vector<Pack> packs;
    for (const auto& row : database.query("SELECT id, label, grid_size FROM main_category WHERE locale_id = " +
                                          std::to_string(language.id) + " ORDER BY view_order"))
        packs.push_back({row[1], std::stoi(row[2]), loadLevels(database, row[0])});
    return packs;
}

std::u32string decode(const std::string& utf8) {
    std::u32string text;
    for (const unsigned char byte : utf8) {
        // The leading one bits tell the kind of byte: none for ASCII, one for a continuation, two
        // to four for the start of a longer character. "Ö" is C3 96: C3 leaves 3, then 3 << 6 |
        // 0x16 gives 0xD6. The text must be valid UTF-8, as a continuation needs a character
        // before it.
        const int marks = std::countl_one(byte);
        const char32_t bits = byte & (0x7F >> marks);
        if (marks == 1)
            text.back() = text.back() << 6 | bits;
        else
            text += bits;
    }
    return text;
}

} // namespace content
