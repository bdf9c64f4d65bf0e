/*
 * Builds the round showroom in which vehicles are looked at, along with its turntable, camera and
 * figures. The hall is a ring of equal bays, and walls and furniture are both placed through the
 * same helper, so they stay in line. Pages call addHall for the room, put their models on the
 * object that addTurntable returns, and aim the orbit camera at the same parent. The light follows
 * the main camera each frame.
 */
#include "scenes/menus/hall.h"

#include "frontend/vehicles/orbit_camera.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/sky.h"
#include "scenery/spinners.h"
#include "scenes/kit/props.h"
#include "scenes/kit/wiring.h"
#include "scenes/ui/ui_kit.h"

namespace roadshow::menus {

using platform::Align;
using platform::setSky;
using platform::Sky;

namespace {

using namespace palette;

constexpr float Radius = 15;
constexpr float Height = 9;
// Wall colours repeat every 4 bays and furniture every 3, so a count that both divide, such as 24,
// closes the ring without a break in either pattern.
constexpr int Bays = 24;
constexpr float BayAngle = 360.0f / Bays;
constexpr float DeckHeight = 0.22f;

constexpr Color Floor = rgb(0x2a448f), Wall = rgb(0x1f3480);

/// Against the wall, facing the middle.
Spot bay(float number, float inset = 0) {
    // Bay 6 lies at 90 degrees and faces 270, back to the middle. The inset brings a thing in from
    // the wall.
    return {heading(number * BayAngle) * (Radius - inset), number * BayAngle + 180};
}

MeshRef floorMesh() {
    MeshBuilder floor;
    // The pale disc and the ring round it meet at 6.5 without overlapping. The ring runs 1 past
    // Radius to reach under the wall's corners, which lie at about 15.13.
    floor.color(Floor.shaded(1.35f)).disc(Vec3{0}, AxisY, 6.5f, 48);
    floor.color(Floor).disc(Vec3{0}, AxisY, Radius + 1, 48, 6.5f);
    constexpr int Checks = 72;
    for (int row = 0; row < 2; ++row) {
        const float inner = 9.6f + 0.85f * row, outer = inner + 0.85f;
        for (int check = 0; check < Checks; ++check) {
            const Vec3 from = heading(360.0f * check / Checks), to = heading(360.0f * (check + 1) / Checks);
            // Lifted a little, or the checks would flicker against the floor in the same plane. An
            // even number of checks keeps the colours alternating where the circle closes.
            const Vec3 lift = AxisY * 0.02f;
            floor.color((row + check) % 2 ? rgb(0xdfe8ff) : Navy.shaded(0.6f))
                .quad(from * inner + lift, from * outer + lift, to * outer + lift, to * inner + lift);
        }
    }
    return floor.build();
}

/// Drawn unlit, so that its strips of light shine.
MeshRef wallMesh() {
    // The side of a 24-sided ring whose flats touch the circle: 30 times tan 7.5 degrees, about
    // 3.95, so that neighbouring panels meet at their edges.
    const float width = 2 * Radius * std::tan(glm::radians(BayAngle / 2));
    MeshBuilder wall;
    for (int number = 0; number < Bays; ++number) {
        const Color neon = std::array{SkyBlue, Orange, Pink, Yellow}[number % 4];
        // From here on, positions are in the bay's own space, with z towards the middle. The
        // growing z offsets keep the layers apart, and the neon strip at half the width covers the
        // join with the next bay.
        wall.at(bay(number));
        wall.color(Wall.shaded(number % 2 ? 1 : 1.14f)).panel({0, Height / 2, 0}, AxisZ, {width, Height});
        wall.color(Wall.shaded(0.6f)).panel({0, 0.3f, 0.03f}, AxisZ, {width, 0.6f});
        wall.color(SkyBlue).panel({0, 0.62f, 0.05f}, AxisZ, {width, 0.06f});
        wall.color(Wall.mixed(neon, 0.22f))
            .panel({width / 2, Height / 2 + 0.5f, 0.1f}, AxisZ, {0.5f, Height - 1});
        wall.color(neon.mixed(White, 0.25f))
            .panel({width / 2, Height / 2 + 0.5f, 0.14f}, AxisZ, {0.12f, Height - 1});
    }
    return wall.build();
}

void furnish(Object hall) {
    for (int number = 0; number < Bays; ++number) {
        const Color paint = Paints[number % Paints.size()];
        if (number % 3 == 1) put(hall, ghost(props::tyreStack(paint)), bay(number, 1.4f));
        if (number % 3 == 2) put(hall, ghost(props::parasol(paint)), bay(number, 1.8f), 0.8f);
        if (number % 3 == 0) put(hall, ghost(props::bench()), bay(number, 1));
        if (number % 3 == 0)
            addLettering(
                hall, {"ROADSHOW", beside(bay(number), {0, 1.9f, 0.2f}), {3, 1}, Wall.mixed(SkyBlue, 0.55f)});
    }
}

void addLights(Object hall) {
    setSky(std::make_shared<const Sky>(Sky{.zenith = Wall,
                                           .horizon = rgb(0x9db8f0),
                                           .cloudCover = 0,
                                           .sunlight = rgb(0x867e6c),
                                           .ambient = rgb(0xaab0c6)}));
    auto& key = hall.addChild("Key light").add<Light>();
    key.kind = Light::Kind::Sun;
    key.shadows = platform::Shadows::Soft;
    key.shadowDistance = 22;
    // It stays over the viewer's shoulder, so that no side of a vehicle is the dark one.
    everyFrame(hall, [light = key.self()] { light.setEuler({55, Camera::main().self().yaw() + 25, 0}); });
}

/// A pool of light on the floor, brightest under the platform.
MeshRef glowMesh(float radius, Color color) {
    // Copied because a built mesh is shared and const. For a radius of 3.1 the ring's vertices lie
    // at 3.1 and 4.2; those beyond 3.6 become clear, and the colour between fades from one to the
    // other.
    Mesh mesh = *MeshBuilder()
                     .color(color.withAlpha(0.6f))
                     .disc(AxisY * 0.03f, AxisY, radius + 1.1f, 48, radius)
                     .build();
    for (platform::Vertex& vertex : mesh.vertices)
        if (glm::length(flat(vertex.position)) > radius + 0.5f) vertex.color.a = 0;
    return std::make_shared<const Mesh>(std::move(mesh));
}

void addGauge(Object plate, const char* name, std::string figure, float y, float share, Color color) {
    ui::label(plate, name, {-1.8f, y + 0.3f}, {.size = 0.28f, .color = ui::Mist, .align = Align::Left});
    ui::label(plate, std::move(figure), {1.8f, y + 0.3f}, {.size = 0.28f, .align = Align::Right});
    ui::bar(plate, name, {0, y}, {3.6f, 0.28f}, color).fill.get<Image>().setFill(share);
}

}  // namespace

void addHall() {
    const Object hall = Object::create("Hall");
    // Neither floor nor wall casts a shadow. With the sun at 55 degrees, walls 9 high could darken
    // some 6.3 of the floor beside them.
    addScenery(hall, floorMesh(), {}, {.castsShadow = false});
    addScenery(hall, wallMesh(), {}, {.castsShadow = false, .material = materials::unlit()});
    furnish(hall);
    addLights(hall);
}

Object addTurntable(Object parent, Vec3 at, float radius, Color rim) {
    const Object base = parent.addChild("Platform", at);
    addPart(base, "Glow", glowMesh(radius, rim), Vec3{0}, materials::halo());
    addPart(base, "Rim",
            MeshBuilder().color(rim).cylinder(Vec3{0}, AxisY * (DeckHeight / 2), radius + 0.1f, 48).build(),
            Vec3{0}, materials::unlit());

    MeshBuilder deck;
    // The deck is modelled with its upper face at 0 and then raised by DeckHeight, so a model at
    // the origin of the returned object stands on it and turns with it. The rim stays on the base
    // and doesn't turn.
    deck.color(rgb(0x9fb0d4)).cylinder(AxisY * -DeckHeight, Vec3{0}, radius, 48);
    deck.color(rgb(0x7f93c2)).disc(AxisY * 0.005f, AxisY, radius * 0.84f, 48, radius * 0.81f);
    for (int stud = 0; stud < 12; ++stud)
        deck.color(rim).disc(heading(30.0f * stud) * (radius * 0.92f) + AxisY * 0.005f, AxisY,
                             radius * 0.03f);
    const Object top =
        addPart(base, "Turntable", deck.build(), AxisY * DeckHeight).setLocalEuler({0, 125, 0});
    top.add<AxisRotator>().Axis = AxisY * 12.0f;
    return top;
}

Object addOrbitCamera(Object parent, float distance) {
    // The offset has a length of almost 1, so `distance` is the true distance. For 9.4 the camera
    // starts at about y 2.81 and z -9.12.
    const Object camera =
        addShot(parent, Vec3{0, 0.24f, -0.97f} * distance + AxisY * 0.55f, AxisY * 0.68f, 38);
    camera.add<MoveCam>().pivotPoint = parent;
    return camera;
}

Object addPacePlate(Object page, VehicleKind kind) {
    const VehicleInfo& info = vehicleInfo(kind);
    // Bikes are measured against a bike and cars against a car. A full bar means equal to that
    // one, and three quarters of its top speed fills 0.75.
    const VehicleInfo& best = vehicleInfo(isBike(kind) ? bikeKind(BikeCount) : carKind(CarCount));
    const Object plate = ui::panel(ui::anchored(page, ui::BottomLeft), "Pace", {2.3f, 2}, {4.05f, 2.5f},
                                   {.color = ui::Ink.withAlpha(0.82f), .raised = false});
    ui::title(plate, std::string{info.name}, {0, 0.8f}, 0.62f, ui::Gold);
    addGauge(plate, "Top speed", formatted("{:.0f} km/h", info.topSpeed), -0.12f,
             info.topSpeed / best.topSpeed, ui::Orange);
    addGauge(plate, "Acceleration", "", -0.85f, info.acceleration / best.acceleration, ui::Sky);
    return plate;
}

}  // namespace roadshow::menus
