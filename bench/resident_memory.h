// Resident memory of the benchmark process: the start's memory goals are read from it.
#pragma once

#include <cstdio>
#include <unistd.h>

// Resident memory of this process, MB (Linux: /proc/self/statm).
inline double resident_MB() {
    long pages = 0, resident = 0;
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f)
        return 0.0;
    const int read = std::fscanf(f, "%ld %ld", &pages, &resident);
    std::fclose(f);
    if (read != 2)
        return 0.0;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}
