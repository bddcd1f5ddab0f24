#include "harness/Playing.h"

#include "board/Grid.h"
#include "board/LetterBox.h"
#include "board/UndoButton.h"
#include "board/WordBoxes.h"
#include "core/GameData.h"
#include "core/SqliteManager.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Input.h"
#include "engine/scene/Stage.h"

#include <algorithm>
#include <stdexcept>

using namespace engine;

namespace playing {

GameScene* screen(const Harness& game) {
    for (Node* child : game.scene()->children())
        if (auto* found = dynamic_cast<GameScene*>(child))
            return found;
    return nullptr;
}

GameScene* pushLevel(GameHarness& game, int pack, int level) {
    if (!runtimeExists()) {
        game.makeReturningPlayer();
        game.launchBlank();
        CommonScene::tutorial_viewed = true;
    }
    SqliteManager::getMainList(GameData::mainListData);
    GameData::setMainListDataIndex(pack - 1);
    SubCategoryItem item;
    SqliteManager::getSubCategoryItemByLevel(GameData::getMainCategoryItem()->id, level, item);
    GameData::setSubCategoryItem(item);
    stage().push(GameScene::createScene());
    game.step();
    return screen(game);
}

GameScene* openLevel(GameHarness& game, int pack, int level) {
    GameScene* opened = pushLevel(game, pack, level);
    if (!awaitBoard(game))
        throw std::runtime_error("the level didn't start");
    return opened;
}

bool takesSwipes(const Harness& game) {
    const GameScene* play = screen(game);
    return play && play->isPlaying() && input().isEnabled() && play->grid->touchEnabled;
}

bool awaitBoard(Harness& game, float seconds) {
    return game.runUntil([&] { return takesSwipes(game); }, seconds);
}

Vec2 trace(Harness& game, const LetterPath& path) {
    const Weak<Grid> grid = screen(game)->grid;
    Vec2 finger;
    for (const auto& cell : path) {
        if (!grid)
            break;
        finger = grid->toWorld(grid->cellCentre(cell.first, cell.second));
        if (&cell == &path.front())
            game.down(finger);
        else
            game.move(finger);
        game.step();
    }
    return finger;
}

void swipe(Harness& game, const LetterPath& path) {
    game.up(trace(game, path));
}

bool swipeWord(Harness& game, const std::string& word) {
    Grid* grid = screen(game)->grid;
    const std::vector<LetterPath> paths = grid ? grid->findLetterPositions(word) : std::vector<LetterPath>{};
    if (!paths.empty())
        swipe(game, paths.front());
    return !paths.empty();
}

bool findActiveWord(Harness& game) {
    if (!awaitBoard(game))
        return false;
    const Word& word = GameData::wordsToFind.at(GameData::currentWordIndex);
    return swipeWord(game, word.word) && !word.stillToFind;
}

bool solveLevel(Harness& game) {
    while (std::ranges::any_of(GameData::wordsToFind, &Word::stillToFind))
        if (!findActiveWord(game))
            return false;
    return true;
}

void pressHint(Harness& game, HintType type) {
    const GameScene* play = screen(game);
    game.tap(type == HintType::SingleLetter ? play->singleHintBtn
             : type == HintType::WholeWord  ? play->multipleHintBtn
                                            : play->revealWordAndLocBtn);
}

void pressUndo(Harness& game) {
    game.tap(screen(game)->undoBtn);
}

std::string boardText(const Harness& game) {
    const Grid* grid = screen(game)->grid;
    std::string text;
    for (int row = grid->rows - 1; row >= 0; --row)
        for (int column = 0; column < grid->cols; ++column)
            text += grid->tileData[column][row].occupied ? grid->tileAt(column, row)->letter : ".";
    return text;
}

std::string slotText(const Harness& game, std::size_t word) {
    std::string text;
    for (const LetterBox* box : screen(game)->wordBoxes->letterBoxes(word)) {
        const LetterButton* tile = box->getNormalLB() ? box->getNormalLB() : box->getHintLB();
        text += tile && tile->isShown() ? tile->letter : "_";
    }
    return text;
}

} // namespace playing
