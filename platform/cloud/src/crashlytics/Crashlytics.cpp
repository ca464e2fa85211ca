/*
 * Collects breadcrumbs, a user ID and custom keys, attaches them to recorded errors and
 * exceptions, and delivers the reports to a local back-end database. Each report is first written
 * as a JSON file in a pending folder, so it can outlast the process until it is sent. Construction
 * turns crash files from earlier runs into pending reports, and the shared instance then installs
 * the signal handler for this run. A mutex guards the in-memory state, while sending, checking and
 * deleting run on a dispatch queue. A pending file is removed after its insert has succeeded, or
 * when it cannot be parsed.
 */
#include "cloud/Crashlytics.hpp"

#include <algorithm>
#include <cctype>

#include "cloud/App.hpp"
#include "cloud/BackendConfiguration.hpp"
#include "cloud/CrashHandler.hpp"
#include "cloud/SecureFile.hpp"
#include "cloud/backend/BackendDatabase.hpp"
#include "foundation/Bundle.hpp"
#include "foundation/FileManager.hpp"
#include "foundation/UUID.hpp"

namespace cloud {

namespace {

constexpr const char* kDomain = "cloud.crashlytics";
// A report is a stack, a few logs and keys: beyond this a file is not one of ours.
constexpr std::size_t kMaximumReportBytes = std::size_t{8} << 20;

// Matches anywhere in the key and ignores case, so "accessToken" is caught through "token", and so
// is "tokenCount". The key is taken by value because it is lowercased in place.
bool namesSecret(std::string key) {
    std::ranges::transform(key, key.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* word :
         {"token", "password", "secret", "nonce", "oobcode", "verificationcode", "authcode"}) {
        if (key.find(word) != std::string::npos) return true;
    }
    return false;
}

// Cuts at a character boundary, so a cut breadcrumb is still valid UTF-8.
std::string truncated(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return std::string(text);
    // Steps back over UTF-8 continuation bytes. For "abé" (four bytes) with limit 3, byte 3 is a
    // continuation, so the cut moves to 2 and leaves "ab".
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return std::string(text.substr(0, end));
}

foundation::Error unavailable(std::string description) {
    return foundation::Error{kDomain, 14, std::move(description), {}};
}

// Used by both sending and reading. The table is created on each open if it is missing, so reading
// a fresh database gives an empty list instead of an SQL error.
std::expected<std::shared_ptr<backend::BackendDatabase>, foundation::Error> openBackend(
    const std::filesystem::path& path) {
    auto database = backend::BackendDatabase::open(path);
    if (!database) return std::unexpected(unavailable(database.error().localizedDescription));
    auto schema = (*database)->sql().executeScript(
        "CREATE TABLE IF NOT EXISTS crash_reports (id TEXT PRIMARY KEY, kind TEXT NOT NULL, created REAL NOT "
        "NULL, "
        "received REAL NOT NULL, payload TEXT NOT NULL)");
    if (!schema) return std::unexpected(unavailable(schema.error().localizedDescription));
    return *database;
}

}  // namespace

std::shared_ptr<Crashlytics> Crashlytics::crashlytics() {
    // Never destroyed: debug-log tasks on the detached thread pool may still ask for it while the
    // process exits, after function-local statics have been torn down.
    static auto* mutex = new std::mutex;
    static auto* shared = new std::shared_ptr<Crashlytics>;
    // Held through the whole first construction, so threads arriving together get the same
    // instance and the handler is set up once.
    std::lock_guard lock(*mutex);
    if (!*shared) {
        auto folder = foundation::FileManager::defaultManager().url(
                          foundation::SearchPathDirectory::applicationSupportDirectory) /
                      "crashlytics";
        *shared = make(folder, App::app()->backendPath());
        (*shared)->installCrashHandler();
    }
    return *shared;
}

// The object must be owned by a shared_ptr, because the queued operations call shared_from_this to
// stay alive until they have run.
std::shared_ptr<Crashlytics> Crashlytics::make(std::filesystem::path folder,
                                               std::filesystem::path backendDatabase) {
    return std::make_shared<Crashlytics>(std::move(folder), std::move(backendDatabase));
}

Crashlytics::Crashlytics(std::filesystem::path folder, std::filesystem::path backendDatabase)
    : folder_(std::move(folder)),
      backendDatabase_(std::move(backendDatabase)),
      queue_(foundation::DispatchQueue::make("app.zovahome.cloud.crashlyticsQueue")) {
    if (auto version = foundation::Bundle::main()->object("CFBundleShortVersionString")) {
        appVersion_ = version->asString().value_or("");
    }
    // Runs on the constructing thread, before the crash handler of this instance is installed, so
    // the files found here come from earlier handlers.
    adoptCrashFiles();
}

void Crashlytics::log(std::string_view message) {
    std::vector<std::string> snapshot;
    {
        std::lock_guard lock(mutex_);
        // The limit counts bytes, not characters. Once the list is full, the oldest breadcrumbs
        // make room for new ones.
        breadcrumbs_.push_back(truncated(message, kMaximumBreadcrumbLength));
        while (breadcrumbs_.size() > kMaximumBreadcrumbs) breadcrumbs_.pop_front();
        snapshot.assign(breadcrumbs_.begin(), breadcrumbs_.end());
    }
    // The signal handler cannot lock mutex_ or walk the deque, so it gets its own formatted copy
    // after each change.
    CrashHandler::updateBreadcrumbs(snapshot);
}

void Crashlytics::setUserID(std::optional<std::string> userID) {
    {
        std::lock_guard lock(mutex_);
        userID_ = userID;
    }
    CrashHandler::updateUserID(userID);
}

void Crashlytics::setCustomValue(std::string value, std::string key) {
    std::lock_guard lock(mutex_);
    // Must be worked out before key is moved into the map. The value of a secret-looking key is
    // replaced here and so never reaches memory that reports are built from. Custom keys are not
    // passed to the crash handler, so reports adopted from crash files carry none.
    const bool secret = namesSecret(key);
    customKeys_[std::move(key)] = secret ? std::string(kRedacted) : std::move(value);
}

// Copies the shared state under the lock, so a report shows one consistent moment even while other
// threads log. Callers add the details of their kind afterwards, without the lock.
CrashReport Crashlytics::makeReport(CrashReport::Kind kind) const {
    std::lock_guard lock(mutex_);
    CrashReport report;
    report.id = foundation::UUID().uuidString();
    report.kind = kind;
    report.date = foundation::Date::now();
    report.appVersion = appVersion_;
    report.userID = userID_;
    report.customKeys = customKeys_;
    report.breadcrumbs.assign(breadcrumbs_.begin(), breadcrumbs_.end());
    return report;
}

void Crashlytics::record(const foundation::Error& error, const std::map<std::string, std::string>& userInfo) {
    auto report = makeReport(CrashReport::Kind::error);
    report.domain = error.domain;
    report.code = error.code;
    report.description = error.localizedDescription;
    report.userInfo = error.userInfo;
    // On a shared key the caller's entry replaces the one from the error.
    for (const auto& [key, value] : userInfo) report.userInfo[key] = value;
    // Redaction comes after the merge so that it covers entries from both sources.
    for (auto& [key, value] : report.userInfo) {
        if (namesSecret(key)) value = kRedacted;
    }
    store(report);
}

void Crashlytics::record(const ExceptionModel& exception) {
    auto report = makeReport(CrashReport::Kind::exception);
    report.name = exception.name;
    report.reason = exception.reason;
    report.frames = exception.stackTrace;
    store(report);
}

// Best effort: a failure to create the folder or write the file is not reported to the caller. The
// folder is created each time because deleteUnsentReports removes it whole.
void Crashlytics::store(const CrashReport& report) const {
    auto& files = foundation::FileManager::defaultManager();
    const auto pending = folder_ / "pending";
    (void)files.createDirectory(pending, true);
    // Named by date first, so the outbox lists in the order the reports were made.
    const auto name = std::to_string(static_cast<long long>(report.date.timeIntervalSince1970 * 1000)) + "-" +
                      report.id + ".json";
    (void)files.write(foundation::dataFromString(report.json()), pending / name);
}

void Crashlytics::installCrashHandler() {
    CrashHandler::install(folder_ / "crashes", appVersion_);
    // Locks mutex_ first and the handler's own mutex inside the update calls. CrashHandler never
    // calls back into this class, so the two cannot be taken in the opposite order.
    std::lock_guard lock(mutex_);
    // The handler's buffers are shared by the whole process, so this instance's state is published
    // again to replace whatever another instance left there.
    CrashHandler::updateUserID(userID_);
    CrashHandler::updateBreadcrumbs({breadcrumbs_.begin(), breadcrumbs_.end()});
}

// Converts crash files into ordinary pending reports, so that one sending path serves all kinds.
// Version, user and breadcrumbs come from the crash file, not from this instance, since they
// describe the run that crashed.
void Crashlytics::adoptCrashFiles() {
    auto& files = foundation::FileManager::defaultManager();
    auto entries = files.contentsOfDirectory(folder_ / "crashes");
    if (!entries) return;
    for (const auto& file : *entries) {
        if (file.extension() != ".crash") continue;
        auto contents = files.contents(file, kMaximumReportBytes);
        // A file that cannot be read stays in place for a later start, unlike one that is read but
        // does not parse.
        if (!contents) continue;
        if (auto parsed = CrashHandler::parse(foundation::stringFromData(*contents))) {
            CrashReport report;
            // Crash files hold no identifier, so the report gets one here, before it is stored.
            report.id = foundation::UUID().uuidString();
            report.kind = CrashReport::Kind::crash;
            report.date = foundation::Date{parsed->time};
            report.appVersion = parsed->appVersion;
            report.userID = parsed->userID;
            report.breadcrumbs = parsed->breadcrumbs;
            report.signal = parsed->signal;
            report.name = parsed->signalName;
            for (const auto& frame : parsed->frames)
                report.frames.push_back(StackFrame{frame, {}, 0, std::nullopt});
            store(report);
            crashedBefore_ = true;
        }
        // A file cut short by the crash itself carries nothing to report: drop it too.
        (void)files.removeItem(file);
    }
}

// Only reads: files that do not parse are left out of the result but stay on disk until
// sendPending removes them.
std::vector<CrashReport> Crashlytics::unsentReports() const {
    std::vector<CrashReport> reports;
    auto& files = foundation::FileManager::defaultManager();
    auto entries = files.contentsOfDirectory(folder_ / "pending");
    if (!entries) return reports;
    for (const auto& file : *entries) {
        if (file.extension() != ".json") continue;
        if (auto contents = files.contents(file, kMaximumReportBytes)) {
            if (auto report = CrashReport::fromJSON(foundation::stringFromData(*contents)))
                reports.push_back(std::move(*report));
        }
    }
    return reports;
}

void Crashlytics::checkForUnsentReports(foundation::CompletionHandler<void(bool)> completion) {
    // The captured pointer keeps the object alive until the queued work has run, even if the
    // caller lets go of it.
    auto self = shared_from_this();
    queue_->async([self, completion = std::move(completion)]() mutable {
        const bool any = !self->unsentReports().empty();
        // The folder is read on the queue, and only the answer goes to the main queue, so the main
        // thread does not wait for the disk.
        foundation::DispatchQueue::main()->async(
            [completion = std::move(completion), any]() mutable { completion(any); });
    });
}

// Sends the files one by one and stops at the first database error. Those already inserted are
// gone from the folder by then, and the rest wait for the next call, so a retry picks up where
// this one stopped.
std::expected<std::size_t, foundation::Error> Crashlytics::sendPending() {
    auto& files = foundation::FileManager::defaultManager();
    auto entries = files.contentsOfDirectory(folder_ / "pending");
    // Tested before the connection, so an empty outbox counts as success with 0 sent even when the
    // server is offline.
    if (!entries || entries->empty()) return 0;
    if (BackendConfiguration::isServerOffline())
        return std::unexpected(unavailable("The back end is not reachable."));
    auto database = openBackend(backendDatabase_);
    if (!database) return std::unexpected(database.error());
    std::size_t sent = 0;
    for (const auto& file : *entries) {
        if (file.extension() != ".json") continue;
        auto contents = files.contents(file, kMaximumReportBytes);
        if (!contents) continue;
        auto report = CrashReport::fromJSON(foundation::stringFromData(*contents));
        if (!report) {
            (void)files.removeItem(file);  // unreadable: it can never be sent
            continue;
        }
        // The report id is the primary key, so a repeat is ignored. If the process ends between
        // the insert and the file removal, the next send adds no second row, removes the file and
        // still counts it as sent.
        auto insert = (*database)->sql().prepare(
            "INSERT OR IGNORE INTO crash_reports (id, kind, created, received, payload) VALUES (?, ?, ?, ?, "
            "?)");
        if (!insert) return std::unexpected(unavailable(insert.error().localizedDescription));
        insert->bind(1, report->id)
            .bind(2, CrashReport::kindName(report->kind))
            .bind(3, report->date.timeIntervalSince1970)
            .bind(4, foundation::Date::now().timeIntervalSince1970)
            .bind(5, report->json());
        if (auto ran = insert->run(); !ran)
            return std::unexpected(unavailable(ran.error().localizedDescription));
        // Only what the back end holds leaves the outbox.
        (void)files.removeItem(file);
        ++sent;
    }
    return sent;
}

void Crashlytics::sendUnsentReports(
    foundation::CompletionHandler<void(std::expected<std::size_t, foundation::Error>)> completion) {
    auto self = shared_from_this();
    queue_->async([self, completion = std::move(completion)]() mutable {
        auto result = self->sendPending();
        // The handler is optional. Sending has already happened by this point, so without one only
        // the result is dropped.
        if (!completion) return;
        foundation::DispatchQueue::main()->async(
            [completion = std::move(completion), result = std::move(result)]() mutable {
                completion(std::move(result));
            });
    });
}

void Crashlytics::deleteUnsentReports() {
    auto self = shared_from_this();
    // Uses the same queue as sending and checking. Crash files that have not been adopted lie in
    // another folder and are not touched.
    queue_->async(
        [self] { (void)foundation::FileManager::defaultManager().removeItem(self->folder_ / "pending"); });
}

std::vector<std::string> Crashlytics::breadcrumbs() const {
    std::lock_guard lock(mutex_);
    return {breadcrumbs_.begin(), breadcrumbs_.end()};
}

std::expected<std::vector<CrashReport>, foundation::Error> Crashlytics::receivedReports(
    const std::filesystem::path& backendDatabase) {
    auto database = openBackend(backendDatabase);
    if (!database) return std::unexpected(database.error());
    // Sorted by the time of the report, not of its arrival. rowid settles equal times.
    auto select = (*database)->sql().prepare("SELECT payload FROM crash_reports ORDER BY created, rowid");
    if (!select) return std::unexpected(unavailable(select.error().localizedDescription));
    std::vector<CrashReport> reports;
    for (;;) {
        auto row = select->step();
        if (!row) return std::unexpected(unavailable(row.error().localizedDescription));
        // A step has three outcomes: an error was returned above, false here means no rows are
        // left, and true means a row is ready.
        if (!*row) break;
        // A payload that does not parse is skipped, so one bad row does not hide the others.
        if (auto report = CrashReport::fromJSON(select->columnText(0))) reports.push_back(std::move(*report));
    }
    return reports;
}

}  // namespace cloud
