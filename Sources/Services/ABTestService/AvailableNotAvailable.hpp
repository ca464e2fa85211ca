#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "cloud/RemoteConfigValue.hpp"

namespace zova {

// A switch's reading: on only for `available`; `notAvailable` and `undefined` both mean off.
enum class AvailableNotAvailable { available, notAvailable, undefined };

inline constexpr std::array<AvailableNotAvailable, 3> allAvailableNotAvailable{
    AvailableNotAvailable::available, AvailableNotAvailable::notAvailable, AvailableNotAvailable::undefined};

// "available", "notAvailable", "undefined".
std::string_view rawValue(AvailableNotAvailable value);
// The case named exactly by `raw`; nothing for any other text ("true" included).
std::optional<AvailableNotAvailable> availableNotAvailableFromRawValue(std::string_view raw);
// From a remote value: exactly "true" is `available`, exactly "false" `notAvailable`, any other
// text `undefined` (case and blanks count: "TRUE", " true" and "1" are undefined).
AvailableNotAvailable availableNotAvailable(const cloud::RemoteConfigValue& remoteValue);

}  // namespace zova
