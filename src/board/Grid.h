#pragma once

#include "board/LetterButton.h"
#include "core/Records.h"
#include "engine/render/Sprite.h"

#include <array>
#include <cstdint>
#include <optional>

/// One cell of a swipe.
struct SelectionEntry {
    int column = 0;
    int row = 0;
    int cellIndex = 0; ///< rows x column + row
};

struct TileData {
    bool occupied = true; ///< a tile that has not been found stands in the cell
    bool selected = false;
};

/// The letter board. It turns swipes into a selection of neighbouring tiles, lets tiles fall into the holes that a
/// found word leaves, and finds the paths that spell a word. Columns count from the left and rows from the bottom.
class Grid : public engine::Sprite {
public:
    /// Custom events: the selection has changed, and the finger has left it. Listeners read `selection`, and it is
    /// for them to clear it.
    static constexpr const char* SELECTING_LETTERS = "SELECTING_LETTERS";
    static constexpr const char* LETTER_SELECTION_FINISHED = "LETTER_SELECTION_FINISHED";

    /// `text` lists the letters row by row from the top left. Null when it doesn't fill the board exactly, which is
    /// logged. The tiles of a `hidden` board wait for `appear`.
    static Grid* create(int cols, int rows, const std::string& text, bool hidden, float tileSize, float gap) {
        return engine::make<Grid>(cols, rows, text, hidden, tileSize, gap);
    }
    bool init(int columnCount, int rowCount, const std::string& text, bool hidden, float edge, float spacing);

    /// Regroups a board's text column by column, each from the bottom.
    static void parse(const std::string& text, std::string& out, int rows);
    /// The inner square of a tile's box. The corners are left out so that a swipe can pass diagonally.
    static void calculatehitArea(const engine::Rect& box, engine::Rect& out);

    LetterButton* tileAt(int column, int row) const { return columns[column][row]; }
    /// Where a tile in that cell rests, in the board's space.
    engine::Vec2 cellCentre(int column, int row) const;
    /// In the order of the swipe.
    std::vector<LetterButton*> selectedTiles() const;

    /// Forgets the selection and leaves the tiles' looks alone.
    void clearSelection();
    /// Lets the tiles above each hole fall; the last to land switches `touchEnabled` on. Returns those that moved,
    /// so that undo can lift them again.
    std::vector<LetterButton*> collapse();
    /// Every path of neighbouring tiles that spells the word.
    std::vector<LetterPath> findLetterPositions(const std::string& word);
    /// Every tile belongs to a found word.
    bool isSubCategoryCompletelySolved() const;

    /// The filter of the hint badges.
    void hideColorsExcept(engine::Color color);
    void showAllColors();

    /// Flies the tiles in, and calls back shortly before the last has settled.
    void appear(std::function<void()> callback);
    /// Removes the tiles and the board itself.
    void clear();

    float tileSize = 0;
    bool touchEnabled = true;
    /// The tiles of the last collapse are still on their way down.
    bool falling = false;
    float gap = 0;
    std::vector<SelectionEntry> selection;
    /// By column and row. A slot that a tile has left goes on naming it: only `tileData` tells where tiles stand.
    std::vector<std::vector<LetterButton*>> columns;
    std::vector<std::vector<TileData>> tileData;
    engine::Color activeColor = engine::kWhite; ///< of the badges that are shown; white for all
    /// Column by column. It keeps the tiles alive also when they are moved to another parent.
    std::vector<engine::Ref<LetterButton>> allTiles;
    int cols = 0;
    int rows = 0;

protected:
    void update(float seconds) override;

private:
    using Cell = LetterPath::value_type;

    static constexpr int frameStep = 1;
    static constexpr std::array dx{-1, -1, -1, 0, 0, 1, 1, 1};
    static constexpr std::array dy{-1, 0, 1, -1, 1, -1, 0, 1};

    static std::vector<Keyframe> createCenterKeyframes();
    static std::vector<Keyframe> createLinearKeyframes();
    static std::vector<Keyframe> createDiagonalKeyframes();
    static std::vector<Keyframe> createCornerSideKeyframes();

    void addTile(int column, int row, const std::string& letter, bool hidden);
    void DFS(const std::string& word, Cell cell, LetterPath path, int index);
    bool isvalid(Cell cell, const LetterPath& path) const;
    void filterBadges(const std::function<bool(engine::Color)>& isShown);

    engine::TouchHandlers getListener();
    void mouseDown(const engine::Touch& touch);
    void mouseMove(const engine::Touch& touch);
    void endTouch(const engine::Touch& touch);
    void mouseUp();
    /// One move onto the tile, by the swipe's rules.
    void moveOnto(LetterButton& tile);
    LetterButton* tileUnder(const engine::Touch& touch) const;
    /// The free tiles whose hit squares the way between two world points crosses, in the order in which it meets them.
    std::vector<LetterButton*> tilesAlong(engine::Vec2 from, engine::Vec2 to) const;
    void select(const LetterButton& tile);
    void stepBack();

    void prepareAnim();
    void assignTrack(LetterButton& tile) const;
    void showKeyframe(LetterButton& tile, const Keyframe& keyframe) const;
    void cleanUp();

    /// Where the finger was at the last report of the swipe, in world points; none while no finger is down.
    std::optional<engine::Vec2> swipePoint;
    std::uint64_t frame = 0;
    std::function<void()> onAppeared;
    Track centerTrack;
    Track linearTrack;
    Track diagonalTrack;
    Track cornerSideTrack;
    std::vector<LetterPath> paths;
};
