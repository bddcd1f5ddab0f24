/*
 * Checks that a read of the save which succeeds at once also clears the notice left by an earlier
 * wait. A foreign lock on the data folder makes the first read wait until the notice shows. Then
 * the waiting node is removed and the lock released, so that nothing is left to withdraw the
 * notice but the next read.
 */
#include "core/PatientRead.h"
#include "core/GameData.h"
#include "core/SaveRetry.h"
#include "core/SqliteManager.h"
#include "core/Text.h"
#include "engine/scene/Node.h"
#include "support/Fixtures.h"
#include "support/ForeignLock.h"

#include <optional>

using namespace engine;

namespace {

class PatientReadTest : public GameTest {
protected:
    PatientReadTest() {
        makeReturningPlayer();
        launchToStartScreen();
    }

    /// A node of the screen that waits for the levels of the first pack.
    Node* waitForLevels(bool& read) {
        Node* owner = Node::create();
        scene()->addChild(owner);
        PatientRead::run(
            owner, "levels",
            [] {
                std::vector<SubCategoryItem> levels;
                return SqliteManager::getSubList(GameData::mainListData.at(0).id, levels);
            },
            [&read] { read = true; });
        return owner;
    }
};

TEST_F(PatientReadTest, AReadThatGoesThroughAtOnceTakesBackTheNoticeOfAWaitGivenUp) {
    std::optional<ForeignLock> lock(std::in_place, dataDir(), ForeignLock::Kind::Exclusive);
    bool given = false;
    Node* gone = waitForLevels(given);
    // The notice is held back for a while, so the limit is twice that patience.
    ASSERT_TRUE(runUntil([this] { return findLabel(Text::kNotReadInUse); }, 2 * SaveRetry::kPatience));
    gone->removeFromParent(); // the screen that waited has gone, and with it the wait
    lock.reset();
    run(0.5f);
    // The lock is gone, but the wait belonged to the removed node, so its callback must not come
    // any more.
    EXPECT_FALSE(given);
    ASSERT_TRUE(findLabel(Text::kNotReadInUse)) << "nothing has read since";

    bool read = false;
    // No frame runs between this call and the check, so the callback has to come from within run()
    // itself.
    waitForLevels(read);
    EXPECT_TRUE(read) << "at once";
    EXPECT_TRUE(runUntil([this] { return !findLabel(Text::kNotReadInUse); }, 1))
        << "the save reads, though the notice says that it can't";
}

} // namespace
