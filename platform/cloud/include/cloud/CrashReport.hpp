#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <string_view>
#include "cloud/StackFrame.hpp"
#include "foundation/Date.hpp"

namespace cloud {

// One report as it waits in the outbox and as the back end receives it.
struct CrashReport {
    enum class Kind { error, exception, crash };

    std::string id;
    Kind kind = Kind::error;
    foundation::Date date;
    std::string appVersion;
    std::optional<std::string> userID;
    std::map<std::string, std::string> customKeys;
    std::vector<std::string> breadcrumbs;
    // error: domain, code, description and user info; exception: name and reason;
    // crash: the signal's number and name.
    std::string domain;
    long code = 0;
    std::string description;
    std::map<std::string, std::string> userInfo;
    std::string name;
    std::string reason;
    int signal = 0;
    std::vector<StackFrame> frames;

    // The JSON text of the report, and back; nothing for text that is not a report.
    std::string json() const;
    static std::optional<CrashReport> fromJSON(std::string_view text);
    static const char* kindName(Kind kind);

    friend bool operator==(const CrashReport&, const CrashReport&) = default;
};

}  // namespace cloud
