/*
 * Holds the selected level together with its words, and answers whether a level, a pack or the
 * whole game is complete.
 */
#include "core/GameData.h"

#include "board/Grid.h"
#include "core/SqliteManager.h"

#include <sqlite3.h>

#include <algorithm>

bool GameData::setSubCategoryItem(SubCategoryItem item) {
    selectedSubCategoryItem = std::move(item);
    solvedSubCategoryBefore = selectedSubCategoryItem.solved != 0;
    wordsToFind = SqliteManager::getWordsOfSubCategory(selectedSubCategoryItem.id);
    currentWordIndex = 0;
    // When the read failed, the new level stays selected all the same.
    return SqliteManager::readResult() == SQLITE_OK;
}

// Empties only the grid's text and rows; the other fields, such as `id` and `solved`, stay
// readable.
void GameData::clearSubCategoryItem() {
    selectedSubCategoryItem.gridText.clear();
    selectedSubCategoryItem.rows.clear();
}

void GameData::clearWords() {
    wordsToFind.clear();
}

MainCategoryItem* GameData::getMainCategoryItem() {
    if (mainListData.empty()) {
        static MainCategoryItem standIn;
        // Emptied at each call, so that nothing a caller wrote into it is seen by the next.
        standIn = {};
        return &standIn;
    }
    return &mainListData[std::min<std::size_t>(mainListDataIndex, mainListData.size() - 1)];
}

// An empty word list passes the first test, and the grid then decides alone.
bool GameData::isSubCategoryCompletelySolved(Grid* grid) {
    return std::ranges::all_of(wordsToFind, &Word::solved) && grid->isSubCategoryCompletelySolved();
}

bool GameData::isMainCategoryCompletelySolved() {
    return getMainCategoryItem()->isComplete();
}

bool GameData::isGameCompletelySolved() {
    return std::ranges::all_of(mainListData, &MainCategoryItem::isComplete);
}
