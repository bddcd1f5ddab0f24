#include "scenes/store/StoreView.h"

#include "core/HintManager.h"
#include "core/Language.h"
#include "engine/scene/Stage.h"
#include "platform/CoinPacks.h"
#include "platform/IAP_Node.h"
#include "scenes/common/CommonScene.h"
#include "scenes/store/LoadingView.h"
#include "scenes/store/StoreContentBox.h"

using namespace engine;

namespace {

constexpr float kTextInset = 10;
/// How often the rows look again for a purchase that awaits its answer, which may come on another thread.
constexpr float kAwaitedCheckInterval = 0.1f;

std::vector<SKU> readProducts() {
    std::vector<SKU> products;
    for (const CoinPack& pack : kCoinPacks) {
        SKU product{.productId = pack.productId, .title = {}, .price = {}, .coins = pack.coins};
        if (ObjCalls::GetProductName(product.productId, product.title, product.price))
            products.push_back(std::move(product));
    }
    return products;
}

} // namespace

void StoreView::open() {
    loadingView = LoadingView::create();
    loadingView->setAnchor(anchor::kCentre);
    loadingView->setPosition({width() / 2, 1.5f * height() + loadingView->height() / 2});
    addChild(loadingView);
    onReceiveSKUJson(nullptr);
}

void StoreView::onReceiveSKUJson(const char* /*json*/) {
    if (loadingView)
        loadingView->removeFromParent();
    sku_list = readProducts();
    if (sku_list.size() == kCoinPacks.size()) {
        buildUI();
        return;
    }
    // The store goes first, or the toast would freeze this backdrop into its own.
    CommonScene* screen = scene;
    removeBackdrop();
    remove();
    screen->showToast(Language::getLabel(Text::kStoreUnavailable));
}

void StoreView::onEnter() {
    SlidingPanel::onEnter();
    startTimer("awaited purchase", kAwaitedCheckInterval, [this] { showAwaitedPurchase(); });
}

void StoreView::buildUI() {
    content = StoreContentBox::create(bodySize(), kTextInset, sku_list);
    showAwaitedPurchase();
    buildFrame(Language::getLabel(Text::kCoinStore), content);
    slideIn();
}

void StoreView::showAwaitedPurchase() {
    if (content)
        content->showAwaitedPurchase(IAP_Node::awaitedProduct);
}

void StoreView::buy(const std::string& productId) {
    if (isClosing() || purchase)
        return;
    const CoinPack* pack = findCoinPack(productId);
    const int refusal = IAP_Node::isPurchaseRunning() ? 0 : HintManager::refusalToEarn(pack ? pack->credit : 0);
    if (refusal != 0) {
        scene->showToast(Language::getLabel(refusal));
        return;
    }
    IAP_Node* node = IAP_Node::create();
    purchase = node;
    // At the screen's origin when the store is at rest, which it need not be yet.
    node->setPosition(centre() - visibleSize().centre());
    addChild(node);
    if (IAP_Node::isPurchaseRunning()) {
        node->takeOverWait();
        node->showWait();
    } else {
        node->BuyProduct(productId);
    }
}
