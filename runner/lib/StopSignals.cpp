#include "StopSignals.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>

namespace {

std::atomic<int> gSignal{0};

// What terminals and session managers send to end a program: the terminal
// closed or the session ended (HUP), Ctrl-C (INT), Ctrl-\ (QUIT), a service
// manager or kill (TERM).
constexpr int STOP_SIGNALS[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};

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
    for (int signal : STOP_SIGNALS)
        handle(signal, onStopSignal);
}

bool StopSignals::requested() {
    return gSignal.load() != 0;
}

int StopSignals::signalNumber() {
    return gSignal.load();
}
