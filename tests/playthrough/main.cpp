// Plays levels with the test driver and prints a line for each.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <ctime>
#include <fstream>
#include <iostream>

#include "platform/runtime/heap.h"
#include "platform/window/display.h"
#include "platform/window/screen.h"
#include "scenes/catalogue.h"
#include "tests/playthrough/menus.h"
#include "tests/playthrough/plans.h"
#include "tests/playthrough/sightline.h"
#include "tests/playthrough/soak.h"

using namespace roadshow;
using platform::Display;

namespace {

// What the command line asks for, with the defaults used where it says nothing. A mode or level of
// 0 means that none was named, and an empty screen or shots means that the option was not given.
// The size must hold two numbers, since the code that sets the screen reads both without checking.
struct Options {
    int mode = 0;
    int level = 0;
    int vehicle = -1;
    std::uint64_t seed = 1;
    bool menus = false;
    bool idle = false;
    bool human = false;
    float framesASecond = Driver::FramesASecond;
    bool bench = false;
    bool soak = false;
    bool trace = false;
    bool sight = false;
    std::string screen;
    std::filesystem::path shots;
    float shotEvery = 20;
    std::vector<int> size{1280, 720};
};

// Runs from its construction on a clock that is never set back, so replacing it with a new one
// restarts it.
class Stopwatch {
public:
    double milliseconds() const {
        return std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
    }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point start_ = Clock::now();
};

/// The most memory that the process has held since this was last asked.
double takePeakMegabytes() {
    // The peak is read before it is reset. Writing 5 to clear_refs makes Linux lower VmHWM to what
    // the process holds now, so each call covers the time since the one before, and the first
    // covers the time since the launch.
    const double peak = megabytesOf("VmHWM:");
    std::ofstream{"/proc/self/clear_refs"} << "5";
    return peak;
}

/// Since the process was launched, the loading of its libraries included. It may read one clock tick too
/// long.
double millisecondsAlive() {
    constexpr int StartTimeField = 22;
    // Each read overwrites the last, so after 22 of them the field holds the start time, in clock
    // ticks since boot. Splitting at blanks counts rightly as long as the process name, which is
    // field 2, has none in it.
    std::ifstream stat{"/proc/self/stat"};
    std::string field;
    for (int number = 0; number < StartTimeField; ++number) stat >> field;
    timespec now{};
    // The start time counts from boot with any suspended time included, and so does this clock.
    // With 100 ticks a second, a start at 250000 is 2500 s; if the clock now says 2501.2 s, the
    // result is 1200 ms.
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double launched = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return (static_cast<double>(now.tv_sec) - launched) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Takes its own copy to sort. The position is rounded down, with no averaging between neighbours:
// the 0.5 share of ten values is at 4.5, so it gives the fifth smallest. No values give 0.
double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.empty() ? 0
                          : values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

/// Keeps how long each frame took, and draws each one first if it is given a display.
class FrameTimes {
public:
    explicit FrameTimes(Display* display) : display_(display) {}

    void afterFrame() {
        if (display_) {
            display_->draw();
            display_->finish();
        }
        // The exchange starts the next frame's watch before the old one is read, so no time is
        // lost between frames. Drawing comes before this and is counted; whatever the caller does
        // after this method counts towards the next frame. The first entry runs from the
        // construction of this object.
        times_.push_back(std::exchange(watch_, {}).milliseconds());
        const double busy = threadMilliseconds();
        busyTimes_.push_back(busy - std::exchange(busy_, busy));
    }

    /// The first frame is the one that builds the scene.
    double loadMilliseconds() const { return times_.empty() ? 0 : times_.front(); }

    // Not to be called twice for the same frames, since reading the peak memory also resets it.
    std::string figures() {
        const std::vector<double> frames = played(times_), busy = played(busyTimes_);
        return formatted(" frame_ms_median={:.1f} frame_ms_p99={:.1f} peak_mb={:.0f} busy_ms_median={:.1f}",
                         percentile(frames, 0.5), percentile(frames, 0.99), takePeakMegabytes(),
                         percentile(busy, 0.5));
    }

private:
    /// Leaves out the first frame, which builds the scene.
    static std::vector<double> played(const std::vector<double>& times) {
        // Skips one entry or none, so that a run without a single frame gives an empty list and
        // not a range that starts past its end.
        return {times.begin() + std::min<std::ptrdiff_t>(1, std::ssize(times)), times.end()};
    }

    /// The processor time that this thread has had. It grows less than the clock does while other programs
    /// have the processor, which makes it the steadier figure for comparing two builds on a busy machine.
    static double threadMilliseconds() {
        timespec spent{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
        return static_cast<double>(spent.tv_sec) * 1e3 + static_cast<double>(spent.tv_nsec) * 1e-6;
    }

    Display* display_;
    Stopwatch watch_;
    std::vector<double> times_;
    // Starts at what the thread has used already, so the first frame is not charged for work done
    // before this object was made.
    double busy_ = threadMilliseconds();
    std::vector<double> busyTimes_;  ///< The game's thread's share of each frame.
};

/// One level, played once.
class Run {
public:
    // The driver's callbacks hold this object's address, so a Run must stay where it was built. It
    // also keeps only a reference to the options, which have to outlive it.
    Run(const Options& options, const LevelEntry& entry, Display* display)
        : options_(options),
          entry_(entry),
          display_(display),
          frameTimes_(options.bench ? display : nullptr),
          driver_(options.seed, {}, options.human ? std::optional<Hand>{Hand{}} : std::nullopt) {
        screen().width = options.size[0];
        screen().height = options.size[1];
        driver_.frameTime = 1 / options.framesASecond;
        if (options.sight) sightline_.emplace(driver_);
        driver_.afterFrame = [this] { afterFrame(); };
        if (!options.shots.empty()) driver_.onSnap = [this](std::string_view label) { takeShot(label); };
    }

    /// True if it went as it should: won, or with --idle not won, and nothing dropped.
    bool play() {
        // Only the opening and the briefing come before the try block: what is thrown there goes
        // up to main and ends the whole program, while a runtime error during play is printed and
        // the level is still reported as it stands.
        driver_.openLevel(entry_.mode, entry_.level, options_.vehicle);
        driver_.wait(0.5f);
        driver_.snap("briefing");
        try {
            driver_.begin();
            // Until here the time of the next picture is infinity, so no timed pictures are taken
            // during the briefing. If play begins at 5 s with the default interval, they fall due
            // at 6, 26, 46 s and so on.
            nextShot_ = time::now() + 1;
            driver_.play(options_.idle ? plans::idle : plans::forLevel(entry_.mode, entry_.level));
        } catch (const std::runtime_error& failure) {
            std::cerr << "the driver gave up: " << failure.what() << '\n';
        }
        report();
        const bool won = driver_.outcome() == Outcome::Won;
        // The extra seconds let the ending show in the last picture. They come after the report
        // and after the outcome is read, so they change neither, and a run without pictures skips
        // them.
        if (driver_.onSnap) driver_.wait(3);
        driver_.snap("end");
        // With --idle a loss and a level still open both pass, since only a win counts against it.
        // Without it only a win passes.
        return won != options_.idle && driver_.world.droppedCallbacks() == 0;
    }

private:
    void afterFrame() {
        // Timing comes first, as it draws the frame and restarts the watch.
        frameTimes_.afterFrame();
        if (sightline_) sightline_->look();
        if (time::now() >= nextShot_) {
            nextShot_ += options_.shotEvery;
            driver_.snap(formatted("{:.0f}s", time::now()));
        }
        if (options_.trace && time::frameCount() % 23 == 0) {
            const Vec3 at = driver_.vehicle().position();
            std::cerr << formatted("t={:.0f} at=({:.1f}, {:.1f}, {:.1f}) yaw={:.0f} kmh={:.0f}", time::now(),
                                   at.x, at.y, at.z, driver_.vehicle().yaw(), driver_.speed());
            // Where the goal lies, in its own frame: across, along, and the heading to turn by.
            if (const Object goal = driver_.goal()) {
                const Vec3 off = goal.toLocal(at);
                std::cerr << formatted(" goal=({:.1f}, {:.1f}) turn={:.0f}", off.x, off.z,
                                       signedAngle(goal.yaw() - driver_.vehicle().yaw()));
            }
            std::cerr << '\n';
        }
    }

    void takeShot(std::string_view label) {
        // Runs only when a folder was given, and playAll makes a display in that case, so the
        // pointer is set. The running number keeps the files in the order taken: a first picture
        // labelled briefing in level 3 of mode 2 is m2-l03-00-briefing.png.
        display_->saveScreenshot(options_.shots / formatted("m{}-l{:02}-{:02}-{}.png", entry_.mode,
                                                            entry_.level, shotCount_++, label));
    }

    void report() {
        // The figures go to standard output as one line of key=value pairs for each level, and the
        // remarks for a human reader go to standard error, so the output can be read by a script.
        // The wall time starts with the construction of the Run and so includes loading.
        std::cout << formatted(
            "mode={} level={} outcome={} game_s={:.1f} wall_s={:.2f} dropped={} load_ms={:.0f}", entry_.mode,
            entry_.level, nameOf(driver_.outcome()), time::now(), wallWatch_.milliseconds() / 1000,
            driver_.world.droppedCallbacks(), frameTimes_.loadMilliseconds());
        if (sightline_)
            std::cout << formatted(" in_sight_pct={:.1f} longest_hidden_s={:.1f} eye_inside_frames={}",
                                   100 * (1 - sightline_->hiddenShare()), sightline_->longestHidden(),
                                   sightline_->framesInside());
        if (options_.bench) std::cout << frameTimes_.figures();
        std::cout << std::endl;
        if (sightline_ && sightline_->longestHidden() > 0)
            std::cerr << "the vehicle was longest out of sight from " << sightline_->longestHiddenAt()
                      << '\n';
        if (sightline_ && sightline_->framesInside() > 0)
            std::cerr << "the camera was first inside something at " << sightline_->firstInside() << '\n';
    }

    const Options& options_;
    LevelEntry entry_;
    Display* display_;
    Stopwatch wallWatch_;
    FrameTimes frameTimes_;
    Driver driver_;
    // Declared after the driver that it watches, so that it is destroyed first.
    std::optional<Sightline> sightline_;
    double nextShot_ = std::numeric_limits<double>::infinity();
    int shotCount_ = 0;
};

/// From the launch to a race, through every page of the menus.
bool playMenus(const Options& options, Display* display) {
    Driver driver{options.seed};
    screen().width = options.size[0];
    screen().height = options.size[1];
    double firstPicture = 0;
    FrameTimes frameTimes{display};
    driver.afterFrame = [&] {
        if (!options.bench) return;
        frameTimes.afterFrame();
        // Zero marks that no picture has been seen yet, so only the first frame sets this. It is
        // read after that frame has been drawn, which makes it the time from launch to picture.
        if (firstPicture == 0) firstPicture = millisecondsAlive();
    };
    // The number lives inside the callback, hence mutable, and goes up only when a picture is
    // saved.
    driver.onSnap = [&, count = 0](std::string_view label) mutable {
        if (!options.shots.empty())
            display->saveScreenshot(options.shots / formatted("menus-{:02}-{}.png", count++, label));
    };
    driver.openScreen("menu");
    through::everyPage(driver);

    std::cout << formatted("screen=menu dropped={}", driver.world.droppedCallbacks());
    if (options.bench)
        std::cout << formatted(" first_picture_ms={:.0f} load_ms={:.0f}", firstPicture,
                               frameTimes.loadMilliseconds())
                  << frameTimes.figures();
    std::cout << std::endl;
    return driver.world.droppedCallbacks() == 0;
}

/// Twenty seconds on one screen, touching nothing.
bool watchScreen(const Options& options, Display* display) {
    constexpr float Watched = 20;
    Driver driver{options.seed};
    screen().width = options.size[0];
    screen().height = options.size[1];
    FrameTimes frameTimes{display};
    // Without --bench nothing is drawn during the watch, even if --shots has made a display.
    if (options.bench) driver.afterFrame = [&] { frameTimes.afterFrame(); };
    driver.openScreen(options.screen);
    driver.wait(Watched);
    if (!options.shots.empty()) display->saveScreenshot(options.shots / formatted("{}.png", options.screen));

    std::cout << formatted("screen={} dropped={}", options.screen, driver.world.droppedCallbacks());
    if (options.bench)
        std::cout << formatted(" load_ms={:.0f}", frameTimes.loadMilliseconds()) << frameTimes.figures();
    std::cout << std::endl;
    return driver.world.droppedCallbacks() == 0;
}

// Picks one job, in the order soak, menus, screen, levels. The display is made once, and only for
// jobs that draw, and all the levels share it; the others get a null pointer.
bool playAll(const Options& options) {
    std::optional<Display> display;
    if (options.bench || options.soak || !options.shots.empty()) display.emplace(Display::Kind::Offscreen);
    if (options.soak) return soak(*display);
    if (!options.shots.empty()) std::filesystem::create_directories(options.shots);
    if (options.menus) return playMenus(options, display ? &*display : nullptr);
    if (!options.screen.empty()) return watchScreen(options, display ? &*display : nullptr);

    std::vector<LevelEntry> levels = allLevels();
    std::erase_if(levels,
                  [&](const LevelEntry& entry) { return options.mode != 0 && entry.mode != options.mode; });
    // Replaces the filtered list instead of searching it, so the pair is played as given. The
    // parser demands a mode along with a level, so the mode is a named one.
    if (options.level != 0) levels = {{options.mode, options.level}};

    bool allWell = true;
    // The &= runs every level even after one has failed, where && would stop playing at the first
    // failure.
    for (const LevelEntry& entry : levels)
        allWell &= Run{options, entry, display ? &*display : nullptr}.play();
    return allWell;
}

}  // namespace

// Exits with 0 if all went well, 1 if a level or screen did not, and 2 if an exception came this
// far. The parser's macro returns by itself on --help or a bad option, with a status of its own.
int main(int count, char** arguments) try {
    platform::prepareHeap();
    Options options;
    CLI::App app{"Plays Roadshow's levels by touch; all of them unless one is named."};
    CLI::Option* mode = app.add_option("--mode", options.mode, "Only this mode");
    app.add_option("--level", options.level, "Only this level of it")->needs(mode);
    app.add_option("--vehicle", options.vehicle, "Instead of the best one earned by then");
    app.add_option("--seed", options.seed, "The random seed");
    // The rate is divided into 1 to give the frame time, so the range keeps frames between about 4
    // ms and 200 ms and rules out zero.
    app.add_option("--frame-rate", options.framesASecond,
                   "Frames a second of play, as a slower machine shows them")
        ->check(CLI::Range(5.0f, 240.0f));
    app.add_flag("--menus", options.menus, "Go through the menus instead; --bench times the launch")
        ->excludes(mode);
    app.add_option("--screen", options.screen, "Watch this screen for a while instead")->excludes(mode);
    app.add_flag("--idle", options.idle, "Start the level and then touch nothing");
    app.add_flag("--human", options.human, "Play as a person does: late, in coarse touches, a little off")
        ->excludes("--idle");
    app.add_flag("--bench", options.bench, "Draw every frame and time it");
    app.add_flag("--soak", options.soak, "Print the memory held over many scenes and a long fight instead")
        ->excludes(mode);
    app.add_flag("--trace", options.trace, "Say where the vehicle is, once a second");
    // Looking happens after the watch has restarted, so its cost would fall into the next frame's
    // time if both options were allowed.
    app.add_flag("--sight", options.sight,
                 "Say how much of the play the camera kept the vehicle in sight, and kept out of things")
        ->excludes("--bench");
    app.add_option("--shots", options.shots, "Save pictures in this folder");
    app.add_option("--shot-every", options.shotEvery, "Game seconds between pictures")
        ->check(CLI::Range(0.1f, 3600.0f));
    app.add_option("--size", options.size, "Of the screen, as WxH")->delimiter('x')->expected(2);
    CLI11_PARSE(app, count, arguments);
    return playAll(options) ? 0 : 1;
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return 2;
}
