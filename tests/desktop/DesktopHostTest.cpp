/*
 * Checks what the desktop host takes from its surroundings: the language, the folder for saves and
 * the program that opens addresses. The tests change environment variables through the fixture's
 * `set` and build a new host after each change, and the fixture's destructor puts the old values
 * back.
 */
#include "desktop/DesktopHost.h"

#include "support/Fixtures.h"

#include <filesystem>
#include <fstream>

using desktop::DesktopHost;

namespace {

/// Puts back the environment variables that a test has changed.
class DesktopHostTest : public HarnessTest<Harness> {
protected:
    ~DesktopHostTest() override {
        // A variable that didn't exist before the test is removed again, not left behind as an
        // empty one.
        for (const auto& [name, value] : originals_)
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }

    void set(const char* name, const std::string& value) {
        const char* original = std::getenv(name);
        // emplace keeps the entry that is already there. So when a loop sets the same name again,
        // the value from before the test is kept, not that of the round before.
        originals_.emplace(name, original ? std::optional<std::string>(original) : std::nullopt);
        setenv(name, value.c_str(), 1);
    }

private:
    std::map<std::string, std::optional<std::string>> originals_;
};

TEST_F(DesktopHostTest, TakesTheLanguageFromTheOptionOrTheLocale) {
    const struct {
        const char *option, *language, *all, *lang, *expected;
    } cases[] = {
        {"", "", "", "pt_BR.UTF-8", "pt"},
        {"", "", "tr_TR", "de_DE", "tr"},
        {"", "fr:en", "", "de_DE", "fr"},
        {"", "zh_CN:fr", "", "de_DE", "fr"},
        {"", "zh_CN:", "", "de_DE", "de"},
        {"", "", "", "TR_tr", "tr"},
        {"", "PT", "", "", "pt"},
        {"", "", "zh_CN.UTF-8", "de_DE", "en"},
        {"ru", "fr", "tr_TR", "de_DE", "ru"},
        {"", "", "", "C.UTF-8", "en"},
        {"", "", "", "fur_IT", "en"},
        {"", "", "", "", "en"},
    };
    set("LC_MESSAGES", "");
    // The option wins over LANGUAGE, that over LC_ALL, and that over LANG. LANGUAGE is a list:
    // "zh_CN:fr" passes over the unsupported first entry and gives fr, and "zh_CN:" falls through
    // to LANG. An unsupported LC_ALL does not fall through: zh_CN.UTF-8 with LANG de_DE gives en.
    for (const auto& locale : cases) {
        set("LANGUAGE", locale.language);
        set("LC_ALL", locale.all);
        set("LANG", locale.lang);
        desktop::Options options;
        options.dataDir = dataDir();
        options.language = locale.option;
        EXPECT_EQ(DesktopHost(options).languageCode(), locale.expected) << locale.language << " " << locale.lang;
    }
}

TEST_F(DesktopHostTest, SavesInTheXdgDataFolderUnlessThatIsRelative) {
    set("HOME", dataDir() + "home");
    set("XDG_DATA_HOME", dataDir() + "data");
    EXPECT_EQ(DesktopHost({}).writablePath(), dataDir() + "data/quillora/");
    set("XDG_DATA_HOME", "data");
    EXPECT_EQ(DesktopHost({}).writablePath(), dataDir() + "home/.local/share/quillora/");
}

TEST_F(DesktopHostTest, OpensAnAddressOnlyWhenThereIsAProgramToOpenIt) {
    namespace fs = std::filesystem;
    const fs::path empty = dataDir() + "empty";
    const fs::path tools = dataDir() + "tools";
    fs::create_directories(empty);
    fs::create_directories(tools);
    std::ofstream(tools / "xdg-open") << "#!/bin/sh\nexit 0\n";
    // Without the right to execute it, the script would not count as a program.
    fs::permissions(tools / "xdg-open", fs::perms::owner_all);

    desktop::Options options;
    options.dataDir = dataDir();
    // The last PATH has an empty entry between its two folders, which must not end the search
    // before `tools` is reached.
    const std::pair<std::string, bool> cases[]{
        {empty.string(), false}, {"", false}, {empty.string() + "::" + tools.string(), true}};
    for (const auto& [path, opens] : cases) {
        set("PATH", path);
        EXPECT_EQ(DesktopHost(options).openUrl("https://example.com"), opens) << path;
    }
}

} // namespace
