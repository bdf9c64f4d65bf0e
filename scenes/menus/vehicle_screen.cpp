// The choice of bike or car, and the two showrooms.
#include "core/state/save_keys.h"
#include "frontend/vehicles/family_choice.h"
#include "frontend/vehicles/showroom.h"
#include "scenes/kit/markers.h"
#include "scenes/kit/wiring.h"
#include "scenes/menus/browsing.h"
#include "scenes/menus/hall.h"
#include "scenes/menus/page.h"
#include "scenes/screens.h"

namespace roadshow {
namespace {

using namespace menus;
using ui::Icon;

/// The overlay part of a panel that also has things in the hall.
Object addPage(Object panel) {
    // As a child of the panel, the page is shown and hidden along with it.
    return overlay::create("Page").setParent(panel);
}

// The choice

struct Option {
    Family family{};
    const char* name{};
    const char* levels{};
    // -1 for left or 1 for right; it multiplies each x position of the option.
    float side{};
    VehicleKind model{};
    float scale{};
    Color color;
    Key key{};
};

// The order matters: buildChoice fills `highlight` from it, so the bike's comes first, just as the
// bike showroom comes before the car's.
constexpr Option Options[] = {
    {Bikes, "BIKE", "Levels 1 to 10", -1, VehicleKind::Superbike, 1.65f, ui::Orange, Key::Left},
    {Cars, "CAR", "Levels 11 to 20", 1, VehicleKind::SportsCar, 0.92f, ui::Blue, Key::Right},
};

/// The whole of the vehicle and its sign is the button. Returns its highlight.
Object addOption(Object panel, Object page, const Option& option) {
    // One option lives in two places: the turntable and vehicle stand in the hall under the panel,
    // and the button and sign lie on the overlay page. Their x positions, 2.75 and 3.2, are
    // therefore in different units and have to be matched by eye.
    const Object turntable = addTurntable(panel, {option.side * 2.75f, 0, 0}, 2.3f, option.color);
    buildVehicleModel(option.model, turntable).setLocalScale(option.scale);

    const Object button = ui::group(page, formatted("Choose {}", option.name), {option.side * 3.2f, -0.2f});
    // At 3.2 from the middle and 5.8 wide, a button begins 0.3 from the centre line, so the two
    // never overlap.
    ui::pressable(button, {5.8f, 5.6f}, {panel, "player", option.family}, {option.key});
    const Object highlight = ui::group(button, "Highlight", {0, -2.05f}).hide();
    ui::panel(highlight, "Frame", Vec2{0}, {4.24f, 1.64f},
              {.color = ui::White, .corner = 0.58f, .raised = false});
    const Object sign =
        ui::panel(ui::layer(button, "Sign", 0.01f), "Sign", {0, -2.05f}, {4, 1.4f}, {.color = option.color});
    ui::title(sign, option.name, {0, 0.22f}, 0.78f);
    ui::label(sign, option.levels, {0, -0.38f}, {.size = 0.36f, .outline = ui::Ink});

    // The pointer in the hall copies the state of the highlight, so whatever shows or hides the
    // highlight need not know of it.
    showWhile(panel, markers::pointer(panel, {option.side * 2.75f, 2.3f, 0}).setLocalScale(0.42f).hide(),
              [=] { return highlight.shown(); });
    return highlight;
}

// `showrooms` must hold the bikes' panel and then the cars', since they are taken by index.
void buildChoice(Object panel, const Objects& showrooms) {
    addShot(panel, {0, 3.4f, -12.2f}, {0, 0.75f, 0}, 38);
    const Object page = addPage(panel);
    addHeading(page, "Bike or car?");
    addBackButton(page, {panel, "mainmenuback"});
    addWallet(page);

    auto& choice = panel.add<PlayerSelect>();
    choice.sence = {panel, showrooms[0], showrooms[1]};
    choice.play = addMainButton(page, "BtnGo", "GO", {panel, "race"}).hide();
    for (const Option& option : Options) choice.highlight.push_back(addOption(panel, page, option));
    // Runs the same operation as a press on an option, so the saved choice and a fresh one are
    // shown in the same way. Anything saved other than Cars counts as Bikes.
    whenShown(panel, [=] { panel.send("player", game().PlayerSelect == Cars ? Cars : Bikes); });
}

// The showrooms

class ShowroomBuilder {
public:
    // The panel starts hidden, and the page and the room component are both made on it. They stay
    // with the panel, so the builder itself can be a temporary.
    explicit ShowroomBuilder(Family family)
        : family_(family),
          panel_(Object::create(family == Bikes ? "Bike showroom" : "Car showroom").hide()),
          page_(addPage(panel_)),
          room_(panel_.add<carunlocking>()) {}

