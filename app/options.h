#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace roadshow {

/// What the command line asks for.
struct Options {
    struct Level {
        int mode = 0;
        int level = 0;
        int vehicle = -1;  ///< Negative for the best that a player has earned by then.
    };

    std::string help;  ///< If there is any, it is all that is wanted.
    bool list = false;
    std::string screen = "menu";
    std::optional<Level> level;
    std::filesystem::path dataFolder;  ///< Empty for the user's own.
    std::optional<std::uint64_t> seed;
    int width = 1280;
    int height = 720;
    std::optional<int> frames;  ///< So many are run with no window.
    std::filesystem::path screenshot;
};

/// Reads the arguments after the program's name. Throws `std::invalid_argument` with a line fit for the
/// player.
Options parseOptions(std::vector<std::string> arguments);

}  // namespace roadshow
