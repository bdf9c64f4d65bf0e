#pragma once

#include <array>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/runtime/component.h"

namespace platform {

class Camera;
struct MeshGroup;

/// Anything that is drawn. Disabling it hides it and leaves its object active.
class Renderer : public Component {};

class MeshRenderer final : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(MeshRef mesh, MaterialRef material)
        : mesh(std::move(mesh)), materials{std::move(material)} {}

    MeshRef mesh;
    List<MaterialRef> materials;  ///< One for each slot of the mesh.
    bool castsShadow = true;
    /// It will not move nor change its mesh or material list, so it is drawn in one batch with its
    /// neighbours.
    bool fixed = false;
    float drawDistance = 0;  ///< Small things may vanish before the fog takes them; 0 for no limit.

private:
    friend class RenderRoster;

    void onEnable() override;
    void onDisable() override;
    void onMoved() override;

    MeshGroup* group_ = nullptr;
    std::size_t place_ = 0;  ///< Among the group's members.
};

/// An unlit, blended, two-sided quadrilateral in world space, its corners in order around it.
struct Quad {
    std::array<Vec3, 4> corners{};
    std::array<Vec2, 4> uvs{};
    Pixel color;
    TextureRef texture;  ///< Null for plain colour.
    Blend blend = Blend::Transparent;
    /// For glyphs: the texture's alpha is a distance field, and the shape is where it exceeds this. 0 for a
    /// picture.
    float edge = 0;
};

/// Base of what is made of quads anew each frame: sprites, text, particles. They are drawn far to near by
/// their object's distance along the view, and at equal distance in the order in which they were added.
class QuadRenderer : public Renderer {
public:
    virtual void addQuads(std::vector<Quad>& quads, const Camera& camera) const = 0;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class RenderRoster;

    std::size_t place_ = 0;
};

}  // namespace platform
