/*
 * Decides for a view what is drawn and what casts shadows, and in which order. `beginFrame` has to
 * come before a frame's calls of `list`: it has the roster settle fixed renderers, then refreshes
 * the cached cells and landmarks that `list` goes through. Whether gathered, merged by cell or
 * drawn alone, everything ends in `addPiece`, which sorts it into the shadow and colour lists.
 * Merging is rationed by vertices per frame, and cells that still wait are drawn member by member.
 */
#include "platform/render/drawing/culler.h"

namespace platform {
namespace {

constexpr long MergedVerticesAFrame = 12000;
/// A larger mesh is worth a call of its own, and merging would only copy it.
constexpr std::size_t LargestMergedMesh = 3000;
/// From its middle, with what overhangs it.
constexpr float CellReach = RenderRoster::CellSize * 1.5f;
constexpr float NearGround = 30;
// A `Draw` points to its matrix, so this one has to outlive the lists. Merged and gathered
// vertices are in world space already.
constexpr Mat4 InWorldSpace{1};

bool tooFar(const View& view, const Bounds& bounds, float drawDistance) {
    return !view.camera.orthographic && bounds.distanceTo(view.eye) >= drawDistance;
}

// Below the eye and flat, which means that the full height is less than half the wider side: a
// slab 10 wide counts while it is less than 5 high.
bool liesBelow(const View& view, const Bounds& bounds) {
    const Vec3 half = bounds.half();
    return bounds.low.y < view.eye.y && half.y * 2 < std::max(half.x, half.z);
}

}  // namespace

void Culler::beginFrame(bool newScene) {
    verticesToMerge_ = newScene ? std::numeric_limits<long>::max() : MergedVerticesAFrame;
    // Settling comes before the survey, so that what is settled now is already in this frame's
    // cells and landmarks.
    settleFixedRenderers();
    survey(newScene);
}

void Culler::settleFixedRenderers() {
    RenderRoster& roster = service<RenderRoster>();
    // Backwards, since the last one takes the place of one that leaves.
    for (std::size_t index = roster.looseMeshes().size(); index-- > 0;) {
        MeshRenderer& renderer = *roster.looseMeshes()[index];
        if (!renderer.fixed || !renderer.mesh || renderer.mesh->vertices.empty()) continue;
        const Bounds bounds = boundsOf(renderer, store_);
        // The radius limit keeps a member within half a cell of its own centre. `CellReach` allows
        // for that overhang when `list` skips distant cells, so the two have to change together.
        if (renderer.mesh->vertices.size() <= LargestMergedMesh &&
            bounds.radius() < RenderRoster::CellSize / 2) {
            roster.settle(renderer, bounds.centre());
        } else {
            roster.settleAlone(renderer);
        }
    }
}

void Culler::survey(bool newScene) {
    const RenderRoster& roster = service<RenderRoster>();
    // Each cell's edition only grows, so their sum changes with any of them.
    unsigned long cellEditions = roster.cells().size();
    for (const auto& [square, cell] : roster.cells()) cellEditions += cell->edition;
    // `std::exchange` stores the new sum and returns the old one, so this compares with the
    // previous survey.
    const bool cellsChanged = std::exchange(cellEditions_, cellEditions) != cellEditions;
    if (cellsChanged) ++stillEdition_;
    if (cellsChanged || newScene) {
        cellLayers_ = 0;
        for (const auto& [square, cell] : roster.cells())
            for (const MeshRenderer* member : cell->members) cellLayers_ |= maskOf(member->self().layer());
    }

    if (std::exchange(landmarksEdition_, roster.landmarks().edition) != roster.landmarks().edition ||
        newScene) {
        ++stillEdition_;
        landmarks_.clear();
        for (const MeshRenderer* renderer : roster.landmarks().members) {
            if (!renderer->mesh) continue;
            // The bounds are worked out once, since landmarks are fixed, and let `list` pass over
            // most of the work for one that does not matter.
            landmarks_.emplace_back(boundsOf(*renderer, store_), renderer);
        }
    }
    if (cells_.size() != roster.cells().size() || newScene) {
        cells_.clear();
        // Square (2, -1) has its middle at 2.5 and -0.5 cell sizes.
        for (const auto& [square, cell] : roster.cells())
            cells_.emplace_back((Vec2{square.first, square.second} + 0.5f) * RenderRoster::CellSize, cell);
    }
}

// The next call clears and refills the list that this returns, so one view has to be done with
// before the next is asked for.
const DrawList& Culler::list(const View& view, StillShadows stillShadows, const StillMapPlace& stillMap) {
    for (auto* draws :
         {&list_.casters, &list_.stillCasters, &list_.nearCasters, &list_.opaque, &list_.blended})
        draws->clear();
    gathering_.clear();
    stillShadows_ = stillShadows;
    stillMap_ = stillMap;
    const RenderRoster& roster = service<RenderRoster>();
    for (const MeshRenderer* renderer : roster.looseMeshes()) addRenderer(view, *renderer, false);
    // Finishing here is early enough: landmarks and cells are added as still, and still renderers
    // are never gathered.
    for (const auto& [material, mesh] : gathering_.finish())
        for (const GpuMesh::Piece& piece : mesh.pieces())
            addPiece(view, {&mesh, &piece, material, &InWorldSpace, piece.bounds}, true, false);
    for (const auto& [bounds, renderer] : landmarks_)
        if (view.showsLayer(renderer->self().layer()) && matters(view, bounds))
            addRenderer(view, *renderer, true);
    // The overlay's camera sees none of them.
    if (view.camera.layers & cellLayers_) {
        for (const auto& [middle, cell] : cells_)
            if (glm::distance(middle, Vec2{view.eye.x, view.eye.z}) - CellReach < view.reach)
                addCell(view, cell);
    }
    // The order counts only between draws of equal turn and shading. Blended draws keep the
    // defaults of both, so distance alone sorts them.
    for (auto* draws : {&list_.opaque, &list_.blended})
        std::ranges::stable_sort(*draws, {}, [](const Draw& draw) {
            return std::tuple{draw.turn, draw.shading, draw.order};
        });
    return list_;
}

// What is out of sight may still cast a shadow into view, or into the still map while that is
// redrawn. A test for sight alone would lose those shadows.
bool Culler::matters(const View& view, const Bounds& bounds) const {
    return view.sees(bounds) || view.seesShadowOf(bounds) ||
           (stillShadows_ == StillShadows::Redrawn && view.castsShadowIn(stillMap_, bounds));
}

void Culler::addCell(const View& view, const std::shared_ptr<const MeshGroup>& cell) {
    Batch& batch = batches_.about(cell);
    batch.follow(*cell, store_);
    if (batch.bounds.empty() || !matters(view, batch.bounds)) return;
    // Only cells that matter to the view spend the budget. It is checked before a merge and
    // charged after, so it can fall below zero: with 500 left, a cell of 3000 vertices is still
    // merged and leaves -2500, and further cells wait for a later frame.
    if (!batch.merged && verticesToMerge_ > 0)
        verticesToMerge_ -= static_cast<long>(batch.merge(*cell, store_));
    if (!batch.merged) {
        for (const MeshRenderer* member : cell->members) addRenderer(view, *member, true);
        return;
    }
    const GpuMesh& mesh = batch.merged.use();
    for (const GpuMesh::Piece& piece : mesh.pieces()) {
        // The piece's slot is an index into `styles`, since `merge` fills both together.
        const SlotStyle& style = batch.styles[piece.slot];
        if (!view.showsLayer(style.layer) || tooFar(view, piece.bounds, style.drawDistance)) continue;
        addPiece(view, {&mesh, &piece, style.material.get(), &InWorldSpace, piece.bounds}, style.castsShadow,
                 true);
    }
}

void Culler::addRenderer(const View& view, const MeshRenderer& renderer, bool still) {
    if (!renderer.mesh || !view.showsLayer(renderer.self().layer())) return;
    GpuStore::MeshNote& note = store_.about(renderer.mesh);
    if (note.bounds.empty()) return;
    const Mat4& model = renderer.self().matrix();
    const Bounds bounds = note.bounds.transformed(model);
    if (tooFar(view, bounds, drawDistanceOf(renderer, bounds)) || !matters(view, bounds)) return;

    // Its small, plain slots are gathered with those of others, and the rest drawn alone.
    const auto gathered = [&](const Material& material) {
        return !still && Gathering::takes(renderer, material);
    };
    bool alone = false;
    for (std::size_t slot = 0; slot < renderer.mesh->slots.size(); ++slot) {
        const Material* material = materialOf(renderer, slot).get();
        if (!material) continue;
        if (gathered(*material)) {
            gathering_.add(renderer, slot, *material);
        } else {
            alone = true;
        }
    }
    // The renderer's own mesh is uploaded only if some slot needs it. One whose slots are all
    // gathered stops here.
    if (!alone) return;

    if (!note.copy) note.copy.upload(*renderer.mesh);
    const GpuMesh& mesh = note.copy.use();
    for (const GpuMesh::Piece& piece : mesh.pieces()) {
        const Material* material = materialOf(renderer, piece.slot).get();
        // The same test as in the loop above; without it, gathered slots would be drawn twice.
        if (!material || gathered(*material)) continue;
        addPiece(view, {&mesh, &piece, material, &model, piece.bounds.transformed(model)},
                 renderer.castsShadow, still);
    }
}

// Shadows come before the test for sight, since a caster outside the view leaves early there. The
// copies in the caster lists therefore go without the order and lamps that are set further down.
void Culler::addPiece(const View& view, Draw draw, bool castsShadow, bool still) {
    const Material& material = *draw.material;
    const bool opaque = material.blend == Blend::Opaque;
    if (castsShadow && opaque && material.waves == 0) {
        if (view.inNearShadowRange(draw.bounds) && view.seesShadowOf(draw.bounds))
            list_.nearCasters.push_back(draw);
        // A still piece goes into the still map when that is redrawn, and joins the moving casters
        // when the mode is `Direct`. In any other mode it enters neither list, or it would be
        // added for nothing.
        if (still && stillShadows_ == StillShadows::Redrawn) {
            if (view.castsShadowIn(stillMap_, draw.bounds)) list_.stillCasters.push_back(draw);
        } else if (!still || stillShadows_ == StillShadows::Direct) {
            if (view.seesShadowOf(draw.bounds)) list_.casters.push_back(draw);
        }
    }

    // Waves carry the surface beyond its resting box: a flat sheet at height 0 with waves of 0.5
    // is tested from -0.5 to 0.5.
    draw.bounds.low.y -= material.waves;
    draw.bounds.high.y += material.waves;
    if (!view.sees(draw.bounds)) return;
    // Going by the far side puts what is wide behind whatever stands on it.
    const float farSide = glm::distance(view.eye, draw.bounds.centre()) + draw.bounds.radius();
    // The sort is ascending. Opaque pieces at 10 and 40 are drawn near first, while blended ones
    // get -10 and -40, so the far one is already there when the near one is blended over it.
    draw.order = opaque ? farSide : -farSide;
    draw.inShadowRange = view.inShadowRange(draw.bounds);
    if (material.lit) draw.lamps = view.lampsOn(draw.bounds);
    // Only flat pieces that cast no shadow count as ground. Their order becomes the negated
    // height: paint at 0.02 gets -0.02 and precedes a road at 0.01. Their shading keeps its
    // default, so within a turn only height decides.
    if (opaque && !castsShadow && liesBelow(view, draw.bounds)) {
        draw.turn =
            draw.bounds.distanceTo(view.eye) < NearGround ? Draw::Turn::NearGround : Draw::Turn::FarGround;
        // Paint before the road and the road before the grass, so that no pixel is coloured twice.
        draw.order = -draw.bounds.low.y;
    } else if (opaque) {
        // Near to far within each, so that what is near still hides most of what it stands in front of.
        draw.shading = {material.texture != nullptr, draw.lamps.to_ulong(), !draw.inShadowRange};
    }
    (opaque ? list_.opaque : list_.blended).push_back(draw);
}

// A batch left without its merged mesh is merged again by `addCell` once its cell matters and the
// budget allows.
void Culler::sweep() {
    batches_.forgetTheDead();
    batches_.forEach([](Batch& batch) { batch.merged.sweep(); });
}

}  // namespace platform
