// People, 1.8 m tall, with their origin between their feet and facing along z. Any whole number is a `look`:
// it chooses their skin, hair and clothes.
#pragma once

#include <optional>

#include "scenes/kit/model.h"

namespace roadshow {

enum class Stance { Idle, Walk, Run, Wave, Sit, Cheer, Carry };
enum class Outfit { Casual, Worker, Farmer };

struct Appearance {
    int look = 0;
    Outfit outfit = Outfit::Casual;
    std::optional<Color> shirt;
};

/// What a look makes of a figure: its colours and its cut, as its mesh and its portrait show them.
struct Likeness {
    Outfit outfit{};
    Color skin, hair, shirt, trousers, shoes;
    std::optional<Color> cap;  ///< A peaked cap or a helmet; a farmer wears a straw hat instead.
    bool longHair = false;
    bool skirt = false, bareLegs = false;
    float sleeve = 0;  ///< Its length, in metres.
};
Likeness likenessOf(const Appearance& appearance);

/// A figure named "Person" whose `Clips` are "idle", "walk" (for about 1.4 m/s), "run", "wave", "sit",
/// "cheer" and "carry"; the one for `stance` plays whenever it is shown. Seated, its origin is on the seat,
/// under its hips. It has no collider.
Object addPerson(Object parent, const Spot& spot = {}, const Appearance& appearance = {},
                 Stance stance = Stance::Idle);

/// The same figure standing still in one mesh, for bystanders and passengers.
Model bystander(const Appearance& appearance = {}, Stance stance = Stance::Idle);

/// Adds a figure of few faces, seated at `seat`, to a mesh of a crowd that is seen from afar.
void addSpectator(MeshBuilder& crowd, Vec3 seat, Dice& dice);

}  // namespace roadshow
