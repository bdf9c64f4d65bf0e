#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/state/engine.h"

namespace roadshow {

/// The standings that every ranking board shows. An entry is absent until it is filled in.
struct Ranking_list {
    static constexpr int Rows = 8;
    using Column = std::array<std::optional<std::string>, Rows>;

    Column RANKS_;
    Column NAMES_;
};

/// Writes the standings into the texts of the objects "rank1" to "rank8" and "name1" to "name8". A row whose
/// name is empty stays blank; one whose name is absent is still numbered.
class BOARD final : public Component {
public:
    List<std::string> RANKS_ = List<std::string>(Ranking_list::Rows);

    void SetData();

private:
    void onStart() override;

    const Ranking_list::Column& NAMES_ = service<Ranking_list>().NAMES_;
};

}  // namespace roadshow
