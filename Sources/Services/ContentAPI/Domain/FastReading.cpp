/*
 * Sizes the thread use for long lists and passes elements from the one thread that walks the array
 * to the readers. The walk publishes its progress in found_, and a reader waits until its block is
 * found and the result has room for it.
 */
#include "Services/ContentAPI/Domain/FastReading.hpp"

#include <algorithm>
#include <thread>

namespace zova::AppDomain {

std::size_t listThreadLimit() {
    // hardware_concurrency may return 0 when the number is unknown; the floor of 1 keeps the limit
    // usable.
    static const std::size_t hardwareThreads = std::max(1u, std::thread::hardware_concurrency());
    return std::min(hardwareThreads, kListThreadMaximum);
}

PiecewiseShape piecewiseShape(std::size_t bytes) {
    const std::size_t pieces = std::min(4 * listThreadLimit(), bytes / kPiecewiseBytesPerPiece);
    // Rounds up to four pieces a thread: 320 KB gives 5 pieces and 2 threads if the limit allows,
    // 256 KB gives 4 pieces and 1 thread.
    return {pieces, std::min(listThreadLimit(), (pieces + 3) / 4)};
}

std::size_t listThreadCount(std::size_t elements) {
    if (elements < 2 * kListRecordsPerThread) return 1;
    return std::min(listThreadLimit(), elements / kListRecordsPerThread);
}

namespace detail {

bool ListReading::find(const foundation::JSONView& json, std::size_t block) {
    std::size_t found = 0;
    for (const auto element : json) {
        if (found == elements_.size()) break;
        elements_[found++] = element;
        if (found % block == 0) found_.store(found, std::memory_order_release);
    }
    if (found != elements_.size() || json.count() != found) {
        fail();
        return false;
    }
    // Publishes the last, partial block: with 2000 elements in blocks of 128, the loop last
    // published 1920.
    found_.store(found, std::memory_order_release);
    return true;
}

bool ListReading::waitFor(std::size_t end) const {
    while (!sized_.load(std::memory_order_acquire) || found_.load(std::memory_order_acquire) < end) {
        if (failed()) return false;
        std::this_thread::yield();
    }
    return true;
}

}  // namespace detail

}  // namespace zova::AppDomain
