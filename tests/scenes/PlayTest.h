#pragma once

#include "board/Grid.h"
#include "core/HintManager.h"
#include "engine/scene/Input.h"
#include "engine/scene/Stage.h"
#include "harness/Playing.h"
#include "support/Fixtures.h"

/// A returning player's game in which level 1 of pack 2 is this board:
///
///     C A T
///     U F R
///     P G O
///
/// Its words are FROG, UP and CAT. Taking FROG out tears CAT apart until UP has gone too.
class PlayTest : public GameTest {
protected:
    static constexpr const char* kBoard = "CATUFRPGO";
    static constexpr int kLevelId = 10201;

    PlayTest() {
        makeReturningPlayer();
        launchBlank();
        CommonScene::tutorial_viewed = true;
        setPuzzle(kBoard, {"FROG", "UP", "CAT"});
    }

    /// The clue of a word is "Clue " and the word. The level's pack must have boards of that many letters.
    void setPuzzle(const std::string& letters, const std::vector<std::string>& words, int levelId = kLevelId) {
        const std::string id = std::to_string(levelId);
        std::string script = "DELETE FROM words WHERE sub_cat_id = " + id + ";";
        std::string rows;
        for (int order = 0; const std::string& word : words) {
            rows += (order > 0 ? "#" : "") + std::to_string(order);
            script += "INSERT INTO words (sub_cat_id, word_order, word, category) VALUES (" + id + ", " +
                      std::to_string(++order) + ", '" + word + "', 'Clue " + word + "');";
        }
        sql(script + "REPLACE INTO display VALUES (9999, '" + rows + "');" +
            "UPDATE sub_category SET display_id = 9999, grid_text = '" + letters + "' WHERE id = " + id);
    }

    GameScene* open() { return playing::openLevel(*this, 2, 1); }
    GameScene* play() const { return playing::screen(*this); }

    void leave() {
        back();
        ASSERT_TRUE(runUntil([this] { return !play(); }));
    }

    /// Swipes the word and waits until play goes on.
    void findWord(const std::string& word) {
        ASSERT_TRUE(playing::swipeWord(*this, word));
        ASSERT_TRUE(playing::awaitBoard(*this));
    }

    void undo() {
        playing::pressUndo(*this);
        ASSERT_TRUE(playing::awaitBoard(*this));
    }

    /// A column of the level's words in the database, as in "1,0,0".
    std::string stored(const std::string& column) const {
        return sql("SELECT group_concat(" + column + ") FROM (SELECT * FROM words WHERE sub_cat_id = " +
                   std::to_string(kLevelId) + " ORDER BY word_order)");
    }

    std::string slots() const {
        return playing::slotText(*this, 0) + " " + playing::slotText(*this, 1) + " " + playing::slotText(*this, 2);
    }

    std::size_t badgeCount() const {
        std::size_t count = 0;
        for (const LetterButton* tile : play()->grid->allTiles)
            count += tile->badges.size();
        return count;
    }

    /// Every tile rests in the cell where the level began with it.
    void expectUntouchedBoard() {
        run(1.5f);
        const Grid* grid = play()->grid;
        EXPECT_EQ(playing::boardText(*this), kBoard);
        for (const LetterButton* tile : grid->allTiles) {
            SCOPED_TRACE(tile->letter);
            EXPECT_LT((tile->position() - tile->homePosition).length(), 0.01f);
            EXPECT_NEAR(tile->scaledSize().width, grid->tileSize, 0.01f);
            EXPECT_EQ(grid->tileAt(tile->column, tile->row), tile);
            EXPECT_FALSE(tile->solved);
        }
    }
};
