#pragma once

namespace zova::bench {

// This process's resident memory, as the kernel counts it.
struct ProcessMemory {
    double residentMB = 0;  // now
    double peakMB = 0;      // the most since the start or the last reset

    static ProcessMemory read();
    // Starts a new peak from what is resident now (Linux 4.0 and later).
    static void resetPeak();
};

}  // namespace zova::bench
