/*
 * Builds the game screen's top panel: the bar, the progress bar with its separators, the flag, the
 * coin counter and the buttons. Widgets shared with other code are kept in the panel's own fields,
 * the rest in this state. Progress is either set at once or shown as a fade, a glide of the bar
 * and an optional burst of particles. The video button runs a loop that calls itself after each
 * pause and sweeps a shine across when a video is ready.
 */
#include "scenes/top_panel/TopPanelGameProgressState.h"

#include "core/ConfigManager.h"
#include "core/GameData.h"
#include "core/Math.h"
#include "core/UIHelper.h"
#include "engine/render/Clip.h"
#include "engine/render/Shape.h"
#include "engine/scene/Stage.h"
#include "platform/AdSDK.h"
#include "platform/SDK.h"
#include "scenes/top_panel/CoinView.h"
#include "scenes/top_panel/TopPanel.h"

#include <numbers>

using namespace engine;

namespace {

constexpr const char* kBarFrame = "top_panel.png";
constexpr int kTrackZ = 2;
constexpr int kFillZ = 3;
constexpr int kSeparatorZ = 6;

constexpr float kGlideTime = 1;
constexpr float kBurstDelay = 0.7f;
constexpr float kBurstTime = 1.5f;

constexpr float kSweepTime = 1;
constexpr float kShinePause = 10;
constexpr float kShinePauseSpread = 21;

Button* addButton(TopPanel* panel, const std::string& iconFrame, Vec2 position) {
    Button* button = Button::create(sheetFrame("top_panel_btn_up.png"), sheetFrame("top_panel_btn_down.png"));
    button->setAnchor(anchor::kRight);
    button->setCascadeOpacity(true);
    button->setPosition(position);
    panel->addChild(button);

    ImageView* icon = ImageView::create(sheetFrame(iconFrame));
    icon->setPosition(button->centre());
    button->addChild(icon);
    return button;
}

} // namespace

TopPanelGameProgressState::TopPanelGameProgressState(int total, int solved, std::string flag, bool animateOnSetUI,
                                                     bool particlesOnProgress)
    : animateOnSetUI(animateOnSetUI), particlesOnProgress(particlesOnProgress), total(total), solved(solved),
      flag(std::move(flag)) {}

TopPanelGameProgressState::~TopPanelGameProgressState() {
    // The button stays on the panel, and its shine loop calls back here.
    if (videoButton)
        videoButton->stopActions();
}

// The order matters: the flag is placed by the progress track and the counter by the loading bar,
// so both come after createProgressBar. The counter is added after the flag and the buttons after
// the counter.
void TopPanelGameProgressState::setUI(TopPanel* panel) {
    createBar(panel);
    createProgressBar(panel);
    setFlag(panel, flag);
    setProgress(panel, total, solved, animateOnSetUI);
    createCoinView(panel);
    createButtons(panel);
}

void TopPanelGameProgressState::createBar(TopPanel* panel) {
    // From here on barHeight() answers from this layout instead of from the picture.
    barLayout = Layout::create({panel->width(), barHeight()});
    barLayout->setBackgroundPicture(sheetFrame(kBarFrame));
    barLayout->setBackgroundPictureColor(ConfigManager::primary_color);
    panel->addChild(barLayout);
    panel->setBackgroundColor(ConfigManager::primary_color);
}

void TopPanelGameProgressState::createProgressBar(TopPanel* panel) const {
    Layout* container = Layout::create({panel->width(), 0.7f * barHeight()});
    container->setCascadeOpacity(true);
    container->setAnchor(anchor::kLeft);
    container->setY(barHeight() / 2);
    panel->addChild(container);
    panel->progressContainer = container;

    ImageView* track = ImageView::createSliced(sheetFrame("game_progressbar_track.png"),
                                               {0.45f * container->width(), container->height()});
    track->setAnchor(anchor::kLeft);
    // The track is anchored at its left, so half its width is taken off to centre it: in a
    // container 1000 wide, a track of 450 starts at 275.
    track->setPosition(container->centre() - Vec2{track->width() / 2, 0});
    container->addChild(track, kTrackZ);
    panel->progressTrack = track;

    // A bar that an earlier state left on the panel is used again; its size, colour and percentage
    // are set anew below.
    if (!panel->loadingBar)
        panel->loadingBar = LoadingBar::create(sheetFrame("rect.png"));
    LoadingBar* bar = panel->loadingBar;
    bar->setSize({track->width(), 0.9f * track->height()});
    bar->setColor(ConfigManager::game_bg_color);
    bar->setAnchor(anchor::kLeft);
    bar->setPercent(0);
    bar->setPosition(track->position());
    container->addChild(bar, kFillZ);
}

void TopPanelGameProgressState::createCoinView(TopPanel* panel) const {
    if (panel->coinView)
        return;
    // The bar's bounds are in the container's coordinates. They serve for the panel too, because
    // only the container's y was set. With a bar ending at 725 in a panel 1000 wide, the counter
    // is centred at 862.5.
    const float barEnd = panel->loadingBar->bounds().right();
    panel->coinView = CoinView::create();
    panel->coinView->setPosition({(barEnd + panel->width()) / 2, barHeight() / 2});
    panel->coinView->setTouchEnabled(true);
    panel->addChild(panel->coinView);
}

