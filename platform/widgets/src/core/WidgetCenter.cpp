/*
 * Counts requests to reload the widgets' timelines in two places: an atomic for this process and a
 * small decimal file that other processes can read. A reload bumps the atomic first, then creates
 * the folder, takes the lock and rewrites the file with its old number plus one. The atomic
 * therefore counts a reload even when the folder cannot be created.
 */
#include "widgets/WidgetCenter.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <fstream>
#include <string>
#include <system_error>

#include "foundation/FileManager.hpp"

namespace widgets {
namespace fs = std::filesystem;

namespace {

std::atomic<std::uint64_t> reloadCount{0};

// The counter file holds one decimal number; anything else counts as 0.
std::uint64_t readCounter(const fs::path& path) {
    std::ifstream in(path);
    std::string text;
    if (!std::getline(in, text)) return 0;
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole line has to be digits: "12" gives 12, while "12x" stops at the x and gives 0.
    if (error != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}

// Replaces the counter by a rename, so a watcher never reads half a number.
void writeCounter(const fs::path& path, std::uint64_t value) {
    // The temporary name is fixed, so writers must hold the CounterLock or they would write over
    // each other's file.
    const fs::path temporary = path.string() + ".new";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << value << '\n';
        if (!out.flush()) return;
    }
    std::error_code error;
    fs::rename(temporary, path, error);
}

// Holds the counter's advisory lock for one read-and-bump, across processes.
class CounterLock {
public:
    explicit CounterLock(const fs::path& path)
        : descriptor_(::open((path.string() + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        // Blocks until the current holder lets go. The lock has its own file because the rename
        // puts a new file in the counter's place.
        if (descriptor_ >= 0) ::flock(descriptor_, LOCK_EX);
    }
    ~CounterLock() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    CounterLock(const CounterLock&) = delete;
    CounterLock& operator=(const CounterLock&) = delete;

private:
    int descriptor_;
};

}  // namespace

WidgetCenter& WidgetCenter::shared() {
    static WidgetCenter center;
    return center;
}

fs::path WidgetCenter::reloadCounterPath() {
    return foundation::FileManager::dataRoot() / "Library" / "WidgetKit" / "timelineReloads";
}

std::uint64_t WidgetCenter::storedReloadCounter() { return readCounter(reloadCounterPath()); }

void WidgetCenter::reloadAllTimelines() {
    reloadCount.fetch_add(1);
    const auto path = reloadCounterPath();
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (error) return;
    const CounterLock lock(path);
    writeCounter(path, readCounter(path) + 1);
}

std::uint64_t WidgetCenter::reloadAllTimelinesCount() const { return reloadCount.load(); }

}  // namespace widgets
