#pragma once

#include <string_view>

#include "scenes/kit/mesh_builder.h"

namespace roadshow {

enum class Grocery { Milk, Cereal, Pineapple, Bread, Juice, Cheese, IceCream, Melon, Honey, Cake };

std::string_view nameOf(Grocery grocery);
/// Up to 0.4 m across and 0.6 m tall, standing on its origin.
MeshRef groceryMesh(Grocery grocery);

}  // namespace roadshow
