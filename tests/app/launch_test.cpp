/*
 * Runs the launcher in-process with a command line given as text, and checks its exit status, its
 * messages and the screenshot it writes.
 */
#include "app/launch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/render/texture.h"

namespace {

struct Outcome {
    int status;
    std::string output;
    std::string errors;
};

Outcome launchWith(const std::string& commandLine) {
    // The text is split at white space, so no single argument can contain a space. No program name
    // is put in front.
    std::istringstream words(commandLine);
    std::ostringstream output, errors;
    const int status = roadshow::launch({std::istream_iterator<std::string>(words), {}}, output, errors);
    return {status, output.str(), errors.str()};
}

TEST(Launch, ABadOptionGetsOneLineThatNamesIt) {
    // The second text is what the message must mention. That may be an option that was left out:
    // "--mode 3" alone is reported by the missing "--level", and a screenshot without a frame
    // count by "--frames".
    const std::pair<const char*, const char*> cases[] = {
        {"--fly", "--fly"},
        {"--mode 3", "--level"},
        {"--vehicle 1", "--level"},
        {"--mode 3 --level 1 --screen menu", "--screen"},
        {"--mode 3 --level 99 --frames 1", "99"},
        {"--screen attic --frames 1", "attic"},
        {"--size 1280", "--size"},
        {"--size 0x720", "--size"},
        {"--size 800x600x2", "--size"},
        {"--seed -1", "--seed"},
        {"--frames 0", "--frames"},
        {"--screenshot picture.png", "--frames"},
        {"--frames 1 --screenshot /nowhere/picture.png", "/nowhere/picture.png"},
    };
    for (const auto& [commandLine, culprit] : cases) {
        const Outcome outcome = launchWith(commandLine);
        EXPECT_NE(outcome.status, 0) << commandLine;
        EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
        EXPECT_NE(outcome.errors.find(culprit), std::string::npos) << outcome.errors;
    }
}

TEST(Launch, TheListGivesOptionsThatStartTheGame) {
    // The newline put in front lets the search below match a whole entry even on the first line.
    // It does no harm in the command line built from the first entry, as launchWith drops white
    // space.
    const std::string list = "\n" + launchWith("--list").output;
    EXPECT_NE(list.find("\n--screen menu\t"), std::string::npos);
    const Outcome first = launchWith(list.substr(0, list.find('\t')) + " --frames 2");
    EXPECT_EQ(first.status, 0) << first.errors;
}

TEST(Launch, SavesAScreenshotOfTheSizeAskedFor) {
    // The process number keeps test runs at the same time from writing to one file.
    const std::filesystem::path file = testing::TempDir() + "roadshow-" + std::to_string(getpid()) + ".png";
    const Outcome outcome = launchWith("--frames 3 --size 320x200 --screenshot " + file.string());
    EXPECT_EQ(outcome.status, 0) << outcome.errors;

    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> png{std::istreambuf_iterator<char>(in), {}};
    // Removed before the assertions, so that a failed one leaves no file behind.
    std::filesystem::remove(file);
    const platform::TextureRef picture = platform::decodePicture(png, 320);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 320);
    EXPECT_EQ(picture->height, 200);
}

}  // namespace
