#include "Services/ContentAPI/Domain/ContentDiagnostics.hpp"

#include <cstdio>
#include <mutex>

#include "Core/Runtime/NoDestructor.hpp"

namespace zova {
namespace {

struct SinkSlot {
    std::mutex mutex;
    ContentDiagnostics::Sink sink;
};

SinkSlot& slot() {
    static NoDestructor<SinkSlot> instance;  // lines may still come during exit
    return instance.get();
}

}  // namespace

void ContentDiagnostics::write(std::string_view line) {
    auto& s = slot();
    std::lock_guard lock(s.mutex);
    if (s.sink) {
        s.sink(line);
        return;
    }
#ifndef NDEBUG
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
#endif
}

void ContentDiagnostics::setSink(Sink sink) {
    auto& s = slot();
    std::lock_guard lock(s.mutex);
    s.sink = std::move(sink);
}

}  // namespace zova
