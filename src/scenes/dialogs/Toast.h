#pragma once

#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Layout.h"
#include "scenes/common/Overlay.h"

/// A short message on a banner that drips in from the top of the screen. Any touch or the back key sends it away.
/// `CommonScene::showToast` is the way to open one.
class Toast : public Overlay<engine::Layout> {
public:
    static constexpr const char* kName = "toast";

    static Toast* create(CommonScene* screen) { return engine::make<Toast>(screen); }
    bool init(CommonScene* screen);

    /// The toast must have its parent. Input is switched on when the drop-in ends, or is cut short.
    void show(const std::string& message);
    void hide() { navigateBack(); }
    /// Takes the message back, as it no longer holds: one that has yet to show goes at once with its backdrop, as
    /// though it had never come, and one that shows leaves as a touch sends it.
    void withdraw();
    void navigateBack() override;

protected:
    /// One step of the drop-in.
    void update(float seconds) override;
    void onRemoved() override;

private:
    void createText();
    void finishClosing();

    engine::Label* textLabel = nullptr;
    engine::Sprite* banner = nullptr;
    int step = 1;
    std::string text;
    float cutoutHeight = 0;
};
