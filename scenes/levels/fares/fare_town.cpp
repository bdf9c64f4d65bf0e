/*
 * Builds the town for one round: the streets to drive, the plots beside them, the tuk-tuk with its
 * riders, the coins, signs and traffic. The constructor turns the letters of each call's way into
 * streets, and those streets settle where the stops, plots, coins, arrows and guide route go. The
 * level's builder then asks for markers, walks and scenes stop by stop. Riders made at the start
 * are found again by their look, and scenes at the kerb are noted in a shared list that hides the
 * fuel gauge while one is active.
 */
#include "scenes/levels/fares/fare_town.h"

#include "core/hud/guidance.h"
#include "core/hud/level_hud.h"
#include "platform/render/light.h"
#include "scenes/kit/markers.h"
#include "scenes/kit/props.h"
#include "scenes/levels/fares/fare_hud.h"
#include "scenes/places/traffic.h"
#include "scenes/sounds/sounds.h"

namespace roadshow::fares {
namespace {

constexpr int CoinsPerStreet = 6;

// North adds to z and east to x, so 'N' from {1, 1} gives {1, 2}. A character other than the four
// leaves the junction as it was.
Cell nextJunction(Cell from, char compass) {
    return {from.x + (compass == 'E') - (compass == 'W'), from.z + (compass == 'N') - (compass == 'S')};
}

// A block has the number of the junction at its low x and low z corner. Going north from {1, 1} to
// {1, 2}, the block on the right is {1, 1}; coming back south it is {0, 1}. The junctions must be
// neighbours.
Cell blockOnTheRight(Cell from, Cell to) {
    return {std::min(from.x, to.x) - (to.z < from.z), std::min(from.z, to.z) - (to.x > from.x)};
}

/// Turns the guide arrow along the streets that lead to its object, so that it agrees with the arrows on the
/// road. Off that route, and at its end, the arrow takes the shortest way over the streets.
class StreetGuide final : public Component {
public:
    StreetGuide(Curve route, Object arrow, Object vehicle)
        : route_(std::move(route)), arrow_(arrow), vehicle_(vehicle) {}

private:
    static constexpr float Lead = 22;

    void onStart() override { end_ = route_.nearest(self().position()).distance; }

    void onFrame() override {
        const Curve::Nearest here = route_.nearest(vehicle_.position());
        // With the goal at 100 along the route, the route is followed until the vehicle reaches
        // 78. From there the point ahead would reach or pass the goal, so the shortest way takes
        // over.
        const bool onRoute = here.gap < Town::StreetWidth && here.distance + Lead < end_;
        const Vec3 aim = onRoute ? route_.point(here.distance + Lead)
                                 : GuideArrow::ahead(vehicle_.position(), self().position(), vehicle_);
        arrow_.setEuler({0, yawOf(aim - vehicle_.position()), 0});
    }

