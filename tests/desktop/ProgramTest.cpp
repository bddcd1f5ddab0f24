/*
 * Starts the built program through shell scripts, in a folder of its own, and judges it by its
 * exit status, its output and the files that it leaves. Some tests open a window on a virtual
 * display and work it with the mouse. Others spoil the configuration, the archive or the save
 * first, and expect status 1 and a single line that begins with "quillora: ". The fixture is also
 * a game inside the test process on the same folder, which tests use to make a save, to find out
 * where to click or to hold the folder as a first copy.
 */
#include "board/Grid.h"
#include "core/AppConfig.h"
#include "core/GameData.h"
#include "engine/render/Image.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Disk.h"
#include "harness/Navigating.h"
#include "harness/Playing.h"
#include "menus/levels/LevelView.h"
#include "menus/start/StartScene.h"
#include "support/Fixtures.h"
#include "support/ZipEdits.h"

#include <zip.h>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <future>
#include <sstream>

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

namespace {

// The server number is chosen automatically, so that displays already in use are no obstacle. With
// -noreset the server doesn't start afresh when its last client leaves, as may happen between two
// calls of xdotool. The space at the end lets a command follow directly.
const std::string kUnderXvfb = "xvfb-run --auto-servernum --server-args='-screen 0 1280x1000x24 -noreset' ";

// The status is that of the whole script, and the output holds standard output and standard error
// together, in the order of writing.
struct Outcome {
    int status;
    std::string output;
};

/// Runs the real program from a copy of its own, which a test may damage, on a machine without display or sound card.
class Program : public GameTest {
protected:
    Program() {
        // `folder` is set by its initialiser before this body runs, although it is declared
        // further down.
        const fs::path built = installDir();
        for (const char* file : {"quillora", "Resources.zip", "app.json"})
            fs::copy_file(built / file, folder / file);
    }

    Outcome shell(const std::string& script) const {
        const fs::path scriptFile = folder / "script";
        const fs::path outputFile = folder / "output";
        // The lines put before the script fix its surroundings. It runs in `folder`, so
        // "./quillora" and "app.json" are the copies made there. HOME is that folder too, so
        // without --data-dir the saves go to .local/share/quillora below it. The display variables
        // are unset, so a test that needs a display or a video driver has to name it. After the
        // exec line whatever the script prints goes to the file `output`.
        engine::replaceFile(scriptFile, "cd \"$(dirname \"$0\")\"\n"
                                        "unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_DATA_HOME LOG_DEBUG\n"
                                        "export HOME=\"$PWD\" SDL_AUDIODRIVER=alsa ALSA_CARD=none\n"
                                        "exec >output 2>&1\n" +
                                            script);
        // A script that hangs is ended after 300 seconds. timeout then gives 124, which none of
        // the tests accepts.
        const int status = std::system(("timeout 300 sh '" + scriptFile.string() + "'").c_str());
        return {WEXITSTATUS(status), engine::readFile(outputFile).value_or("")};
    }

    /// Runs `start` under a virtual display, prints the size of the window that opens, and asks the game to end.
    Outcome openAndClose(const std::string& start) const {
        // The commands stand in single quotes, so `$!` is left to the inner shell, where it is the
        // process started with &. For the same reason `start` must not hold a single quote. The
        // search waits until the window is visible, so the click can't come too early. kill asks
        // the game to end, and wait hands on the game's own status, which becomes that of the
        // Outcome.
        return shell(kUnderXvfb + "sh -c '" + start +
                     " &\n"
                     "xdotool search --sync --onlyvisible --name ^Quillora$ getwindowgeometry\n"
                     "xdotool mousemove 640 500 click 1 key Escape\n"
                     "kill $! && wait $!'");
    }

    const fs::path folder = dataDir();
};

TEST_F(Program, PrintsItsHelpAndVersionWithoutADisplay) {
    // The second command runs only if the first succeeds, so the one status speaks for both.
    const Outcome outcome = shell("./quillora --help && ./quillora --version");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.output, HasSubstr("--data-dir DIR"));
    EXPECT_THAT(outcome.output, HasSubstr("$XDG_DATA_HOME/quillora"));
    EXPECT_THAT(outcome.output, testing::ContainsRegex("Quillora [0-9]+\\.[0-9]+"));
}

