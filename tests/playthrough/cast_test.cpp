#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>

#include "scenes/catalogue.h"
#include "scenes/levels/levels.h"
#include "tests/playthrough/plans.h"

namespace roadshow {
namespace {

using Names = std::set<std::string>;

/// Every component is a final class with a base, declared in a header of one of the game's layers.
Names declaredComponents() {
    const std::regex declaration{R"(^class (\w+) final\b)"};
    Names names;
    for (const char* layer : {"core", "scenery", "ads", "missions", "combat", "frontend"}) {
        for (const auto& file :
             std::filesystem::recursive_directory_iterator{std::filesystem::path{SOURCE_FOLDER} / layer}) {
            if (file.path().extension() != ".h") continue;
            std::ifstream header{file.path()};
            std::smatch match;
            for (std::string line; std::getline(header, line);)
                if (line.starts_with("class ") && std::regex_search(line, match, declaration))
                    names.insert(match[1]);
        }
    }
    return names;
}

TEST(Components, EachStandsInAScene) {
    Names unseen = declaredComponents();
    ASSERT_GT(unseen.size(), 100u);
    std::set<const std::type_info*> seen;
    Driver driver;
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
        if (time::frameCount() % 8 == 0) look();
    };
    for (const LevelKind& kind : levelKinds()) {
        if (unseen.empty() || kind.mode != TukTukMode) continue;
        leaveLevel();
        driver.openLevel(kind.mode, kind.levels.front());
        driver.begin();
        driver.play(plans::forLevel(kind.mode, kind.levels.front()));
    }
    for (const std::string& name : unseen) ADD_FAILURE() << name << " stands in no scene";
}

}  // namespace
}  // namespace roadshow
