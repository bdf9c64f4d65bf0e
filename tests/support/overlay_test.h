#pragma once

#include <string>
#include <vector>

#include "platform/input/touch_area.h"
#include "platform/ui/overlay.h"
#include "platform/window/screen.h"
#include "tests/support/world_test.h"

/// A test with an overlay to put controls on, and an object that writes down the messages they send.
class OverlayTest : public WorldTest {
protected:
    using Lines = std::vector<std::string>;

    struct Receiver final : platform::Component {
        Lines heard;

        void down() { heard.emplace_back("down"); }
        void up() { heard.emplace_back("up"); }
        void item(int number) { heard.push_back("item " + std::to_string(number)); }

        const platform::Operations& operations() const override {
            static const platform::Operations table{
                {"down", &Receiver::down}, {"up", &Receiver::up}, {"item", &Receiver::item}};
            return table;
        }
    };

    /// The screen point of a place on the overlay.
    static platform::Vec2 pixel(float x, float y) {
        const platform::Vec2 size = platform::screen().size();
        return size / 2.0f + platform::Vec2{x, y} * size.y / (2 * platform::overlay::HalfHeight);
    }

    /// An object with a touch area 2 by 2.
    platform::Object area(platform::Vec3 place, std::vector<platform::Key> keys = {}) {
        const platform::Object object = root.addChild("Area", place);
        object.add<platform::TouchArea>(platform::Vec3{2, 2, 0.2f}).keys = std::move(keys);
        return object;
    }

    /// The messages since it was last asked.
    Lines heard() { return std::exchange(receiver.get<Receiver>().heard, {}); }

    platform::Object root = platform::overlay::create("Screen");
    platform::Object receiver = platform::Object::create("Receiver").add<Receiver>().self();
};
