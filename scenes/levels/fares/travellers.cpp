/*
 * Puts the people of a round into the scene and moves them between the pavement and the tuk-tuk.
 * Someone who boards or leaves has two figures, one walking and one seated, and Walker hides one
 * as the other appears. Walks and refuelling are worked out as they play, from where the tuk-tuk
 * then stands, so they keep a handle to it and not a position. A walk runs from the "go" clip to
 * setOff, then through PathMover to arrive.
 */
#include "scenes/levels/fares/travellers.h"

#include "platform/animation/clips.h"
#include "platform/navigation/path_mover.h"

namespace roadshow::fares {
namespace {

// Indexed by seat number, so a seat must be 0 to 3: two side by side inside, then two on the roof,
// facing opposite ways.
constexpr Spot Seats[] = {{{0.25f, 0.78f, -0.74f}, 0},
                          {{-0.25f, 0.78f, -0.74f}, 0},
                          {{-0.36f, 1.87f, -0.4f}, -90},
                          {{0.36f, 1.87f, 0.1f}, 90}};
constexpr float RiderScale = 0.82f;
const Appearance Attendant{.look = 3, .outfit = Outfit::Worker, .shirt = palette::Red};

/// On the ground beside the tuk-tuk, on the side that is nearer to a point.
Vec3 sideOf(Object tukTuk, Vec3 point, float z) {
    return tukTuk.toWorld({tukTuk.toLocal(point).x < 0 ? -1.05f : 1.05f, 0, z});
}

/// Lays a walker's path only on setting off, since the tuk-tuk may have stopped anywhere in the zone.
class Walker final : public Component {
public:
    Walker(const Walk& walk, Object figure) : walk_(walk), figure_(figure) {}

    const Operations& operations() const override {
        static const Operations table{{"setOff", &Walker::setOff}, {"arrive", &Walker::arrive}};
        return table;
    }

private:
    // Someone boarding goes from pavement to door, someone leaving the other way, and a greeter
    // starts further back along the street, one unit for each second of the scene. The places at
    // the door are 0.7 apart: 0.1 for place 0, -0.6 for place 1.
    void setOff() {
        const Vec3 pavement = walk_.onPavement().position;
        const Vec3 door = sideOf(walk_.tukTuk, pavement, 0.1f - 0.7f * static_cast<float>(walk_.place));
        const Vec3 from = walk_.act == Act::Board   ? pavement
                          : walk_.act == Act::Leave ? door
                                                    : pavement - heading(walk_.stop.yaw) * walk_.seconds;
        const Vec3 to = walk_.act == Act::Board ? door : pavement;
        self().place({from, yawOf(to - from)});

        PathMover& mover = self().get<PathMover>();
        mover.points = {self().parent().toLocal(from), self().parent().toLocal(to)};
        // Takes at most 70 percent of the scene, which leaves time for the wave or cheer: 6 units
        // in 3 seconds need 6 / 2.1, about 2.9, and make a run, while 2 units need 0.95, are
        // raised to 1.4 and make a walk.
        mover.speed = std::max(1.4f, glm::distance(from, to) / (0.7f * walk_.seconds));
        mover.events = {{1, {self(), "arrive"}}};
        mover.setEnabled(true);
        figure_.show().get<Clips>().play(mover.speed > 2.4f ? "run" : "walk");
        if (walk_.act == Act::Leave) walk_.rider.hide();
    }

    void arrive() {
        if (walk_.act == Act::Board) {
            figure_.hide();
            walk_.rider.show();
        } else {
            self().setEuler({0, walk_.stop.yaw - 40, 0});
            figure_.get<Clips>().play(walk_.act == Act::Leave ? "wave" : "cheer");
        }
    }

    Walk walk_;
    Object figure_;
};

Spot attendantsPlace(const Spot& stop) {
    return beside(stop, {3, 0, -1}, -90);
}

}  // namespace

Object addRider(Object tukTuk, int seat, const Character& who) {
    return addPart(tukTuk, "Rider", bystander(who.looks, Stance::Sit).mesh, Seats[seat].position)
        .setLocalEuler({0, Seats[seat].yaw, 0})
        .setLocalScale(RiderScale * who.size)
        .hide();
}

Spot Walk::onPavement() const {
    const float row = static_cast<float>(place);
    // The longer the scene, the further back the queue begins: 4 seconds put its first at -4.3,
    // and from 5.7 seconds on that stays at -6.
    if (act == Act::Board)
        return beside(stop,
                      {2.7f + 0.45f * row, Town::KerbHeight, std::max(-seconds - 0.3f, -6.0f) - 0.8f * row},
                      -130);
    // Side by side, so that none hides another from the camera.
    return beside(stop, {2.1f + 0.75f * row, Town::KerbHeight, 1.3f - 0.3f * row}, -130);
}

Object addWaving(Object parent, const Character& who) {
    return addPerson(parent, {}, who.looks, Stance::Wave).setLocalScale(who.size);
}

Object addWalker(Object parent, const Walk& walk) {
    const Object walker = parent.addChild("Walker").place(walk.onPavement());
    const Object figure = addWaving(walker, walk.who).setShown(walk.act == Act::Board);
    // Stays off until setOff has given it its points.
    walker.add<PathMover>().setEnabled(false);
    walker.add<Walker>(walk, figure);
    walker.add<Clips>().clips.push_back({.name = "go", .events = {{0, {walker, "setOff"}}}});
    return walker;
}

Object addIdleAttendant(Object parent, const Spot& stop) {
    return addPerson(parent, {}, Attendant, Stance::Wave).place(attendantsPlace(stop));
}

Object addServingAttendant(Object parent, const Spot& stop, Object tukTuk) {
    constexpr float WalkSeconds = 1.5f;
    const Object scene = parent.addChild("Refuelling").hide();
    const Object attendant = addPerson(scene, {}, Attendant).place(attendantsPlace(stop));
    const Object hose =
        addPart(scene, "Hose", MeshBuilder().color(palette::Black).cylinder({}, AxisZ, 0.04f, 5).build());
    // Works each frame out afresh from the time, and captures by value because the clip outlives
    // this function. At 0.75 seconds he is halfway to the cap; after 1.5 the clamp keeps him
    // there, idle, for the second half of the clip.
    const auto pose = [=](float time) {
        const Vec3 home = attendantsPlace(stop).position, cap = sideOf(tukTuk, home, -1);
        attendant.place({glm::mix(home, cap, clamp01(time / WalkSeconds)), yawOf(cap - home)});
        attendant.get<Clips>().play(time < WalkSeconds ? "walk" : "idle");
        const Vec3 pump = beside(stop, {3.7f, 1.3f, -2}).position,
                   hand = attendant.toWorld({0.3f, 0.8f, 0.3f});
        hose.setPosition(pump)
            .setRotation(platform::facing(hand - pump))
            .setLocalScale({1, 1, glm::distance(pump, hand)});
    };
    auto& clips = scene.add<Clips>();
    clips.playsWhenShown = true;
    clips.clips.push_back({"serve", 2 * WalkSeconds, false, pose});
    return scene;
}

}  // namespace roadshow::fares
