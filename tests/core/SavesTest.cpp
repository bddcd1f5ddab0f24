/*
 * Checks how failed saves are told, kept and tried again. Writes report their result to SaveRetry,
 * a periodic check turns a run of failures into one notice per reason, and a notice already shown
 * is withdrawn when the run ends with nothing owed. A change that fails in store() stays owed
 * until a later try stores it. The tests mostly feed in SQLite result codes directly, while the
 * settings are made to fail on a real folder. Notices and SaveRetry keep their state in the
 * process, so it is cleared around each test.
 */
#include "core/Notices.h"
#include "core/SaveRetry.h"
#include "core/Text.h"
#include "engine/storage/DiskSteps.h"
#include "engine/storage/Settings.h"
#include "engine/system/Log.h"
#include "support/DiskTrace.h"
#include "support/Fixtures.h"

#include <sqlite3.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>

using namespace engine;
using namespace testing;

namespace {

class SavesTest : public EngineTest {
protected:
    // The state is cleared on both sides: before, because another suite may have left some behind,
    // and after, so that this one leaves none.
    SavesTest() {
        Notices::forgetLastRun();
        SaveRetry::forgetLastRun();
    }
    ~SavesTest() override {
        Notices::forgetLastRun();
        SaveRetry::forgetLastRun();
    }

