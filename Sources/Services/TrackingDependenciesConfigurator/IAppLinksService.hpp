#pragma once

namespace zova {

// The Facebook app-links service; the tracking start-up only holds it for the app shell.
class IAppLinksService {
public:
    virtual ~IAppLinksService() = default;
};

}  // namespace zova
