#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace platform {

namespace detail {
using FormatValue = std::variant<long long, double, std::string_view>;
std::string formatValues(std::string_view pattern, std::initializer_list<FormatValue> values);

template <class T>
FormatValue formatValue(const T& value) {
    if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return static_cast<long long>(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<double>(value);
    } else {
        return std::string_view{value};
    }
}
}  // namespace detail

/// Fills the braces of a pattern with numbers and strings: `formatted("{:02}:{:02}", 1, 5)`.
std::string formatted(std::string_view pattern, const auto&... values) {
    return detail::formatValues(pattern, {detail::formatValue(values)...});
}

enum class Severity { Debug, Warning, Error };

/// Warnings and errors go to the standard error stream; debug lines too if DEBUG_LOG is set.
void writeLog(Severity severity, const std::string& line);
/// Sends the current world's log elsewhere instead.
void redirectLog(std::function<void(Severity, const std::string&)> sink);

void logDebug(std::string_view pattern, const auto&... values) {
    writeLog(Severity::Debug, formatted(pattern, values...));
}
void logWarning(std::string_view pattern, const auto&... values) {
    writeLog(Severity::Warning, formatted(pattern, values...));
}
void logError(std::string_view pattern, const auto&... values) {
    writeLog(Severity::Error, formatted(pattern, values...));
}

}  // namespace platform
