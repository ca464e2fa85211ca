#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "foundation/FileManager.hpp"
#include "foundation/RunLoop.hpp"
#include "vendors/VendorOutbox.hpp"

namespace vendortest {

inline bool runUntil(const std::function<bool()>& done) {
    return foundation::RunLoop::main().runUntil(done, std::chrono::seconds(30));
}

// Runs the main loop until the call's completion has run and returns its value.
template <class T, class Start>
T wait(Start&& start) {
    auto result = std::make_shared<std::optional<T>>();
    start([result](T value) { result->emplace(std::move(value)); });
    if (!runUntil([&] { return result->has_value(); }))
        throw std::runtime_error("timed out waiting for a completion");
    return std::move(**result);
}

inline std::vector<vendors::OutboxRow> rows(std::string_view vendor) {
    return vendors::VendorOutbox::shared()->rows(vendor).value();
}

// The whole outbox file as text, to look for secrets that must never be there.
inline std::string outboxText() {
    std::string text;
    const auto all = vendors::VendorOutbox::shared()->rows().value();
    for (const auto& row : all) {
        text += row.vendor + " " + row.kind + " " +
                foundation::JSONValue(row.payload).serialized().value_or("") + "\n";
    }
    auto raw = foundation::FileManager::defaultManager().contents(vendors::VendorOutbox::defaultFile());
    if (raw) text += foundation::stringFromData(*raw);
    return text;
}

}  // namespace vendortest
