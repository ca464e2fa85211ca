/*
 * Sets up the analytics sinks, counts app sessions, ties the user's identity to the services and
 * formats values as event text. setupMixpanel should run before the others, because identify skips
 * the analytics client while the sink has no instance. trackAppSession then sends the first launch
 * once and subscribes to remote configuration, whose fetches refresh the A/B test properties.
 * setUserAccount passes through identify, and personal fields go further only if facebookMetric()
 * allows sharing. The sinks and formatters are created on first use without locking, which relies
 * on the main-thread rule of the class.
 */
#include "Services/MetricsManager/MetricsManager.hpp"

#include <cmath>
#include <limits>
#include <sstream>

#include <fmt/format.h>

#include "Core/Settings/AppConfiguration.hpp"
#include "Core/Settings/UserSettingsKey.hpp"
#include "cloud/Analytics.hpp"
#include "cloud/Crashlytics.hpp"
#include "foundation/DispatchQueue.hpp"
#include "vendors/MixpanelOptions.hpp"
#include "vendors/VendorKeys.hpp"

namespace zova {
namespace {

// Works byte by byte and changes only A to Z: "Anna" becomes "anna", while the bytes of a UTF-8
// Cyrillic name pass through unchanged.
std::string lowercased(std::string text) {
    // Names are lower-cased for the advertiser's matching; ASCII folding is what it hashes.
    for (auto& character : text) {
        if (character >= 'A' && character <= 'Z') character = static_cast<char>(character - 'A' + 'a');
    }
    return text;
}

// Splits at whitespace, with runs counted as one gap: " Anna  Lee " gives two words, and a blank
// text gives an empty list.
std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream stream(text);
    std::string word;
    while (stream >> word) result.push_back(word);
    return result;
}

}  // namespace

std::shared_ptr<MetricsManager> MetricsManager::make() { return make(Dependencies{}); }

// The manager has to be owned by a shared_ptr: observeRemoteConfigFetch uses weak_from_this(),
// which would stay empty otherwise and turn the subscription into a no-op.
std::shared_ptr<MetricsManager> MetricsManager::make(Dependencies dependencies) {
    return std::make_shared<MetricsManager>(std::move(dependencies));
}

MetricsManager::MetricsManager(Dependencies dependencies) : dependencies_(std::move(dependencies)) {
    // The first creation on an installation fixes the first-launch moment; later creations
    // keep it.
    if (!launchTime_.wrappedValue()) {
        // Stored one second in the past, so a creation at 12:00:05 keeps 12:00:04. logFirstLaunch
        // passes this moment along with its event, placing it ahead of events stamped after the
        // creation.
        launchTime_.setWrappedValue(foundation::Date::now().addingTimeInterval(-1));
    }
}

// MARK: Sinks

MixpanelMetric& MetricsManager::mixpanelMetric() {
    // The sink lives inside the manager and is not replaced once made, so the returned reference
    // holds as long as the manager does.
    if (!mixpanelMetric_) mixpanelMetric_.emplace(dependencies_.environment);
    return *mixpanelMetric_;
}

FacebookMetric& MetricsManager::facebookMetric() {
    if (!facebookMetric_) facebookMetric_.emplace();
    return *facebookMetric_;
}

FirebaseMetric& MetricsManager::firebaseMetric() {
    if (!firebaseMetric_) firebaseMetric_.emplace();
    return *firebaseMetric_;
}

ZovaMetric& MetricsManager::zovaMetric() {
    if (!zovaMetric_) zovaMetric_.emplace();
    return *zovaMetric_;
}

// Precondition: the dependencies hold a push service, as the pointer is dereferenced directly.
vendors::OneSignal& MetricsManager::pushService() { return *dependencies_.pushService; }

std::optional<MetricsAccount> MetricsManager::currentAccount() const {
    // Calling an empty std::function throws, hence the test. The account is asked for anew each
    // time, so a sign-in or sign-out shows up at the next call.
    return dependencies_.currentAccount ? dependencies_.currentAccount() : std::nullopt;
}

bool MetricsManager::isSandboxReceipt() const {
    return dependencies_.isSandboxReceipt ? dependencies_.isSandboxReceipt()
                                          : AppConfiguration::isSandboxReceipt();
}

// MARK: Start, sessions, account

void MetricsManager::setupMixpanel() {
    auto& mixpanel = mixpanelMetric();
    vendors::MixpanelOptions options;
    // The receipt decides the token, by the same test that registerDebugModeProperty reports as
    // is_debug_mode.
    options.token = isSandboxReceipt() ? vendors::VendorKeys::analyticsSandboxToken()
                                       : vendors::VendorKeys::analyticsStoreToken();
    options.trackAutomaticEvents = false;
    options.flushInterval = 60;
    options.instanceName = std::nullopt;
    options.optOutTrackingByDefault = false;
    options.useUniqueDistinctId = true;
    options.superProperties = std::nullopt;
    options.serverURL = vendors::VendorKeys::analyticsServerURL();
    // The instance goes in before the base properties are registered; from here on identify also
    // reaches the analytics client.
    mixpanel.setInstance(vendors::Mixpanel::initialize(std::move(options)));
    mixpanel.registerBaseProperties();
    facebookMetric().isActive = true;
    firebaseMetric().isActive = true;
    zovaMetric().isActive = true;
}

