#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/object.h"

namespace platform {

/// A call by name that a scene sets on a button, a tween or an event.
struct Message {
    Object target;
    std::string name;
    Argument argument;

    bool operator==(const Message&) const = default;
    /// Does nothing if the name is empty or the target is gone.
    void send() const;
};

/// One row of a class's table of the operations that scenes may call by name.
struct Operation {
    template <class T>
    Operation(std::string_view name, void (T::*method)())
        : name(name), call([method](Component& on, const Argument&) { (static_cast<T&>(on).*method)(); }) {}

    /// For an operation that takes an int or a string. A message with no argument passes 0 or "".
    template <class T, class Parameter>
    Operation(std::string_view name, void (T::*method)(Parameter))
        : name(name), call([method](Component& on, const Argument& argument) {
              using Value = std::remove_cvref_t<Parameter>;
              const Value* value = std::get_if<Value>(&argument);
              (static_cast<T&>(on).*method)(value ? *value : Value{});
          }) {}

    std::string_view name;
    std::function<void(Component&, const Argument&)> call;
};

using Operations = std::vector<Operation>;

}  // namespace platform
