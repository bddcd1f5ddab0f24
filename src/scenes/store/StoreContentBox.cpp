/*
 * Builds the body of the coin store as a column of rows parted by thin lines, each with an icon
 * cell, a text cell and a price cell. A row carries its product id as its name, which a tap passes
 * on to StoreView::buy after a short delay. Building a row appends to rows, priceLabels and
 * confirmingLabels, so one index means the same pack in all three. Prices are lined up after the
 * last row, since their common left edge depends on the widest.
 */
#include "scenes/store/StoreContentBox.h"

#include "core/ConfigManager.h"
#include "core/Language.h"
#include "core/SoundManager.h"
#include "core/StringUtil.h"
#include "core/Typography.h"
#include "engine/scene/Stage.h"
#include "platform/CoinPacks.h"
#include "platform/SDK.h"
#include "scenes/common/CommonScene.h"
#include "scenes/store/StoreView.h"

#include <algorithm>

using namespace engine;

namespace {

// The three shares add up to 1, so the cells of a row fill the box's width.
constexpr float kIconShare = 0.2f;
constexpr float kTextShare = 0.55f;
constexpr float kPriceShare = 0.25f;
/// How much of its cell a price may fill, leaving it a margin from the card's edge as wide as the texts have.
constexpr float kPriceRoom = 0.84f;
constexpr float kBuyDelay = 0.2f;
/// Of the other rows while a purchase awaits its answer: until it has come, a tap on one only waits for it.
constexpr int kDimmedOpacity = 110;

constexpr Color kTitleColor{28, 28, 28};
constexpr Color kPressedRowColor{248, 248, 248};
constexpr Color kLineColor{241, 241, 241};

// Rows count from 0, so row 3 is the fourth pack, whose icon is coins_4.png.
struct Ribbon {
    std::size_t row;
    int text;
    Color color;
};

constexpr std::array<Ribbon, 2> kRibbons{{
    {3, Text::kPopular, ConfigManager::game_bg_color},
    {5, Text::kBestValue, ConfigManager::primary_color},
}};

Layout* badgeFor(std::size_t row) {
    const auto ribbon = std::ranges::find(kRibbons, row, &Ribbon::row);
    return ribbon == kRibbons.end() ? nullptr
                                    : StoreContentBox::createBadge(ribbon->color, Language::getLabel(ribbon->text));
}

std::string bonusLine(const SKU& product) {
    const CoinPack* pack = findCoinPack(product.productId);
    // A pack that is unknown or credits no extra coins gets an empty line. With 100 coins and a
    // credit of 120, the placeholder receives "20".
    if (!pack || pack->credit == pack->coins)
        return {};
    return StoreContentBox::format_str(Language::getLabel(Text::kBonusCoins),
                                       std::to_string(pack->credit - pack->coins));
}

Layout* createCell(Size size) {
    Layout* cell = Layout::create(size);
    // Lets showAwaitedPurchase dim a whole row by setting the opacity of the row alone.
    cell->setCascadeOpacity(true);
    return cell;
}

/// Leaves a label that fits as it is; a wider one wraps and shrinks into the box.
void confine(Label* label, Size box) {
    if (label->width() <= box.width && label->height() <= box.height)
        return;
    label->setAlignment(HAlign::Left, VAlign::Centre);
    label->setShrinkToFit(true);
    label->setBox(box);
}

void onRowTouch(Layout* row, TouchPhase phase) {
    if (phase == TouchPhase::Moved)
        return;
    row->setBackgroundColor(phase == TouchPhase::Began ? kPressedRowColor : kWhite);
    if (phase == TouchPhase::Began)
        return;
    SoundManager::sfx(sound::kClick);
    // The view is looked up when the delay has passed rather than at the tap, since the store may
    // have closed in between.
    row->run(after(kBuyDelay, [row] {
        if (SDK::common_scene && SDK::common_scene->storeView)
            SDK::common_scene->storeView->buy(row->name());
    }));
}

} // namespace

bool StoreContentBox::init(Size size, float inset, const std::vector<SKU>& products) {
    Layout::init(size);
    setAnchor(anchor::kBottom);
    setCascadeOpacity(true);
    setArrangement(Arrangement::Column);
    textInset = inset;

    addChild(drawHLine(width()));
    for (std::size_t i = 0; i < products.size(); ++i) {
        const SKU& product = products[i];
        // Each row gives up 1 for the line beneath it: a box 600 high with six products has rows
        // of 99. Without products the loop is skipped, so nothing is divided by zero.
        const float rowHeight = height() / static_cast<float>(products.size()) - 1;
        addChild(createStoreRow(rowHeight, kIconShare * width(), kTextShare * width(), kPriceShare * width(),
                                "coins_" + std::to_string(i + 1) + ".png", product.title, bonusLine(product),
                                product.price, badgeFor(i), product.productId));
        addChild(drawHLine(width()));
    }
    alignPrices(kPriceShare * width());
    return true;
}

Layout* StoreContentBox::createStoreRow(float rowHeight, float iconWidth, float textWidth, float priceWidth,
                                        const std::string& icon, const std::string& title, const std::string& bonus,
                                        const std::string& price, Layout* badge, const std::string& productId) {
    Layout* row = createCell({iconWidth + textWidth + priceWidth, rowHeight});
    row->setArrangement(Arrangement::Row);
    row->setName(productId);
    row->setBackgroundColor(kWhite);
    row->setTouchEnabled(true);
    row->setTouchHandler([row](Widget*, TouchPhase phase) { onRowTouch(row, phase); });
    // createPriceCell, called once below, appends this row's two labels, which keeps the three
    // lists in step.
    rows.push_back(row);

    Layout* iconCell = createCell({iconWidth, rowHeight});
    ImageView* coins = ImageView::create(sheetFrame(icon));
    coins->setPosition(iconCell->centre());
    iconCell->addChild(coins);

    row->addChild(iconCell);
    row->addChild(createTextCell({textWidth, rowHeight}, title, bonus, badge));
    row->addChild(createPriceCell({priceWidth, rowHeight}, price));
    return row;
}

