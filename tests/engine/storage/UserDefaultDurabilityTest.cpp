// A writer killed at random moments keeps every value it reported as flushed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

#include "engine/base/Random.h"
#include "tests/engine/storage/StoreFixture.h"

using testing_support::DirectConnection;
using testing_support::StoreFixture;

namespace {

using UserDefaultDurability = StoreFixture;

// Runs in the child: continues the numbering found in the file, and reports
// each number to the parent only after a flush wrote it (one that failed is
// written by the next).
[[noreturn]] void writeNumbersForever(int reportFd) {
    alarm(60);  // never outlive a parent that stopped watching
    engine::UserDefault* store = engine::UserDefault::getInstance();
    for (int64_t i = store->getInteger64ForKey("n", 0) + 1;; ++i) {
        store->setInteger64ForKey("n", i);
        store->setStringForKey("s", std::to_string(i));
        const uint64_t before = store->getFlushCount();
        store->flush();
        if (store->getFlushCount() == before) {
            continue;
        }
        if (write(reportFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) {
            _exit(1);
        }
    }
}

// The last whole number the child wrote to the pipe, or -1.
int64_t lastReported(int readFd) {
    int64_t last = -1;
    int64_t value = 0;
    size_t have = 0;
    char* bytes = reinterpret_cast<char*>(&value);
    ssize_t got;
    while ((got = read(readFd, bytes + have, sizeof value - have)) > 0) {
        have += static_cast<size_t>(got);
        if (have == sizeof value) {
            last = value;
            have = 0;
        }
    }
    return last;
}

TEST_F(UserDefaultDurability, KilledWriterLosesNothingItFlushed) {
    const int rounds = 30;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    engine::Random::seed(2024);
    int64_t highestSeen = 0;
    int roundsWithReports = 0;

    for (int round = 0; round < rounds && std::chrono::steady_clock::now() < deadline; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        engine::UserDefault::destroyInstance();
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            writeNumbersForever(fds[1]);
        }
        close(fds[1]);
        // Give the child time to open the file on the first rounds, then kill anywhere.
        const uint32_t micros = 2000 + engine::Random::next32() % 40000;
        std::this_thread::sleep_for(std::chrono::microseconds(micros));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended on its own";
        const int64_t reported = lastReported(fds[0]);
        close(fds[0]);

        {
            DirectConnection shell(databasePath());
            ASSERT_EQ(shell.query("PRAGMA integrity_check"), "ok");
        }
        const int64_t n = store().getInteger64ForKey("n", 0);
        EXPECT_GE(n, reported) << "a value reported as flushed is missing";
        EXPECT_GE(n, highestSeen) << "the file went back in time";
        EXPECT_EQ(store().getStringForKey("s", "0"), std::to_string(n)) << "keys of one flush land together";
        highestSeen = n;
        roundsWithReports += reported > 0 ? 1 : 0;
    }
    EXPECT_GT(roundsWithReports, rounds / 3) << "the child should get to flush in most rounds";
}

}  // namespace
