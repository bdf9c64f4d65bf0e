#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/render/texture.h"

namespace platform {

/// Where the current world is drawn, at the size of its `screen()`. One display may outlive many worlds.
class Display {
public:
    enum class Kind { Window, Offscreen };

    /// A window opens at the size of the current world's screen; an offscreen display needs no world yet.
    /// Throws `std::runtime_error`, with a line fit for the player, if there is no display or no OpenGL ES 3.
    explicit Display(Kind kind, const std::string& title = {});
    ~Display();

    /// Before each frame: feeds the window's events to the input, and brings it and `screen()` into line.
    void pumpEvents();
    /// Draws the world as it is now, and shows it if there is a window.
    void draw();
    /// Waits until the last `draw` is complete, so that it can be timed.
    void finish();
    /// Draws the world as it is now and returns the picture.
    Texture capture();
    /// The same, into a PNG file. Throws `std::runtime_error` if that cannot be written.
    void saveScreenshot(const std::filesystem::path& file);

private:
    struct State;

    std::unique_ptr<State> state_;
};

}  // namespace platform
