#pragma once

#include <vector>

/// The coins that a finished pack pays, once. A pack owes them from the commit that stores its last level as solved,
/// which is their record in the word database; they are paid into the settings with a note of the pack, in one save.
/// A kill between the two leaves them owed, and the next launch pays them; the note keeps them from being paid twice.
class PackBonus {
public:
    static constexpr int kCoins = 3;
    /// A setting: the ids of the packs whose bonus has been paid, as in "101,102".
    static constexpr const char* kPaidKey = "paid_pack_bonuses";

    /// Pays the pack's bonus unless it has been paid. Returns the coins paid.
    static int pay(int packId);
    /// Pays each bonus that the database owes and the settings don't show as paid. For the launch, once the database
    /// is ready. A saved game from before the note, whose bonuses were paid as they fell due, is taken as paid up.
    static int settleOwed();
    /// The packs whose bonus the database owes and the settings don't show as paid, as `settleOwed` would pay them.
    static std::vector<int> unpaid();
};
