#pragma once

#include <string>

namespace bench {

/// Prints figures beside their targets as they come in, and counts the misses.
class Table {
public:
    struct Amount {
        double value;
        std::string unit;
    };

    /// Prints the heading.
    Table();

    void addSection(const std::string& title) const;
    /// A figure that has no target.
    void add(const std::string& name, const Amount& measured) const;
    /// A figure that may be at most `limit`, in its own unit.
    void add(const std::string& name, const Amount& measured, double limit);
    /// A figure that may be at most `limit` times the yardstick, which has the same unit.
    void add(const std::string& name, const Amount& measured, double yardstick, const Amount& limit);

    int misses() const { return misses_; }

private:
    const char* judge(bool met);

    int misses_ = 0;
};

} // namespace bench