TEST_F(Program, OpensAPortraitWindowThatFitsTheScreenAndEndsCleanly) {
    const Outcome outcome = openAndClose("./quillora");
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    // The screen of kUnderXvfb is 1000 pixels high, so a window of 900 fits, and 506 to 900 is
    // close to 9 to 16.
    EXPECT_THAT(outcome.output, HasSubstr("Geometry: 506x900"));
    EXPECT_THAT(outcome.output, Not(HasSubstr("error")));
    // The sandbox greets the player when no --services option is given. The next test passes
    // "none" and expects no greeting.
    EXPECT_THAT(outcome.output, HasSubstr("sandbox"));
    EXPECT_TRUE(fs::is_directory(folder / ".local/share/quillora"));
}

TEST_F(Program, RunsFromAnInstallationWithTheGivenSizeAndDataFolder) {
    // Once installed, the archive and the configuration are removed from `folder`, so the program
    // can't fall back on them there and has to find those below the prefix.
    ASSERT_EQ(shell(QUILLORA_INSTALL_COMMAND " --prefix \"$PWD/prefix\" && rm Resources.zip app.json").status, 0);
    // The relative data folder is taken from the working directory, and neither `my` nor
    // `my/saves` exists before the start.
    const Outcome outcome = openAndClose("prefix/bin/quillora --size 400x600 --data-dir my/saves --services none");
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_THAT(outcome.output, HasSubstr("Geometry: 400x600"));
    EXPECT_THAT(outcome.output, Not(HasSubstr("sandbox")));
    EXPECT_TRUE(fs::is_directory(folder / "my/saves"));
}

/// The mouse's way from a first launch through the first level, as commands of xdotool for the window in `$window`.
/// The places are found by going the same way in the harness.
std::string rehearseFirstLevel(GameHarness& game) {
    // Gives a piece of a command line with a space in front, so that pieces can simply be joined.
    // A point that falls on pixel (134.6, 240.2) becomes " mousemove --window $window 135 240".
    // `$window` stays as it is for the shell to fill in later.
    const auto moveTo = [](engine::Vec2 point) {
        const engine::Vec2 pixel = engine::stage().pointToPixel(point);
        return " mousemove --window $window " + std::to_string(std::lround(pixel.x)) + " " +
               std::to_string(std::lround(pixel.y));
    };
    const auto clickOn = [&](const engine::Node* node) {
        return moveTo(node->worldBounds().centre()) + " click 1 sleep 0.3";
    };

    game.makeReturningPlayer();
    game.launchToStartScreen();
    // Each place is read while its screen is open in the harness, and only then does the harness
    // take the same step itself. The two must stay in this order, since the next node to click is
    // looked up on the screen that the step opens.
    std::string commands = clickOn(game.find<StartScene>()->playBtn);
    openLevelSelection(game);
    commands += clickOn(game.find<LevelView>()->mainList->getItemAt(0));
    openPack(game, 0);
    commands += clickOn(game.find<LevelView>()->subList->getItemAt(0));
    startLevel(game, 0);

    Grid* board = playing::screen(game)->grid;
    // Takes the first place on the board where the first word to find can be traced. Either `at`
    // throws if there is none, so no empty path gets into the commands.
    const LetterPath path = board->findLetterPositions(GameData::wordsToFind.at(0).word).at(0);
    commands += " sleep 1";
    // The button goes down on the first cell alone and stays down over the others, which makes the
    // moves one drag, and the final mouseup lets go on the last letter. The cell has to be a
    // reference, because the first one is recognised by its address.
    for (const auto& cell : path)
        commands += moveTo(board->toWorld(board->cellCentre(cell.first, cell.second))) +
                    (&cell == &path.front() ? " mousedown 1" : "");
    return commands + " mouseup 1";
}

/// Reads a copy, since a reader's lock would make the game's own writing fail.
bool hasSolvedALevel(const GameHarness& reader, const fs::path& saves) {
    // While the program has no save yet, the copy is an empty file. SQLite takes that for a
    // database without tables, so the query fails and the answer is false.
    engine::replaceFile(reader.dataDir() + "words.db", engine::readFile(saves / "words.db").value_or(""));
    try {
        // total gives 0 for a table without rows, where sum would give NULL.
        return reader.sqlInt("SELECT total(solved) FROM sub_category") > 0;
    } catch (const std::runtime_error&) {
        return false; // it is still being made
    }
}

