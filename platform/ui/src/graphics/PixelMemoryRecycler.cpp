#include "PixelMemoryRecycler.hpp"

#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <utility>

#include "StripWorkers.hpp"
#include "foundation/Clock.hpp"
#include "foundation/DispatchQueue.hpp"

namespace ui {
namespace {

// Pixel memory is mapped straight from the system, its pages faulted in at once (see memoryFor).
struct UnmapMemory {
    std::size_t length = 0;
    void operator()(std::uint8_t* data) const { ::munmap(data, length); }
};
using Memory = std::unique_ptr<std::uint8_t, UnmapMemory>;

struct Kept {
    Memory data;
    std::size_t capacity = 0;
    foundation::Clock::TimePoint keptSince{};
};

// Surfaces are destroyed on whichever thread lets their image go last, some of them at exit,
// after this file's statics: each surface's memory holds on to the store it goes back to.
struct Store {
    std::mutex lock;
    std::deque<Kept> kept;  // oldest first
    std::size_t keptBytes = 0;

    // The smallest kept memory that holds `bytes` without wasting more than half as much again.
    Kept take(std::size_t bytes) {
        const std::scoped_lock guard(lock);
        auto best = kept.end();
        for (auto it = kept.begin(); it != kept.end(); ++it)
            if (it->capacity >= bytes && it->capacity <= bytes + bytes / 2 &&
                (best == kept.end() || it->capacity < best->capacity))
                best = it;
        if (best == kept.end()) return {};
        Kept found = std::move(*best);
        kept.erase(best);
        keptBytes -= found.capacity;
        return found;
    }

    void giveBack(Kept memory) {
        if (memory.capacity > PixelMemoryRecycler::keptBytesLimit) return;
        const std::scoped_lock guard(lock);
        while (!kept.empty() && keptBytes + memory.capacity > PixelMemoryRecycler::keptBytesLimit) {
            keptBytes -= kept.front().capacity;
            kept.pop_front();
        }
        keptBytes += memory.capacity;
        memory.keptSince = foundation::Clock::shared()->now();
        kept.push_back(std::move(memory));
    }

    // Lets go of what has been kept since `before` or earlier; whether anything is kept still.
    bool dropKeptSince(foundation::Clock::TimePoint before) {
        const std::scoped_lock guard(lock);
        while (!kept.empty() && kept.front().keptSince <= before) {
            keptBytes -= kept.front().capacity;
            kept.pop_front();
        }
        return !kept.empty();
    }

