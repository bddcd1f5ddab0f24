#include "core/PatientRead.h"

#include "core/Notices.h"
#include "core/SaveRetry.h"
#include "core/SqliteManager.h"
#include "core/Text.h"
#include "engine/scene/Node.h"

#include <sqlite3.h>

#include <memory>

namespace {

struct Wait {
    float seconds = 0;
    int told = 0; ///< the notice posted, 0 for none
};

/// Tells of the latest failure once it is due, and of another reason when it changes.
void tellWhenDue(Wait& wait) {
    const int code = SqliteManager::readResult() & 0xff;
    const bool busy = code == SQLITE_BUSY || code == SQLITE_LOCKED;
    if (busy && wait.seconds < SaveRetry::kPatience)
        return;
    const int label = busy ? Text::kNotReadInUse : Text::kNotReadUnreadable;
    if (label == wait.told)
        return;
    if (wait.told != 0)
        Notices::withdraw(wait.told);
    wait.told = label;
    Notices::post(label);
}

/// The save reads again, so that no notice of an earlier wait, given up or not, goes on saying that it can't.
void takeNoticesBack() {
    for (const int label : {Text::kNotReadInUse, Text::kNotReadUnreadable})
        Notices::withdraw(label);
}

} // namespace

void PatientRead::run(engine::Node* owner, const std::string& key, std::function<bool()> read,
                      std::function<void()> then) {
    owner->stopTimer(key);
    if (read()) {
        takeNoticesBack();
        then();
        return;
    }
    auto wait = std::make_shared<Wait>();
    tellWhenDue(*wait);
    owner->startTimer(key, kInterval, [owner, key, wait, read = std::move(read), then = std::move(then)] {
        if (!read()) {
            wait->seconds += kInterval;
            tellWhenDue(*wait);
            return;
        }
        owner->stopTimer(key);
        takeNoticesBack();
        then();
    });
}
