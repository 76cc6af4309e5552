#include "StopSignals.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>

namespace {

std::atomic<int> gSignal{0};

// Only async-signal-safe calls below.
void onGraceOver(int) {
    _exit(128 + gSignal.load());
}

void onStopSignal(int signal) {
    if (gSignal.exchange(signal) != 0) {
        _exit(128 + signal);
    }
    alarm(StopSignals::GRACE_SECONDS);
}

void handle(int signal, void (*handler)(int)) {
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

}  // namespace

void StopSignals::install() {
    handle(SIGALRM, onGraceOver);
    handle(SIGINT, onStopSignal);
    handle(SIGTERM, onStopSignal);
}

bool StopSignals::requested() {
    return gSignal.load() != 0;
}

int StopSignals::signalNumber() {
    return gSignal.load();
}
