// Small switches and fixed placements for the pieces of a model.
#pragma once

#include "core/state/engine.h"

namespace roadshow {

/// A trigger that hides whatever enters it tagged "Marnu".
class active final : public Component {
    void onTrigger(const Contact& contact) override;
};

/// Shows and hides a part within each frame, so that it reacts to both but is never seen.
class boas final : public Component {
public:
    Object part;

private:
    void onFrame() override { part.show().hide(); }
};

/// Takes the five tyres off a vehicle when told to.
class ok final : public Component {
public:
    static constexpr int TyreCount = 5;

    Objects trye;

    void end();

    const Operations& operations() const override;
};

/// Puts a lowered part in its place.
class downpos final : public Component {
    void onStart() override { self().setLocalPosition({2.46f, -0.452f, 1.514f}); }
};

/// Puts a pedal in its place.
class padelpos final : public Component {
public:
    static constexpr Vec3 Place{0.0082f, -0.154f, 0.71f};

private:
    void onStart() override { self().setLocalPosition(Place); }
};

/// Brings a pedal back to level every fifth frame, however its crank has turned.
class pedal_straight final : public Component {
    void onFrame() override;

    int i = 0;  ///< Frames so far.
};

/// Makes the figure on its object stand still at the start.
class Testscript final : public Component {
    void onStart() override;
};

// Labels for a signpost, a camera mount and a tuk-tuk's wheel. They do nothing.
class direction final : public Component {};
class camroatation final : public Component {};
class tuktukwhell final : public Component {};

}  // namespace roadshow
