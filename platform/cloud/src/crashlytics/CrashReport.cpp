/*
 * Turns crash reports into JSON and back, for the pending files on disk and for the payload stored
 * by the back end. Writing leaves out optional members that are unset and replaces invalid UTF-8.
 * Reading insists on a string id, fills in defaults for most other missing members, and gives
 * nullopt instead of throwing when the JSON is malformed or a member has the wrong type.
 */
#include "cloud/CrashReport.hpp"

#include <nlohmann/json.hpp>

namespace cloud {

// These names go into the JSON and the back end's kind column, and fromJSON matches them, so
// changing one affects reports already stored.
const char* CrashReport::kindName(Kind kind) {
    switch (kind) {
        case Kind::error:
            return "error";
        case Kind::exception:
            return "exception";
        case Kind::crash:
            return "crash";
    }
    return "error";
}

std::string CrashReport::json() const {
    nlohmann::json frameList = nlohmann::json::array();
    for (const auto& frame : frames) {
        nlohmann::json entry = {{"symbol", frame.symbol}, {"file", frame.file}, {"line", frame.line}};
        // A missing address is left out, not written as 0, so reading can tell "unknown" from a
        // real value.
        if (frame.address) entry["address"] = *frame.address;
        frameList.push_back(std::move(entry));
    }
    nlohmann::json json = {{"id", id},
                           {"kind", kindName(kind)},
                           {"date", date.timeIntervalSince1970},
                           {"appVersion", appVersion},
                           {"customKeys", customKeys},
                           {"breadcrumbs", breadcrumbs},
                           {"domain", domain},
                           {"code", code},
                           {"description", description},
                           {"userInfo", userInfo},
                           {"name", name},
                           {"reason", reason},
                           {"signal", signal},
                           {"frames", std::move(frameList)}};
    if (userID) json["userID"] = *userID;
    // Invalid UTF-8 in a message must not make the report unwritable.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<CrashReport> CrashReport::fromJSON(std::string_view text) {
    // With exceptions off, malformed text yields a discarded value, which fails the is_object test
    // below.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object() || !json.value("id", nlohmann::json()).is_string()) return std::nullopt;
    try {
        CrashReport report;
        report.id = json["id"].get<std::string>();
        const auto kind = json.value("kind", "error");
        // An unknown kind is read as error, so the report is kept.
        report.kind = kind == "crash" ? Kind::crash : kind == "exception" ? Kind::exception : Kind::error;
        report.date = foundation::Date{json.value("date", 0.0)};
        report.appVersion = json.value("appVersion", "");
        // A userID that is not a string is ignored, whereas a wrongly typed appVersion throws and
        // refuses the whole report.
        if (json.contains("userID") && json["userID"].is_string())
            report.userID = json["userID"].get<std::string>();
        // value() falls back only when the key is missing. If the key is there with an
        // incompatible type it throws, which the catch below turns into nullopt.
        report.customKeys = json.value("customKeys", std::map<std::string, std::string>{});
        report.breadcrumbs = json.value("breadcrumbs", std::vector<std::string>{});
        report.domain = json.value("domain", "");
        report.code = json.value("code", 0L);
        report.description = json.value("description", "");
        report.userInfo = json.value("userInfo", std::map<std::string, std::string>{});
        report.name = json.value("name", "");
        report.reason = json.value("reason", "");
        report.signal = json.value("signal", 0);
        for (const auto& frame : json.value("frames", nlohmann::json::array())) {
            StackFrame parsed{frame.value("symbol", ""), frame.value("file", ""),
                              frame.value("line", std::int64_t{0}), std::nullopt};
            // The parser stores non-negative integers as unsigned, so written addresses pass this
            // test. A negative or textual address is dropped while the frame is kept.
            if (frame.contains("address") && frame["address"].is_number_unsigned())
                parsed.address = frame["address"].get<std::uint64_t>();
            report.frames.push_back(std::move(parsed));
        }
        return report;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;  // a member of the wrong type: not a report we can read
    }
}

}  // namespace cloud