void MetricsManager::trackAppSession() {
    auto defaults = userSettings_.defaults();
    if (!defaults->boolean(UserSettingsKey::installed)) {
        // Written before the event is logged, so a run that ends in the middle of logFirstLaunch
        // does not send the first launch again next time.
        defaults->set(UserSettingsKey::installed, foundation::PropertyList(true));
        logFirstLaunch();
    }
    // A stored value that is no integer reads as 0.
    const auto stored = defaults->object(UserSettingsKey::appSessionsCount);
    // Stays 0 when nothing is stored, so the first session writes 1; a stored 4 becomes 5.
    std::int64_t count = 0;
    if (stored) {
        if (auto integer = stored->asInteger()) count = *integer;
    }
    defaults->set(UserSettingsKey::appSessionsCount, foundation::PropertyList(count + 1));
    registerDebugModeProperty();
    observeRemoteConfigFetch();
}

void MetricsManager::setUserAccount(const MetricsAccount& account) {
    identify(account.authUID);
    // Identification above happens regardless of consent; only the personal fields depend on it.
    if (!facebookMetric().mayShareUserData()) return;
    setFacebookUserData(account);
}

void MetricsManager::setFacebookUserData(const MetricsAccount& account) {
    auto& facebook = facebookMetric();
    const std::string name = account.name.value_or("");
    std::string givenName;
    std::string familyName;
    if (!nameFormatter_) nameFormatter_.emplace();
    // An empty name skips the parser and falls to the word split below, which leaves both parts
    // empty, so no name is sent.
    const auto components = name.empty() ? std::nullopt : nameFormatter_->personNameComponents(name);
    if (components && (components->givenName || components->familyName)) {
        givenName = components->givenName.value_or("");
        familyName = components->familyName.value_or("");
    } else {
        // Fallback when the parser finds neither part: the first word is the given name and the
        // rest is the family name, so "Anna Maria Lee" gives "Anna" and "Maria Lee".
        const auto parts = words(name);
        if (!parts.empty()) givenName = parts.front();
        for (std::size_t index = 1; index < parts.size(); ++index) {
            if (index > 1) familyName += ' ';
            familyName += parts[index];
        }
    }
    using Type = vendors::AppEventUserDataType;
    if (account.email && !account.email->empty()) facebook.setUserData(*account.email, Type::email);
    if (!givenName.empty()) facebook.setUserData(lowercased(givenName), Type::firstName);
    if (!familyName.empty()) facebook.setUserData(lowercased(familyName), Type::lastName);
    // "nil" is the placeholder for a missing user id and must not be shared as if it were a real
    // one.
    if (account.authUID != "nil" && !account.authUID.empty())
        facebook.setUserData(account.authUID, Type::externalId);
    // Without an answer, or with one not listed here, no gender call is made at all; the three
    // neutral answers do make the call, with an empty value.
    if (account.genderAnswer) {
        const auto& answer = *account.genderAnswer;
        if (answer == "male") {
            facebook.setUserData("m", Type::gender);
        } else if (answer == "female") {
            facebook.setUserData("f", Type::gender);
        } else if (answer == "notAnswered" || answer == "other" || answer == "preferNotToAnswer") {
            facebook.setUserData("", Type::gender);
        }
    }
}

// MARK: Identity and super properties

void MetricsManager::logFirstLaunch() {
    // Super properties are attached to events logged after their registration, so both groups are
    // registered before the event goes out.
    registerAccountProperties();
    registerABTestProperties();
    // The own collection has no back end: its send completes at once.
    zovaMetric().send(Event::firstLaunch);
    // Has no guard of its own against repeats; the installed flag in trackAppSession is what keeps
    // the event to one per installation.
    mixpanelMetric().log(Event::firstLaunch, std::nullopt, launchTime_.wrappedValue());
    loggedFirstLunch_.send(true);
}

void MetricsManager::registerDebugModeProperty() {
    mixpanelMetric().registerSuperProperties(
        {{"is_debug_mode", std::string(isSandboxReceipt() ? "true" : "false")}});
}

