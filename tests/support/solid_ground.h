/*
 * Gives physics tests something fixed to drive on and run into: single boxes, and a flat grid of
 * triangles. Grids are cached by their number of cells.
 */
#pragma once

#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "tests/support/world_test.h"

/// A fixed box.
inline platform::Object addBlock(platform::Vec3 centre, platform::Vec3 size) {
    const auto block = platform::Object::create("Block").setPosition(centre);
    block.add<platform::BoxCollider>(size);
    return block;
}

/// A level square of triangles about the origin, 8 m to a cell.
inline platform::Object addGround(int cells = 8) {
    const auto mesh = platform::cached(std::to_string(cells), [cells] {
        auto grid = std::make_shared<platform::Mesh>();
        auto& indices = grid->slots.emplace_back();
        const std::uint32_t row = cells + 1;
        // Corners are numbered row by row from the lowest x and z. With 8 cells there are 81, from
        // -32 to 32 m.
        for (std::uint32_t corner = 0; corner < row * row; ++corner) {
            grid->vertices.push_back(
                {{8.0f * (corner % row) - 4 * cells, 0, 8.0f * (corner / row) - 4 * cells}});
            // Each corner closes the cell before it, and the first row and column have none. With
            // one cell only corner 3 does, giving 3, 1, 2 and 2, 1, 0, wound to face up.
            if (corner % row == 0 || corner < row) continue;
            indices.insert(indices.end(),
                           {corner, corner - row, corner - 1, corner - 1, corner - row, corner - row - 1});
        }
        return grid;
    });
    const auto ground = platform::Object::create("Ground");
    ground.add<platform::MeshCollider>(mesh);
    return ground;
}
