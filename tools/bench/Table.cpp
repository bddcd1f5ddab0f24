/*
 * Formats each result as a row and judges it if it has a limit. A limit applies either to the
 * measured value itself or to its ratio to a yardstick.
 */
#include "Table.h"

#include <array>
#include <cstdio>

namespace bench {
namespace {

// From 100 on without decimals, since three significant digits would turn 1234 into 1.23e+03.
// 16.667 becomes "16.7".
std::string text(const Table::Amount& amount) {
    std::array<char, 32> number{};
    std::snprintf(number.data(), number.size(), amount.value < 100 ? "%.3g " : "%.0f ", amount.value);
    return number.data() + amount.unit;
}

void printRow(const std::string& name, const std::string& measured, const std::string& yardstick = {},
              const std::string& figure = {}, const std::string& limit = {}, const char* verdict = "") {
    std::printf("  %-44s %10s %10s %14s %12s  %s\n", name.c_str(), measured.c_str(), yardstick.c_str(), figure.c_str(),
                limit.c_str(), verdict);
    // Shows each row at once, even when the output goes to a pipe or a file.
    std::fflush(stdout);
}

} // namespace

Table::Table() {
    printRow("", "measured", "yardstick", "figure", "at most");
}

void Table::addSection(const std::string& title) const {
    std::puts(title.c_str());
}

void Table::add(const std::string& name, const Amount& measured) const {
    printRow(name, text(measured));
}

void Table::add(const std::string& name, const Amount& measured, double limit) {
    printRow(name, text(measured), {}, text(measured), text({limit, measured.unit}), judge(measured.value <= limit));
}

void Table::add(const std::string& name, const Amount& measured, double yardstick, const Amount& limit) {
    // 50 ms against a yardstick of 4 ms are 12.5 layers. A figure equal to the limit still meets
    // it.
    const double figure = measured.value / yardstick;
    printRow(name, text(measured), text({yardstick, measured.unit}), text({figure, limit.unit}), text(limit),
             judge(figure <= limit.value));
}

// Counts as it judges, so it is called once per row.
const char* Table::judge(bool met) {
    misses_ += met ? 0 : 1;
    return met ? "met" : "MISSED";
}

} // namespace bench
