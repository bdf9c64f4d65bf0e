#include "missions/ranking.h"

#include "platform/ui/text.h"
#include "scenes/screens.h"
#include "tests/support/world_test.h"

namespace roadshow {
namespace {

using RankingBoard = WorldTest;

TEST_F(RankingBoard, NumbersNamedAndAbsentRowsAndBlanksEmptyOnes) {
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

}  // namespace
}  // namespace roadshow
