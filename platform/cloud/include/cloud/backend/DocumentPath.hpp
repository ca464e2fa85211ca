#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cloud::backend {

// Slash-separated resource paths: a document path has an even number of segments
// ("users/abc"), a collection path an odd number ("users/abc/listenedActivity").
// Leading and trailing slashes are ignored ("moods/" is the collection "moods").
struct DocumentPath {
    // The normalised segments; nothing when a segment is empty, "." or "..", or holds a
    // control character.
    static std::optional<std::vector<std::string>> segments(std::string_view path);
    static std::optional<std::string> normalised(std::string_view path);
    static bool isDocumentPath(std::string_view path);
    static bool isCollectionPath(std::string_view path);
    // "a/b/c/d" → "a/b/c"; "a/b" → "a".
    static std::string parent(std::string_view documentPath);
    static std::string lastSegment(std::string_view path);
};

// Dotted field paths ("onboarding.personalGoal") inside a document's fields.
struct FieldPath {
    static std::vector<std::string> split(std::string_view dotted);
};

}  // namespace cloud::backend