void TopPanelGameProgressState::createButtons(TopPanel* panel) {
    Vec2 place{0.965f * panel->width(), calculateCenterVertical(panel)};
    // Without rewarded videos the help button takes the outer place. Otherwise it moves inwards by
    // 1.2 button widths: from 965 to 845 with a panel of 1000 and a button of 100.
    if (AdSDK::isRewardedVideoEnabled()) {
        videoButton = addButton(panel, "ic_video.png", place);
        place.x -= 1.2f * videoButton->width();
    }
    helpButton = addButton(panel, "ic_help.png", place);
}

void TopPanelGameProgressState::setFlag(TopPanel* panel, const std::string& name) {
    if (flagSprite)
        flagSprite->removeFromParent();
    flagSprite = Sprite::create(name.empty() ? Picture{} : sheetFrame(name));
    // A flag without a picture may have no height, which must not be divided by.
    if (flagSprite->height() > 0)
        flagSprite->setScale(0.7f * barHeight() / flagSprite->height());
    flagSprite->setPosition({panel->progressTrack->x() / 2, barHeight() / 2});
    panel->addChild(flagSprite);
}

void TopPanelGameProgressState::setBodyPart(TopPanel* panel, Node* body) {
    // Setting the same body again only places it anew. The body itself must not be null, as it is
    // used without a check.
    if (panel->bodyPart && panel->bodyPart != body)
        panel->bodyPart->removeFromParent();
    panel->bodyPart = body;
    body->setAnchor(anchor::kCentre);
    body->setPosition({panel->width() / 2, calculateCenterVertical(panel)});
    panel->addChild(body);
}

Node* TopPanelGameProgressState::getBodyPart(TopPanel* panel) {
    return panel->bodyPart;
}

void TopPanelGameProgressState::setProgress(TopPanel* panel, int total, int solved) {
    createVerticalProgressLines(panel, total);
    LoadingBar* bar = panel->loadingBar;
    const auto show = [bar](float percent) { bar->setPercent(percent); };
    bar->stopActions();
    // Starts from the percentage now shown, so a glide that interrupts another continues without a
    // jump. The target is rounded to whole percent: a share of 0.333 ends at 33.
    bar->run(tween(kGlideTime, bar->percent(), std::round(100 * share(total, solved)), show, Ease::CubicOut));
}

void TopPanelGameProgressState::setProgress(TopPanel* panel, int total, int solved, bool animated) {
    if (!animated) {
        createVerticalProgressLines(panel, total);
        panel->loadingBar->stopActions();
        panel->loadingBar->setPercent(100 * share(total, solved));
        return;
    }
    // Runs once the track has faded in. The call goes through the panel, and so to whichever state
    // it has by then. The particle setting is copied, so the callback does not read it from this
    // object.
    const auto glide = [=, withParticles = particlesOnProgress] {
        panel->setProgress(total, solved);
        if (withParticles)
            fireParticles(panel, solved, total);
    };
    panel->progressTrack->run(sequence(fadeIn(TopPanel::progressFadeTime), call(glide)));
}

void TopPanelGameProgressState::createVerticalProgressLines(TopPanel* panel, int total) {
    clearProgress(panel);
    const Rect bar = panel->loadingBar->bounds();
    // x is kept unrounded and only the drawn position is rounded, so errors don't add up. A bar
    // from 275, 450 wide, with a total of 4 gets lines at 388, 500 and 613. A total of 1 or less
    // gives none, and no division.
    float x = bar.x;
    for (int i = 0; i < total - 1; ++i) {
        x += bar.width / static_cast<float>(total);
        Shape* line = Shape::create();
        line->addLine({}, {0, bar.height}, 1, ConfigManager::fail_bg_color);
        line->setPosition({std::round(x), bar.y});
        panel->progressContainer->addChild(line, kSeparatorZ + i);
    }
}

void TopPanelGameProgressState::clearProgress(TopPanel* panel) {
    // Loops over a copy, since removing a child changes the container's list. Separators are known
    // only by their type, so any other Shape put into this container would go with them.
    for (Node* child : std::vector(panel->progressContainer->children()))
        if (dynamic_cast<Shape*>(child))
            child->removeFromParent();
}

