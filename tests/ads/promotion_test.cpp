/*
 * Runs the promotion service against a loopback server and checks what it fetches, shows, logs and
 * opens. A test serves a list and perhaps pictures, loads the menu through start or startWith, and
 * then watches the service's state, the log and the server's request counts. Two kinds of time are
 * kept apart: run moves the game's clock, while await lets real time pass with that clock still,
 * so a slow answer cannot upset a measured wait.
 */
#include "ads/promotion.h"

#include <thread>

#include "services_fixture.h"
#include "tests/support/loopback_server.h"
#include "tests/support/scratch_folder.h"

namespace roadshow {
namespace {

class Promotion : public ServicesTest {
protected:
    Promotion() {
        answerFirstRunQuestions();
        platform::redirectLog([this](platform::Severity, const std::string& line) { log.push_back(line); });
    }

    static ServerIconAD& promotion() { return *ServerIconAD::serverAdInstance(); }

    static std::string png(int width, int height) {
        const auto file = encodePng(Texture{width, height, colors::Red});
        return {file.begin(), file.end()};
    }

    std::string record(const std::string& id, bool active = true) {
        // Every record made here shares the path "/icon", so requestsFor("/icon") counts the
        // picture requests of all of them together.
        return recordWithPicture(id, server.serve("/icon", png(8, 4)), active);
    }

    static std::string recordWithPicture(const std::string& id, const std::string& link, bool active = true) {
        return formatted(R"({{"bundle_id": "{}", "active": {}, "image_link": "{}"}})", id,
                         active ? "true" : "false", link);
    }

    // The address is set before the menu loads, and the one frame takes no game time, so the waits
    // that tests measure start from zero.
    void start(const std::string& address) {
        settings().promotionAddress = address;
        scene::load(MainMenuScene);
        world.frame(0);
    }

    void startWith(const Lines& records) {
        std::string list;
        for (const std::string& each : records) list += (list.empty() ? "" : ",\n") + each;
        start(server.serve("/list", " [" + list + "]\n"));
        await([] { return promotion().adsFetched; });
    }

    /// Gives the server time to answer while the game's clock stands still.
    void await(const std::function<bool()>& done) {
        // Each turn sleeps for at least a millisecond, so this gives up after 30 seconds or more.
        // The failed assertion leaves only this function, and the calling test goes on.
        for (int patience = 30'000; !done(); --patience) {
            ASSERT_GT(patience, 0) << testing::PrintToString(log);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            world.frame(0);
        }
    }

    int logged(std::string_view text) const {
        return static_cast<int>(
            std::ranges::count_if(log, [text](const auto& line) { return line.starts_with(text); }));
    }

    void pressBack() {
        input::feed::key(Key::Back, true);
        frames();
        input::feed::key(Key::Back, false);
        frames(2);
    }

