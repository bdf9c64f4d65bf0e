#include "ads/ads_manager.h"
#include "ads/advert_network.h"
#include "ads/advert_test_panel.h"
#include "ads/background_sound.h"
#include "platform/audio/audio.h"
#include "services_fixture.h"

namespace roadshow {

namespace adverts = platform::adverts;

namespace {

using adverts::Format;

class Adverts : public ServicesTest {
protected:
    struct Load {
        Format format;
        std::string unit;
        adverts::Request request;
        double at;
    };

    Adverts() {
        // The hook is set in the constructor, so that requests are recorded from the start of each
        // test.
        adverts::network().onRequest = [this](const adverts::Advert& advert,
                                              const adverts::Request& request) {
            loads.push_back({advert.format, advert.unit, request, time::realNow()});
        };
    }

    std::vector<Load> loadsOf(Format format) const {
        std::vector<Load> found = loads;
        std::erase_if(found, [format](const Load& load) { return load.format != format; });
        return found;
    }

    /// What a moment brings up. The interstitial is then left to go by itself.
    std::string shownAt(adLocation moment) {
        AdsManager::instance()->showAd(moment);
        frames();
        const std::string shown =
            std::string{showing("Banner") ? "B" : ""} + (showing("Interstitial") ? "I" : "");
        run(5);
        return shown;
    }

    static std::string tally() {
        const auto& panel = find("Test panel").get<AdsCallingScript>();
        return panel.successCount->text + " earned, " + panel.failCOunt->text + " failed";
    }

