// The forklift's levels: goods to carry from where they stand to their bays.
#include "core/hud/guidance.h"
#include "core/hud/street_map.h"
#include "core/level/story.h"
#include "missions/forklift_deliveries.h"
#include "platform/physics/collider.h"
#include "platform/render/light.h"
#include "platform/vehicles/simple_car.h"
#include "scenes/gameplay/levers.h"
#include "scenes/kit/markers.h"
#include "scenes/kit/people.h"
#include "scenes/kit/props.h"
#include "scenes/levels/levels.h"
#include "scenes/levels/machines/site.h"
#include "scenes/places/town.h"
#include "scenes/vehicles/forklift.h"
#include "scenes/vehicles/lorries.h"

namespace roadshow {

namespace {

using namespace palette;

// Racks are built to the height of a trailer's deck, so one raised fork position serves both.
constexpr float Deck = artic::Deck.y;
constexpr float PalletHeight = 0.16f;
constexpr float RackSide = 2.2f;

/// Where goods stand. Its spot faces the way that the forklift drives in.
struct Place {
    Spot spot;
    // Decides the height of the goods and the marking, the width of the trigger, the hint and the
    // fork height that is accepted.
    bool raised = false;  ///< On a rack or a trailer, so that the fork must be up.
};

struct Job {
    Place from, to;
};

/// What a level's goods look like, by their slot on the fork.
using Goods = MeshRef (*)(int load);

MeshBuilder onPallet() {
    MeshBuilder mesh;
    mesh.append(props::pallet().mesh);
    return mesh;
}

// The remainder by 3 picks the kind: loads 0 and 3 are a crate, 1 and 4 are four barrels, 2 and 5
// are four stacks of boxes. The colour steps through the palette by 4 and wraps round, so any load
// from 0 up has one.
MeshRef storesMesh(int load) {
    MeshBuilder mesh = onPallet();
    const Color color = Paints.at(load * 4 % Paints.size());
    if (load % 3 == 0)
        return mesh.at(AxisY * PalletHeight, {}, Vec3{1.15f}).append(props::crate().mesh).build();
    for (const float x : {-0.33f, 0.33f})
        for (const float z : {-0.33f, 0.33f}) {
            mesh.at({x, PalletHeight, z}, {}, Vec3{0.85f});
            if (load % 3 == 1) {
                mesh.append(props::barrel(color).mesh);
            } else {
                // Layers 0 and 2 take the load's colour and layer 1 is cream. Boxes 0.36 high at
                // steps of 0.35 overlap by 0.01, which leaves no gap between them.
                for (int layer = 0; layer < 3; ++layer)
                    mesh.color(layer % 2 ? Cream : color)
                        .bevelledBox(AxisY * (0.18f + layer * 0.35f), {0.76f, 0.36f, 0.76f}, 0.1f);
            }
        }
    return mesh.build();
}

// Two crates side by side and a third across the middle on top. The fruit is looked up with at(),
// so a load above 4 throws; the market has five jobs.
MeshRef fruitMesh(int load) {
    constexpr std::array Fruits{Red, Orange, Lime, Purple, Yellow};
    MeshBuilder mesh = onPallet();
    for (const Vec3 at : {Vec3{0, 0, -0.36f}, Vec3{0, 0, 0.36f}, Vec3{0, 0.55f, 0}})
        mesh.at(at + AxisY * PalletHeight).append(props::fruitCrate(Fruits.at(load)).mesh);
    return mesh.build();
}

// The slot is ignored, as both generators look alike; the parameter is there to fit Goods. The
// stripes and the panel are 1.23 deep against the body's 1.2, so they stand out by 0.015 on each
// face.
MeshRef generatorMesh(int) {
    MeshBuilder mesh = onPallet();
    mesh.color(Green, 0.3f).bevelledBox(AxisY * 0.7f, {1.35f, 1.05f, 1.2f}, 0.1f);
    for (const float y : {0.5f, 0.7f, 0.9f}) mesh.color(Black).box({-0.2f, y, 0}, {0.6f, 0.08f, 1.23f});
    mesh.color(Yellow, 1).box({0.38f, 0.8f, 0}, {0.24f, 0.3f, 1.23f});
    return mesh.color(Chrome).cylinder({0.4f, 1.2f, 0.3f}, {0.4f, 1.55f, 0.3f}, 0.07f, 6).build();
}

// The platform's centre is at Deck - 0.08 and it is 0.16 thick, so its top is exactly at Deck,
// where footOf() puts the goods. The posts end at Deck - 0.1, inside the platform. Mirroring comes
// before the platform, which already spans both sides.
Place rack(Object parent, const Spot& spot) {
    MeshBuilder mesh;
    for (const float z : {-1.0f, 1.0f}) mesh.color(Blue).block({1.02f, 0, z}, {0.14f, Deck - 0.1f, 0.14f});
    mesh.beam({1.02f, 0.1f, -1}, {1.02f, 1.1f, 1}, {0.06f, 0.06f}).mirrorX();
    mesh.color(Orange, 0.2f).box(AxisY * (Deck - 0.08f), {RackSide, 0.16f, RackSide});
    addScenery(parent, mesh.build(), spot, {.solid = Solid::Box});
    return {spot, true};
}

/// A place on a trailer's deck, reached from its left (1) or its right (-1).
Place onTrailer(const Spot& trailer, float along, float side) {
    // Stays at ground level like any other spot; the raised flag is what lifts the goods and the
    // marking to the deck.
    return {beside(trailer, {0, 0, along}, side * 90), true};
}

Vec3 footOf(const Place& place) {
    return AxisY * (place.raised ? Deck : 0);
}

// The holder stays on the ground and just the model is lifted, so a trigger hung on the holder is
// down where the forklift drives. The collider's centre is half its height up, which puts its
// underside at the model's foot.
Object addGoods(Object parent, const Place& place, const MeshRef& mesh) {
    const Object goods = parent.addChild("Goods").place(place.spot);
    addPart(goods, "Model", mesh, footOf(place)).add<BoxCollider>(Vec3{1.3f}, AxisY * 0.65f);
    return goods;
}

// The two ranges leave a gap: a lift of 0.5 suits neither a raised place nor the ground, so a
// half-raised fork can't pick up or deliver by height at either.
bool forkSuits(const Forklift& forklift, const Place& place) {
    return place.raised ? forklift.lift() > 0.75f : forklift.lift() < 0.3f;
}

/// A marked place that is a goal while it is shown. While it is the nearest, a fork at the wrong height is
/// told.
Object addBay(Object parent, const Forklift& forklift, const Place& place, Color color, const char* hint) {
    const Object bay = markGoal(parent.addChild("Bay").place(place.spot), hint);
    markers::bay(bay, {footOf(place)}, Vec2{2.1f}, color);
    // Hidden at first, so that the advice does not flash up before the condition below has been
    // checked.
    const Object advice =
        addHint(bay.addChild().hide(),
                place.raised ? "Raise the fork to the height of the deck" : "Lower the fork to the ground");
    showWhile(bay, advice, [=] {
        return Goal::nearest(forklift.vehicle.position()) == bay && !forkSuits(forklift, place);
    });
    return bay;
}

/// A trigger a little wider than what stands there, which is live only with the fork at the right height.
void addReach(Object holder, std::string_view name, const char* tag, const Forklift& forklift,
              const Place& place) {
    // A rack is solid and 2.2 wide, so the forklift can't drive into it as it can into a place on
    // the ground. The wider zone reaches out to where it has to stop.
    const float side = place.raised ? 3.6f : 2.6f;
    // A zone on the ground is always live: if it woke under the forklift, the goods would appear inside it.
    const bool always = !place.raised && std::string_view{tag} == "Drop";
    // The tag is compared as a string_view above because two char pointers would be compared by
    // address. With a tag of Collect, a place on the ground still waits for a lowered fork.
    showWhile(holder, addTrigger(holder, std::string{name}, tag, {}, {side, 2, side}),
              [=] { return always || forkSuits(forklift, place); });
}

/// A fitter waves by the bay until the goods come, and then cheers. Returns the one who waves.
Object addFitter(Object parent, Object delivered, const Place& place, int look) {
    // One position serves twice. The cheering fitter is a child of the delivered goods and appears
    // with them, so he takes it as it is; the waving one belongs to the parent and needs it worked
    // out from the place.
    const Spot waiting{{2.6f, 0, 0}, 180};
    addPerson(delivered, waiting, {look, Outfit::Worker}, Stance::Cheer);
    return addPerson(parent, beside(place.spot, waiting.position, waiting.yaw), {look, Outfit::Worker},
                     Stance::Wave);
}

/// Wires the level's deliveries to a new forklift.
pickitem& addDeliveries(Stage& stage, const Spot& start, const std::vector<Job>& jobs, Goods goods) {
    // Sets up the forklift, the seat and the mission, then builds one set of objects for each
    // delivery in the mission's table and enters them in the slots that the table names.
    const Forklift forklift = buildForklift(stage.place, start);
    stage.seatPlayer(forklift.vehicle, Forklift::DriverSeat);
    stage.dialogs.keys->text = "Keys: arrows drive, E and Q work the fork";
    // Closer than the default, to suit a yard. Levels with a drive home get the default range back
    // in rideHome().
    stage.minimap().range = 60;
    Forklift::lookPastRoof(stage.camera);

    auto& mission = forklift.vehicle.add<pickitem>();
    mission.fadeImg = stage.hud.fade;
    // The spares must come first, since the driving controls and fork buttons then overwrite their
    // slots. The copy does not check its bounds, so there may be no more driving controls than
    // ControlCount.
    mission.controls = stage.spares(pickitem::ControlCount);
    std::ranges::copy(stage.drivingControls(), mission.controls.begin());
    mission.controls[pickitem::ForkButtons] = addForkButtons(stage.hud, forklift.vehicle);

    const Ref<pickitem> state = mission;
    const pickitem::Lists lists = mission.lists();
    // Jobs are matched to deliveries by order alone, and the iterator is not checked. A level must
    // therefore pass at least as many jobs as the table has deliveries for it.
    auto job = jobs.begin();
    for (const pickitem::Delivery& delivery : pickitem::deliveriesOf(stage.level)) {
        const auto [from, to] = *job++;
        // One mesh serves the goods where they stand, the load on the fork and the goods
        // delivered, so a pallet looks the same throughout.
        const MeshRef mesh = goods(delivery.load);

        const Object item = addGoods(stage.place, from, mesh);
        addReach(item, delivery.pickUp, "Collect", forklift, from);
        // The marking hangs on the root rather than on the goods, and goes away when the goods are
        // hidden or while the mission's check is set.
        showWhile(stage.root,
                  addBay(stage.root, forklift, from, Yellow, "Drive the fork under a marked pallet"),
                  [state, item] { return item.shown() && !state->check; });
        // The target bay, the delivered goods and the load on the tray all start hidden and are
        // entered in the mission's lists, through which it can bring them out.
        const Object zone = addBay(stage.root, forklift, to, Green, "Carry it to the green bay").hide();
        addReach(zone, delivery.drop, "Drop", forklift, to);
        const Object delivered = soundWhenShown(addGoods(stage.place, to, mesh).hide(), sounds::ring());

        lists.items.set(delivery.item, item);
        lists.loads.set(delivery.load,
                        soundWhenShown(addPart(forklift.tray, "Load", mesh).hide(), sounds::pickup()));
        lists.zones.set(delivery.zone, zone);
        lists.delivered.set(delivery.delivered, delivered);
        // A negative number means that the delivery has no placeholder, and then no fitter is
        // added.
        if (delivery.placeholder >= 0)
            lists.delivered.set(delivery.placeholder, addFitter(stage.place, delivered, to, delivery.item));
    }
    lists.zones.set(pickitem::YardMarker,
                    addTally(stage, "Loads", std::ssize(jobs), [state] { return state->i; }));
    return mission;
}

/// What the ride home's story works with.
struct RideHome {
    Object own;  ///< The player's own vehicle, which the mission brings out at the hand-over.
    Hud hud;
    Object camera;
};

// Takes its handles by value, so that they live in the coroutine's own frame. A reference could
// dangle, because the routine goes on long after addDriveHome() has returned.
Routine rideHome(RideHome ride) {
    // The deliveries are the forklift's; after the last, the mission hands over under a fade.
    co_await until([own = ride.own] { return own.shown(); });

    // Out of the forklift, the camera, the map and the steering are the road's again for the run home.
    ride.camera.setLocalPosition(Vec3{0}).setLocalRotation(platform::NoRotation);
    // A freshly made Minimap supplies the default range, which undoes the 60 set by
    // addDeliveries().
    ride.hud.map.get<Minimap>().range = Minimap{}.range;
    ride.hud.steeringSwitch.send("leftr");
}

/// After the deliveries the player takes their own vehicle along a way to the finish.
void addDriveHome(Stage& stage, pickitem& mission, const Curve& way) {
    const RideHome ride{.own = addOwnVehicle(stage, way), .hud = stage.hud, .camera = stage.camera};
    // The slot depends on the level: of the two that call this, the stores are level 4 and use the
    // early one, while the market is level 13 and uses the late one.
    mission.controls[stage.level == 4 ? pickitem::EarlyVehicle : pickitem::LateVehicle] = ride.own;
    mission.lists().zones.set(pickitem::RoadMarker,
                              addRunToFinish(stage, way, "Head home through the rings"));
    stage.root.add<Story>([ride](Story*) { return rideHome(ride); });
}

void buildStores(Stage& stage) {
    stage.brief("Carry five pallets to their bays with the forklift, then ride home.");
    const RuralSite country = addRuralSite(stage, {.clear = {36, 26}, .name = "STORES", .seed = 4},
                                           {{{{0, 0, -40},
                                              {25, 0, -95},
                                              {85, 0, -120},
                                              {150, 0, -95},
                                              {205, 0, -125},
                                              {230, 0, -190},
                                              {215, 0, -260}}}});

    std::vector<Job> jobs;
    // The stock is matched by index to the bays below, which are numbered from the middle
    // outwards: 0, 6, -6, 12, -12. The first three bays are on the ground and the last two, the
    // outermost, are racks.
    const Spot stock[] = {
        {{0, 0, -2}, 0}, {{-14, 0, -6}, -90}, {{14, 0, -4}, 90}, {{-14, 0, 3}, -90}, {{14, 0, 5}, 90}};
    const float bays[] = {0, 6, -6, 12, -12};
    for (int job = 0; job < 5; ++job) {
        const Spot bay{{bays[job], 0, 19}};
        jobs.push_back({{stock[job]}, job < 3 ? Place{bay} : rack(stage.place, bay)});
        put(stage.place, props::billboard(formatted("BAY {}", job + 1), Navy, {2.6f, 1}),
            beside(bay, {0, 0, 2.6f}, 180));
    }
    put(stage.place, artic::parkedRig(Green), {{-16, 0, -20}, 90});
    addWalker(stage.place, {{-20, 0, 23.3f}, {20, 0, 23.3f}}, 3);
    addCoins(stage.root, {0, 0, 4}, {0, 0, 13}, 4);

    pickitem& mission = addDeliveries(stage, {{0, 0, -15}}, jobs, storesMesh);
    std::vector<Vec3> way = country.roads.front().points(20);
    // The country road begins at the turning circle, so two points on the approach are put before
    // it: 12 on from the gate, and 8 short of the road's end. The player's vehicle starts at the
    // first of them. front() relies on a road having been passed to addRuralSite().
    way.insert(way.begin(),
               {country.site.gate.position - AxisZ * 12.0f, country.site.roadEnd.position + AxisZ * 8.0f});
    addDriveHome(stage, mission, Curve{way});
}

void buildLoadingYard(Stage& stage) {
    stage.brief("Load all six pallets onto the two lorries. Raise the fork to reach their decks.");
    addRuralSite(stage, {.clear = {44, 32}, .name = "HAULAGE", .seed = 6});
    const Spot lorries[] = {{{-14, 0, -4}, 180}, {{14, 0, -4}, 180}};
    put(stage.place, artic::parkedRig(Red), lorries[0]);
    put(stage.place, artic::parkedRig(Teal), lorries[1]);

    std::vector<Job> jobs;
    for (int job = 0; job < 6; ++job) {
        const Spot stock{{(job - 2.5f) * 5, 0, 15}};
        const bool left = job % 2 == 1;
        // The two ends of the row, jobs 0 and 5, stand on racks. The division job / 2 is in whole
        // numbers, so jobs pair up along the decks at 2.7, -0.1 and -2.9, with even jobs on one
        // lorry and odd ones on the other.
        jobs.push_back({job == 0 || job == 5 ? rack(stage.place, stock) : Place{stock},
                        onTrailer(lorries[left ? 0 : 1], 2.7f - job / 2 * 2.8f, left ? 1 : -1)});
    }
    put(stage.place, props::tyreStack(), {{0, 0, 3}});
    for (const Spot& lorry : lorries)
        addPerson(stage.place, beside(lorry, {0, 0, 9}, 150), {7, Outfit::Worker}, Stance::Wave);
    addWalker(stage.place, {{-22, 0, 21}, {22, 0, 21}, {22, 0, 24}, {-22, 0, 24}}, 5);
    for (const float x : {-5.0f, 5.0f}) addCoins(stage.root, {x, 0, -2}, {x, 0, 8}, 4);
    addDeliveries(stage, {{-2.5f, 0, -12}}, jobs, storesMesh);
}

void buildMarket(Stage& stage) {
    stage.brief("Unload the fruit from the lorry to the five market stalls, then drive home.");
    const Cell square{1, 0};
    const Town town{stage.place, {.columns = 3, .rows = 2, .plots = {{square, Plot::Paved}}, .seed = 13}};
    stage.addWays(town.strokes());
    const Spot middle{town.plot(square)};

    const Spot lorry = beside(middle, {0, 0, -9}, 90);
    put(stage.place, artic::parkedRig(Lime), lorry);
    std::vector<Job> jobs;
    for (int job = 0; job < 5; ++job) {
        // Gives -72, -36, 0, 36 and 72, which fans the bays out at 16 from the middle. The stalls
        // stand 3.6 further out and face back, and the parasols fill the gaps, 18 degrees on.
        const float bearing = (job - 2) * 36.0f;
        const Spot bay = beside({middle.position, bearing}, {0, 0, 16});
        const Spot stall = beside(bay, {0, 0, 3.6f}, 180);
        put(stage.place, props::marketStall(job), stall);
        addPerson(stage.place, beside(stall, {2.9f, 0, 1}), {job + 2, Outfit::Farmer}, Stance::Wave);
        put(stage.place, props::parasol(Paints.at(job)), beside({middle.position, bearing + 18}, {0, 0, 22}));
        put(stage.place, bystander({job + 9}), beside(stall, {-3.2f, 0, 0}, 40));
        // The first three pallets come off the trailer, 2.8 apart, and the last two off racks in
        // line with it, at -9 and 12.
        jobs.push_back({job < 3 ? onTrailer(lorry, (job - 1) * 2.8f, 1)
                                : rack(stage.place, beside(middle, {job == 3 ? -9 : 12, 0, -9}, 180)),
                        {bay}});
    }
    for (const float x : {-22.0f, -11.0f, 11.0f, 22.0f})
        put(stage.place, nature::tree(static_cast<int>(x + 22)), beside(middle, {x, 0, -22}));
    props::addBunting(stage.place, middle.position + Vec3{-22, 5.5f, -22},
                      middle.position + Vec3{22, 5.5f, -22});
    for (const float x : {-4.0f, 4.0f})
        addCoins(stage.root, middle.position + Vec3{x, 0, 2}, middle.position + Vec3{x * 1.5f, 0, 9}, 3);

    // Both vehicles drive the same loop, whose last cell repeats the first to close it. Each
    // starts on a lane that is part of that loop.
    for (const auto& [kind, from, to] :
         {std::tuple{VehicleKind::Taxi, Cell{1, 2}, Cell{2, 2}}, {VehicleKind::Van, {3, 1}, {3, 0}}})
        buildSimpleVehicle(kind, stage.place, town.lane(from, to)).add<platform::SimpleCarDriver>().route =
            town.route({{0, 2}, {3, 2}, {3, 0}, {0, 0}, {0, 2}});

    pickitem& mission = addDeliveries(stage, beside(middle, {0, 0, 7}, 180), jobs, fruitMesh);
    addDriveHome(stage, mission, Curve{town.route({{2, 0}, {2, 1}, {3, 1}, {3, 2}, {1, 2}, {1, 1}, {0, 1}})});
}

void buildContainerMaze(Stage& stage) {
    stage.brief("The night shift needs power. Find a way through the containers with both generators.");
    stage.setWeather(Weather::Night);
    addRuralSite(stage, {.clear = {56, 52}, .name = "FREIGHT", .seed = 16});

    // Three rows across the yard, each with its gap at another place.
    constexpr std::string_view Rows[] = {"#######.##", "#.########", "#####.####"};
    constexpr float Pitch = 6.3f, RowGap = 13, Yards = 20;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < std::ssize(Rows[row]); ++column) {
            const Spot spot{{(column - 4.5f) * Pitch, 0, (row - 1) * RowGap}, 90};
            if (Rows[row][column] == '#') {
                put(stage.place, props::container(Paints.at((row * 5 + column * 2) % Paints.size())), spot);
                // The containers are turned by 90 degrees, so their length, which is z in their
                // own frame, runs along x on the map.
                const Vec3 half = AxisX * (props::ContainerSize.z / 2);
                stage.minimap().strokes.push_back({{spot.position - half, spot.position + half}, 2.6f, Navy});
                continue;
            }
            put(stage.place, props::lamp(), {spot.position + Vec3{3.6f, 0, -1.7f}, -90});
            addCoins(stage.root, spot.position - AxisZ * 3.0f, spot.position + AxisZ * 3.0f, 3);
        }