// Stacks the title on the bonus line in a block, centres the block and then hangs the badge at the
// right. The bonus line is confined first because its height carries the title, the title last
// because its width depends on where the badge ends up.
Layout* StoreContentBox::createTextCell(Size size, const std::string& title, const std::string& bonus,
                                        Layout* badge) const {
    const float room = size.width - textInset;
    Label* bonusLabel = makeLabel(bonus, mediumFont(40), ConfigManager::secondary_color, anchor::kBottomLeft);
    confine(bonusLabel, {room, bonusLabel->lineHeight()});
    bonusLabel->setX(textInset / 2);

    Label* titleLabel = makeLabel(title, boldFont(40), kTitleColor, anchor::kBottomLeft);
    titleLabel->setName("desc");
    titleLabel->setPosition({textInset / 2, bonus.empty() ? 0 : bonusLabel->height()});

    // Counts the title's line height, not its label's height, so confining the title later to a
    // box of that same height leaves the centring intact.
    Layout* block = createCell({size.width, titleLabel->y() + titleLabel->lineHeight()});
    block->setName("center");
    block->setY((size.height - block->height()) / 2);
    block->addChild(bonusLabel);
    block->addChild(titleLabel);

    Layout* cell = createCell(size);
    cell->addChild(block);
    if (badge) {
        // The badge is anchored at its top right corner, so it sticks out above the cell by 4
        // percent: 4 in a cell 100 high.
        badge->setPosition(size.at(1, 1.04f));
        cell->addChild(badge);
    }
    // In a low row the badge hangs down beside the title.
    const bool besideBadge = badge && badge->bounds().y < block->bounds().top();
    // A badge beside the title costs it the badge's width: with room for 320 and a badge of 120,
    // the title gets 200.
    confine(titleLabel, {room - (besideBadge ? badge->width() : 0), titleLabel->lineHeight()});
    return cell;
}

Layout* StoreContentBox::createPriceCell(Size size, const std::string& price) {
    // Only a test store, such as the desktop's, reports a pack without a price, and its purchases cost nothing.
    const std::string& shown = price.empty() ? Language::getLabel(Text::kFreeTestPrice) : price;
    // Both labels are anchored at the middle of their left edge and get only their y here;
    // alignPrices sets x.
    Label* label = makeLabel(shown, boldFont(35), ConfigManager::secondary_color, {0, 0.5f});
    confine(label, {kPriceRoom * size.width, kPriceRoom * size.height});
    label->setY(size.height / 2);
    priceLabels.push_back(label);

    Label* confirming = makeLabel(Language::getLabel(Text::kConfirmingPurchase), boldFont(30),
                                  ConfigManager::secondary_color, {0, 0.5f});
    confine(confirming, {kPriceRoom * size.width, kPriceRoom * size.height});
    confirming->setY(size.height / 2);
    confirming->setVisible(false);
    confirmingLabels.push_back(confirming);

    Layout* cell = createCell(size);
    cell->addChild(label);
    cell->addChild(confirming);
    return cell;
}

// Sets the state of every row on each call, so it can be repeated at will and undoes an earlier
// mark without remembering it. An id that matches no row dims them all.
void StoreContentBox::showAwaitedPurchase(const std::optional<std::string>& productId) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const bool awaited = productId && rows[i]->name() == *productId;
        rows[i]->setOpacity(productId && !awaited ? kDimmedOpacity : 255);
        priceLabels[i]->setVisible(!awaited);
        confirmingLabels[i]->setVisible(awaited);
    }
}

void StoreContentBox::alignPrices(float columnWidth) {
    float widest = 0;
    for (const Label* label : priceLabels)
        widest = std::max(widest, label->width());
    // All prices start at the x that centres the widest: in a column of 100 with a widest price of
    // 60, each starts at 20, even one only 40 wide.
    for (Label* label : priceLabels)
        label->setX(std::max(0.f, (columnWidth - widest) / 2));
    for (Label* label : confirmingLabels)
        label->setX(std::max(0.f, (columnWidth - label->width()) / 2));
}

std::string StoreContentBox::format_str(const std::string& text, const std::string& value) {
    return StringUtil::fillPlaceholder(text, value);
}

// The badge takes its size from the scaled ribbon and the label is fitted into 80 percent of that,
// so the scale must be set first. createTextCell relies on the top right anchor.
Layout* StoreContentBox::createBadge(Color color, const std::string& text) {
    ImageView* ribbon = ImageView::create(sheetFrame("ribbon.png"));
    ribbon->setScale(getBadgeScale());
    ribbon->setColor(color);

    Layout* badge = createCell(ribbon->scaledSize());
    badge->setAnchor(anchor::kTopRight);
    ribbon->setPosition(badge->centre());
    badge->addChild(ribbon);

    Label* label = makeLabel(text, boldFont(36));
    fitCentred(label, {0.8f * badge->width(), 0.8f * badge->height()});
    label->setPosition(badge->centre());
    badge->addChild(label);
    return badge;
}

Layout* StoreContentBox::drawHLine(float width) {
    Layout* line = Layout::create({width, stage().contentScale()});
    line->setBackgroundColor(kLineColor);
    return line;
}
