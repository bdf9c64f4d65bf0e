// Twenty hay bales are rolling loose over the downs, and the quad has to catch them.
#include "core/level/story.h"
#include "missions/rollers.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "scenes/gameplay/objectives.h"
#include "scenes/kit/buildings.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/markers.h"
#include "scenes/kit/nature.h"
#include "scenes/kit/people.h"
#include "scenes/kit/props.h"
#include "scenes/levels/errands/cart.h"
#include "scenes/levels/errands/countryside.h"
#include "scenes/levels/levels.h"
#include "scenes/sounds/sounds.h"

namespace roadshow {

namespace {

constexpr float FieldRadius = 72;
constexpr float StartBearing = 75;
constexpr float BaleScale = 1.25f, BaleRadius = 0.78f * BaleScale;

/// A bale that the wind bowls along in wide curves, and turns back at the edge of the field.
class Runaway final : public Component {
public:
    Runaway(Object drum, float speed, float yaw) : drum_(drum), speed_(speed), yaw_(yaw) {}

private:
    // The sideways velocity is set afresh at each step, so slopes and knocks cannot wear a bale's
    // speed down. The vertical part is left to the physics, so that the bale follows the ground,
    // but is capped at 2 upwards lest a swell toss it.
    void onPhysicsStep() override {
        Body& body = self().get<Body>();
        body.setVelocity(heading(yaw_) * speed_ + AxisY * std::min(body.velocity().y, 2.0f));
    }

    void onFrame() override {
        // gustLeft_ starts at 0, so the first frame draws a veer, and a new one follows every two
        // to five seconds.
        if ((gustLeft_ -= time::frame()) < 0) {
            gustLeft_ = dice().real(2, 5);
            veer_ = dice().real(-28, 28);
        }
        const Vec3 fromMiddle = flat(self().position());
        // The turn still needed to face the middle, cut to 70 either way, is used as a rate in
        // degrees a second: a bale heading straight out turns at 70, one only 30 off at 30, and so
        // it eases onto its course.
        const float homeward = std::clamp(signedAngle(yawOf(-fromMiddle) - yaw_), -70.0f, 70.0f);
        yaw_ += (glm::length(fromMiddle) > FieldRadius - 10 ? homeward : veer_) * time::frame();
        // Rolls without slipping: at a speed of 3.9 the angle grows by 3.9 / 0.975 = 4 radians,
        // about 229 degrees, a second.
        roll_ = platform::positiveAngle(roll_ + glm::degrees(speed_ / BaleRadius) * time::frame());
        drum_.setLocalEuler({roll_, yaw_, 0});
    }