void MetricsManager::observeRemoteConfigFetch() {
    if (!dependencies_.remoteConfigFetched) return;
    // The manager owns the subscription and the subscription owns this closure, so a strong
    // reference would form a cycle and keep the manager alive for good.
    std::weak_ptr<MetricsManager> weak = weak_from_this();
    auto remoteKeys = dependencies_.remoteConfigKeys;
    // Delivery is moved to the main queue because the handler uses the sinks, which belong to the
    // main thread.
    cancellables_.push_back(dependencies_.remoteConfigFetched
                                ->delay(std::chrono::milliseconds(100), foundation::DispatchQueue::main())
                                .sink([weak, remoteKeys](const reactive::Void&) {
                                    // The publisher also fires after attempts that brought
                                    // nothing; with no key from the remote source there is no
                                    // reason to register the values again.
                                    if (!remoteKeys || remoteKeys().empty()) return;
                                    auto manager = weak.lock();
                                    if (!manager) return;
                                    manager->registerABTestProperties();
                                }));
}

void MetricsManager::registerABTestProperties() {
    if (!dependencies_.abTestValues) return;
    vendors::Properties properties;
    // The prefix keeps test keys apart from other properties: a test "price" with value "b"
    // becomes ab_price = "b".
    for (const auto& [key, value] : dependencies_.abTestValues()) properties.emplace("ab_" + key, value);
    if (properties.empty()) return;
    mixpanelMetric().registerSuperProperties(properties);
}

void MetricsManager::identify(std::string_view uid) {
    auto& mixpanel = mixpanelMetric();
    // With "nil" the analytics client, cloud analytics and crash reports get no user id, while the
    // push wrapper and the Facebook sink are still called and receive the placeholder.
    const bool known = uid != "nil";
    if (known && mixpanel.instance()) {
        mixpanel.instance()->identify(uid, true);
        mixpanel.registerBaseProperties();
    }
    // The wrapper decides: a real signed-in user is logged in, the placeholder and an anonymous
    // user log the push service out, so pushes never reach devices under a shared or stale id.
    if (dependencies_.identifyPush) dependencies_.identifyPush(uid);
    // Called only so that the sink exists before the user id is set below; the result is not
    // needed.
    firebaseMetric();
    if (known) {
        cloud::Analytics::setUserID(std::string(uid));
        cloud::Crashlytics::crashlytics()->setUserID(std::string(uid));
    }
    facebookMetric().setUser(uid);
    registerDebugModeProperty();
    registerABTestProperties();
}

void MetricsManager::registerAccountProperties() {
    // The account's contact fields are people data: they reach the analytics service only
    // with the user's consent to tracking.
    if (!facebookMetric().mayShareUserData()) return;
    registerEmailProperty();
    const auto account = currentAccount();
    if (!account) return;
    // Each field is registered by itself, so a missing one is left out instead of being sent as an
    // empty value.
    if (account->phoneNumber) mixpanelMetric().registerSuperProperties({{"$phone", *account->phoneNumber}});
    if (account->name) mixpanelMetric().registerSuperProperties({{"$name", *account->name}});
}

void MetricsManager::registerEmailProperty() {
    // Checked here as well because this method is public and can be called without
    // registerAccountProperties.
    if (!facebookMetric().mayShareUserData()) return;
    const auto account = currentAccount();
    if (!account || !account->email) return;
    mixpanelMetric().registerSuperProperties({{"$email", *account->email}});
    if (!account->email->empty())
        facebookMetric().setUserData(*account->email, vendors::AppEventUserDataType::email);
}

// MARK: Value texts

std::string MetricsManager::doubleText(double value) {
    // Handled first because the text of these values has neither a point nor an exponent, and the
    // step below would turn them into "nan.0" or "inf.0".
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    std::string text = fmt::format("{}", value);
    // A whole number prints without a fraction, so 1 becomes "1.0"; 12.5 has its point already,
    // and 1e+20 is left alone because of its exponent.
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

std::string MetricsManager::truncatedText(double value) {
    // Needed before the clamp: fmax ignores a not-a-number operand, so the result would be the
    // lowest integer instead of 0.
    if (std::isnan(value)) return "0";
    constexpr auto lowest = static_cast<double>(std::numeric_limits<std::int64_t>::min());
    // The largest int64 converts to the double 2^63, which no longer fits and makes the cast
    // undefined. Doubles just below 2^63 are 1024 apart, which gives this bound.
    constexpr auto highest = 9223372036854774784.0;  // the largest double below 2^63
    // 12.9 gives 12 and -3.7 gives -3; 1e300 and infinity both stop at the upper bound.
    const double clamped = std::fmin(std::fmax(std::trunc(value), lowest), highest);
    return std::to_string(static_cast<std::int64_t>(clamped));
}

std::string MetricsManager::shortTime(foundation::Date date) {
    // Made once and kept for later calls. The pattern is a 24-hour clock with two digits each, so
    // five past nine in the evening reads "21:05".
    if (!shortDateFormatter_) {
        shortDateFormatter_.emplace();
        shortDateFormatter_->setDateFormat("HH:mm");
    }
    return shortDateFormatter_->string(date);
}

}  // namespace zova
