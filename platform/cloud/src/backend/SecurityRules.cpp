/*
 * Decides whether a caller may read, write or query a path; an empty result means allowed,
 * otherwise the permission error is returned. The three checks begin alike: admins pass at once
 * and callers without a uid are refused. checkRead and checkWrite then sort the path into an area
 * and, for moods, compare the owner field of the documents they are given. checkQuery has no
 * documents to look at and judges by the collection path and the filters alone.
 */
#include "cloud/backend/SecurityRules.hpp"

#include "cloud/FirestoreErrorCode.hpp"
#include "cloud/backend/DocumentPath.hpp"

namespace cloud::backend {

namespace {

foundation::Error denied() {
    return makeFirestoreError(FirestoreErrorCode::permissionDenied, "Missing or insufficient permissions.");
}

// ownUser is the caller's own subtree below users, moods holds records with an owner field, shared
// can be read but not written by signed-in callers, and closed is refused.
enum class Area { ownUser, moods, shared, closed };

// The first two segments of a path and how many it has, without copying them (every write of
// a batch is checked); none for a path that is not valid.
struct Head {
    // Both views point into the path given to headOf and must not outlive it.
    std::string_view root;
    std::string_view second;
    std::size_t count = 0;
};

// Splits at slashes after trimming them from both ends: "/users/u1/notes/n1" gives root "users",
// second "u1" and count 4.
std::optional<Head> headOf(std::string_view path) {
    if (!DocumentPath::isDocumentPath(path) && !DocumentPath::isCollectionPath(path)) return std::nullopt;
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    while (!path.empty() && path.back() == '/') path.remove_suffix(1);
    if (path.empty()) return std::nullopt;
    Head head;
    std::size_t start = 0;
    for (;;) {
        const auto end = path.find('/', start);
        const auto part =
            path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (head.count == 0) head.root = part;
        if (head.count == 1) head.second = part;
        ++head.count;
        if (end == std::string_view::npos) return head;
        start = end + 1;
    }
}

Area areaOf(const Caller& caller, std::string_view path) {
    const auto head = headOf(path);
    if (!head) return Area::closed;
    // The bare collection "users" has a count of 1 and falls through to closed, as do the paths of
    // other users.
    if (head->root == "users" && head->count >= 2 && caller.uid && head->second == *caller.uid)
        return Area::ownUser;
    // Covers the collection and its documents; anything nested below a mood is closed.
    if (head->root == "moods" && head->count <= 2) return Area::moods;
    if (head->root == "var") return Area::shared;
    return Area::closed;
}

// Dereferences caller.uid, so callers must be known to be signed in before this is asked. An owner
// field that is missing or not a string counts as not owned.
bool ownsMood(const Caller& caller, const std::optional<DocumentData>& data) {
    if (!data) return true;  // nothing there yet (or nothing left): no other owner to protect
    auto it = data->find(std::string(SecurityRules::kOwnerField));
    return it != data->end() && it->second.stringValue() != nullptr &&
           *it->second.stringValue() == *caller.uid;
}

}  // namespace

std::optional<foundation::Error> SecurityRules::checkRead(const Caller& caller, std::string_view path,
                                                          const std::optional<DocumentData>& stored) {
    if (caller.admin) return std::nullopt;
    if (!caller.uid) return denied();
    switch (areaOf(caller, path)) {
        case Area::ownUser:
        case Area::shared:
            return std::nullopt;
        case Area::moods:
            return ownsMood(caller, stored) ? std::nullopt : std::optional(denied());
        case Area::closed:
            return denied();
    }
    return denied();
}

// stored is the document before the write and result the one after it; an empty result stands for
// a document that will not exist.
std::optional<foundation::Error> SecurityRules::checkWrite(const Caller& caller, std::string_view path,
                                                           const std::optional<DocumentData>& stored,
                                                           const std::optional<DocumentData>& result) {
    if (caller.admin) return std::nullopt;
    if (!caller.uid) return denied();
    switch (areaOf(caller, path)) {
        case Area::ownUser:
            return std::nullopt;
        case Area::moods:
            if (!stored && !result) return std::nullopt;
            // The stored owner is checked before the new one. Looking at the result alone would
            // let a caller take over a record by writing their own uid into it.
            if (!ownsMood(caller, stored)) return denied();
            // A new or changed record must name its owner.
            if (result && !(result->contains(std::string(kOwnerField)) && ownsMood(caller, result)))
                return denied();
            // Reached for the owner's own changes and also for a delete, where there is no result
            // to check.
            return std::nullopt;
        case Area::shared:
        case Area::closed:
            return denied();
    }
    return denied();
}

std::optional<foundation::Error> SecurityRules::checkQuery(const Caller& caller, const QuerySpec& query) {
    if (caller.admin) return std::nullopt;
    if (!caller.uid) return denied();
    auto segments = DocumentPath::segments(query.collectionPath);
    if (!segments || segments->empty()) return denied();
    const auto& root = (*segments)[0];
    // Three segments are the shortest collection path below a user, such as users/u1/notes.
    if (root == "users" && segments->size() >= 3 && (*segments)[1] == *caller.uid) return std::nullopt;
    if (root == "var") return std::nullopt;
    if (root == "moods" && segments->size() == 1) {
        for (const auto& filter : query.filters) {
            // One equality filter on the caller's uid is enough, because QuerySpec::matches
            // demands that every filter holds; further filters can only narrow the result.
            if (filter.field == kOwnerField && filter.op == QuerySpec::Operator::equal &&
                filter.value.stringValue() != nullptr && *filter.value.stringValue() == *caller.uid) {
                return std::nullopt;
            }
        }
    }
    return denied();
}

}  // namespace cloud::backend
