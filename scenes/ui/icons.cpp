/*
 * Builds icon silhouettes from signed-distance shapes in a square from -1 to 1, y upwards, and
 * paints them as textures. Small functions draw one picture each by joining (`|`), cutting (`-`)
 * and intersecting (`&`) parts; `iconShape` picks one and turns or mirrors it where one drawing
 * serves several icons. `iconTexture` fills the chosen shape. Order matters throughout: a cut goes
 * through what was joined before it and spares what is joined after, and `paired` drops whatever
 * lies left of the axis and mirrors the right half there.
 */
#include "scenes/ui/icons.h"

namespace roadshow::ui {
namespace {

using namespace shape;

constexpr Vec2 Origin{0};

// The ends are round and pass the points by half the width: from -0.66 to 0.66 at width 0.4, the
// bar covers -0.86 to 0.86.
Shape line(Vec2 from, Vec2 to, float width) {
    return stroke({from, to}, width);
}

// Growing pushes the sides out and rounds the corners by the same amount, so corners are given
// that much inside the wanted outline: the tip of `play` at 0.66, grown by 0.18, reaches 0.84.
Shape soft(std::vector<Vec2> corners, float rounding = 0.08f) {
    return polygon(std::move(corners)).grown(rounding);
}

// Signs

Shape play() {
    return soft({{-0.42f, 0.62f}, {0.66f, 0}, {-0.42f, -0.62f}}, 0.18f);
}

Shape arrow() {
    return soft({{0.1f, 0.62f}, {0.76f, 0}, {0.1f, -0.62f}}, 0.13f) | box({-0.3f, 0}, {1.1f, 0.6f}, 0.13f);
}

Shape chevron() {
    return stroke({{-0.25f, 0.62f}, {0.38f, 0}, {-0.25f, -0.62f}}, 0.44f);
}

Shape plus() {
    return line({-0.66f, 0}, {0.66f, 0}, 0.4f) | line({0, -0.66f}, {0, 0.66f}, 0.4f);
}

/// An arrow that runs clockwise round the centre, so many degrees long, with its head at the top.
Shape turning(float sweep) {
    // The head's back is centred on the arc's radius, 0.66, and covers the arc's end at 90
    // degrees. The arc runs anticlockwise from there, which makes the arrow point clockwise.
    const Shape head = soft({{0, 1}, {0.5f, 0.66f}, {0, 0.32f}}, 0.07f);
    return (arc(Origin, 0.66f, 90, 90 + sweep, 0.3f) | head).scaled(0.92f);
}

Shape rotate() {
    // The head lands at 35 degrees and the tail at 195, an arch over the top, so it is moved down
    // towards the middle.
    return turning(160).turned(-55).scaled(1.1f).moved({0, -0.22f});
}

Shape reset() {
    // Two arrows half a turn apart. Their arcs cover 70 to 175 and 250 to 355 degrees, and each
    // head juts into the 75 degrees left before the other's tail.
    return turning(105).turned(-20) | turning(105).turned(160);
}

Shape leftRight() {
    return soft({{0.28f, 0.48f}, {0.86f, 0}, {0.28f, -0.48f}}, 0.11f).paired();
}

Shape info() {
    return circle({0, 0.64f}, 0.23f) | stroke({{-0.2f, 0.12f}, {0.02f, 0.12f}, {0.02f, -0.66f}}, 0.34f) |
           line({-0.26f, -0.7f}, {0.3f, -0.7f}, 0.28f);
}

Shape warning() {
    return soft({{0, 0.76f}, {0.82f, -0.64f}, {-0.82f, -0.64f}}, 0.15f) -
           line({0, 0.34f}, {0, -0.1f}, 0.22f) - circle({0, -0.46f}, 0.13f);
}

Shape power() {
    // The angles run on past 360 so that the sweep stays positive: 130 to 410 is 280 degrees,
    // which leaves 50 to 130 open at the top for the bar.
    return arc({0, -0.08f}, 0.68f, 130, 410, 0.27f) | line({0, 0.8f}, {0, 0.05f}, 0.27f);
}

// Things

Shape home() {
    const Shape roof = soft({{-0.84f, 0.08f}, {0, 0.82f}, {0.84f, 0.08f}});
    return (roof | box({0, -0.3f}, {1.26f, 1}, 0.12f)) - box({0, -0.62f}, {0.4f, 0.86f}, 0.14f);
}

Shape lock() {
    // The shackle is an outlined box whose lower bow, at y = -0.4, is hidden in the body. The
    // keyhole crosses that height, so it is cut after the two are joined; cut from the body alone,
    // it would have the bow showing in it.
    const Shape keyhole = circle({0, -0.22f}, 0.17f) | line({0, -0.25f}, {0, -0.55f}, 0.15f);
    return (box({0, -0.34f}, {1.44f, 1.1f}, 0.2f) | box({0, 0.2f}, {0.82f, 1.2f}, 0.41f).outline(0.23f)) -
           keyhole;
}

Shape trophy() {
    // The rounded box reaches up to 1.4, and the second box cuts it flat at 0.85, so that only the
    // bottom is round. The handles' ends lie just inside the cup's wall at 0.52.
    const Shape cup = box({0, 0.6f}, {1.04f, 1.6f}, 0.5f) & box({0, 0.2f}, {2, 1.3f});
    return (cup - star({0, 0.38f}, 0.28f)) | arc({0.54f, 0.42f}, 0.28f, -100, 100, 0.15f).paired() |
           box({0, -0.4f}, {0.24f, 0.6f}) | box({0, -0.73f}, {0.96f, 0.26f}, 0.1f);
}

Shape flag() {
    Shape cloth = box({0.12f, 0.3f}, {1.5f, 1.1f}, 0.06f);
    // Cuts five cells of a three by three chequer. The step equals the cell's size, so cells meet
    // at their corners. The grid stands 0.02 right of the cloth's centre because the pole covers
    // part of the left border.
    for (const Vec2 square : {Vec2{-1, 1}, {1, 1}, {0, 0}, {-1, -1}, {1, -1}})
        cloth = cloth - box(Vec2{0.14f, 0.3f} + square * Vec2{0.42f, 0.3f}, {0.42f, 0.3f});
    return cloth | line({-0.68f, 0.82f}, {-0.68f, -0.84f}, 0.2f);
}

Shape stopwatch() {
    return ring({0, -0.12f}, 0.7f, 0.22f) | stroke({{0, 0.26f}, {0, -0.12f}, {0.28f, -0.28f}}, 0.18f) |
           line({-0.2f, 0.86f}, {0.2f, 0.86f}, 0.2f);
}

Shape horn() {
    return soft({{-0.4f, 0.05f},
                 {0.02f, 0.16f},
                 {0.36f, 0.54f},
                 {0.36f, -0.54f},
                 {0.02f, -0.16f},
                 {-0.4f, -0.05f}},
                0.06f) |
           circle({-0.66f, 0}, 0.31f) | line({0.66f, 0}, {0.9f, 0}, 0.15f) |
           line({0.64f, 0.34f}, {0.84f, 0.5f}, 0.15f) | line({0.64f, -0.34f}, {0.84f, -0.5f}, 0.15f);
}

Shape camera() {
    // Cutting a ring rather than a disc leaves a solid lens of radius 0.26 inside a gap 0.16 wide.
    return (box({0, -0.1f}, {1.8f, 1.24f}, 0.22f) | box({0, 0.5f}, {0.76f, 0.5f}, 0.16f)) -
           ring({0, -0.08f}, 0.34f, 0.16f);
}

Shape wheel() {
    // The stroke bends at the centre, so pairing it gives three spokes: the one straight down lies
    // on the axis and is its own mirror image.
    return ring(Origin, 0.8f, 0.22f) | circle({0, -0.02f}, 0.27f) |
           stroke({{0.74f, 0.08f}, Origin, {0, -0.74f}}, 0.22f).paired();
}

Shape accelerator() {
    const Shape up = stroke({{-0.58f, -0.24f}, {0, 0.28f}, {0.58f, -0.24f}}, 0.34f);
    return up.moved({0, 0.38f}) | up.moved({0, -0.38f});
}

Shape brake() {
    const Shape mark = line({0, 0.32f}, {0, -0.02f}, 0.2f) | circle({0, -0.32f}, 0.12f);
    return (circle(Origin, 0.62f) - mark) | arc(Origin, 0.86f, -42, 42, 0.18f).paired();
}

Shape fuel() {
    return (box({-0.24f, 0.02f}, {0.98f, 1.64f}, 0.16f) - box({-0.24f, 0.42f}, {0.6f, 0.44f}, 0.06f)) |
           line({-0.78f, -0.78f}, {0.3f, -0.78f}, 0.2f) |
           stroke({{0.25f, 0},
                   {0.46f, -0.06f},
                   {0.48f, -0.5f},
                   {0.64f, -0.58f},
                   {0.8f, -0.48f},
                   {0.8f, 0.36f},
                   {0.54f, 0.64f}},
                  0.15f);
}

Shape heart() {
    // Only the right half counts. The corners at x = -0.5 do not show, but they keep the axis well
    // inside the polygon, so that no edge runs down the middle.
    return (circle({0.4f, 0.3f}, 0.49f) |
            polygon({{-0.5f, 0.3f}, {0.4f, 0.3f}, {0.69f, -0.03f}, {0, -0.76f}, {-0.5f, -0.2f}}).grown(0.05f))
        .paired();
}

Shape hook() {
    // The arc's end at 410 degrees, which is 50, lies at about (0.28, -0.02), where the stroke
    // ends. Moving or resizing one means adjusting the other.
    return ring({0, 0.7f}, 0.18f, 0.16f) | stroke({{0, 0.5f}, {0, 0.2f}, {0.28f, -0.02f}}, 0.25f) |
           arc({0, -0.36f}, 0.44f, 170, 410, 0.26f);
}

Shape seat() {
    return stroke({{-0.48f, 0.3f}, {-0.3f, -0.42f}, {0.56f, -0.34f}}, 0.42f) |
           line({-0.6f, 0.8f}, {-0.59f, 0.76f}, 0.34f) | line({-0.36f, -0.84f}, {0.5f, -0.84f}, 0.16f);
}

Shape video() {
    return box(Origin, {1.8f, 1.36f}, 0.3f) - play().scaled(0.5f);
}

Shape gift() {
    const Shape parcel = box({0, -0.46f}, {1.36f, 0.8f}, 0.1f) | box({0, 0.22f}, {1.64f, 0.38f}, 0.08f);
    // The ribbon is a gap cut through box and lid. The bow is joined afterwards, or the same cut
    // would split it.
    return (parcel - box(Origin, {0.2f, 2})) |
           (ring({0.3f, 0.66f}, 0.2f, 0.15f) | line({0, 0.46f}, {0.2f, 0.5f}, 0.15f)).paired();
}

Shape shield() {
    return soft({{0, 0.8f}, {0.64f, 0.56f}, {0.62f, -0.05f}, {0.4f, -0.48f}, {0, -0.8f}, {-0.4f, 0}}, 0.12f)
               .paired() -
           star({0, 0.06f}, 0.42f);
}

Shape person() {
    // The second box cuts the rounded one flat at y = -0.84, leaving round shoulders with a gap of
    // 0.11 below the head.
    return circle({0, 0.46f}, 0.4f) | (box({0, -0.7f}, {1.44f, 1.3f}, 0.58f) & box({0, -0.3f}, {2, 1.08f}));
}

// Vehicles and weapons

/// Sets a body on two wheels, with a gap around each.
Shape onWheels(Shape body, Vec2 hub, float radius) {
    // `hub` is the right wheel's centre, so its x must be positive; pairing adds the left one. The
    // tyre ends exactly at `radius`, since 0.66 and half of 0.68 make 1. For 0.25, the body is cut
    // back to 0.32 and the hole in the wheel is 0.08.
    return (std::move(body) - circle(hub, radius + 0.07f).paired()) |
           ring(hub, radius * 0.66f, radius * 0.68f).paired();
}

Shape motorbike() {
    const Shape body = soft(
        {{-0.82f, 0.26f}, {-0.2f, 0.12f}, {0.05f, 0.3f}, {0.38f, 0.26f}, {0.16f, -0.36f}, {-0.2f, -0.36f}},
        0.06f);
    // The fork is joined after the wheels' gaps are cut, so it reaches the hub unbroken.
    return onWheels(body, {0.62f, -0.32f}, 0.35f) |
           stroke({{0.62f, -0.32f}, {0.34f, 0.54f}, {0.12f, 0.58f}}, 0.14f) | circle({0.52f, 0.34f}, 0.12f);
}

Shape bicycle() {
    // The frame has to reach both hubs, so no gaps are cut round these wheels. Its six points draw
    // five tubes in one line, passing the seat and the pedals twice.
    return ring({0.58f, -0.26f}, 0.35f, 0.12f).paired() |
           stroke({{-0.28f, 0.24f},
                   {-0.58f, -0.26f},
                   {-0.04f, -0.26f},
                   {0.38f, 0.24f},
                   {-0.28f, 0.24f},
                   {-0.04f, -0.26f}},
                  0.1f) |
           stroke({{0.58f, -0.26f}, {0.3f, 0.54f}, {0.52f, 0.58f}}, 0.11f) |
           stroke({{-0.28f, 0.24f}, {-0.34f, 0.44f}, {-0.5f, 0.45f}, {-0.18f, 0.45f}}, 0.12f);
}

Shape car() {
    const Shape cabin = soft({{-0.66f, 0.05f}, {-0.44f, 0.48f}, {0.2f, 0.48f}, {0.54f, 0.05f}});
    // The strip taken out of the glass is not cut from the cabin later, and so stands as the
    // pillar between two windows.
    const Shape glass = polygon({{-0.52f, 0.12f}, {-0.37f, 0.42f}, {0.16f, 0.42f}, {0.4f, 0.12f}}) -
                        box({-0.1f, 0}, {0.1f, 2});
    return onWheels((cabin | box({0, -0.14f}, {1.94f, 0.52f}, 0.18f)) - glass, {0.52f, -0.38f}, 0.25f);
}

Shape tukTuk() {
    const Shape body = soft({{-0.76f, -0.42f},
                             {-0.76f, 0.5f},
                             {-0.62f, 0.66f},
                             {0.42f, 0.66f},
                             {0.66f, 0.05f},
                             {0.8f, -0.15f},
                             {0.76f, -0.42f}});
    const Shape openings =
        box({-0.38f, 0.26f}, {0.5f, 0.46f}, 0.08f) |
        soft({{0.06f, 0.45f}, {0.32f, 0.45f}, {0.46f, 0.06f}, {0.26f, -0.24f}, {0.06f, -0.24f}}, 0.04f);
    return onWheels(body - openings, {0.54f, -0.54f}, 0.24f);
}

Shape ship() {
    return soft({{-0.88f, -0.2f}, {0.9f, -0.14f}, {0.56f, -0.64f}, {-0.7f, -0.64f}}, 0.06f) |
           (box({-0.1f, 0.14f}, {1.1f, 0.34f}, 0.07f) - line({-0.44f, 0.14f}, {0.24f, 0.14f}, 0.11f)) |
           box({-0.2f, 0.5f}, {0.32f, 0.48f}, 0.06f);
}

Shape cannon() {
    // The barrel is drawn level and then raised by 28 degrees. Its breech is the round end of a
    // line as thick as the taper's wide end, 0.66.
    const Shape barrel = line({-0.5f, 0}, {0, 0}, 0.66f) |
                         polygon({{0, 0.33f}, {0.8f, 0.22f}, {0.8f, -0.22f}, {0, -0.33f}}) |
                         box({0.82f, 0}, {0.2f, 0.62f}, 0.07f);
    return (barrel.turned(28).moved({0, 0.16f}) - circle({-0.16f, -0.42f}, 0.5f)) |
           ring({-0.16f, -0.42f}, 0.28f, 0.27f);
}

Shape sights() {
    const Shape hairs = line({0.42f, 0}, {0.88f, 0}, 0.18f).paired();
    return ring(Origin, 0.64f, 0.18f) | circle(Origin, 0.15f) | hairs | hairs.turned(90);
}

Shape missile() {
    // Right of the axis this is a sliver of a circle centred at x = -1.25, 0.3 wide at most.
    // Paired, it is a lens with points at about y = 1.07 and -0.77, and the box cuts the lower one
    // off at -0.55.
    const Shape body = circle({-1.25f, 0.15f}, 1.55f).paired() & box({0, 0.35f}, {2, 1.8f});
    const Shape fins =
        soft({{0.2f, -0.05f}, {0.52f, -0.4f}, {0.52f, -0.68f}, {0.2f, -0.48f}}, 0.04f).paired();
    // Upright, nose and flame reach about 1.07 from the centre, beyond the square's sides. The
    // turn aims them at its corners, where they fit.
    return ((body - circle({0, 0.35f}, 0.13f)) | fins | line({0, -0.74f}, {0, -0.98f}, 0.18f)).turned(-45);
}

}  // namespace

Shape iconShape(Icon icon) {
    // There is no default case, so a compiler that checks switches over enums can report an icon
    // left out here.
    switch (icon) {
        case Icon::Play: return play();
        case Icon::Pause: return box({0.38f, 0}, {0.48f, 1.5f}, 0.14f).paired();
        // Mirrored last, so the arrow runs anticlockwise and its head, turned to 65 degrees, ends
        // up at 115.
        case Icon::Replay: return turning(285).turned(-25).mirrored();
        case Icon::Home: return home();
        case Icon::Next: return arrow();
        case Icon::Back: return arrow().mirrored();
        case Icon::Left: return chevron().mirrored();
        case Icon::Right: return chevron();
        case Icon::Up: return chevron().turned(90);
        case Icon::Down: return chevron().turned(-90);
        case Icon::Close: return plus().turned(45).scaled(1.08f);
        case Icon::Tick: return stroke({{-0.66f, -0.02f}, {-0.2f, -0.5f}, {0.68f, 0.5f}}, 0.4f);
        case Icon::Plus: return plus();
        case Icon::Minus: return line({-0.66f, 0}, {0.66f, 0}, 0.4f);
        case Icon::Lock: return lock();
        case Icon::Coin: return circle(Origin, 0.9f) - ring(Origin, 0.68f, 0.08f) - star(Origin, 0.48f);
        // The top point is a full radius from the centre but the lowest two only 0.81 of it down,
        // so the star is set a little low to look centred.
        case Icon::Star: return star({0, -0.06f}, 0.86f).grown(0.1f);
        case Icon::Trophy: return trophy();
        case Icon::Flag: return flag();
        case Icon::Clock: return stopwatch();
        case Icon::Horn: return horn();
        case Icon::Camera: return camera();
        case Icon::Reset: return reset();
        case Icon::SteeringWheel: return wheel();
        case Icon::LeftRight: return leftRight();
        case Icon::Accelerator: return accelerator();
        case Icon::Brake: return brake();
        case Icon::Fuel: return fuel();
        case Icon::Bike: return motorbike();
        case Icon::Bicycle: return bicycle();
        case Icon::Car: return car();
        case Icon::TukTuk: return tukTuk();
        case Icon::Ship: return ship();
        case Icon::Cannon: return cannon();
        case Icon::Gun: return sights();
        case Icon::Missile: return missile();
        case Icon::Heart: return heart();
        case Icon::Hook: return hook();
        case Icon::Seat: return seat();
        case Icon::RotateLeft: return rotate().mirrored();
        case Icon::RotateRight: return rotate();
        case Icon::Video: return video();
        case Icon::Gift: return gift();
        case Icon::Info: return info();
        case Icon::Shield: return shield();
        case Icon::Power: return power();
        case Icon::Person: return person();
        case Icon::Warning: return warning();
        case Icon::None:
        case Icon::Count: break;
    }
    // A point far outside the square: still a valid shape to combine or paint, but one that leaves
    // the texture empty.
    return circle({0, 100}, 0);
}

TextureRef iconTexture(Icon icon) {
    return cached(formatted("{}", icon), [icon] {
        constexpr int Side = 160;
        // The ground is white at no opacity, so filtering at the edges blends in no dark colour
        // and a tint applies evenly. At 160 pixels for 2 units, a pixel is 0.0125 units.
        return Painter{Side, Side, colors::White.withAlpha(0)}.fill(iconShape(icon), colors::White).finish();
    });
}

}  // namespace roadshow::ui
