// The levels of the passenger story. The story's own script says which slots each stop uses.
#include "core/hud/texts.h"
#include "missions/fuel_pump.h"
#include "missions/passenger_story.h"
#include "platform/animation/clips.h"
#include "scenes/kit/markers.h"
#include "scenes/kit/props.h"
#include "scenes/levels/fares/fare_hud.h"
#include "scenes/levels/fares/fare_town.h"
#include "scenes/levels/levels.h"

namespace roadshow {
namespace {

using namespace fares;
using story::Cast;
using story::Step;
using story::Verb;

// Sizes the marking and the trigger together: the trigger gets 1.6 × 2.8 = 4.48 along x and z.
constexpr float ZoneRadius = 2.8f;
constexpr float RoofHeight = 1.88f;

Object addZone(Object parent, const char* tag, const Spot& spot, Color color) {
    const Object zone = addTrigger(parent, "Zone", tag, spot, {1.6f * ZoneRadius, 3, 1.6f * ZoneRadius});
    clearOnArrival(markers::stopZone(zone, Vec3{0}, ZoneRadius, color).findChild("Pointer"));
    return zone;
}

/// Gives every step of a level's script something to act on.
class Casting {
public:
    // All zones are made before any stop is cast, because castStop() reaches for the zone of the
    // next stop. The script may have no more stops than the round has calls, as the town looks
    // them up by the same number.
    Casting(Stage& stage, const FareTown& town, Parkingnew& story)
        : stage_(stage), town_(town), story_(story) {
        for (int stop = 0; stop < std::ssize(script_); ++stop) {
            zones_.push_back(
                addZone(stage.root, "Parking", town.spot(stop), palette::Yellow).setShown(stop == 0));
            town.signpost(zones_.back(), stop);
        }
        for (int stop = 0; stop < std::ssize(script_); ++stop) castStop(stop);
    }

private:
    // Casts the steps in the order arrival, black, resume. That order matters, since the first
    // step to name a slot decides what fills it, and riders are handed out one by one.
    void castStop(int stop) {
        const story::Stop& script = script_[stop];
        scene_ = town_.addScene(stop);
        people_ = {};
        boarded_ = 0;
        filmed_ = false;
        for (const Step& step : script.arrival) cast(stop, step, lengthOf(script.arrival));
        for (const Step& step : script.atBlack) cast(stop, step, lengthOf(script.atBlack));
        for (const Step& step : script.onResume) cast(stop, step, 0);

        // Where the script names no camera, the scene begins when its people appear, or else with the win.
        if (!people_) showWhile(stage_.root, addPeople(stop, 1, true), [] { return game().gamewin; });
        // This must follow the line that makes sure there are people, since the scene is hooked to
        // their being shown.
        if (!filmed_) whenShown(people_, [scene = scene_] { scene.show(); });
        // The next zone coming out ends this stop's scene. The last stop has no next zone, so
        // nothing here hides its scene.
        if (stop + 1 < std::ssize(zones_)) whenShown(zones_[stop + 1], [scene = scene_] { scene.hide(); });
    }

    /// How long a moment of the script lasts, in seconds.
    static float lengthOf(std::span<const Step> steps) {
        // Takes the largest delay, not the sum: delays of 0, 1.5 and 4 give 4. The list must not
        // be empty, which holds because castStop() asks from inside the loop over the same steps.
        return std::ranges::max(steps, {}, &Step::delay).delay;
    }

    void cast(int stop, const Step& step, float seconds) {
        if (step.verb == Verb::Card) return castCard(step.frame);
        if (!step.actsOnSlot()) return;
        Objects& list = story_.list(step.slot.cast);
        // A slot that is already filled keeps its object, so later steps, even at other stops, act
        // on the one cast first.
        if (step.slot.index < std::ssize(list) && list[step.slot.index]) return;
        list.set(step.slot.index, objectFor(stop, step, seconds));
    }

