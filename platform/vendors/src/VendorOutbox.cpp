#include "vendors/VendorOutbox.hpp"

#include "cloud/backend/SqliteDatabase.hpp"
#include "foundation/FileManager.hpp"

namespace vendors {

std::filesystem::path VendorOutbox::defaultFile() {
    return foundation::FileManager::defaultManager().url(
               foundation::SearchPathDirectory::applicationSupportDirectory) /
           "vendors" / "outbox.sqlite";
}

std::shared_ptr<VendorOutbox> VendorOutbox::shared() {
    static std::mutex mutex;
    static std::shared_ptr<VendorOutbox> outbox;
    std::lock_guard lock(mutex);
    // Follows the data root, which tests and `zova --home` choose per process.
    if (!outbox || outbox->file() != defaultFile()) outbox = make(defaultFile());
    return outbox;
}

std::shared_ptr<VendorOutbox> VendorOutbox::make(std::filesystem::path file) {
    return std::make_shared<VendorOutbox>(std::move(file));
}

VendorOutbox::VendorOutbox(std::filesystem::path file) : file_(std::move(file)) {}
VendorOutbox::~VendorOutbox() = default;

std::expected<cloud::backend::SqliteDatabase*, foundation::Error> VendorOutbox::database() const {
    if (!database_) {
        std::error_code ignored;
        std::filesystem::create_directories(file_.parent_path(), ignored);
        auto opened = cloud::backend::SqliteDatabase::open(file_);
        if (!opened) return std::unexpected(opened.error());
        if (auto schema = (*opened)->executeScript(
                "CREATE TABLE IF NOT EXISTS vendor_outbox (id INTEGER PRIMARY KEY, vendor TEXT NOT NULL, "
                "kind TEXT NOT NULL, "
                "payload TEXT NOT NULL, created REAL NOT NULL, sent INTEGER NOT NULL);"
                "CREATE INDEX IF NOT EXISTS vendor_outbox_vendor ON vendor_outbox (vendor, id);");
            !schema) {
            return std::unexpected(schema.error());
        }
        database_ = std::move(*opened);
    }
    return database_.get();
}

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
    return (*db)->lastInsertRowId();
}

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
    if (!vendor.empty()) select->bind(1, vendor);
    std::vector<OutboxRow> rows;
    for (;;) {
        auto row = select->step();
        if (!row) return std::unexpected(row.error());
        if (!*row) break;
        OutboxRow entry;
        entry.id = select->columnInt64(0);
        entry.vendor = select->columnText(1);
        entry.kind = select->columnText(2);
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
