/*
 * Builds the ranking board as a dialog with one plate for each row of Ranking_list. The rank and
 * name labels start empty and are named by number, and the BOARD component is added once they all
 * exist. A notice over the first row is shown for as long as the list holds no name.
 */
#include <algorithm>

#include "missions/ranking.h"
#include "scenes/kit/wiring.h"
#include "scenes/screens.h"
#include "scenes/ui/menu_button.h"
#include "scenes/ui/ui_kit.h"

namespace roadshow {
namespace {

constexpr std::array Medals{ui::Gold, rgb(0xdde3ea), rgb(0xe39a5c)};
constexpr float FirstRow = 2.8f, RowPitch = 0.84f;

// Rows count from 0 but label names from 1: row 1 lies at 2.8 - 0.84 = 1.96 and holds rank2 and
// name2. The first three rows take a medal colour and a trophy, later ones a flag.
void addRow(Object board, std::size_t row) {
    const Object line = ui::plate(board, "Row", {0, FirstRow - RowPitch * row}, {8.4f, 0.74f});
    const Color color = row < Medals.size() ? Medals[row] : ui::Mist;
    ui::label(line, "", {-3.5f, 0}, {.color = color, .name = formatted("rank{}", row + 1)});
    ui::label(line, "", {-2.7f, 0}, {.align = platform::Align::Left, .name = formatted("name{}", row + 1)});
    ui::icon(line, row < Medals.size() ? ui::Icon::Trophy : ui::Icon::Flag, {3.6f, 0}, 0.52f, color);
}

// A missing name and an empty one both count as no record.
bool noRecords() {
    const Ranking_list::Column& names = service<Ranking_list>().NAMES_;
    return std::ranges::all_of(names, [](const auto& name) { return name.value_or("").empty(); });
}

/// Until somebody is on the board, its first row says so, softer than a name would be.
void addNoRecordsNotice(Object board) {
    const Object notice = ui::label(board, "No records yet", {0, FirstRow},
                                    {.size = 0.42f, .color = ui::Mist.withAlpha(0.75f), .name = "NoRecords"});
    showWhile(board, notice, noRecords);
}

}  // namespace

void buildRanking() {
    const Object screen = overlay::create("Ranking");
    ui::backdrop(screen);
    const Object board = ui::dialog(screen, "Board", {9.4f, 8.2f}, "RANKING");
    for (std::size_t row = 0; row < Ranking_list::Rows; ++row) addRow(board, row);
    board.add<BOARD>();
    addNoRecordsNotice(board);
    ui::menuButton(screen);
}

}  // namespace roadshow
