#pragma once

#include "core/Records.h"

class Grid;

/// The game in progress: the packs of the selected language, the selected pack and level, and that level's words.
class GameData {
public:
    /// In view order.
    static inline std::vector<MainCategoryItem> mainListData;
    static inline unsigned mainListDataIndex = 0;
    static inline SubCategoryItem selectedSubCategoryItem;
    /// The selected level is a replay.
    static inline bool solvedSubCategoryBefore = false;
    static inline std::vector<Word> wordsToFind;
    /// The active word, and the word of the last successful swipe.
    static inline int currentWordIndex = 0;
    static inline int lastFoundWordIndex = 0;
    /// Makes the level view skip its next refresh.
    static inline bool syncExpandedCompletedMainCatItems = false;

    /// Selects a level and reads its words. False when they could not be read.
    static bool setSubCategoryItem(SubCategoryItem item);
    static SubCategoryItem* getSubCategoryItem() { return &selectedSubCategoryItem; }
    static void clearSubCategoryItem();
    static void clearWords();

    /// Never null: the last pack when the index lies beyond the list, and an empty one when there are no packs.
    static MainCategoryItem* getMainCategoryItem();
    static unsigned getMainListDataIndex() { return mainListDataIndex; }
    static void setMainListDataIndex(unsigned index) { mainListDataIndex = index; }

    /// Every word is solved and every tile of the grid is used.
    static bool isSubCategoryCompletelySolved(Grid* grid);
    static bool isMainCategoryCompletelySolved();
    static bool isGameCompletelySolved();
};
