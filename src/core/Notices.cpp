/*
 * Queues notices until a screen takes them, and remembers the label of the one taken last. That
 * label lets a withdrawal reach a notice that has already left the queue.
 */
#include "core/Notices.h"

#include "core/Language.h"
#include "core/StringUtil.h"

#include <algorithm>
#include <utility>

void Notices::post(int label, std::vector<std::string> values, std::function<void()> shown) {
    Notice notice{label, std::move(values)};
    if (std::ranges::none_of(pending, [&notice](const Pending& waiting) { return waiting.notice == notice; }))
        pending.push_back({std::move(notice), std::move(shown)});
}

std::optional<Notices::Notice> Notices::take() {
    if (pending.empty())
        return std::nullopt;
    // The notice is off the queue and its label noted before `shown` runs, so the callback may
    // itself post or withdraw.
    Pending next = std::move(pending.front());
    pending.pop_front();
    shownLabel = next.notice.label;
    withdrawn = false;
    if (next.shown)
        next.shown();
    return std::move(next.notice);
}

void Notices::withdraw(int label) {
    std::erase_if(pending, [label](const Pending& waiting) { return waiting.notice.label == label; });
    // Label 0 means that none is shown. Clearing it keeps a repeated withdrawal from raising the
    // flag again.
    if (label != 0 && label == shownLabel) {
        shownLabel = 0;
        withdrawn = true;
    }
}

bool Notices::takeWithdrawal() {
    return std::exchange(withdrawn, false);
}

void Notices::forgetLastRun() {
    pending.clear();
    shownLabel = 0;
    withdrawn = false;
}

std::string Notices::text(const Notice& notice) {
    std::string text = Language::getLabel(notice.label);
    for (const std::string& value : notice.values)
        text = StringUtil::fillPlaceholder(std::move(text), value);
    return text;
}
