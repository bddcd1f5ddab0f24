/*
 * Builds the side menu's contents and works out where they rest while no card is open. `init`
 * makes the header, version, cards and back button in that order: the cards' layout is sized from
 * the header, and the back button is added to that layout. A card's row index in the table becomes
 * its tag, from which its text and its place are found later. The place methods compute from
 * current sizes, and the animations ask them for their targets.
 */
#include "menus/side_menu/MainMenu.h"

#include "core/AnimationManager.h"
#include "core/ConfigManager.h"
#include "core/Language.h"
#include "core/PressFeedback.h"
#include "core/SoundManager.h"
#include "core/Typography.h"
#include "core/UIHelper.h"
#include "engine/scene/Stage.h"
#include "menus/side_menu/LanguageContentBox.h"
#include "platform/SDK.h"
#include "scenes/common/CommonScene.h"
#include "scenes/common/LocaleAware.h"

#include <array>

using namespace engine;

namespace {

// One row of the menu. `text` is a label id, so the text can be looked up again when the language
// changes.
struct Card {
    int text;
    const char* icon;
    /// What a card without a page opens; false when nothing could open it.
    bool (*open)();
    /// The toast for then.
    int notOpened;
};

/// By row index.
constexpr std::array<Card, 6> kCards{{
    {Text::kMoreGames, "ic_privacy.png", SDK::showMoreGames, Text::kPageNotOpened},
    {Text::kHelpCentre, "ic_help_center.png", nullptr, 0},
    {Text::kContactUs, "ic_email.png", SDK::sendSupportEmail, Text::kMailNotOpened},
    {Text::kRateGame, "ic_rate_us.png", SDK::openRateUs, Text::kPageNotOpened},
    {Text::kLanguage, "ic_lang.png", nullptr, 0},
    {Text::kSound, "ic_snd.png", nullptr, 0},
}};

/// Over the pages, since a full one reaches down to it.
constexpr int kBackButtonZ = 1;
constexpr int kSoundIconFrames = 16;
constexpr float kTitleFontSize = 55;
constexpr float kCardFontSize = 45;
constexpr float kLabelFadeTime = 0.2f;

TextRun cardText(const std::string& text) {
    return {text, boldFont(kCardFontSize), ConfigManager::primary_color};
}

// Relies on the text being the label's only run, at index 0.
void replaceText(RichText* label, TextRun text) {
    label->removeRun(0);
    label->insert(0, std::move(text));
}

} // namespace

bool MainMenu::init(Node* icon, std::vector<Picture> frames, LocaleAware* screen) {
    localeAware = screen;
    closeIcon = icon;
    closeIconFrames = std::move(frames);
    notifyNavigationController(dynamic_cast<CommonScene*>(screen));
    setSize(visibleSize());
    setTouchEnabled(true);

    createTopPanel();
    createVersion();
    createMenuRows();
    createBackButton();
    return true;
}

void MainMenu::createTopPanel() {
    // The cut-out's height is added on top: at a menu height of 2000 and a cut-out of 80 the
    // header is 280 + 80 = 360 high.
    header = Layout::create({width(), headerRoom() + UIHelper::getCutoutHeight()});
    header->setY(height());
    header->setBackgroundColor(ConfigManager::secondary_color);
    addChild(header);

    headerCover = Layout::create(header->size());
    headerCover->setY(header->height());
    headerCover->setBackgroundColor(ConfigManager::secondary_color);
    header->addChild(headerCover);

    titleText = RichText::create();
    titleText->append({Language::getLabel(Text::kSettings), boldFont(kTitleFontSize), kWhite});
    titleText->setAnchor(anchor::kTop);
    titleText->setPosition(titlePlace());
    header->addChild(titleText);
}

void MainMenu::createVersion() {
    versionLabel = makeLabel("v " + SDK::getAppVersion(), mediumFont(36), ConfigManager::fail_bg_color);
    versionLabel->setPosition(versionPlace());
    versionLabel->setScale(0);
    addChild(versionLabel);
}

void MainMenu::createMenuRows() {
    const float bottom = bottomHeightFraction * height();
    rowsLayout = Layout::create({width(), height() - header->height() - bottom});
    rowsLayout->setY(bottom);
    rowsLayout->setTouchEnabled(true);
    addChild(rowsLayout);
    margin = 0.05f * width();
    // With a menu height of 2000 and a header of 360, the layout is 1560 high and a row 259.5; the
    // half units leave 3 free above the top card.
    rowHeight = rowsLayout->height() / kCards.size() - 0.5f;

    languageFlag = LanguageContentBox::createFlag(ConfigManager::locale);
    languageFlag->setScale(MenuRow::kFlagScale);
    AnimationManager::getAnim("ic_sound%04d.png", kSoundIconFrames, soundIconFrames);
    soundIcon = Sprite::create();
    // The first frame shows sound on and the last sound off; without frames the icon gets no
    // picture here.
    if (!soundIconFrames.empty())
        soundIcon->setPicture(SoundManager::isEnabled() ? soundIconFrames.front() : soundIconFrames.back());

    std::array<Node*, kCards.size()> accessories{};
    accessories[languageRowIndex] = languageFlag;
    accessories[soundRowIndex] = soundIcon;
    for (unsigned index = 0; index < kCards.size(); ++index) {
        const Card& card = kCards[index];
        std::function<void()> action;
        // Without `open` the action stays empty, and calling it would throw, so such a card must
        // have its page before `cardClicked` gets to it.
        if (card.open)
            action = [this, card] {
                if (!card.open())
                    if (auto* scene = dynamic_cast<CommonScene*>(localeAware))
                        scene->showToast(Language::getLabel(card.notOpened));
            };
        createMenuRow(index, card.icon, accessories[index], Language::getLabel(card.text), std::move(action));
    }
}

