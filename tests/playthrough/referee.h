#pragma once

#include <map>
#include <optional>
#include <string>

#include "tests/playthrough/driver.h"

namespace roadshow {

/// The objects of the buttons that a finger can reach now.
Objects reachableButtons();

/// Watches a run, whoever plays it, for the states that a player must never be left in.
class Referee {
public:
    explicit Referee(const Driver& driver) : driver_(driver) {}

    /// To be called after every frame.
    void look();
    /// What went wrong, with the dropped callbacks.
    std::vector<std::string> fouls() const;

private:
    void lookAtNewLevel();
    void lookAtVehicle();
    void lookAtLevel(const Objects& buttons);
    /// While the pause dialog is up, the level stands where the pause found it.
    void lookAtPause(bool paused);
    /// It is a foul once it has held for so many real seconds on end.
    void forbid(const std::string& what, bool holds, float grace = 0);

    const Driver& driver_;
    int loadCount_ = 0;
    double nextLook_ = 0;
    float startHeight_ = 0;
    std::map<std::string, double> since_;

    /// The level's clock, and where each body is (nowhere once it is gone).
    struct Standing {
        float timer = 0;
        std::vector<std::optional<Vec3>> places;
        bool operator==(const Standing&) const = default;
    };
    Standing standing() const;
    Objects bodies_;  ///< All those that there were when the pause began.
    std::optional<Standing> pausedAt_;
    std::map<std::string, std::string> fouls_;  ///< Each kind, and where it was first seen.
};

}  // namespace roadshow