    Object objectFor(int stop, const Step& step, float seconds) {
        switch (step.slot.cast) {
            // The last stop has no zone after it, so its script must not name a new stop.
            case Cast::Stops: return zones_[stop + 1];
            case Cast::Cameras: filmed_ = true; return scene_;
            case Cast::Passengers:
                // All passenger slots first filled at one stop share a single object, and the verb
                // of the first such step decides whether the people appear or are on view
                // beforehand.
                return people_ ? people_ : addPeople(stop, seconds, step.verb == Verb::Show);
            case Cast::Drops: break;
        }
        const Call& call = town_.round.calls[stop];
        if (step.verb == Verb::Refuel) return stage_.hud.fuelGauge;
        // The order of these tests sorts the drops: first the gauge for refuelling, then the lamp
        // for verbs other than Show, and what is left is something to bring out.
        if (step.verb != Verb::Show) return addHireLamp();
        if (call.act != Act::Board) return stage_.spare();
        // Where two people board, the first two Show steps get their riders and a third gets the
        // luggage. The walk is asked for its rider alone, so its length of 0 has no effect.
        return boarded_ < std::ssize(call.people) ? town_.walk(stop, boarded_++, 0).rider : addLuggage();
    }

    /// A stop's people. They set off when they are shown if they `appear`, and otherwise when played.
    Object addPeople(int stop, float seconds, bool appear) {
        const Call& call = town_.round.calls[stop];
        if (call.act == Act::Serve) {
            // Two attendants take turns: the idle one stands there until the serving one is shown,
            // and returns once that one is hidden.
            people_ = addServingAttendant(stage_.root, town_.spot(stop), town_.tukTuk());
            showWhile(stage_.root, addIdleAttendant(stage_.root, town_.spot(stop)),
                      [serving = people_] { return !serving.shown(); });
            return people_;
        }
        people_ = stage_.root.addChild("People").setShown(!appear);
        platform::Clip go{.name = "go"};
        for (int place = 0; place < std::ssize(call.people); ++place) {
            const Walk walk = town_.walk(stop, place, seconds);
            // Each walker gets an event at time 0 of one clip, so playing that clip sets them all
            // off together.
            go.events.push_back({0, {addWalker(people_, walk), "setOff"}});
            // A double waits for the tuk-tuk, and goes with the zone.
            if (appear && call.act == Act::Board) addWaving(zones_[stop], walk.who).place(walk.onPavement());
        }
        auto& clips = people_.add<Clips>();
        // The clip is copied here, so its events must be complete by now.
        clips.clips = {go};
        clips.playsWhenShown = appear;
        return people_;
    }

    void castCard(int frame) {
        const Object card =
            addCard(stage_, stage_.hud.readouts, "StoryCard",
                    town_.round.passengers.at(town_.round.cardTeller).looks, town_.round.storyCard);
        auto& frames = card.get<Sprite>().frames;
        // The script picks a frame by number, so the list is filled up with copies of the first
        // picture. Frame 2 gives three alike, and a negative frame still leaves one.
        frames.resize(std::max(frame, 0) + 1, platform::SpriteFrame{frames.front()});
        // The slot depends on the level, not on the step, and is set without checking whether it
        // is filled.
        story_.drops.set(story::cardSlot(stage_.level), card);
    }

    // Starts out shown, unlike the luggage, because it serves steps whose verb is not Show.
    Object addHireLamp() const {
        const MeshRef lamp =
            MeshBuilder().color(palette::Lime, 1).taperedBox({}, {0.5f, 0.18f, 0.2f}, {0.8f, 0.6f}).build();
        return addPart(town_.tukTuk(), "HireLamp", lamp, {0, RoofHeight + 0.08f, 0.55f});
    }

    Object addLuggage() const {
        return addPart(town_.tukTuk(), "Luggage", props::crate().mesh, {0, RoofHeight - 0.02f, -0.17f})
            .setLocalScale({0.6f, 0.4f, 1.1f})
            .hide();
    }

