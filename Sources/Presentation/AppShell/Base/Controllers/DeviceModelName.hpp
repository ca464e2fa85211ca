#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zova {

// The device's marketing name ("iPhone 12") from its hardware identifier ("iPhone13,2"). The
// simulator identifiers ("i386", "x86_64", "arm64") stand for the device named by the
// environment variable "SIMULATOR_MODEL_IDENTIFIER" ("iOS" without one); an identifier the
// table does not know comes back as it is.
using EnvironmentLookup = std::function<std::optional<std::string>(std::string_view name)>;
std::string deviceModelName(std::string_view identifier, const EnvironmentLookup& environment);

// This machine's name: `uname`'s machine field, mapped as above; found once, then kept.
const std::string& deviceModelName();

}  // namespace zova
