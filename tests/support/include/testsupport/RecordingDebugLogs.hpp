#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Services/DebugLogsService/IDebugLogsService.hpp"

namespace testsupport {

// A debug log that keeps what it is handed, for a test to read: entries and traces apart.
// Main thread only.
class RecordingDebugLogs final : public zova::IDebugLogsService {
public:
    void log(std::string_view message, std::optional<zova::DebugLogKind>) override {
        entries.emplace_back(message);
    }
    std::string logs() const override { return {}; }
    void trace(std::string_view line) override { traces.emplace_back(line); }

    std::vector<std::string> entries;
    std::vector<std::string> traces;
};

}  // namespace testsupport
