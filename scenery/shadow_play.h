// The moving parts of the 2D light scene.
#pragma once

#include "core/state/engine.h"

namespace roadshow {

inline constexpr const char* FlatLightName = "2DLight";

/// Keeps the up axis of one of its children pointing at the light.
class LightFollower : public Component {
protected:
    explicit LightFollower(std::string_view childName) : childName_(childName) {}

private:
    void onFrame() override;

    std::string_view childName_;
    Object LightTarget;
    Object child_;
};

/// Turns the outline of a round caster, its child "collider", broadside to the light.
class IntelliderCircle final : public LightFollower {
public:
    IntelliderCircle() : LightFollower("collider") {}
};

/// The same for a caster with corners.
class IntelliderCovenx final : public LightFollower {
public:
    IntelliderCovenx() : LightFollower("collider") {}
};

/// Keeps a soft shadow, its child "smooth", on the far side from the light.
class SmoothShadowFollow final : public LightFollower {
public:
    SmoothShadowFollow() : LightFollower("smooth") {}
};

/// Lets "square", six copies of it and "line" fall through the scene and come back at the top. The square
/// has to be spawned from a template.
class SpawnCasters final : public Component {
public:
    static constexpr int CasterCount = 7;

    Objects casters;
    Object line;

private:
    void onStart() override;
    void onFrame() override;
};

}  // namespace roadshow
