#include "puzzles/Edition.h"

#include <future>
#include <set>
#include <sstream>

namespace puzzles {
namespace {

constexpr std::uint32_t kSeed = 1100;

} // namespace

Edition Edition::make(const Locale& locale, const SourceFile& wordFile, const SourceFile& textFile) {
    const WordList list(wordFile, locale.alphabet);
    Edition edition{locale, Texts::parse(textFile), {}};
    LevelMaker maker(list, locale.code, kSeed + locale.id);
    for (const PackPlan& pack : kPacks) {
        auto levels = maker.makePack(pack);
        if (!levels)
            wordFile.failAtEnd("too few words of up to " + std::to_string(pack.longestWord) +
                               " letters to fill the grids of pack " + std::string(pack.key));
        edition.packs.push_back(std::move(*levels));
    }
    edition.reachableBoards = maker.reachableBoards();
    return edition;
}

std::vector<Edition> Edition::makeAll(const std::filesystem::path& assets) {
    std::vector<std::future<Edition>> jobs;
    for (const Locale& locale : kLocales) {
        jobs.push_back(std::async(std::launch::async, [&assets, locale] {
            const std::string name = std::string(locale.code) + ".txt";
            return make(locale, SourceFile::read(assets / "words" / name), SourceFile::read(assets / "texts" / name));
        }));
    }
    std::vector<Edition> editions;
    for (auto& job : jobs)
        editions.push_back(job.get());
    return editions;
}

std::string Edition::summary() const {
    std::size_t levelCount = 0;
    std::size_t wordCount = 0;
    std::set<std::string> words;
    std::set<std::string> categories;
    for (const auto& levels : packs) {
        levelCount += levels.size();
        for (const Level& level : levels) {
            wordCount += level.words.size();
            for (const Word& word : level.words) {
                words.insert(word.text);
                categories.insert(word.category);
            }
        }
    }
    std::ostringstream line;
    line << locale.code << ": " << packs.size() << " packs, " << levelCount << " levels, " << wordCount
         << " words to find, " << words.size() << " different ones in " << categories.size() << " categories, "
         << reachableBoards << " boards to be seen";
    return line.str();
}

} // namespace puzzles
