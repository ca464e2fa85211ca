#pragma once

#include <expected>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Error.hpp"
#include "vendors/OutboxRow.hpp"

namespace cloud::backend {
class SqliteDatabase;
}

namespace vendors {

// The local outbox of the vendor SDKs: "<Application Support>/vendors/outbox.sqlite", table
// "vendor_outbox" (id, vendor, kind, payload as JSON text, created, sent). Readable with the
// sqlite3 tool. No secret (project token, developer key, access token, push token) is ever
// written here; where a call carries one, the row holds at most its SHA-256.
class VendorOutbox {
public:
    // The outbox of the current data root.
    static std::shared_ptr<VendorOutbox> shared();
    static std::shared_ptr<VendorOutbox> make(std::filesystem::path file);
    static std::filesystem::path defaultFile();

    // Adds a row; `sent` false keeps it queued until `markSent`.
    std::expected<std::int64_t, foundation::Error> record(std::string_view vendor, std::string_view kind,
                                                          const foundation::JSONObject& payload,
                                                          bool sent = true);
    // Marks every queued row of `vendor` sent; how many.
    std::expected<std::size_t, foundation::Error> markSent(std::string_view vendor);
    // The rows of `vendor` (all vendors when empty), oldest first.
    std::expected<std::vector<OutboxRow>, foundation::Error> rows(std::string_view vendor = {}) const;

    explicit VendorOutbox(std::filesystem::path file);
    ~VendorOutbox();

    const std::filesystem::path& file() const { return file_; }

private:
    std::expected<cloud::backend::SqliteDatabase*, foundation::Error> database() const;

    std::filesystem::path file_;
    mutable std::mutex mutex_;
    mutable std::unique_ptr<cloud::backend::SqliteDatabase> database_;
};

}  // namespace vendors
