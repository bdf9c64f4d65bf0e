#pragma once

#include "core/state/engine.h"

namespace roadshow {

/// The screen that the game opens on. It slides "Title", "BtnPlay", "BtnRate" and "Quitpanel" in and out.
class MainMenu final : public Component {
public:
    // Where the sliding objects rest, in their parents' space.
    static constexpr float TitleX = -7.4f;
    static constexpr float PlayX = -2.55f;
    static constexpr float RateX = -8.3f;
    static constexpr float QuitPanelY = -0.25f;
    // Where they wait out of sight.
    static constexpr float LeftWingX = -16;
    static constexpr float RightWingX = 8;
    static constexpr float QuitPanelAwayY = 10;

    Object PolicyBtn;  ///< Hidden while the quit panel is open.

    void PlayBtnUp();
    void RateBtnUp();
    void Exit();  ///< Opens the quit panel.
    void quit_Yes();
    void quit_No();
    void backBUtton();  ///< Slides Play and the rate button out to the left.
    void wait();        ///< Lets Play and the back key work.

    // A row of four vehicles, "Experiment", with a button for each.
    void rightArrow() { slideRow(1); }
    void leftArrow() { slideRow(-1); }
    void car1() { pickVehicle(1); }
    void car2() { pickVehicle(2); }
    void car3() { pickVehicle(3); }
    void car4() { pickVehicle(4); }

    const Operations& operations() const override;

private:
    void onStart() override;
    void onFrame() override;

    void slideIn();
    void slideRow(int step);
    void pickVehicle(int number);

    int truck_num = 1;    ///< Which of the row is in front.
    bool check = false;   ///< Play works.
    bool check1 = false;  ///< The back key has opened the quit panel.

    bool backKeyIsOurs_ = false;  ///< It was pressed here, and is not still down from the screen before.
};

}  // namespace roadshow
