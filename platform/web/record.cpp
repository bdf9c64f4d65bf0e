/*
 * Reads a JSON array of objects into flat records, dropping fractions, nulls and nested values.
 */
#include "platform/web/record.h"

#include <nlohmann/json.hpp>

namespace platform::web {

std::optional<std::vector<Record>> parseRecords(std::string_view json) {
    // Without exceptions, bad JSON gives a discarded value, which is no array.
    const auto list = nlohmann::json::parse(json, nullptr, false);
    if (!list.is_array()) return std::nullopt;

    std::vector<Record> records;
    for (const auto& object : list) {
        // One element of another kind rejects the whole list, while an empty array gives an empty
        // one.
        if (!object.is_object()) return std::nullopt;
        auto& fields = records.emplace_back().fields;
        for (const auto& [key, value] : object.items()) {
            if (value.is_number_integer()) fields[key] = value.get<int>();
            if (value.is_boolean()) fields[key] = value.get<bool>();
            if (value.is_string()) fields[key] = value.get<std::string>();
        }
    }
    return records;
}

}  // namespace platform::web