    bool idleLookPlanned = false;  // main thread only
};

const std::shared_ptr<Store>& store() {
    static const auto shared = std::make_shared<Store>();
    return shared;
}

// What a surface's destruction hands back.
struct Lease {
    Kept memory;
    std::shared_ptr<Store> store;
};

const cairo_user_data_key_t leaseKey{};

void returnLease(void* lease) {
    std::unique_ptr<Lease> owned(static_cast<Lease*>(lease));
    owned->store->giveBack(std::move(owned->memory));
}

// Clears `bytes` at `data` in parts on the strip workers: one thread clears a screen's raster
// (11 MB) in about a millisecond, and the first frame of a transition clears three or four.
void clearOnWorkers(std::uint8_t* data, std::size_t bytes) {
    constexpr std::size_t partBytes = std::size_t{1} << 20;
    const std::size_t parts = (bytes + partBytes - 1) / partBytes;
    const auto clearPart = [&](std::size_t index) {
        const std::size_t from = index * partBytes;
        std::memset(data + from, 0, std::min(partBytes, bytes - from));
    };
    if (parts < 2 || !StripWorkers::shared().run(parts, clearPart)) std::memset(data, 0, bytes);
}

// Puts the pages of fresh memory in place, in parts on the strip workers: the system zeroes
// each page as it puts it in, and one thread took 3-4 ms for a 14 MB raster. The parts end on
// 2 MB boundaries, so each lies under page tables of its own and no thread waits on another's.
bool populateOnWorkers(std::uint8_t* data, std::size_t bytes) {
    const auto populate = [](std::uint8_t* from, std::uint8_t* to) {
        return ::madvise(from, std::size_t(to - from), MADV_POPULATE_WRITE) == 0;
    };
    constexpr std::uintptr_t partBytes = std::uintptr_t{2} << 20;
    // Below this, waking the workers costs about what they would save.
    constexpr std::size_t sharedBytes = std::size_t{8} << 20;
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t firstEnd = (start / partBytes + 1) * partBytes;
    const std::uintptr_t end = start + bytes;
    const std::size_t parts = end <= firstEnd ? 1 : 1 + (end - firstEnd + partBytes - 1) / partBytes;
    std::atomic<bool> populated{true};
    const auto populatePart = [&](std::size_t index) {
        const std::uintptr_t from = index == 0 ? start : firstEnd + (index - 1) * partBytes;
        const std::uintptr_t to = std::min(end, firstEnd + index * partBytes);
        if (!populate(data + (from - start), data + (to - start))) populated = false;
    };
    if (bytes < sharedBytes || !StripWorkers::shared().run(parts, populatePart))
        return populate(data, data + bytes);
    return populated;
}

// Kept memory cleared for `bytes`, or fresh memory, which the system hands over zeroed. Fresh
// memory has all its pages put in place before it is handed out: faulted in one by one as the
// first drawing touches them, a raster's first frame took several times as long (the strip
// threads drawing it fault at once, and wait on each other in the kernel).
Kept memoryFor(Store& from, std::size_t bytes) {
    Kept memory = from.take(bytes);
    if (memory.data) {
        clearOnWorkers(memory.data.get(), bytes);  // its pages are all in place (see below)
        return memory;
    }
    void* mapped = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return {};
    auto* fresh = static_cast<std::uint8_t*>(mapped);
    // Where the system cannot populate on request, the pages are touched in turn instead.
    if (!populateOnWorkers(fresh, bytes))
        for (std::size_t page = 0; page < bytes; page += 4096) fresh[page] = 0;
    return {Memory(fresh, UnmapMemory{bytes}), bytes};
}

// Looks, once the idle limit has passed, for memory kept that long, and again while any is kept.
void planIdleLook(const std::shared_ptr<Store>& from) {
    if (std::exchange(from->idleLookPlanned, true)) return;
    foundation::DispatchQueue::main()->asyncAfter(
        PixelMemoryRecycler::keptIdleLimit, [weak = std::weak_ptr<Store>(from)] {
            auto held = weak.lock();
            if (!held) return;
            held->idleLookPlanned = false;
            const auto limit =
                std::chrono::duration_cast<foundation::Duration>(PixelMemoryRecycler::keptIdleLimit);
            if (held->dropKeptSince(foundation::Clock::shared()->now() - limit)) planIdleLook(held);
        });
}

}  // namespace

cairo_surface_t* PixelMemoryRecycler::makeSurface(int width, int height) {
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
    if (stride <= 0 || height <= 0) return nullptr;
    const std::size_t bytes = std::size_t(stride) * std::size_t(height);
    if (bytes < minBytes) return nullptr;
    auto lease = std::make_unique<Lease>(Lease{memoryFor(*store(), bytes), store()});
    if (!lease->memory.data) return nullptr;
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        lease->memory.data.get(), CAIRO_FORMAT_ARGB32, width, height, stride);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_set_user_data(surface, &leaseKey, lease.get(), returnLease) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    (void)lease.release();  // the surface owns it now
    planIdleLook(store());
    return surface;
}

std::size_t PixelMemoryRecycler::keptBytes() {
    const std::scoped_lock guard(store()->lock);
    return store()->keptBytes;
}

void PixelMemoryRecycler::releaseKept() {
    const std::scoped_lock guard(store()->lock);
    store()->kept.clear();
    store()->keptBytes = 0;
    // A look planned on a main queue that has since gone would never come: the next one is.
    store()->idleLookPlanned = false;
}

}  // namespace ui
