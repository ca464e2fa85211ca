/*
 * Checks and takes apart slash-separated document paths, and splits dotted field paths. Slashes at
 * both ends are dropped, and each segment left must be non-empty, must not be . or .., and must
 * hold no control characters. The number of segments tells the kinds apart: odd for a collection,
 * even and above zero for a document. parent and lastSegment neither trim nor check, so they
 * expect a path that normalised has returned.
 */
#include "cloud/backend/DocumentPath.hpp"

namespace cloud::backend {

// An empty path, or one of slashes only, gives an empty list and not a failure; none is kept for
// an invalid segment.
std::optional<std::vector<std::string>> DocumentPath::segments(std::string_view path) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    while (!path.empty() && path.back() == '/') path.remove_suffix(1);
    std::vector<std::string> parts;
    if (path.empty()) return parts;
    std::size_t start = 0;
    for (;;) {
        const auto end = path.find('/', start);
        const auto part =
            path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // An empty part comes from a doubled slash inside the path, as in a//b.
        if (part.empty() || part == "." || part == "..") return std::nullopt;
        // The unsigned type matters: as signed chars, the bytes of non-ASCII UTF-8 text would be
        // negative and fall below 0x20.
        for (unsigned char c : part) {
            if (c < 0x20 || c == 0x7f) return std::nullopt;
        }
        parts.emplace_back(part);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return parts;
}

namespace {

std::string_view trimmed(std::string_view path) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    while (!path.empty() && path.back() == '/') path.remove_suffix(1);
    return path;
}

// The number of segments of a trimmed path, or none when one of them is not valid; the same
// rules as `segments`, without copying them (every write checks its path several times).
std::optional<std::size_t> segmentCount(std::string_view path) {
    // Zero is a valid count here, so normalised and isDocumentPath rule it out themselves.
    if (path.empty()) return 0;
    std::size_t count = 0;
    std::size_t start = 0;
    for (;;) {
        const auto end = path.find('/', start);
        const auto part =
            path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // These tests must stay the same as those in segments, or a path could be valid for one
        // function and not for the other.
        if (part.empty() || part == "." || part == "..") return std::nullopt;
        for (unsigned char c : part) {
            if (c < 0x20 || c == 0x7f) return std::nullopt;
        }
        ++count;
        if (end == std::string_view::npos) return count;
        start = end + 1;
    }
}

}  // namespace

// Gives one spelling per path, which the server uses as its key: /users/u1/ becomes users/u1,
// while a//b and / give none.
std::optional<std::string> DocumentPath::normalised(std::string_view path) {
    // Valid segments joined by single slashes are the trimmed text itself.
    const auto inner = trimmed(path);
    const auto count = segmentCount(inner);
    if (!count || *count == 0) return std::nullopt;
    return std::string(inner);
}

// users/u1 has two segments and is a document; users/u1/notes has three and is a collection.
bool DocumentPath::isDocumentPath(std::string_view path) {
    const auto count = segmentCount(trimmed(path));
    return count && *count != 0 && *count % 2 == 0;
}

bool DocumentPath::isCollectionPath(std::string_view path) {
    const auto count = segmentCount(trimmed(path));
    return count && *count % 2 == 1;
}

// users/u1/notes/n1 gives users/u1/notes, the collection that holds the document. Without a slash
// the result is empty.
std::string DocumentPath::parent(std::string_view documentPath) {
    const auto slash = documentPath.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(documentPath.substr(0, slash));
}

std::string DocumentPath::lastSegment(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Nothing is refused: a..b gives an empty middle part, and empty text gives one empty part, so the
// result has at least one element.
std::vector<std::string> FieldPath::split(std::string_view dotted) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const auto end = dotted.find('.', start);
        parts.emplace_back(
            dotted.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return parts;
}

}  // namespace cloud::backend
