/*
 * Carries out the parsed options: it prints the help or the catalogue, or else prepares a scene
 * and runs it. The presence of `frames` picks between unseen frames of fixed length and a window
 * paced by the clock. Failures travel as exceptions up to `launch`, which turns them into one line
 * and a failing status.
 */
#include "app/launch.h"

#include <chrono>

#include "app/options.h"
#include "app/settings_file.h"
#include "core/state/engine.h"
#include "core/state/wallet.h"
#include "platform/audio/audio.h"
#include "platform/preferences/preferences.h"
#include "platform/runtime/log.h"
#include "platform/runtime/world.h"
#include "platform/web/web.h"
#include "platform/window/display.h"
#include "platform/window/frame_pacer.h"
#include "platform/window/screen.h"
#include "platform/window/user_folder.h"
#include "scenes/catalogue.h"

namespace roadshow {
namespace {

namespace audio = platform::audio;
using platform::Display;
using platform::FramePacer;
using platform::userDataFolder;
using platform::World;

constexpr float UnseenFrameTime = 1.0f / 30;

void printCatalogue(std::ostream& output) {
    for (const LevelEntry& entry : allLevels())
        output << "--mode " << entry.mode << " --level " << entry.level << '\t' << entry.title << '\n';
    for (const ScreenEntry& entry : allScreens())
        output << "--screen " << entry.name << '\t' << entry.description << '\n';
}

/// A run with no window is the same every time; a game is not.
std::uint64_t seedFor(const Options& options) {
    const auto clock =
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    // A given seed wins; without one, `--frames` gives 1 and a game the clock's count.
    return options.seed.value_or(options.frames ? 1 : clock);
}

// The order matters: `loadSettings` reads the folder that the preferences have opened, so they
// come first, and scenes are defined before one is started.
void prepare(const Options& options) {
    screen().setWindowed(options.width, options.height);
    // A run with no window leaves the player's saved game alone, unless it is pointed at one.
    if (!options.dataFolder.empty()) {
        prefs::open(options.dataFolder);
    } else if (!options.frames) {
        prefs::open(userDataFolder("roadshow"));
    }
    wallet::mendSaved();
    loadSettings();
    defineScenes();
    if (options.level) {
        startLevel(options.level->mode, options.level->level, options.level->vehicle);
    } else {
        startScreen(options.screen);
    }
}

void playInWindow(World& world) {
    Display display(Display::Kind::Window, "Roadshow");
    audio::openDevice();
    web::setOpener(web::openInBrowser);
    FramePacer pacer;
    while (!screen().quitRequested) {
        const float seconds = pacer.awaitFrame(screen().verticalSync ? 0 : screen().targetFrameRate);
        // Events come before the frame so that it acts on the latest input, and drawing follows so
        // that it shows the result.
        display.pumpEvents();
        world.frame(seconds);
        display.draw();
    }
}

// `options.frames` must hold a value, as `run` has checked. With `--frames 90` the world moves on
// by 90 / 30 = 3 seconds, however long that takes.
void runUnseen(World& world, const Options& options) {
    for (int frame = 0; frame < *options.frames && !screen().quitRequested; ++frame)
        world.frame(UnseenFrameTime);
    // Saved ahead of the check below, so that the picture exists even when dropped callbacks fail
    // the run.
    if (!options.screenshot.empty()) Display(Display::Kind::Offscreen).saveScreenshot(options.screenshot);
    if (world.droppedCallbacks() > 0)
        throw std::runtime_error(formatted("{} callbacks were dropped", world.droppedCallbacks()));
}

void run(const Options& options, std::ostream& output) {
    World world(seedFor(options));
    if (!options.help.empty()) {
        output << options.help;
    } else if (options.list) {
        printCatalogue(output);
    } else {
        prepare(options);
        options.frames ? runUnseen(world, options) : playInWindow(world);
    }
}

}  // namespace

int launch(const std::vector<std::string>& arguments, std::ostream& output, std::ostream& errors) {
    try {
        run(parseOptions(arguments), output);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        errors << "roadshow: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}

}  // namespace roadshow
