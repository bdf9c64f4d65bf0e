/*
 * Counts the quads that a particle source hands to a camera, to check when particles exist at all.
 * The tests move time on without drawing, then draw once and compare the count.
 */
#include "platform/animation/particles.h"

#include "platform/render/camera.h"
#include "tests/support/world_test.h"

namespace {

using namespace platform;

class ParticlesTest : public WorldTest {
protected:
    int drawn() const {
        std::vector<Quad> quads;
        particles.addQuads(quads, camera);
        return static_cast<int>(quads.size());
    }

    Camera& camera = Object::create().setPosition({0, 0, -20}).add<Camera>();
    Object source = Object::create();
    Particles& particles = source.add<Particles>();
};

TEST_F(ParticlesTest, AStreamIsFullWhenFirstDrawnAndDiesAwayAfterStop) {
    run(30);
    // Nothing was drawn for 30 s, yet the first drawing must show a stream in full flow.
    EXPECT_NEAR(drawn(), 17, 3);
    particles.stop();
    run(0.5f);
    EXPECT_NEAR(drawn(), 7, 3);
    run(0.6f);
    EXPECT_EQ(drawn(), 0);
}

TEST_F(ParticlesTest, OnlyAHidingThatLastsBeyondTheFrameClearsTheAir) {
    for (int frame = 0; frame < 40; ++frame) {
        frames();
        // Hidden and shown within one frame, the source keeps its particles; hidden across a
        // frame, as below, it loses them but plays on.
        source.hide().show();
    }
    EXPECT_NEAR(drawn(), 17, 3);

    source.hide();
    frames();
    source.show();
    EXPECT_EQ(drawn(), 0);
    EXPECT_TRUE(particles.playing());
}

TEST_F(ParticlesTest, ABurstWaitsForPlayAndCanBeRepeated) {
    particles.rate = 0;
    particles.burst = 12;
    particles.playsWhenShown = false;
    for (int round = 0; round < 2; ++round) {
        // Long enough for the burst of the round before to die away.
        run(1.1f);
        EXPECT_EQ(drawn(), 0);
        EXPECT_FALSE(particles.playing());
        particles.play();
        frames();
        EXPECT_EQ(drawn(), 12);
    }
}

}  // namespace
