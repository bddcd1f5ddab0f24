#pragma once

#include <string>

/// One coin pack on offer, with its title and price as the store words them.
struct SKU {
    std::string productId;
    std::string title;
    std::string price;
    int coins = 0;
};
