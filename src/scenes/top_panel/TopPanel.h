#pragma once

#include "board/ParticleEmitter.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "scenes/top_panel/TopPanelState.h"

class CoinView;
class Particle;

/// The bar at the top of every screen, anchored at its top centre. It holds the widgets; its state builds them.
class TopPanel : public engine::Layout {
public:
    static constexpr float progressFadeTime = 0.3f;

    static TopPanel* create() { return engine::make<TopPanel>(); }
    bool init();

    /// The widgets of the previous state stay.
    void setState(std::unique_ptr<TopPanelState> newState) { state = std::move(newState); }
    TopPanelState* getState() const { return state.get(); }

    /// These hand over to the state, and do nothing without one.
    void setUI();
    void hideUI();
    void setProgress(int total, int solved);
    void setBodyPart(engine::Node* body);
    engine::Node* getBodyPart();

    /// Lets sparkles fly out of the body, which must be set, until they are stopped.
    void startSparkle();
    void stopSparkle();
    /// One flight, which starts the next.
    void sparkleAction(Particle* sparkle);

    engine::Weak<engine::LoadingBar> loadingBar;
    engine::Weak<engine::Node> bodyPart;
    engine::Weak<engine::ImageView> progressTrack;
    engine::Weak<engine::Layout> progressContainer;
    engine::Weak<CoinView> coinView;
    /// Advanced while the panel is updating.
    ParticleEmitter emitter;
    unsigned sparkleCount = 15;

protected:
    void update(float seconds) override;

private:
    std::unique_ptr<TopPanelState> state;
    std::vector<engine::Weak<engine::Node>> sparkles;
};
