/*
 * Queues fire-and-forget tasks in a function-local deque unless a scheduler is installed, in which
 * case runInBackground hands each task to it instead; tasks queued before a scheduler arrives stay
 * queued until runBackgroundTasks.
 */
#include "utils/background_tasks.h"

#include <deque>
#include <exception>
#include <string>

#include "utils/log.h"

namespace qm {

namespace {
std::deque<BackgroundTask>& queue() {
    static std::deque<BackgroundTask> q;
    return q;
}
BackgroundScheduler& scheduler() {
    static BackgroundScheduler s;
    return s;
}
}  // namespace

void runInBackground(BackgroundTask task) {
    if (scheduler()) scheduler()(std::move(task));
    else queue().push_back(std::move(task));
}

BackgroundScheduler setBackgroundScheduler(BackgroundScheduler s) {
    std::swap(s, scheduler());
    return s;
}

std::size_t runBackgroundTasks() {
    std::size_t ran = 0;
    while (!queue().empty()) {
        // The task is moved out and popped before it runs, so a task that queues more only
        // appends, and this same loop picks those up.
        BackgroundTask task = std::move(queue().front());
        queue().pop_front();
        ++ran;
        try {
            task();
        } catch (const std::exception& e) {
            logger().e(std::string("background task exception: ") + e.what());
        }
    }
    return ran;
}

}  // namespace qm
