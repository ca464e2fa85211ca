// The account changes the app sends through `update`, the user-document sync and the language.
#include <chrono>

#include "Core/Settings/AppConfiguration.hpp"
#include "Core/Settings/UserSettingsKey.hpp"
#include "Services/UserAccountService/UserAccountService.hpp"
#include "cloud/Auth.hpp"
#include "cloud/DocumentReference.hpp"
#include "cloud/Firestore.hpp"
#include "cloud/FirestoreErrorCode.hpp"
#include "foundation/DispatchQueue.hpp"
#include "foundation/UserDefaults.hpp"

namespace zova {

namespace {

// Lets callers pass an empty completion; calling an empty std::function would throw.
void answer(const UserAccountService::Done& completion,
            std::optional<foundation::Error> error = std::nullopt) {
    if (completion) completion(std::move(error));
}

}  // namespace

// Routes each kind of change to its write. A favourite or a session count is answered as soon as
// its write has been handed over, so its caller does not learn of a failure, whereas the push id,
// sign-in and language kinds pass the completion on. Fields of `change` that belong to another
// kind are ignored.
void UserAccountService::update(const ChangeState& change, Done completion) {
    using Kind = ChangeState::Kind;
    // With no user document to write to, the change is dropped and the caller is answered at once,
    // without an error.
    if (!userDocumentPath()) return answer(completion);
    switch (change.kind) {
        case Kind::session:
            // The completion follows the write and its read-back, so a failed one is told.
            if (!change.record) return answer(completion);
            return recordSession(*change.record, change.streak, change.countSessions, std::move(completion));
        case Kind::sessionsCount: {
            // Raises the published count before the write, so screens show the new total without
            // waiting for a read-back. With 10 fetched and 2 added they show 12, while the
            // document is sent only the increment of 2.
            if (auto published = dependencies_.accountStore->fetchedUserAccount()) {
                published->fetchedSessionsCount += change.sessions;
                dependencies_.accountStore->setFetchedUserAccount(std::move(published));
            }
            // The pending change goes on a separate fresh record, so the published account does
            // not carry it.
            auto account = freshAccount();
            account.waitingToBeIncrementedSessionsCount = change.sessions;
            writeChanges(account);
            return answer(completion);
        }
        case Kind::favourite: {
            auto account = freshAccount();
            if (change.isFavourite) {
                // Only a long id can be added; a favourite that has just a legacy id leaves this
                // record with no pending union.
                if (change.longID) account.waitingToBeUnionisedFavouriteIds = std::vector{*change.longID};
            } else {
                std::vector<std::string> removed;
                if (change.longID) removed.push_back(*change.longID);
                // Lists hold legacy ids as decimal texts, so the number is converted back to match
                // its entry: 42 removes "42". Both forms are removed, since either may be in the
                // list.
                if (change.legacyID) removed.push_back(std::to_string(*change.legacyID));
                account.waitingToBeRemovedFavouriteIds = std::move(removed);
            }
            writeChanges(account);
            return answer(completion);
        }
        case Kind::oneSignalID: {
            auto account = freshAccount();
            account.waitingToUpdateOneSignalID = change.oneSignalID;
            // The completion goes along with this write, so its outcome is what the caller gets.
            return writeChanges(account, std::move(completion));
        }
        case Kind::auth:
        case Kind::appLaunched:
            return updateAtSignIn(std::move(completion));
        case Kind::language:
            return updateLanguage(std::move(completion));
        case Kind::deepLinkParams:
            break;
    }
    // Deep-link parameters start a document sync one second later. The weak pointer keeps the
    // delay from prolonging the service's life; if it is gone by then, the sync is skipped but the
    // completion is still answered. The answer does not wait for the sync.
    std::weak_ptr<UserAccountService> weak = weak_from_this();
    foundation::DispatchQueue::main()->asyncAfter(std::chrono::seconds(1),
                                                  [weak, completion = std::move(completion)] {
                                                      if (auto self = weak.lock()) self->syncUserDocument();
                                                      answer(completion);
                                                  });
}

// After a sign-in or a launch without a user: analytics learns who it is, the document is made
// when missing and, once personalisation is done, the language follows; one answer at the end.
void UserAccountService::updateAtSignIn(Done completion) {
    // Runs before the sync, so identification does not depend on the document write succeeding.
    if (dependencies_.identify) dependencies_.identify(freshAccount());
    std::weak_ptr<UserAccountService> weak = weak_from_this();
    // The sync's error is ignored here: the language update is attempted even after a failed sync,
    // and its result is the one reported.
    syncUserDocument([weak, completion = std::move(completion)](std::optional<foundation::Error>) mutable {
        auto self = weak.lock();
        const bool personalised = self && self->dependencies_.userSettings &&
                                  self->dependencies_.userSettings->personalizationCompleted.wrappedValue();
        // A service that is gone, missing settings and unfinished personalisation all end here,
        // answered without an error.
        if (!personalised) return answer(completion);
        self->updateLanguage(std::move(completion));
    });
}

void UserAccountService::syncUserDocument(Done completion) {
    const auto started = foundation::Date::now();
    // The auth language is set before the write starts; without an auth object this step is
    // skipped and the sync goes on.
    if (dependencies_.auth)
        dependencies_.auth->languageCode = std::string(rawValue(AppConfiguration::currentLanguage()));
    std::weak_ptr<UserAccountService> weak = weak_from_this();
    // The fresh account is passed with no pending field set here, so this call asks for no change
    // of its own.
    writeChanges(freshAccount(),
                 [weak, started, completion = std::move(completion)](std::optional<foundation::Error> error) {
                     // The service may be gone when the write ends; then the settings are left
                     // alone, but the completion is still answered with the write's result.
                     auto self = weak.lock();
                     if (self && self->dependencies_.userSettings) {
                         const auto& settings = *self->dependencies_.userSettings;
                         const auto marker =
                             settings.defaults()->date(UserSettingsKey::shouldSyncUserTimestamp);
                         // A marker set after this sync began asks for another one: it stays.
                         if (!error || (marker && *marker <= started))
                             settings.set(std::nullopt, UserSettingsKey::shouldSyncUserTimestamp);
                     }
                     answer(completion, std::move(error));
                 });
}

// Uses the app's current language; the overload below does the work for an explicit code.
void UserAccountService::updateLanguage(Done completion) {
    updateLanguage(std::string(rawValue(AppConfiguration::currentLanguage())), std::move(completion));
}

void UserAccountService::updateLanguage(std::string code, Done completion) {
    // Set even when nobody is signed in, because the path is checked only afterwards.
    if (dependencies_.auth) dependencies_.auth->languageCode = code;
    const auto path = userDocumentPath();
    if (!path) {
        // Queued instead of called directly, so the completion does not run before this method has
        // returned. Unlike `update`, which answers a missing path without an error, this reports
        // `unauthenticated`.
        foundation::DispatchQueue::main()->async([completion = std::move(completion)] {
            answer(completion, cloud::makeFirestoreError(cloud::FirestoreErrorCode::unauthenticated,
                                                         "No user is signed in."));
        });
        return;
    }
    // Only the language reaches the document, as `dictionary` leaves the user id out. `code` can
    // be moved here because the auth object was given its value earlier.
    const UserAccountLanguage language{freshAccount().authUID, std::move(code)};
    // The `true` asks for a merge, so the other fields of the user document stay; without it the
    // document would be replaced by the language alone.
    dependencies_.firestore->document(*path).setData(language.dictionary(), true, std::move(completion));
}

}  // namespace zova
