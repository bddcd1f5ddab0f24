/*
 * Creates the pages that the menu cards open and hangs each one on its card. createContentBoxes
 * attaches the sound, language and help pages and then marks them ready. Pages report changes
 * through callbacks, which play the sound icon or update the menu's labels, while the menu reaches
 * a page through its card's page pointer.
 */
#include "menus/side_menu/MainMenu.h"

#include "core/ConfigManager.h"
#include "menus/side_menu/HelpCenterContentBox.h"
#include "menus/side_menu/LanguageContentBox.h"
#include "menus/side_menu/PrivacyContentBox.h"
#include "menus/side_menu/SoundContentBox.h"

#include <algorithm>

// The pages behind the cards.

using namespace engine;

void MainMenu::createContentBoxes() {
    setSoundSwitch();
    setFlags();
    setHelpCenterContentBox();
    contentBoxesReady = true;
}

// With a 600 by 900 layout, margin 20, row height 120, a back button 100 high and the layout 100
// above versionPlace, below is 50 and above is 65, so the page gets 560 by 785.
Size MainMenu::findSuitableBoxSize() const {
    const float below = 1.5f * backButton->height() - (rowsLayout->y() - versionPlace().y);
    const float above = rowHeight / 2 + margin / 4;
    return {rowsLayout->width() - 2 * margin, rowsLayout->height() - below - above};
}

void MainMenu::attachPage(MenuRow* card, MenuPage* page) {
    page->setX(rowsLayout->width() / 2);
    rowsLayout->addChild(page);
    card->page = page;
}

void MainMenu::setSoundSwitch() {
    MenuRow* card = rows[soundRowIndex];
    SoundContentBox* page = SoundContentBox::create(findSuitableBoxSize(), margin, card->focusGrid);
    page->setMuteCallback([this](bool soundOn) { animateSoundIcon(soundOn); });
    attachPage(card, page);
}

void MainMenu::setFlags() {
    MenuRow* card = rows[languageRowIndex];
    LanguageContentBox* page = LanguageContentBox::create(findSuitableBoxSize(), margin, card->focusGrid, card);
    page->currentFlag = languageFlag;
    page->setLanguageChangeHandler([this] { updateLabels(); });
    page->flagBtnOnClickListener(languageFlag, true);
    attachPage(card, page);
}

void MainMenu::setHelpCenterContentBox() {
    MenuRow* card = rows[helpRowIndex];
    HelpCenterContentBox* page = HelpCenterContentBox::create(findSuitableBoxSize());
    // HelpCenterContentBox is given no grid to fill, so the whole page goes in as one node.
    card->focusGrid.push_back({page});
    attachPage(card, page);
}

void MainMenu::setPrivacyContentBox() {
    MenuRow* card = rows[moreGamesRowIndex];
    attachPage(card, PrivacyContentBox::create(scene, findSuitableBoxSize(), margin, card->focusGrid));
}

void MainMenu::animateSoundIcon(bool reverse) const {
    constexpr float kFrameTime = 0.05f;
    // Works on a copy, so reversing for sound on leaves soundIconFrames in its order.
    std::vector<Picture> frames = soundIconFrames;
    if (reverse)
        std::ranges::reverse(frames);
    soundIcon->stopActions();
    soundIcon->run(playFrames(std::move(frames), kFrameTime));
}

void MainMenu::toggleSound(bool persist) {
    // Before the page exists the cast gives null, and the call does nothing.
    if (auto* page = dynamic_cast<SoundContentBox*>(rows[soundRowIndex]->page))
        page->toggleSound(persist);
}

void MainMenu::replaceSelectedLangBtn() {
    auto* page = dynamic_cast<LanguageContentBox*>(rows[languageRowIndex]->page);
    if (Node* flag = page ? page->childTagged(ConfigManager::locale.id) : nullptr)
        page->changeIconsPosition(flag, false);
}
