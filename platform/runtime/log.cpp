/*
 * Formats log lines whose pattern is known only at run time, and writes them to the current
 * world's sink or, without a world or a sink, to standard error.
 */
#include <fmt/args.h>
#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>

#include "platform/runtime/world_state.h"

namespace platform {

std::string detail::formatValues(std::string_view pattern, std::initializer_list<FormatValue> values) {
    fmt::dynamic_format_arg_store<fmt::format_context> arguments;
    for (const FormatValue& value : values) std::visit([&](auto each) { arguments.push_back(each); }, value);
    return fmt::vformat(pattern, arguments);
}

void writeLog(Severity severity, const std::string& line) {
    // Read once, at the first line written; later changes to the environment have no effect.
    static const bool verbose = std::getenv("DEBUG_LOG") != nullptr;
    // A sink gets debug lines too, whatever DEBUG_LOG says.
    if (currentWorld && currentWorld->logSink) {
        currentWorld->logSink(severity, line);
    } else if (severity != Severity::Debug || verbose) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

void redirectLog(std::function<void(Severity, const std::string&)> sink) {
    worldState().logSink = std::move(sink);
}

}  // namespace platform
