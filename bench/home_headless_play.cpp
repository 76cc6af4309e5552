// Whole headless runs of the game on the home scene, as a player starts them:
// `tapstage --headless --seconds N` in a child process on a saved state that
// has seen the prologue (made once by a short script). Measures the wall time
// of an hour of play (and the child's processor time beside it) and the peak
// memory of an hour against ten hours.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct ChildRun {
    bool ok = false;
    double seconds = 0;
    // User and system time of the child: on a machine busy with other work
    // it varies far less than the wall time.
    double cpuSeconds = 0;
    long peakKilobytes = 0;
};

ChildRun runGame(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    std::string program = TAPSTAGE_EXE;
    argv.push_back(program.data());
    std::vector<std::string> copies = arguments;
    for (std::string& argument : copies) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    ChildRun run;
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        return run;
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) {
        return run;
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    run.peakKilobytes = usage.ru_maxrss;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

// A saved state on the home scene, made once per program run.
class HomeSave {
public:
    HomeSave() : root_(fs::temp_directory_path() / ("headless-play-" + std::to_string(::getpid()))) {
        fs::create_directories(root_);
        const fs::path script = root_ / "home.script";
        std::ofstream(script) << "set show_prologue bool true\nwait 6\nexpect-scene 1\n";
        ready_ = runGame({"--headless", "--script", script.string(), "--data-dir", (root_ / "home").string(),
                          "--log-level", "error"})
                     .ok;
    }
    ~HomeSave() { fs::remove_all(root_); }

    // Plays `seconds` on a fresh copy of the save.
    ChildRun play(double seconds) {
        const fs::path copy = root_ / ("run-" + std::to_string(runs_++));
        fs::copy(root_ / "home", copy, fs::copy_options::recursive);
        ChildRun run = runGame({"--headless", "--seconds", std::to_string(seconds), "--data-dir",
                                copy.string(), "--log-level", "error"});
        fs::remove_all(copy);
        return run;
    }
    bool ready() const { return ready_; }

private:
    fs::path root_;
    bool ready_ = false;
    int runs_ = 0;
};

HomeSave& homeSave() {
    static HomeSave save;
    return save;
}

void BM_HeadlessHour(benchmark::State& state) {
    if (!homeSave().ready()) {
        state.SkipWithError("the home-scene save could not be made");
        return;
    }
    long peak = 0;
    double cpuSeconds = 0;
    for (auto _ : state) {
        const ChildRun run = homeSave().play(3600);
        if (!run.ok) {
            state.SkipWithError("the headless run failed");
            return;
        }
        state.SetIterationTime(run.seconds);
        peak = run.peakKilobytes;
        cpuSeconds = run.cpuSeconds;
    }
    state.counters["peak_kb"] = static_cast<double>(peak);
    state.counters["child_cpu_ms"] = cpuSeconds * 1000;
}
BENCHMARK(BM_HeadlessHour)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// Nothing may grow with play time: the peak of ten hours against one hour's.
void BM_HeadlessTenHoursPeakMemory(benchmark::State& state) {
    if (!homeSave().ready()) {
        state.SkipWithError("the home-scene save could not be made");
        return;
    }
    ChildRun hour, tenHours;
    for (auto _ : state) {
        hour = homeSave().play(3600);
        tenHours = homeSave().play(36000);
        if (!hour.ok || !tenHours.ok) {
            state.SkipWithError("a headless run failed");
            return;
        }
        state.SetIterationTime(tenHours.seconds);
    }
    state.counters["peak_kb_1h"] = static_cast<double>(hour.peakKilobytes);
    state.counters["peak_kb_10h"] = static_cast<double>(tenHours.peakKilobytes);
    state.counters["growth_kb"] = static_cast<double>(tenHours.peakKilobytes - hour.peakKilobytes);
}
BENCHMARK(BM_HeadlessTenHoursPeakMemory)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
