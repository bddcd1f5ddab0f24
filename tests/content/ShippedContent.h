// The committed script in a real database, read back the way the game reads it.
#pragma once

#include "core/ShippedLanguages.h"

#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace content {

std::filesystem::path assetsFolder();
/// The committed script that brings a save to `version`.
std::string shippedScript(int version = 1);

/// A database in memory on which the shipped script has run.
class Database {
public:
    using Row = std::vector<std::string>;

    Database();

    /// Runs any number of statements and returns all their rows, NULL as an empty text. Throws on an error.
    std::vector<Row> query(const std::string& sql);
    /// The first column of every row.
    std::vector<std::string> column(const std::string& sql);

private:
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection{nullptr, sqlite3_close};
};

struct Language {
    int id;
    std::string code;
    std::string dictionary;

    friend std::ostream& operator<<(std::ostream& stream, const Language& language) { return stream << language.code; }
};

/// The Hunspell dictionary that each language's words are checked against.
inline const std::map<std::string_view, std::string> kDictionaries{
    {"en", "en_US"}, {"tr", "tr_TR"}, {"pt", "pt_BR"}, {"de", "de_DE"},
    {"fr", "fr_FR"}, {"es", "es_ES"}, {"it", "it_IT"}, {"ru", "ru_RU"},
};

/// Every language that the game ships. One without a dictionary above has an empty name, which the tests refuse.
inline const std::vector<Language> kLanguages = [] {
    std::vector<Language> languages;
    for (const ShippedLanguage& shipped : kShippedLanguages) {
        const auto dictionary = kDictionaries.find(shipped.code);
        languages.push_back({shipped.id, std::string(shipped.code),
                             dictionary != kDictionaries.end() ? dictionary->second : std::string()});
    }
    return languages;
}();

struct Word {
    std::string text;
    std::string category;
    std::u32string letters;
};

struct Level {
    std::string id;
    int number;
    std::u32string grid;
    std::string rows;
    std::vector<Word> words;
};

struct Pack {
    std::string title;
    int gridSize;
    std::vector<Level> levels;
};

std::vector<Pack> loadPacks(Database& database, const Language& language);

std::u32string decode(const std::string& utf8);

} // namespace content
