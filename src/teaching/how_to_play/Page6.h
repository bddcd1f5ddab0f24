#pragma once

#include "teaching/how_to_play/Page.h"

/// A still page: the three hint buttons with their prices, each beside a line that explains it.
class Page6 : public Page {
public:
    static Page6* create(engine::Size size, float indicatorRoom) { return engine::make<Page6>(size, indicatorRoom); }
    bool init(engine::Size size, float indicatorRoom);

    void startAnim() override {}
    void reset() override {}
    WordSet findExample() const override { return {}; }

private:
    engine::Node* createLine(const std::string& buttonLabel, unsigned cost, const std::string& explanation) const;

    float lineWidth = 0;
};