    Object build() {
        addHeading(page_, family_ == Bikes ? "Choose your bike" : "Choose your car");
        addBackButton(page_, {panel_, "mainsence"});
        addWallet(page_);
        ui::label(page_, "Drag to look around", {0, -4}, {.size = 0.32f, .outline = ui::Ink});
        addVehicles();
        addCameras();
        addButtons();
        addLocks();
        return panel_;
    }

private:
    int count() const { return family_ == Bikes ? BikeCount : CarCount; }

    // Carno is filled in order of place, so room->i serves as an index into it. Only the first
    // model starts out shown, and each pace plate follows its own model, with no need to be
    // switched separately.
    void addVehicles() {
        const Object turntable = addTurntable(panel_, Vec3{0}, family_ == Bikes ? 1.3f : 3.1f,
                                              family_ == Bikes ? ui::Orange : ui::Sky);
        for (int place = 0; place < count(); ++place) {
            const VehicleKind kind = family_ == Bikes ? bikeKind(place) : carKind(place);
            const Object model = buildVehicleModel(kind, turntable).setShown(place == 0);
            room_.Carno.push_back(model);
            showWhile(panel_, addPacePlate(page_, kind), [=] { return model.shown(); });
        }
        addPips(
            page_, {0, -3.55f}, count(), [room = Ref{room_}] { return room->i; },
            [family = family_](int place) { return vehicleOpen(family, place); });
    }

    void addCameras() {
        constexpr std::array<float, carunlocking::ViewCount> CarDistances{8.8f, 9.4f, 10.2f, 8.4f};
        // One camera for each view, in the order of the view numbers that index `cam`. Bikes get
        // just as many, all at 4.9, so that every index holds for them too.
        for (const float distance : CarDistances)
            room_.cam.push_back(addOrbitCamera(panel_, family_ == Bikes ? 4.9f : distance).hide());
        room_.cam[carunlocking::EarnedView].show();
    }

    void addButtons() {
        // Hidden at first because the room opens on the first vehicle, which has nothing before
        // it.
        room_.bac = addArrow(page_, -1, {panel_, "back"}).hide();
        room_.nex = addArrow(page_, 1, {panel_, "next"});
        room_.sel = addMainButton(page_, "BtnSelect", "SELECT", {panel_, "selet"}, Icon::Tick);
        // The arrow goes at the last car that can be earned, so a second one leads on to the show cars.
        if (family_ == Cars)
            showWhile(panel_, addArrow(page_, 1, {panel_, "next"}).hide(), [room = Ref{room_}] {
                // Shown only while the ordinary arrow is hidden, so the two never appear together,
                // and not at the last show car, where nothing follows.
                return !room->nex.shown() && room->i < carunlocking::LastShowCar;
            });
    }

    void addLocks() {
        const Object earned = ui::group(page_, "Earned vehicles"), onShow = ui::group(page_, "Show cars");
        // The two tests are opposites, so exactly one group is shown at a time. A notice inside
        // the other group stays out of sight even if it is itself switched on.
        everyFrame(panel_, [=, room = Ref{room_}] {
            earned.setShown(room->i <= carunlocking::LastEarned);
            onShow.setShown(room->i > carunlocking::LastEarned);
        });
        // Only this family's rewards go in, so an index into `pop` counts those alone and not the
        // places in VehicleRewards.
        for (const VehicleReward& reward : VehicleRewards)
            if (reward.family == family_)
                room_.pop.push_back(addNotice(
                    earned, formatted("Win level {} in any mode to unlock it", reward.level), Icon::Trophy));
        room_.pop2 = addNotice(onShow, "A show car: here only to be admired", Icon::Star);

        // The plate is made once and its handle repeated, so every entry below FirstShowCarLock is
        // the same object. Were that number 3, entries 0 to 2 would share a plate and loc[3] would
        // be the first "ON SHOW" one.
        room_.loc = Objects(carunlocking::FirstShowCarLock, addLockPlate(page_));
        for (int place = DrivableCarCount; place < count(); ++place)
            room_.loc.push_back(addLockPlate(page_, "ON SHOW"));
        // Vehicles are earned, never bought or got for an advert, so these have nothing to show.
        room_.unloc = room_.pop1 = room_.connect = room_.enough = ui::group(page_, "Spare");
    }

    // Members are initialised in the order declared here, and both page_ and room_ are made from
    // panel_, so it has to stay ahead of them.
    Family family_;
    Object panel_;
    Object page_;
    // Refers to the component on panel_. The callbacks outlive the builder, so they capture a Ref
    // to the room and never `this`.
    carunlocking& room_;
};

}  // namespace

// Both showrooms start hidden and the choice does not, so the player meets the choice first. The
// braces build the bikes before the cars, the order that buildChoice expects.
void buildVehicleScreen() {
    begin();
    addHall();
    buildChoice(Object::create("Choice"), {ShowroomBuilder{Bikes}.build(), ShowroomBuilder{Cars}.build()});
}

}  // namespace roadshow