    Curve route_;
    Object arrow_, vehicle_;
    float end_ = 0;
};

}  // namespace

// Fields are initialised in the order the class declares them. The ways need the round, and plan()
// reads both, so these must stay declared before the town.
FareTown::FareTown(Stage& stage)
    : round(roundOf(stage.level)), stage_(stage), ways_(waysOf(round)), town_(stage.place, plan()) {
    stage.brief(round.briefing);
    if (round.weather) stage.setWeather(*round.weather);
    stage.addWays(town_.strokes());
    addTukTuk();

    TrafficPlan traffic{.cars = round.traffic, .seed = round.level};
    for (int stop = 0; stop < std::ssize(ways_); ++stop) {
        dressStop(stop);
        traffic.keepClear.push_back(spot(stop).position);
    }
    if (round.tank && round.tank->paidStation)
        traffic.keepClear.push_back(atPumps(*round.tank->paidStation).position);
    addTraffic(stage.place, town_, {tukTuk_}, traffic);
}

// Each way starts at the junction where the one before ended. From {0, 0}, "NE" gives {0, 0} to
// {0, 1} and {0, 1} to {1, 1}, and the next call sets out from {1, 1}. A way needs at least one
// letter, since other methods take its first or last street unchecked.
std::vector<std::vector<FareTown::Street>> FareTown::waysOf(const Round& round) {
    std::vector<std::vector<Street>> ways;
    Cell at = round.start;
    for (const Call& call : round.calls) {
        ways.emplace_back();
        for (const char compass : call.way) {
            ways.back().push_back({at, nextJunction(at, compass)});
            at = ways.back().back().to;
        }
    }
    return ways;
}

// Runs while town_ is still being made, so it may read the round and the ways but no later field.
TownPlan FareTown::plan() const {
    TownPlan plan{.seed = round.level};
    for (std::size_t stop = 0; stop < ways_.size(); ++stop)
        plan.plots.emplace_back(blockOnTheRight(ways_[stop].back().from, ways_[stop].back().to),
                                round.calls[stop].plot);
    if (round.tank && round.tank->paidStation)
        plan.plots.emplace_back(*round.tank->paidStation, Plot::FuelStation);
    return plan;
}

void FareTown::addTukTuk() {
    const auto [from, to] = ways_.front().front();
    tukTuk_ = buildVehicle(VehicleKind::TukTuk, {}, town_.lane(from, to, 0.2f));

    // From high enough to see the markings ahead of the canopy.
    Seat seat{6.5f, 4.2f, vehicleInfo(VehicleKind::TukTuk).bonnetCamera};
    // The riders come before seatPlayer() because they can raise the arrow in the seat's settings.
    // They are filed by look so that walk() finds the same object at a later stop.
    for (int stop = 0; stop < std::ssize(ways_); ++stop) {
        if (round.calls[stop].act != Act::Board) continue;
        for (const int person : round.calls[stop].people) {
            const Character who = characterAt(stop, person);
            riders_[who.looks.look] = addRider(tukTuk_, person, who);
            if (person >= InsideSeats) seat.arrowHeight = 3.2f;
        }
    }
    stage_.seatPlayer(tukTuk_, seat);
    // StreetGuide turns this arrow instead, and the two must not both set its angle.
    stage_.guide.get<GuideArrow>().aimsItself = false;

    if (!round.tank) return;
    stage_.useFuel(tukTuk_, round.tank->seconds);
    // On a narrow screen the gauge would lie over the stop's name.
    showWhile(stage_.root, stage_.hud.fuelGauge.parent(), [shots = kerbsideShots_] {
        // The list is still empty here and fills as addSceneAt() runs. Holding the shared pointer
        // lets this check see those later scenes and outlive the FareTown.
        return std::ranges::none_of(*shots, [](Object shot) { return shot && shot.active(); });
    });
    whenShown(stage_.root, [gauge = stage_.hud.fuelGauge, share = round.tank->atStart] {
        gauge.get<Sprite>().setClipWidth(game().fuelamount = share);
    });
}

void FareTown::dressStop(int stop) const {
    const Call& call = round.calls[stop];
    // The last street, where the stop itself lies, gets no coins; a way of one street therefore
    // has none.
    for (const auto [from, to] : std::span{ways_[stop]}.first(ways_[stop].size() - 1))
        addCoins(stage_.root, town_.lane(from, to, 0.35f).position, town_.lane(from, to, 0.7f).position,
                 CoinsPerStreet);
    if (call.act == Act::Serve) {
        addSign(blockOnTheRight(ways_[stop].back().from, ways_[stop].back().to), call.name, palette::Blue);
    } else {
        put(stage_.place, props::billboard(call.name, palette::Blue, {3, 0.9f}),
            beside(spot(stop), {4.6f, Town::KerbHeight, -3.5f}, -68));
    }
}

void FareTown::addSign(Cell block, const std::string& text, Color color) const {
    put(stage_.place, props::billboard(text, color, {5, 1.6f}), beside(atPumps(block), {5, 0, -13}, -140));
}

/// The way that traffic on the station's side of the street comes in.
Spot FareTown::atPumps(Cell block) const {
    return beside(town_.pumps(block), {}, 180);
}

Spot FareTown::spot(int stop) const {
    const auto [from, to] = ways_[stop].back();
    return round.calls[stop].act == Act::Serve ? atPumps(blockOnTheRight(from, to))
                                               : town_.kerbside(from, to);
}

void FareTown::signpost(Object marker, int stop) const {
    markGoal(marker, round.calls[stop].hint);
    clearOnArrival(markers::beacon(marker, AxisY * 6.5f));
    marker.add<StreetGuide>(routeTo(stop), stage_.guide, tukTuk_);
    // The tuk-tuk starts a fifth of the way along the first street, already past the place for an
    // arrow at 0.02, so the first stop skips that street.
    for (const auto [from, to] : std::span{ways_[stop]}.subspan(stop == 0 ? 1 : 0))
        markers::groundArrow(marker, {}).place(town_.lane(from, to, 0.02f));
}

/// From the street of the stop before.
Curve FareTown::routeTo(int stop) const {
    // After a stop the tuk-tuk stands part of the way along the last street, so the route starts
    // at that street's near end. If that street ran A to B and this way goes on to C, the
    // junctions are A, B, C.
    std::vector<Cell> junctions{ways_[stop].front().from};
    if (stop > 0) junctions.insert(junctions.begin(), ways_[stop - 1].back().from);
    for (const Street& street : ways_[stop]) junctions.push_back(street.to);
    return Curve{town_.route(junctions)};
}

/// Whoever last took that seat, or else one of the townsfolk.
Character FareTown::characterAt(int stop, int person) const {
    // The count runs over all seats, because passengers are listed in boarding order. If the first
    // call boards seats 0 and 1 and the third boards seat 0 again, seat 0 holds passenger 0 up to
    // the second call and passenger 2 from the third.
    Character who{{round.level * 5 + person}};
    std::size_t boarded = 0;
    for (const Call& call : std::span{round.calls}.first(stop + 1)) {
        if (call.act != Act::Board) continue;
        for (const int seat : call.people) {
            if (seat == person) who = round.passengers.at(boarded);
            ++boarded;
        }
    }
    return who;
}

// `place` is a position in the call's list of people, and the entry there is the seat. People who
// greet have no rider; for other acts the look must have boarded somewhere in the round, or at()
// throws.
Walk FareTown::walk(int stop, int place, float seconds) const {
    const Call& call = round.calls[stop];
    const Character who = characterAt(stop, call.people.at(place));
    const Object rider = call.act == Act::Greet ? Object{} : riders_.at(who.looks.look);
    return {call.act, who, tukTuk_, rider, spot(stop), place, seconds};
}

Object FareTown::addScene(int stop) const {
    const Call& call = round.calls[stop];
    return addSceneAt(stage_.root, spot(stop), call.act == Act::Serve, call.line).hide();
}

Object FareTown::addSceneAt(Object parent, const Spot& spot, bool pumps, const std::string& line) const {
    const Object shot = addShot(parent, beside(spot, {1.9f, 2.1f, 7.5f}).position,
                                beside(spot, {1.2f, 1.1f, -0.5f}).position, 44);
    if (!pumps) kerbsideShots_->push_back(shot);
    auto& chime = shot.add<AudioSource>(pumps ? sounds::cash() : sounds::pickup());
    // Showing the shot is all it takes to start a scene: the chime plays then, and the caption
    // watches the same object.
    chime.playsWhenShown = chime.ignoresListener = true;
    auto& lamp = shot.addChild("Lamp", {0, 1.2f, 3}).add<Light>();
    lamp.color = palette::LampLight;
    lamp.intensity = pumps ? 0.25f : 0.5f;
    lamp.range = 16;
    lamp.onlyInTheDark = true;
    addCaption(stage_, shot, line);
    return shot;
}

Spot FareTown::addPaidStation(int price) const {
    // Needs a round with a tank and a paid station, which callers check first.
    const Cell block = round.tank->paidStation.value();
    addSign(block, formatted("{} coins", price), palette::Green);
    return atPumps(block);
}

Object FareTown::addPaidService(int price) const {
    const Spot pumps = atPumps(round.tank->paidStation.value());
    const Object service = addServingAttendant(stage_.root, pumps, tukTuk_);
    // The shot hangs under the attendant, so that both come and go as one.
    addSceneAt(service, pumps, true, formatted("\"One full tank. That's {} coins, thank you.\"", price));
    return service;
}

}  // namespace roadshow::fares
