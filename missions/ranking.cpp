/*
 * Numbers the rows of a board and writes numbers and names into text objects found by name.
 */
#include "missions/ranking.h"

#include "platform/ui/text.h"

namespace roadshow {

void BOARD::onStart() {
    for (int row = 0; row < Ranking_list::Rows; ++row)
        RANKS_[row] = NAMES_[row] == "" ? "" : std::to_string(row + 1);
    SetData();
}

void BOARD::SetData() {
    for (int row = 0; row < Ranking_list::Rows; ++row) {
        find(formatted("rank{}", row + 1)).get<Text>().text = NAMES_[row] == "" ? "" : RANKS_[row] + ".";
        find(formatted("name{}", row + 1)).get<Text>().text = NAMES_[row].value_or("");
    }
}

}  // namespace roadshow
