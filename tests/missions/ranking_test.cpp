/*
 * Checks how the ranking board turns its column of names into rows and when it says that there are
 * no records. The names live in a shared service, which the board reads again as frames run.
 */
#include "missions/ranking.h"

#include "platform/ui/text.h"
#include "scenes/screens.h"
#include "tests/support/world_test.h"

namespace roadshow {
namespace {

using RankingBoard = WorldTest;

TEST_F(RankingBoard, NumbersNamedAndAbsentRowsAndBlanksEmptyOnes) {
    // Entries not listed stay absent, which differs from blank: blank row 2 loses its number too,
    // while absent row 8 keeps "8.".
    service<Ranking_list>().NAMES_ = {"Ada", ""};
    buildRanking();
    frames();
    const auto row = [](int number) {
        return find(formatted("rank{}", number)).get<Text>().text +
               find(formatted("name{}", number)).get<Text>().text;
    };
    EXPECT_EQ(row(1), "1.Ada");
    EXPECT_EQ(row(2), "");
    EXPECT_EQ(row(8), "8.");
}

TEST_F(RankingBoard, SaysThereAreNoRecordsUntilItHoldsAName) {
    buildRanking();
    struct Case {
        Ranking_list::Column names;
        bool saysNone{};
    };
    // The last case empties the column again, so the notice has to come back after a name had
    // hidden it.
    const Case cases[] = {{{}, true}, {{"", ""}, true}, {{"", "Ada"}, false}, {{}, true}};
    for (const auto& [names, saysNone] : cases) {
        service<Ranking_list>().NAMES_ = names;
        frames();
        EXPECT_EQ(find("Ranking").findDescendant("NoRecords").shown(), saysNone)
            << names[1].value_or("absent");
    }
}

}  // namespace
}  // namespace roadshow
