#pragma once

#include "core/Records.h"
#include "engine/ui/Button.h"
#include "menus/side_menu/MenuPage.h"
#include "menus/side_menu/MenuRow.h"

/// The language page: the other languages' flags on a circle. A tapped one trades places with the flag on the card,
/// and its language is selected.
class LanguageContentBox : public MenuPage {
public:
    static LanguageContentBox* create(engine::Size size, float margin, FocusGrid& grid, MenuRow* card) {
        return engine::make<LanguageContentBox>(size, margin, grid, card);
    }
    bool init(engine::Size size, float margin, FocusGrid& grid, MenuRow* card);

    /// Tagged with the language's id.
    static engine::Button* createFlag(const Locale& locale);

    /// The flag then answers taps whenever it stands on the circle.
    void flagBtnOnClickListener(engine::Button* flag, bool commit);
    /// Swaps `flag` with the one on the card. Only with `commit` is its language selected.
    void changeIconsPosition(engine::Node* flag, bool commit);
    /// It runs once the new language is stored and its texts are loaded.
    void setLanguageChangeHandler(std::function<void()> handler) { languageChangeHandler = std::move(handler); }
    /// After a short pause.
    void enableInput();

    bool isAnimRunning() override { return swapping; }
    void updateLabels() override {}

    /// The flag on the card.
    engine::Node* currentFlag = nullptr;

private:
    void handOverSlot(engine::Node* from, engine::Node* to);
    /// Stores the language of `flag`, just swapped with `former`, and loads its texts. While another program holds
    /// the save, the choice waits for it as every change of the save does: it is tried again about every frame, and
    /// told of when that lasts, until it is stored. One that fails for another reason is not taken, and the flags
    /// trade places again.
    void commitLanguage(engine::Node* flag, engine::Node* former);
    void selectLanguage();

    MenuRow* row = nullptr;
    std::function<void()> languageChangeHandler;
    bool swapping = false;
    /// A choice waits to be stored; no other flag is taken meanwhile.
    bool storing = false;
};
