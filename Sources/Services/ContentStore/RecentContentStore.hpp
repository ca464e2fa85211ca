#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Locator/LocatorEntry.hpp"
#include "reactive/CurrentValueSubject.hpp"
#include "reactive/ObservationRegistrar.hpp"
#include "reactive/PropertyKey.hpp"

namespace zova {

// What the user played last, newest first (long ids), as the meditation storage reads it from
// the listening records; republished through a current-value subject. Main thread.
class RecentContentStore {
public:
    static constexpr reactive::PropertyKey longIdsKey{"recentItemLongIds"};

    const std::vector<std::string>& recentItemLongIds() const;
    // Notifies observers only when different; the subject gets every write.
    void setRecentItemLongIds(std::vector<std::string> ids);
    reactive::CurrentValueSubject<std::vector<std::string>>& recentItemLongIdsProperty() { return subject_; }

private:
    reactive::ObservationRegistrar registrar_;
    reactive::CurrentValueSubject<std::vector<std::string>> subject_{{}};
    std::vector<std::string> ids_;
};

template <>
struct LocatorEntry<RecentContentStore> {
    static constexpr std::string_view name = "RecentContentStore";
};

}  // namespace zova
