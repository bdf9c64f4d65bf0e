#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform::web {

/// The integers, booleans and strings of one JSON object.
struct Record {
    std::map<std::string, std::variant<int, bool, std::string>, std::less<>> fields;

    /// A field that is missing, or of another type, reads as 0, false or empty.
    template <class T>
    T get(std::string_view key) const {
        const auto found = fields.find(key);
        const T* value = found == fields.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : T{};
    }
};

/// Nothing unless the text is a JSON array of objects.
std::optional<std::vector<Record>> parseRecords(std::string_view json);

}  // namespace platform::web
