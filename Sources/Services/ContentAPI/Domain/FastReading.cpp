#include "Services/ContentAPI/Domain/FastReading.hpp"

#include <algorithm>
#include <thread>

namespace zova::AppDomain {

std::size_t listThreadCount(std::size_t elements) {
    static const std::size_t hardwareThreads = std::max(1u, std::thread::hardware_concurrency());
    if (elements < 2 * kListRecordsPerThread) return 1;
    return std::min({hardwareThreads, kListThreadMaximum, elements / kListRecordsPerThread});
}

}  // namespace zova::AppDomain
