#pragma once

/// The player's coins. Every change goes straight to the preference store.
namespace roadshow::wallet {

inline constexpr const char* Key = "Dollars";

int balance();
/// The balance stops at the largest integer.
void earn(int coins);
/// A purse below nothing is not one that play can leave: it is set to nothing, and the log says so.
void mendSaved();
/// Takes the price if the balance covers it, and says whether it did.
bool spend(int price);

}  // namespace roadshow::wallet
