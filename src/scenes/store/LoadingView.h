#pragma once

#include "engine/ui/Layout.h"

/// A busy indicator: eight white squares in a ring, of which one after the other turns grey.
class LoadingView : public engine::Layout {
public:
    /// It is already running.
    static LoadingView* create() { return engine::make<LoadingView>(); }
    bool init();

private:
    static constexpr engine::Size boxSize{50, 50};

    engine::Layout* createBox();
    /// One round, which starts the next.
    void run();
    void light(engine::Node* box);

    std::vector<engine::Layout*> boxes;
    engine::Node* litBox = nullptr;
};
