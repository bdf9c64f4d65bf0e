/*
 * Exercises saved preferences against real files in a scratch folder: values are set, frames are
 * run or the run is ended, and the folder is then read or opened again. restart() stands for a new
 * launch of the game and gathers its log lines, so that complaints can be counted. Where a save is
 * damaged between runs, world.reset() comes first, as ending a run commits what is pending and
 * gives up the folder's reservation. Some tests fork a child, to drop special rights or to be
 * killed while saving.
 */
#include "platform/preferences/preferences.h"

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <functional>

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
        // Cleared only after the old run has ended, so that its last lines do not count. The log
        // is redirected before open(), whose complaints the tests look for.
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
    // Declared last and so destroyed first, while the folder it saves to and the log it reports to
    // still exist.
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
    // The entries fail in different ways: an empty file, a cut one, content of the wrong kind, a
    // number of 2^32 that would shrink to 0 in 32 bits, and 200,000 open brackets, which could
    // exhaust the stack of a parser that recurses without a limit.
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
        // Ending the run commits, so it has to come before the damage is written, or it could
        // replace it.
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
    // A write past the limit of 10 bytes raises SIGXFSZ, which would end the process; with the
    // signal ignored, the write fails with an error instead. Only the soft limit is lowered, so it
    // can be raised again.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    prefs::setInteger("coins", 222);
    frames(100);
    setrlimit(RLIMIT_FSIZE, &usual);

    // 100 frames of 0.1 s make 10 seconds of failure but one line in the log, and the last good
    // save stays whole.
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

TEST_F(Preferences, WhatCannotBeASaveIsSetAsideAtOnceWithoutBeingRead) {
    restart();
    prefs::setInteger("coins", 120);
    namespace fs = std::filesystem;
    // Reading these could hang or never finish: a FIFO waits for a writer, /dev/zero has no end,
    // and the last is a file of 200 MiB, stretched to that size without its content being written.
    const std::pair<std::function<void(const fs::path&)>, std::string> strangers[] = {
        {[](const fs::path& at) { mkfifo(at.c_str(), 0600); }, "is not a file"},
        {[](const fs::path& at) { fs::create_symlink("/dev/zero", at); }, "is not a file"},
        {[](const fs::path& at) { fs::create_directory(at); }, "is not a file"},
        {[](const fs::path& at) { fs::resize_file((std::ofstream(at), at), 200 << 20); }, "is too large"},
    };
    for (const auto& [make, complaint] : strangers) {
        world.reset();
        fs::remove_all(folder.path / SaveFile);
        make(folder.path / SaveFile);
        restart();
        ASSERT_EQ(log.size(), 2u);
        EXPECT_NE(log[0].find(complaint), std::string::npos) << log[0];
        EXPECT_EQ(prefs::integer("coins"), 120);
        frames();
        EXPECT_TRUE(saved("120"));
    }
}

TEST_F(Preferences, ASaveThatCannotBeReadIsKeptAndNotWrittenOver) {
    restart();
    prefs::setInteger("coins", 120);
    world.reset();
    // A file of another user cannot be made here, where the tests may run with every right; a link that
    // leads round in a circle cannot be opened by anyone.
    std::filesystem::remove(folder.path / SaveFile);
    std::filesystem::create_symlink(SaveFile, folder.path / SaveFile);
    restart();
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log[0].find("cannot be read"), std::string::npos) << log[0];
    // Unreadable is not treated as damaged: neither 30 frames nor the end of the run may replace
    // the link or rename it.
    prefs::setInteger("coins", 5);
    frames(30);
    world.reset();
    EXPECT_TRUE(std::filesystem::is_symlink(folder.path / SaveFile));
    EXPECT_FALSE(std::filesystem::exists(folder.path / (SaveFile + ".damaged-1")));
}

TEST_F(Preferences, ALinkWhereTheNewFileGoesLeadsNoWriteAstray) {
    folder.write("elsewhere", "keep");
    // Following this link would overwrite "elsewhere", and renaming it into place would turn the
    // save itself into a link.
    std::filesystem::create_symlink(folder.path / "elsewhere", folder.path / (SaveFile + ".new"));
    restart();
    prefs::setInteger("coins", 7);
    frames();
    EXPECT_EQ(folder.read("elsewhere"), "keep");
    EXPECT_FALSE(std::filesystem::is_symlink(folder.path / SaveFile));
    EXPECT_TRUE(saved("7"));
}

