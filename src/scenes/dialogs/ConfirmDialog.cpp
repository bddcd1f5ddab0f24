/*
 * Builds a question card in two stages: `create` stores the texts and callbacks on a new dialog,
 * and `show` turns them into buttons and labels, works out their places from the bottom up and
 * hands them to `unfold`. A tap records which button it was and starts closing through
 * `navigateBack`. `onClosed` then reads that record to choose the callback, and takes the dialog
 * out of the scene.
 */
#include "scenes/dialogs/ConfirmDialog.h"

#include "core/PressFeedback.h"
#include "core/SoundManager.h"
#include "core/Typography.h"
#include "core/UIHelper.h"
#include "engine/scene/Input.h"
#include "engine/scene/Stage.h"

using namespace engine;

namespace {

constexpr int kBackdropZ = 499;
constexpr float kMessageHeight = 50;

} // namespace

ConfirmDialog* ConfirmDialog::create(Node* parent, const std::string& title, const std::string& message,
                                     const std::string& button1Text, const std::string& button2Text,
                                     const Callback& onButton1, const Callback& onButton2) {
    auto* dialog = make<ConfirmDialog>(parent);
    dialog->title = title;
    dialog->message = message;
    dialog->button1Text = button1Text;
    dialog->button2Text = button2Text;
    dialog->onButton1 = onButton1;
    dialog->onButton2 = onButton2;
    return dialog;
}

bool ConfirmDialog::init(Node* parent) {
    const float share = UIHelper::isScreen4over3(visibleSize()) ? 0.8f : 0.9f;
    return CardDialog::init(parent, share * visibleSize().width, kBackdropZ);
}

Button* ConfirmDialog::createAnswer(const std::string& text) {
    Button* button = createButton(text, std::bind_front(&ConfirmDialog::onClick, this));
    button->setSize({width() / 3, button->height()});
    fitCentred(button->titleLabel(), {0.9f * button->width(), 0.95f * button->height()});
    return button;
}

void ConfirmDialog::show(Node* parent) {
    button1 = createAnswer(button1Text);
    if (!button2Text.empty())
        button2 = createAnswer(button2Text);
    messageLabel = createLine(message, mediumFont(46), kMessageHeight);
    titleLabel = createLine(title, boldFont(50));

    const Size button = button1->size();
    const float middle = width() / 2;
    // The free width is split into three equal gaps. On a card 900 wide the buttons are 300, the
    // gap is 100 and the spread 200, which puts the centres at 250 and 650; a lone button has no
    // spread and sits at 450.
    const float gap = (width() - 2 * button.width) / 3;
    const float spread = button2 ? (gap + button.width) / 2 : 0;
    const float buttonY = margin + button.height / 2;
    const float messageY = margin + button.height + margin;
    const float titleY = messageY + messageLabel->height() + margin;

    std::vector<Item> contents{{button1, {middle - spread, buttonY}, 0, 0.3f}};
    if (button2)
        contents.push_back({button2, {middle + spread, buttonY}, 0, 0.3f});
    contents.push_back({messageLabel, {middle, messageY}, 0.25f, 0.1f});
    contents.push_back({titleLabel, {middle, titleY}, 0.5f, 0});
    unfold(parent, titleY + titleLabel->height() + margin + button.height / 2, std::move(contents));
}

void ConfirmDialog::onClick(Widget* sender, TouchPhase phase) {
    if (!showPress(sender, phase) || isClosing())
        return;
    SoundManager::sfx(sound::kClick);
    // Set before closing starts, since `onClosed` reads it. The `isClosing` check above keeps a
    // second tap from changing the answer.
    clickedButton1 = sender == button1;
    navigateBack();
}

void ConfirmDialog::onClosed() {
    // An empty callback is skipped, and the clean-up below runs either way.
    if (const Callback& answer = clickedButton1 ? onButton1 : onButton2)
        answer();
    input().letGo(this);
    removeBackdrop();
    removeFromParent();
}
