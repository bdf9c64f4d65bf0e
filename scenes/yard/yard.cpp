/*
 * Assembles the whole yard: weather and sun, the seafront, a ring of booths inside its circuit,
 * and the overlay that steers the tour. The exhibits are constant tables of title, caption and
 * build function; addFair gives each a plot and lists it as a stop, and Tour later calls the build
 * functions. Buttons reach the tour by the names in its operations table, so the names here and
 * there must agree. The helpers that run each frame copy the handles of the fair and the sun, so
 * both must be set in the tour first.
 */
#include "platform/render/light.h"
#include "platform/ui/overlay.h"
#include "scenery/visual_effects.h"
#include "scenes/adverts/adverts.h"
#include "scenes/kit/surfaces.h"
#include "scenes/kit/weather.h"
#include "scenes/kit/wiring.h"
#include "scenes/screens.h"
#include "scenes/ui/menu_button.h"
#include "scenes/ui/ui_kit.h"
#include "scenes/yard/exhibits.h"
#include "scenes/yard/seafront.h"
#include "scenes/yard/tour.h"

namespace roadshow {
namespace {

using namespace yard;

// The centre is (60.5, 0, -10), so the ring's nearest point to the shops is at x 32.5, while they
// stand at x 21.
constexpr Vec3 FairCentre = ShowLawn + Vec3{4.5f, 0, 0};
constexpr float RingRadius = 28;
constexpr float FloorHeight = 0.5f;

void buildOpeningView(const Booth& booth) {
    // The stage of this stop lies on the yard's origin, so these are world positions: the view
    // runs along the circuit's straight at x 0, towards the gantry.
    booth.lookFrom({-3.5f, 4.6f, -38}, {-1.5f, 4, 0});
}

constexpr Exhibit Seafront{"Seafront", "", buildOpeningView};
constexpr Exhibit Roundabout{
    "Roundabout",
    "The camera circles a turntable. Its bulbs and stripes change colour every second, and "
    "the crowd dresses anew for each visit.",
    buildRoundabout};
// The order here is the order of the tour, and it also sets each booth's angle and colour.
constexpr Exhibit Booths[] = {
    {"Wind garden", "Five pinwheels, each turning at its own pace and in its own direction.",
     buildWindGarden},
    {"Waterworks",
     "A scrolling waterfall, cargo that bobs and rocks, and bubbles and a balloon that rise for ever.",
     buildWaterworks},
    {"Garage",
     "Three wheels on the balancer. The lever puts the jeep in gear, and the button takes its tyres off.",
     buildGarage},
    {"Depot",
     "The lorry tips, the crane slews, the drum rolls, the hoist rises, a parcel lands and the barrier "
     "lifts.",
     buildDepot},
    {"Motorway",
     "Passing traffic in miniature: a fast lane, a slow lane and a van that is in no hurry at all.",
     buildMotorway},
    {"Dog show", "One dog trots up the ramp and another down, while their owners stroll by.", buildDogShow},
    {"Follow my leader",
     "The dog finds its own way round the hedge to the runner, and the police car to the van.",
     buildFollowMyLeader},
    {"Magic show",
     "The assistant vanishes, the statue never stirs, the rabbit is too quick to see, and in 20 seconds the "
     "car "
     "changes.",
     buildMagicShow},
    {"Sorting office",
     "The chutes were only a model until they were made solid. After five seconds the parcels sort "
     "themselves.",
     buildSortingOffice},
    {"Clay studio", "The whole picture, modelled in clay. Try its nine surfaces.", buildClayStudio},
    {"Control room",
     "The frame rate is counted, and its cap raised to 60 while you are here. The beacon blinks.",
     buildControlRoom},
    // The last booth is unturned, as the gun is when at rest.
    {"Shooting gallery", "Point and press to knock the tins down. The right mouse button zooms in.",
     buildShootingGallery},
};

/// A floor, and a back wall under a striped awning with the exhibit's name.
Model boothModel(const char* title, Color color) {
    // The model's origin is the top of its floor, which reaches down to -0.5; the wall runs from
    // there up to 5.2. A plot raised by FloorHeight thus rests on the ground.
    constexpr float Height = 5.2f, Back = Floor.y / 2;
    constexpr int Stripes = 12;
    const Bounds floor{{0, -FloorHeight / 2, 0}, {Floor.x, FloorHeight, Floor.y}};
    const Bounds wall{{0, (Height - FloorHeight) / 2, Back + 0.15f}, {Floor.x, Height + FloorHeight, 0.3f}};
    MeshBuilder mesh;
    mesh.color(palette::Wood.mixed(palette::Cream, 0.35f)).box(floor.centre, floor.size);
    mesh.color(color.mixed(palette::White, 0.6f)).box(wall.centre, wall.size);
    // The front edge is slightly wider and taller than the floor, so that their faces do not
    // coincide and flicker.
    mesh.color(color).box({0, -FloorHeight / 2, -Back}, {Floor.x + 0.1f, FloorHeight + 0.04f, 0.1f});
    mesh.color(color.shaded(0.75f)).bevelledBox({0, Height + 0.55f, Back}, {7, 1.3f, 0.4f}, 0.1f);
    for (int stripe = 0; stripe < Stripes; ++stripe) {
        // Stripes are placed by their centres, from half a width inside the left end to half a
        // width inside the right, beginning with white.
        const float width = Floor.x / Stripes, x = (stripe + 0.5f) * width - Floor.x / 2;
        mesh.color(stripe % 2 ? color : palette::White)
            .wedge({x, Height - 0.35f, Back - 0.45f}, {width, 0.7f, 0.9f});
    }
    return {.mesh = mesh.build(),
            .boxes = {floor, wall},
            .lettering = {{title, {{0, Height + 0.55f, Back - 0.25f}, Outwards}, {6.4f, 1}}},
            .castsShadow = false};
}

// The fair starts hidden, and goTo shows it when the visitor goes in. The roundabout uses the fair
// itself as its plot and so stands in the middle of the ring.
void addFair(Tour& tour, Object yard) {
    tour.fair = yard.addChild("Fair", FairCentre).hide();
    addSurface(tour.fair, Surface::Paving,
               surfaceBuilder(Surface::Paving).disc(AxisY * DecalLift, AxisY, RingRadius - 2, 24).build());
    tour.stops.push_back({Roundabout, tour.fair});
    for (std::size_t index = 0; index < std::size(Booths); ++index) {
        // Twelve booths stand 30 degrees apart. Counting from 1 puts the first at 30 and the last
        // at 360, which is no turn at all.
        const float yaw = 360.0f * (index + 1) / std::size(Booths);
        const Model model =
            boothModel(Booths[index].title, palette::Paints[index * 4 % palette::Paints.size()]);
        tour.stops.push_back(
            {Booths[index], put(tour.fair, model, {heading(yaw) * RingRadius + AxisY * FloorHeight, yaw})});
    }
}

/// Half the booths have the sun behind them, so a lamp travels with the visitor, low enough to spare the
/// ground.
void addFootlight(const Tour& tour) {
    const Object lamp = tour.self().addChild("Footlight", {0, -3.2f, 2}).hide();
    lamp.add<Light>().range = 30;
    showWhile(tour.self(), lamp, [fair = tour.fair] { return fair.shown(); });
    everyFrame(lamp, [lamp, sun = tour.sun] {
        // The lamp fades as the view comes to point the way the sun shines. Looking straight
        // against the sunlight gives 0.15 + 0.35 = 0.5, looking across it gives 0.15, and looking
        // along it gives -0.2, which is clamped to 0.
        lamp.get<Light>().intensity = clamp01(0.15f - 0.35f * glm::dot(lamp.forward(), sun.forward()));
    });
}

void addGuide(Tour& tour) {
    const Object overlay = overlay::create("Overlay"), target = tour.self();
    ui::menuButton(overlay);
    const Object corner = ui::anchored(overlay, ui::BottomRight);
    // The corner lies outside the guide group, so the button for the next stop stays when goTo
    // hides the guide. The words beside it show only while the fair is hidden.
    showWhile(corner, ui::title(corner, "To the fair", {-1.05f, 0.95f}, 0.36f),
              [fair = tour.fair] { return !fair.shown(); });
    ui::button(corner, "BtnNext", ui::Icon::Right, {-0.95f, 1.95f}, {target, "next"},
               {.color = ui::Green, .size = 1.3f, .keys = {Key::Right, Key::D}});
    // Tour::rebuild puts each exhibit's controls in this group, so it must exist before the first
    // stop is built.
    tour.controls = ui::group(overlay, "Controls", {0, -overlay::HalfHeight});

    tour.guide = ui::group(overlay, "Guide");
    ui::button(ui::anchored(tour.guide, ui::BottomLeft), "BtnPrevious", ui::Icon::Left, {0.95f, 1.95f},
               {target, "previous"}, {.color = ui::Green, .size = 1.3f, .keys = {Key::Left, Key::A}});
    ui::button(ui::anchored(tour.guide, ui::TopRight), "BtnAgain", ui::Icon::Replay, {-1, -1},
               {target, "again"}, {.keys = {Key::R}});
    const Object card =
        ui::panel(tour.guide, "Card", {0, 4.05f}, {9.5f, 1.6f}, {.color = ui::Glass, .raised = false});
    // Both labels start empty; goTo writes the reached exhibit's title and caption into them.
    tour.title =
        ui::label(card, "", {0, 0.45f}, {.size = 0.52f, .color = ui::Gold, .name = "Exhibit"}).get<Text>();
    tour.caption =
        ui::label(card, "", {0, -0.27f}, {.size = 0.35f, .wrap = 9.1f, .name = "Caption"}).get<Text>();
}

}  // namespace

void buildYard() {
    addServices();
    const Object yard = Object::create("Yard");
    // Tour::onCreate goes straight to stop 0, and uses the stops, the fair, the guide, the
    // controls and both labels. All that follows here has to be done before it runs.
    auto& tour = yard.addChild("Tour").add<Tour>();
    tour.sun = addWeather(yard);
    tour.sun.add<misc_toogleshadows>();
    addSeafront(yard);
    // The seafront must be the first stop, because Tour takes index 0 to be outside the fair.
    tour.stops.push_back({Seafront, yard});
    addFair(tour, yard);
    addFootlight(tour);
    addGuide(tour);
}

}  // namespace roadshow
