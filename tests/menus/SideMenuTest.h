/*
 * Drives the side menu through taps and keys, waiting for each effect before the next step, so a
 * test built on this fixture reads as a list of moves. Everything starts from a launched start
 * screen, and the helpers look the screen and menu up afresh on each call.
 */
#pragma once

#include "core/Language.h"
#include "core/Text.h"
#include "engine/scene/Input.h"
#include "menus/side_menu/MainMenu.h"
#include "platform/SDK.h"
#include "scenes/common/CommonScene.h"
#include "scenes/dialogs/Toast.h"
#include "support/Fixtures.h"

/// A returning player who works the side menu by touches.
class SideMenuTest : public GameTest {
protected:
    /// Longer than any chain of the menu's animations.
    static constexpr float kSettleTime = 3;

    void start() {
        makeReturningPlayer();
        ASSERT_TRUE(launchToStartScreen());
    }

    static CommonScene* screen() { return SDK::common_scene; }
    static MainMenu* menu() { return screen()->mainMenu; }

    void tapAndWait(const engine::Node* node) {
        ASSERT_NE(node, nullptr);
        tap(node);
        ASSERT_TRUE(awaitInput());
    }
    void openMenu() {
        tapAndWait(screen()->menuBtn);
        ASSERT_NE(menu(), nullptr);
    }
    void openCard(unsigned row) {
        if (!menu())
            openMenu();
        // The row is read only after the menu has been opened, since the menu pointer is null
        // while it is closed.
        tapAndWait(menu()->rows[row]);
        ASSERT_EQ(menu()->openRow, menu()->rows[row]);
    }
    // Waits for the menu itself to go, not only for input to come back.
    void closeMenu() {
        tap(screen()->menuBtn);
        ASSERT_TRUE(runUntil([] { return !menu(); }));
    }

    /// The notice of a save that failed comes up, and is dismissed.
    void dismissNotice(int text) {
        // The back key waits for the label, up to two seconds, so that it meets the notice and not
        // what lies beneath.
        ASSERT_TRUE(runUntil([&] { return findLabel(text) != nullptr; }, 2));
        back();
        ASSERT_TRUE(runUntil([] { return !screen()->childNamed(Toast::kName); }));
    }

    engine::Node* flag(const std::string& code) const { return findImage("lang_icon/" + code + ".png"); }
    engine::Node* knob() const { return findImage("knob_up.png"); }
    bool shows(int text) const { return findText(Language::getLabel(text)); }
};
