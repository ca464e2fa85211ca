#pragma once

#include <expected>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "cloud/backend/SqliteDatabase.hpp"
#include "cloud/backend/TokenSigner.hpp"
#include "foundation/Error.hpp"

namespace cloud::backend {

// The server's side of the embedded back end: one connection to the back-end file (made with
// its schema on first use) and the signer of its tokens. Each client keeps its own instance on
// its own queue; the file is shared by every process that names it.
class BackendDatabase {
public:
    static std::expected<std::shared_ptr<BackendDatabase>, foundation::Error> open(
        const std::filesystem::path& file);

    SqliteDatabase& sql() { return *sql_; }
    const TokenSigner& signer() const { return signer_; }
    const std::filesystem::path& file() const { return file_; }

    // The user id an ID token stands for, when its signature, kind and lifetime hold and the
    // user still exists and has not had its sessions revoked since it was issued.
    // Fails with the authentication errors invalidUserToken or userTokenExpired.
    std::expected<std::string, foundation::Error> verifyIdToken(std::string_view idToken);

    BackendDatabase(std::filesystem::path file, std::unique_ptr<SqliteDatabase> sql, TokenSigner signer)
        : file_(std::move(file)), sql_(std::move(sql)), signer_(signer) {}

private:
    std::filesystem::path file_;
    std::unique_ptr<SqliteDatabase> sql_;
    TokenSigner signer_;
};

// A database error as the clients see it: a busy file means "try again later" (unavailable).
foundation::Error storeError(const foundation::Error& sqliteError);

}  // namespace cloud::backend