void TopPanelGameProgressState::fireParticles(TopPanel* panel, int solved, int total) {
    const auto burst = [=] {
        constexpr int kLargestGrid = 7;
        // The burst comes from where the fill will end, not from where it is now: with a share of
        // 0.5 and a bar 450 wide, 225 from its left end. The emitter moves only through the
        // panel's updates, so these are switched on here.
        LoadingBar* bar = panel->loadingBar;
        panel->emitter.fireParticle({.texture = "progress_particle.png",
                                     .count = GameData::getMainCategoryItem()->gridSize == kLargestGrid ? 10 : 20,
                                     .parent = panel->progressContainer,
                                     .source = bar,
                                     .position = bar->position() + Vec2{share(total, solved) * bar->width(), 0},
                                     .color = ConfigManager::level_complete_particle_color_b,
                                     .gravity = 0,
                                     .minSpeed = 0.007f * panel->width(),
                                     .maxSpeed = 0.014f * panel->width(),
                                     .damping = 0.8f});
        panel->startUpdates();
    };
    const auto end = [panel] {
        panel->stopUpdates();
        panel->emitter.clearParticles();
    };
    // The burst comes at 0.7 s, when the one-second glide with its cubic ease has covered about 97
    // percent of its way. The end follows 1.5 s after the burst, at 2.2 s.
    panel->run(sequence(after(kBurstDelay, burst), after(kBurstTime, end)));
}

void TopPanelGameProgressState::showVideoButton(bool visible) {
    if (videoButton)
        videoButton->setVisible(visible);
    if (shine)
        shine->setVisible(visible);
}

void TopPanelGameProgressState::indicateVideoButton(TopPanel* panel) {
    // A hidden button ends the loop, so this must be called again after the button is shown.
    if (!videoButton || !videoButton->isVisible())
        return;
    if (shine)
        shine->stopActions();
    // Drops the pending repeat, so calling this from outside restarts the one loop instead of
    // adding a second.
    videoButton->stopActions();

    // Without a video ready the loop only looks again after 10 s. After a sweep the pause is
    // longer by a random part: a draw of 0.5 gives 20.5 s. It counts from the start of the sweep,
    // which takes 1 s.
    float pause = kShinePause;
    if (isVideoAvailable()) {
        if (!shine)
            createShine(panel);
        positionGlow();
        shine->run(moveTo(kSweepTime, {shineStencil->x() + shine->width(), shine->y()}, Ease::CubicIn));
        pause += kShinePauseSpread * norra::Math::randUnit();
    }
    videoButton->run(after(pause, [=, this] { indicateVideoButton(panel); }));
}

void TopPanelGameProgressState::createShine(TopPanel* panel) {
    const float side = videoButton->width();
    // For a button 100 wide the stencil is 75 wide and ends 10 before the button's right edge. The
    // shine shows only within it.
    shineStencil = Sprite::createSliced(sheetFrame("r_rect.png"), Size{side, side} * 0.75f);
    shineStencil->setAnchor(videoButton->anchor());
    shineStencil->setPosition(videoButton->position() - Vec2{0.1f * side, 0});

    shine = Sprite::create(sheetFrame("shine.png"));
    shine->setAnchor(anchor::kBottomRight);
    shine->setRotation(45);

    Clip* clip = Clip::create(shineStencil);
    clip->setAlphaThreshold(0.5f);
    clip->setCascadeOpacity(true);
    clip->addChild(shine);
    panel->addChild(clip);
}

void TopPanelGameProgressState::positionGlow() {
    if (!shine)
        return;
    // The stencil is anchored at the middle of its right edge, so this gives its lower left
    // corner. The shine is then set back to the left and down by its own height and width over the
    // square root of 2: a shine of 100 by 40 by about 28 and 71.
    const Vec2 stencilCorner = shineStencil->position() - shineStencil->size().at(1, 0.5f);
    shine->setPosition(stencilCorner - Vec2{shine->height(), shine->width()} / std::numbers::sqrt2_v<float>);
}

float TopPanelGameProgressState::barHeight() const {
    return barLayout ? barLayout->height() : sheetFrame(kBarFrame).size().height;
}

float TopPanelGameProgressState::calculateCenterHeight(TopPanel* panel) const {
    return panel->height() - barHeight() - UIHelper::getCutoutHeight();
}

float TopPanelGameProgressState::calculateCenterVertical(TopPanel* panel) const {
    // The middle of the space between the bar and the cutout: a panel of 400 with a bar of 100 and
    // a cutout of 40 leaves 260, so the centre is at 230.
    return barHeight() + calculateCenterHeight(panel) / 2;
}

float TopPanelGameProgressState::calculateBodyHeight() {
    // A negative value means not yet measured. Later calls return the first result, including the
    // factor for the screen's shape at that time.
    if (body_part_height < 0)
        body_part_height = imageFile("logo_en.png").size().height * calculateTopPanelHeightCoef() +
                           sheetFrame(kBarFrame).size().height;
    return body_part_height;
}

Size TopPanelGameProgressState::calculatePanelSize() {
    // The cutout added here is the one calculateCenterHeight takes off again, so in a panel of
    // this size the body's space is the logo's height times the factor.
    return {visibleSize().width, calculateBodyHeight() + UIHelper::getCutoutHeight()};
}

float TopPanelGameProgressState::calculateTopPanelHeightCoef() {
    return UIHelper::isScreen4over3(visibleSize()) ? 1.f : 1.4f;
}

bool TopPanelGameProgressState::isVideoAvailable() {
    return AdSDK::isRewardedVideoEnabled() && AdSDK::isRewardedVideoLoaded() && SDK::isConnected();
}
