// The colours of the toy world. Shade or mix these before inventing another.
#pragma once

#include <array>

#include "core/state/engine.h"
#include "platform/math/color.h"

namespace roadshow::palette {

// Paint.
inline constexpr Color Red = rgb(0xe2453c);
inline constexpr Color Orange = rgb(0xf58a2b);
inline constexpr Color Yellow = rgb(0xffc933);
inline constexpr Color Lime = rgb(0xa5d842);
inline constexpr Color Green = rgb(0x37ad5c);
inline constexpr Color Teal = rgb(0x22b3ab);
inline constexpr Color SkyBlue = rgb(0x62bdf0);
inline constexpr Color Blue = rgb(0x2f7ad9);
inline constexpr Color Navy = rgb(0x2b3f6b);
inline constexpr Color Purple = rgb(0x8b5cc9);
inline constexpr Color Pink = rgb(0xf487ae);
inline constexpr Color Cream = rgb(0xf7ebcd);
inline constexpr Color White = rgb(0xf5f6f2);
inline constexpr Color Grey = rgb(0x8d949e);
inline constexpr Color Charcoal = rgb(0x3a3f4a);
inline constexpr Color Black = rgb(0x1e2127);
// likenessOf dresses a look in entry look * 4 % size, which reaches all nine because 4 and 9 share
// no factor. With eight entries it would reach only two of them, 0 and 4. Order counts as well:
// moving an entry changes the shirts of existing looks.
inline constexpr std::array Paints{Red, Orange, Yellow, Green, Teal, SkyBlue, Blue, Purple, Pink};

// Ground.
inline constexpr Color Grass = rgb(0x72b150);
// Also the stroke of a track on the minimap, so a change here shows there too.
inline constexpr Color Sand = rgb(0xe9cf94);
inline constexpr Color Snow = rgb(0xeef4fa);
inline constexpr Color Dirt = rgb(0xb89163);
inline constexpr Color Soil = rgb(0x7a5638);
inline constexpr Color Rock = rgb(0x97959a);
// Road pieces take this only when their style brings no surface material; with one they are
// coloured white instead.
inline constexpr Color Asphalt = rgb(0x626773);
inline constexpr Color Paving = rgb(0xcfc9bd);
inline constexpr Color Concrete = rgb(0xb9bbbb);
inline constexpr Color Water = rgb(0x2fa3d6);
inline constexpr Color RoadPaint = rgb(0xf2f1e8);

// Growing things.
inline constexpr Color Leaf = rgb(0x55a844);
inline constexpr Color PineLeaf = rgb(0x2e8256);
inline constexpr Color Bark = rgb(0x7c5636);
inline constexpr Color Straw = rgb(0xe8c45c);

// Building materials.
inline constexpr Color Wood = rgb(0xc8965a);
inline constexpr Color DarkWood = rgb(0x7f5a3a);
inline constexpr Color Brick = rgb(0xc0654b);
inline constexpr Color Tile = rgb(0xcf5b40);
inline constexpr Color Slate = rgb(0x566479);
inline constexpr Color Steel = rgb(0xa9b3bf);
inline constexpr Color Chrome = rgb(0xdde3ea);
inline constexpr Color Rubber = rgb(0x2a2c31);
inline constexpr Color Glass = rgb(0x5b8fb5);
inline constexpr Color Gold = rgb(0xffc21f);
inline constexpr Color LampLight = rgb(0xffeeb0);
inline constexpr std::array Walls{rgb(0xf6e7c6), rgb(0xf3c689), rgb(0xeda58c), rgb(0xb4d9c6),
                                  rgb(0xaccbe8), rgb(0xf2efe8), rgb(0xd98a6a), rgb(0xf5da7a)};
inline constexpr std::array Roofs{Tile, Slate, rgb(0xa8483c), rgb(0x3f7f86), rgb(0x8a5f48)};

// People.
inline constexpr std::array Skins{rgb(0xf6cfae), rgb(0xe5b088), rgb(0xc68a5e), rgb(0x96613f), rgb(0x6f462e)};
// The same holds here. addSpectator draws from it as well, for the strip of hair on the heads of a
// crowd.
inline constexpr std::array Hairs{rgb(0x2b2320), rgb(0x5a3a24), rgb(0xa8632e), rgb(0xe3c16f), rgb(0xc9c9cc)};

}  // namespace roadshow::palette