    // The arrow leads through the gaps in turn, along the aisles between the rows, from the yard at one end
    // to the yard at the other.
    auto& aisles = stage.place.addChild("Aisles").add<StreetMap>();
    std::vector<Vec3> way;
    for (int row = 0; row < 3; ++row) {
        const float gap = (static_cast<float>(Rows[row].find('.')) - 4.5f) * Pitch, z = (row - 1) * RowGap;
        // With gaps in columns 7, 1 and 5 the way crosses at x = 15.75, -22.05 and 3.15. Each
        // row's leg ends in the middle of the aisle, at z = -6.5 or 6.5, where the next one
        // begins, so the joining legs run along the aisles and not through containers.
        way.push_back({gap, 0, row == 0 ? -Yards : z - RowGap / 2});
        way.push_back({gap, 0, row == 2 ? Yards : z + RowGap / 2});
    }
    for (std::size_t leg = 1; leg < way.size(); ++leg) aisles.runs.push_back({way[leg - 1], way[leg]});

    std::vector<Job> jobs;
    for (const float side : {-1.0f, 1.0f}) {
        // Each generator crosses over: the one at x = -7 goes to the rack at 9, and the one at 7
        // to the rack at -9.
        jobs.push_back({{{{side * 7, 0, -21}, side * 90}}, rack(stage.place, {{side * -9, 0, 24}})});
        put(stage.place, props::lamp(), {{side * 7, 0, -16}, 180});
    }
    // The mission sits on the forklift's vehicle, so its own object is the vehicle itself.
    const Object forklift = addDeliveries(stage, {{0, 0, -32}}, jobs, generatorMesh).self();
    // A road's worth of headlight would glare on the concrete.
    forklift.findChild("Headlight").get<Light>().intensity = 0.5f;
}

}  // namespace

void buildForkliftJob(Stage& stage) {
    switch (stage.level) {
        case 4: return buildStores(stage);
        case 6: return buildLoadingYard(stage);
        case 13: return buildMarket(stage);
        // Any level not listed above gets the container maze.
        default: return buildContainerMaze(stage);
    }
}

}  // namespace roadshow
