#pragma once

#include <map>
#include <memory>

#include "scenes/gameplay/stage.h"
#include "scenes/kit/curve.h"
#include "scenes/levels/fares/travellers.h"

namespace roadshow::fares {

/// The town as the level's round needs it, with its traffic, its coins, and the player's tuk-tuk at the
/// start. Stops are counted from 0.
class FareTown {
public:
    explicit FareTown(Stage& stage);

    const Round& round;

    Object tukTuk() const { return tukTuk_; }
    /// Where the tuk-tuk stands at a stop.
    Spot spot(int stop) const;
    /// Makes an object the goal, with a beacon over it and arrows along the way to it.
    void signpost(Object marker, int stop) const;
    /// What one of a stop's people does in a scene of so many seconds.
    Walk walk(int stop, int place, float seconds) const;
    /// A stop's cut-scene camera, hidden, with its caption and its sound.
    Object addScene(int stop) const;

    /// Dresses the station that takes coins, and returns where to stand at its pumps.
    Spot addPaidStation(int price) const;
    /// The attendant's scene at that station, hidden.
    Object addPaidService(int price) const;

private:
    struct Street {
        Cell from, to;
    };

    static std::vector<std::vector<Street>> waysOf(const Round& round);
    TownPlan plan() const;
    Spot atPumps(Cell block) const;
    Character characterAt(int stop, int person) const;
    Curve routeTo(int stop) const;
    Object addSceneAt(Object parent, const Spot& spot, bool pumps, const std::string& line) const;
    void addSign(Cell block, const std::string& text, Color color) const;
    void addTukTuk();
    void dressStop(int stop) const;

    Stage& stage_;
    std::vector<std::vector<Street>> ways_;
    Town town_;
    Object tukTuk_;
    std::map<int, Object> riders_;  ///< By their look.
    /// The cameras of the scenes at the kerb, whose stop names the fuel gauge would cover on a narrow screen.
    std::shared_ptr<std::vector<Object>> kerbsideShots_ = std::make_shared<std::vector<Object>>();
};

}  // namespace roadshow::fares
