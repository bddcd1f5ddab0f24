#pragma once

#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"

#include <array>

namespace engine {
class Label;
class Shape;
} // namespace engine

/// The celebration of a finished level: two discs spiral out and back, burst into shapes, and a word of praise
/// appears. It covers the screen, is anchored at its middle and is used once.
class SubCategoryFinishedView : public engine::Layout {
public:
    static SubCategoryFinishedView* create() { return engine::make<SubCategoryFinishedView>(); }
    bool init();

    /// `onNextLevel` runs while the texts show. `onDisappeared` runs last, and is to remove the view.
    void start(engine::Color colour, const std::string& feedback, const std::function<void()>& onNextLevel,
               std::function<void(engine::Node*)> onDisappeared, bool replay);

protected:
    void update(float seconds) override;

private:
    using Trails = std::vector<engine::ImageView*>;

    /// Of the rings, and the unit of everything after the spirals.
    static constexpr float duration = 0.7f;

    engine::ImageView* createDisc() const;
    engine::Shape* makeSpike() const;
    void animStep_2();
    void animateCircle(engine::Size size, float seconds);
    void animateLines();
    void animateLine(engine::Node* line, float radians, float rotation);
    void animStep_4();
    void rotateDisc_1();
    void rotateDisc_2();
    void createTrailers(Trails& trails, const engine::Node* disc);
    static void animateTrails(const Trails& trails, const engine::Node* disc);

    void end();
    void throwParticles();
    engine::ImageView* particle(const std::string& frame);
    engine::Vec2 randomPos() const;
    void setFeedback();
    /// `side` is 1 above the centre and -1 below it.
    engine::Label* addText(const std::string& text, float fontSize, float side);
    engine::Action drift(float side) const;
    void disappear();

    float lineLength = 0;
    std::string feedback;
    std::function<void()> onNextLevel;
    std::function<void(engine::Node*)> onDisappeared;
    std::vector<engine::ImageView*> shapes;
    engine::Label* feedbackLabel = nullptr;
    engine::Label* subtitleLabel = nullptr;
    engine::ImageView* whiteDisc = nullptr;
    engine::ImageView* colourDisc = nullptr;
    /// Never seen: it is the measure of the second ring, the burst and the texts.
    engine::ImageView* logo = nullptr;
    bool replay = false;
    std::array<engine::Ref<engine::Shape>, 4> lines;
    Trails whiteTrails;
    Trails colourTrails;
};