    Object drum_;
    float speed_, yaw_;
    float veer_ = 0, gustLeft_ = 0, roll_ = 0;
};

/// About its axle, with twine that shows it turning.
MeshRef rollingBale() {
    return cached([] {
        MeshBuilder mesh;
        mesh.at(AxisY * -0.76f).append(props::hayBale().mesh).at().color(palette::Red);
        for (const float x : {-0.35f, 0.35f}) mesh.cylinder({x - 0.04f, 0, 0}, {x + 0.04f, 0, 0}, 0.83f, 9);
        return mesh.box(Vec3{0}, {1.46f, 1.3f, 0.08f}).build();
    });
}

void addBale(const Stage& stage, Vec3 ground, float speed, float yaw) {
    const Object bale = stage.root.addChild("Bale", ground + AxisY * BaleRadius).setTag("roller");
    // Physics may not turn the body. Runaway turns only the drum below it, so the pointer above
    // the bale stays upright.
    bale.add<Body>(12).setLocks(Body::TurnX | Body::TurnY | Body::TurnZ);
    // Without friction the ground cannot drag against the speed that Runaway sets.
    bale.add<SphereCollider>(BaleRadius).friction = 0;
    bale.add<Runaway>(addPart(bale, "Drum", rollingBale()).setLocalScale(BaleScale), speed, yaw);
    markers::pointer(bale, AxisY * 1.6f, palette::Orange).setLocalScale(0.6f);
    markGoal(bale).get<MapIcon>().color = palette::Orange;
}

/// A fenced field on the downs, with the farm buildings looking on. Returns the stack, all of it hidden.
Objects addDowns(const Terrain& land) {
    const auto around = [&](float bearing, float radius) {
        const Vec3 point = heading(bearing) * radius;
        return Spot{land.at(point.x, point.z) - AxisY * 0.1f, bearing + 180};
    };
    constexpr float Fence = FieldRadius + 22;
    for (float bearing = -174; bearing < 175; bearing += glm::degrees(props::FenceLength / Fence))
        put(land.root, props::fence(), around(bearing, Fence));
    put(land.root, buildings::barn(), around(0, Fence + 13));
    put(land.root, buildings::silo(), around(7, Fence + 10));
    put(land.root, buildings::house(5), around(-14, Fence + 10));
    for (const float bearing : {-70.0f, 55.0f, 130.0f})
        buildings::addWindmill(land.root, around(bearing, Fence + 9));
    for (const int look : {0, 1, 2})
        addPerson(land.root, around(8.0f + look, Fence - 3), {look, Outfit::Farmer}, Stance::Cheer);
    // The flocks centre 105 out and keep within 9 of that, so no sheep comes nearer than 96,
    // outside the fence at 94.
    for (const float bearing : {-120.0f, -40.0f, 90.0f})
        errands::addFlock(land.root, land, heading(bearing) * (Fence + 11), 9, 5);

    const auto beyond = [](float radius) {
        return [=](Vec3 point) { return glm::length(flat(point)) > radius; };
    };
    scatter(land,
            {nature::woodland(), 110, {}, Vec2{240}, {{{AxisZ * (Fence + 12)}, 36}}, beyond(Fence + 20)});
    scatter(land, {nature::meadow(), 320, {}, Vec2{200}});
    for (const float bearing : {20.0f, 110.0f, 215.0f, 300.0f})
        put(land.root, nature::autumnTree(2), around(bearing, 40), 1.4f);

    // Rows of 6, 5, 4, 3 and 2 make 20, listed from the bottom up so that showing them in order
    // builds the stack. The lowest row is centred from -4 to 4, the top one from -0.8 to 0.8.
    // roller::Needed must not exceed 20, as stackCatches indexes this list by catch.
    Objects stack;
    for (int row = 0; row < 5; ++row)
        for (int place = 0; place < 6 - row; ++place) {
            const Spot spot =
                beside(around(0, Fence - 3), {1.6f * (place + row / 2.0f) - 4, 1.35f * row, 0}, 90);
            stack.push_back(addPart(land.root, "Stacked", props::hayBale().mesh).place(spot).hide());
        }
    return stack;
}

/// Marks each catch with a chime, a puff and another bale on the stack.
Routine stackCatches(Objects stack, Object quad, Ref<AudioSource> chime) {
    for (int place = 0; place < roller::Needed; ++place) {
        // Compares a running count instead of awaiting an event, so two catches in one frame still
        // show two bales, one after the other.
        co_await until([quad, place] { return quad.get<roller>().hits() > place; });
        stack[place].show();
        chime->play();
        effects::smokePuff(0.8f).spawn(quad.toWorld({0, 1, 3}));
    }
}

}  // namespace

void buildRunawayBales(Stage& stage) {
    const HeightField swells = rolling(9, Vec2{0}, 15);
    // The buildings stand on level ground outside the field.
    const auto height = [=](Vec2 point) {
        // Full swells up to 55 from the middle, half their height at 71.5 and none from 88 on,
        // short of the fence at 94.
        return swells(point) * (1 - glm::smoothstep(55.0f, 88.0f, glm::length(point)));
    };
    const Terrain land = addTerrain(stage.place, {.size = Vec2{240}, .height = height, .cell = 7.5f});
    stage.brief("The wind has set twenty hay bales rolling. Run into every one to catch it.");
    // At sunset the bales are lost against the dark grass.
    stage.setWeather(Weather::Morning);
    addHint(stage.root, "Catch the rolling bales");

    Dice dice(15);
    for (int bale = 0; bale < roller::Needed; ++bale) {
        // Steps of 137.5 degrees spread the bales all round the field: 0, 137.5, 275, then 52.5.
        // The distance stays under the 62 at which Runaway turns a bale back.
        const Vec3 start = heading(137.5f * bale) * dice.real(15, 60);
        addBale(stage, land.at(start.x, start.z), 3.5f + 0.2f * bale, dice.real(0, 360));
    }
    std::vector<Vec3> coins;
    std::vector<Vec3> edge;
    // Goes on to 360 to close the outline on the minimap; the coins leave that bearing out, or two
    // would share the spot at 0.
    for (float bearing = 0; bearing <= 360; bearing += 15) {
        const Vec3 point = heading(bearing) * 28.0f;
        if (bearing < 360) coins.push_back(land.at(point.x, point.z));
        edge.push_back(heading(bearing) * (FieldRadius + 22));
    }
    addCoins(stage.root, coins);
    stage.minimap().strokes = {{edge, 3, palette::Wood}};

    // On this side no swell hides the field.
    const Vec3 start = heading(StartBearing) * (FieldRadius + 14);
    const Object quad =
        errands::addQuad(stage, {land.at(start.x, start.z) + AxisY * 0.1f, StartBearing + 180});
    auto& catcher = quad.add<roller>();
    catcher.controls = stage.drivingControls({stage.hud.tools, stage.hud.steeringSwitch});
    catcher.map = stage.hud.map;

    addTally(stage, "Bales", roller::Needed, [quad] { return quad.get<roller>().hits(); });
    const Ref<AudioSource> chime = stage.root.add<AudioSource>(sounds::pickup());
    // addDowns runs here, as the capture is initialised, so the scenery stands before the story
    // starts.
    stage.root.add<Story>(
        [stack = addDowns(land), quad, chime](Story*) { return stackCatches(stack, quad, chime); });
}

}  // namespace roadshow
