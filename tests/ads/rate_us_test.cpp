/*
 * Checks when the rating popup appears and what its two answers do. Each simulated level enters
 * the gameplay scene and calls the counter, whose progress is kept in the "Rate" preference.
 */
#include "ads/rate_us.h"

#include "services_fixture.h"

namespace roadshow {
namespace {

class Rating : public ServicesTest {
protected:
    bool askedAfterALevel() {
        enter(GameplayScene);
        RateUs::instance()->RateUsCounter();
        // The second call in the same level must not count: four levels leave "Rate" at 4, not 8.
        RateUs::instance()->RateUsCounter();
        frames();
        return showing("Rate popup");
    }
};

TEST_F(Rating, IsAskedForAtTheThirdLevelOnly) {
    for (bool asked : {false, false, true, false}) EXPECT_EQ(askedAfterALevel(), asked);
    EXPECT_EQ(prefs::integer("Rate"), 4);
}

TEST_F(Rating, EitherAnswerEndsTheCountingAndOnlyYesOpensTheStore) {
    // "Rate no" has to come first, because opened is never emptied between the rounds.
    const std::pair<std::string, Lines> answers[] = {
        {"Rate no", {}},
        {"Rate yes", {"https://store.example.com/store/apps/details?id=com.example.sideshow"}}};
    for (const auto& [button, pages] : answers) {
        // Starting from 2 makes the next level the third, the one that asks.
        prefs::setInteger("Rate", 2);
        prefs::setInteger("Rated", 0);
        ASSERT_TRUE(askedAfterALevel());
        tap(button);
        EXPECT_FALSE(showing("Rate popup") || showing("Shield"));
        EXPECT_EQ(opened, pages);
        askedAfterALevel();
        EXPECT_EQ(prefs::integer("Rate"), 3);
    }
}

}  // namespace
}  // namespace roadshow
