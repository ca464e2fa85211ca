/*
 * Writes entries to the user settings through one serial queue. The caller's thread only formats
 * the entry; the queue then passes it to the breadcrumbs and rewrites the stored text. Reading
 * waits on the same queue, so it sees the entries queued before it.
 */
#include "Services/DebugLogsService/DebugLogsService.hpp"

#include "Core/Settings/UserSettings.hpp"
#include "Services/DebugLogsService/DebugLogEntry.hpp"
#include "foundation/Date.hpp"
#include "foundation/DateFormatter.hpp"
#include "foundation/DispatchQueue.hpp"
#include "foundation/Locale.hpp"

namespace zova {

std::shared_ptr<DebugLogsService> DebugLogsService::make(Dependencies dependencies) {
    auto service = std::make_shared<DebugLogsService>(Passkey{}, std::move(dependencies));
    // The header can't be logged in the constructor: `log` relies on weak_from_this, which is
    // empty until a shared_ptr owns the object, and the entry would be dropped.
    service->log(
        DebugLogEntry::sessionHeaderMessage(service->dateFormatter().string(foundation::Date::now())));
    return service;
}

DebugLogsService::DebugLogsService(Passkey, Dependencies dependencies)
    : breadcrumbs_(std::move(dependencies.breadcrumbs)),
      echo_(std::move(dependencies.echo)),
      debugLogsQueue_(foundation::DispatchQueue::make(std::string(queueLabel),
                                                      foundation::DispatchQueue::Attributes::serial,
                                                      foundation::QualityOfService::utility)),
      userSettings_(std::move(dependencies.userSettings)) {}

DebugLogsService::~DebugLogsService() = default;

const foundation::DateFormatter& DebugLogsService::dateFormatter() {
    // Built on first use and without a lock; `make` calls this before anyone else holds the
    // service.
    if (!dateFormatter_) {
        // A fixed, unambiguous form: the log goes to support whatever the user's language.
        dateFormatter_ = std::make_unique<foundation::DateFormatter>();
        dateFormatter_->setLocale(foundation::Locale::posix());
        dateFormatter_->setDateFormat("yyyy-MM-dd HH:mm:ss ZZZZZ");
    }
    return *dateFormatter_;
}

const UserSettings& DebugLogsService::userSettings() const { return *userSettings_; }

void DebugLogsService::log(std::string_view message, std::optional<DebugLogKind> kind) {
    // Formatted before queueing because `message` is only a view, and its text may be gone when
    // the queue runs.
    std::string entry = DebugLogEntry::make(message, kind);
    debugLogsQueue_->async([weakSelf = weak_from_this(), entry = std::move(entry)] {
        const auto self = weakSelf.lock();
        if (!self) return;
        if (self->breadcrumbs_) self->breadcrumbs_(entry);
        const UserSettings& settings = self->userSettings();
        // Reading, appending and storing are separate steps; the serial queue keeps two entries
        // from starting with the same old text and losing one of them.
        settings.set(foundation::PropertyList(DebugLogEntry::appending(settings.debugLogs(), entry)),
                     UserSettingsKey::debugLogs);
    });
}

void DebugLogsService::trace(std::string_view line) {
    if (echo_) echo_(line);
}

std::string DebugLogsService::logs() const {
    // Blocks the caller until the queue gets here, so it must not be called from the breadcrumb
    // sink, which runs on that queue.
    return debugLogsQueue_->sync([this] { return userSettings().debugLogs(); });
}

}  // namespace zova