TEST_F(Preferences, AFolderMadeAgainUnderARunningGameIsLeftToTheCopyThatReservesIt) {
    restart();
    prefs::setInteger("coins", 1);
    frames();
    std::filesystem::remove_all(folder.path);
    std::filesystem::create_directory(folder.path);
    // The new folder has the old path but is another folder, so the running game's reservation
    // does not cover it and this one succeeds. From here on the first copy must stop writing, and
    // say so once.
    const DataFolder secondCopy(folder.path);
    prefs::setInteger("coins", 2);
    frames(30);
    EXPECT_FALSE(std::filesystem::exists(folder.path / SaveFile));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("no longer the one"), std::string::npos) << log[0];
    EXPECT_FALSE(secondCopy.write("file", "second"));
}

/// Runs a check in a child process as a user without special rights, who meets the folders' modes as a
/// player does, and says whether it held.
bool heldAsAPlainUser(const std::function<bool()>& check) {
    const pid_t child = fork();
    if (child == 0) {
        constexpr uid_t Nobody = 65534;
        // The group goes first, since giving up the user also gives up the right to change the
        // group.
        const bool plain = geteuid() != 0 ||
                           (setresgid(Nobody, Nobody, Nobody) == 0 && setresuid(Nobody, Nobody, Nobody) == 0);
        // _exit() leaves without the clean-up at exit that belongs to the parent. The exit status
        // is all that comes back, and a child ended by a signal counts as failed.
        _exit(plain && check() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(Preferences, AFolderThatCanBeWrittenButNotReadIsStillReservedForOneCopy) {
    const std::filesystem::path data = folder.path / "data";
    std::filesystem::create_directory(data);
    chmod(folder.path.c_str(), 0777);
    // Mode 0333 allows writing and passing through but not listing, so a reservation that had to
    // open the folder for reading would fail.
    chmod(data.c_str(), 0333);
    EXPECT_TRUE(heldAsAPlainUser([&] {
        const DataFolder first(data);
        try {
            const DataFolder second(data);
            return false;
        } catch (const std::runtime_error&) {
            // write() gives something true on failure, so this asks that the first copy can still
            // save.
            return !first.write("file", "saved");
        }
    }));
}

TEST_F(Preferences, ASaveOfAnotherUserIsKeptAndNotWrittenOver) {
    restart();
    prefs::setInteger("coins", 120);
    world.reset();
    chmod(folder.path.c_str(), 0777);
    chmod((folder.path / SaveFile).c_str(), 0600);
    chmod((folder.path / SpareFile).c_str(), 0600);
    EXPECT_TRUE(heldAsAPlainUser([this] {
        restart();
        prefs::setInteger("coins", 5);
        frames(30);
        world.reset();
        return !log.empty() && log[0].find("cannot be read") != std::string::npos;
    }));
    EXPECT_TRUE(saved("120"));
    EXPECT_FALSE(std::filesystem::exists(folder.path / (SaveFile + ".damaged-1")));
}

TEST_F(Preferences, AKillAtAnyMomentLosesNothingCommittedAndSplitsNoPurchase) {
    void* shared =
        mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    // Shared memory lets the count outlive the writer: the child's ordinary variables are copies
    // and die with it.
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
                // Raised only after the frame that saves, so a kill between the two leaves the
                // file one ahead, say 8 saved against 7 counted; hence the check for at least this
                // number below.
                committed = bought;
            }
        }
        // Waits up to 100 seconds for a first commit; the random sleep after it lets the kill fall
        // at any point of a save.
        for (int wait = 0; committed == before && wait < 1'000'000; ++wait) usleep(100);
        usleep(dice.below(3000));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        restart();
        EXPECT_GT(committed, before);
        EXPECT_GE(prefs::integer("bought"), committed);
        EXPECT_EQ(prefs::integer("coins"), -prefs::integer("bought"));
        EXPECT_TRUE(log.empty()) << log.front();
        // The next writer needs the folder, so this run has to end before the next fork.
        world.reset();
    }
    munmap(shared, sizeof(std::atomic<int>));
}

}  // namespace
