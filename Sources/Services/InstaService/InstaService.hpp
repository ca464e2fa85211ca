#pragma once

#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Core/Settings/Language.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "foundation/Error.hpp"
#include "foundation/URL.hpp"

namespace zova {

struct InstaPost {
    foundation::URL imageThumbnailURL;
    std::string description;
};

// The quote of the day's story image: the back end names its address, the image is fetched into
// the image cache, and the address is remembered (in the suite shared with the widget) for an hour
// and for the language it was fetched in.
class IInstaService {
public:
    using Completion = std::function<void(std::expected<InstaPost, foundation::Error>)>;
    virtual ~IInstaService() = default;
    // The remembered address while it is still good; no side effects.
    virtual std::optional<foundation::URL> cachedPostURL() const = 0;
    virtual void fetchPost(Completion completion) = 0;
};

class InstaService final : public IInstaService, public std::enable_shared_from_this<InstaService> {
public:
    static constexpr double validity = 3600;
    static constexpr const char* errorDomain = "default";
    static constexpr long errorCode = 999;

    struct Dependencies {
        std::shared_ptr<UserSettings> settings;
        // The cloud function's answer: its text, none when the answer was not a text, or the
        // call's own error.
        std::function<void(std::function<void(std::expected<std::optional<std::string>, foundation::Error>)>)>
            callFunction;
        // Drops what the image cache holds for the address and fetches it anew; whether it came.
        std::function<void(const foundation::URL&, std::function<void(bool)>)> downloadImage;
        std::function<Language()> currentLanguage;
    };

    static std::shared_ptr<InstaService> make(Dependencies dependencies);
    explicit InstaService(Dependencies dependencies) : dependencies_(std::move(dependencies)) {}

    std::optional<foundation::URL> cachedPostURL() const override;
    void fetchPost(Completion completion) override;

    // "en", "nl", "de", "it", "ru", "es", "fr", "ja", and "pt-BR" for any other language.
    static std::string languageCode(Language language);
    // The error every failure of this service's own is: "the quote could not be loaded".
    static foundation::Error failure();

private:
    Dependencies dependencies_;
    void remember(const foundation::URL& url) const;
};

}  // namespace zova
