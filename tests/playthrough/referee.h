#pragma once

#include <map>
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
    /// It is a foul once it has held for so many real seconds on end.
    void forbid(const std::string& what, bool holds, float grace = 0);

    const Driver& driver_;
    int loadCount_ = 0;
    double nextLook_ = 0;
    float startHeight_ = 0;
    std::map<std::string, double> since_;
    std::map<std::string, std::string> fouls_;  ///< Each kind, and where it was first seen.
};

}  // namespace roadshow
