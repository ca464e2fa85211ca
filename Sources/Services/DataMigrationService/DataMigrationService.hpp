#pragma once

#include <memory>

#include "Services/DataMigrationService/IDataMigrationService.hpp"
#include "cloud/Auth.hpp"
#include "cloud/Functions.hpp"

namespace zova {

class IDebugLogsService;

// After a sign-in that replaces an anonymous user, the back end's "User_mergeAnonymousAfterSignIn"
// moves the anonymous user's documents into the account, proven by the anonymous user's ID
// token. A failed merge is logged and does not undo the sign-in.
class DataMigrationService : public IDataMigrationService,
                             public std::enable_shared_from_this<DataMigrationService> {
public:
    static constexpr const char* kMergeFunction = "User_mergeAnonymousAfterSignIn";

    // `debugLogs`: where a failed merge is noted; absent: nowhere.
    DataMigrationService(std::shared_ptr<cloud::Auth> auth, std::shared_ptr<cloud::Functions> functions,
                         std::shared_ptr<IDebugLogsService> debugLogs = nullptr);

    void migrate(const cloud::AuthCredential& credential, Completion completion) override;

private:
    void log(const std::string& line) const;

    std::shared_ptr<cloud::Auth> auth_;
    std::shared_ptr<cloud::Functions> functions_;
    std::shared_ptr<IDebugLogsService> debugLogs_;
};

}  // namespace zova
