// A shopping trip: cash from the machine, a cart round the aisles, and the bill at the counter.
#include "core/controls/views.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/vehicles/car.h"
#include "scenes/levels/levels.h"
#include "scenes/levels/shop/bays.h"
#include "scenes/levels/shop/cash_machine_view.h"
#include "scenes/levels/shop/counter_view.h"
#include "scenes/levels/shop/shopper.h"
#include "scenes/levels/shop/supermarket.h"
#include "scenes/ui/ui_kit.h"

namespace roadshow {

using platform::Sky;

namespace {

using enum Grocery;

struct Trip {
    const char* objective;
    Weather weather;
    Spot start;
    std::vector<Grocery> list;  ///< One for each of the level's stops.
};

Trip tripOf(int level) {
    if (level == 5)
        return {
            "It's party day! Get $100 from the cash machine, fetch a melon and a cake, and pay at the "
            "counter.",
            Weather::Clear,
            {{0, 0, 66}, 180},
            {Melon, Cake}};
    return {
        "Time for the big weekly shop: withdraw $550, collect all ten things on your list, and pay at the "
        "counter.",
        Weather::Morning,
        {{-16, 0, 65}, 105},
        {Milk, Cereal, Pineapple, Bread, Juice, Cheese, IceCream, Melon, Honey, Cake}};
}

/// A weak sun nearly overhead and a strong fill, which pass for strip lights indoors.
void lightEvenly(Stage& stage, Weather weather) {
    stage.setWeather(weather);
    Sky even = *skyOf(weather);
    even.sunlight = rgb(0x48453c);
    even.ambient = rgb(0xdcdde2);
    platform::setSky(std::make_shared<const Sky>(even));
    std::ranges::fill(stage.controller.skyboxes, platform::sky());
    find("Sun").setEuler({68, 205, 0});
}

void addShopCoins(Object parent) {
    constexpr float Scale = 0.6f;
    const Object coins = parent.addChild("Coins").setLocalScale(Scale);
    const auto row = [&](Vec3 from, Vec3 to, int count) { addCoins(coins, from / Scale, to / Scale, count); };
    row({0, 0, 60}, {0, 0, 54}, 3);
    row({-0.9f, 0, 22}, {-0.9f, 0, 18}, 2);
    row({-8.1f, 0, 22}, {-8.1f, 0, 18}, 2);
    row({8, 0, 7}, {8, 0, 11}, 2);
    row({-6, 0, supermarket::BackGangway}, {2, 0, supermarket::BackGangway}, 3);
}

/// Returns the hidden stop at which the shopping is paid for.
Object addCheckout(Stage& stage, Object cart) {
    const Object stop =
        addStop(stage.root, "Counter", supermarket::AtCounter, "That's everything! Pay at the counter");
    whenTouched(stop, "Player", [stop, cart, hud = stage.hud, counter = addCounterView(stage)] {
        cart.get<Body>().freeze();
        for (const Object part : {stop, hud.driving, hud.tools, hud.map.parent()}) part.hide();
        counter.show();
    });
    return stop.hide();
}

/// The way on foot: to the cash machine, and from there into the cart's seat.
void addWalk(Stage& stage, Object shopper, Object cart, Object bays) {
    const Hud& hud = stage.hud;
    const Object spare = stage.spare(), parkedCart = addParkedCart(stage.place, supermarket::CartPark);
    addStop(stage.root, "AtmOn", supermarket::AtCashMachine, "Walk to the cash machine");
    const Object cartStop =
        addStop(stage.root, "", supermarket::CartPark, "Go inside and get on the cart").hide();
    // Leaving any trigger takes the button away, so only the wide one may count.
    cartStop.get<BoxCollider>().setEnabled(false);
    addTrigger(cartStop, "Seat", "MissionCollider", {}, {5, 2, 6});

    const auto [view, machine] = addCashMachineView(stage);
    const CashErrand& errand = *cashErrandOf(stage.level);
    addHint(view, formatted("Take out ${}{}", errand.amount, errand.fastChoice > 0 ? " by fast cash" : ""));
    machine.controls = Objects(atmcard::ControlCount, spare);
    machine.controls[atmcard::DrivingButtons] = hud.driving;
    machine.controls[atmcard::Tools] = hud.tools;
    machine.controls[atmcard::CameraButton] = stage.camera;
    machine.controls[atmcard::MachineView] = view;
    machine.controls[atmcard::Map] = hud.map.parent();
    machine.controls[atmcard::CartStop] = cartStop;

    auto& change = shopper.add<controlswitch>();
    change.controls = {hud.driving, hud.tools,        spare, spare, spare,       spare, cart, spare,
                       view,        hud.map.parent(), spare, spare, hud.driving, cart};
    change.points = Objects(12, spare);
    change.cam = change.cam1 = stage.camera;
    change.sitbtn = ui::textButton(ui::anchored(hud.levelButtons, ui::Bottom), "SitBtn", "GET ON",
                                   {0.35f, 1.4f}, {shopper, "Sit"},
                                   {.color = ui::Orange,
                                    .size = 1.2f,
                                    .width = 3.1f,
                                    .icon = ui::Icon::Seat,
                                    .keys = {Key::Space, Key::Enter}})
                        .hide();

    whenShown(cart, [=, tools = hud.tools] {
        for (const Object part : {shopper, parkedCart, cartStop}) part.hide();
        tools.show();
        // Sitting down changes both of these, but the list starts at its first stop and the steering stays.
        game().point = 0;
        game().i = platform::drivingControls().useSteeringWheel ? WheelControls : ButtonControls;
        bays.show();
    });
}

}  // namespace

void buildShop(Stage& stage) {
    const Trip trip = tripOf(stage.level);
    stage.brief(trip.objective);
    stage.dialogs.keys->text = "Keys: arrows move, Space drags, digits type and choose";
    lightEvenly(stage, trip.weather);
    stage.minimap().strokes = supermarket::build(stage.place);
    stage.minimap().range = 32;
    // Nothing here can overturn, and a reset's hop would clear the shelves.
    stage.hud.resetButton.hide();
    addShopCoins(stage.root);

    const Object cart = addShoppingCart(stage, supermarket::addBaySpace(stage.place), supermarket::CartPark);
    const Object bays = addBays(stage, cart, trip.list, addCheckout(stage, cart));
    addWalk(stage, addShopperOnFoot(stage, trip.start), cart, bays);
}

}  // namespace roadshow
