#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace cloud {

// One frame of a reported stack: a symbol with its file and line, or a bare address.
struct StackFrame {
    std::string symbol;
    std::string file;
    std::int64_t line = 0;
    std::optional<std::uint64_t> address;

    static StackFrame make(std::string symbol, std::string file, std::int64_t line) {
        return StackFrame{std::move(symbol), std::move(file), line, std::nullopt};
    }
    static StackFrame withAddress(std::uint64_t address) { return StackFrame{{}, {}, 0, address}; }

    friend bool operator==(const StackFrame&, const StackFrame&) = default;
};

}  // namespace cloud
