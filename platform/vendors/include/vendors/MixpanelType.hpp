#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "foundation/JSONValue.hpp"

namespace vendors {

// A property value of the analytics service: absent (an empty optional), text, flag, integer
// or floating-point number.
using MixpanelType = std::variant<std::monostate, std::string, bool, std::int64_t, double>;
using Properties = std::map<std::string, MixpanelType>;

foundation::JSONValue jsonValue(const MixpanelType& value);
foundation::JSONObject jsonObject(const Properties& properties);

}  // namespace vendors
