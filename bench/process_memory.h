#pragma once
// The memory of the benchmark's own process, as the kernel counts it.
#include <cstring>
#include <fstream>
#include <string>

namespace bench {

// The process's resident memory in MB: now (field "VmRSS:") or its peak since it started ("VmHWM:").
inline double status_mb(const char* field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field, 0) == 0) return std::stod(line.substr(std::strlen(field))) / 1024.0;
    return 0;
}

}  // namespace bench
