/*
 * Builds two exhibits about the picture itself: a studio seen through a clay effect, and a control
 * room that works the frame rate, the shadows, the pointer and a fade. Scenery goes on the booth's
 * stage, while components that affect the whole view go on its lens. The buttons keep their own
 * handles to those components and change them directly when pressed.
 */
#include "core/controls/sprite_button.h"
#include "core/hud/display.h"
#include "platform/render/light.h"
#include "platform/window/screen.h"
#include "scenery/clay_effect.h"
#include "scenery/spinners.h"
#include "scenery/visual_effects.h"
#include "scenes/kit/buildings.h"
#include "scenes/kit/clay.h"
#include "scenes/kit/nature.h"
#include "scenes/kit/people.h"
#include "scenes/kit/props.h"
#include "scenes/kit/wiring.h"
#include "scenes/ui/ui_kit.h"
#include "scenes/vehicles/vehicles.h"
#include "scenes/yard/exhibits.h"

namespace roadshow::yard {
namespace {

using namespace palette;

constexpr float ButtonPitch = 3.3f;

void addBeacon(Object stage, Vec3 foot) {
    constexpr float Height = 2.6f;
    addPost(stage, foot, Height, Slate);
    const Object beacon =
        addPart(stage, "Beacon", MeshBuilder().color(Brick).sphere({}, 0.4f).build(), foot + AxisY * Height);
    auto& light = beacon.add<Light>();
    light.color = Red;
    light.intensity = 2;
    light.range = 7;
    beacon.add<lightseffect>().lig = beacon;
    // The glow is slightly larger than the brick sphere and so covers it. It follows the light's
    // enabled state, which makes the beacon look lit just when it gives light.
    showWhile(beacon,
              addPart(beacon, "Glow", MeshBuilder().color(Yellow).sphere({}, 0.45f).build(), {},
                      materials::unlit()),
              [beacon] { return beacon.get<Light>().enabled(); });
}

void addConsole(Object stage) {
    MeshBuilder desk;
    desk.color(Slate).block({}, {5.6f, 1, 1.2f}).block({0, 1, 0.5f}, {5.6f, 2.2f, 0.2f});
    // The three screens take paints 3, 4 and 5 and sit 0.02 in front of the board behind them, so
    // that the two surfaces do not coincide.
    for (int monitor = -1; monitor <= 1; ++monitor)
        desk.color(Paints[4 + monitor], 1).panel({1.8f * monitor, 2.2f, 0.38f}, -AxisZ, {1.5f, 1.3f});
    for (int knob = 0; knob < 9; ++knob)
        desk.color(Paints[knob]).sphere({0.6f * knob - 2.4f, 1, -0.3f}, 0.13f, 6);
    addScenery(stage, desk.build(), {{0, 0, 0.8f}});
    addPerson(stage, {{-1, 0, -0.8f}}, {6, Outfit::Worker});
    addPerson(stage, {{1.8f, 0, -1.6f}, Outwards + 20}, {9}, Stance::Wave);
}

/// While the pointer is held the whole screen is the button that frees it, for it cannot reach any other.
void addPointerLock(const Booth& booth, float x) {
    // The layer is hidden before CursorLockHide is added, so the lock waits for the button that
    // shows the layer. Hiding the layer again is what ends it.
    const Object lock = ui::layer(booth.controls, "Pointer lock", 3).hide();
    lock.add<CursorLockHide>();
    const Object notice = ui::panel(lock, "Free the pointer", {0, 5}, {8, 2});
    ui::label(notice, "The pointer is hidden and held.\nClick, tap or press Space to free it.", {});
    auto& release = ui::pressable(notice, {30, 12}, {}, {Key::Space}).get<SpriteButton>();
    release.ButtonPressedEvent.push_back([lock](SpriteButton&) { lock.hide(); });
    booth.addButton("Lock pointer", x, [lock] { lock.show(); });
}

}  // namespace

void buildClayStudio(const Booth& booth) {
    constexpr float Surfaces = 9;
    const Object stage = booth.stage;
    // The disc's top is at the object's own origin, so the vehicle, a child placed there, stands
    // on the wheel and turns with it.
    const Object wheel =
        addPart(stage, "Potter's wheel",
                MeshBuilder().color(Tile).cylinder(AxisY * -0.5f, {}, 2.3f, 16).build(), {0, 0.5f, -1});
    wheel.add<yroatation2>();
    buildVehicleProp(VehicleKind::TukTuk, wheel).setLocalScale(1.3f);
    put(stage, ghost(buildings::house(2)), {{-3.9f, 0, 1.8f}, 160}, 0.35f);
    put(stage, ghost(nature::fruitTree()), {{4.2f, 0, 1.6f}}, 0.85f);
    addPerson(stage, {{-3.6f, 0, -2}, 150}, {2, Outfit::Farmer}, Stance::Wave);
    addDog(stage, {3.8f, 0, -2}, Wood).setLocalEuler({0, 240, 0});

    addClayResources();
    const Ref<Clay_Shader> clay = booth.lens.add<Clay_Shader>();
    booth.addButton("Clay on/off", -ButtonPitch, [clay] { clay->setEnabled(!clay->enabled()); });
    // The surfaces run from 0 to 8 and then start again: 8 + 1 = 9 leaves 0.
    booth.addButton("Surface", 0, [clay] { clay->Background = std::fmod(clay->Background + 1, Surfaces); });
    // This swaps 0 and 1, and relies on the value being one of the two.
    booth.addButton("Negative", ButtonPitch, [clay] { clay->Inverse = 1 - clay->Inverse; });
}

void buildControlRoom(const Booth& booth) {
    addConsole(booth.stage);
    addBeacon(booth.stage, {-4.3f, 0, 0.5f});
    put(booth.stage, ghost(props::parasol(Teal)), {{4.2f, 0, -1}});

    // The rate is borrowed before SetFPS is added, so that the value noted is the one from before
    // the exhibit's own cap.
    booth.borrow(screen().targetFrameRate);
    booth.lens.add<SetFPS>();
    booth.lens.add<FpsDisplay>();
    const Ref<FadeToBlack> fade = booth.lens.add<FadeToBlack>();
    fade->blackTexture = std::make_shared<Texture>(1, 1, colors::Black);
    fade->fadeTime = 2;

    // The row stands clear of the frame rate, which is written along the bottom.
    booth.controls.setLocalPosition(booth.controls.localPosition() + AxisY * 0.8f);
    ui::plate(ui::anchored(booth.controls, ui::LeftEdge), "Frame rate", {1.3f, -0.3f}, {3.8f, 1});
    // The message is answered by the shadow component that buildYard puts on the sun. The sun's
    // handle is copied into the button, which therefore does not depend on the booth reference.
    booth.addButton("Shadows", -ButtonPitch, [sun = booth.sun] { sun.send("Toggle"); });
    addPointerLock(booth, 0);
    booth.addButton("Fade out", ButtonPitch, [fade] { fade->fadeToReset = true; });
}

}  // namespace roadshow::yard