TEST_F(Program, LetsTheMouseSolveTheFirstLevel) {
    // The same size as the --size given to the program below, so that the pixels found in the
    // harness are right for its window.
    options().screen = {270, 480};
    const std::string way = rehearseFirstLevel(*this);
    // The harness must be done with its own words.db, since hasSolvedALevel writes copies of the
    // program's save over it from now on.
    shutDown();

    // The tutorial takes no touch but the one that it waits for. So the whole way is gone over and over, and gets a
    // little further each time, however slow the machine is.
    engine::replaceFile(folder / "player", "./quillora --size 270x480 --data-dir saves --language en & game=$!\n"
                                           "window=$(xdotool search --sync --onlyvisible --name ^Quillora$)\n"
                                           "while [ ! -e solved ] && kill -0 $game; do xdotool" +
                                               way + "; done\nkill $game && wait $game");
    // shell blocks until the script ends, so it runs on a thread of its own while this one watches
    // the save. The launch has to be async: for a deferred one wait_for would not report a
    // timeout, and the loop below would not run.
    std::future<Outcome> session = std::async(std::launch::async, [this] { return shell(kUnderXvfb + "sh player"); });
    // Looks at the save about every 300 milliseconds. The file `solved` is the signal for the
    // script to stop moving the mouse and to end the game. If the game dies early, `kill -0` fails
    // and ends the script's loop instead.
    while (session.wait_for(std::chrono::milliseconds(300)) == std::future_status::timeout)
        if (hasSolvedALevel(*this, folder / "saves"))
            engine::replaceFile(folder / "solved", "");

    const Outcome outcome = session.get();
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    // Looked up once more after the game has ended, so the solved level must also be in the save
    // that it leaves behind.
    EXPECT_TRUE(hasSolvedALevel(*this, folder / "saves"));
}

// One way to spoil a start: the name shown for the case, the script that does it and starts the
// program, and a text that the program's line must contain.
struct BadStart {
    const char* name;
    std::string script;
    const char* complaint;
};

// GoogleTest finds this by the type of its argument and calls it to print a parameter, so a
// failure shows the case's name and not the bytes of the struct.
void PrintTo(const BadStart& start, std::ostream* out) {
    *out << start.name;
}

// The line break in front lets this follow a command that prepares the start, and options can be
// added behind it after a space. The driver is named here because shell() has unset it.
const std::string kStart = "\nSDL_VIDEODRIVER=offscreen ./quillora";
/// For a start that might not end by itself.
const std::string kBoundedStart = "\nSDL_VIDEODRIVER=offscreen timeout -s KILL 30 ./quillora";
// 602 characters in all, but each folder name has just 200, so it is the length of the whole path
// that is refused, not that of a name.
const std::string kLongFolder = std::string(200, 'd') + "/" + std::string(200, 'd') + "/" + std::string(200, 'd');

