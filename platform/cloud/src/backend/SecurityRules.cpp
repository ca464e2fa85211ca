#include "cloud/backend/SecurityRules.hpp"

#include "cloud/FirestoreErrorCode.hpp"
#include "cloud/backend/DocumentPath.hpp"

namespace cloud::backend {

namespace {

foundation::Error denied() {
    return makeFirestoreError(FirestoreErrorCode::permissionDenied, "Missing or insufficient permissions.");
}

enum class Area { ownUser, moods, shared, closed };

Area areaOf(const Caller& caller, std::string_view path) {
    auto segments = DocumentPath::segments(path);
    if (!segments || segments->empty()) return Area::closed;
    const auto& root = (*segments)[0];
    if (root == "users" && segments->size() >= 2 && caller.uid && (*segments)[1] == *caller.uid)
        return Area::ownUser;
    if (root == "moods" && segments->size() <= 2) return Area::moods;
    if (root == "var") return Area::shared;
    return Area::closed;
}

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
            if (!ownsMood(caller, stored)) return denied();
            // A new or changed record must name its owner.
            if (result && !(result->contains(std::string(kOwnerField)) && ownsMood(caller, result)))
                return denied();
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
    if (root == "users" && segments->size() >= 3 && (*segments)[1] == *caller.uid) return std::nullopt;
    if (root == "var") return std::nullopt;
    if (root == "moods" && segments->size() == 1) {
        for (const auto& filter : query.filters) {
            if (filter.field == kOwnerField && filter.op == QuerySpec::Operator::equal &&
                filter.value.stringValue() != nullptr && *filter.value.stringValue() == *caller.uid) {
                return std::nullopt;
            }
        }
    }
    return denied();
}

}  // namespace cloud::backend
