/*
 * Joins a window and its GL context to an event pump and a frame painter. A frame is pumpEvents,
 * which feeds input before the window follows the screen, then draw, which presents the picture
 * or, offscreen, only flushes. capture paints afresh too.
 */
#include "platform/window/display.h"

#include <fstream>

#include "platform/render/drawing/frame_painter.h"
#include "platform/window/events.h"

namespace platform {

struct Display::State {
    State(bool visible, const std::string& title) : visible(visible), window(visible, title) {}

    bool visible;
    // Declared before the painter, so the GL context exists when the painter is made and outlives
    // it.
    Window window;
    EventPump events;
    FramePainter painter;
};

Display::Display(Kind kind, const std::string& title)
    : state_(std::make_unique<State>(kind == Kind::Window, title)) {}

Display::~Display() = default;

void Display::pumpEvents() {
    state_->events.pump(state_->window);
    if (state_->visible) state_->window.follow(screen());
}

void Display::draw() {
    RenderTarget& picture = state_->painter.draw();
    if (state_->visible) {
        picture.showInWindow(state_->window.pixelSize());
        state_->window.present();
    } else {
        glFlush();
    }
}

void Display::finish() {
    glFinish();
}

Texture Display::capture() {
    return state_->painter.draw().read();
}

void Display::saveScreenshot(const std::filesystem::path& file) {
    const std::vector<std::uint8_t> png = encodePng(capture());
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), std::ssize(png));
    // Closing flushes the buffer, so a failed last write still shows in the test below.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace platform
