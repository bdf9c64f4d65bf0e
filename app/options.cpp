/*
 * Declares the command line for CLI11 and reads it into an `Options`. The parser writes through
 * references into the locals of `parseOptions`, so those must live until it is done. A level is
 * gathered apart and copied in only when `--mode` was given. Bad input leaves as
 * `std::invalid_argument`, whether the library or one of the readers here finds it.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <climits>

namespace roadshow {
namespace {

constexpr int ShortestSide = 64;
constexpr int LongestSide = 8192;

// The whole text has to be used up: "12" gives 12, while "12a", an empty text or a number too
// large for the type gives nothing. An unsigned type also refuses a minus sign.
template <class Number>
std::optional<Number> wholeNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional{number} : std::nullopt;
}

void readSize(Options& options, std::string_view size) {
    const std::size_t cross = size.find('x');
    // A part that cannot be read becomes 0, which the range check then refuses. "1280" gives 1280
    // and 0, and so does "1280x720x2", since "720x2" is no number.
    options.width = wholeNumber<int>(size.substr(0, cross)).value_or(0);
    options.height =
        cross == std::string_view::npos ? 0 : wholeNumber<int>(size.substr(cross + 1)).value_or(0);
    const auto [shorter, longer] = std::minmax(options.width, options.height);
    if (shorter < ShortestSide || longer > LongestSide)
        throw std::invalid_argument("--size takes a width and a height from " + std::to_string(ShortestSide) +
                                    " to " + std::to_string(LongestSide) + ", such as 1280x720");
}

void readSeed(Options& options, std::string_view seed) {
    options.seed = wholeNumber<std::uint64_t>(seed);
    if (!options.seed) throw std::invalid_argument("--seed takes a whole number that is not negative");
}

void declareStart(CLI::App& parser, Options& options, Options::Level& level) {
    auto* mode = parser.add_option("--mode", level.mode, "Start in a level of this mode");
    auto* number = parser.add_option("--level", level.level, "The level to start in")->needs(mode);
    mode->needs(number);
    // The lower bound of 0 leaves the default of -1 to mean that no vehicle was named.
    parser.add_option("--vehicle", level.vehicle, "The bike or car to take there")
        ->needs(number)
        ->check(CLI::Range(0, INT_MAX).description(""));
    parser.add_option("--screen", options.screen, "Start on this screen")->excludes(mode);
    parser.add_flag("--list", options.list, "List every level and screen");
}

void declareRun(CLI::App& parser, Options& options) {
    using Text = std::string;
    parser.add_option("--data-dir", options.dataFolder, "The folder for saved games")->type_name("DIR");
    parser
        .add_option_function<Text>(
            "--seed", [&](const Text& seed) { readSeed(options, seed); }, "The random seed")
        ->type_name("N");
    parser
        .add_option_function<Text>(
            "--size", [&](const Text& size) { readSize(options, size); }, "The window's size")
        ->type_name("WxH");
    auto* frames =
        parser.add_option("--frames", options.frames, "Run so many frames with no window, and exit")
            ->check(CLI::Range(1, INT_MAX).description(""));
    parser.add_option("--screenshot", options.screenshot, "Save the last of those frames as a PNG")
        ->type_name("FILE")
        ->needs(frames);
}

}  // namespace

Options parseOptions(std::vector<std::string> arguments) {
    Options options;
    Options::Level level;
    CLI::App parser{"Roadshow, a driving and mission game.", "roadshow"};
    declareStart(parser, options, level);
    declareRun(parser, options);

    std::ranges::reverse(arguments);  // The parser takes them from the back.
    try {
        parser.parse(arguments);
    } catch (const CLI::CallForHelp&) {
        // CLI11 derives this exception from `ParseError`, so it must be caught first, or a request
        // for help would end as a failure.
        options.help = parser.help();
    } catch (const CLI::ParseError& error) {
        throw std::invalid_argument(error.what());
    }
    if (parser.count("--mode") > 0) options.level = level;
    return options;
}

}  // namespace roadshow