    Stage& stage_;
    const FareTown& town_;
    Parkingnew& story_;
    // Reads stage_, so it must stay declared after it.
    std::span<const story::Stop> script_ = story::stopsOf(stage_.level);
    Objects zones_;

    // Of the stop in hand.
    Object scene_, people_;
    // The next place in the call's people whose rider has yet to be handed out.
    int boarded_ = 0;
    // Set once a step takes the scene as its camera; castStop() otherwise ties the scene to the
    // people.
    bool filmed_ = false;
};

void addPump(Stage& stage, const FareTown& town) {
    const Hud& hud = stage.hud;
    // Throws if the current vehicle has no price. The same figure goes to the sign, the offer, the
    // attendant's line and the notice, so they agree.
    const int price = Fuelanimation::priceFor(game().carsno).value();
    const Spot spot = town.addPaidStation(price);
    const Object zone = addZone(stage.root, "fuel", spot, palette::Green);
    zone.add<MapIcon>().color = ui::Orange;
    showWhile(stage.root, addHint(zone.addChild().hide(), fuelOffer(price)),
              [zone, tukTuk = town.tukTuk()] { return tukTuk.distanceTo(zone) < 12; });

    auto& pump = town.tukTuk().add<Fuelanimation>();
    const ui::Bar bar = addWaitBar(stage, ui::Icon::Fuel);
    pump.bar = bar.holder;
    pump.fillingbar = bar.fill;
    pump.fuelbar = hud.fuelGauge;
    pump.fuelani = town.addPaidService(price);
    pump.cars = stage.spares(3);
    // The price notice goes in at scale zero. Giving it a scale brings it out, sounds its buzzer
    // and makes the hint line give way.
    pump.controls = {hud.forward,
                     hud.backward,
                     hud.left,
                     hud.right,
                     hud.map,
                     hud.tools,
                     hud.guidance,
                     hud.wheel,
                     hud.steeringSwitch.parent(),
                     addPriceNotice(stage, price),
                     stage.spare(),
                     hud.levelButtons};
    showWhile(stage.root, addIdleAttendant(stage.root, spot),
              [serving = pump.fuelani] { return !serving.shown(); });
}

void addFirstHint(Stage& stage) {
    // It is looked up by name, so only its card may hide with the rest of the HUD.
    const Object tag = ui::group(stage.hud.root, "tag1").setLocalScale(0);
    const Object card = addCard(stage, tag, "Card", ui::Icon::Info,
                                "Hold the green pedal to drive, and steer with the buttons on the left. The "
                                "green arrow shows the way.");
    // addCard() returns the card at scale zero, so it is set to 1 here and the tag's own scale
    // decides whether it is seen. While the tag is at zero, the hint line stays.
    showWhile(stage.root, card.setLocalScale(1),
              [readouts = stage.hud.readouts] { return readouts.shown(); });
    stage.root.add<tagScrript>();
}

}  // namespace

// The town and the casting end with this call, so whatever stays in the level must hold copies of
// the objects it needs, not references to these two.
void buildPassengers(Stage& stage) {
    const FareTown town{stage};
    const Hud& hud = stage.hud;

    auto& story = town.tukTuk().add<Parkingnew>();
    const ui::Bar bar = addWaitBar(stage, ui::Icon::Person);
    story.bar = bar.holder;
    story.fillingbar = bar.fill;
    story.fadeImg = hud.fade;
    story.control = stage.drivingControls(
        {hud.tools, hud.steeringSwitch, hud.map, stage.spare(), hud.guidance, stage.spare()});
    const Casting casting{stage, town, story};  // All its work is done in the making.

    // addPump() reads the paid station without checking, so both tests are needed before it.
    if (town.round.tank && town.round.tank->paidStation) addPump(stage, town);
    if (stage.level == 1) addFirstHint(stage);
}

}  // namespace roadshow
