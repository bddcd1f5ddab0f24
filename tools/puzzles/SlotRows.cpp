#include "puzzles/SlotRows.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace puzzles {
namespace {

/// Sizes are whole thousandths of a point, because floating point might break ties differently elsewhere.
using Size = std::int64_t;
constexpr Size kPoint = 1000;

struct Panel {
    Size width;
    Size height;
};

constexpr Panel kPhone{738 * kPoint, 300 * kPoint};
constexpr Panel kTablet{585 * kPoint, 290 * kPoint};

struct Row {
    int words = 0;
    int letters = 0;

    /// The width in slots if every dot and spacer took a whole one.
    int units() const { return letters + 2 * words - 1; }
    /// What they leave over, in tenths of a slot: a dot takes 0.8 and a spacer 0.5.
    int spareTenths() const { return 2 * words + 5 * (words - 1); }
    Size width(Size slot) const { return slot * (10 * units() - spareTenths()) / 10 + letters * kPoint; }
};

/// The slot edge that `WordBoxes::findBoxSize` arrives at, or 0 if a row would then stick out of the panel.
Size slotSize(const std::vector<Row>& rows, const Panel& panel) {
    const Row& widest = *std::ranges::max_element(rows.rbegin(), rows.rend(), {}, &Row::units);
    Size slot = (panel.width - widest.letters * kPoint) / widest.units();
    slot += slot * widest.spareTenths() / (10 * widest.units());

    const Size room = panel.height * 81 / 100;
    const Size height = std::ssize(rows) * (slot + kPoint) - kPoint;
    if (height > room)
        slot = slot * room / height * 9 / 10;
    return std::ranges::all_of(rows, [&](const Row& row) { return row.width(slot) <= panel.width; }) ? slot : 0;
}

/// Larger slots first, then fewer rows, then rows of more even width.
using Merit = std::array<Size, 3>;

Merit merit(const std::vector<Row>& rows) {
    const Size phone = slotSize(rows, kPhone);
    const Size tablet = slotSize(rows, kTablet);
    int unevenness = 0;
    for (const Row& row : rows)
        unevenness += row.units() * row.units();
    return {phone > 0 && tablet > 0 ? (phone + tablet) / kPoint : 0, -std::ssize(rows), -unevenness};
}

} // namespace

SlotRows SlotRows::balance(const std::vector<int>& lengths) {
    SlotRows best(lengths.size(), 0);
    Merit bestMerit{-1};
    std::vector<Row> rows;
    for (unsigned breaks = 0; breaks < 1u << (lengths.size() - 1); ++breaks) {
        const SlotRows candidate(lengths.size(), breaks);
        rows.clear();
        for (std::size_t word = 0; word < lengths.size(); ++word) {
            if (candidate.startsRow(word))
                rows.emplace_back();
            ++rows.back().words;
            rows.back().letters += lengths[word];
        }
        if (const auto candidateMerit = merit(rows); candidateMerit > bestMerit) {
            best = candidate;
            bestMerit = candidateMerit;
        }
    }
    return best;
}

std::string SlotRows::text() const {
    std::string result = "0";
    for (std::size_t word = 1, row = 0; word < wordCount; ++word) {
        row += startsRow(word);
        result += '#';
        result += std::to_string(row);
    }
    return result;
}

} // namespace puzzles
