/*
 * Finds the kerning of a glyph pair directly in the bytes of the table. Construction walks the
 * list of lookups once and notes where the pair subtables of each start; a query then asks them in
 * turn. Within a lookup the first subtable that answers wins, and the answers of the lookups are
 * added. Reads past the end give 0, so an empty table has no lookups.
 */
#include "engine/text/KerningTable.h"

#include <bit>

// The byte offsets below are those of the tables' fields as OpenType lays them out.
namespace engine {
namespace {

constexpr unsigned kPairLookup = 2;
constexpr unsigned kExtensionLookup = 9;
/// The flag of a value record's field for the horizontal advance.
constexpr unsigned kAdvanceField = 4;

// Each set flag stands for one 16-bit field: flags 5 give 4 bytes.
std::size_t recordSize(unsigned fieldFlags) {
    return 2 * static_cast<std::size_t>(std::popcount(fieldFlags));
}

} // namespace

KerningTable::KerningTable(std::vector<std::uint8_t> table) : table_(std::move(table)) {
    const Offset list = child(0, 8);
    for (Offset i = 0; i < word(list); ++i) {
        const Offset lookup = child(list, 2 + 2 * i);
        std::vector<Offset>& subtables = lookups_.emplace_back();
        for (Offset k = 0; k < word(lookup + 4); ++k) {
            const Offset subtable = child(lookup, 6 + 2 * k);
            // An extension subtable names the real kind and points to it by a 32-bit offset from
            // its own start: words 1 and 512 give 66048.
            if (word(lookup) == kPairLookup)
                subtables.push_back(subtable);
            else if (word(lookup) == kExtensionLookup && word(subtable + 2) == kPairLookup)
                subtables.push_back(subtable + (word(subtable + 4) << 16 | word(subtable + 6)));
        }
    }
}

int KerningTable::between(unsigned left, unsigned right) const {
    int total = 0;
    for (const std::vector<Offset>& subtables : lookups_) {
        // An adjustment of 0 is an answer too and ends the search.
        std::optional<int> found;
        for (auto subtable = subtables.begin(); !found && subtable != subtables.end(); ++subtable)
            found = adjustment(*subtable, left, right);
        total += found.value_or(0);
    }
    return total;
}

unsigned KerningTable::word(Offset at) const {
    return at + 1 < table_.size() ? table_[at] << 8 | table_[at + 1] : 0;
}

/// In a list of records of a first glyph, a last glyph and a value.
std::optional<KerningTable::Offset> KerningTable::rangeOf(Offset table, unsigned glyph) const {
    // The ranges are sorted, so the first that ends at or after the glyph is the only candidate:
    // with 5 to 9 and 20 to 30, glyph 12 stops at the second and isn't in it.
    for (Offset i = 0, count = word(table + 2); i < count; ++i)
        if (const Offset range = table + 4 + 6 * i; glyph <= word(range + 2))
            return glyph >= word(range) ? std::optional(range) : std::nullopt;
    return std::nullopt;
}

std::optional<unsigned> KerningTable::coverageIndex(Offset coverage, unsigned glyph) const {
    if (word(coverage) == 2) {
        const std::optional<Offset> range = rangeOf(coverage, glyph);
        // A range from 20 whose first index is 7 gives glyph 23 the index 10.
        return range ? std::optional(word(*range + 4) + glyph - word(*range)) : std::nullopt;
    }
    for (Offset i = 0, count = word(coverage + 2); i < count; ++i)
        if (word(coverage + 4 + 2 * i) == glyph)
            return i;
    return std::nullopt;
}

unsigned KerningTable::classOf(Offset classes, unsigned glyph) const {
    if (word(classes) == 2) {
        const std::optional<Offset> range = rangeOf(classes, glyph);
        return range ? word(*range + 4) : 0;
    }
    // A glyph below the first one wraps to a huge index, which fails the test and gives class 0.
    const Offset index = glyph - word(classes + 2);
    return index < word(classes + 4) ? word(classes + 6 + 2 * index) : 0;
}

/// Nothing when the subtable doesn't list the pair, so that the next one is asked.
std::optional<int> KerningTable::adjustment(Offset subtable, unsigned left, unsigned right) const {
    const std::optional<unsigned> covered = coverageIndex(child(subtable, 2), left);
    if (!covered)
        return std::nullopt;
    const unsigned fields = word(subtable + 4);
    const Offset pairSize = recordSize(fields) + recordSize(word(subtable + 6));
    // Fields of lower flags come first, so with flags 7 the advance stands 4 bytes in. The cast
    // restores the sign: 65486 is -50.
    const auto advanceIn = [&](Offset record) {
        return fields & kAdvanceField
                   ? static_cast<std::int16_t>(word(record + recordSize(fields & (kAdvanceField - 1))))
                   : 0;
    };

    const bool byClass = word(subtable) == 2;
    if (byClass) {
        // A covered left glyph gets an answer here whatever the right one is, since unlisted
        // glyphs are in class 0. Row 2 of 5 columns, column 3 and records of 2 bytes lead to 16 +
        // 13 * 2 = 42.
        const Offset row = classOf(child(subtable, 8), left);
        const Offset column = classOf(child(subtable, 10), right);
        return advanceIn(subtable + 16 + (row * word(subtable + 14) + column) * pairSize);
    }
    const Offset pairs = child(subtable, 10 + 2 * Offset{*covered});
    // Each record holds the right glyph before the values of both, hence the extra 2 bytes.
    for (Offset i = 0, count = word(pairs); i < count; ++i)
        if (const Offset pair = pairs + 2 + i * (2 + pairSize); word(pair) == right)
            return advanceIn(pair + 2);
    return std::nullopt;
}

} // namespace engine
