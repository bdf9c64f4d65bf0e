#include "scenes/ui/ui_kit.h"

#include "tests/support/overlay_test.h"

namespace roadshow {
namespace {

using UiKit = OverlayTest;

TEST_F(UiKit, ADialogsShieldLeavesOnlyItsOwnButtonsWithinReach) {
    const Object popup = ui::layer(root, "Popup", 1);
    ui::shield(popup);
    ui::textButton(ui::dialog(popup, "Dialog", {8, 6}, "Paused"), "Resume", "Resume", {0, 0},
                   {receiver, "item", 7}, {.keys = {Key::Enter}});
    ui::pedal(ui::anchored(root, ui::BottomRight), "Go", ui::Icon::Accelerator, {-2, 2},
              {.target = receiver, .up = "up", .down = "down"}, {.keys = {Key::Up}});
    frames();

    input::feed::key(Key::Up, true);
    input::feed::key(Key::Enter, true);
    input::feed::key(Key::Enter, false);
    frames(10);
    EXPECT_EQ(heard(), Lines{"item 7"});

    popup.hide();
    frames();
    EXPECT_EQ(heard(), Lines{"down"}) << "the key that was held all along takes the pedal";
}

TEST_F(UiKit, EveryIconShowsSomethingAndStaysInsideItsPicture) {
    for (int number = 1; number < static_cast<int>(ui::Icon::Count); ++number) {
        const TextureRef picture = ui::iconTexture(static_cast<ui::Icon>(number));
        EXPECT_GT(std::ranges::count(picture->pixels, 255, &Pixel::a), std::ssize(picture->pixels) / 12)
            << number;
        int onEdge = 0;
        for (int along = 0, last = picture->width - 1; along <= last; ++along)
            for (const Pixel pixel : {picture->at(along, 0), picture->at(along, last), picture->at(0, along),
                                      picture->at(last, along)})
                onEdge += pixel.a == 255 ? 1 : 0;
        EXPECT_EQ(onEdge, 0) << number;
    }
}

}  // namespace
}  // namespace roadshow
