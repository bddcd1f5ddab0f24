/*
 * Tests how the game's data is read and saved, mostly under conditions that go wrong: damaged
 * archives, full disks, kills in the middle of a write, links, pipes and files of other users. The
 * file tests build zip archives and damage their bytes before they are registered; the settings
 * tests prepare the store's file, open a Settings on it and then open another one, which shows
 * what really reached the disk. Two rules run through them: what can't be read is refused or set
 * aside by name, and nothing of the player's is overwritten or lost on the way.
 */
#include "engine/storage/Archive.h"
#include "engine/storage/Disk.h"
#include "engine/storage/Files.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/Settings.h"
#include "engine/system/FatalError.h"
#include "support/DiskTrace.h"
#include "support/Fixtures.h"
#include "support/ZipEdits.h"

#include <zip.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <spawn.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace engine;
using testing::HasSubstr;

namespace {

class FilesTest : public HarnessTest<Harness> {
protected:
    /// Deflated entries, and room for a seal, when `compressed`.
    void writeArchive(const std::string& name, const std::map<std::string, std::string>& entries,
                      bool compressed = false) {
        zip_t* zip = zip_open((dataDir() + name).c_str(), ZIP_CREATE, nullptr);
        for (const auto& [path, bytes] : entries) {
            // With a last argument of 0 libzip neither copies nor frees the bytes, and it reads
            // them in zip_close(); the map must therefore outlive that call.
            const auto index =
                zip_file_add(zip, path.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
            zip_set_file_compression(zip, index, compressed ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
            zip_file_set_encryption(zip, index, ZIP_EM_AES_256, "secret");
        }
        if (compressed)
            zip_set_archive_comment(zip, std::string(seal::kLength, '0').c_str(), seal::kLength);
        // The archive is written here and not before, so a failure of the calls above shows up at
        // this point.
        ASSERT_EQ(zip_close(zip), 0);
    }

    // Returns the message of the refusal, or an empty string if the archive was taken; in that
    // case it stays registered in store.
    std::string complaintAbout(const std::string& name, const std::string& password) {
        try {
            store.addArchive(name, password, true);
        } catch (const FatalError& error) {
            return error.what();
        }
        return {};
    }

    Files store{dataDir(), dataDir()};
};

TEST_F(FilesTest, SearchesEachPathInTheArchivesAndThenOnTheDisk) {
    writeArchive("old.zip", {{"A/both", "old"}, {"A/old", ""}, {"B/both", "second path"}, {"B/loose", "archived"}});
    writeArchive("new.zip", {{"A/both", "new"}, {"B/deep/only", "deep"}});
    fs::create_directory(dataDir() + "A");
    replaceFile(dataDir() + "A/both", "disk");
    replaceFile(dataDir() + "A/loose", "disk");
    // The order of the paths outranks the order of the places: "loose" is found on the disk in A
    // before the archived one in B is considered. Within A, "both" exists in three places, and the
    // archive added last, with true, wins.
    store.setSearchPaths({"A", "B"});
    store.addArchive("old.zip", "secret", false);
    store.addArchive("new.zip", "secret", true);

    EXPECT_EQ(store.read("both"), "new");
    // An empty file is found as an empty string; one that is absent gives nullopt.
    EXPECT_EQ(store.read("old"), "");
    EXPECT_EQ(store.read("loose"), "disk");
    EXPECT_EQ(store.fullPath("deep/only"), "B/deep/only");
    EXPECT_EQ(store.read("B/deep/only"), "deep");
    // Four entries and two: A/both is in both archives and counts twice.
    EXPECT_EQ(store.archivedFiles().size(), 6u);
    // Folders, in an archive or on the disk, are no files, and neither is the empty name.
    for (const char* absent : {"nothing", "deep", "A", ""}) {
        EXPECT_EQ(store.fullPath(absent), "") << absent;
        EXPECT_EQ(store.read(absent), std::nullopt) << absent;
    }
}

TEST_F(FilesTest, RefusesAnArchiveThatIsMissingLockedWrongByOneBitOrTooLargeToRead) {
    writeArchive("good.zip", {{"file", std::string(1000, 'x')}});
    std::string bytes = *readFile(dataDir() + "good.zip");
    // The entry's 1000 bytes are stored uncompressed, so byte 500 lies within its data and not in
    // a header or the directory.
    bytes[500] ^= 1;
    replaceFile(dataDir() + "flipped.zip", bytes);
    replaceFile(dataDir() + "empty.zip", "");
    replaceFile(dataDir() + "huge.zip", "");
    fs::resize_file(dataDir() + "huge.zip", Archive::kMaxFileSize + 1); // with a hole, which takes no room

    EXPECT_THAT(complaintAbout("absent.zip", "secret"), HasSubstr("missing"));
    EXPECT_THAT(complaintAbout("huge.zip", "secret"), HasSubstr("is larger than 268435456 bytes"));
    EXPECT_THAT(complaintAbout("flipped.zip", "secret"), HasSubstr("damaged"));
    EXPECT_THAT(complaintAbout("empty.zip", "secret"), HasSubstr("damaged"));
    EXPECT_THAT(complaintAbout("good.zip", "guess"), HasSubstr("password"));
    EXPECT_THAT(complaintAbout("good.zip", ""), HasSubstr("password"));
    // An archive that is refused leaves none of its entries behind.
    EXPECT_THAT(store.archivedFiles(), testing::IsEmpty());
}

TEST_F(FilesTest, HoldsEveryEntryToTheSizeThatTheDirectoryGivesAndToASaneMaximum) {
    // A megabyte of zeros deflates to a kilobyte. The directory may say that it is far more or far less.
    const std::string zeros(1 << 20, '\0');
    const struct {
        const char* name;
        std::uint32_t statedSize;
        bool sealed;
        const char* complaint; ///< when the archive is registered, or else when the entry is read
    } cases[] = {
        {"Huge", 1'500'000'000, false, "damaged: its entry zeros is too large"},
        {"HugeSealed", 1'500'000'000, true, "damaged: its entry zeros is too large"},
        {"JustOverTheMaximum", Archive::kMaxEntrySize + 1, true, "damaged: its entry zeros is too large"},
        {"InflatesToMore", 1000, false, "damaged"},
        {"InflatesToMoreSealed", 1000, true, "damaged"},
        {"InflatesToLessSealed", (1 << 20) + 1, true, "damaged"},
    };
    // An archive without a seal is refused on registration; one with a valid seal may be taken,
    // and the wrong size then comes to light when the entry is read. Either way the complaint has
    // to name the archive.
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        const std::string file = std::string(entry.name) + ".zip";
        // A sealed archive is checked by its first entry only.
        writeArchive(file, {{"a", "first"}, {"zeros", zeros}}, true);
        std::string bytes = readFile(dataDir() + file).value();
        // The size is changed before the seal is renewed, so the seal matches the altered
        // directory and can't be what gives the change away. The size check has to find it alone.
        zip_edits::stateSize(bytes, "zeros", entry.statedSize);
        if (entry.sealed)
            zip_edits::reseal(bytes);
        replaceFile(dataDir() + file, bytes);

        std::string complaint = complaintAbout(file, "secret");
        if (complaint.empty()) {
            EXPECT_EQ(store.read("a"), "first");
            try {
                // Reading is expected to throw. Should it return instead, it must at least not
                // hand out bytes.
                EXPECT_FALSE(store.read("zeros").has_value());
            } catch (const FatalError& error) {
                complaint = error.what();
            }
        }
        EXPECT_THAT(complaint, HasSubstr(entry.name + std::string(".zip is ") + entry.complaint));
    }
}

// The counterpart to the test above: the same megabyte with its true size is taken, so the limits
// don't refuse honest archives.
TEST_F(FilesTest, AnEntryOfItsStatedSizeIsReadWhole) {
    const std::string zeros(1 << 20, '\0');
    writeArchive("whole.zip", {{"zeros", zeros}}, true);
    std::string bytes = readFile(dataDir() + "whole.zip").value();
    zip_edits::reseal(bytes);
    replaceFile(dataDir() + "whole.zip", bytes);
    store.addArchive("whole.zip", "secret", true);
    EXPECT_EQ(store.read("zeros"), zeros);
}

/// Nothing but a regular file is read, and none is waited for.
TEST(ReadFile, TellsWhyAFileCantBeRead) {
    const std::string folder = testing::TempDir() + "read-file/";
    // What an earlier run left has to go first, since mkfifo() and create_symlink() fail on a name
    // that exists.
    fs::remove_all(folder);
    fs::create_directories(folder + "folder");
    replaceFile(folder + "file", "12345");
    ASSERT_EQ(mkfifo((folder + "pipe").c_str(), 0600), 0);
    fs::create_symlink(folder + "file", folder + "link");
    const struct {
        const char* path;
        std::size_t limit;
        std::optional<std::string> bytes;
        const char* failure;
    } cases[] = {
        {"file", 5, "12345", ""},
        {"link", 100, "12345", ""},
        {"file", 4, std::nullopt, "is larger than 4 bytes"},
        {"absent", 100, std::nullopt, "is missing"},
        {"folder", 100, std::nullopt, "is not a file"},
        {"pipe", 100, std::nullopt, "is not a file"},
        {"/dev/zero", 100, std::nullopt, "is not a file"},
    };
    for (const auto& file : cases) {
        SCOPED_TRACE(file.path);
        std::string failure;
        // An absolute path is taken as it is, and the others lie in the test's folder.
        const std::string path = file.path[0] == '/' ? file.path : folder + file.path;
        EXPECT_EQ(readFile(path, file.limit, &failure), file.bytes);
        EXPECT_EQ(failure, file.failure);
    }
}

/// A second name makes a save a hard link, through which the game would write into another file; the names of the
/// copies that it kept of the file itself, as a kill before the file was made anew leaves them, are none.
TEST(HardLink, IsAFileWithANameBesideItsOwnCopies) {
    const std::string folder = testing::TempDir() + "hard-link/";
    const std::string save = folder + "words.db";
    // Both need the save or its folder to exist when they are called, so the loop below calls
    // make() after it has written the save.
    const auto linkAs = [&](const std::string& name) { fs::create_hard_link(save, folder + name); };
    const auto keepAnother = [&](const std::string& name) { replaceFile(folder + name, "an earlier damaged save"); };
    const struct {
        const char* name;
        std::function<void()> make;
        bool refused;
    } cases[] = {
        {"a name of its own", [] {}, false},
        {"its first kept copy", [&] { linkAs("words.db.unreadable"); }, false},
        {"a later kept copy, beside one of another file",
         [&] {
             // The first kept name belongs to another file, so the search for copies can't stop
             // there: the save's second name is "-2".
             keepAnother("words.db.unreadable");
             linkAs("words.db.unreadable-2");
         },
         false},
        {"a name elsewhere", [&] { linkAs("elsewhere"); }, true},
        {"a name elsewhere, beside a kept copy of another file",
         [&] {
             keepAnother("words.db.unreadable");
             linkAs("elsewhere");
         },
         true},
        {"a name elsewhere and a kept copy",
         [&] {
             // The save has three names now. The kept copy accounts for one besides its own, and
             // "elsewhere" is left over.
             linkAs("words.db.unreadable");
             linkAs("elsewhere");
         },
         true},
    };
    for (const auto& [name, make, refused] : cases) {
        SCOPED_TRACE(name);
        fs::remove_all(folder);
        fs::create_directories(folder);
        replaceFile(save, "a save");
        make();
        EXPECT_EQ(hasNamesBesideItsCopies(save), refused);
    }
}

TEST(FolderLockTest, IsNotHeldByAProgramThatTheGameStartedOnceTheGameHasEnded) {
    const std::string folder = testing::TempDir() + "folder-lock/";
    fs::remove_all(folder);
    fs::create_directories(folder);
    int input[2];
    // Close-on-exec keeps the pipe's ends from the child. If cat inherited the writing end, it
    // would hold its own input open and not end after the close() below.
    ASSERT_EQ(pipe2(input, O_CLOEXEC), 0);
    pid_t child = 0;
    {
        const FolderLock lock(folder);
        // A browser opened by a link, which runs on after the game: here one that waits for its input to end.
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The duplicate on standard input doesn't have the close-on-exec flag, so this one end
        // does reach cat.
        posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
        char program[] = "cat";
        char* arguments[] = {program, nullptr};
        ASSERT_EQ(posix_spawnp(&child, program, &actions, nullptr, arguments, environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        // A flock belongs to the opened file, not to the process, so a second attempt fails within
        // one process as well.
        EXPECT_THROW(FolderLock{folder}, FatalError) << "a second copy while the game runs";
    }
    // If the child had inherited the lock's descriptor, the lock would last as long as cat runs,
    // and this would throw.
    EXPECT_NO_THROW(FolderLock{folder}) << "the next launch, while the program still runs";
    close(input[0]);
    // The last writing end closes, cat reads the end of its input and exits. Waiting for it before
    // this line would never return.
    close(input[1]);
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
}

/// Any program may lock the folder as a copy of the game does: the line that refuses the launch names neither as
/// the one to blame.
TEST(FolderLockTest, AFolderThatAnotherProgramLocksIsRefusedByItsNameUntilItLetsGo) {
    const std::string folder = testing::TempDir() + "folder-lock-other/";
    fs::create_directories(folder);
    // A descriptor of its own, which conflicts with the one FolderLock opens just as another
    // process's would.
    const int other = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(other, 0);
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    try {
        const FolderLock lock(folder);
        ADD_FAILURE() << "taken while another holds it";
    } catch (const FatalError& error) {
        // The whole message is compared, since its wording is the point: it leaves open who holds
        // the folder.
        EXPECT_STREQ(error.what(), ("another copy of the game, or another program, holds " + folder).c_str());
    }
    ::close(other);
    // Closing the descriptor released the lock, and the folder can be taken again.
    EXPECT_NO_THROW(const FolderLock lock(folder));
}

class SettingsTest : public HarnessTest<Harness> {
protected:
    const std::string file = dataDir() + Settings::kFileName;
};

TEST_F(SettingsTest, EachChangeIsOnTheDiskWhenItsSetterReturns) {
    // Quotes, a backslash, a line break and letters outside ASCII, which the JSON text must escape
    // or pass on unchanged.
    const std::string text = "\"Ünï\\çödé\"\n";
    Settings store(dataDir());
    store.setInt("coins", 1);
    store.flush();
    store.setInt("coins", -7);
    store.setBool("seen", true);
    store.setString("name", text);

    // Opened while the first store still exists and without another flush(), so the setters
    // themselves must have written.
    const Settings reopened(dataDir());
    EXPECT_EQ(reopened.getInt("coins"), -7);
    EXPECT_TRUE(reopened.getBool("seen"));
    EXPECT_EQ(reopened.getString("name"), text);
    EXPECT_EQ(reopened.getInt("absent", 5), 5);
    // A value of another type under the key gives the fallback, as a missing key does.
    EXPECT_EQ(reopened.getInt("name", 5), 5);
}

TEST_F(SettingsTest, AKillInTheMiddleOfAWriteLeavesTheOldContents) {
    Settings(dataDir()).setInt("coins", 100);
    const auto dieWhileWriting = [this] {
        // The file size limit makes a write stop after ten bytes, and the next one raises SIGXFSZ,
        // which the handler turns into a kill. Even the shortest form, {"coins":200}, takes 13
        // bytes, so the child dies with the file incomplete.
        const rlimit tenBytes{10, 10};
        setrlimit(RLIMIT_FSIZE, &tenBytes);
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        Settings(dataDir()).setInt("coins", 200);
    };
    // The statement runs in a child process, so the limit and the signal handler don't touch the
    // tests that follow.
    EXPECT_EXIT(dieWhileWriting(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(Settings(dataDir()).getInt("coins"), 100);
}

TEST_F(SettingsTest, AFailedWriteIsLoggedAndMadeUpForByTheNextFlush) {
    Settings store(dataDir());
    // Without its folder the file can't be written. The new value must stay in memory and wait for
    // a flush() that succeeds.
    fs::remove_all(dataDir());
    store.setInt("coins", 3);
    EXPECT_TRUE(hasLogged("can't save"));
    EXPECT_EQ(store.getInt("coins"), 3);

    fs::create_directory(dataDir());
    store.flush();
    EXPECT_EQ(Settings(dataDir()).getInt("coins"), 3);
}

TEST_F(SettingsTest, AFailedWriteIsToldUntilTheSameValueIsSavedAgain) {
    Settings store(dataDir());
    store.setInt("coins", 3);
    EXPECT_EQ(store.failure(), 0);
    fs::remove_all(dataDir());
    store.setInt("coins", 4);
    // failure() gives the errno of the last attempt, and 0 once a save has gone through.
    EXPECT_EQ(store.failure(), ENOENT);

    fs::create_directory(dataDir());
    store.setInt("coins", 4); // the value that is held, but not on the disk
    EXPECT_EQ(store.failure(), 0);
    EXPECT_EQ(Settings(dataDir()).getInt("coins"), 4);
}

TEST_F(SettingsTest, WhatCanBeReadIsKeptAndTheFileAsItWasBesideIt) {
    const struct {
        const char* contents;
        int coins; ///< as read, -1 for none
        bool seen;
    } cases[] = {
        {R"({"coins": 4, "seen": true, "name": "Ann"})", 4, true}, // whole: nothing is kept aside
        {R"({"coins": 4, "seen": tr)", 4, false},                  // cut off
        {R"({"coins": 4, "seen": true, "odd": 14.5})", 4, true},
        {R"({"coins": 99999999999, "seen": true})", -1, true},
        {R"({"coins": null, "seen": true})", -1, true},
        {R"({"seen": true, "coins": {"a": 1}, "list": [1, 2]})", -1, true},
        {R"({"coins": 4, "seen": true} junk)", 4, true},
        {"\x01\xff junk", -1, false},
        {"", -1, false},
        {"[]", -1, false},
        {"7", -1, false},
    };
    int kept = 0;
    for (const auto& [contents, coins, seen] : cases) {
        SCOPED_TRACE(contents);
        replaceFile(file, contents);
        // Compares the pointers, not the texts: it asks whether this is the first case.
        const bool whole = contents == cases[0].contents;
        {
            // The store goes out of scope before the file is opened again below.
            Settings store(dataDir());
            EXPECT_EQ(store.getInt("coins", -1), coins);
            EXPECT_EQ(store.getBool("seen"), seen);
            EXPECT_EQ(store.keptAs().empty(), whole);
        }
        const Settings reopened(dataDir()); // what was read is on the disk, in place of what wasn't
        EXPECT_EQ(reopened.getInt("coins", -1), coins);
        EXPECT_EQ(reopened.getBool("seen"), seen);
        // The first opening has already rewritten the file with what it could read, so the second
        // finds it whole and keeps nothing aside.
        EXPECT_EQ(reopened.keptAs(), "");
        if (!whole) {
            // Copies are numbered from the second on: ".unreadable", then ".unreadable-2", up to
            // "-10" for the ten damaged cases.
            const std::string aside = file + ".unreadable" + (kept == 0 ? "" : "-" + std::to_string(kept + 1));
            EXPECT_EQ(readFile(aside), contents) << "never over a copy kept earlier";
            ++kept;
        }
    }
    EXPECT_EQ(kept, std::ssize(cases) - 1);
}

TEST_F(SettingsTest, AByteOrderMarkIsPassedOver) {
    replaceFile(file, "\xEF\xBB\xBF{\"coins\": 4, \"seen\": true}");
    const Settings store(dataDir());
    EXPECT_EQ(store.getInt("coins"), 4);
    EXPECT_TRUE(store.getBool("seen"));
    // The mark isn't damage, so no copy is set aside.
    EXPECT_EQ(store.keptAs(), "");
}

/// Outside a test, a file that another user left, which the player may neither read nor link to.
[[noreturn]] void openAsAnotherUser(const std::string& folder) {
    constexpr uid_t kNobody = 65534;
    // The group goes first, because a process that has given up the administrator's user id may no
    // longer change its group. Status 2 keeps a failed switch apart from a refused launch, which
    // ends with 1.
    if (setgid(kNobody) != 0 || setuid(kNobody) != 0)
        std::_Exit(2);
    try {
        Settings store(folder);
    } catch (const FatalError& error) {
        // The death test matches its pattern against what the child writes to stderr.
        std::fputs(error.what(), stderr);
        std::_Exit(1);
    }
    std::_Exit(0);
}

TEST_F(SettingsTest, AFileThatCanBeNeitherReadWholeNorKeptAsideRefusesTheLaunchByItsName) {
    const std::string damaged = R"({"coins": 4, "seen": tr)";
    replaceFile(file, damaged);
    {
        DiskTrace disk(dataDir());
        // With writes refused, no copy can be made. Going on would put the old contents at risk,
        // so the constructor throws, and the damaged file must still be there byte for byte.
        disk.refuseWrites(ENOSPC);
        try {
            Settings store(dataDir());
            ADD_FAILURE() << "opened a store that could save nothing";
        } catch (const FatalError& error) {
            EXPECT_THAT(error.what(), HasSubstr("can't save the settings in " + file +
                                                ": it can't be read whole, nor kept aside (No space left on device)"));
        }
    }
    EXPECT_EQ(readFile(file), damaged);

    if (geteuid() != 0)
        GTEST_SKIP() << "only the system's administrator can be another user";
    fs::remove_all(dataDir());
    fs::create_directory(dataDir());
    replaceFile(file, "{}");
    // The file belongs to the administrator and is closed to others, while the folder is given to
    // the other user: it is the file, not the folder, that can't be read.
    ASSERT_EQ(chmod(file.c_str(), 0600), 0);
    ASSERT_EQ(chown(dataDir().c_str(), 65534, 65534), 0);
    EXPECT_EXIT(openAsAnotherUser(dataDir()), testing::ExitedWithCode(1),
                "settings.json: it can't be read whole, nor kept aside");
}

TEST_F(SettingsTest, ValuesThatBreakTheirRulesAreForgottenAndTheFileKeptAside) {
    const std::string contents = R"({"coins": "14", "seen": true, "streak": -50})";
    replaceFile(file, contents);
    Settings store(dataDir());
    const auto isReadable = [](const std::string& key, const Settings::Value& value) {
        // The type is checked before std::get, which would throw on the string "14".
        return key == "seen" || (std::holds_alternative<int>(value) && std::get<int>(value) >= 0);
    };
    // "coins" goes for being a string and "streak" for being negative. The file itself was sound
    // JSON, so it is this call that sets the copy aside, with the contents from before the
    // removal.
    EXPECT_THAT(store.keepOnly(isReadable), testing::ElementsAre("coins", "streak"));
    EXPECT_EQ(store.getInt("coins", 10), 10);
    EXPECT_FALSE(store.contains("streak"));
    EXPECT_EQ(store.keptAs(), file + ".unreadable");
    EXPECT_EQ(readFile(file + ".unreadable"), contents);
    EXPECT_TRUE(Settings(dataDir()).getBool("seen"));

    EXPECT_THAT(store.keepOnly(isReadable), testing::IsEmpty());
    EXPECT_FALSE(fs::exists(file + ".unreadable-2")) << "kept aside once";
}

TEST_F(SettingsTest, AFolderInThePlaceOfTheFileIsMovedAside) {
    fs::create_directory(file);
    Settings store(dataDir());
    store.setInt("coins", 9);
    // The folder is renamed as it is and not emptied; the new file then takes its place.
    EXPECT_TRUE(fs::is_directory(file + ".unreadable"));
    EXPECT_EQ(Settings(dataDir()).getInt("coins"), 9);
}

TEST_F(SettingsTest, ANamedPipeOrAFileLargerThanAnyStoreIsSetAsideWithoutWaiting) {
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    // Opening the pipe like a file would wait for a writer. It is recognized and moved aside
    // instead, and the save goes to a new regular file.
    Settings(dataDir()).setInt("coins", 9);
    EXPECT_TRUE(hasLogged("settings.json is not a file"));
    EXPECT_TRUE(fs::is_fifo(file + ".unreadable"));

    // The padding alone is as long as the limit, so the rest of the text puts the file over it. It
    // would otherwise be valid, so a result of -1 for "coins" shows that it was refused for its
    // size.
    std::string large = "{\"coins\": 4, \"padding\": \"" + std::string(Settings::kMaxFileSize, ' ') + "\"}";
    replaceFile(file, large);
    EXPECT_EQ(Settings(dataDir()).getInt("coins", -1), -1);
    EXPECT_TRUE(hasLogged("settings.json is larger than"));
    // The pipe already has the first name, so this copy gets the second.
    EXPECT_EQ(readFile(file + ".unreadable-2"), large);
}

TEST_F(SettingsTest, AStaleDraftOfAnyKindIsReplacedAndNeverWrittenThrough) {
    // A save goes to this name before it becomes the settings file, so something left there by an
    // earlier run is in its way.
    const std::string draft = file + ".new";
    const std::string elsewhere = dataDir() + "elsewhere.json";
    const struct {
        const char* kind;
        std::function<void()> make;
    } cases[] = {
        {"a file",
         [&] {
             replaceFile(elsewhere, "x");
             fs::rename(elsewhere, draft);
         }},
        {"a link", [&] { fs::create_symlink(elsewhere, draft); }},
        {"a link to a file",
         [&] {
             replaceFile(elsewhere, "x");
             fs::create_symlink(elsewhere, draft);
         }},
        {"a second name of a file",
         [&] {
             replaceFile(elsewhere, "x");
             fs::create_hard_link(elsewhere, draft);
         }},
        {"a named pipe", [&] { ASSERT_EQ(mkfifo(draft.c_str(), 0600), 0); }},
    };
    for (const auto& stale : cases) {
        SCOPED_TRACE(stale.kind);
        stale.make();
        Settings store(dataDir());
        store.setInt("coins", 5);
        EXPECT_EQ(store.failure(), 0);
        // symlink_status() doesn't follow links, so a settings file that had become a link would
        // fail here, and a dangling draft would still be noticed below.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
        EXPECT_EQ(Settings(dataDir()).getInt("coins"), 5);
        EXPECT_FALSE(fs::exists(fs::symlink_status(draft)));
        // In the first case the file was renamed to the draft and nothing is left under its old
        // name; with the dangling link nothing was there to begin with. In both, a file appearing
        // here would be wrong.
        EXPECT_EQ(readFile(elsewhere), fs::exists(elsewhere) ? std::optional<std::string>("x") : std::nullopt)
            << "what the draft's name led to is left as it was";
        fs::remove(elsewhere);
        fs::remove(file);
    }

    fs::create_directory(draft);
    Settings store(dataDir());
    store.setInt("coins", 6);
    // A folder may hold something of the player's. The save fails and says so through failure()
    // instead of removing it.
    EXPECT_NE(store.failure(), 0) << "a folder in the draft's place is not ours to empty";
    EXPECT_TRUE(fs::is_directory(draft));
}

TEST_F(SettingsTest, ALinkInPlaceOfTheStoreIsNeitherFollowedNorReplaced) {
    const std::string elsewhere = dataDir() + "elsewhere.json";
    replaceFile(elsewhere, "{\"coins\": 4}");
    // The link with a target comes first, because the second round deletes the target. A check
    // that follows links would take the dangling one for a missing file and write through it.
    for (const bool dangling : {false, true}) {
        SCOPED_TRACE(dangling);
        if (dangling)
            fs::remove(elsewhere);
        fs::create_symlink(elsewhere, file);
        try {
            Settings store(dataDir());
            store.setInt("coins", 5);
            ADD_FAILURE() << "a link was taken";
        } catch (const FatalError& error) {
            EXPECT_THAT(error.what(), HasSubstr("settings.json: it is a link"));
        }
        EXPECT_TRUE(fs::is_symlink(file));
        // The target keeps its contents, and where there was none, none was created.
        EXPECT_EQ(readFile(elsewhere), dangling ? std::nullopt : std::optional<std::string>("{\"coins\": 4}"));
        fs::remove(file);
    }
}

} // namespace