// A script either ends with the start of the game or keeps its status in `failed` and exits with
// it, because shell() reports the status of the last command. The links point three folders up,
// which is back in the test's own folder. Where such a script prints "written through", the game
// has written to the link's target, and the extra line breaks the pattern of one line. A bounded
// start that is killed after 30 seconds gives 137 and not the expected 1.
const BadStart kBadStarts[] = {
    {"UnknownOption", kStart + " --colour", "--colour"},
    {"SizeWithoutHeight", kStart + " --size 540", "--size"},
    {"EmptySize", kStart + " --size 0x0", "--size"},
    {"BadLanguage", kStart + " --language English", "--language"},
    {"UnknownLanguage", kStart + " --language xx", "--language"},
    {"BadServices", kStart + " --services real", "--services"},
    {"DataFolderIsAFile", kStart + " --data-dir app.json", "can't save the game in app.json"},
    {"NoDisplay", "./quillora", "no display"},
    {"DeadDisplay", "DISPLAY=:4711 ./quillora", "can't open the display"},
    {"NoOpenGlEs", "SDL_VIDEODRIVER=dummy ./quillora", "OpenGL ES"},
    {"NoConfig", "rm app.json" + kStart, "app.json is missing"},
    {"CutConfig", "truncate --size=60 app.json" + kStart, "not valid JSON"},
    {"IncompleteConfig", "sed -i s/bannerId/banner/ app.json" + kStart, "/ads/bannerId"},
    {"DeepConfig",
     "{ yes '{\"a\":' | head -n 150000 | tr -d '\\n'; echo 1; yes } | head -n 150000 | tr -d '\\n'; } >app.json" +
         kStart,
     "app.json is not valid JSON"},
    {"OpenBrackets", "head -c 1000000 /dev/zero | tr '\\0' '[' >app.json" + kStart, "app.json is not valid JSON"},
    {"NulInPassword", "sed -i 's/\\(Password\": \"[^\"]*\\)/\\1\\\\u0000x/' app.json" + kBoundedStart,
     "app.json is not valid JSON"},
    {"HugeConfig", "head -c 2000000 /dev/zero | tr '\\0' ' ' >>app.json" + kBoundedStart,
     "app.json is larger than 1048576 bytes"},
    {"ConfigIsAPipe", "rm app.json && mkfifo app.json" + kBoundedStart, "app.json is not a file"},
    {"ArchiveIsAPipe", "rm Resources.zip && mkfifo Resources.zip" + kBoundedStart, "Resources.zip is not a file"},
    {"SaveIsALink",
     "mkdir -p .local/share/quillora && ln -s ../../../elsewhere .local/share/quillora/words.db" + kBoundedStart +
         "\nfailed=$?; ! test -e elsewhere || echo written through; exit $failed",
     "words.db: it is a link"},
    {"SettingsAreALink",
     "mkdir -p .local/share/quillora && ln -s ../../../elsewhere .local/share/quillora/settings.json" + kBoundedStart +
         "\nfailed=$?; ! test -e elsewhere || echo written through; exit $failed",
     "settings.json: it is a link"},
    {"SaveIsAHardLink",
     "mkdir -p .local/share/quillora && touch elsewhere && ln elsewhere .local/share/quillora/words.db" +
         kBoundedStart + "\nfailed=$?; ! test -s elsewhere || echo written through; exit $failed",
     "words.db: it is a hard link: the file has another name as well"},
    {"JournalIsALink",
     "mkdir -p .local/share/quillora && ln -s ../../../elsewhere .local/share/quillora/words.db-journal" +
         kBoundedStart,
     "words.db: its journal words.db-journal is a link"},
    {"SaveIsAPipe", "mkdir -p .local/share/quillora && mkfifo .local/share/quillora/words.db" + kBoundedStart,
     "words.db: it is a named pipe, not a file"},
    {"DataFolderPathTooLong", kBoundedStart + " --data-dir " + kLongFolder, "words.db: the path is too long"},
    {"NoArchive", "rm Resources.zip" + kStart, "Resources.zip is missing"},
    {"CutArchive", "truncate --size=-1000 Resources.zip" + kStart, "Resources.zip is damaged"},
    {"DamagedEntry", "dd if=/dev/zero of=Resources.zip bs=1K seek=500 count=1 conv=notrunc status=none" + kStart,
     "Resources.zip is damaged"},
    {"WrongPassword", "sed -i 's/Password\": \"/&x/' app.json" + kStart, "password for the archive"},
};

// Program already brings the test base class, so only the parameter interface is added.
// TestWithParam would bring in that base a second time.
class BadStarts : public Program, public testing::WithParamInterface<BadStart> {};

