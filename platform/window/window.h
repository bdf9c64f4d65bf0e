#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/window/screen.h"

namespace platform {

/// An SDL window, seen or unseen, and the OpenGL ES 3 context that goes with it.
class Window {
public:
    /// Throws `std::runtime_error`, with a line fit for the player.
    Window(bool visible, const std::string& title);

    /// Grants the wishes that have changed since the last call, and tells the screen its real size.
    void follow(Screen& screen);
    glm::ivec2 pixelSize() const;
    /// From the window's own units, which start at the top left, to shares of it from the bottom left.
    Vec2 shareAt(int x, int y) const;
    void present();

private:
    struct Video {
        explicit Video(bool visible);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video video_;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_{nullptr, SDL_GL_DeleteContext};
    Screen granted_;
};

}  // namespace platform
