#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

/// The pair adjustments in an OpenType font's GPOS table, where today's fonts keep their kerning. FreeType reads
/// only the older "kern" table.
class KerningTable {
public:
    /// A table that is empty or damaged kerns nothing.
    explicit KerningTable(std::vector<std::uint8_t> table = {});

    /// What to add to the advance between two glyphs, in font units.
    int between(unsigned left, unsigned right) const;

private:
    using Offset = std::size_t;

    unsigned word(Offset at) const;
    /// Follows the 16-bit offset that stands `field` bytes into a table.
    Offset child(Offset table, Offset field) const { return table + word(table + field); }
    std::optional<Offset> rangeOf(Offset table, unsigned glyph) const;
    std::optional<unsigned> coverageIndex(Offset coverage, unsigned glyph) const;
    unsigned classOf(Offset classes, unsigned glyph) const;
    std::optional<int> adjustment(Offset subtable, unsigned left, unsigned right) const;

    std::vector<std::uint8_t> table_;
    std::vector<std::vector<Offset>> lookups_; ///< the pair subtables of each
};

} // namespace engine
