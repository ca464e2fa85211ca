/*
 * Passes each line to the installed sink, or to standard error with a line break when there is
 * none.
 */
#include "Services/PlayerContract/DebugPrint.hpp"

#include <cstdio>

#include "Core/Runtime/NoDestructor.hpp"

namespace zova {
namespace {

DebugPrintSink& currentSink() {
    static NoDestructor<DebugPrintSink> sink;
    return sink.get();
}

}  // namespace

void debugPrint(std::string_view line) {
    if (auto& sink = currentSink()) {
        sink(line);
        return;
    }
    // A string_view need not end in a null character, so its length is passed as the precision.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

DebugPrintSink setDebugPrintSink(DebugPrintSink sink) {
    auto previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

}  // namespace zova
