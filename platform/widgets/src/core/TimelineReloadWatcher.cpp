#include "widgets/TimelineReloadWatcher.hpp"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <thread>

#include "foundation/DispatchQueue.hpp"
#include "widgets/WidgetCenter.hpp"

namespace widgets {
namespace {

// The watcher reacts to the counter's folder at most this often, so a burst of reloads (or an
// unrelated file changing beside the counter) costs one look a second at most.
constexpr int kSmallestIntervalMilliseconds = 1000;

// What the main queue's posted calls share with the watcher: cleared when it stops.
struct Listener {
    std::function<void(std::uint64_t)> onReload;
};

}  // namespace

struct TimelineReloadWatcher::Impl {
    std::shared_ptr<Listener> listener = std::make_shared<Listener>();
    int stopDescriptor = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    int watchDescriptor = -1;
    std::uint64_t lastCounter = 0;
    std::thread thread;

    void startWatching() {
        const auto folder = WidgetCenter::reloadCounterPath().parent_path();
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        watchDescriptor = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
        if (watchDescriptor >= 0 && ::inotify_add_watch(watchDescriptor, folder.c_str(),
                                                        IN_CLOSE_WRITE | IN_MOVED_TO | IN_CREATE) < 0) {
            ::close(watchDescriptor);
            watchDescriptor = -1;
        }
    }

    // Waits for the folder to change (or, without inotify, for the next second); false on stop.
    bool waitForChange() {
        std::array<pollfd, 2> descriptors{{{stopDescriptor, POLLIN, 0}, {watchDescriptor, POLLIN, 0}}};
        const nfds_t count = watchDescriptor >= 0 ? 2 : 1;
        const int timeout = watchDescriptor >= 0 ? -1 : kSmallestIntervalMilliseconds;
        if (::poll(descriptors.data(), count, timeout) < 0) return true;
        if ((descriptors[0].revents & POLLIN) != 0) return false;
        if (count == 2 && (descriptors[1].revents & POLLIN) != 0) {
            std::array<char, 4096> events{};
            while (::read(watchDescriptor, events.data(), events.size()) > 0) {
            }
        }
        return true;
    }

    // Sleeps out the rest of the smallest interval; false on stop.
    bool pause() const {
        pollfd stop{stopDescriptor, POLLIN, 0};
        return ::poll(&stop, 1, kSmallestIntervalMilliseconds) == 0;
    }

    void post(std::uint64_t counter) const {
        foundation::DispatchQueue::main()->async([listener = listener, counter] {
            if (listener->onReload) listener->onReload(counter);
        });
    }

    void run() {
        while (waitForChange()) {
            const auto counter = WidgetCenter::storedReloadCounter();
            if (counter != lastCounter) {
                lastCounter = counter;
                post(counter);
            }
            if (watchDescriptor >= 0 && !pause()) return;
        }
    }
};

TimelineReloadWatcher::TimelineReloadWatcher(std::function<void(std::uint64_t)> onReload)
    : impl_(std::make_unique<Impl>()) {
    impl_->listener->onReload = std::move(onReload);
    impl_->startWatching();
    // Read once the folder is watched: a reload counted after this is seen as a change.
    impl_->lastCounter = WidgetCenter::storedReloadCounter();
    impl_->thread = std::thread([impl = impl_.get()] { impl->run(); });
}

TimelineReloadWatcher::~TimelineReloadWatcher() {
    impl_->listener->onReload = nullptr;
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(impl_->stopDescriptor, &one, sizeof one);
    impl_->thread.join();
    if (impl_->watchDescriptor >= 0) ::close(impl_->watchDescriptor);
    ::close(impl_->stopDescriptor);
}

}  // namespace widgets