TEST_P(BadStarts, EndWithOneClearLine) {
    // Has to come before the script, which may spoil or remove app.json. It also fills in the
    // password that the last check looks for in the output.
    EXPECT_EQ(AppConfig::load(folder / AppConfig::kFileName), "");
    const Outcome outcome = shell(GetParam().script);
    EXPECT_EQ(outcome.status, 1);
    // The pattern must match the whole output, standard error included, so a second line of any
    // kind fails the test.
    EXPECT_THAT(outcome.output, testing::MatchesRegex("quillora: [^\n]+\n"));
    EXPECT_THAT(outcome.output, HasSubstr(GetParam().complaint));
    EXPECT_EQ(outcome.output.find(AppConfig::archivePassword), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Program, BadStarts, testing::ValuesIn(kBadStarts));

TEST_F(Program, ASaveThatCantBeWrittenEndsWithOneClearLine) {
    // The blank launch makes a valid save in `folder`, and shutting down finishes it before its
    // bytes are read.
    launchBlank();
    shutDown();
    const fs::path save = folder / ".local/share/quillora/words.db";
    // This makes words.db itself a folder, which is the obstacle of the first round.
    fs::create_directories(save);
    std::string readOnly = engine::readFile(folder / "words.db").value();
    // Permissions don't stop root. SQLite itself only reads a file whose header names a write version it doesn't know.
    constexpr std::size_t kWriteVersionOffset = 18;
    // SQLite knows the write versions 1 and 2. With 3 it still reads the file but refuses to write
    // it.
    readOnly.at(kWriteVersionOffset) = 3;

    for (const char* reason : {"it is a folder", "attempt to write a readonly database"}) {
        SCOPED_TRACE(reason);
        const Outcome outcome = shell(kStart);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_THAT(outcome.output, testing::MatchesRegex("quillora: [^\n]+\n"));
        EXPECT_THAT(outcome.output, HasSubstr("can't save the game in " + save.string() + ": " + reason));
        // Prepares the second round: the folder gives way to a file that can't be written. After
        // that round the same bytes are written once more, over a file that is gone again.
        fs::remove_all(save);
        engine::replaceFile(save, readOnly);
    }
    EXPECT_TRUE(engine::readFile(save) == readOnly);
}

/// Rewrites the program's archive with the edit, which may leave it unsealed.
void editArchive(const fs::path& file, const std::function<void(zip_t*)>& edit) {
    zip_t* zip = zip_open(file.c_str(), 0, nullptr);
    ASSERT_TRUE(zip);
    edit(zip);
    ASSERT_EQ(zip_close(zip), 0);
}

TEST_F(Program, AnArchiveThatLacksWhatTheGameNeedsEndsWithOneLineThatNamesIt) {
    const std::string original = engine::readFile(folder / "Resources.zip").value();
    // The line names at most three entries and counts the rest: four missing ones give three names
    // and "and 1 more". The order is not that of the list here, where the shader comes first.
    const struct {
        std::vector<std::string> missing;
        const char* named;
    } cases[] = {
        {{"Data/db/db_v_1.sql"}, "Data/db/db_v_1.sql"},
        {{"Data/HDR/preload.plist"}, "Data/HDR/preload.plist"},
        {{"Data/HDR/main.png"}, "Data/HDR/main.png"},
        {{"Data/shader/blur.fsh", "Data/HDR/main.png", "Data/HDR/main.plist", "Data/fonts/Montserrat-Bold.ttf"},
         "Data/HDR/main.plist, Data/HDR/main.png, Data/fonts/Montserrat-Bold.ttf and 1 more"},
    };
    for (const auto& archive : cases) {
        SCOPED_TRACE(archive.named);
        // Starts again from the whole archive, so that the losses of one case don't carry over
        // into the next.
        engine::replaceFile(folder / "Resources.zip", original);
        editArchive(folder / "Resources.zip", [&](zip_t* zip) {
            for (const std::string& entry : archive.missing)
                zip_delete(zip, zip_name_locate(zip, entry.c_str(), 0));
        });
        const Outcome outcome = shell(kBoundedStart);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_THAT(outcome.output, testing::MatchesRegex("quillora: [^\n]+ lacks [^\n]+\n"));
        EXPECT_THAT(outcome.output, testing::EndsWith("Resources.zip lacks " + std::string(archive.named) + "\n"));
    }
}

TEST_F(Program, AnEntryLargerOrSmallerThanTheDirectorySaysEndsWithOneClearLine) {
    const std::string original = engine::readFile(folder / "Resources.zip").value();
    // The entry's contents stay the same and the size stated for it changes, once to far too much
    // and once to too little. The two lines differ because the faults are found at different
    // moments.
    const struct {
        std::uint32_t statedSize;
        const char* complaint;
    } cases[] = {
        // Refused as the archive is opened, before a byte is inflated.
        {1'500'000'000, "Resources.zip is damaged: its entry Data/HDR/main.png is too large\n"},
        // Found when a thread of the loading chain reads it.
        {1000, "Resources.zip is damaged\n"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.statedSize);
        // Sealed, so that the entries are read only as they are needed.
        std::string archive = original;
        zip_edits::stateSize(archive, "Data/HDR/main.png", entry.statedSize);
        // Resealing comes after the edit, so that the seal belongs to the changed bytes.
        zip_edits::reseal(archive);
        engine::replaceFile(folder / "Resources.zip", archive);

        const Outcome outcome = shell(kBoundedStart + " --services none");
        EXPECT_EQ(outcome.status, 1);
        EXPECT_THAT(outcome.output, testing::MatchesRegex("quillora: [^\n]+\n"));
        EXPECT_THAT(outcome.output, testing::EndsWith(entry.complaint));
    }
}

/// The lines of the output. The log's lines count, and so does the sandbox's greeting: a refused launch shows the
/// player one line, not the log's account of the same fault nor a greeting to a game that never opens.
std::vector<std::string> linesForThePlayer(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream stream(output);
    // getline drops the line ends and gives no empty line after the last one: "a\nb\n" becomes "a"
    // and "b", and an empty output gives an empty list.
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

/// The bytes of an entry of the shipped archive, which is encrypted.
std::string entryOf(const fs::path& archive, const std::string& entry) {
    zip_t* zip = zip_open(archive.c_str(), ZIP_RDONLY, nullptr);
    zip_file_t* file = zip ? zip_fopen_encrypted(zip, entry.c_str(), 0, AppConfig::archivePassword.c_str()) : nullptr;
    std::string bytes;
    char buffer[65536];
    // zip_fread gives 0 at the end and -1 on an error, and either ends the loop. The count must be
    // signed for that, and it is cast only once it is known to be positive.
    for (zip_int64_t read = 0; file && (read = zip_fread(file, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, static_cast<std::size_t>(read));
    if (file)
        zip_fclose(file);
    if (zip)
        zip_close(zip);
    return bytes;
}

/// Writes `original` with the entry's bytes in place of its own, sealed as shipped, so that nothing is read before it
/// is needed.
void replaceEntry(const fs::path& archive, const std::string& original, const std::string& entry,
                  const std::string& bytes) {
    // Writing the original first undoes the replacement made by an earlier call, so one entry at a
    // time differs from the shipped archive.
    engine::replaceFile(archive, original);
    editArchive(archive, [&](zip_t* zip) {
        // With 0 as its last argument libzip neither copies nor frees the buffer. `bytes` must
        // outlive the zip_close in editArchive, and it does, as it belongs to the caller of
        // replaceEntry.
        zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
        const zip_int64_t index = zip_name_locate(zip, entry.c_str(), 0);
        // An entry that the archive doesn't have gives the index -1, for which the replacement
        // fails and this assertion reports it.
        ASSERT_EQ(zip_file_replace(zip, index, source, 0), 0);
        // The new entry is stored without encryption, while the others keep theirs.
        zip_file_set_encryption(zip, index, ZIP_EM_NONE, nullptr);
    });
    // The sealing works on the bytes of the finished file, so they are read back after editArchive
    // has closed it.
    std::string sealed = engine::readFile(archive).value();
    zip_edits::reseal(sealed);
    engine::replaceFile(archive, sealed);
}

/// The text of a ".fnt" file without the glyph of `code`, and with a count that says so.
std::string withoutGlyph(std::string font, int code) {
    // The space after the number keeps 42 from matching 420. If the font has no such glyph, erase
    // throws, since find then gives a position past the end.
    const std::size_t line = font.find("char id=" + std::to_string(code) + " ");
    font.erase(line, font.find('\n', line) + 1 - line);
    // The count is lowered along with the glyph, from 92 to 91 for instance. Otherwise the font
    // would hold fewer characters than it says, which is another fault with a line of its own.
    const std::size_t count = font.find("chars count=") + std::string_view("chars count=").size();
    const std::size_t end = font.find('\n', count);
    return font.replace(count, end - count, std::to_string(std::stoi(font.substr(count, end - count)) - 1));
}

std::string pictureOfPixels(int side) {
    const engine::Image image{side, side, std::vector<engine::Color>(side * side, engine::Color{255, 255, 255, 255})};
    // savePng writes to a path, so the picture takes the way through a file. The process number in
    // its name keeps tests that run side by side from using the same one.
    const fs::path file = fs::temp_directory_path() / ("quillora-picture-" + std::to_string(getpid()) + ".png");
    EXPECT_TRUE(image.savePng(file));
    std::string bytes = engine::readFile(file).value_or("");
    fs::remove(file);
    return bytes;
}

TEST_F(Program, AWholeEntryThatDoesNotDecodeOrDoesNotFitEndsWithOneLineThatNamesIt) {
    EXPECT_EQ(AppConfig::load(folder / AppConfig::kFileName), "");
    const fs::path archive = folder / "Resources.zip";
    const std::string original = engine::readFile(archive).value();
    // Keeps the first half, so the beginning of the file is whole and the fault shows later on.
    const auto cutToHalf = [](std::string bytes) { return bytes.substr(0, bytes.size() / 2); };
    // Puts 1024 zeros over as many bytes from the middle on. The length stays the same if the
    // second half has at least that many.
    const auto zeroedInside = [](std::string bytes) { return bytes.replace(bytes.size() / 2, 1024, 1024, '\0'); };
    const struct {
        const char* entry;
        std::function<std::string(std::string)> damage;
        std::string named; ///< the entry that the line names
        // Used as part of a regular expression, so it can leave open which frame, number or
        // character the line gives.
        std::string fault;
    } cases[] = {
        {"Data/HDR/game_scene.png", [](auto) { return "a picture of nothing"; }, "", "not a picture"},
        // The decoder must not tell of the broken chunk itself.
        {"Data/HDR/main.png", zeroedInside, "", "not a picture"},
        {"Data/HDR/countries.png", cutToHalf, "", "not a picture"},
        {"Data/HDR/toast_2.plist", [](auto) { return "<plist><dict/></plist>"; }, "", "not a list of frames"},
        {"Data/fonts/Montserrat-Bold.ttf", [](auto) { return std::string(4096, '\0'); }, "", "not a TrueType font"},
        {"Data/HDR/ubuntu_medium_8.fnt", [](auto) { return "info face=\"Ubuntu\"\n"; }, "", "not a bitmap font"},
        // What decodes but lacks what the game draws with it.
        {"Data/HDR/main.png", [](auto) { return pictureOfPixels(32); }, "Data/HDR/main.plist",
         "a list of frames whose frame [^ ]+ lies outside the picture Data/HDR/main.png"},
        {"Data/HDR/ubuntu_medium_6.fnt", cutToHalf, "",
         "a bitmap font that holds [0-9]+ of the 92 characters that it says"},
        {"Data/HDR/ubuntu_medium_12.fnt", [](std::string font) { return withoutGlyph(font, U'Я'); }, "",
         "a bitmap font that lacks the character Я, which the game shows"},
        {"Data/fonts/Montserrat-Medium.ttf", [](std::string font) { return font.substr(0, 80'000); }, "",
         "a TrueType font that can't draw the character [^ ]+, which the game shows"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.entry + (" " + entry.fault));
        // entryOf reads the archive as the round before left it, with that round's entry replaced.
        // A case that builds on the shipped bytes must therefore not follow directly on one that
        // damages the same entry.
        replaceEntry(archive, original, entry.entry, entry.damage(entryOf(archive, entry.entry)));
        const Outcome outcome = shell(kBoundedStart + " --services none");
        EXPECT_EQ(outcome.status, 1);
        // An empty `named` means that the line names the damaged entry itself. It differs for the
        // small main.png, which is a good picture: there the fault shows in main.plist, whose
        // frames reach beyond its 32 pixels.
        const std::string named = entry.named.empty() ? entry.entry : entry.named;
        EXPECT_THAT(linesForThePlayer(outcome.output),
                    testing::ElementsAre(testing::MatchesRegex("quillora: the archive " + archive.string() + " holds " +
                                                               named + ", which is " + entry.fault)));
    }
}

TEST_F(Program, ARefusedLaunchPrintsOnlyItsOwnLine) {
    EXPECT_EQ(AppConfig::load(folder / AppConfig::kFileName), "");
    launchBlank();
    shutDown();
    std::string zeroedHeader = engine::readFile(folder / "words.db").value();
    // The first 100 bytes of an SQLite file are its header. With zeros in their place the file has
    // its full size but is no database any more.
    zeroedHeader.replace(0, 100, 100, '\0');
    engine::replaceFile(folder / "damaged.db", zeroedHeader);
    fs::copy_file(folder / "settings.json", folder / "damaged.json");
    // A disk with room for the damaged save but none for the one that would be made in its place.
    const std::string smallDisk = std::to_string(zeroedHeader.size() / 1024 + 64) + "k";
    const std::string original = engine::readFile(folder / "Resources.zip").value();
    const std::string saves = (folder / "saves").string();

    const struct {
        const char* name;
        std::string diskSize; ///< of a disk of its own for the saves, or none
        // Shell lines that run after the mount. What was copied into `saves` earlier would be
        // hidden beneath the mounted disk.
        std::string before;
        std::string line;
    } cases[] = {
        {"FirstLaunchOnAFullDisk", "1m", "",
         "can't save the game in " + saves + "/words.db: there is no room for it on the disk"},
        {"DamagedSaveOnAFullDisk", smallDisk, "cp damaged.db saves/words.db && cp damaged.json saves/settings.json\n",
         "can't save the game in " + saves + "/words.db: there is no room for it on the disk"},
        {"ScriptThatDoesNotRun", "", "",
         "the database script db/db_v_1.sql in the game's resources does not run: near \"TABLE\": syntax error"},
    };
    for (const auto& launch : cases) {
        SCOPED_TRACE(launch.name);
        // Clears away what the round before left and makes the folder anew, since it has to exist
        // as the place for the mount.
        fs::remove_all(saves);
        fs::create_directory(saves);
        // Compared as text: two plain char pointers would be compared by address.
        if (launch.name == std::string_view("ScriptThatDoesNotRun"))
            replaceEntry(folder / "Resources.zip", original, "Data/db/db_v_1.sql", "CREATE TABLE TABLE broken;");
        else
            engine::replaceFile(folder / "Resources.zip", original);
        // Status 77 tells a mount that was not allowed from a refused start, which gives 1.
        const std::string mount = "mount -t tmpfs -o size=" + launch.diskSize + " tmpfs saves || exit 77\n";
        // The status is kept in `failed`, because umount runs after the game and would put its own
        // status in that place.
        const Outcome outcome = shell((launch.diskSize.empty() ? "" : mount) + launch.before + kBoundedStart +
                                      " --data-dir saves\nfailed=$?\n" +
                                      (launch.diskSize.empty() ? "" : "umount saves\n") + "exit $failed");
        if (outcome.status == 77)
            GTEST_SKIP() << "a disk of a given size is mounted only by root: " << outcome.output;
        EXPECT_EQ(outcome.status, 1);
        EXPECT_THAT(linesForThePlayer(outcome.output), testing::ElementsAre("quillora: " + launch.line));
    }
}

TEST_F(Program, ALaunchThatGoesThroughShowsWhatTheLogSaidMeanwhile) {
    // A missing sound is logged but doesn't stop the launch, unlike the entries that an earlier
    // test removes.
    editArchive(folder / "Resources.zip",
                [](zip_t* zip) { zip_delete(zip, zip_name_locate(zip, "Data/sfx/CLICK.mp3", 0)); });
    // The sounds are loaded before the save is made, and the game is asked to end once it has been.
    const Outcome outcome =
        shell(kBoundedStart + " & game=$!\n"
                              "until [ -s .local/share/quillora/words.db ] || ! kill -0 $game; do sleep 0.1; done\n"
                              "kill $game; wait $game");
    // The script waits until the save has some bytes, or until the process is gone, so it can't
    // wait for ever. `$game` is the number of timeout, which passes the signal on to the program
    // and ends with the program's own status. So 0 means that the game was running and ended in
    // good order when asked to.
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    // The log and the sandbox may print other lines as well, so these checks look for one line
    // each and don't fix the whole output.
    EXPECT_THAT(linesForThePlayer(outcome.output), testing::Contains(testing::EndsWith("sfx/CLICK.mp3: no such file")));
    EXPECT_THAT(linesForThePlayer(outcome.output),
                testing::Contains("The store and the videos are a sandbox: nothing is charged, and no ad is shown."));
}

TEST_F(Program, NoRoomForTheFirstSaveEndsWithOneClearLine) {
    // A limit on the size of a file, whose signal is ignored, makes each write past it fail as on a full disk.
    const Outcome outcome = shell("trap '' XFSZ\nulimit -f 2000" + kStart);
    const fs::path save = folder / ".local/share/quillora/words.db";
    EXPECT_EQ(outcome.status, 1) << outcome.output;
    EXPECT_THAT(linesForThePlayer(outcome.output),
                testing::ElementsAre("quillora: can't save the game in " + save.string() +
                                     ": the disk refuses to write it; is it full?"));
}

TEST_F(Program, ASecondCopyOnTheSameDataFolderEndsWithOneClearLineAndLeavesTheFirstAlone) {
    ASSERT_TRUE(launchToStartScreen()); // the first copy, in this process
    const std::optional<std::string> settings = engine::readFile(folder / "settings.json");
    // Without this check two missing files would compare as equal at the end.
    ASSERT_TRUE(settings);

    // Names the folder of the game that is still running in this process, so the program comes as
    // the second copy.
    const Outcome outcome = shell(kBoundedStart + " --data-dir " + folder.string());
    EXPECT_EQ(outcome.status, 1) << outcome.output;
    EXPECT_THAT(
        linesForThePlayer(outcome.output),
        testing::ElementsAre("quillora: another copy of the game, or another program, holds " + folder.string()));
    // The refused copy must leave the settings byte for byte as they were.
    EXPECT_EQ(engine::readFile(folder / "settings.json"), settings);
}

TEST_F(Program, ASaveThatAnotherProgramHoldsEndsWithOneClearLine) {
    launchBlank();
    shutDown();
    const fs::path save = folder / ".local/share/quillora/words.db";
    fs::create_directories(save.parent_path());
    // The harness saves directly in `folder`, but the program looks below .local/share when no
    // data folder is given, so the save is copied there.
    fs::copy_file(folder / "words.db", save);
    sqlite3* other = nullptr;
    sqlite3_open(save.c_str(), &other);
    // EXCLUSIVE takes the lock at once, where a plain BEGIN would wait for the first read or
    // write. The connection stays open while the program runs, and so does the lock.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    const Outcome outcome = shell(kStart);
    // Closing the connection ends its transaction and releases the lock. It comes before the
    // checks, so it happens whatever they find.
    sqlite3_close(other);
    EXPECT_EQ(outcome.status, 1) << outcome.output;
    EXPECT_THAT(
        linesForThePlayer(outcome.output),
        testing::ElementsAre("quillora: can't save the game in " + save.string() + ": another program is using it"));
}

} // namespace
