#pragma once

#include <expected>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cloud/backend/BackendDatabase.hpp"
#include "cloud/backend/DocumentServer.hpp"
#include "foundation/Error.hpp"
#include "foundation/JSONValue.hpp"

namespace cloud::backend {

// The back end's callable functions. Each gets the verified caller (absent when nobody is
// signed in) and the call's data, and answers a JSON value or a functions error. The functions
// the app calls:
//   "User_exists"                     {"email"} or {"phoneNumber"} → whether a user has it
//   "User_onAuthUserUpdate"           {"previousEmail": text or null} → null (signed in only)
//   "User_mergeAnonymousAfterSignIn"  {"anonymousIdToken"} → null: moves the anonymous user's
//                                     documents to the caller (keeping the caller's where both
//                                     exist) and removes the anonymous user
//   "mainTab_recommendations"         {"version": "2"} → the ids in "var/recommendations"
//                                     field "items" (an empty list when there is none)
//   "mainTab_dailyPractice"           {"timeZoneOffsetSeconds"} → {"itemLongId"}: one of the
//                                     ids in "var/dailyPractice" field "items", one a local day
//   "linkTracker_resolve"             no data → {} (this back end keeps no deferred links: an
//                                     installation never comes with a sign-in token)
//   "dailyQuote_getUrl"               no data → the text of "var/dailyQuote" field "url"; without
//                                     one, today's entry of its field "items" (one map from
//                                     language tag to picture address a day, in turn, by the back
//                                     end's local day) in the caller's language, else English
// Unknown names answer notFound. Blocking (it works on the back-end file): run it off the main
// thread.
class FunctionsServer {
public:
    struct CallContext {
        std::optional<std::string> uid;
        // The caller's language as its client names it ("pt-BR", "de"); absent when it names none.
        std::optional<std::string> locale;
    };
    using Handler = std::function<std::expected<foundation::JSONValue, foundation::Error>(
        FunctionsServer& server, const CallContext& context, const foundation::JSONValue& data)>;

    explicit FunctionsServer(std::shared_ptr<BackendDatabase> database);

    // `idToken` absent: nobody is signed in; a bad token answers unauthenticated. `locale`: the
    // language the caller's client sends with the call.
    std::expected<foundation::JSONValue, foundation::Error> call(
        const std::string& name, const foundation::JSONValue& data, const std::optional<std::string>& idToken,
        const std::optional<std::string>& locale = std::nullopt);

    // Creates each shared document ("var/…") that does not exist yet with the given fields, as a
    // hosted back end is provisioned before its first client; one that exists is left as it is.
    std::expected<void, foundation::Error> provisionSharedDocuments(
        const std::vector<std::pair<std::string, cloud::DocumentData>>& documents);

    BackendDatabase& database() { return *database_; }
    DocumentServer& documents() { return documents_; }

private:
    std::shared_ptr<BackendDatabase> database_;
    DocumentServer documents_;
    std::map<std::string, Handler> handlers_;
};

}  // namespace cloud::backend