    std::vector<Load> loads;
};

TEST_F(Adverts, NoneIsRequestedBeforeTheAnswerAndARefusalLasts) {
    enter(MainMenuScene);
    EXPECT_EQ(shownAt(adLocation::MainMenu), "");
    EXPECT_FALSE(prefs::has("ConsentSet"));
    EXPECT_TRUE(loads.empty());

    tap("Consent details");
    tap("Close details");
    tap("Decline consent");
    Object::create("Second manager").add<AdsManager>();
    enter(MainMenuScene);
    EXPECT_FALSE(showing("Consent panel"));
    // The default of -1 tells a missing answer from a refusal, which is stored as 0.
    EXPECT_EQ(prefs::integer("ConsentSet", -1), 0);
    EXPECT_FALSE(adverts::network().consent);
    // Neither the second manager nor entering the scene again may add to the three requests.
    ASSERT_EQ(loads.size(), 3u);
    for (const Load& load : loads) {
        EXPECT_EQ(load.request.keywords, Lines{"game"});
        EXPECT_EQ(load.request.extras.at("npa"), "1");
    }
}

TEST_F(Adverts, ConsentReachesTheNetworkAndThePolicyIsAskedForUntilAccepted) {
    enter(MainMenuScene);
    tap("Accept consent");
    EXPECT_TRUE(adverts::network().consent);
    EXPECT_TRUE(loads.at(0).request.extras.empty());

    enter(MainMenuScene);
    tap("Read policy");
    EXPECT_EQ(opened, Lines{settings().policyAddress});
    EXPECT_TRUE(showing("Privacy panel"));
    // Reading the policy leaves the panel up, but the next entry does not bring it back by itself.
    // The message sent below does.
    enter(MainMenuScene);
    EXPECT_FALSE(showing("Privacy panel"));

    find("Privacy").send("OnPressPrivacy");
    tap("Accept privacy");
    EXPECT_FALSE(showing("Privacy panel") || showing("Shield"));
}

TEST_F(Adverts, EachMomentShowsItsOwnAndAPauseOnlyOnce) {
    answerFirstRunQuestions();
    enter(GameplayScene);
    using enum adLocation;
    // The steps share one run, so their order matters. A pause that directly follows another, or
    // follows a failed level, brings only the banner; after Resume, Loading or GamePlay the next
    // pause has its interstitial again. LevelFail and LevelComplete bring both even straight after
    // a pause.
    const std::pair<adLocation, std::string> story[] = {
        {Store, ""},     {RewardedVideo, ""},   {static_cast<adLocation>(12), ""},
        {Pause, "BI"},   {Pause, "B"},          {Resume, ""},
        {Pause, "BI"},   {LevelFail, "BI"},     {Pause, "B"},
        {Loading, "BI"}, {Pause, "BI"},         {GamePlay, ""},
        {Pause, "BI"},   {LevelComplete, "BI"},
    };
    for (const auto& step : story) EXPECT_EQ(shownAt(step.first), step.second) << "step " << &step - story;
}

TEST_F(Adverts, InterstitialUnitsTakeTurnsAndEachCanBeClosedAtOnce) {
    settings().interstitialUnits = {"a", "b"};
    answerFirstRunQuestions();
    enter(AdvertsScreen);
    for (int turn = 0; turn < 3; ++turn) {
        tap("ShowIntersitial");
        tap("Close advert");
        EXPECT_FALSE(showing("Interstitial"));
    }
    std::string units;
    for (const Load& load : loadsOf(Format::Interstitial)) units += load.unit;
    // One load is made at the start and one after each of the three adverts, which gives four
    // requests that alternate between the two units.
    EXPECT_EQ(units, "abab");
}

TEST_F(Adverts, WithNoUnitsNoInterstitialIsRequested) {
    settings().interstitialUnits = {};
    answerFirstRunQuestions();
    enter(GameplayScene);
    EXPECT_EQ(shownAt(adLocation::LevelFail), "B");
    EXPECT_TRUE(loadsOf(Format::Interstitial).empty());
}

TEST_F(Adverts, FailedLoadsAreRetriedAfterAGrowingWaitEvenWhilePaused) {
    adverts::network().failsToLoad = true;
    answerFirstRunQuestions();
    time::setScale(0);
    enter(GameplayScene);
    // This is 70 seconds at 30 frames a second. The waits grow from 1 to 10 seconds and then stay
    // at 10, so the twelfth try comes after 55 + 10 = 65 seconds and the thirteenth would come at
    // 75. That is why exactly twelve are expected.
    frames(30 * 70);
    for (Format format : {Format::Banner, Format::Interstitial, Format::Rewarded}) {
        const std::vector<Load> tries = loadsOf(format);
        ASSERT_EQ(tries.size(), 12u);
        for (int retry = 1; retry < 12; ++retry)
            EXPECT_NEAR(tries[retry].at - tries[retry - 1].at, std::min(retry, 10), 0.1);
    }

    adverts::network().failsToLoad = false;
    // Ten more seconds reach the thirteenth try, which now succeeds.
    frames(30 * 10);
    EXPECT_EQ(shownAt(adLocation::Pause), "BI");
}

TEST_F(Adverts, ARewardIsEarnedOnlyByWatchingToTheEnd) {
    enter(AdvertsScreen);
    tap("ShowRewardedAd");
    // Nothing has been loaded yet, as the adverts are only initialized below, so the request
    // counts as failed.
    EXPECT_EQ(tally(), "0 earned, 1 failed");

    tap("InitializeAds");
    tap("ShowRewardedAd");
    // An advert closed early counts neither as earned nor as failed.
    tap("Close advert");
    run(6);
    EXPECT_EQ(tally(), "0 earned, 0 failed");

    tap("ShowRewardedAd");
    run(6);
    EXPECT_EQ(tally(), "1 earned, 0 failed");

    adverts::network().failsToShow = true;
    // One advert that fails to show takes the failed count from 0 to 2.
    tap("ShowRewardedAd");
    EXPECT_EQ(tally(), "1 earned, 2 failed");

    adverts::network().failsToShow = false;
    tap("ShowRewardedAd");
    EXPECT_TRUE(showing("Rewarded"));
    // The scene is changed while the advert is still up, which must not leave it on the screen.
    enter(VehicleScene);
    run(6);
    EXPECT_FALSE(showing("Rewarded"));
}

TEST_F(Adverts, EventsAreLoggedUnderTheirNames) {
    const auto log = std::make_shared<Lines>();
    // The redirect holds its own share of the list, so the list lives as long as the redirect,
    // even past the end of the test.
    platform::redirectLog([log](platform::Severity, const std::string& line) { log->push_back(line); });
    answerFirstRunQuestions();
    enter(AdvertsScreen);
    for (const char* button : {"ShowIntersitial", "Close advert"}) tap(button);
    // With both switches on, the first tap finds the advert loaded earlier and fails to show it,
    // and its replacement fails to load. The second tap then finds nothing ready, so two taps give
    // all three messages.
    adverts::network().failsToShow = adverts::network().failsToLoad = true;
    for (int request = 0; request < 2; ++request) tap("ShowRewardedAd");

    // Only the beginnings are compared, since some lines go on with a message from the network.
    for (const std::string_view start :
         {"HandleAdLoaded event received", "HandleInterstitialOpened event received",
          "HandleInterstitialClosed event received", "RewardedAdFailedToShow event received with message: ",
          "RewardedAdFailedToLoad event received with message: ", "Rewarded ad is not ready yet"})
        EXPECT_TRUE(std::ranges::any_of(*log, [=](const auto& line) { return line.starts_with(start); }))
            << start;
}

TEST_F(Adverts, TheNetworksRateLinkGoesToTheStoresOwnApplication) {
    enter(VehicleScene);
    find("Advert network").send("RateUs");
    EXPECT_EQ(opened, Lines{"store://details?id=com.example.roadshow"});
}

TEST_F(Adverts, TheTunePlaysOnThroughSceneLoadsAndHasNoDouble) {
    enter(VehicleScene);
    const Object tune = find("Tune");
    const Object copy = Object::create("Tune");
    copy.add<BgSoundController>();
    frames();
    // The newcomer must be gone after a frame, while the first tune lives on and still plays after
    // the next scene is entered.
    EXPECT_FALSE(copy);
    enter(GameplayScene);
    EXPECT_TRUE(tune.get<AudioSource>().playing());
}

}  // namespace
}  // namespace roadshow
