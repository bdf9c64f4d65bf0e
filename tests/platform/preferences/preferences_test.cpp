#include "platform/preferences/preferences.h"

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

#include "platform/preferences/data_folder.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/world_test.h"

namespace {

using namespace platform;

const std::string SaveFile = "preferences.json";
const std::string SpareFile = "preferences.spare.json";

class Preferences : public testing::Test {
protected:
    /// Ends the run, if there is one, and starts another on the same folder.
    void restart() {
        world.reset();
        world.emplace();
        log.clear();
        redirectLog([this](Severity, const std::string& line) { log.push_back(line); });
        prefs::open(folder.path);
    }

    void frames(int count = 1) {
        for (int frame = 0; frame < count; ++frame) world->frame(0.1f);
    }

    bool saved(const std::string& text) const {
        return folder.read(SaveFile).find(text) != std::string::npos;
    }

    ScratchFolder folder;
    std::vector<std::string> log;
    std::optional<World> world;
};

TEST_F(Preferences, AreCommittedAtTheEndOfTheFrameAndOfTheRun) {
    restart();
    prefs::setInteger("coins", -2147483647 - 1);
    EXPECT_FALSE(saved("coins"));
    frames();
    EXPECT_TRUE(saved("coins"));
    prefs::setText("name", "Zoë \"Z\"\n");
    prefs::setText("not text", "\xff");

    restart();
    EXPECT_EQ(prefs::integer("coins"), -2147483647 - 1);
    EXPECT_EQ(prefs::text("name"), "Zoë \"Z\"\n");
    EXPECT_EQ(prefs::integer("name", 7), 7);
    EXPECT_EQ(prefs::text("coins", "none"), "none");
    EXPECT_FALSE(prefs::has("other"));
    EXPECT_TRUE(log.empty());
}

TEST_F(Preferences, ADamagedFileIsSetAsideAndTheLastGoodCopyUsed) {
    restart();
    prefs::setInteger("coins", 120);
    const std::string damage[] = {"",
                                  R"({"integers": {"coins": 1)",
                                  "[1, 2]",
                                  R"({"coins": 5})",
                                  R"({"integers": {"coins": "many"}, "texts": {}})",
                                  R"({"integers": {"coins": 1.5}, "texts": {}})",
                                  R"({"integers": {"coins": 4294967296}, "texts": {}})",
                                  R"({"integers": {}, "texts": {"name": 3}})",
                                  std::string(200'000, '[')};
    for (const std::string& content : damage) {
        world.reset();
        folder.write(SaveFile, content);
        restart();
        EXPECT_EQ(prefs::integer("coins"), 120) << content.substr(0, 60);
        EXPECT_EQ(log.size(), 2u);
        frames();
        EXPECT_TRUE(saved("120"));
    }
    for (std::size_t index = 0; index < std::size(damage); ++index)
        EXPECT_EQ(folder.read(formatted("{}.damaged-{}", SaveFile, index + 1)), damage[index]);
}

TEST_F(Preferences, WithNoGoodCopyTheGameStartsAfreshAndKeepsBothFiles) {
    folder.write(SaveFile, "first");
    folder.write(SpareFile, "second");
    restart();
    prefs::setInteger("coins", 1);
    restart();
    EXPECT_EQ(prefs::integer("coins"), 1);
    EXPECT_EQ(folder.read(SaveFile + ".damaged-1"), "first");
    EXPECT_EQ(folder.read(SpareFile + ".damaged-1"), "second");
}

TEST_F(Preferences, AFullDiskIsReportedOnceAndSavingResumesWhenThereIsRoom) {
    restart();
    prefs::setInteger("coins", 111);
    frames();

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{10, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    prefs::setInteger("coins", 222);
    frames(100);
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(prefs::integer("coins"), 222);
    EXPECT_TRUE(saved("111"));
    frames(25);
    EXPECT_TRUE(saved("222"));
}

TEST_F(Preferences, AFolderThatCannotBeWrittenIsReportedAndTheGameGoesOn) {
    folder.write("file", "");
    world.emplace();
    redirectLog([this](Severity, const std::string& line) { log.push_back(line); });
    prefs::open(folder.path / "file" / "data");
    prefs::setInteger("coins", 5);
    frames(50);
    EXPECT_EQ(prefs::integer("coins"), 5);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(Preferences, ASecondCopyOfTheGameIsRefusedUntilTheFirstEnds) {
    std::optional<DataFolder> firstCopy(folder.path);
    EXPECT_THROW(restart(), std::runtime_error);
    firstCopy.reset();
    EXPECT_NO_THROW(restart());
}

TEST_F(Preferences, AKillAtAnyMomentLosesNothingCommittedAndSplitsNoPurchase) {
    void* shared =
        mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto& committed = *new (shared) std::atomic<int>{0};
    Dice dice;
    for (int round = 0; round < 200 && !HasFailure(); ++round) {
        const int before = committed;
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            restart();
            for (int bought = prefs::integer("bought") + 1;; ++bought) {
                prefs::setInteger("bought", bought);
                prefs::setInteger("coins", -bought);
                frames();
                committed = bought;
            }
        }
        for (int wait = 0; committed == before && wait < 1'000'000; ++wait) usleep(100);
        usleep(dice.below(3000));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        restart();
        EXPECT_GT(committed, before);
        EXPECT_GE(prefs::integer("bought"), committed);
        EXPECT_EQ(prefs::integer("coins"), -prefs::integer("bought"));
        EXPECT_TRUE(log.empty()) << log.front();
        world.reset();
    }
    munmap(shared, sizeof(std::atomic<int>));
}

}  // namespace
