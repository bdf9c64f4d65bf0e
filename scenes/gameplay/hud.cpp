#include "scenes/gameplay/hud.h"

#include "core/controls/driving.h"
#include "core/hud/guidance.h"
#include "core/hud/texts.h"
#include "core/level/level_clock.h"
#include "platform/ui/minimap.h"
#include "platform/vehicles/car.h"
#include "scenes/sounds/sounds.h"
#include "scenes/ui/ui_kit.h"

namespace roadshow {

using platform::DrivingButton;

namespace {

using ui::Icon;
using Role = DrivingButton::Role;

/// Some missions hand the driving buttons back at up to twice their size. Any larger than they are laid out,
/// the reach of one would run into its neighbour's, and a thumb would press both.
class SizeCap final : public Component {
    static constexpr float Largest = 1;

    void onAfterFrame() override {
        if (self().localScale().x > Largest) self().setLocalScale(Largest);
    }
};

/// Lets only the steering that the car listens to be seen, whichever of the two a mission has brought back.
class LiveSteering final : public Component {
public:
    LiveSteering(Object buttons, Object wheel) : buttons_(buttons), wheel_(wheel) {}

private:
    void onAfterFrame() override {
        const bool byWheel = platform::drivingControls().useSteeringWheel;
        buttons_.setLocalScale(byWheel ? 0 : 1);
        wheel_.setLocalScale(byWheel ? 1 : 0);
    }

