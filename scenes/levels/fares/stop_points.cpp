// The levels in which the tuk-tuk has to be parked exactly.
#include "missions/stop_points.h"

#include "core/hud/guidance.h"
#include "scenes/kit/markers.h"
#include "scenes/levels/fares/fare_hud.h"
#include "scenes/levels/fares/fare_town.h"
#include "scenes/levels/levels.h"

namespace roadshow {
namespace {

using namespace fares;

/// Talks the player onto a stop point, and turns its arrows green while the heading is right.
class ParkingAid final : public Component {
public:
    Object vehicle;
    Object advice;  ///< Carries a `Hint`.
    Object plainArrows, greenArrows;
    Vec2 box{0};  ///< Half sizes, across and along, in which it counts as parked.
    std::string whenParked;

private:
    // Works in the frame of the marker that carries this component, so offset.x is how far the
    // vehicle is to one side of the box and offset.z how far along it. One of the two sets of
    // arrows shows at a time, and from 10 units away it is the plain one.
    void onFrame() override {
        const Vec3 offset = self().toLocal(vehicle.position());
        const float turn = signedAngle(self().yaw() - vehicle.yaw());
        const bool near = glm::length(offset) < 10;
        const bool straight = near && std::abs(turn) <= StopPoint::HeadingTolerance;
        plainArrows.setShown(!straight);
        greenArrows.setShown(straight);
        if (advice.setShown(near).shown()) advice.get<Hint>().text = adviceFor(offset, turn);
    }

