#include "core/SaveRetry.h"

#include "core/Notices.h"
#include "core/SqliteManager.h"
#include "core/Text.h"
#include "engine/storage/Settings.h"
#include "engine/system/Log.h"

#include <sqlite3.h>

#include <cerrno>
#include <utility>

using namespace engine;

namespace {

bool isBusy(int code) {
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

/// Once for each run of failures: a label is posted again only after the writes worked in between, or for another
/// reason.
void tell(int label, int& told) {
    if (label == told)
        return;
    told = label;
    Notices::post(label);
}

} // namespace

struct SaveRetry::Tries::Hold {
    Hold() { ++tries; }
    ~Hold() { --tries; }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
};

SaveRetry::Tries::Tries() : hold_(std::make_shared<Hold>()) {}

bool SaveRetry::store(std::function<bool()> write) {
    owed.push_back(std::move(write));
    return retry();
}

bool SaveRetry::retry() {
    // In their order: should one fail, those after it wait for it, as they would fail the same way.
    while (!owed.empty() && owed.front()())
        owed.pop_front();
    if (settings().flush() && afterSettingsStored)
        afterSettingsStored();
    return owed.empty() && settings().failure() == 0;
}

bool SaveRetry::isHeldByAnother() {
    return isBusy(latest);
}

void SaveRetry::tellFailures(float seconds) {
    const int now = latest;
    const int fresh = untold.exchange(SQLITE_OK);
    busySeconds = isBusy(now) ? busySeconds + seconds : 0;
    const int toldBefore = toldDatabase;
    // A failure of the run that has been told is not told again, though the writes work again by now.
    if (fresh != SQLITE_OK)
        tell(labelForDatabase(fresh), toldDatabase);
    else if (isBusy(now) && ((!owes() && tries == 0) || busySeconds >= kPatience)) // not tried again: it has failed
        tell(labelForDatabase(now), toldDatabase);
    // A run told at an earlier check ends once everything owed is stored, though its last tries failed since.
    int endedDatabase = 0;
    if (now == SQLITE_OK) {
        if (!owes() && toldDatabase == toldBefore)
            endedDatabase = toldBefore;
        toldDatabase = 0;
    }

    int endedSettings = 0;
    if (const int error = settings().failure(); error == 0) {
        endedSettings = std::exchange(toldSettings, 0);
        // The settings log the start of a run themselves.
        if (std::exchange(settingsFailing, false))
            logError("%s is saved again", Settings::kFileName);
    } else {
        settingsFailing = true;
        tell(labelForFile(error), toldSettings);
    }
    // Else the notice would go on saying that what has been stored is not, over whatever the screen shows of it.
    for (const int label : {endedDatabase, endedSettings})
        if (label != 0 && label != toldDatabase && label != toldSettings)
            Notices::withdraw(label);
}

void SaveRetry::tellDatabaseFailure() {
    untold.exchange(SQLITE_OK);
    if (const int now = latest; now != SQLITE_OK)
        tell(labelForDatabase(now), toldDatabase);
}

void SaveRetry::noteDatabaseWrite(int code, bool stored) {
    latest = code;
    if (code != SQLITE_OK && !isBusy(code))
        untold = code;
    const std::lock_guard lock(logMutex);
    if (code != SQLITE_OK) {
        ++failedWrites;
    } else if (stored && failedWrites > 0) { // a write within a transaction whose commit then fails ends nothing
        logError("%s takes writes again, after %d that failed", SqliteManager::kFileName,
                 std::exchange(failedWrites, 0));
        logged.clear();
    }
}

void SaveRetry::logDatabaseFailure(const std::string& line) {
    const std::lock_guard lock(logMutex);
    if (logged.insert(line).second)
        logError("%s", line.c_str());
}

void SaveRetry::forgetLastRun() {
    owed.clear();
    afterSettingsStored = nullptr;
    tries = 0;
    latest = SQLITE_OK;
    untold = SQLITE_OK;
    busySeconds = 0;
    toldDatabase = 0;
    toldSettings = 0;
    const std::lock_guard lock(logMutex);
    failedWrites = 0;
    logged.clear();
    settingsFailing = false;
}

int SaveRetry::labelForDatabase(int code) {
    switch (code & 0xff) {
    case SQLITE_FULL:
        return Text::kNotSavedNoRoom;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Text::kNotSavedInUse;
    default:
        return Text::kNotSavedUnwritable;
    }
}

int SaveRetry::labelForFile(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return Text::kNotSavedNoRoom;
    case EBUSY:
    case ETXTBSY:
        return Text::kNotSavedInUse;
    default:
        return Text::kNotSavedUnwritable;
    }
}
