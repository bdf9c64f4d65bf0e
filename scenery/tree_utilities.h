// Components that prepare or tidy the object tree.
#pragma once

#include "core/state/engine.h"

namespace roadshow {

/// Turns a model into solid, still ground: every mesh gets a collider and loses its animation.
class mesher final : public Component {
public:
    /// The pass ends at the first object of this name.
    static constexpr std::string_view StopName = "ARasdasdasdROW__";

    Object XXX;             ///< The root of the pass.
    int count_objects = 0;  ///< How many it has handled.

    void MESH_FOR_ALL();

private:
    void onStart() override { MESH_FOR_ALL(); }
    /// Searches depth first, and handles each object on the way.
    Object FindTransform(Object from, std::string_view name);
    void checker(Object object);
};

/// Moves children to another parent, ordered by the first three characters of their names.
class SortMyWayQarv final : public Component {
public:
    std::string NameOfParent = "RANDOMT";
    Object fromThis;      ///< Whose children are moved, as many as this object has itself.
    int min_ACCII = 60;   ///< A name with a lower code among the three stays,
    int max_ACCII = 125;  ///< and so does one with this code or a higher.

    void sorter_alpha();        ///< Records the children.
    void sorter_alpha_next2();  ///< Moves those recorded.

private:
    struct Record {
        std::string initials;
        Object object;
    };

    void onStart() override;

    std::size_t total_length = 0;
    std::vector<Record> records_;
};

/// Destroys its object after a while, or when the last of its children has gone.
class DeleteOverTime final : public Component {
public:
    float deleteAfter = 0;
    bool deleteAfterChilderen = false;

private:
    void onStart() override;
    void onFrame() override;
};

}  // namespace roadshow
