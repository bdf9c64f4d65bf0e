// The ways that the guidance leads along where a straight line would cross what stands between.
#pragma once

#include <vector>

#include "core/state/engine.h"

namespace roadshow {

/// The streets of a place, as the guide arrow and the minimap lead the player along them. Each run is
/// straight; runs that meet share an end.
class StreetMap final : public Component {
public:
    struct Run {
        Vec3 from, to;
        bool oneWay = false;  ///< Driven only from `from` to `to`, as a course's lap is.
    };

    std::vector<Run> runs;

    /// From one point to another over the streets of every running one: the corners to pass, and `to` last.
    /// It is `to` alone where the streets lead no nearer, or no street is running.
    static std::vector<Vec3> way(Vec3 from, Vec3 to);
    /// The point so many metres along a way that starts at `from`; its end if the way is shorter.
    static Vec3 along(Vec3 from, const std::vector<Vec3>& way, float distance);

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace roadshow
