// What the kit's own source files share.
#pragma once

#include "scenes/ui/skins.h"
#include "scenes/ui/ui_kit.h"

namespace roadshow::ui {

/// Dresses a sprite in frames that stretch between their corners.
inline void stretch(Sprite& sprite, List<platform::SpriteFrame> frames, Vec2 size, float corner,
                    bool shadowed) {
    corner = std::min({corner, size.x / 2, size.y / 2});
    sprite.frames = std::move(frames);
    sprite.size = size;
    sprite.corner = shadowed ? corner / skin::Body : corner;
    sprite.margin = sprite.corner - corner;
}

inline TouchArea& takeTouches(Object object, Vec2 size, std::vector<Key> keys = {}) {
    auto& area = object.has<TouchArea>() ? object.get<TouchArea>() : object.add<TouchArea>();
    area.size = {size, area.size.z};
    area.keys = std::move(keys);
    return area;
}

}  // namespace roadshow::ui
