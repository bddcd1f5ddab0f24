#include "menus/side_menu/LanguageContentBox.h"

#include "core/ConfigManager.h"
#include "core/Language.h"
#include "core/PressFeedback.h"
#include "core/SaveRetry.h"
#include "core/SoundManager.h"
#include "core/SqliteManager.h"
#include "core/UIHelper.h"
#include "engine/scene/Input.h"

#include <algorithm>
#include <array>
#include <numbers>

using namespace engine;

namespace {

/// The circle's rows from the top, for the flags in their anticlockwise order. They slide in row by row.
constexpr std::array<std::size_t, 7> kGroupOfFlag{0, 1, 2, 3, 3, 2, 1};

constexpr int kPageZ = 40;
constexpr float kFlightTime = 0.7f;
constexpr float kInputPause = 0.5f;
/// A frame and a bit: a choice that waits for the save is tried again this often, each try a short one.
constexpr float kStoreRetryInterval = 0.02f;
constexpr const char* kStoreTimer = "store";

/// Names the flag after its slot, such as "2_1".
void joinGroup(FocusGrid& grid, std::size_t group, Node* flag) {
    grid.resize(std::max(grid.size(), group + 1));
    flag->setName(std::to_string(group) + "_" + std::to_string(grid[group].size()));
    grid[group].push_back(flag);
}

void fly(Node* flag, Vec2 control1, Vec2 control2, Vec2 target, float scale) {
    flag->setRotation(0);
    flag->run(eased(Ease::CubicOut, together(bezierTo(kFlightTime, control1, control2, target),
                                             rotateBy(kFlightTime, 360), scaleTo(kFlightTime, scale))));
}

} // namespace

bool LanguageContentBox::init(Size size, float margin, FocusGrid& grid, MenuRow* card) {
    initPage(size);
    row = card;

    const std::vector<Locale> others = SqliteManager::getFlags(ConfigManager::locale.id);
    const float radius = 0.4f * width() - margin / 2;
    for (std::size_t i = 0; i < others.size(); ++i) {
        const float turns = 0.25f + static_cast<float>(i) / static_cast<float>(others.size());
        Button* flag = createFlag(others[i]);
        flag->setPosition(centre() + Vec2::fromAngle(turns * 2 * std::numbers::pi_v<float>) * radius);
        flag->setOpacity(0);
        addChild(flag);
        // A flag in no group never fades in, and so must not be pressed.
        if (i < kGroupOfFlag.size()) {
            joinGroup(grid, kGroupOfFlag[i], flag);
            flagBtnOnClickListener(flag, true);
        }
    }
    return true;
}

Button* LanguageContentBox::createFlag(const Locale& locale) {
    Button* flag = Button::create(imageFile("lang_icon/" + locale.flag));
    flag->setTag(locale.id);
    return flag;
}

void LanguageContentBox::flagBtnOnClickListener(Button* flag, bool commit) {
    flag->setTouchHandler([this, commit](Widget* sender, TouchPhase phase) {
        if (swapping || storing || sender->parent() != this)
            return;
        if (!showPress(sender, phase) || sender->tag() == ConfigManager::locale.id)
            return;
        SoundManager::sfx(sound::kClick);
        changeIconsPosition(sender, commit);
    });
}

void LanguageContentBox::changeIconsPosition(Node* flag, bool commit) {
    if (std::exchange(swapping, true))
        return;
    input().setEnabled(false);
    Node* former = std::exchange(currentFlag, flag);
    row->accessory = flag;
    handOverSlot(flag, former);

    const Vec2 onCard = former->position();
    const Vec2 onCircle = flag->position();
    UIHelper::changeParent(flag, row);
    UIHelper::changeParent(former, this);
    setZOrder(kPageZ);
    row->setZOrder(kPageZ - 1);
    fly(flag, {flag->x(), onCard.y}, onCard, onCard, MenuRow::kFlagScale);
    fly(former, former->position(), {former->x(), onCircle.y}, onCircle, 1);
    if (!commit) {
        former->setOpacity(0);
        flag->setOpacity(255);
    }

    run(after(kFlightTime, [this, commit, flag, former] {
        swapping = false;
        if (commit)
            commitLanguage(flag, former);
        else
            enableInput();
    }));
}

void LanguageContentBox::commitLanguage(Node* flag, Node* former) {
    const auto tryToStore = [this, flag, former] {
        if (SqliteManager::setSelectedLocale(flag->tag())) {
            storing = false;
            stopTimer(kStoreTimer);
            selectLanguage();
            enableInput();
            return;
        }
        if (SaveRetry::isHeldByAnother())
            return;
        // The flags trade places again, so that the card shows the language that is stored and shown.
        storing = false;
        stopTimer(kStoreTimer);
        changeIconsPosition(former, false);
        flag->setOpacity(255);
    };
    storing = true;
    tryToStore();
    if (!storing)
        return;
    // Input stays with the player meanwhile, to dismiss the notice or leave the page; should the menu go, the choice
    // goes with it, and the tries end.
    enableInput();
    startTimer(kStoreTimer, kStoreRetryInterval, [tryToStore, tries = SaveRetry::Tries()] { tryToStore(); });
}

void LanguageContentBox::handOverSlot(Node* from, Node* to) {
    for (std::vector<Node*>& group : row->focusGrid)
        std::ranges::replace(group, from, to);
    to->setName(from->name());
}

void LanguageContentBox::selectLanguage() {
    Language::checkLanguage();
    if (languageChangeHandler)
        languageChangeHandler();
}

void LanguageContentBox::enableInput() {
    run(after(kInputPause, [] { input().setEnabled(true); }));
}
