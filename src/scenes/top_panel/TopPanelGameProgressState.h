#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "scenes/top_panel/TopPanelState.h"

/// The top panel of the start and play screens. Along its bottom lie the pack's flag, the progress bar and the coin
/// counter; above them the body and the help and video buttons, which the screen wires up.
class TopPanelGameProgressState : public TopPanelState {
public:
    /// An empty `flag` shows none.
    TopPanelGameProgressState(int total, int solved, std::string flag, bool animateOnSetUI, bool particlesOnProgress);
    ~TopPanelGameProgressState() override;

    void setUI(TopPanel* panel) override;
    void hideUI(TopPanel* /*panel*/) override {}
    /// The bar glides to the new value.
    void setProgress(TopPanel* panel, int total, int solved) override;
    /// Animated, it glides once the track has faded in, and ends in particles if the state has them.
    void setProgress(TopPanel* panel, int total, int solved, bool animated);
    void setBodyPart(TopPanel* panel, engine::Node* body) override;
    engine::Node* getBodyPart(TopPanel* panel) override;

    void setFlag(TopPanel* panel, const std::string& name);
    engine::Sprite* getFlag() const { return flagSprite; }
    static void fireParticles(TopPanel* panel, int solved, int total);

    /// The shine comes and goes with the button.
    void showVideoButton(bool visible);
    /// Lets a shine sweep the video button now and then, for as long as the button is visible.
    void indicateVideoButton(TopPanel* panel);
    /// Puts the shine where its sweep begins.
    void positionGlow();

    /// The height and the centre line of the area between the bar and the cut-out.
    float calculateCenterHeight(TopPanel* panel) const;
    float calculateCenterVertical(TopPanel* panel) const;
    /// What the bar and the body need, without the cut-out.
    static float calculateBodyHeight();
    /// The whole panel, with the cut-out.
    static engine::Size calculatePanelSize();
    static float calculateTopPanelHeightCoef();
    static bool isVideoAvailable();

    /// The cached `calculateBodyHeight`; negative until it is known.
    static inline float body_part_height = -1;

    engine::Weak<engine::Button> videoButton;
    engine::Weak<engine::Button> helpButton;

private:
    float barHeight() const;
    void createBar(TopPanel* panel);
    void createProgressBar(TopPanel* panel) const;
    void createCoinView(TopPanel* panel) const;
    void createButtons(TopPanel* panel);
    void createShine(TopPanel* panel);
    static void createVerticalProgressLines(TopPanel* panel, int total);
    static void clearProgress(TopPanel* panel);

    bool animateOnSetUI;
    bool particlesOnProgress;
    int total;
    int solved;
    std::string flag;
    engine::Weak<engine::Sprite> flagSprite;
    engine::Weak<engine::Sprite> shineStencil;
    engine::Weak<engine::Sprite> shine;
    engine::Weak<engine::Layout> barLayout;
};