    /// The labels of the notices that a check posts, `seconds` after the one before.
    static std::vector<int> told(float seconds = 0.1f) {
        // The check is told how much time has passed instead of measuring it, so patience can be
        // tested without waiting. The notices are then taken until none is left, so a later call
        // sees new ones alone.
        SaveRetry::tellFailures(seconds);
        std::vector<int> labels;
        while (const std::optional<Notices::Notice> notice = Notices::take())
            labels.push_back(notice->label);
        return labels;
    }
};

TEST_F(SavesTest, ARunOfFailuresIsToldOnceByItsReasonAndABusyDatabaseOnlyAfterAMoment) {
    SaveRetry::noteDatabaseWrite(SQLITE_FULL);
    EXPECT_THAT(told(), ElementsAre(Text::kNotSavedNoRoom));
    SaveRetry::noteDatabaseWrite(SQLITE_FULL);
    EXPECT_THAT(told(), IsEmpty()) << "the same run";
    // Its last failure and then a write that works, between two checks.
    SaveRetry::noteDatabaseWrite(SQLITE_FULL);
    SaveRetry::noteDatabaseWrite(SQLITE_OK);
    EXPECT_THAT(told(), IsEmpty());

    // While a change is owed, and tried again.
    EXPECT_FALSE(SaveRetry::store([] {
        SaveRetry::noteDatabaseWrite(SQLITE_BUSY);
        return false;
    }));
    EXPECT_THAT(told(SaveRetry::kPatience / 2), IsEmpty()) << "a reader's moment";
    SaveRetry::noteDatabaseWrite(SQLITE_OK);
    EXPECT_THAT(told(SaveRetry::kPatience), IsEmpty());
    // The write that worked has ended the earlier wait, so the patience is counted from the start
    // again: half of it stays silent, and the second half brings the notice.
    SaveRetry::noteDatabaseWrite(SQLITE_BUSY);
    EXPECT_THAT(told(SaveRetry::kPatience / 2), IsEmpty());
    EXPECT_THAT(told(SaveRetry::kPatience / 2), ElementsAre(Text::kNotSavedInUse));
    // Forgetting also drops the owed change. With nothing to be tried again, a busy database is
    // told at the first check.
    SaveRetry::forgetLastRun();
    SaveRetry::noteDatabaseWrite(SQLITE_BUSY);
    EXPECT_THAT(told(), ElementsAre(Text::kNotSavedInUse)) << "a write that is not tried again";

    // A new reason is told though the run of failures hasn't ended.
    SaveRetry::noteDatabaseWrite(SQLITE_IOERR_WRITE);
    EXPECT_THAT(told(), ElementsAre(Text::kNotSavedUnwritable)) << "another reason";
}

TEST_F(SavesTest, ARunThatEndsWithNothingOwedTakesBackItsNoticeWhileTheOtherSaveStillFailsForTheSameReasonItStays) {
    // Takes one notice as the screen would. It is false if there is none, so a missing notice
    // fails the test as a wrong one does.
    const auto shows = [](int label) {
        const std::optional<Notices::Notice> notice = Notices::take();
        return notice && notice->label == label;
    };
    // Told, shown and then ended by a write that works.
    SaveRetry::noteDatabaseWrite(SQLITE_FULL);
    SaveRetry::tellFailures(0.1f);
    ASSERT_TRUE(shows(Text::kNotSavedNoRoom));
    SaveRetry::noteDatabaseWrite(SQLITE_OK);
    EXPECT_THAT(told(), IsEmpty());
    EXPECT_TRUE(Notices::takeWithdrawal());
    EXPECT_FALSE(Notices::takeWithdrawal()) << "once";

    // The same, with the last failed try and the one that stores the change between two checks.
    bool room = false;
    EXPECT_FALSE(SaveRetry::store([&room] {
        SaveRetry::noteDatabaseWrite(room ? SQLITE_OK : SQLITE_FULL);
        return room;
    }));
    SaveRetry::tellFailures(0.1f);
    ASSERT_TRUE(shows(Text::kNotSavedNoRoom));
    // No check runs between this failed try and the good one below, so the check that follows has
    // to work out by itself that the run was there and is over.
    EXPECT_FALSE(SaveRetry::retry());
    room = true;
    EXPECT_TRUE(SaveRetry::retry());
    EXPECT_THAT(told(), IsEmpty());
    EXPECT_TRUE(Notices::takeWithdrawal());

    // A failure and a write that works between two checks, as for a hint that was refused: told, and left to be read.
    SaveRetry::noteDatabaseWrite(SQLITE_FULL);
    SaveRetry::noteDatabaseWrite(SQLITE_OK);
    // Both results came before the first check. The notice is still posted, but as the run had
    // ended by then, nothing later takes it back.
    SaveRetry::tellFailures(0.1f);
    ASSERT_TRUE(shows(Text::kNotSavedNoRoom));
    EXPECT_THAT(told(), IsEmpty());
    EXPECT_FALSE(Notices::takeWithdrawal());

    // While a change is still owed, the run goes on.
    EXPECT_FALSE(SaveRetry::store([] {
        SaveRetry::noteDatabaseWrite(SQLITE_IOERR_WRITE);
        return false;
    }));
    SaveRetry::tellFailures(0.1f);
    ASSERT_TRUE(shows(Text::kNotSavedUnwritable));
    SaveRetry::noteDatabaseWrite(SQLITE_OK); // another change, while the first is owed
    EXPECT_THAT(told(), IsEmpty());
    EXPECT_FALSE(Notices::takeWithdrawal());

    // The settings fail for the same reason as the database: one notice, taken back when both are saved.
    SaveRetry::forgetLastRun();
    Notices::forgetLastRun();
    SaveRetry::noteDatabaseWrite(SQLITE_FULL);
    {
        DiskTrace disk(dataDir());
        // ENOSPC from the disk and SQLITE_FULL from the database lead to the same label. The
        // refusal ends with this block, so the settings remain unsaved but can be written at the
        // next try.
        disk.refuseWrites(ENOSPC);
        settings().setInt("coins", 5);
    }
    SaveRetry::tellFailures(0.1f);
    ASSERT_TRUE(shows(Text::kNotSavedNoRoom));
    EXPECT_THAT(told(), IsEmpty());
    SaveRetry::noteDatabaseWrite(SQLITE_OK);
    EXPECT_THAT(told(), IsEmpty());
    // The database has recovered, but the settings are still owed for the same reason, so the
    // notice has to stay until the retry below.
    EXPECT_FALSE(Notices::takeWithdrawal()) << "the settings are still not saved";
    EXPECT_TRUE(SaveRetry::retry());
    EXPECT_THAT(told(), IsEmpty());
    EXPECT_TRUE(Notices::takeWithdrawal());
}

TEST_F(SavesTest, AChangeThatFailsIsKeptAndTriedAgainInItsOrder) {
    std::vector<int> stored;
    bool disk = false;
    const auto change = [&](int id) {
        // The id is copied, as the parameter is gone when the change is tried again. The flag and
        // the list are held by reference, so turning `disk` on reaches changes that are already
        // waiting.
        return [&, id] {
            if (disk)
                stored.push_back(id);
            return disk;
        };
    };
    EXPECT_FALSE(SaveRetry::store(change(1)));
    EXPECT_FALSE(SaveRetry::store(change(2)));
    EXPECT_FALSE(SaveRetry::retry());
    EXPECT_TRUE(SaveRetry::owes());
    disk = true;
    // Storing a third change first works off the two that are owed. Were it stored ahead of them,
    // an older value could later overwrite a newer one.
    EXPECT_TRUE(SaveRetry::store(change(3)));
    EXPECT_THAT(stored, ElementsAre(1, 2, 3));
    EXPECT_FALSE(SaveRetry::owes());
}

/// A disk on which every sync fails, without a reason.
class SilentDisk : public DiskSteps {
public:
    // The engine keeps this object's address until the destructor takes it back. A copy is
    // forbidden because its end would remove the original too.
    SilentDisk() { setDiskSteps(this); }
    ~SilentDisk() override { setDiskSteps(nullptr); }
    SilentDisk(const SilentDisk&) = delete;
    SilentDisk& operator=(const SilentDisk&) = delete;

