/*
 * Makes pairs of hold buttons that send messages to a machine, with a sound that follows them.
 * `addLever` puts both buttons, the sound and the component that watches them on one object, and
 * `addForkButtons` fills in such a pair for a forklift.
 */
#include "scenes/gameplay/levers.h"

#include "scenes/sounds/sounds.h"

namespace roadshow {

namespace {

constexpr float ButtonSize = 1.4f;
constexpr float HalfPitch = 0.8f;

class HydraulicWhine final : public Component {
public:
    Objects buttons;

private:
    void onFrame() override {
        const bool held =
            std::ranges::any_of(buttons, [](Object button) { return button.get<Button>().held(); });
        auto& sound = self().get<AudioSource>();
        // Acts only when the two differ, so a second button pressed during the first leaves the
        // loop running.
        if (held != sound.playing()) held ? sound.play() : sound.stop();
    }
};

}  // namespace

Object addLever(Object parent, Vec2 at, Object machine, const Lever& lever) {
    const Object pair = ui::group(parent, lever.caption, at);
    const auto add = [&](const Lever::Way& way, Vec2 place) {
        return ui::holdButton(pair, way.name, way.icon, place,
                              {.target = machine, .up = lever.release, .down = way.message},
                              {.color = lever.color, .size = ButtonSize, .keys = way.keys});
    };
    // The first button takes this offset and the second its opposite, so side by side they sit at
    // -0.8 and 0.8, with 0.2 between buttons 1.4 wide.
    const Vec2 offset = lever.upright ? Vec2{0, HalfPitch} : Vec2{-HalfPitch, 0};
    pair.add<HydraulicWhine>().buttons = {add(lever.first, offset), add(lever.second, -offset)};
    ui::title(pair, lever.caption, {0, offset.y + ButtonSize / 2 + 0.25f}, 0.36f);

    auto& whine = pair.add<AudioSource>(sounds::hydraulics());
    whine.loops = true;
    whine.volume = 0.5f;
    return pair;
}

Object addForkButtons(const Hud& hud, Object forklift) {
    return addLever(ui::anchored(hud.levelButtons, ui::BottomRight), {-2.75f, 4.15f}, forklift,
                    {.caption = "FORK",
                     .first = {"ForkDown", ui::Icon::Down, "down", {Key::Q}},
                     .second = {"ForkUp", ui::Icon::Up, "up", {Key::E}},
                     .release = "up2",
                     .color = ui::Orange});
}

}  // namespace roadshow
