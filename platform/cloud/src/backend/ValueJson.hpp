#pragma once

// The JSON form of values, shared by the back end's own coders (internal to this library).
#include <nlohmann/json.hpp>
#include <optional>

#include "cloud/Value.hpp"

namespace cloud::backend {

nlohmann::json valueToJson(const Value& value);
nlohmann::json documentToJson(const DocumentData& data);
std::optional<Value> valueFromJson(const nlohmann::json& node);
std::optional<DocumentData> documentFromJson(const nlohmann::json& node);

}  // namespace cloud::backend
