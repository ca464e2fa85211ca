#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cloud/StackFrame.hpp"
#include "foundation/Date.hpp"
#include "foundation/JSONValue.hpp"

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

    foundation::JSONValue json() const;
    static std::optional<CrashReport> fromJSON(const foundation::JSONValue& json);
    static const char* kindName(Kind kind);

    friend bool operator==(const CrashReport&, const CrashReport&) = default;
};

}  // namespace cloud
