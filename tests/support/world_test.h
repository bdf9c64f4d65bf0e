#pragma once

#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"
#include "platform/runtime/world.h"

/// A test in a fresh, empty world. It fails if a callback is dropped that it did not expect.
class WorldTest : public testing::Test {
protected:
    static constexpr float FrameTime = 1.0f / 30;

    void TearDown() override {
        EXPECT_EQ(world.droppedCallbacks(), expectedDrops) << testing::PrintToString(world.dropReports());
    }

    void frames(int count = 1) {
        for (int frame = 0; frame < count; ++frame) world.frame(FrameTime);
    }

    /// Runs for so much game time.
    void run(float gameSeconds) {
        const double end = platform::time::now() + gameSeconds - 1e-4;
        while (platform::time::now() < end && platform::time::scale() > 0) frames();
    }

    platform::World world;
    int expectedDrops = 0;
};
