/*
 * Collects tasks under gMutex and runs them, in the order posted, on the thread that calls drain.
 */
#include "engine/base/MainQueue.h"

#include <mutex>
#include <vector>

namespace engine {
namespace {
std::mutex gMutex;
std::vector<std::function<void()>> gTasks;
}  // namespace

void MainQueue::post(std::function<void()> task) {
    std::lock_guard<std::mutex> lock(gMutex);
    gTasks.push_back(std::move(task));
}

size_t MainQueue::drain() {
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard<std::mutex> lock(gMutex);
        // Taking the whole list lets the tasks run without the lock, so a task may itself post;
        // what it posts waits for the next drain.
        tasks.swap(gTasks);
    }
    for (auto& task : tasks) {
        task();
    }
    return tasks.size();
}

size_t MainQueue::pending() {
    std::lock_guard<std::mutex> lock(gMutex);
    return gTasks.size();
}

}  // namespace engine
