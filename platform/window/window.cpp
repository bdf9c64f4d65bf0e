#include "platform/window/window.h"

#include <stdexcept>

#ifdef __SANITIZE_ADDRESS__
// Once a GL driver is unloaded, what its own globals held looks leaked, and cannot even be traced to it. So
// under the sanitizer libraries stay loaded.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif

namespace platform {
namespace {

constexpr glm::ivec2 SmallestWindow{320, 180};

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

/// SDL falls back on these when it finds no display, and the game would run on with nobody to see it.
bool showsNothing(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

/// Null leaves the choice to SDL.
const char* videoDrivers(bool visible) {
    if (!visible) return "offscreen";
    // Without its runtime folder Wayland cannot work, and trying it prints a complaint of its own.
    const bool noWayland = SDL_GetPlatform() == std::string_view{"Linux"} && !SDL_getenv("XDG_RUNTIME_DIR");
    return noWayland && !SDL_getenv("SDL_VIDEODRIVER") ? "x11,kmsdrm" : nullptr;
}

}  // namespace

Window::Video::Video(bool visible) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // With no window nobody reads the events, so an interrupt has to end the program by itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, visible ? "0" : "1");
    if (SDL_VideoInit(videoDrivers(visible)) != 0) fail("there is no usable display");
    if (visible && !SDL_getenv("SDL_VIDEODRIVER") && showsNothing(SDL_GetCurrentVideoDriver())) {
        SDL_VideoQuit();
        throw std::runtime_error("there is no display to open a window on; --frames runs without one");
    }
}

Window::Video::~Video() {
    SDL_VideoQuit();
}

Window::Window(bool visible, const std::string& title) : video_(visible) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    if (visible) granted_.setWindowed(screen().width, screen().height);
    const glm::ivec2 size = visible ? glm::ivec2{granted_.size()} : glm::ivec2{16};
    const Uint32 flags = visible ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                   size.y, flags | SDL_WINDOW_OPENGL));
    if (!window_) fail("cannot open a window with OpenGL ES 3");
    context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) fail("OpenGL ES 3 is not available");
    if (visible) SDL_SetWindowMinimumSize(window_.get(), SmallestWindow.x, SmallestWindow.y);
    SDL_GL_SetSwapInterval(granted_.verticalSync);
}

void Window::follow(Screen& screen) {
    SDL_Window* window = window_.get();
    const bool modeChanged = screen.fullScreen != granted_.fullScreen;
    if (modeChanged) SDL_SetWindowFullscreen(window, screen.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!screen.fullScreen && (modeChanged || screen.size() != granted_.size()))
        SDL_SetWindowSize(window, screen.width, screen.height);
    if (screen.verticalSync != granted_.verticalSync) SDL_GL_SetSwapInterval(screen.verticalSync);
    if (screen.cursorVisible != granted_.cursorVisible) SDL_ShowCursor(screen.cursorVisible);
    if (screen.cursorLocked != granted_.cursorLocked)
        SDL_SetRelativeMouseMode(screen.cursorLocked ? SDL_TRUE : SDL_FALSE);
    if (screen.landscapeOnly != granted_.landscapeOnly)
        SDL_SetHint(SDL_HINT_ORIENTATIONS, screen.landscapeOnly ? "LandscapeLeft LandscapeRight" : "");

    if (SDL_DisplayMode mode; SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0) {
        screen.displayWidth = mode.w;
        screen.displayHeight = mode.h;
    }
    const glm::ivec2 size = pixelSize();
    screen.width = size.x;
    screen.height = size.y;
    granted_ = screen;
}

glm::ivec2 Window::pixelSize() const {
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

Vec2 Window::shareAt(int x, int y) const {
    glm::ivec2 size{0};
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return (Vec2{x, size.y - 1 - y} + 0.5f) / Vec2{glm::max(size, 1)};
}

void Window::present() {
    SDL_GL_SwapWindow(window_.get());
}

}  // namespace platform
