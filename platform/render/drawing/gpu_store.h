#pragma once

#include <optional>
#include <unordered_map>

#include "platform/render/drawing/gpu_mesh.h"
#include "platform/render/texture.h"

namespace platform {

/// Keeps a `Note` about each shared thing for as long as that thing exists, without keeping it alive.
template <class Subject, class Note>
class Notes {
public:
    /// A note is made from its subject at first use.
    Note& about(const std::shared_ptr<const Subject>& subject) {
        auto found = entries_.find(subject.get());
        if (found == entries_.end() || found->second.subject.expired())
            found = entries_.insert_or_assign(subject.get(), Entry{subject, Note{*subject}}).first;
        return found->second.note;
    }

    void forgetTheDead() {
        std::erase_if(entries_, [](const auto& entry) { return entry.second.subject.expired(); });
    }

    void forEach(auto visit) {
        for (auto& [subject, entry] : entries_) visit(entry.note);
    }

private:
    struct Entry {
        std::weak_ptr<const Subject> subject;
        Note note;
    };

    std::unordered_map<const Subject*, Entry> entries_;
};

/// A mesh on the graphics card that is given up when nobody has drawn it for a while.
class LeasedMesh {
public:
    explicit operator bool() const { return mesh_.has_value(); }
    void upload(Mesh mesh) { mesh_.emplace(std::move(mesh)); }
    void release() { mesh_.reset(); }

    const GpuMesh& use() {
        idleSweeps_ = 0;
        return *mesh_;
    }

    void sweep() {
        if (mesh_ && ++idleSweeps_ > LongestIdle) release();
    }

private:
    static constexpr int LongestIdle = 4;

    std::optional<GpuMesh> mesh_;
    int idleSweeps_ = 0;
};

/// The graphics card's copies of meshes and textures, made when they are first drawn.
class GpuStore {
public:
    struct MeshNote {
        explicit MeshNote(const Mesh& mesh);

        Bounds bounds;
        LeasedMesh copy;
    };

    MeshNote& about(const MeshRef& mesh) { return meshes_.about(mesh); }
    /// Its colours are multiplied by their alpha, so that clear pixels leave no dark fringe.
    void bind(const TextureRef& texture, int unit = gl::PictureUnit);
    /// Frees what has died or has long been out of sight.
    void sweep();

private:
    struct TextureNote {
        explicit TextureNote(const Texture& texture);

        gl::Texture copy;
    };

    Notes<Mesh, MeshNote> meshes_;
    Notes<Texture, TextureNote> textures_;
};

}  // namespace platform
