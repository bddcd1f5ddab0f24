/*
 * Shows a row of day boxes with their coin rewards and opens by itself from `init`. The coin
 * pictures are loaded and measured first, as the largest sets both the card's width and the height
 * of the coin cells. `show` then builds the row, takes its size for the card and stacks button,
 * row and texts from the bottom up for `unfold`. The button closes through `navigateBack`, and
 * `coinMotion`, called once the dialog has closed, passes control to the collect callback.
 */
#include "scenes/dialogs/DailyRewardDialog.h"

#include "core/ConfigManager.h"
#include "core/DailyRewardManager.h"
#include "core/Language.h"
#include "core/PressFeedback.h"
#include "core/SoundManager.h"
#include "core/Typography.h"
#include "engine/render/Sprite.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kBackdropZ = 299;
// Follows the length of the reward table, so a longer table also needs a `coins_<number>.png` for
// each added day.
constexpr int kDays = DailyRewardManager::rewardAmount.size();
/// A coin cell's size over that of the largest coin picture.
constexpr float kCellRoom = 1.3f;
constexpr float kBoxGap = 1;
constexpr Color kCellColor{35, 47, 107};
constexpr float kRaysTurnTime = 7;

/// The word after a number of coins. Some languages say 1, 3 and 5 coins in three ways.
int coinsWordAfter(int amount) {
    // 1 takes kCoin. 3 and 22 end in 2 to 4 and take kCoinsAfterFew, but 13 falls in the exception
    // from 12 to 14 and takes kCoins, as do 5 and 21.
    const int last = amount % 10;
    const int lastTwo = amount % 100;
    if (amount == 1)
        return Text::kCoin;
    return last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14) ? Text::kCoinsAfterFew : Text::kCoins;
}

std::string amountText(int amount) {
    return std::to_string(amount) + " " + Language::getLabel(coinsWordAfter(amount));
}

std::string dayText(int number) {
    return Language::getLabel(Text::kDay) + " " + std::to_string(number);
}

// Shared by the measuring in `getDays` and the fitting in `createCaption`, so that a size found by
// the one holds for the other.
float captionWidth(float boxWidth) {
    return 0.9f * boxWidth;
}

/// The largest size, up to the font's own, at which every text fits one line of the width.
Font fittingAll(const Font& font, float width, const std::vector<std::string>& texts) {
    Font fitting = font;
    for (const std::string& text : texts) {
        // Each probe starts from the full font, not from the size reached so far, so the order of
        // the texts doesn't matter.
        Label* probe = Label::create(text, font);
        fitCentred(probe, {width, 0});
        fitting.size = std::min(fitting.size, probe->fittedFontSize());
    }
    return fitting;
}

Label* createCaption(const std::string& text, const Font& font, float boxWidth, bool isToday) {
    // Pink can hardly be read on the pink of today's box.
    const Color color = isToday ? kCellColor : ConfigManager::fail_bg_color;
    Label* label = makeLabel(text, font, color, anchor::kBottom);
    fitCentred(label, {captionWidth(boxWidth), 0});
    return label;
}

} // namespace

bool DailyRewardDialog::init(Node* parent, std::function<void()> collect, int today) {
    onCollect = std::move(collect);
    day = today;

    Size largest;
    for (int number = 1; number <= kDays; ++number) {
        ImageView* coins = ImageView::create(sheetFrame("coins_" + std::to_string(number) + ".png"));
        largest = {std::max(largest.width, coins->width()), std::max(largest.height, coins->height())};
        coinImages.push_back(coins);
    }
    // With a largest picture 100 wide, a column is 130 and seven of them make 910; `getDays`
    // divides the width by the days again. This has to come before `show`, which reads the card's
    // width.
    CardDialog::init(parent, kDays * kCellRoom * largest.width, kBackdropZ);
    show(parent, kCellRoom * largest.height, day);
    return true;
}