    LoopbackServer server;
    Lines log;
};

/// Runs the routines that nothing in the game starts.
class Errands final : public Component {
public:
    using Component::runRoutine;
};

TEST_F(Promotion, ShowsOtherActiveGamesAndOpensTheirStorePages) {
    // Four records go in and two come out: the inactive one and the one with the game's own
    // identifier are left out. The brace in the last identifier must not be taken for the end of
    // its record.
    startWith(
        {record("retired", false), record(settings().applicationId), record("first"), record("a}b &c=$(d)")});
    ASSERT_EQ(promotion().fetchedAds.size(), 2u);
    await([] { return promotion().fetchedAds[0].ready && promotion().fetchedAds[1].ready; });

    // Leaving the menu and closing the panel before the icons are up does not lose them.
    enter(VehicleScene);
    EXPECT_FALSE(showing("Promotion strip") || showing("More games"));
    enter(MainMenuScene);
    tap("Close promotion");
    tap("More games");
    run(1);
    EXPECT_FALSE(showing("Promoted game 3"));
    tap("Promoted game 2");
    // Everything in the identifier but its letters is percent-encoded, so "&" and "=" cannot add a
    // parameter to the address.
    EXPECT_EQ(opened, Lines{"https://store.example.com/store/apps/details?id=a%7Db%20%26c%3D%24%28d%29"});
    EXPECT_EQ(server.requestsFor("/list"), 1);
}

TEST_F(Promotion, ABadPictureGivesItsPlaceToTheNextRecord) {
    const ScratchFolder folder;
    folder.write("private.png", png(8, 8));
    // Three bad records stand before the good one and three after it, which makes the six log
    // lines expected below. They are counted as soon as adsFetched is set, so each failure must
    // have been logged by then.
    startWith({recordWithPicture("huge", server.serve("/huge", png(5000, 2))),
               recordWithPicture("garbled", server.serve("/garbled", png(8, 8).substr(0, 40))),
               recordWithPicture("endless", server.stream("/endless", 100'000)), record("good"),
               recordWithPicture("local", "file://" + (folder.path / "private.png").string()),
               recordWithPicture("gone", server.serve("/gone", png(8, 8), 404)),
               R"({"bundle_id": 7, "active": true, "image_link": {"nested": []}})"});
    EXPECT_EQ(logged("A promotion picture is missing"), 6);
    ASSERT_EQ(promotion().fetchedAds.size(), 1u);
    EXPECT_EQ(promotion().fetchedAds[0].bundle_id, "good");
    run(1.5f);
    tap("Promoted game 1");
    EXPECT_FALSE(showing("Promoted game 2"));
    EXPECT_EQ(opened, Lines{"https://store.example.com/store/apps/details?id=good"});
}

TEST_F(Promotion, FetchesOnlyThePicturesThatItHasPlacesFor) {
    Lines records;
    for (int game = 1; game <= 40; ++game) records.push_back(record(formatted("game{}", game)));
    startWith(records);
    // Game time passes before the count, so that a fourth picture request would have had its
    // chance to show.
    run(2);
    EXPECT_EQ(server.requestsFor("/icon"), 3);
    ASSERT_EQ(promotion().fetchedAds.size(), 3u);
    EXPECT_EQ(promotion().fetchedAds[2].bundle_id, "game3");
    EXPECT_TRUE(showing("Promoted game 3"));
}

TEST_F(Promotion, ARecordCanBeLoggedPutOnAPlainSpriteAndSaved) {
    const ScratchFolder folder;
    prefs::open(folder.path);
    const std::string link = server.serve("/icon", png(50, 20));
    startWith({formatted(R"({{"id": 7, "bundle_id": "b", "image_url": "u", "active": true, )"
                         R"("image_link": "{}", "hit_link": "h"}})",
                         link)});
    await([] { return promotion().fetchedAds[0].ready; });
    promotion().fetchedAds[0].Display();
    EXPECT_EQ(log.back(), "7--b--u--True--" + link + "--h");

    Sprite& sign = Object::create().add<Sprite>();
    sign.self().add<TouchArea>();
    // There is one record, so index 1 is out of range and must leave the sprite without a frame.
    promotion().ShowAdIcon(1, sign.self());
    EXPECT_TRUE(sign.frames.empty());
    promotion().ShowAdIcon(0, sign.self());
    frames();
    EXPECT_EQ(sign.frames.size(), 1u);
    // The touch area takes the picture's size at 100 pixels to the unit: 50 by 20 pixels give 0.5
    // by 0.2.
    EXPECT_EQ(Vec2{sign.self().get<TouchArea>().size}, Vec2(0.5f, 0.2f));

    settings().promotionPictureAddress = server.serve("/gone", "", 404);
    auto& errands = Object::create().add<Errands>();
    errands.runRoutine(promotion().GetTexture(0));
    errands.runRoutine(promotion().SaveTexture());
    // Between them the two routines must write photo.png and log exactly one missing picture, the
    // one answered with 404.
    await([&] { return !folder.read("photo.png").empty() && logged("A promotion picture is missing") == 1; });
    EXPECT_EQ(folder.read("photo.png"), png(50, 20));
}

class MalformedPromotion : public Promotion, public testing::WithParamInterface<const char*> {};

TEST_P(MalformedPromotion, YieldsNoRecordsAndIsNotAskedForAgain) {
    start(server.serve("/list", GetParam()));
    await([this] { return logged("The promotion list is not") == 1; });
    // Thirty seconds is far longer than the first waits between retries, so a second request would
    // show up in the count.
    run(30);
    EXPECT_TRUE(promotion().fetchedAds.empty());
    EXPECT_FALSE(showing("Promotion strip"));
    EXPECT_EQ(server.requestsFor("/list"), 1);
}

// The answers are text that is not JSON, a list cut off inside its second record, and valid JSON
// whose second element is a number.
INSTANTIATE_TEST_SUITE_P(Answers, MalformedPromotion,
                         testing::Values("<html>", R"([{"active": true}, {"act)",
                                         R"([{"active": true}, 3])"));

TEST_F(Promotion, FailuresAreRetriedAfterAGrowingWait) {
    web::setOffline(true);
    start(server.serve("/list", "", 500));
    run(3.5f);  // It has looked for a network after 1 and 3 seconds, and will again after 6.
    web::setOffline(false);
    // The clock now stands at 5.8 seconds, inside the third wait. The network is back, but nothing
    // may be requested before 6.
    run(2.3f);
    EXPECT_EQ(promotion().waitTime.seconds, 3);
    EXPECT_EQ(server.requestsFor("/list"), 0);

    // The count of failures is a running total, since the log is not emptied between calls.
    const auto failsAfter = [this](float wait, int failures) {
        run(wait);
        await([=, this] { return logged("webRequest.isNetworkError") == failures; });
    };
    // This brings the clock to 6.2 seconds, just past the third look, and the server answers with
    // status 500. The next wait is 4 seconds, which the 4.1 below just covers.
    failsAfter(0.4f, 1);
    server.stream("/list", 100'000);
    failsAfter(4.1f, 2);
    EXPECT_EQ(server.requestsFor("/list"), 2);

    server.serve("/list", "[]");
    // The wait is now 5 seconds: 4.5 falls short of it and the further 0.6 passes it.
    run(4.5f);
    EXPECT_EQ(promotion().waitTime.seconds, 5);
    run(0.6f);
    await([] { return promotion().adsFetched; });
    EXPECT_EQ(server.requestsFor("/list"), 3);
    EXPECT_FALSE(promotion().AdsPanel.shown());
}

TEST_F(Promotion, ASlowServerHoldsUpNeitherTheGameNorItsEnd) {
    // The answer is still under way when the test ends, so the fixture is also taken down with a
    // request open.
    start(server.stream("/list", 1));
    await([this] { return server.requestsFor("/list") == 1; });
    enter(GameplayScene);
    run(5);
    EXPECT_FALSE(promotion().adsFetched);
    EXPECT_EQ(logged("webRequest.isNetworkError"), 0);
}

TEST_F(Promotion, TheBackKeyLeavesALevelCleanlyButIsLeftToTheMainMenu) {
    enter(MainMenuScene);
    run(2);
    pressBack();
    EXPECT_EQ(scene::loadCount(), 1);

    enter(GameplayScene);
    // A level left while won, paused and with time stopped must not pass any of that on to the
    // menu.
    game().gamewin = game().pause = true;
    time::setScale(0);
    pressBack();
    EXPECT_EQ(scene::current(), MainMenuScene);
    EXPECT_FALSE(game().gamewin || game().pause);
    EXPECT_GT(time::scale(), 0);

    enter(VehicleScene);
    // This press comes soon after the scene is entered and does not leave it; the one 30 frames
    // later does.
    pressBack();
    EXPECT_EQ(scene::current(), VehicleScene);
    frames(30);
    pressBack();
    EXPECT_EQ(scene::current(), MainMenuScene);
    EXPECT_EQ(logged("webRequest"), 0);
}

}  // namespace
}  // namespace roadshow
