#pragma once

#include "engine/render/Picture.h"
#include "engine/text/Label.h"
#include "engine/ui/Widget.h"

namespace engine {

class Sprite;

/// A widget with a picture for each state and an optional title, anchored at its middle. It starts with the size of
/// its normal picture, which is stretched to any other; without a picture it is as large as its title.
class Button : public Widget {
public:
    /// A state without a picture shows the normal one.
    static Button* create(const Picture& normal = {}, const Picture& pressed = {}, const Picture& disabled = {}) {
        return make<Button>(normal, pressed, disabled);
    }
    bool init(const Picture& normal = {}, const Picture& pressed = {}, const Picture& disabled = {});

    Button();

    /// See `Sprite::setSliced`.
    void setSliced(bool sliced);

    std::string titleText() const;
    void setTitleText(const std::string& text);
    void setTitleFont(const Font& font);
    /// The title follows the button's tint until it is given a colour of its own.
    void setTitleColor(Color color);
    /// The title is put in the middle when it is made and whenever the button's size changes, and not otherwise.
    Label* titleLabel();

    std::string shownText() const override { return titleText(); }
    std::string shownImage() const override;

protected:
    void onResize() override;
    void onStateChanged() override;

private:
    void showPicture();
    void fitToTitle();

    Picture normalPicture_;
    Picture pressedPicture_;
    Picture disabledPicture_;
    Sprite* sprite_;
    Label* title_ = nullptr;
};

} // namespace engine
