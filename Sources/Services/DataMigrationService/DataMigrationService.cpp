/*
 * Moves an anonymous user to a signed-in account in three chained steps: fetch the anonymous ID
 * token, sign in with the credential, then call the merge function with that token. A failure in
 * the first two steps ends the chain with an error, and the outcome is delivered through
 * asyncInMainIfNeed.
 */
#include "Services/DataMigrationService/DataMigrationService.hpp"

#include "Core/Runtime/MainQueueDispatch.hpp"
#include "Services/AuthServiceContract/AuthError.hpp"
#include "Services/DebugLogsService/IDebugLogsService.hpp"
#include "cloud/User.hpp"

namespace zova {

DataMigrationService::DataMigrationService(std::shared_ptr<cloud::Auth> auth,
                                           std::shared_ptr<cloud::Functions> functions,
                                           std::shared_ptr<IDebugLogsService> debugLogs)
    : auth_(std::move(auth)), functions_(std::move(functions)), debugLogs_(std::move(debugLogs)) {}

void DataMigrationService::log(const std::string& line) const {
    // The logger may be null; the line is then dropped.
    if (debugLogs_) debugLogs_->log(line);
}

void DataMigrationService::migrate(const cloud::AuthCredential& credential, Completion completion) {
    auto user = auth_->currentUser();
    if (!user || !user->isAnonymous()) {
        // Nothing to merge; the caller still hears back so it never waits for ever.
        asyncInMainIfNeed(
            [completion] { completion(std::nullopt, makeAuthError(AuthError::Kind::somethingWentWrong)); });
        return;
    }
    // Captured by the callbacks so the service lives until the chain ends. This needs an instance
    // owned by a shared_ptr; otherwise shared_from_this throws.
    auto self = shared_from_this();
    // The token is requested before signing in, while the anonymous user is still the current one.
    user->getIDToken([self, credential, completion](std::expected<std::string, foundation::Error> token) {
        if (!token) {
            asyncInMainIfNeed([completion, error = token.error()] { completion(std::nullopt, error); });
            return;
        }
        self->auth_->signIn(credential, [self, anonymousToken = *token, completion](
                                            std::expected<cloud::AuthDataResult, foundation::Error> result) {
            if (!result) {
                asyncInMainIfNeed([completion, error = result.error()] { completion(std::nullopt, error); });
                return;
            }
            foundation::JSONValue data(foundation::JSONValue::Object{{"anonymousIdToken", anonymousToken}});
            self->functions_->httpsCallable(kMergeFunction)
                .call(std::move(data),
                      [self, signedIn = *result,
                       completion](std::expected<cloud::HTTPSCallableResult, foundation::Error> merged) {
                          // A failed merge is only logged: the sign-in has already succeeded, so
                          // completion still gets its result and no error.
                          if (!merged)
                              self->log(std::string(kMergeFunction) + " " +
                                        merged.error().localizedDescription);
                          asyncInMainIfNeed([completion, signedIn] { completion(signedIn, std::nullopt); });
                      });
        });
    });
}

}  // namespace zova
