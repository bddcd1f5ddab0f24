/*
 * Passes runToTheEnd programs that return or throw, and compares the returned status and the whole
 * of stderr with what each case expects.
 */
#include "desktop/Play.h"
#include "engine/system/FatalError.h"

#include <gmock/gmock.h>

#include <new>
#include <stdexcept>

namespace {

TEST(RunToTheEnd, EndsOnAnyErrorWithOneLineAndTheFailuresStatus) {
    const struct {
        const char* name;
        std::function<void()> program;
        int status;
        const char* line;
    } cases[] = {
        {"Ends", [] {}, EXIT_SUCCESS, ""},
        {"CantStart", [] { throw engine::FatalError("the archive is damaged"); }, EXIT_FAILURE,
         "quillora: the archive is damaged\n"},
        {"OutOfMemory", [] { throw std::bad_alloc(); }, EXIT_FAILURE, "quillora: there is not enough memory\n"},
        {"Other", [] { throw std::out_of_range("map::at"); }, EXIT_FAILURE, "quillora: map::at\n"},
        {"NotAnException", [] { throw 42; }, EXIT_FAILURE, "quillora: the game ended on an error of an unknown kind\n"},
    };
    for (const auto& run : cases) {
        SCOPED_TRACE(run.name);
        // The capture begins just before the call, and GetCapturedStderr ends it. Both belong
        // inside the loop, so that one case's line can't run into the next.
        testing::internal::CaptureStderr();
        const int status = desktop::runToTheEnd(run.program);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), run.line);
        EXPECT_EQ(status, run.status);
    }
}

} // namespace
