/*
 * A name is entered with on-screen keys and with typed text, then checked in the stored
 * preferences, or refused when empty.
 */
#include "menu_fixture.h"
#include "platform/ui/text.h"

namespace roadshow {
namespace {

TEST(PlayerName, IsStoredAsTypedOnEitherKeyboard) {
    MenuVisit player;
    player.openScreen("name");
    // The X is deleted again, leaving "ANN" and a space. The typed text follows, and Backspace
    // removes only its exclamation mark.
    for (const char* key : {"Key A", "Key N", "Key N", "Key X", "Key Delete", "Key Space"}) player.tap(key);
    player.step();
    input::feed::text("Zoë!");
    player.step();
    player.press(Key::Backspace);
    player.tap("ok");
    player.arriveAt(ModeScene);
    EXPECT_EQ(prefs::text("USER_NAME"), "ANN Zoë");
    EXPECT_TRUE(game().playername);
}

TEST(PlayerName, AnEmptyOneTurnsTheHintRedForAWhile) {
    MenuVisit player;
    player.openScreen("name");
    player.press(Key::Enter);
    // With the half second that press() takes, the hint is still red about 4.5 seconds after Enter
    // went down and has changed back by 5.5.
    player.wait(4);
    EXPECT_EQ(find("Hint").get<Text>().color.r, 1);
    player.wait(1);
    EXPECT_EQ(find("Hint").get<Text>().color.r, 0);
    player.tap("BtnBack");
    player.arriveAt(MainMenuScene);
    EXPECT_FALSE(prefs::has("USER_NAME"));
}

}  // namespace
}  // namespace roadshow
