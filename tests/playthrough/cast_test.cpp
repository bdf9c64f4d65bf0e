/*
 * Compares the components declared in the game's headers with those met in running scenes. The
 * names are read from the source text; screens and levels are then opened one after another, and
 * fights are played if something is still missing. Each component found takes its name off the
 * list, and what remains is reported.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <optional>
#include <set>

#include "scenes/catalogue.h"
#include "scenes/levels/levels.h"
#include "tests/playthrough/plans.h"

namespace roadshow {
namespace {

using Names = std::set<std::string>;

/// Every component is a final class with a base, declared in a header of one of the game's layers.
Names declaredComponents() {
    // "class Name final" at the start of a line.
    const auto declared = [](std::string_view line) -> std::optional<std::string> {
        constexpr std::string_view Class = "class ", Final = " final";
        // From "class Crane final : public Base {" this takes Crane. A forward declaration such as
        // "class Crane;" has no final after the name and gives nothing, and neither does an
        // indented line.
        if (!line.starts_with(Class)) return std::nullopt;
        line.remove_prefix(Class.size());
        const std::size_t end =
            line.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_");
        if (end == 0 || end == std::string_view::npos) return std::nullopt;
        const std::string_view rest = line.substr(end);
        // The word has to end there, so a longer one that begins with final does not count.
        if (!rest.starts_with(Final) || (rest.size() > Final.size() && std::isalnum(rest[Final.size()])))
            return std::nullopt;
        return std::string{line.substr(0, end)};
    };
    Names names;
    for (const char* layer : {"core", "scenery", "ads", "missions", "combat", "frontend"}) {
        for (const auto& file :
             std::filesystem::recursive_directory_iterator{std::filesystem::path{SOURCE_FOLDER} / layer}) {
            if (file.path().extension() != ".h") continue;
            std::ifstream header{file.path()};
            for (std::string line; std::getline(header, line);)
                if (const auto name = declared(line)) names.insert(*name);
        }
    }
    return names;
}

TEST(Components, EachStandsInAScene) {
    Names unseen = declaredComponents();
    // If the scan found nothing, there would be nothing to miss and the test would pass without
    // checking.
    ASSERT_GT(unseen.size(), 100u);
    std::set<const std::type_info*> seen;
    Driver driver;
    // Remembers the types, so className() is asked once for each. It must return the name as
    // written in the header, or the entry stays on the list.
    const auto look = [&] {
        for (const Component* component : findAll<Component>())
            if (seen.insert(&typeid(*component)).second) unseen.erase(component->className());
    };

    for (const ScreenEntry& entry : allScreens()) {
        driver.openScreen(entry.name);
        driver.step();
        look();
    }
    for (const LevelEntry& entry : allLevels()) {
        driver.openLevel(entry.mode, entry.level);
        look();
    }
    // Shots and wrecks exist only during a fight.
    driver.afterFrame = [&] {
        // Looks at one frame in eight, so a component that lives for less than that may be missed.
        if (time::frameCount() % 8 == 0) look();
    };
    for (const LevelKind& kind : levelKinds()) {
        // Plays the first level of each fighting kind, and none once the list is empty.
        if (unseen.empty() || kind.mode != TukTukMode) continue;
        leaveLevel();
        driver.openLevel(kind.mode, kind.levels.front());
        driver.begin();
        driver.play(plans::forLevel(kind.mode, kind.levels.front()));
    }
    // Gives each name its own failure, so one run shows the whole list.
    for (const std::string& name : unseen) ADD_FAILURE() << name << " stands in no scene";
}

}  // namespace
}  // namespace roadshow