    Object buttons_, wheel_;
};

Object drives(Object button, Role role) {
    button.add<DrivingButton>(role);
    button.add<Controller_bike_Qarv>();
    button.add<SizeCap>();
    return button.setLocalScale(0);
}

void addDrivingControls(Hud& hud) {
    hud.driving = ui::group(hud.root, "Driving");

    const Object pedals = ui::anchored(hud.driving, ui::BottomRight);
    hud.forward = drives(ui::pedal(pedals, "Forward", Icon::Accelerator, {-1.35f, 1.8f}, {},
                                   {.color = ui::Green, .size = 2.7f, .keys = {Key::Up, Key::W}}),
                         Role::Throttle);
    hud.backward =
        drives(ui::pedal(pedals, "Backward", Icon::Brake, {-3.55f, 1.35f}, {},
                         {.color = ui::Red, .size = 1.8f, .width = 1.8f, .keys = {Key::Down, Key::S}}),
               Role::Brake);

    const Object steering = ui::anchored(hud.driving, ui::BottomLeft);
    const Object buttons = ui::group(steering, "SteeringButtons");
    hud.left = drives(ui::holdButton(buttons, "Left", Icon::Left, {1.5f, 1.5f}, {},
                                     {.color = ui::Glass, .size = 2, .keys = {Key::Left, Key::A}}),
                      Role::Left);
    hud.right = drives(ui::holdButton(buttons, "Right", Icon::Right, {3.95f, 1.5f}, {},
                                      {.color = ui::Glass, .size = 2, .keys = {Key::Right, Key::D}}),
                       Role::Right);

    const Object wheelHolder = ui::group(steering, "WheelHolder", {2.4f, 2.1f});
    hud.wheel = ui::group(wheelHolder, "Wheel");
    hud.wheel.add<TouchArea>(Vec3{4.2f, 3.8f, 0.2f});
    const Object rim = ui::steeringWheel(hud.wheel, "Rim", Vec2{0});
    rim.get<TouchArea>().setEnabled(false);
    hud.wheel.add<platform::SteeringWheel>().rim = rim;
    // A key is a finger on one spot, so each side of the wheel has a spot for its keys.
    for (const float side : {-1.0f, 1.0f}) {
        const Object grip = ui::group(hud.wheel, "Grip", {side * 1.9f, 0});
        grip.add<TouchArea>(Vec3{0.4f, 0.4f, 0.4f}).keys =
            side < 0 ? std::vector{Key::Left, Key::A} : std::vector{Key::Right, Key::D};
        grip.add<Button>();
        grip.add<DrivingButton>(side < 0 ? Role::Left : Role::Right);
    }
    hud.driving.add<LiveSteering>(buttons, wheelHolder);
}

void addSteeringSwitch(Hud& hud) {
    hud.steeringSwitch =
        ui::group(ui::anchored(hud.driving, ui::TopRight), "SteeringSwitch", {-4.25f, -2}).hide();
    const auto offer = [&](const char* name, Icon icon, const char* message) {
        return ui::button(hud.steeringSwitch, name, icon, Vec2{0}, {hud.steeringSwitch, message},
                          {.color = ui::Glass, .size = 1});
    };
    hud.steeringSwitch.add<controlsawitch>().controls = {offer("UseWheel", Icon::SteeringWheel, "street"),
                                                         offer("UseButtons", Icon::LeftRight, "leftr").hide(),
                                                         hud.left, hud.right, hud.wheel};
}

void addTools(Hud& hud, Object gamePlay) {
    hud.tools = ui::group(hud.root, "Tools");
    const Object column = ui::anchored(hud.tools, ui::TopRight);
    // In a row under the pause button and the coins: down the side they would cover what lies ahead on the
    // right, where stops and bays are.
    const auto tool = [&](const char* name, Icon icon, float x, const ui::Action& action, Key key) {
        return ui::button(column, name, icon, {x, -2}, action,
                          {.color = ui::Glass, .size = 1, .keys = {key}});
    };
    hud.cameraButton = tool("CameraBtn", Icon::Camera, -3.1f, {hud.tools, "camer"}, Key::C);
    hud.hornButton = tool("HornBtn", Icon::Horn, -1.95f, {.target = hud.tools, .down = "SoundPLay"}, Key::H);
    hud.resetButton = tool("ResetBtn", Icon::Reset, -0.8f, {gamePlay, "resetcar"}, Key::R);
    hud.tools.add<HornPLay>();
    hud.tools.setLocalScale(0);
}

void addClockAndPause(Hud& hud, Object gamePlay) {
    const Object top = ui::anchored(hud.root, ui::Top);
    // The clock keeps its background at a fixed scale, so that is drawn smaller by as much.
    constexpr float Scale = TimeHandler::RestScale;
    const Object background = ui::panel(top, "TimerBg", {0, -0.7f}, Vec2{2.3f, 0.85f} / Scale,
                                        {.color = ui::Glass, .corner = 0.42f / Scale, .raised = false});
    background.setLocalScale(Scale);
    hud.clockText = ui::label(top, "00:00", {0, -0.7f}, {.size = 0.62f, .name = "TimerText"});
    hud.clockText.add<AudioSource>(sounds::tick());
    hud.clockText.add<Blinktext>();
    auto& clock = gamePlay.add<TimeHandler>();
    clock.timer = hud.clockText.get<Text>();
    clock.time = background;

    const Object pause =
        ui::button(ui::anchored(hud.root, ui::TopRight), "PauseBtn", Icon::Pause, {-0.8f, -0.8f}, {},
                   {.color = ui::Orange, .size = 1.15f, .keys = {Key::P}});
    // A press outlasts the button: one that ends after a cut-scene or the level's end has taken the button
    // away must not count, or resuming would hand the controls back too early.
    pause.get<SpriteButton>().ButtonPressedEvent.emplace_back([gamePlay](const SpriteButton& button) {
        if (button.enabled()) gamePlay.send("PauseBtnUp");
    });
    pause.get<SpriteButton>().setEnabled(false);
    for (const Object part : {background, hud.clockText, pause})
        part.get<platform::Renderer>().setEnabled(false);
}

void addReadouts(Hud& hud) {
    const Object corner = ui::anchored(hud.root, ui::TopLeft);
    hud.map = ui::group(corner, "Minimap", {1.55f, -1.55f}).hide();
    hud.map.add<Minimap>().radius = 1.3f;

    // The level controller knows the gauge by its fill, so the rest of it hangs behind that.
    const Object fuelHolder = ui::group(corner, "Fuel", {1.8f, -3.3f}).hide();
    const ui::Bar gauge = ui::bar(fuelHolder, "FuelTrough", Vec2{0}, {2, 0.42f}, ui::Gold);
    hud.fuelGauge = gauge.fill.setParentInPlace(fuelHolder).hide();
    gauge.holder.setParentInPlace(hud.fuelGauge);
    ui::icon(ui::plate(gauge.holder, "Badge", {-1.3f, 0}, Vec2{0.72f}), Icon::Fuel, Vec2{0}, 0.5f);

    hud.coins = ui::group(ui::anchored(hud.root, ui::TopRight), "Coins", {-3.05f, -0.75f}).hide();
    ui::walletBadge(hud.coins, Vec2{0});

    hud.guidance = ui::group(ui::anchored(hud.root, ui::Top), "Guidance", {0, -1.3f}).hide();
    auto& line = hud.guidance.add<HintLine>();
    line.plate = ui::plate(hud.guidance, "HintPlate", Vec2{0}, Vec2{0.6f}).hide();
    // Shop signs and banners pass behind it, and must not be read through it.
    line.plate.get<Sprite>().color = ui::Ink.withAlpha(0.88f);
    line.label = ui::label(hud.guidance, "", Vec2{0}, {.size = 0.44f, .wrap = line.widest}).get<Text>();
    line.label->hangsFromTop = true;
    // On a narrow screen the minimap and the row of small buttons come close to the middle at its height.
    constexpr float MapReach = 1.4f, ButtonReach = 0.5f;
    line.beside = {{hud.map, MapReach},
                   {hud.steeringSwitch, ButtonReach},
                   {hud.cameraButton, ButtonReach},
                   {hud.hornButton, ButtonReach},
                   {hud.resetButton, ButtonReach}};

    hud.readouts = ui::group(hud.root, "Readouts").hide();
}

}  // namespace

Hud buildHud(Object overlay, Object gamePlay) {
    Hud hud{.root = ui::group(overlay, "VelkCanvas")};
    addDrivingControls(hud);
    addSteeringSwitch(hud);
    addTools(hud, gamePlay);
    addClockAndPause(hud, gamePlay);
    addReadouts(hud);
    hud.levelButtons = ui::group(hud.root, "LevelButtons").setLocalScale(0);
    hud.fade = ui::fade(overlay, "Fade");
    return hud;
}

}  // namespace roadshow
