/*
 * Carries an interface language change through in order: the choice and the strings' locale at
 * once, then the account sync, then the screens and the content on later main-queue turns.
 * setLanguage does the immediate part and wraps the rest in a continuation that ends in
 * finishChange, with or without a sync function. The closures share ownership of the updater while
 * they wait, so it has to be held by a shared_ptr before setLanguage is called.
 */
#include "Services/LanguageUpdater/LanguageUpdater.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Settings/AppConfiguration.hpp"
#include "foundation/DispatchQueue.hpp"
#include "vendors/Lokalise.hpp"
#include "vendors/VendorKeys.hpp"

namespace zova {
namespace {

// The strings service's localisation type this app uses: its tables replace the main bundle's
// texts key by key.
constexpr int kLocalizationType = 2;

}  // namespace

std::shared_ptr<LanguageUpdater> LanguageUpdater::make(Dependencies dependencies) {
    return std::make_shared<LanguageUpdater>(std::move(dependencies));
}

LanguageUpdater::LanguageUpdater(Dependencies dependencies) : dependencies_(std::move(dependencies)) {
    // The defaults come before connectStrings, which dereferences the strings service without a
    // check.
    if (!dependencies_.strings) dependencies_.strings = vendors::Lokalise::shared();
    if (!dependencies_.storeLanguage) dependencies_.storeLanguage = &AppConfiguration::setLanguage;
    connectStrings();
}

void LanguageUpdater::connectStrings() {
    auto& strings = *dependencies_.strings;
    strings.setProjectID(dependencies_.projectID, dependencies_.accessToken);
    strings.localizationType = kLocalizationType;
    strings.swizzleMainBundle();
    // The lookup stays installed independently of this object, so it holds the service weakly;
    // once the service is gone, a lookup answers with the caller's missing text.
    std::weak_ptr<vendors::Lokalise> weak = dependencies_.strings;
    setTextLookup([weak](std::string_view key, std::string_view missing) -> std::string {
        if (auto service = weak.lock()) return service->localizedString(key, missing);
        return std::string(missing);
    });
}

void LanguageUpdater::addDelegate(const std::shared_ptr<LanguageUpdaterDelegate>& delegate) {
    delegates_.add(delegate);
}

void LanguageUpdater::setLanguage(Language language, bool showLoader, std::function<void()> completion) {
    dependencies_.storeLanguage(language);
    dependencies_.strings->setLocalizationLocale(std::string(rawValue(language)), false);
    if (showLoader && dependencies_.showWindowLoader) dependencies_.showWindowLoader();
    auto self = shared_from_this();
    // Mutable lets the completion be moved out instead of copied. The first call therefore takes
    // it away, and the continuation is meant to run once.
    auto next = [self, showLoader, completion = std::move(completion)]() mutable {
        // The hop brings finishChange to the main queue whichever thread the sync calls back on.
        // Without a sync function, next runs inside setLanguage, and the hop still lets
        // setLanguage return first.
        foundation::DispatchQueue::main()->async(
            [self, showLoader, completion = std::move(completion)]() mutable {
                self->finishChange(showLoader, std::move(completion));
            });
    };
    if (dependencies_.syncAccountLanguage)
        dependencies_.syncAccountLanguage(std::move(next));
    else
        next();
}

// After the account sync: the screens on a turn of their own, the content reload meanwhile.
void LanguageUpdater::finishChange(bool showedLoader, std::function<void()> completion) {
    std::weak_ptr<LanguageUpdater> weak = weak_from_this();
    // Queued before the reload is asked for, so the delegates' turn doesn't wait for the content.
    foundation::DispatchQueue::main()->async([weak] {
        if (auto self = weak.lock())
            for (const auto& delegate : self->delegates_.live()) delegate->languageDidUpdate();
    });
    auto helper = helperDelegate.lock();
    if (!helper) return;
    auto self = shared_from_this();
    helper->reloadContent([self, showedLoader, completion = std::move(completion)]() mutable {
        // The completion runs while the loader is still up, and the loader is hidden only if this
        // change asked for one.
        foundation::DispatchQueue::main()->async([self, showedLoader, completion = std::move(completion)] {
            if (completion) completion();
            if (showedLoader && self->dependencies_.hideWindowLoader) self->dependencies_.hideWindowLoader();
            if (self->dependencies_.rescheduleReminders) self->dependencies_.rescheduleReminders();
        });
    });
}

}  // namespace zova