void MainMenu::createMenuRow(unsigned index, const std::string& iconFrame, Node* accessory, const std::string& text,
                             std::function<void()> action) {
    MenuRow* card = rows.emplace_back(MenuRow::create());
    card->setSize({width() - 2 * margin, rowHeight});
    // Set before the position, since `cardPlace` reads the tag.
    card->setTag(static_cast<int>(index));
    card->setCascadeOpacity(true);
    card->setAnchor(anchor::kTop);
    card->setPosition(cardPlace(card));
    card->setBackgroundPicture(sheetFrame("menu_card.png"));
    card->action = std::move(action);
    card->setTouchEnabled(true);
    card->setTouchHandler([this, card](Widget*, TouchPhase phase) { onCardTouch(card, phase); });
    rowsLayout->addChild(card);

    ImageView* icon = ImageView::create(sheetFrame(iconFrame));
    icon->setAnchor(anchor::kLeft);
    icon->setPosition({margin, rowHeight / 2});
    card->addChild(icon);

    // The label ends a margin before the card's edge, or two margins before an accessory's centre.
    // With a card of 900, a margin of 50 and an accessory 100 wide, the centre is at 800 and the
    // label ends at 700.
    float labelEnd = card->width() - margin;
    if (accessory) {
        card->accessory = accessory;
        accessory->setPosition({card->width() - margin - accessory->scaledSize().width / 2, rowHeight / 2});
        card->addChild(accessory);
        labelEnd = accessory->x() - 2 * margin;
    }

    card->label = RichText::create();
    card->label->append(cardText(text));
    card->label->setAnchor(anchor::kLeft);
    card->label->setPosition({icon->x() + icon->width() + margin / 2, rowHeight / 2});
    card->label->setBox({labelEnd - card->label->x(), rowHeight});
    card->addChild(card->label);
}

void MainMenu::createBackButton() {
    backButton = Button::create(sheetFrame("menu_back.png"));
    backButton->setColor(ConfigManager::secondary_color);
    backButton->setPosition(backButtonPlace());
    setClickAction(backButton, [this] { onBackButtonClick(); });
    rowsLayout->addChild(backButton, kBackButtonZ);
}

void MainMenu::updateLabels() {
    for (MenuRow* card : rows) {
        const TextRun text = cardText(Language::getLabel(kCards[card->tag()].text));
        // The open card is the only one on show, and changes gently.
        if (card == openRow)
            animateLabel(card->label, text.text, text.font, text.color);
        else
            replaceText(card->label, text);
        if (card->page)
            card->page->updateLabels();
    }
    animateLabel(titleText, Language::getLabel(Text::kSettings), boldFont(kTitleFontSize), kWhite);
    localeAware->updateProgressState();
}

// The text changes halfway, while the label is faded out, so the whole takes 0.4 seconds. The run
// is captured by value, as the call comes after this method has returned.
void MainMenu::animateLabel(RichText* label, const std::string& text, const Font& font, Color color) {
    const TextRun run{.text = text, .font = font, .color = color, .tag = 1};
    label->run(sequence(fadeOut(kLabelFadeTime), call([=] { replaceText(label, run); }), fadeIn(kLabelFadeTime)));
}

// In the rows layout's coordinates, for a card anchored at its top: with rows of 259.5, row 0 has
// its top at 259.5 and row 4 at 1297.5.
Vec2 MainMenu::cardPlace(const MenuRow* card) const {
    return {width() / 2, static_cast<float>(card->tag() + 1) * rowHeight};
}

// Centres the title, anchored at its top, in the room below the cut-out: with 280 of room and a
// title 60 high, it reaches from 170 down to 110.
Vec2 MainMenu::titlePlace() const {
    return {width() / 2, (headerRoom() + titleText->height()) / 2};
}

Vec2 MainMenu::versionPlace() const {
    return size().at(0.5f, bottomHeightFraction / 2);
}

// Relative to the rows layout, whose own `y` is taken off to reach the screen's bottom edge; half
// the button's height more puts it just out of sight.
Vec2 MainMenu::backButtonPlace() const {
    return {width() / 2, -rowsLayout->y() - backButton->height() / 2};
}

Vec2 MainMenu::menuButtonPlace() const {
    return {menuButton()->x(), height() - header->height() + headerRoom() / 2};
}

float MainMenu::headerRoom() const {
    return topHeightFraction * height();
}
