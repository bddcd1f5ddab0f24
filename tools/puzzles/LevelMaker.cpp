#include "puzzles/LevelMaker.h"

#include "puzzles/PathPlanner.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>

namespace puzzles {
namespace {

constexpr int kTriesPerLevel = 2000;
/// The game has this many word colours.
constexpr std::size_t kMostWords = 11;
/// From this grid size on, some word can be traced only after others have left.
constexpr int kBuryingSize = 4;

/// The largest tag must fit a cell of a board, which is a `char`.
static_assert(kMostWords * kLongestWord < 127);
/// While the words are laid, each of them is still to find.
constexpr unsigned kEveryAnswer = ~0u;

char ownerTag(std::size_t answer, std::size_t place) {
    return static_cast<char>(answer * kLongestWord + place + 1);
}

std::vector<std::u32string> unwantedWords(const WordList& list) {
    std::vector<std::u32string> result;
    for (const Letters& letters : list.unwanted()) {
        std::u32string& word = result.emplace_back();
        std::ranges::transform(letters, std::back_inserter(word), [&](char letter) { return list.character(letter); });
    }
    return result;
}

constexpr Cell kTopLeft = Board::cellAt(0, 1);
constexpr Cell kTopRight = Board::cellAt(1, 1);
constexpr Cell kBottomLeft = Board::cellAt(0, 0);
constexpr Cell kBottomRight = Board::cellAt(1, 0);

/// What the tutorial's hand swipes on levels 1 to 4.
constexpr std::array<std::array<Cell, 4>, 4> kTutorialPaths{{
    {kTopLeft, kTopRight, kBottomLeft, kBottomRight},
    {kBottomLeft, kBottomRight, kTopRight, kTopLeft},
    {kTopLeft, kBottomLeft, kBottomRight, kTopRight},
    {kBottomLeft, kTopRight, kTopLeft, kBottomRight},
}};

} // namespace

LevelMaker::LevelMaker(const WordList& list, std::string_view language, std::uint32_t seed)
    : list(list), unwanted(language, unwantedWords(list)), random(seed), pool(list, random) {
    for (const Word& word : list.words())
        wordsByClue[{word.category, word.length()}].push_back(&word);
}

std::optional<std::vector<Level>> LevelMaker::makePack(const PackPlan& pack) {
    pool.startPack();
    auto levels = grids.empty() ? makeTutorial() : std::vector<Level>{};
    while (std::ssize(levels) < pack.levelCount) {
        auto level = makeLevel(pack);
        if (!level)
            return std::nullopt;
        levels.push_back(std::move(*level));
    }
    return levels;
}

/// The list's first four-letter words, so that whoever writes the list chooses them.
std::vector<Level> LevelMaker::makeTutorial() {
    std::vector<Level> levels;
    for (const Word& word : list.words()) {
        if (word.length() != 4 || levels.size() == kTutorialPaths.size())
            continue;
        const auto& path = kTutorialPaths[levels.size()];
        levels.push_back(accept({Board(2).with({path.begin(), path.end()}, word.letters), {&word}, Board(2)}));
    }
    return levels;
}

std::optional<Level> LevelMaker::makeLevel(const PackPlan& pack) {
    std::vector<int> demand;
    for (int length = 0; length <= pack.longestWord; ++length)
        demand.push_back(pool.demand(length));
    if (std::ranges::max(demand) == 0)
        return std::nullopt;

    PathPlanner planner(pack, random);
    for (int attempt = 0; attempt < kTriesPerLevel; ++attempt) {
        const auto lengths = chooseLengths(pack, demand);
        const auto paths = lengths ? planner.plan(*lengths) : std::nullopt;
        const auto draft = paths ? layWords(pack.gridSize, *paths) : std::nullopt;
        if (!draft || !isWorthPlaying(*draft, pack.gridSize))
            continue;
        if (const auto boards = readEveryBoard(*draft)) {
            boardCount += *boards;
            return accept(*draft);
        }
    }
    return std::nullopt;
}

/// Draws lengths by their demand; nothing unless they fill the grid exactly.
std::optional<std::vector<int>> LevelMaker::chooseLengths(const PackPlan& pack, std::span<const int> demand) {
    std::vector<int> lengths;
    int room = pack.gridSize * pack.gridSize;
    while (room > 0) {
        lengths.push_back(static_cast<int>(random.weighted(demand)));
        room -= lengths.back();
    }
    if (room < 0 || lengths.size() > kMostWords)
        return std::nullopt;
    return lengths;
}

std::optional<LevelMaker::Draft> LevelMaker::layWords(int gridSize, const std::vector<Path>& paths) const {
    Draft draft{Board(gridSize), {}, Board(gridSize)};
    for (std::size_t answer = paths.size(); answer-- > 0;) {
        const Path& path = paths[answer];
        Letters tags;
        for (std::size_t place = 0; place < path.size(); ++place)
            tags += ownerTag(answer, place);
        const Board owners = draft.owners.with(path, tags);
        const auto& candidates = pool.available(static_cast<int>(path.size()));
        const auto chosen = std::ranges::find_if(candidates, [&](const Word* word) {
            if (repeatsClue(*word, draft))
                return false;
            const Board board = draft.board.with(path, word->letters);
            return isFair(*word, board, draft.board) && isDecent(board, owners, kEveryAnswer);
        });
        if (chosen == candidates.end())
            return std::nullopt;
        draft.board = draft.board.with(path, (*chosen)->letters);
        draft.owners = owners;
        draft.words.insert(draft.words.begin(), *chosen);
    }
    return draft;
}

/// Whether this level or the one before it has a word of the same category.
bool LevelMaker::repeatsClue(const Word& word, const Draft& draft) const {
    const auto sharesCategory = [&](const Word* other) { return other->category == word.category; };
    return std::ranges::any_of(draft.words, sharesCategory) || std::ranges::any_of(previousWords, sharesCategory);
}

bool LevelMaker::isFair(const Word& word, const Board& before, const Board& after) const {
    const auto leadsOn = [&](const Path& path) { return before.without(path) == after; };
    const auto misleads = [&](const Word* other) { return other != &word && !before.trace(other->letters).empty(); };
    return std::ranges::all_of(before.trace(word.letters), leadsOn) &&
           std::ranges::none_of(wordsByClue.at({word.category, word.length()}), misleads);
}

/// Each board that the player sees on the way in the clues' order is laid here in turn, before the words found ahead
/// of it. That weeds out most drafts early; `readEveryBoard` then reads the boards of every other way through.
bool LevelMaker::isDecent(const Board& board, const Board& owners, unsigned toFind) const {
    SeenBoard seen(board.edge());
    for (int column = 0; column < board.edge(); ++column) {
        for (Cell cell = Board::cellAt(column, 0); board.holds(cell); ++cell) {
            // Every tile that has been laid has its tag.
            const int tag = owners.letterAt(cell) - 1;
            const int answer = tag / kLongestWord;
            seen.at(column, cell - Board::cellAt(column, 0)) = {
                list.character(board.letterAt(cell)), (toFind >> answer & 1) != 0 ? answer : SeenTile::kNoAnswer,
                tag % kLongestWord};
        }
    }
    return !unwanted.findOn(seen);
}

/// Finds the words in every order, each along every path that spells it on the board of its turn. A board is read
/// once however many ways lead to it: the tiles that are left fix where each stands, and so their tags with the
/// answers still to find are the key.
std::optional<std::size_t> LevelMaker::readEveryBoard(const Draft& draft) const {
    struct Stage {
        Board board;
        Board owners;
        unsigned toFind;
    };
    const auto key = [](const Stage& stage) {
        return stage.owners.text() + static_cast<char>(stage.toFind) + static_cast<char>(stage.toFind >> 8);
    };
    std::vector<Stage> open{{draft.board, draft.owners, (1u << draft.words.size()) - 1}};
    std::unordered_set<std::string> seen{key(open.front())};
    while (!open.empty()) {
        const Stage stage = open.back();
        open.pop_back();
        if (!isDecent(stage.board, stage.owners, stage.toFind))
            return std::nullopt;
        for (std::size_t answer = 0; answer < draft.words.size(); ++answer) {
            if ((stage.toFind >> answer & 1) == 0)
                continue;
            for (const Path& path : stage.board.trace(draft.words[answer]->letters)) {
                Stage next{stage.board.without(path), stage.owners.without(path), stage.toFind & ~(1u << answer)};
                if (seen.insert(key(next)).second)
                    open.push_back(next);
            }
        }
    }
    return seen.size();
}

bool LevelMaker::isWorthPlaying(const Draft& draft, int gridSize) const {
    const Letters text = draft.board.text();
    const bool givesItselfAway = text == draft.words.front()->letters;
    if (givesItselfAway || grids.contains(text))
        return false;
    const auto isBuried = [&](const Word* word) { return draft.board.trace(word->letters).empty(); };
    return gridSize < kBuryingSize || std::ranges::any_of(draft.words, isBuried);
}

Level LevelMaker::accept(const Draft& draft) {
    grids.insert(draft.board.text());
    previousWords = draft.words;
    Level level{list.spell(draft.board.text()), {}};
    for (const Word* word : draft.words) {
        pool.markUsed(*word);
        level.words.push_back(*word);
    }
    return level;
}

} // namespace puzzles
