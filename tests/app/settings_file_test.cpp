/*
 * Checks how settings.json in the preferences folder is read: a missing file is accepted, a good
 * one changes only the settings it names, and a bad one throws an error with its path and the
 * fault.
 */
#include "app/settings_file.h"

#include <sys/stat.h>

#include <filesystem>

#include "core/state/settings.h"
#include "platform/preferences/preferences.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/world_test.h"

namespace {

using namespace roadshow;

class SettingsFile : public WorldTest {
protected:
    void SetUp() override { prefs::open(folder.path); }

    ScratchFolder folder;
};

TEST_F(SettingsFile, IsOptionalAndOverridesOnlyWhatItNames) {
    // There is no file yet, so this call must simply return.
    loadSettings();
    folder.write("settings.json",
                 R"({"promotionAddress": "http://localhost/list", "interstitialUnits": ["a"]})");
    loadSettings();
    EXPECT_EQ(settings().promotionAddress, "http://localhost/list");
    EXPECT_EQ(settings().interstitialUnits, std::vector<std::string>{"a"});
    EXPECT_EQ(settings().storeHost, Settings{}.storeHost);
}

TEST_F(SettingsFile, ABadOneIsNamedWithWhatIsWrong) {
    // The messages are compared whole. "{" is one byte long, so its fault lies at byte 2, just
    // past the end. 1e309 is beyond the largest double, about 1.8e308. The last case is two
    // mebibytes of spaces, which must be refused for its size and not as bad JSON.
    const std::pair<std::string, std::string> cases[] = {
        {"{", "it is not valid JSON, at byte 2"},
        {"[]", "it must hold one JSON object"},
        {R"({"storehost": ""})", "there is no setting \"storehost\""},
        {R"({"storeHost": 3})", "\"storeHost\" must be a string"},
        {R"({"interstitialUnits": ["a", 1]})", "\"interstitialUnits\" must be a list of strings"},
        {R"({"storeHost": 1e309})", "it holds a number too large to read"},
        {std::string(2 << 20, ' '), "it is larger than any settings can be"},
    };
    for (const auto& [content, complaint] : cases) {
        folder.write("settings.json", content);
        try {
            loadSettings();
            ADD_FAILURE() << content << " was accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), (folder.path / "settings.json").string() + " is bad: " + complaint + ".");
        }
    }
}

TEST_F(SettingsFile, WhatIsNoFileIsNamedWithoutBeingRead) {
    // /dev/zero never ends, so a loader that read to the end of it would not return.
    std::filesystem::create_symlink("/dev/zero", folder.path / "settings.json");
    EXPECT_THROW(loadSettings(), std::runtime_error);
    // This removes the link and not the device. The name must be free, or mkfifo would fail.
    std::filesystem::remove(folder.path / "settings.json");
    // Opening a pipe to read normally blocks until somebody opens it to write, so the loader has
    // to look at the kind of file first.
    mkfifo((folder.path / "settings.json").c_str(), 0600);
    try {
        loadSettings();
        ADD_FAILURE() << "a pipe was accepted";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(error.what(), (folder.path / "settings.json").string() + " is bad: it is not a file.");
    }
}

}  // namespace
