#pragma once

#include "scenes/dialogs/SlidingPanel.h"
#include "scenes/store/SKU.h"

class IAP_Node;
class LoadingView;
class StoreContentBox;

/// The coin store: lists the packs and starts purchases. The screen credits them, so the store may close at any time.
class StoreView : public SlidingPanel {
public:
    static StoreView* create(CommonScene* screen, engine::Size size) { return engine::make<StoreView>(screen, size); }
    bool init(CommonScene* screen, engine::Size size) { return SlidingPanel::init(screen, size); }

    /// Once it has been added: slides in, or makes way for a toast when the store doesn't know every pack.
    void open();
    /// Reads the products from the bridge; the argument is not used.
    void onReceiveSKUJson(const char* json);
    /// While an earlier payment is still unanswered, this shows the wait for that one instead. A pack whose coins
    /// could not be kept, while the settings can't be saved or beyond the most coins, is not sold: a toast says why.
    void buy(const std::string& productId);
    /// Marks the pack whose purchase the store has yet to confirm, and no other.
    void showAwaitedPurchase();

protected:
    void onEnter() override;

    /// The products of the last opening, from the smallest pack to the largest.
    static inline std::vector<SKU> sku_list;

private:
    void buildUI();

    engine::Weak<LoadingView> loadingView;
    engine::Weak<IAP_Node> purchase;
    engine::Weak<StoreContentBox> content;
};
