#pragma once

#include "Measures.h"

#include <string>

/// The sections of the bench's table, and the probes that they start as processes of their own.
namespace bench {

class Table;

void measureFrames(Table& table);
void measureLaunch(Table& table);
void measureMemory(Table& table);
void measureDatabase(Table& table);

/// Each probe prints its readings on one line.

/// Runs the game as `quillora` does. When its first frame was done, and when the start screen took input.
void probeLaunch(const std::string& dataDir);
/// The peak memory after all the heavy screens.
void probePeakMemory();
/// The memory after 30 levels and after 300.
void probeGrowth();

/// Runs a program that lies beside this one, and returns the numbers that it prints.
Samples readingsOf(const std::string& program, const std::vector<std::string>& arguments = {});

struct BareWindow {
    struct Frame {
        double moment;
        double peakMemory;
    };
    Frame cleared;
    /// The yardstick: a software renderer only starts its shader compiler when something is drawn.
    Frame withPicture;
};
BareWindow runBareWindow();

} // namespace bench
