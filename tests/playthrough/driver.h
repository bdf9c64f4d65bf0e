// A player for tests. It reads the world as a player reads the screen, and acts only by touching visible
// controls.
#pragma once

#include <array>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <span>

#include "core/state/game_manager.h"
#include "platform/runtime/random.h"
#include "platform/runtime/world.h"

namespace roadshow {

enum class Outcome { Open, Won, Lost };

const char* nameOf(Outcome outcome);
/// The end dialogs of a level, by the outcome that each shows.
inline constexpr std::array WinDialogs{"LevelCompleteDialog", "GameCompleteDialog"};
inline constexpr std::array LossDialogs{"GameOverDialog", "LevelOverDialog", "TimeOverDialog"};
/// Whether one of a level's sliding dialogs is on the screen.
bool dialogIsOpen(const char* name);

/// Thrown when the driver cannot do what it was told.
class GaveUp : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using Route = std::vector<Vec3>;

/// How to take a route.
struct Pace {
    float top = 45;       ///< km/h.
    float cornering = 4;  ///< The sideways acceleration to slow down to in bends, in metres a second squared.
    float braking = 4;    ///< The deceleration that it plans with.
    float lookAhead = 3.5f;     ///< Metres to the point it steers for, at rest; it grows with speed.
    bool stops = false;         ///< At the end; otherwise it arrives at speed.
    bool mindsTraffic = false;  ///< Keeps behind cars tagged "TrafficCar", and gives way to them.
};

/// How a person's hand falls short of the plan: the handicap of the human-like driver. A plain driver has
/// none of it.
struct Hand {
    float reaction = 0.3f;  ///< Real seconds between deciding on a touch and its landing, or its lifting.
    float shortestTouch = 0.15f;  ///< Real seconds that a finger stays down at the least.
    float misjudgement = 0.25f;   ///< The share of a turn or an aim that each decision may be off by.
};

/// One run of the whole game in a world of its own. Every call that takes time runs the frames itself.
class Driver {
public:
    static constexpr float FramesASecond = 30;

    /// With no data folder, progress is kept in memory. With a hand, it plays as a person does: late, in
    /// coarse touches, and a little off in every judgement.
    explicit Driver(std::uint64_t seed = 1, const std::filesystem::path& dataFolder = {},
                    std::optional<Hand> hand = std::nullopt);

    platform::World world;
    /// Real seconds of a frame. A slow machine's frames are longer; the game must play the same.
    float frameTime = 1 / FramesASecond;
    std::function<void()> afterFrame;
    std::function<void(std::string_view label)> onSnap;

    void openLevel(int mode, int level, int vehicle = -1);
    void openScreen(std::string_view name);
    /// Confirms the briefing, if the level has one, and waits for the clock to start.
    void begin();
    /// Follows a plan until it is done and an end dialog opens, or until so much game time has passed. The
    /// plan is cut short wherever it is when a dialog opens.
    Outcome play(const std::function<void(Driver&)>& plan, float gameSeconds = 600);
    /// Which end dialog is on the screen.
    Outcome outcome() const;

    // Time, in game seconds.
    void step();
    void wait(float seconds);
    void waitUntil(const std::function<bool()>& condition, const char* what, float timeout = 30);
    void waitForScene(int index);
    /// Asks for a picture, if pictures are being taken.
    void snap(std::string_view label);

    // Touch.
    /// The control of this name that a finger can reach; empty if there is none.
    Object control(std::string_view name) const;
    bool canTouch(Object control) const;
    bool canTouch(std::string_view name) const { return static_cast<bool>(control(name)); }
    /// Waits until the control can be reached and stands still, and taps it.
    void tap(std::string_view name);
    void tap(Object control);
    /// Keeps a finger on a control whenever it can be reached, or lifts it. It runs no frame.
    void hold(Object control, bool held = true);
    void hold(std::string_view name, bool held = true);
    /// Holds a control until the condition is met.
    void holdUntil(std::string_view name, const std::function<bool()>& condition, float timeout = 30);
    void letGo();
    /// An angle or an amount as this player judges it: off by this decision's error, which a new decision
    /// draws anew. The plain driver judges exactly.
    float judged(float amount) const { return amount * (1 + error_); }
    /// Real seconds from a decision to its touch.
    float reaction() const { return hand_ ? hand_->reaction : 0; }
    /// Starts a new decision, with an error of its own.
    void decideAfresh();
    /// Slides a finger between two screen points.
    void drag(Vec2 from, Vec2 to, float seconds = 0.6f);
    /// Drags an object onto a point of the world, as the main camera shows it.
    void drag(Object object, Vec3 onto, float seconds = 0.6f);

    // Driving, with the four buttons.
    Object vehicle() const;
    float speed() const;          ///< km/h, negative when backing up.
    Object goal() const;          ///< What the guide arrow points at; empty if nothing.
    float metresASecond() const;  ///< Whichever way it goes.
    /// Degrees to the right of the vehicle's nose.
    float bearingTo(Vec3 point) const;
    bool hasControl() const;
    void waitForControl(float timeout = 30);
    /// One frame of heading for a point at a speed; it backs out when it is stuck or cannot make the turn.
    void driveTowards(Vec3 point, float kmh);
    /// The two halves of that, for plans of their own. They run no frame.
    void steerTowards(Vec3 point, bool backingUp = false);
    void holdSpeed(float kmh);
    /// Each returns at the end of the way, or as soon as the controls are taken away.
    void follow(const Route& route, const Pace& pace = {});
    void driveTo(Vec3 point, const Pace& pace = {}) { follow({point}, pace); }
    /// Comes in along the spot's heading after the route, and stops on it.
    void park(Route route, const Spot& spot, Pace pace = {});
    void brake();

private:
    struct Finger {
        int id;
        double since;  ///< Real time at which it lands.
    };
    /// A touch on its way from the plan to the screen.
    struct Touch {
        enum Kind { Down, Move, Up } kind;
        int finger;
        Vec2 point{0};
        double due;  ///< Real time.
    };

    // Every touch passes through these, which hold it back as long as the hand is slow.
    void press(int finger, Vec2 point);
    void slide(int finger, Vec2 point);
    void lift(int finger);
    void queue(Touch touch);
    /// Feeds the touches that are due.
    void deliver();
    /// Until every touch decided on has landed.
    void waitForTheHand();

    void tapWhenStill(const std::function<Object()>& control, std::string_view name);

    std::optional<Hand> hand_;
    Dice judgement_;
    float error_ = 0;
    std::deque<Touch> touches_;
    std::map<int, double> landed_;  ///< When each finger that is down, or on its way down, lands.
    bool steering_ = false;         ///< A steering button is held, so a steering decision is under way.
    std::map<std::uint32_t, Finger> fingers_;  ///< By the id of the control that each is on.
    int lastFinger_ = 0;
    std::optional<double> playUntil_;
    float stuckFor_ = 0;
    double backUpUntil_ = 0;
};

}  // namespace roadshow
