#pragma once

#include "scenes/dialogs/CardDialog.h"

/// A question with one or two buttons. Once it has closed it runs exactly one callback: the first button's if that
/// was tapped, else the second's, also for the back key.
class ConfirmDialog : public CardDialog {
public:
    using Callback = std::function<void()>;

    /// An empty `button2Text` leaves that button out; either callback may be empty. Add the dialog, then `show` it.
    static ConfirmDialog* create(engine::Node* parent, const std::string& title, const std::string& message,
                                 const std::string& button1Text, const std::string& button2Text,
                                 const Callback& onButton1, const Callback& onButton2);
    bool init(engine::Node* parent);

    void show(engine::Node* parent);

private:
    void onClick(engine::Widget* sender, engine::TouchPhase phase);
    void onClosed() override;
    engine::Button* createAnswer(const std::string& text);

    std::string title;
    std::string message;
    std::string button1Text;
    std::string button2Text;
    Callback onButton1;
    Callback onButton2;
    engine::Button* button1 = nullptr;
    engine::Button* button2 = nullptr;
    engine::Label* messageLabel = nullptr;
    engine::Label* titleLabel = nullptr;
    bool clickedButton1 = false;
};
