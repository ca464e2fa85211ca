/*
 * Stores vendor events as rows of a SQLite table, where they can be listed and marked as sent.
 * Public operations lock the instance's mutex and then call database(), which opens the file on
 * first use and keeps the connection. A damaged file is renamed out of the way and replaced by an
 * empty one. Failures come back as error values, so callers decide whether a lost event matters.
 */
#include "vendors/VendorOutbox.hpp"

#include <cstdio>
#include <string>

#include "cloud/backend/SqliteDatabase.hpp"
#include "foundation/FileManager.hpp"
#include "foundation/ProcessState.hpp"

namespace vendors {

std::filesystem::path VendorOutbox::defaultFile() {
    return foundation::FileManager::defaultManager().url(
               foundation::SearchPathDirectory::applicationSupportDirectory) /
           "vendors" / "outbox.sqlite";
}

std::shared_ptr<VendorOutbox> VendorOutbox::shared() {
    static std::mutex mutex;
    static std::shared_ptr<VendorOutbox> outbox;
    static std::once_flag forgettable;
    // Registered once per process. The handler drops the shared instance under the same mutex that
    // guards its creation; code still holding the old pointer keeps that outbox alive.
    std::call_once(forgettable, [] {
        foundation::ProcessState::onForget([] {
            std::lock_guard lock(mutex);
            outbox.reset();
        });
    });
    std::lock_guard lock(mutex);
    // Follows the data root, which tests and `zova --home` choose per process.
    if (!outbox || outbox->file() != defaultFile()) outbox = make(defaultFile());
    return outbox;
}

std::shared_ptr<VendorOutbox> VendorOutbox::make(std::filesystem::path file) {
    return std::make_shared<VendorOutbox>(std::move(file));
}

// Only stores the path; neither folder nor file is created until the first operation needs the
// database.
VendorOutbox::VendorOutbox(std::filesystem::path file) : file_(std::move(file)) {}
VendorOutbox::~VendorOutbox() = default;

namespace {

using Database = std::unique_ptr<cloud::backend::SqliteDatabase>;

// The schema statements do nothing when the table and index exist, so this serves new and old
// files alike. Running them also makes SQLite read the file, so damage can surface here rather
// than at a later insert.
std::expected<Database, foundation::Error> openWithSchema(const std::filesystem::path& file) {
    auto opened = cloud::backend::SqliteDatabase::open(file);
    if (!opened) return std::unexpected(opened.error());
    if (auto schema = (*opened)->executeScript(
            "CREATE TABLE IF NOT EXISTS vendor_outbox (id INTEGER PRIMARY KEY, vendor TEXT NOT NULL, "
            "kind TEXT NOT NULL, "
            "payload TEXT NOT NULL, created REAL NOT NULL, sent INTEGER NOT NULL);"
            "CREATE INDEX IF NOT EXISTS vendor_outbox_vendor ON vendor_outbox (vendor, id);");
        !schema) {
        return std::unexpected(schema.error());
    }
    return std::move(*opened);
}

bool isDamaged(const foundation::Error& error) {
    // SQLite puts extra detail in the higher bits of an extended code, and the low byte is the
    // primary one: 267 & 0xff is 11, so a specific form of corruption is still recognised.
    const long primary = error.code & 0xff;
    return error.domain == cloud::backend::kSqliteErrorDomain &&
           (primary == 11 /* SQLITE_CORRUPT */ || primary == 26 /* SQLITE_NOTADB */);
}

// Keeps a damaged outbox (and its journal files) as "<file>.corrupt-<seconds>" for a person to
// look at, and says so; the outbox starts again empty instead of dropping every event.
void moveDamagedAside(const std::filesystem::path& file, const foundation::Error& why) {
    const auto stamp = std::to_string(static_cast<long long>(foundation::Date::now().timeIntervalSince1970));
    std::error_code error;
    // The journal files must move too, or the new database would start beside the old one's log.
    // With stamp 1700000000 the log becomes "outbox.sqlite-wal.corrupt-1700000000".
    for (const char* suffix : {"", "-wal", "-shm"}) {
        auto from = file;
        from += suffix;
        auto to = file;
        to += std::string(suffix) + ".corrupt-" + stamp;
        std::error_code ignored;
        // Only the main file's failure is kept for the message; the journal files are often
        // absent, and failing to rename them is expected.
        std::filesystem::rename(from, to, *suffix ? ignored : error);
    }
    std::fprintf(stderr, "vendors: %s is not a readable outbox (%s); %s and starting an empty one\n",
                 file.c_str(), why.localizedDescription.c_str(),
                 error ? ("could not move it aside: " + error.message()).c_str()
                       : ("kept it as " + file.string() + ".corrupt-" + stamp).c_str());
}

}  // namespace

// Callers must hold mutex_, as this may set database_. The returned pointer stays owned by the
// outbox. After a failure database_ remains null, so the next operation tries to open again.
std::expected<cloud::backend::SqliteDatabase*, foundation::Error> VendorOutbox::database() const {
    if (!database_) {
        std::error_code ignored;
        // An error here is ignored because opening the file then fails and reports the problem.
        std::filesystem::create_directories(file_.parent_path(), ignored);
        auto opened = openWithSchema(file_);
        if (!opened && isDamaged(opened.error())) {
            moveDamagedAside(file_, opened.error());
            // Tried once more only. If the damaged file could not be moved, this open meets it
            // again and its error goes to the caller.
            opened = openWithSchema(file_);
        }
        if (!opened) return std::unexpected(opened.error());
        database_ = std::move(*opened);
    }
    return database_.get();
}

// Appends one event and returns its row id. Keys are sorted, so equal payloads are stored as equal
// text.
std::expected<std::int64_t, foundation::Error> VendorOutbox::record(std::string_view vendor,
                                                                    std::string_view kind,
                                                                    const foundation::JSONObject& payload,
                                                                    bool sent) {
    std::lock_guard lock(mutex_);
    auto db = database();
    if (!db) return std::unexpected(db.error());
    auto text = foundation::JSONValue(payload).serialized({.sortedKeys = true});
    if (!text)
        return std::unexpected(
            foundation::Error{"vendors.outbox", 1, "The payload cannot be written as JSON.", {}});
    auto insert = (*db)->prepare(
        "INSERT INTO vendor_outbox (vendor, kind, payload, created, sent) VALUES (?, ?, ?, ?, ?)");
    if (!insert) return std::unexpected(insert.error());
    insert->bind(1, vendor)
        .bind(2, kind)
        .bind(3, *text)
        .bind(4, foundation::Date::now().timeIntervalSince1970)
        .bind(5, sent ? 1 : 0);
    if (auto ran = insert->run(); !ran) return std::unexpected(ran.error());
    // Still under the lock, so another record() on this outbox cannot insert in between and change
    // the id.
    return (*db)->lastInsertRowId();
}

// Flags all of a vendor's unsent rows and returns how many changed: with three rows, one already
// sent, the result is 2. An empty vendor is matched literally here, not as "all vendors".
std::expected<std::size_t, foundation::Error> VendorOutbox::markSent(std::string_view vendor) {
    std::lock_guard lock(mutex_);
    auto db = database();
    if (!db) return std::unexpected(db.error());
    auto update = (*db)->prepare("UPDATE vendor_outbox SET sent = 1 WHERE vendor = ? AND sent = 0");
    if (!update) return std::unexpected(update.error());
    update->bind(1, vendor);
    if (auto ran = update->run(); !ran) return std::unexpected(ran.error());
    return static_cast<std::size_t>((*db)->changes());
}

// Lists rows by ascending id, for one vendor or, when the name is empty, for all of them.
std::expected<std::vector<OutboxRow>, foundation::Error> VendorOutbox::rows(std::string_view vendor) const {
    std::lock_guard lock(mutex_);
    auto db = database();
    if (!db) return std::unexpected(db.error());
    auto select =
        vendor.empty()
            ? (*db)->prepare("SELECT id, vendor, kind, payload, created, sent FROM vendor_outbox ORDER BY id")
            : (*db)->prepare(
                  "SELECT id, vendor, kind, payload, created, sent FROM vendor_outbox WHERE vendor = ? ORDER "
                  "BY id");
    if (!select) return std::unexpected(select.error());
    // The statement for all vendors has no placeholder, so binding is done only for the filtered
    // one.
    if (!vendor.empty()) select->bind(1, vendor);
    std::vector<OutboxRow> rows;
    for (;;) {
        auto row = select->step();
        // An error part way through discards the rows gathered so far; a false step marks the
        // normal end.
        if (!row) return std::unexpected(row.error());
        if (!*row) break;
        OutboxRow entry;
        entry.id = select->columnInt64(0);
        entry.vendor = select->columnText(1);
        entry.kind = select->columnText(2);
        // A payload that does not parse to an object leaves the entry's payload at its default,
        // and the row is still returned.
        if (auto parsed = foundation::JSONValue::parse(select->columnText(3)); parsed && parsed->isObject()) {
            entry.payload = *parsed->objectValue();
        }
        entry.created = foundation::Date{select->columnDouble(4)};
        entry.sent = select->columnInt64(5) != 0;
        rows.push_back(std::move(entry));
    }
    return rows;
}

}  // namespace vendors
