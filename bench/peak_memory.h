// Prints the process's peak resident memory (VmHWM) to standard error.
#pragma once

#include <cstdio>
#include <cstring>

inline void PrintPeakMemory() {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return;
    char line[256];
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, "VmHWM:", 6) == 0) std::fprintf(stderr, "peak %s", line + 6);
    std::fclose(f);
}
