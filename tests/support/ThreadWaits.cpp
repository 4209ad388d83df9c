#include "tests/support/ThreadWaits.h"

#include <dirent.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace velmio::test {

namespace {

std::string taskFile(const std::string& task, const char* name) {
    std::ifstream in("/proc/self/task/" + task + "/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The state letter of /proc/.../stat: the first field after the name in parentheses.
char stateOf(const std::string& task) {
    const std::string stat = taskFile(task, "stat");
    const size_t close = stat.rfind(')');
    return close == std::string::npos || close + 2 >= stat.size() ? '?' : stat[close + 2];
}

// Whether a task in system call `number` with this time-out argument polls that long.
bool pollsFor(long number, const std::string& timeout, int minMs) {
#ifdef SYS_poll
    return number == SYS_poll && std::strtol(timeout.c_str(), nullptr, 16) >= minMs;
#else
    (void)timeout;
    (void)minMs;
    return number == SYS_ppoll; // its time-out is behind a pointer: any poll counts
#endif
}

} // namespace

int currentThreadId() { return static_cast<int>(::syscall(SYS_gettid)); }

bool isAsleep(int threadId) { return stateOf(std::to_string(threadId)) == 'S'; }

bool someThreadPollsFor(int minMs) {
    DIR* tasks = ::opendir("/proc/self/task");
    if (!tasks)
        return false;
    bool found = false;
    while (dirent* entry = ::readdir(tasks)) {
        if (entry->d_name[0] == '.' || stateOf(entry->d_name) != 'S')
            continue;
        // "<number> <argument 1> <argument 2> ..." while the task is in a system call.
        std::istringstream call(taskFile(entry->d_name, "syscall"));
        long number = -1;
        std::string fds, count, timeout;
        if ((call >> number >> fds >> count >> timeout) && pollsFor(number, timeout, minMs)) {
            found = true;
            break;
        }
    }
    ::closedir(tasks);
    return found;
}

} // namespace velmio::test
