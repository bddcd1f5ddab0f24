#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

/// What the player must be told of that happens below the screens, such as a save that could not be read or written.
/// The code that finds it posts a notice; the screen on top shows the oldest one as a toast as soon as no toast is up,
/// in the language of that moment. All on the game's thread.
class Notices {
public:
    struct Notice {
        int label = 0;                   ///< a number of `Text`
        std::vector<std::string> values; ///< fill the label's "%" in turn
        bool operator==(const Notice&) const = default;
    };

    /// A notice that equals one still waiting is not queued twice, so a write that fails at every try tells it once.
    /// `shown`, if any, runs when the notice is taken to be shown: for what must be told even after a kill.
    static void post(int label, std::vector<std::string> values = {}, std::function<void()> shown = {});
    /// The oldest notice not yet shown, taken off the queue.
    static std::optional<Notice> take();
    static bool empty() { return pending.empty(); }
    /// Takes back what no longer holds, such as a save that failed and has worked since: the notices with this label
    /// that still wait are dropped, and the screen sends away the one that it shows, if it has this label.
    static void withdraw(int label);
    /// Whether the notice taken last has been withdrawn since. Asking forgets it.
    static bool takeWithdrawal();
    /// The notice's label with its values filled in, in the current language.
    static std::string text(const Notice& notice);
    static void forgetLastRun();

private:
    struct Pending {
        Notice notice;
        std::function<void()> shown;
    };

    static inline std::deque<Pending> pending;
    static inline int shownLabel = 0; ///< of the notice taken last, while it holds
    static inline bool withdrawn = false;
};
