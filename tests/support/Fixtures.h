#pragma once

#include "harness/GameHarness.h"

#include <gmock/gmock.h>

/// A test that is its own harness, and fails on any broken asset that it has not taken from the log.
template <class SomeHarness>
class HarnessTest : public testing::Test, public SomeHarness {
protected:
    void TearDown() override { EXPECT_THAT(this->takeBrokenAssets(), testing::IsEmpty()); }
};

/// The engine alone, running an empty scene of 400 x 400 points and pixels.
class EngineTest : public HarnessTest<Harness> {
protected:
    EngineTest() {
        options().screen = {400, 400};
        launchEngine();
    }

    template <class T>
    T* add(T* node, int z = 0) {
        scene()->addChild(node, z);
        return node;
    }
};

/// The game on a phone, not yet launched.
class GameTest : public HarnessTest<GameHarness> {};
