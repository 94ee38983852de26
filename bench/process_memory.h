#pragma once
// The memory of the benchmark's own process, and the page faults of a process, as the kernel
// counts them.
#include <sys/resource.h>
#include <sys/types.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace bench {

// The process's resident memory in MB: now (field "VmRSS:") or its peak since it started ("VmHWM:").
inline double status_mb(const char* field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field, 0) == 0) return std::stod(line.substr(std::strlen(field))) / 1024.0;
    return 0;
}

// The minor page faults of this process so far (pages first touched, and pages given back to the
// kernel and touched again).
inline long own_minor_faults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// The minor page faults of process `pid` so far (field 10 of /proc/<pid>/stat); -1 when it cannot
// be read.
inline long minor_faults_of(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const auto name_end = line.rfind(')');
    if (name_end == std::string::npos) return -1;
    std::istringstream fields(line.substr(name_end + 2));
    std::string field;
    for (int i = 3; i < 10 && fields >> field; ++i) {
    }
    long faults = -1;
    fields >> faults;
    return faults;
}

}  // namespace bench
