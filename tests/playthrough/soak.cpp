#include "tests/playthrough/soak.h"

#include <fstream>
#include <iostream>

#include "combat/enemy_cars.h"
#include "platform/ui/canvas.h"
#include "scenes/catalogue.h"
#include "tests/playthrough/plans.h"

namespace roadshow {

using platform::Display;

namespace {

/// As a window does, it lets no frames pile up in the driver.
void show(Display& display) {
    display.draw();
    display.finish();
}

void report(const Driver& driver, const std::string& progress) {
    std::cout << formatted("{} objects={} resident_mb={:.1f}", progress, driver.world.objectCount(),
                           megabytesOf("VmRSS:"))
              << std::endl;
}

/// The same lap again and again, so that whatever is cached is there after the first.
void changeScenes(Driver& driver, Display& display) {
    constexpr int Changes = 200, LevelsALap = 10;
    const std::vector<LevelEntry> levels = allLevels();
    for (int changes = 0; changes < Changes;) {
        for (std::size_t index = 0; index < LevelsALap; ++index, changes += 2) {
            const LevelEntry& entry = levels[index * levels.size() / LevelsALap];
            driver.openLevel(entry.mode, entry.level);
            driver.wait(1);
            show(display);
            driver.openScreen(allScreens()[index % allScreens().size()].name);
            driver.wait(1);
            show(display);
        }
        report(driver, formatted("scene_changes={}", changes));
    }
}

/// No fight lasts that long, so this one is kept from being won or lost.
void fightOn(Driver& driver, Display& display) {
    constexpr int Minutes = 10, Arena = 20, DrawEvery = 30;
    int kills = 0;
    driver.openLevel(TukTukMode, Arena);
    driver.begin();
    driver.afterFrame = [&] {
        kills += std::exchange(game().enemy, 0);
        playerBar().setFill(1);
        if (time::frameCount() % DrawEvery == 0) show(display);
    };
    for (int minute = 1; minute <= Minutes; ++minute) {
        driver.play(plans::forLevel(TukTukMode, Arena), 60 * PlaySpeed);
        report(driver, formatted("arena_minutes={} kills={}", minute, kills));
    }
    driver.afterFrame = nullptr;
}

}  // namespace

double megabytesOf(std::string_view figure) {
    std::ifstream status{"/proc/self/status"};
    double kilobytes = 0;
    for (std::string word; status >> word && word != figure;) {
    }
    status >> kilobytes;
    return kilobytes / 1024;
}

bool soak(Display& display) {
    Driver driver;
    changeScenes(driver, display);
    fightOn(driver, display);
    return driver.world.droppedCallbacks() == 0;
}

}  // namespace roadshow
