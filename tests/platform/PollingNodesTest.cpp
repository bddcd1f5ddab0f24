/*
 * Tests the nodes that wait frame by frame for a purchase or a rewarded video to end and then post
 * a notification. The fixture listens to both kinds from the start: a purchase leaves its node in
 * one list, a video leaves its reward flag in the other. Outcomes come from the sandbox, or from a
 * Java side whose status the test changes between two frames. Video nodes are removed by the
 * listener, whereas a purchase node stays in the scene until the test removes it.
 */
#include "engine/scene/Notifications.h"
#include "engine/scene/Stage.h"
#include "platform/IAP_Node.h"
#include "platform/JavaMethods.h"
#include "platform/RewardVideoNode.h"
#include "support/Fixtures.h"

#include <atomic>

using namespace engine;
using desktop::Sandbox;

namespace {

constexpr const char* kProduct = "quillora_coins_50";
constexpr float kLongEnough = 3;

/// A Java side whose video status is whatever the test sets, as it was left by the last video or never changes.
class VideoStatus : public JavaClass {
public:
    // Showing a video is accepted with an empty value. An unknown status gives nullopt, as does a
    // method other than these two, so to the game it looks like a host that does not answer.
    std::optional<JavaValue> call(const JavaMethod& method, const std::vector<JavaValue>& /*arguments*/) override {
        if (method == java::kShowVideo)
            ++shown;
        if (method == java::kVideoStatus && status != java::kVideoUnknown)
            return status;
        return method == java::kShowVideo ? std::optional<JavaValue>(std::monostate{}) : std::nullopt;
    }

    // Atomic, so a call that comes from another thread may read it while the test changes it.
    std::atomic<int> status = java::kVideoUnknown;
    std::atomic<int> shown = 0;
};

class PollingNodesTest : public GameTest {
protected:
    PollingNodesTest() {
        launchBlank();
        notifications().observe(IAP_Node::kFinished, this, [this](Node* sender) { senders.push_back(sender); });
        notifications().observe(RewardVideoNode::kFinished, this, [this](Node* sender) {
            rewards.push_back(static_cast<RewardVideoNode*>(sender)->rewarded);
            // The tests show one video after another in the same scene, so the node is taken out
            // as soon as it has posted. Its flag has to be read first.
            sender->removeFromParent();
        });
    }

    // The node is in the scene before it buys. A product that is unavailable posts its outcome
    // within this call, so the list of senders may be filled before the caller has the node.
    IAP_Node* buy() {
        IAP_Node* node = IAP_Node::create();
        scene()->addChild(node);
        node->BuyProduct(kProduct);
        return node;
    }

