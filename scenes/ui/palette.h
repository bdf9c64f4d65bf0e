// The colours of every screen.
#pragma once

#include "core/state/engine.h"

namespace roadshow::ui {

inline constexpr Color White = colors::White;
inline constexpr Color Ink = rgb(0x16234a);    ///< Outlines, and text on light panels.
inline constexpr Color Navy = rgb(0x27408b);   ///< Dialogs and cards.
inline constexpr Color Cream = rgb(0xfff6e0);  ///< Light panels.
inline constexpr Color Mist = rgb(0xc4d6ff);   ///< Lesser text on dark panels.
inline constexpr Color Sky = rgb(0x62c8ff);
inline constexpr Color Glass = Ink.withAlpha(0.62f);  ///< Panels and controls that lie over the world.

inline constexpr Color Blue = rgb(0x2b9cf5);
inline constexpr Color Green = rgb(0x4cc63a);  ///< The way on.
inline constexpr Color Orange = rgb(0xff8f1f);
inline constexpr Color Red = rgb(0xf2484b);
inline constexpr Color Gold = rgb(0xffcb2e);
inline constexpr Color Purple = rgb(0x9a62f0);
inline constexpr Color Grey = rgb(0x8794b0);

}  // namespace roadshow::ui
