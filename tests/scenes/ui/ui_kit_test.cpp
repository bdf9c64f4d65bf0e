/*
 * Checks the controls of the user interface by what reaches a player: the messages that keys send,
 * the text that hints show and the pixels of the icons. Input is fed in by hand and takes effect
 * when frames are run, so each step feeds, runs frames and then looks.
 */
#include "scenes/ui/ui_kit.h"

#include "tests/support/overlay_test.h"

namespace roadshow {

using platform::Pixel;

namespace {

using UiKit = OverlayTest;

TEST_F(UiKit, ADialogsShieldLeavesOnlyItsOwnButtonsWithinReach) {
    const Object popup = ui::layer(root, "Popup", 1);
    ui::shield(popup);
    ui::textButton(ui::dialog(popup, "Dialog", {8, 6}, "Paused"), "Resume", "Resume", {0, 0},
                   {receiver, "item", 7}, {.keys = {Key::Enter}});
    // The pedal hangs from the root, outside the popup, so the shield has to keep its key from it.
    ui::pedal(ui::anchored(root, ui::BottomRight), "Go", ui::Icon::Accelerator, {-2, 2},
              {.target = receiver, .up = "up", .down = "down"}, {.keys = {Key::Up}});
    frames();

    // Never released in this test, so the pedal can still take it once the popup is hidden.
    input::feed::key(Key::Up, true);
    input::feed::key(Key::Enter, true);
    input::feed::key(Key::Enter, false);
    frames(10);
    // Asking also empties the list, so the next check sees only what was sent after the popup
    // went.
    EXPECT_EQ(heard(), Lines{"item 7"});

    popup.hide();
    frames();
    EXPECT_EQ(heard(), Lines{"down"}) << "the key that was held all along takes the pedal";
}

TEST_F(UiKit, KeyHintsWaitForARealKeyboard) {
    const Text& hidden = ui::keyHint(ui::label(root, "Keys: P pauses", {0, 1})).get<Text>();
    const Text& swapped = ui::keyHint(ui::label(root, "Tap, or press A", {0, -1}), "Tap").get<Text>();
    // A hint without a replacement is switched off until a keyboard is used, shown here as "-";
    // one with a replacement shows that instead.
    const auto seen = [&] { return formatted("{} {}", hidden.enabled() ? hidden.text : "-", swapped.text); };
    frames();
    EXPECT_EQ(seen(), "- Tap");

    // The name screen's keys on the screen type this way too.
    input::feed::key(Key::Backspace, true);
    input::feed::key(Key::Backspace, false);
    frames(2);
    EXPECT_EQ(seen(), "- Tap");

    // This call, and not a key fed in as above, is what brings the hints out.
    input::feed::keyboardPressed();
    frames();
    EXPECT_EQ(seen(), "Keys: P pauses Tap, or press A");
    const Text& later = ui::keyHint(ui::label(root, "Keys: Space fires", {0, 2})).get<Text>();
    EXPECT_TRUE(later.enabled()) << "a hint made after a key was used is drawn from its first frame";
}

TEST_F(UiKit, EveryIconShowsSomethingAndStaysInsideItsPicture) {
    for (int number = 1; number < static_cast<int>(ui::Icon::Count); ++number) {
        const TextureRef picture = ui::iconTexture(static_cast<ui::Icon>(number));
        // More than a twelfth of the pixels must be fully opaque, so a faint or nearly empty
        // picture fails.
        EXPECT_GT(std::ranges::count(picture->pixels, 255, &Pixel::a), std::ssize(picture->pixels) / 12)
            << number;
        int onEdge = 0;
        // One index runs along all four sides, which takes the picture to be square. Corners are
        // counted twice, which does not matter when the sum must be 0. Only fully opaque pixels
        // count, so a soft fringe may reach the edge.
        for (int along = 0, last = picture->width - 1; along <= last; ++along)
            for (const Pixel pixel : {picture->at(along, 0), picture->at(along, last), picture->at(0, along),
                                      picture->at(last, along)})
                onEdge += pixel.a == 255 ? 1 : 0;
        EXPECT_EQ(onEdge, 0) << number;
    }
}

}  // namespace
}  // namespace roadshow
