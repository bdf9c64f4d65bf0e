// What a supermarket is furnished with.
#pragma once

#include "scenes/kit/model.h"
#include "scenes/levels/shop/groceries.h"

namespace roadshow::fittings {

inline constexpr Vec3 ShelfSize{3, 2.05f, 0.7f};
inline constexpr float StandHeight = 1.1f;
inline constexpr Vec3 ChestSize{2.4f, 0.95f, 1.1f};

/// Stocked shelves whose back is at the origin.
Model shelves(Color trim, int variant);
/// A poster that offers so many per cent off, for the end of two runs of shelves.
Model shelfEnd(int discount);
/// A metre square, with more of the same goods round its foot and a price on its front.
Model offerStand(Grocery goods, Color color);
Model freezerChest();  ///< Open.
MeshRef freezerLid();
/// 2.4 m square, heaped with two kinds of fruit.
Model fruitTable(Color left, Color right);
/// 2.4 x 1.2 m, laid with cakes and loaves.
Model bakeryTable();
/// 1.1 x 4 m, with its till at the far end, facing a cashier on its left.
Model checkout(int number);
/// A board on wires, with words on both sides. Its origin is its middle.
Model hangingSign(const std::string& text, Color color, float width, float drop);
Model cashMachine();
Model balloons();

}  // namespace roadshow::fittings