void DailyRewardDialog::show(Node* parent, float cellHeight, int today) {
    // The row takes its column width from the card's present width, so it must be built before the
    // card grows to the row's size. The items below are then centred on the final width.
    daysRow = getDays(cellHeight, today);
    setSize(daysRow->size());

    collectButton = createButton(Language::getLabel(Text::kCollect), std::bind_front(&DailyRewardDialog::hide, this));
    collectButton->setAnchor(anchor::kBottom);
    messageLabel = createLine(Language::getLabel(Text::kComeBackDaily), mediumFont(46));
    titleLabel = createLine(Language::getLabel(Text::kDailyReward), boldFont(50));

    std::vector<Item> contents;
    float top = margin;
    const auto stack = [&](Node* node, float enterDelay, float leaveDelay) {
        contents.push_back({node, {width() / 2, top}, enterDelay, leaveDelay});
        top += node->height() + margin;
    };
    // The items enter from the bottom up and leave from the top down: the button comes first and
    // goes last, the title the other way round.
    stack(collectButton, 0, 0.3f);
    stack(daysRow, 0.25f, 0.2f);
    stack(messageLabel, 0.5f, 0.1f);
    stack(titleLabel, 0.75f, 0);
    // The days pass in front of the texts.
    daysRow->setZOrder(1);
    unfold(parent, top, std::move(contents));
}

Node* DailyRewardDialog::getDays(float cellHeight, int today) {
    Layout* row = Layout::create();
    row->setCascadeOpacity(true);
    row->setAnchor(anchor::kBottom);

    const float boxWidth = width() / kDays;
    std::vector<std::string> days;
    std::vector<std::string> amounts;
    for (int number = 1; number <= kDays; ++number) {
        days.push_back(dayText(number));
        amounts.push_back(amountText(DailyRewardManager::rewardAmount[static_cast<std::size_t>(number - 1)]));
    }
    // Both fonts must be set before the first `createDayBox`, which makes its captions with them.
    dayFont = fittingAll(mediumFont(34), captionWidth(boxWidth), days);
    amountFont = fittingAll(mediumFont(30), captionWidth(boxWidth), amounts);

    int number = 1;
    for (const int amount : DailyRewardManager::rewardAmount) {
        Node* box = createDayBox(boxWidth, cellHeight, amount, number, number == today);
        box->setX(margin + static_cast<float>(number - 1) * (boxWidth + kBoxGap));
        row->addChild(box);
        // Set anew for each box, so the last one leaves the full width. Seven boxes of 130 with
        // gaps of 1 come to 916 plus a margin at either end.
        row->setSize({box->x() + boxWidth + margin, box->height()});
        ++number;
    }
    return row;
}

Node* DailyRewardDialog::createDayBox(float boxWidth, float cellHeight, int amount, int number, bool isToday) {
    Layout* box = Layout::create();
    box->setCascadeOpacity(true);
    box->setBackgroundPicture(sheetFrame("dialog_header.png"));
    if (isToday)
        box->setBackgroundPictureColor(ConfigManager::game_bg_color);

    Node* dayLabel = createCaption(dayText(number), dayFont, boxWidth, isToday);
    Node* cell = createCoinCell({boxWidth, cellHeight}, number, isToday);
    Node* amountLabel = createCaption(amountText(amount), amountFont, boxWidth, isToday);

    // `top` is the lower edge of the next part, so the day's caption ends up lowest. With a margin
    // of 20 and parts 40, 130 and 30 high, they stand at 10, 60 and 200, and the box is 240 high.
    float top = margin / 2;
    for (Node* part : {dayLabel, cell, amountLabel}) {
        part->setPosition({boxWidth / 2, top});
        box->addChild(part);
        top += part->height() + margin / 2;
    }
    box->setSize({boxWidth, top});
    return box;
}

Node* DailyRewardDialog::createCoinCell(Size cellSize, int number, bool isToday) {
    Layout* cell = Layout::create(cellSize);
    cell->setAnchor(anchor::kBottom);
    cell->setCascadeOpacity(true);
    cell->setCascadeColor(true);
    cell->setBackgroundColor(kCellColor);
    if (isToday) {
        Sprite* rays = Sprite::create(sheetFrame("rays_small.png"));
        rays->setPosition(cell->centre());
        rays->run(forever(rotateBy(kRaysTurnTime, 359)));
        cell->addChild(rays);
    }
    // The picture that `init` measured is used again here; the list starts at 0, the days at 1.
    ImageView* coins = coinImages[static_cast<std::size_t>(number - 1)];
    coins->setPosition(cell->centre());
    cell->addChild(coins);
    return cell;
}

void DailyRewardDialog::hide(Widget* sender, TouchPhase phase) {
    if (!showPress(sender, phase) || isClosing())
        return;
    SoundManager::sfx(sound::kClick);
    navigateBack();
}

void DailyRewardDialog::coinMotion() {
    removeBackdrop();
    // The callback is expected to remove the dialog, so no member should be used after this call.
    if (onCollect)
        onCollect();
}