    std::vector<Node*> senders;
    std::vector<bool> rewards;
};

TEST_F(PollingNodesTest, APurchasePostsItsOutcomeOnce) {
    const struct {
        Sandbox::Payment payment;
        // Whether the outcome is posted inside the request itself, before a frame has run.
        bool postsAtOnce;
        PaymentState state;
        std::string message;
    } cases[] = {
        {Sandbox::Payment::Fails, false, PaymentState::Failed, Sandbox::kPaymentError},
        {Sandbox::Payment::Succeeds, false, PaymentState::Succeeded, ""},
        {Sandbox::Payment::Unavailable, true, PaymentState::Failed, "Product Error"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.message);
        senders.clear();
        sandbox().setPayment(expected.payment);
        IAP_Node* node = buy();
        EXPECT_EQ(!senders.empty(), expected.postsAtOnce);

        // Runs well past the answer, so that an outcome posted a second time would show as a
        // second sender.
        run(kLongEnough);
        EXPECT_THAT(senders, testing::ElementsAre(node));
        EXPECT_EQ(node->state, expected.state);
        EXPECT_EQ(node->message, expected.message);
        EXPECT_EQ(node->productId, kProduct);
        EXPECT_FALSE(IAP_Node::isPurchaseRunning());
        // The listener leaves purchase nodes alone, so this one has to go before the next case
        // buys.
        node->removeFromParent();
    }
}

TEST_F(PollingNodesTest, APurchaseSpinsAndBlocksTouchesUntilItIsRemoved) {
    int touches = 0;
    // Counts and claims a touch that gets this far. The count stays 0 as long as the purchase node
    // holds touches back.
    scene()->listenToTouches({.began = [&](const Touch&) { return ++touches > 0; }});
    sandbox().setPayment(Sandbox::Payment::Hangs);
    IAP_Node* node = buy();
    run(kLongEnough);

    const Node* spinner = findImage("loading_circle.png");
    ASSERT_TRUE(spinner);
    EXPECT_EQ(spinner->worldPosition(), visibleSize().centre());
    // 200 degrees a second for 3 seconds make 600. The angle is not folded back at 360, and 5
    // degrees of tolerance are 0.025 seconds.
    EXPECT_NEAR(spinner->rotation(), 200 * kLongEnough, 5);
    tap(Vec2{5, 5});
    EXPECT_EQ(touches, 0);
    EXPECT_TRUE(senders.empty());

    node->removeFromParent();
    tap(Vec2{5, 5});
    EXPECT_EQ(touches, 1);
    // The payment hangs, so it was still unanswered when its node was removed.
    EXPECT_TRUE(IAP_Node::isUnattended());
}

TEST_F(PollingNodesTest, ASecondPurchaseDoesNotShareTheFirstOnesPayment) {
    IAP_Node* first = buy();
    const Weak<IAP_Node> second = buy();
    EXPECT_FALSE(second);

    run(kLongEnough);
    EXPECT_THAT(senders, testing::ElementsAre(first));
    // Two requests led to a single payment, and its outcome went to the first node alone.
    EXPECT_EQ(sandbox().timesCalled("onIAP_execPayment"), 1);
}

TEST_F(PollingNodesTest, AVideoPostsWhetherItWasWatchedToItsEnd) {
    for (const auto video : {Sandbox::Video::Finishes, Sandbox::Video::ClosesEarly}) {
        rewards.clear();
        sandbox().setVideo(video);
        scene()->addChild(RewardVideoNode::create());
        // Ten frames in, the video still runs and nothing may be posted yet.
        step(10);
        EXPECT_TRUE(rewards.empty());
        run(kLongEnough);
        EXPECT_THAT(rewards, testing::ElementsAre(video == Sandbox::Video::Finishes));
    }

    rewards.clear();
    ObjCalls::connect(nullptr);
    scene()->addChild(RewardVideoNode::create());
    run(kLongEnough);
    EXPECT_TRUE(rewards.empty()) << "without a status there is nothing to tell";
}

TEST_F(PollingNodesTest, AVideoThatNeverEndsIsGivenUpWithoutACoinAndAnotherCanBeShown) {
    const auto java = std::make_shared<VideoStatus>();
    ObjCalls::connect(java);
    // Two ways of never ending: a host that gives no status at all, and one that says "running"
    // for ever. Both are given up between one second before and one second after the patience runs
    // out, and count as not rewarded.
    for (const int status : {java::kVideoUnknown, java::kVideoRunning}) {
        SCOPED_TRACE(status);
        rewards.clear();
        java->status = status;
        scene()->addChild(RewardVideoNode::create());
        run(RewardVideoNode::kPatience - 1);
        EXPECT_TRUE(rewards.empty());
        EXPECT_TRUE(RewardVideoNode::videoRunning);
        run(2);
        EXPECT_THAT(rewards, testing::ElementsAre(false));
        EXPECT_FALSE(RewardVideoNode::videoRunning);
    }

    rewards.clear();
    java->status = java::kVideoRunning;
    scene()->addChild(RewardVideoNode::create());
    // This frame lets the node see the video running, without which the end that follows would not
    // count.
    step();
    java->status = java::kVideoRewarded;
    step();
    EXPECT_THAT(rewards, testing::ElementsAre(true));
    // The two videos that were given up and the one that paid.
    EXPECT_EQ(java->shown, 3);
}

TEST_F(PollingNodesTest, AVideoCountsAlsoWhenTheGameWasPausedWhileItRan) {
    // A phone stops the game's loop while the ad covers the screen, so that the game sees only the video's end.
    for (const auto video : {Sandbox::Video::Finishes, Sandbox::Video::ClosesEarly, Sandbox::Video::Finishes}) {
        rewards.clear();
        sandbox().setVideo(video);
        scene()->addChild(RewardVideoNode::create());
        // The clock jumps past the video's whole length without a frame. The division rounds down,
        // and the added second makes up for it. The single step after it finds the video already
        // over.
        moveClock(Sandbox::kVideoMillis / 1000 + 1);
        step();
        EXPECT_THAT(rewards, testing::ElementsAre(video == Sandbox::Video::Finishes));
    }
}

TEST_F(PollingNodesTest, OnlyAnEndAfterTheVideoWasSeenRunningCounts) {
    const auto java = std::make_shared<VideoStatus>();
    ObjCalls::connect(java);
    for (const int leftOver : {java::kVideoRewarded, java::kVideoClosedEarly}) {
        SCOPED_TRACE(leftOver);
        rewards.clear();
        // The status still tells of an earlier video's end when the new one starts. Ten frames of
        // it must post nothing; an end counts after a frame of "running".
        java->status = leftOver;
        scene()->addChild(RewardVideoNode::create());
        step(10);
        EXPECT_TRUE(rewards.empty());
        java->status = java::kVideoRunning;
        step();
        java->status = java::kVideoRewarded;
        step();
        EXPECT_THAT(rewards, testing::ElementsAre(true));
    }
}

} // namespace
