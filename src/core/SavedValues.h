#pragma once

/// What each value of the settings store must be to be one that the game wrote. A value that breaks its rule is
/// read as none, and the file is kept aside as it was, so that nothing is lost to a default written over it.
class SavedValues {
public:
    /// Whether the tutorials were completed or skipped, as `TutorialView` keeps it. Its home is here, below the
    /// screens, so that its rule and the tutorial read the one key.
    static constexpr const char* kTutorialViewedKey = "VIEWED_TUTORIAL";
    /// The purchases whose coins are stored and that the Java side has yet to hear of, as `IAP_Node` keeps them; here
    /// for the same reason.
    static constexpr const char* kUntoldPurchasesKey = "untold_purchases";

    /// At launch, before anything is written: forgets the values that break their rules, and tells the player once
    /// when something of the settings could not be read.
    static void check();
};
