#pragma once
// A figure of this process's memory from /proc/self/status, for the memory benchmarks.
#include <fstream>
#include <string>
#include <string_view>

// The figure key ("VmRSS": resident now, "VmHWM": the resident peak) in kilobytes; 0 when
// the system does not give it.
inline long StatusKilobytes(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string name; status >> name;) {
        long kilobytes = 0;
        if (name.size() == key.size() + 1 && name.starts_with(key) && name.back() == ':' &&
            status >> kilobytes)
            return kilobytes;
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

inline double StatusMegabytes(std::string_view key) {
    return static_cast<double>(StatusKilobytes(key)) * 1024 / 1e6;
}
