/*
 * Builds small scenes of blocks, crates and triggers, lets the physics run and compares resting
 * places, speeds, contact reports and ray hits with values that can be worked out by hand. A
 * Witness added to an object turns its contacts into a string of letters, so that one comparison
 * checks their kind, number and order, and its reaction lets a test interfere while contacts are
 * being delivered. Several tests also cast rays, some of them straight after moving or reshaping a
 * collider, with no frame run between.
 */
#include "tests/support/solid_ground.h"

namespace platform {
namespace {

/// Writes down its contacts: a capital for a beginning, a small letter for an end.
class Witness final : public Component {
public:
    std::string heard;
    int stays = 0;
    Contact first;
    std::function<void()> reaction;

private:
    void onTrigger(const Contact& contact) override { begin('T', contact); }
    void onTriggerStay(const Contact&) override { ++stays; }
    void onTriggerEnd(const Contact&) override { heard += 't'; }
    void onCollision(const Contact& contact) override { begin('C', contact); }
    void onCollisionEnd(const Contact&) override { heard += 'c'; }

    void begin(char letter, const Contact& contact) {
        // A contact is kept only if it finds heard empty, so this has to come before the letter is
        // added. Emptying heard makes the next contact the first again.
        if (heard.empty()) first = contact;
        heard += letter;
        // Comes last, because a reaction may destroy the object this component sits on.
        if (reaction) reaction();
    }
};

Object addCrate(Vec3 position, bool gravity = true) {
    const Object crate = addBlock(position, Vec3{1});
    crate.add<Body>(10).setGravity(gravity);
    return crate;
}

Object addTrigger(Vec3 position, Vec3 size = Vec3{1}) {
    const Object trigger = addBlock(position, size);
    trigger.get<Collider>().setTrigger(true);
    return trigger;
}

using Physics = WorldTest;

TEST_F(Physics, ABodyLandsSleepsAndFallsWhenItsGroundIsHidden) {
    const Object ground = addGround(), crate = addCrate({1, 2.5f, 1});
    auto& witness = crate.add<Witness>();
    run(8);
    EXPECT_EQ(witness.heard, "C");
    EXPECT_EQ(witness.first.other, ground);
    // Falling 2 units, from 2.5 to the resting height of 0.5, gives sqrt(2 * 9.81 * 2), about 6.3.
    EXPECT_NEAR(witness.first.speed, 6.3f, 0.3f);
    EXPECT_NEAR(witness.first.normal.y, 1, 0.01f);
    EXPECT_NEAR(crate.position().y, 0.5f, 0.02f);
    // The crate has come to rest and must wake when its support goes. In one second it falls about
    // 4.9 units, well past -3, and no end of contact is reported for ground that was hidden.
    ground.hide();
    run(1);
    EXPECT_LT(crate.position().y, -3);
    EXPECT_EQ(witness.heard, "C");
}

TEST_F(Physics, ABodySlidesOverTheSeamsOfAMesh) {
    addGround(20).get<Collider>().friction = 0;
    const Object crate = addCrate({1, 0.5f, -70});
    crate.get<Body>().setVelocity({3, 0, 30});
    for (; time::now() < 4; frames()) ASSERT_NEAR(crate.position().y, 0.5f, 0.03f);
    EXPECT_NEAR(crate.get<Body>().velocity().z, 30, 0.2f);
}

TEST_F(Physics, AForceActsForOneStepAndMotionIsEvenBetweenFrames) {
    // At this scale a frame of 1/30 s lasts about 0.043 s, no whole number of physics steps of
    // 0.02 s, so it holds two steps or three. Moving the object by whole steps would give 0.16 or
    // 0.24 units a frame instead of an even 0.173.
    time::setScale(1.3f);
    const Object shot = Template{[] { return addCrate({}, false); }}.spawn();
    // A force of 2000 on a mass of 10 accelerates by 200, and one step of 0.02 s turns that into
    // the speed of 4 expected below; a second step of it would double the speed.
    shot.get<Body>().addForce({0, 0, 2000});
    frames(3);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = shot.position().z;
        frames();
        EXPECT_NEAR(shot.position().z - before, 4 * time::frame(), 1e-3f);
    }
    shot.get<Body>().freeze();
    const Vec3 stopped = shot.position();
    frames(3);
    shot.get<Body>().release();
    frames(3);
    EXPECT_LT(glm::distance(shot.position(), stopped), 1e-4f);
}

TEST_F(Physics, ABodyGoesWithItsParentButNotWithABodyAboveIt) {
    addGround();
    const Object parent = Object::create().place({{5, 0, 5}, 90}).setLocalScale(2);
    const Object crate = addCrate({0, 1, 0}).setParent(parent);
    const Object nested = addCrate({0, 0, 3}).setParent(crate),
                 carried = addCrate({0, 0.5f, 0}).setParent(crate);
    carried.get<Body>().freeze();
    run(2);
    EXPECT_LT(glm::distance(crate.position(), {5, 1, 5}), 0.05f);
    parent.setPosition({-5, 0, 5});
    run(3);
    EXPECT_LT(glm::distance(crate.position(), {-5, 1, 5}), 0.05f);
    crate.get<Body>().setVelocity({-5, 0, 0});
    run(2);
    EXPECT_LT(crate.position().x, -6);
    // Nested hangs 3 units along the crate's z, which the parent's scale and turn make 6 along x:
    // from -5 that is 1. It stays there while the crate slides away, since its own body moves it,
    // whereas the frozen one goes along.
    EXPECT_LT(glm::distance(nested.position(), {1, 1, 5}), 0.05f);
    EXPECT_NEAR(carried.distanceTo(crate), 1, 1e-3f);
}

// Step after step the body puts its object where it is; in between, its arm is swung from side to side.
TEST_F(Physics, AColliderWithinAMovingBodyIsFoundWhereverItIsMovedWithinIt) {
    const Object crate = addCrate({0, 5, 0}, false), arm = crate.addChild("Arm", {0, 0, 2});
    arm.add<BoxCollider>(Vec3{0.5f});
    crate.get<Body>().setVelocity({3, 0, 0});
    for (int frame = 0; frame < 40; ++frame) {
        frames();
        const float side = frame % 2 ? 2 : -2;
        arm.setLocalPosition({0, 0, side});
        const auto hit = castRay({arm.position() + AxisY * 3.0f, -AxisY}, 5);
        ASSERT_TRUE(hit) << frame;
        EXPECT_EQ(hit->object, arm) << frame;
        // The arm is half a unit high, so a ray from 3 above its centre travels 2.75 to its top.
        EXPECT_NEAR(hit->distance, 2.75f, 1e-3f) << frame;
        EXPECT_FALSE(castRay({crate.toWorld({0, 0, -side}) + AxisY * 3.0f, -AxisY}, 5)) << frame;
    }
    EXPECT_GT(crate.position().x, 3);
}

TEST_F(Physics, ATriggerIsHeardOnceByABodyOfSeveralCollidersAndOnlyOnATrueOverlap) {
    const Object crate = addCrate({0, 0, -3}, false), bumper = crate.addChild("Bumper", {0, 0, 0.5f});
    bumper.add<SphereCollider>();
    auto &body = crate.add<Witness>(), &part = bumper.add<Witness>();
    addTrigger({0, 0, 0});
    crate.get<Body>().setVelocity({0, 0, 3});
    run(2);
    EXPECT_EQ(body.heard, "Tt");
    EXPECT_EQ(part.heard, "Tt");
    // Stays are counted by the step: the crate overlaps the trigger for at least 2 units, 0.67 s
    // at speed 3, which holds some 33 steps but only 20 frames.
    EXPECT_GT(body.stays, 30);

    crate.get<Body>().freeze();
    // Turned by 45 degrees, the long trigger passes about 2.8 units from the crate's centre, yet
    // an upright box drawn round it would enclose the crate. Silence shows that the true shapes
    // are compared.
    auto& missed = addTrigger({}, {0.1f, 1, 9}).place({crate.position() + Vec3{2, 0, -2}, 45}).add<Witness>();
    run(0.2f);
    EXPECT_EQ(missed.heard, "");
}

TEST_F(Physics, MovedCollidersAndTriggersReportButThoseThatWereOnlyPlacedDoNot) {
    const Object zone = addTrigger({0, 0, 0}, Vec3{4}), bucket = addBlock({9, 0, 0}, Vec3{1}),
                 probe = addTrigger({-9, 0, 0});
    addBlock({0, 1, 0}, Vec3{1});
    auto& witness = zone.add<Witness>();
    // The object argument is there for its side effect: the change is made before the call, and
    // then the frames run. Exchanging heard for an empty string leaves each step only its own
    // letters.
    const auto expectAfter = [&](Object, const char* heard) {
        frames(2);
        EXPECT_EQ(std::exchange(witness.heard, ""), heard);
    };
    expectAfter(zone, "");
    expectAfter(bucket.setPosition({1, 0, 0}), "T");
    // Shrinking to nothing and hiding end an overlap without a report, whereas moving out reports
    // one.
    expectAfter(bucket.setLocalScale(0), "");
    expectAfter(bucket.setLocalScale(1), "T");
    expectAfter(bucket.setPosition({9, 0, 0}), "t");
    expectAfter(probe.setPosition({0, 0, 0}), "T");
    expectAfter(probe.hide(), "");
    expectAfter(probe.show().setPosition({9, 9, 9}), "");
}

TEST_F(Physics, BothSidesHearOfAContactWhateverTheFirstDoes) {
    const Object coin = addTrigger({0, 0, 0}), crate = addCrate({0, 0, 0}, false);
    coin.add<Witness>().reaction = [&] {
        // All this happens in the middle of delivery: the coin goes, the crate grows and moves
        // away, and a ray is cast. The crate must still hear of the coin, and keep the place given
        // here.
        coin.hide().destroy();
        crate.setLocalScale(2).setPosition({5, 0, 0});
        castRay({}, 10);
    };
    auto& witness = crate.add<Witness>();
    run(0.5f);
    EXPECT_EQ(witness.heard, "T");
    EXPECT_EQ(crate.position(), Vec3(5, 0, 0));
}

TEST_F(Physics, AMovingPlatformLiftsAndCarriesASleepingLoadUntilItBecomesATrigger) {
    const Object platform = addBlock({0, -0.5f, 0}, {4, 1, 4}), crate = addCrate({0, 0.5f, 0});
    auto& witness = platform.add<Witness>();
    run(4);
    // 90 frames of 1/30 s carry the platform 3 units along and 1.5 up, which should take the load
    // from (0, 0.5) to (3, 2).
    for (int frame = 0; frame < 90; ++frame, frames()) platform.advance(Vec3{1, 0.5f, 0} * FrameTime);
    run(1);
    EXPECT_LT(glm::distance(crate.position(), {3, 2, 0}), 0.3f);
    EXPECT_EQ(witness.heard.front(), 'C');
    run(3);
    platform.get<Collider>().setTrigger(true);
    run(1);
    EXPECT_TRUE(witness.heard.ends_with("t")) << witness.heard;
    EXPECT_LT(crate.position().y, 0);
}

TEST_F(Physics, AShotMissesNothingThin) {
    auto& gate = addTrigger({0, 0, 21}, {5, 5, 0.05f}).add<Witness>();
    auto& wall = addBlock({0, 0, 43}, {5, 5, 0.05f}).add<Witness>();
    const Object shot = Object::create();
    shot.add<SphereCollider>(0.1f);
    shot.add<Body>().setFast(true);
    // 400 units a second is 8 a step, so step by step the shot would stand at 16 and 24, then at
    // 40 and 48, and never within either of the sheets, 0.05 thick, at 21 and 43.
    shot.get<Body>().setVelocity({0, 0, 400});
    run(0.5f);
    EXPECT_EQ(gate.heard, "Tt");
    EXPECT_EQ(wall.first.other, shot);
    EXPECT_LT(shot.position().z, 43);
}

TEST_F(Physics, AJointHoldsWithinItsSwingAndOutlivesTheOtherBody) {
    const Object post = addCrate({0, 5, 0}), arm = addCrate({0, 5, 2});
    post.get<Body>().freeze();
    auto& joint = arm.add<Joint>();
    joint.other = post;
    joint.anchor = {0, 0, -2};
    run(3);
    EXPECT_NEAR(arm.distanceTo(post), 2, 0.03f);
    // The swing ends at 30 degrees, which leaves the arm at a height of about 5 - 2 * sin 30 = 4.
    // Once the post is gone it falls 4.9 more in a second.
    EXPECT_NEAR(arm.euler().x, 30, 2);
    post.destroy();
    run(1);
    EXPECT_LT(arm.position().y, 1);
}

TEST_F(Physics, AnythingMayBeDoneToAnythingAtAnyTime) {
    addGround();
    Dice random{7};
    Objects things;
    // Runs from the loop and from within contact reports alike, so things may hold handles that
    // died since the frame began; the list is weeded only at the start of a frame.
    const auto meddle = [&] {
        const Object thing = random.pick(things), other = random.pick(things);
        if (!thing || !other) return;
        Body* body = thing.tryGet<Body>();
        switch (random.below(10)) {
            case 0: thing.setShown(!thing.shown()); break;
            case 1: thing.setLocalScale(random.below(3) * 0.5f); break;
            case 2: thing.get<Collider>().setTrigger(random.chance(0.4f)); break;
            // Going beneath its own descendant would close a loop, so in that case the thing is
            // put at the top instead.
            case 3: thing.setParent(other.isWithin(thing) || random.chance(0.5f) ? Object{} : other); break;
            case 4: thing.destroy(); break;
            case 5: body ? body->setFrozen(!body->frozen()) : thing.add<Body>().setFast(true); break;
            case 6: body ? body->remove() : thing.get<Collider>().setEnabled(false); break;
            case 7: thing.add<Joint>().other = other; break;
            case 8: castRay({{0, 9, 0}, -AxisY}, 20, {.triggers = true}); break;
            default: thing.setPosition({random.real(-2, 2), 2, random.real(-2, 2)});
        }
    };
    for (int frame = 0; frame < 1500; ++frame, frames()) {
        std::erase_if(things, [](Object thing) { return !thing; });
        if (things.size() < 30) {
            const Vec3 place{random.real(-2, 2), 1, random.real(-2, 2)};
            things.push_back(random.chance(0.6f) ? addCrate(place) : addBlock(place, Vec3{1}));
            things.back().add<Witness>().reaction = meddle;
        }
        meddle();
        for (Object thing : things) ASSERT_TRUE(std::isfinite(glm::length(thing.position()))) << frame;
    }
}

TEST_F(Physics, ARayFindsTheNearestThatItsFilterAllows) {
    const Object ground = addGround().setLayer(Layer::Ground), crate = addCrate({1, 3, 1}, false),
                 zone = addTrigger({1, 6, 1});
    frames();
    const Ray down{{1, 10, 1}, -AxisY};
    EXPECT_EQ(castRay(down, 20)->object, crate);
    EXPECT_FLOAT_EQ(castRay(down, 20)->distance, 6.5f);
    EXPECT_FALSE(castRay(down, 6));
    EXPECT_EQ(castRay(down, 20, {.triggers = true})->object, zone);
    EXPECT_EQ(castRay(down, 20, {.ignoring = crate})->object, ground);
    EXPECT_EQ(castRay(down, 20, {.layers = maskOf(Layer::Ground)})->normal, AxisY);
    crate.setPosition({9, 3, 1});
    EXPECT_EQ(castRay(down, 20)->object, ground);
}

TEST_F(Physics, ARoadFiledAFewPiecesAtATimeKeepsItsSearchTreeShallow) {
    constexpr int Batches = 12, Pieces = 25;
    for (int batch = 0; batch < Batches; ++batch) {
        for (int piece = 0; piece < Pieces; ++piece)
            addBlock({0, 0, 3.0f * (batch * Pieces + piece)}, Vec3{2});
        frames();
    }
    // Pieces filed in order along a line could make a lopsided tree; a balanced one for all 300
    // needs about 9 levels.
    EXPECT_LE(searchDepth(), 16);
    const Ray down{{0, 5, 3.0f * 200 + 0.4f}, -AxisY};
    EXPECT_NEAR(castRay(down, 10)->point.z, down.origin.z, 1e-4f);
}

/// Hills whose heights are whole half metres, 4 m to a cell, with some of the cells in a slot of their own.
MeshRef hills(Dice& random) {
    constexpr std::uint32_t Row = 9;
    auto mesh = std::make_shared<Mesh>();
    mesh->slots.resize(2);
    for (std::uint32_t corner = 0; corner < Row * Row; ++corner) {
        const float height = 0.5f * random.integer(-2, 3);
        mesh->vertices.push_back({{4.0f * (corner % Row) - 16, height, 4.0f * (corner / Row) - 16}});
        // The first row and column have no cell behind them, and the unsigned indices below would
        // wrap round.
        if (corner % Row == 0 || corner < Row) continue;
        // Rows are 9 long, so corner % 3 depends on the column alone: the cells that end at
        // columns 3 and 6 go to slot 1.
        auto& indices = mesh->slots[corner % 3 == 0];
        indices.insert(indices.end(),
                       {corner, corner - Row, corner - 1, corner - 1, corner - Row, corner - Row - 1});
    }
    return mesh;
}

// A wheel's ray, cast step after step along a winding way over a turned flat mesh, hills, a box and a scaled
// mesh, finds what a plain cast finds to the last bit: through the hills' corners and along their seams too,
// where triangles tie, and after the ground has been remade under it.
TEST_F(Physics, ARepeatedRayFindsWhatAPlainCastFinds) {
    Dice random{3};
    addGround(4).setPosition({-17, 0, 0}).setEuler({0, 20, 0});
    const Object hilly = Object::create("Hills").setPosition({17, 0, 0});
    hilly.add<MeshCollider>(hills(random));
    addBlock({0, 1, 8}, {2, 2, 2});
    addGround(2).setPosition({0, -2, 0}).setLocalScale(Vec3{1.5f});  // Scaled, it keeps no patches.
    frames();

    RepeatedRay ray;
    int hits = 0;
    for (int step = 0; step < 3000; ++step) {
        if (step == 1500) hilly.setPosition({17, 0.5f, 1});
        Ray down{{}, -AxisY};
        if (step % 4 == 0) {
            // Straight down onto a corner of the hills, the middle of a cell or the middle of an edge.
            const Vec3 within{4 * (step / 4 % 9), 0, 4 * (step / 36 % 9)};
            // The column changes every 4 steps, the row every 36 and the offset every 324, so 1296
            // steps try all 81 corners with all four offsets: once before the hills move at step
            // 1500 and once after.
            const Vec3 offsets[] = {Vec3{0}, {2, 0, 2}, {2, 0, 0}, {0, 0, 2}};
            down.origin = hilly.position() + Vec3{-16, 2, -16} + within + offsets[step / 324 % 4];
        } else {
            const float along = step * 0.05f;
            down = {{30 * std::sin(along * 0.3f), 2, 14 * std::sin(along * 0.7f)},
                    unit({random.real(-0.3f, 0.3f), -1, random.real(-0.3f, 0.3f)})};
        }
        const auto plain = castRay(down, 5), repeated = ray.cast(down, 5);
        ASSERT_EQ(plain.has_value(), repeated.has_value()) << step;
        if (!plain) continue;
        ++hits;
        EXPECT_EQ(repeated->object, plain->object) << step;
        EXPECT_EQ(repeated->distance, plain->distance) << step;
        EXPECT_EQ(repeated->normal, plain->normal) << step;
        EXPECT_EQ(repeated->point, plain->point) << step;
    }
    EXPECT_GT(hits, 2000);

    const Ray still{{20, 2, 0.5f}, -AxisY};
    // Cast before the change, so that the ray has met the old shape and would give itself away by
    // still answering from it.
    ray.cast(still, 5);
    hilly.get<MeshCollider>().mesh = hills(random);
    hilly.get<MeshCollider>().reshape();
    EXPECT_EQ(ray.cast(still, 5)->point, castRay(still, 5)->point);
}

}  // namespace
}  // namespace platform
