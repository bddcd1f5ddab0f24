/*
 * Runs the drive tool as a separate process and checks its exit status, its answers and its
 * complaints. The fixture passes commands and both outputs through files in the data folder, which
 * is also the folder the tool is told to work on, so a test has to prepare that folder before it
 * calls drive().
 */
#include "engine/storage/Disk.h"
#include "support/Fixtures.h"
#include "support/ForeignLock.h"

#include <sys/wait.h>

#include <cstdlib>

using testing::HasSubstr;

namespace {

class DriveTest : public GameTest {
protected:
    struct Outcome {
        int status;
        std::string answers;
        std::string complaints;
    };

    /// Feeds the commands, one a line, to the tool on the save in the data folder.
    Outcome drive(const std::string& commands) const {
        const std::string in = dataDir() + "commands";
        const std::string out = dataDir() + "answers";
        const std::string err = dataDir() + "complaints";
        engine::replaceFile(in, commands);
        const std::string line = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout 300 '" QUILLORA_DRIVE
                                 "' --data-dir '" +
                                 dataDir() + "' <'" + in + "' >'" + out + "' 2>'" + err + "'";
        const int status = std::system(line.c_str());
        // `timeout` exits with 124 when it has to stop the tool, so a hang shows up as a wrong
        // status. An output file that can't be read counts as empty text.
        return {WEXITSTATUS(status), engine::readFile(out).value_or(""), engine::readFile(err).value_or("")};
    }
};

TEST_F(DriveTest, AnswersEachCommandAndTellsAMistakeWithoutEnding) {
    const Outcome outcome = drive("step 2\nstep -1\ntree\n");
    EXPECT_EQ(outcome.status, 0) << outcome.complaints;
    EXPECT_THAT(outcome.answers, testing::StartsWith("{\"ok\":true}\n{\"ok\":false,\"error\":\"time can't run"));
    EXPECT_THAT(outcome.answers, HasSubstr("\n{\"ok\":true,\"input\":"));
}

TEST_F(DriveTest, EndsAsTheGameDoesWhenTheGameEndsOnAnError) {
    launchBlank();
    shutDown();
    const ForeignLock other(dataDir());
    // The loading chain gives up waiting for the other program's lock within the first steps.
    const Outcome outcome = drive("step 600\nstep 1\ntree\n");
    EXPECT_EQ(outcome.status, 1);
    // Not even the first step may answer: the error has to end the tool in the middle of the 600
    // steps.
    EXPECT_EQ(outcome.answers, "");
    EXPECT_THAT(outcome.complaints, testing::MatchesRegex("(.*\n)?quillora-drive: [^\n]*words.db: another program "
                                                          "is using it\n"));
}

} // namespace
