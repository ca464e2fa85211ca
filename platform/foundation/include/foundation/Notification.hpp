#pragma once

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace foundation {

// What the notification centre carries: a name, the object that posted it (or that it is
// about), and extra values by key.
//
// `object` is shared so a receiver may use it (cast it back to the type the poster documents);
// observers filter by its address. `userInfo` values are `std::any`, so a poster can hand over
// any value type (a rectangle, a Boolean, an identifier); `value<T>` reads one back.
struct Notification {
    using Name = std::string;
    using UserInfo = std::map<std::string, std::any, std::less<>>;

    Name name;
    std::shared_ptr<void> object;
    UserInfo userInfo;

    // The value under `key` when it is there and holds a `T`; nothing otherwise.
    template <class T>
    std::optional<T> value(std::string_view key) const {
        auto found = userInfo.find(key);
        if (found == userInfo.end()) return std::nullopt;
        if (const T* value = std::any_cast<T>(&found->second)) return *value;
        return std::nullopt;
    }
};

}  // namespace foundation
