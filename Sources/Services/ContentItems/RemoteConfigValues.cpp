/*
 * Holds one process-wide reader function behind a mutex and passes key lookups to it.
 */
#include "Services/ContentItems/RemoteConfigValues.hpp"

#include <mutex>

#include "Core/Runtime/NoDestructor.hpp"

namespace zova {
namespace {

struct ReaderSlot {
    std::mutex mutex;
    RemoteConfigValues::Reader reader;
};

ReaderSlot& slot() {
    static NoDestructor<ReaderSlot> instance;
    return instance.get();
}

}  // namespace

void RemoteConfigValues::setReader(Reader reader) {
    std::lock_guard lock(slot().mutex);
    slot().reader = std::move(reader);
}

std::optional<std::string> RemoteConfigValues::stringValue(std::string_view key) {
    Reader reader;
    {
        // The reader is copied under the lock but called after its release, so a reader that
        // itself uses these functions cannot deadlock on the mutex.
        std::lock_guard lock(slot().mutex);
        reader = slot().reader;
    }
    if (!reader) return std::nullopt;
    return reader(key);
}

}  // namespace zova
