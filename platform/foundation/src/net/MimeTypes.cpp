#include "MimeTypes.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace foundation::detail {

std::string mimeTypeForPathExtension(std::string_view extension) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 24> kTypes{{
        {"json", "application/json"}, {"html", "text/html"},      {"htm", "text/html"},
        {"txt", "text/plain"},        {"strings", "text/plain"},  {"css", "text/css"},
        {"js", "text/javascript"},    {"xml", "application/xml"}, {"pdf", "application/pdf"},
        {"png", "image/png"},         {"jpg", "image/jpeg"},      {"jpeg", "image/jpeg"},
        {"gif", "image/gif"},         {"webp", "image/webp"},     {"svg", "image/svg+xml"},
        {"mp3", "audio/mpeg"},        {"m4a", "audio/mp4"},       {"aac", "audio/aac"},
        {"wav", "audio/wav"},         {"ogg", "audio/ogg"},       {"flac", "audio/flac"},
        {"mp4", "video/mp4"},         {"md", "text/markdown"},    {"zip", "application/zip"},
    }};
    std::string lowered(extension);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    for (const auto& [ext, type] : kTypes)
        if (ext == lowered) return std::string(type);
    return "application/octet-stream";
}

}  // namespace foundation::detail
