/*
 * Asks SDL for the game's folder, turns null into an exception, and copies the path before SDL's
 * string is freed.
 */
#include "platform/window/user_folder.h"

#include <SDL.h>

#include <memory>
#include <stdexcept>

namespace platform {

std::filesystem::path userDataFolder(const std::string& game) {
    const std::unique_ptr<char, decltype(&SDL_free)> folder{SDL_GetPrefPath("", game.c_str()), SDL_free};
    if (!folder)
        throw std::runtime_error(std::string{"there is no folder for saved games ("} + SDL_GetError() + ")");
    return folder.get();
}

}  // namespace platform
