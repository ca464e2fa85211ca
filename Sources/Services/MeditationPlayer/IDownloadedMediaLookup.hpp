#pragma once

#include <optional>

#include "Core/Locator/LocatorEntry.hpp"
#include "foundation/URL.hpp"

namespace zova {

// Where a downloaded copy of a remote audio address lives on the device, if there is one.
// Main thread.
class IDownloadedMediaLookup {
public:
    virtual ~IDownloadedMediaLookup() = default;
    virtual std::optional<foundation::URL> localFileURL(const foundation::URL& remoteURL) const = 0;
};

template <>
struct LocatorEntry<IDownloadedMediaLookup> {
    static constexpr std::string_view name = "IDownloadedMediaLookup";
};

}  // namespace zova
