#pragma once

#include <array>
#include <string_view>

/// One product of the coin store.
struct CoinPack {
    const char* productId;
    int coins;  ///< the amount that the pack is named after
    int credit; ///< what a purchase adds, the bonus included
};

inline constexpr std::array<CoinPack, 6> kCoinPacks{{
    {"quillora_coins_10", 10, 10},
    {"quillora_coins_50", 50, 70},
    {"quillora_coins_125", 125, 170},
    {"quillora_coins_200", 200, 275},
    {"quillora_coins_500", 500, 815},
    {"quillora_coins_1500", 1500, 2600},
}};

/// Null for a product that is no coin pack. A store reports its products in any order, so only the id tells the pack.
constexpr const CoinPack* findCoinPack(std::string_view productId) {
    for (const CoinPack& pack : kCoinPacks) {
        if (productId == pack.productId)
            return &pack;
    }
    return nullptr;
}