    // The first thing found wrong decides the advice. Left and right are judged from the box, so a
    // vehicle facing the other way must be turned first, or they would be the wrong way round for
    // its driver: a turn of 120 gives "Turn round" whatever the offset.
    std::string adviceFor(Vec3 offset, float turn) const {
        if (std::abs(turn) > 100) return "Turn round: park the way the arrows point";
        // Speaks up at nine tenths of the half width, a little before the vehicle leaves the zone:
        // at 0.9 for a box.x of 1.
        if (std::abs(offset.x) > box.x * 0.9f)
            return formatted("Get onto the arrows, to your {}", offset.x < 0 ? "right" : "left");
        if (std::abs(turn) > StopPoint::HeadingTolerance)
            return formatted("Straighten up: {:.0f} degrees to the {}", std::abs(turn),
                             turn > 0 ? "right" : "left");
        if (std::abs(offset.z) <= box.y) return whenParked;
        return offset.z < 0 ? "Straight on, into the box" : "Too far: back up into the box";
    }
};

Object addArrows(Object marker, Color color) {
    const Object arrows = marker.addChild("Arrows");
    for (const float z : {-8.0f, -4.0f, 0.0f, 4.0f, 8.0f})
        markers::groundArrow(arrows, {{0, 0.03f, z}}, color).setLocalScale({0.55f, 1, 0.85f});
    return arrows;
}

Object addMarker(Object point, Object vehicle, Vec2 box, Color color, std::string whenParked) {
    const Object marker = point.addChild("StopMarker");
    // A tuk-tuk wholly inside the paint is parked, with some room to spare along it.
    const Vec2 paint{3.6f, 2 * box.y + 2};
    clearOnArrival(markers::bay(marker, {}, paint, color).findChild("Pointer"));
    auto& aid = marker.add<ParkingAid>();
    aid.vehicle = vehicle;
    aid.advice = addHint(marker.addChild().hide(), "");
    aid.plainArrows = addArrows(marker, palette::White);
    aid.greenArrows = addArrows(marker, palette::Lime);
    aid.box = box;
    aid.whenParked = std::move(whenParked);
    return marker;
}

void wire(StopPoint& point, Stage& stage, Object tukTuk, ui::Icon icon) {
    const Hud& hud = stage.hud;
    const ui::Bar bar = addWaitBar(stage, icon);
    point.bar = bar.holder;
    point.filling = bar.fill;
    point.player = tukTuk;
    point.map = hud.map;
    point.fuelfilling = hud.fuelGauge;
    // Entries go by position: addStation sets one of them through StopPoint::Notice, so a new
    // control in the middle would shift those after it.
    point.controls = {hud.forward,   hud.backward, hud.left,
                      hud.right,     hud.tools,    hud.guidance,
                      stage.spare(), hud.wheel,    hud.steeringSwitch.parent()};
}

Objects addActors(Stage& stage, const FareTown& town, int stop, const checkDistance::Stop& script) {
    using enum checkDistance::Show;
    if (script.show == Fuel)
        return {addServingAttendant(stage.root, town.spot(stop), town.tukTuk()),
                addIdleAttendant(stage.root, town.spot(stop))};
    Objects actors;
    for (int place = 0; place < script.actors; ++place)
        actors.push_back(
            addWalker(stage.root, town.walk(stop, place, script.seconds)).setShown(script.show == Play));
    return actors;
}

/// Where the tuk-tuk stands at a stop. At the kerb, the box keeps far enough out that no wheel of a tuk-tuk
/// anywhere in it is on the kerb's edge.
Spot standing(const FareTown& town, int stop) {
    constexpr float RearWheelsOut = 0.83f, Clearance = 0.05f;
    // Measured from the kerb to the middle of the box. For a Box.x of 0.5 it would be 0.5 + 0.83 +
    // 0.05 = 1.38.
    constexpr float FromKerb = checkDistance::Box.x + RearWheelsOut + Clearance;
    const Spot spot = town.spot(stop);
    if (town.round.calls[stop].act == Act::Serve) return spot;
    return beside(spot, {Town::KerbsideGap - FromKerb, 0, 0});
}

// The first stop alone is shown at the start. Each point is given the next one in its points, so
// next must have been built already.
Object addStop(Stage& stage, const FareTown& town, int stop, const checkDistance::Stop& script, Object next) {
    const Object point = stage.root.addChild("StopPoint").place(standing(town, stop)).setShown(stop == 0);
    const Object marker = addMarker(point, town.tukTuk(), checkDistance::Box, palette::Blue,
                                    "Stop here, and wait for the bar to fill");
    town.signpost(marker, stop);
    // The scene follows from the two handles, so nothing has to start or stop it: it shows while
    // the point tests true and its marker false.
    showWhile(stage.root, town.addScene(stop), [point, marker] { return point && !marker; });

    auto& stopPoint = point.add<checkDistance>();
    wire(stopPoint, stage, town.tukTuk(),
         script.show == checkDistance::Show::Fuel ? ui::Icon::Fuel : ui::Icon::Person);
    stopPoint.anim = addActors(stage, town, stop, script);
    stopPoint.points = {marker, next};
    return point;
}

void addStation(Stage& stage, const FareTown& town) {
    constexpr int Price = checkDistance1::Price;
    const Spot spot = town.addPaidStation(Price);
    const Object point = stage.root.addChild("Station").place(spot);
    point.add<MapIcon>().color = ui::Orange;

    auto& station = point.add<checkDistance1>();
    wire(station, stage, town.tukTuk(), ui::Icon::Fuel);
    // Has to follow wire, which assigns the whole list of controls and would drop the notice.
    station.controls.set(StopPoint::Notice, addPriceNotice(stage, Price));
    // The list must be filled before the showWhile below, whose condition copies the serving entry
    // out of it.
    station.anim = {town.addPaidService(Price), addIdleAttendant(stage.root, spot)};
    showWhile(point, addMarker(point, town.tukTuk(), checkDistance1::Box, palette::Green, fuelOffer(Price)),
              [serving = station.anim[StopPoint::Serving]] { return !serving.shown(); });
}

}  // namespace

void buildStopPoints(Stage& stage) {
    const FareTown town{stage};
    const auto script = checkDistance::stopsOf(stage.level);
    Object next;
    // Runs backwards so that each stop can be handed the one after it: of three, stop 2 gets an
    // empty Object, stop 1 gets stop 2, and stop 0 gets stop 1. The cast to int lets an empty
    // script start at -1 and skip the loop.
    for (int stop = static_cast<int>(script.size()) - 1; stop >= 0; --stop)
        next = addStop(stage, town, stop, script[stop], next);
    if (town.round.tank && town.round.tank->paidStation) addStation(stage, town);
}

}  // namespace roadshow
