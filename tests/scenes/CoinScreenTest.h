#pragma once

#include "core/HintManager.h"
#include "core/Language.h"
#include "core/UIHelper.h"
#include "engine/scene/Input.h"
#include "platform/SDK.h"
#include "scenes/common/CommonScene.h"
#include "support/Fixtures.h"

/// A returning player on the real screens, and the coins earned there.
class CoinScreenTest : public GameTest {
protected:
    CoinScreenTest() { makeReturningPlayer(); }

    void start() {
        ASSERT_TRUE(launchToStartScreen());
        takeEarnings();
    }

    static CommonScene* screen() { return SDK::common_scene; }

    /// The coins gained since the last call.
    int takeEarnings() {
        const int before = std::exchange(balance, HintManager::getRemaining());
        return balance - before;
    }

    /// Lets every payment, video and animation end.
    void settle() { run(4); }

    /// Input is on, and no overlay or backdrop is left.
    static bool isClear() {
        return engine::input().isEnabled() && screen()->backStack.empty() && !screen()->childNamed(UIHelper::kBlurName);
    }

private:
    int balance = 0;
};
