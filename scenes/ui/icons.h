#pragma once

#include "scenes/ui/painter.h"

namespace roadshow::ui {

enum class Icon {
    None,
    Play,
    Pause,
    Replay,
    Home,
    Next,
    Back,
    Left,
    Right,
    Up,
    Down,
    Close,
    Tick,
    Plus,
    Minus,
    Lock,
    Coin,
    Star,
    Trophy,
    Flag,
    Clock,
    Horn,
    Camera,
    Reset,
    SteeringWheel,
    LeftRight,
    Accelerator,
    Brake,
    Fuel,
    Bike,
    Bicycle,
    Car,
    TukTuk,
    Ship,
    Cannon,
    Gun,
    Missile,
    Heart,
    Hook,
    Seat,
    RotateLeft,
    RotateRight,
    Video,
    Gift,
    Info,
    Shield,
    Power,
    Person,
    Warning,
    Count
};

/// An icon's silhouette, within -1 to 1.
Shape iconShape(Icon icon);
/// The same in white on a square texture, to be tinted.
TextureRef iconTexture(Icon icon);

}  // namespace roadshow::ui
