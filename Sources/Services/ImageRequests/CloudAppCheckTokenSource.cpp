/*
 * Asks the cloud App Check client for a token and reduces its token-or-error result to an
 * optional, where an error and an empty token both become nothing. The whole process shares one
 * source.
 */
#include "Services/ImageRequests/AppCheckTokenSource.hpp"

#include "cloud/AppCheck.hpp"

namespace zova {

namespace {

class CloudAppCheckTokenSource final : public AppCheckTokenSource {
public:
    void token(Completion completion) override {
        cloud::AppCheck::appCheck()->token(
            false, [completion = std::move(completion)](
                       std::expected<cloud::AppCheckToken, foundation::Error> result) mutable {
                if (result && !result->token.empty())
                    completion(std::move(result->token));
                else
                    completion(std::nullopt);
            });
    }
};

}  // namespace

std::shared_ptr<AppCheckTokenSource> AppCheckTokenSource::cloud() {
    // The heap-held pointer is never destroyed, so it stays valid even while other statics are
    // torn down at exit.
    static const auto* source =
        new std::shared_ptr<AppCheckTokenSource>(std::make_shared<CloudAppCheckTokenSource>());
    return *source;
}

}  // namespace zova
