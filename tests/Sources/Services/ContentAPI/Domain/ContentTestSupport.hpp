#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Services/ContentAPI/Domain/ContentCoding.hpp"

namespace zova::testing {

// A list decoded with the content decoder from a JSON array text.
template <class T>
std::expected<std::vector<T>, foundation::DecodingError> decodeList(std::string_view json) {
    return ContentCoding::makeDecoder().decode<std::vector<T>>(json);
}

template <class T>
std::expected<T, foundation::DecodingError> decodeOne(std::string_view json) {
    return ContentCoding::makeDecoder().decode<T>(json);
}

template <class T>
std::string encode(const T& value) {
    auto text = ContentCoding::makeEncoder().encodeToString(value);
    return text ? *text : std::string("<encoding failed>");
}

inline std::string fixture(const std::string& name) {
    std::ifstream file(std::filesystem::path(ZOVA_CONTENT_FIXTURES) / name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The "data" array of an envelope fixture, as text.
inline std::string fixtureData(const std::string& name) {
    auto tree = foundation::JSONDecoder::parse(fixture(name));
    if (!tree) return "[]";
    return *(*tree)["data"].serialized();
}

}  // namespace zova::testing
