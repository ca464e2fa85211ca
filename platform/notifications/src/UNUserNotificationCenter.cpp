/*
 * Keeps notification requests in a file-backed store and delivers them while a presenter is
 * attached. A request is stored by fire date and the timer re-armed; when the timer fires, due
 * entries are claimed from the store and offered to the delegate, whose chosen options decide what
 * reaches the presenter and the badge. Clicks travel back through the main run loop to the
 * delegate, or wait in the store until setDelegate drains them. Callers' completions are posted to
 * the main queue, not run inline. The permission status lives apart from the store, in the user
 * defaults.
 */
#include "notifications/UNUserNotificationCenter.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <mutex>

#include "AttachmentFolder.hpp"
#include "DeliveryTimer.hpp"
#include "NotificationStore.hpp"
#include "foundation/Clock.hpp"
#include "foundation/DispatchQueue.hpp"
#include "foundation/FileManager.hpp"
#include "foundation/RunLoop.hpp"
#include "foundation/UserDefaults.hpp"

namespace notifications {

namespace {

// One slot for the process, shared by all centres, so the mutex guards against one thread
// replacing the prompter while another copies it.
struct PrompterSlot {
    std::mutex mutex;
    UNUserNotificationCenter::Prompter prompter;
};

PrompterSlot& prompterSlot() {
    static auto* slot = new PrompterSlot;  // never destroyed: queue work may ask during exit
    return *slot;
}

// Position must equal the enum's numeric value, as name() indexes by it and authorizationStatus()
// casts the index back. The words are also what the defaults hold: after renaming one, a status
// stored under the old word reads as notDetermined.
constexpr std::array kStatusNames{"notDetermined", "denied", "authorized", "provisional", "ephemeral"};

// Posts the completion with its arguments moved into the block; an empty completion posts nothing.
// The argument types are deduced from both the function's signature and the values, and the two
// must agree exactly, which is why callers spell out Result() instead of passing std::nullopt.
template <class... Arguments>
void onMain(std::function<void(Arguments...)> completion, Arguments... arguments) {
    if (!completion) return;
    foundation::DispatchQueue::main()->async(
        [completion = std::move(completion), ... arguments = std::move(arguments)]() mutable {
            completion(std::move(arguments)...);
        });
}

foundation::Error invalidRequest(UNUserNotificationCenter::ErrorCode code, std::string description) {
    return {UNUserNotificationCenter::kErrorDomain, static_cast<long>(code), std::move(description), {}};
}

// notDetermined counts as no, just like denied.
bool allowsDelivery(UNAuthorizationStatus status) {
    return status == UNAuthorizationStatus::authorized || status == UNAuthorizationStatus::provisional ||
           status == UNAuthorizationStatus::ephemeral;
}

}  // namespace

std::filesystem::path UNUserNotificationCenter::defaultFolder() {
    return foundation::FileManager::dataRoot() / "Library" / "Notifications";
}

// The pointer is allocated once and not freed, so the shared centre outlives static destruction
// and its destructor does not run at exit.
std::shared_ptr<UNUserNotificationCenter> UNUserNotificationCenter::current() {
    static auto* center = new std::shared_ptr<UNUserNotificationCenter>(make(defaultFolder()));
    return *center;
}

// Shared ownership matters: the delivery callbacks rely on weak_from_this(), which yields an empty
// pointer for a centre no shared_ptr owns, and they would then do nothing.
std::shared_ptr<UNUserNotificationCenter> UNUserNotificationCenter::make(std::filesystem::path folder) {
    return std::make_shared<UNUserNotificationCenter>(std::move(folder));
}

UNUserNotificationCenter::UNUserNotificationCenter(std::filesystem::path folder)
    : store_(std::make_shared<NotificationStore>(std::move(folder))) {}

UNUserNotificationCenter::~UNUserNotificationCenter() { stopDelivery(); }

// MARK: Authorisation

std::string_view UNUserNotificationCenter::name(UNAuthorizationStatus status) {
    return kStatusNames[static_cast<std::size_t>(status)];
}

UNAuthorizationStatus UNUserNotificationCenter::authorizationStatus() {
    const auto stored = foundation::UserDefaults::standard()->string(kStatusKey);
    if (!stored) return UNAuthorizationStatus::notDetermined;
    for (std::size_t index = 0; index < kStatusNames.size(); ++index) {
        if (*stored == kStatusNames[index]) return static_cast<UNAuthorizationStatus>(index);
    }
    return UNAuthorizationStatus::notDetermined;  // unreadable: not asked yet
}

void UNUserNotificationCenter::setAuthorizationStatus(UNAuthorizationStatus status) {
    foundation::UserDefaults::standard()->set(kStatusKey,
                                              foundation::PropertyList(std::string(name(status))));
}

void UNUserNotificationCenter::setPrompter(Prompter prompter) {
    std::lock_guard lock(prompterSlot().mutex);
    prompterSlot().prompter = std::move(prompter);
}

void UNUserNotificationCenter::getNotificationSettings(
    std::function<void(UNNotificationSettings)> completion) const {
    onMain(std::move(completion), UNNotificationSettings{authorizationStatus()});
}

// A stored answer wins over a new question. Denied is tested first, so even a request for
// provisional alone gets false after a refusal. The prompter is reached from notDetermined, or
// from provisional when more than provisional is asked for; a no then turns provisional into
// denied.
void UNUserNotificationCenter::requestAuthorization(
    UNAuthorizationOptions options, std::function<void(bool, std::optional<foundation::Error>)> completion) {
    using Answer = std::function<void(bool, std::optional<foundation::Error>)>;
    auto answer = [completion = Answer(std::move(completion))](bool granted) {
        onMain(completion, granted, std::optional<foundation::Error>());
    };
    const auto status = authorizationStatus();
    const bool provisionalOnly = options == UNAuthorizationOptions(UNAuthorizationOption::provisional);
    if (status == UNAuthorizationStatus::denied) return answer(false);
    if (status == UNAuthorizationStatus::authorized || status == UNAuthorizationStatus::ephemeral)
        return answer(true);
    if (provisionalOnly) {
        // Quiet delivery needs no question.
        if (status == UNAuthorizationStatus::notDetermined)
            setAuthorizationStatus(UNAuthorizationStatus::provisional);
        return answer(true);
    }
    // Copied out so the lock is not held while the prompter runs, which may take long or call
    // setPrompter itself.
    Prompter prompter;
    {
        std::lock_guard lock(prompterSlot().mutex);
        prompter = prompterSlot().prompter;
    }
    if (!prompter) return answer(false);  // nobody to ask: no, and ask again next time
    // Only the first answer is stored and reported. The flag sits behind a shared_ptr because a
    // once_flag cannot be copied, while a lambda kept in a std::function must be; all copies then
    // share one flag.
    auto answered = std::make_shared<std::once_flag>();
    prompter(options, [answer, answered](bool allowed) {
        std::call_once(*answered, [&] {
            setAuthorizationStatus(allowed ? UNAuthorizationStatus::authorized
                                           : UNAuthorizationStatus::denied);
            answer(allowed);
        });
    });
}

// MARK: Delegate

void UNUserNotificationCenter::setDelegate(std::weak_ptr<UNUserNotificationCenterDelegate> delegate) {
    // Held weakly, so the caller must keep the delegate alive. Waiting clicks are replayed before
    // this call returns.
    delegate_ = std::move(delegate);
    if (delegate_.lock()) drainTaps();
}

std::shared_ptr<UNUserNotificationCenterDelegate> UNUserNotificationCenter::delegate() const {
    return delegate_.lock();
}

// MARK: Requests

void UNUserNotificationCenter::add(UNNotificationRequest request,
                                   std::function<void(std::optional<foundation::Error>)> completion) {
    using Result = std::optional<foundation::Error>;
    if (request.identifier.empty())
        return onMain(std::move(completion), Result(invalidRequest(ErrorCode::notificationInvalidNoContent,
                                                                   "A request needs an identifier.")));
    // Worked out before the store is touched, so a refused request leaves an earlier pending one
    // with the same identifier in place.
    const auto fireDate = firstFireDate(request, foundation::Clock::shared()->date());
    if (!fireDate)
        return onMain(std::move(completion), Result(invalidRequest(ErrorCode::notificationInvalidNoDate,
                                                                   "The trigger never fires.")));
    // Has to come before the update, which moves the request into the pending list.
    adoptAttachments(store_->folder(), request);
    store_->update([&](StoreContents& contents) {
        // Adding an identifier again replaces its pending entry. The comparison needs
        // request.identifier, so it must run before the request is moved from.
        std::erase_if(contents.pending,
                      [&](const auto& entry) { return entry.request.identifier == request.identifier; });
        // Keeps the list soonest first, with equal dates in order of adding: into 9:00, 10:00,
        // 10:00, 11:00 a new 10:00 goes at index 3.
        const auto at =
            std::upper_bound(contents.pending.begin(), contents.pending.end(), *fireDate,
                             [](foundation::Date date, const auto& entry) { return date < entry.fireDate; });
        contents.pending.insert(at, PendingRequest{std::move(request), *fireDate});
        // Cuts from the end, so the entries firing last are dropped, and that can include the one
        // just inserted.
        if (contents.pending.size() > kMaximumPending) contents.pending.resize(kMaximumPending);
        // Runs on the final list, when neither the replaced request nor one cut off by the limit
        // is in it any more.
        sweepAttachments(store_->folder(), contents);
        return true;
    });
    // The new request may fire sooner than the one the timer is waiting for.
    rearm();
    onMain(std::move(completion), Result());
}

void UNUserNotificationCenter::getPendingNotificationRequests(
    std::function<void(std::vector<UNNotificationRequest>)> completion) const {
    std::vector<UNNotificationRequest> requests;
    // Binding to a member keeps the whole temporary alive for the loop. The contents are this
    // call's own, so requests can be moved out without touching the store.
    for (auto& entry : store_->read().pending) requests.push_back(std::move(entry.request));
    onMain(std::move(completion), std::move(requests));
}

std::vector<std::pair<std::string, foundation::Date>> UNUserNotificationCenter::pendingFireDates() const {
    std::vector<std::pair<std::string, foundation::Date>> dates;
    for (const auto& entry : store_->read().pending)
        dates.emplace_back(entry.request.identifier, entry.fireDate);
    return dates;
}

void UNUserNotificationCenter::removePendingNotificationRequests(
    const std::vector<std::string>& identifiers) {
    // Returning false when nothing matched spares writing the file.
    store_->update([&](StoreContents& contents) {
        const bool removed = std::erase_if(contents.pending, [&](const auto& entry) {
                                 return std::find(identifiers.begin(), identifiers.end(),
                                                  entry.request.identifier) != identifiers.end();
                             }) > 0;
        if (removed) sweepAttachments(store_->folder(), contents);
        return removed;
    });
    // The removed request may have been the soonest one.
    rearm();
}

void UNUserNotificationCenter::removeAllPendingNotificationRequests() {
    store_->update([this](StoreContents& contents) {
        contents.pending.clear();
        sweepAttachments(store_->folder(), contents);
        return true;
    });
    rearm();
}

void UNUserNotificationCenter::getDeliveredNotifications(
    std::function<void(std::vector<UNNotification>)> completion) const {
    onMain(std::move(completion), store_->read().delivered);
}

void UNUserNotificationCenter::removeDeliveredNotifications(const std::vector<std::string>& identifiers) {
    store_->update([&](StoreContents& contents) {
        const bool removed = std::erase_if(contents.delivered, [&](const auto& entry) {
                                 return std::find(identifiers.begin(), identifiers.end(),
                                                  entry.request.identifier) != identifiers.end();
                             }) > 0;
        if (removed) sweepAttachments(store_->folder(), contents);
        return removed;
    });
    // Gets the full list, including identifiers the store did not hold, because a notice may still
    // be on show after its entry has gone.
    if (presenter_) presenter_->withdraw(identifiers);
}

void UNUserNotificationCenter::removeAllDeliveredNotifications() {
    std::vector<std::string> identifiers;
    // Identifiers are gathered in the same update that clears the list, so exactly the removed
    // entries are withdrawn, even if another process delivers in between.
    store_->update([&](StoreContents& contents) {
        for (const auto& entry : contents.delivered) identifiers.push_back(entry.request.identifier);
        contents.delivered.clear();
        sweepAttachments(store_->folder(), contents);
        return true;
    });
    if (presenter_ && !identifiers.empty()) presenter_->withdraw(identifiers);
}

void UNUserNotificationCenter::setBadgeCount(
    int count, std::function<void(std::optional<foundation::Error>)> completion) {
    store_->update([count](StoreContents& contents) {
        // A negative count is stored as 0.
        contents.badge = std::max(0, count);
        return true;
    });
    onMain(std::move(completion), std::optional<foundation::Error>());
}

int UNUserNotificationCenter::badgeCount() const { return store_->read().badge; }

// MARK: Delivery

void UNUserNotificationCenter::startDelivery(std::shared_ptr<NotificationPresenter> presenter) {
    // Ends an earlier run first, so a second start leaves neither the old presenter's handler nor
    // an open lock descriptor behind.
    stopDelivery();
    presenter_ = std::move(presenter);
    // The centre owns the presenter and the timer, and both keep callbacks. A strong pointer in
    // those would form a cycle and the centre would never be destroyed.
    std::weak_ptr<UNUserNotificationCenter> weak = weak_from_this();
    if (presenter_) {
        presenter_->setActivationHandler([weak](const std::string& identifier) {
            // Moves the click to the main run loop, whichever thread the presenter reports it on.
            foundation::RunLoop::main().perform([weak, identifier] {
                if (auto center = weak.lock()) center->handleActivation(identifier);
            });
        });
    }
    // Held while this process delivers; the agent delivers only while nobody holds it.
    const auto lockPath = store_->folder() / "app.lock";
    // The lock lasts as long as this open file does. O_CLOEXEC keeps a program started from here
    // from inheriting the descriptor and holding the lock after the app lets go.
    deliveryLock_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // Shared, so several processes can hold it at once while an exclusive request is kept out;
    // LOCK_NB means the app does not wait here.
    if (deliveryLock_ >= 0) ::flock(deliveryLock_, LOCK_SH | LOCK_NB);
    timer_ = std::make_shared<DeliveryTimer>(
        store_,
        [weak] {
            // The centre is checked before claiming, so once it is gone no entries are taken from
            // the store.
            if (auto center = weak.lock())
                center->deliver(claimDue(*center->store_, foundation::Clock::shared()->date()));
        },
        std::chrono::seconds(60));
    timer_->arm();
}

// May be called repeatedly, as startDelivery and the destructor do, since each step checks for its
// resource. The timer stops first. The handler is cleared because others may share the presenter
// and keep it alive, and closing the descriptor gives up the lock.
void UNUserNotificationCenter::stopDelivery() {
    if (timer_) timer_->stop();
    timer_.reset();
    if (presenter_) presenter_->setActivationHandler({});
    presenter_.reset();
    if (deliveryLock_ >= 0) ::close(deliveryLock_);
    deliveryLock_ = -1;
}

bool UNUserNotificationCenter::isDelivering() const { return timer_ != nullptr; }

// Does nothing in a process that has not started delivery; there a change only reaches the store.
void UNUserNotificationCenter::rearm() {
    if (timer_) timer_->arm();
}

void UNUserNotificationCenter::deliver(std::vector<UNNotification> notifications) {
    if (!allowsDelivery(authorizationStatus())) return;
    for (auto& notification : notifications) {
        // Looked up anew for each notification, as the delegate may be released between two of
        // them.
        auto delegate = delegate_.lock();
        if (!delegate) continue;  // in front without a delegate: nothing shows
        std::weak_ptr<UNUserNotificationCenter> weak = weak_from_this();
        // The delegate may answer later or more than once; the first answer counts. The callback
        // holds its own copy of the notification, because the vector is gone once this function
        // returns.
        auto once = std::make_shared<std::once_flag>();
        delegate->willPresent(*this, notification,
                              [weak, notification, once](UNNotificationPresentationOptions options) {
                                  std::call_once(*once, [&] {
                                      if (auto center = weak.lock()) center->present(notification, options);
                                  });
                              });
    }
}

void UNUserNotificationCenter::present(const UNNotification& notification,
                                       UNNotificationPresentationOptions options) {
    using Option = UNNotificationPresentationOption;
    // Options without one of these three skip the presenter. With badge alone and a content badge
    // of 3, nothing is shown but the stored count becomes 3.
    const bool visible =
        options.contains(Option::banner) || options.contains(Option::list) || options.contains(Option::alert);
    if (visible && presenter_) presenter_->present(notification, options);
    if (options.contains(Option::badge) && notification.request.content.badge)
        setBadgeCount(*notification.request.content.badge);
}

void UNUserNotificationCenter::handleActivation(const std::string& identifier) {
    const auto contents = store_->read();
    const auto found =
        std::find_if(contents.delivered.rbegin(), contents.delivered.rend(),
                     [&](const auto& entry) { return entry.request.identifier == identifier; });
    if (found == contents.delivered.rend()) return;  // only notices this centre delivered
    auto delegate = delegate_.lock();
    if (!delegate) {
        // The click is kept for drainTaps, which setDelegate runs once a delegate is there.
        store_->update([&](StoreContents& stored) {
            stored.taps.push_back(identifier);
            return true;
        });
        return;
    }
    delegate->didReceive(*this, UNNotificationResponse{*found}, [] {});
}

// Takes and clears the taps in one update, so two drains cannot replay the same click; with no
// taps nothing is written. The replay waits until the update is over because handleActivation goes
// to the store itself. A tap whose notice is no longer among the delivered is dropped there, and
// one that finds the delegate gone is stored again.
void UNUserNotificationCenter::drainTaps() {
    std::vector<std::string> taps;
    store_->update([&](StoreContents& contents) {
        taps = std::exchange(contents.taps, {});
        return !taps.empty();
    });
    for (const auto& identifier : taps) handleActivation(identifier);
}

}  // namespace notifications
