#pragma once

#include <map>
#include <memory>

#include "platform/render/renderer.h"
#include "tests/playthrough/driver.h"

namespace roadshow {

class DrawnTriangles;
struct Box;

/// Watches, frame by frame of play, whether the main camera shows the player's vehicle: whether everything
/// drawn between the eye and the vehicle hides it, and whether the eye stands inside something drawn.
class Sightline {
public:
    explicit Sightline(const Driver& driver);
    Sightline(const Sightline&) = delete;
    Sightline& operator=(const Sightline&) = delete;
    ~Sightline();

    /// To be called after every frame; it counts only the frames of play.
    void look();

    int frames() const { return frames_; }
    int hiddenFrames() const { return hidden_; }
    float hiddenShare() const { return frames_ ? static_cast<float>(hidden_) / frames_ : 0; }
    /// The longest run of hidden frames, in game seconds.
    float longestHidden() const { return longest_; }
    int framesInside() const { return inside_; }
    /// The time of the first frame with the eye inside something, and what it was in.
    const std::string& firstInside() const { return firstInside_; }

    /// When and where the longest run of hidden frames began.
    const std::string& longestHiddenAt() const { return longestAt_; }

private:
    struct Seen;
    /// A surface that a ray meets.
    struct Met {
        float distance{};
        bool front{};
        const MeshRenderer* renderer{};
    };

    bool inPlay() const;
    /// Takes in every mesh drawn near the eye but the vehicle's, and gives the vehicle's bounds.
    Box gatherNear(Vec3 eye);
    /// The nearest surface of those along a ray that `counts`.
    template <class Counts>
    std::optional<Met> first(Vec3 from, Vec3 direction, float length, const Counts& counts) const;
    /// Whether nothing drawn hides the vehicle from the eye.
    bool sees(Vec3 eye, const Box& vehicle) const;
    /// What the eye stands inside, if anything.
    const MeshRenderer* enclosing(Vec3 eye) const;

    const Driver& driver_;
    /// Held with its mesh, so that no other mesh can take its place unseen.
    std::map<const void*, std::pair<MeshRef, std::shared_ptr<DrawnTriangles>>> meshes_;
    /// The world's corners of the fixed renderers, which never move, by renderer and object.
    std::map<std::pair<const void*, std::uint32_t>, std::pair<Vec3, Vec3>> fixedBoxes_;
    std::vector<Seen> drawn_;
    int frames_ = 0;
    int hidden_ = 0;
    float run_ = 0;  ///< Game seconds of the hidden frames in a row.
    float longest_ = 0;
    int inside_ = 0;
    std::string firstInside_;
    std::string runAt_;
    std::string longestAt_;
};

}  // namespace roadshow
