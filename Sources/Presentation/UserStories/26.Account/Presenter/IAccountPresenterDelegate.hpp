#pragma once

namespace zova {

// Told when the account screen closed itself after a sign-out or an account deletion.
class IAccountPresenterDelegate {
public:
    virtual ~IAccountPresenterDelegate() = default;
    virtual void accountDidSignOut() = 0;
};

}  // namespace zova
