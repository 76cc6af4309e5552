// Whole headless runs of the game on the home scene, as a player starts them:
// `tapstage --headless --seconds N` in a child process on a saved state that
// has seen the prologue (made once by a short script). Measures the wall time
// of an hour of play (and the child's processor time beside it) and the peak
// memory of an hour against ten hours, and an hour's saving against the
// same number of count-tick writes made with SQLite directly.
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

#include "DirectSqlite.h"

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
    explicit HomeSave(const std::string& name, const std::string& setUp = "set show_prologue bool true\n")
        : root_(fs::temp_directory_path() / ("headless-play-" + name + "-" + std::to_string(::getpid()))) {
        fs::create_directories(root_);
        const fs::path script = root_ / "home.script";
        std::ofstream(script) << setUp << "wait 6\nexpect-scene 1\n";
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
    static HomeSave save("new");
    return save;
}

// A returning player on the home scene: with nothing produced (every tick
// finds the count as it was), or with a troupe whose members raise the count
// at every tick.
constexpr const char* RETURNING_PLAYER =
    "set show_prologue bool true\nset tutorial_end bool true\nset show_opening_talk bool true\n"
    "set is_roulette_help_dialog bool true\n";

HomeSave& idleSave() {
    static HomeSave save("idle", RETURNING_PLAYER);
    return save;
}

HomeSave& growingSave() {
    static HomeSave save("growing", std::string(RETURNING_PLAYER) +
                                        "set class1_release bool true\nset class01_count int 10\n"
                                        "set current_count string 1000\nset fecundity string 25.000000\n");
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

// An hour's count ticks (72,000) written the plain way: three prepared
// upserts in one transaction on a 300-key table (WAL, synchronous=NORMAL).
double rawTickFlushSeconds() {
    constexpr int TICKS_PER_HOUR = 72000;
    bench::DirectSqlite direct;
    const std::string keys[3] = {"current_count", "total_count", "highest_count"};
    std::string values[3];
    const auto start = std::chrono::steady_clock::now();
    for (int tick = 0; tick < TICKS_PER_HOUR; ++tick) {
        for (std::string& value : values) {
            value = std::to_string(1000000 + tick) + ".000000";
        }
        direct.writeThree(keys, values);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// An hour of headless play beside an hour's count ticks written with SQLite
// alone, one after the other in each iteration so that both meet the same
// moments of a busy machine: `ratio` is the hour's wall time over the raw
// writes'. With nothing produced the ticks write nothing (the hour stays
// well below the raw writes); with a growing count each tick writes.
void BM_HeadlessHourAgainstRawFlushes(benchmark::State& state) {
    HomeSave& save = state.range(0) != 0 ? growingSave() : idleSave();
    if (!save.ready()) {
        state.SkipWithError("the home-scene save could not be made");
        return;
    }
    double hourSeconds = 0, rawSeconds = 0;
    for (auto _ : state) {
        const ChildRun run = save.play(3600);
        if (!run.ok) {
            state.SkipWithError("the headless run failed");
            return;
        }
        const double raw = rawTickFlushSeconds();
        state.SetIterationTime(run.seconds);
        hourSeconds += run.seconds;
        rawSeconds += raw;
    }
    state.counters["hour_s"] = benchmark::Counter(hourSeconds, benchmark::Counter::kAvgIterations);
    state.counters["raw_s"] = benchmark::Counter(rawSeconds, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = rawSeconds > 0 ? hourSeconds / rawSeconds : 0;
}
BENCHMARK(BM_HeadlessHourAgainstRawFlushes)
    ->ArgName("growing")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
