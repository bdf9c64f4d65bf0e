#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

/// Thrown on use of an object, component or list item that is not there. It ends the running callback.
class Missing : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Any other failure of a callback: a fault in the game, which ends the run. It names the component and
/// object that met it, and holds the original failure nested inside.
class Fault : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

[[noreturn]] void throwMissingItem(long index, std::size_t size);

/// A list that a scene wires, indexed by number or by a named slot. Reading past its end throws `Missing`.
template <class T>
class List : public std::vector<T> {
public:
    using std::vector<T>::vector;
    List(std::vector<T> items) : std::vector<T>(std::move(items)) {}

    T& operator[](auto slot) { return this->data()[checked(static_cast<long>(slot))]; }
    const T& operator[](auto slot) const { return this->data()[checked(static_cast<long>(slot))]; }

    /// Wires one slot, growing the list to reach it.
    void set(auto slot, T item) {
        const auto index = static_cast<std::size_t>(slot);
        if (index >= this->size()) this->resize(index + 1);
        this->data()[index] = std::move(item);
    }

private:
    long checked(long index) const {
        if (index < 0 || index >= static_cast<long>(this->size())) throwMissingItem(index, this->size());
        return index;
    }
};

}  // namespace platform
