#pragma once
// A child process for fault tests: the game run as a player would run it (or
// a function run in a forked copy of the test), its output in a file, and
// waits that give up after a while instead of hanging the test.

#include <signal.h>
#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class ChildProcess {
public:
    // Runs `argv` with stdout and stderr written to `outputFile`.
    static ChildProcess spawn(const std::vector<std::string>& argv, const std::string& outputFile);
    // Runs `body` in a forked child, which exits with its return value.
    static ChildProcess fork(const std::function<int()>& body);

    ChildProcess(ChildProcess&& other) noexcept : pid_(other.pid_) { other.pid_ = -1; }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    // A child still running is killed.
    ~ChildProcess();

    void signal(int number) const;
    // The wait status once the child has ended, nothing when `seconds` passed first.
    std::optional<int> waitFor(double seconds);
    // True once `done` holds (polled), false after `seconds`.
    static bool waitUntil(const std::function<bool()>& done, double seconds);

private:
    explicit ChildProcess(pid_t pid) : pid_(pid) {}
    pid_t pid_;
};
