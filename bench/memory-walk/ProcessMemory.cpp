/*
 * Reads resident memory from Linux's /proc and restarts the kernel's peak mark, so a caller can
 * reset, work, then read that work's own peak.
 */
#include "ProcessMemory.hpp"

#include <fstream>
#include <sstream>
#include <string>

namespace zova::bench {

ProcessMemory ProcessMemory::read() {
    ProcessMemory memory;
    std::ifstream status("/proc/self/status");
    constexpr double kilobytesPerMB = 1024;
    for (std::string line; std::getline(status, line);) {
        std::istringstream words(line);
        std::string name;
        double kilobytes = 0;
        // "VmHWM: 262144 kB" gives 262144 and so 256 MB; a field that never appears stays 0.
        words >> name >> kilobytes;
        if (name == "VmRSS:") memory.residentMB = kilobytes / kilobytesPerMB;
        if (name == "VmHWM:") memory.peakMB = kilobytes / kilobytesPerMB;
    }
    return memory;
}

void ProcessMemory::resetPeak() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5\n";
}

}  // namespace zova::bench
