/*
 * Settles the attestation header of an image request and passes the request on through the
 * completion, either at once or when the token source answers.
 */
#include "Services/ImageRequests/AppCheckRequestModifier.hpp"

#include "Services/ContentAPI/Client/RedirectLogger.hpp"

namespace zova {

void AppCheckRequestModifier::modified(foundation::URLRequest request, Completion completion) {
    if (!RedirectLogger::mayCarryAppCheck(request) || !tokenSource_) {
        // Also clears a value the request already carried, so it cannot reach a host outside the
        // permitted ones.
        request.setValue(std::nullopt, kHeader);
        completion(std::move(request));
        return;
    }
    tokenSource_->token([request = std::move(request),
                         completion = std::move(completion)](std::optional<std::string> token) mutable {
        if (token)
            request.setValue(*token, kHeader);
        else
            request.setValue(std::nullopt, kHeader);
        completion(std::move(request));
    });
}

}  // namespace zova