    int sync(int /*descriptor*/, const std::string& /*path*/) const override {
        // With errno at 0 there is no reason to read, so the failure has to be noticed by the
        // return value.
        errno = 0;
        return -1;
    }
};

TEST_F(SavesTest, TheSettingsAreToldOfAndSavedByTheNextTry) {
    std::optional<SilentDisk> silent;
    const struct {
        const char* failure;
        std::function<void()> fail, mend;
    } cases[] = {
        {"the folder is gone", [this] { std::filesystem::remove_all(dataDir()); },
         [this] { std::filesystem::create_directory(dataDir()); }},
        {"a sync that fails without saying why", [&silent] { silent.emplace(); }, [&silent] { silent.reset(); }},
    };
    int coins = 5;
    for (const auto& [failure, fail, mend] : cases) {
        SCOPED_TRACE(failure);
        fail();
        // The number rises, so the second round can't pass on the value saved in the first.
        settings().setInt("coins", ++coins);
        EXPECT_THAT(told(), ElementsAre(Text::kNotSavedUnwritable));
        EXPECT_FALSE(SaveRetry::retry());
        EXPECT_THAT(told(), IsEmpty());

        mend();
        EXPECT_TRUE(SaveRetry::retry());
        // A new Settings object reads the folder itself, so this shows what reached the disk and
        // not what the running game has in memory.
        EXPECT_EQ(Settings(dataDir()).getInt("coins"), coins);
        EXPECT_THAT(told(), IsEmpty());
    }
}

TEST_F(SavesTest, TheSettingsAreToldOfAndSavedByTheNextTryAndLoggedOnceForEach) {
    std::vector<std::string> lines;
    // The sink writes into a local list, so it has to be taken off again before the test returns.
    // This is done ahead of the ASSERT below, which can leave early.
    setLogSink([&lines](const LogLine& line) { lines.push_back(line.text); });
    std::filesystem::remove_all(dataDir());
    settings().setInt("coins", 5);
    EXPECT_THAT(told(), ElementsAre(Text::kNotSavedUnwritable));
    for (int tries = 0; tries < 3; ++tries) {
        EXPECT_FALSE(SaveRetry::retry());
        EXPECT_THAT(told(), IsEmpty());
    }

    std::filesystem::create_directory(dataDir());
    EXPECT_TRUE(SaveRetry::retry());
    EXPECT_THAT(told(), IsEmpty());
    EXPECT_THAT(told(), IsEmpty());
    setLogSink({});
    EXPECT_EQ(Settings(dataDir()).getInt("coins"), 5);
    // Five tries were made, the first write, three failed retries and one that worked, yet two
    // lines are logged: one for the start of the trouble and one for its end. ASSERT stops here if
    // a line is missing, before the list is indexed.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_THAT(lines[0], HasSubstr("can't save"));
    EXPECT_THAT(lines[1], HasSubstr("settings.json is saved again"));
}

} // namespace
