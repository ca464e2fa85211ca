#include "Services/ImageRequests/ResourcesURLService.hpp"

namespace zova {

std::shared_ptr<ResourcesURLService> ResourcesURLService::shared() {
    // A function-local static: made once, safely, by whichever thread comes first.
    static const auto* instance =
        new std::shared_ptr<ResourcesURLService>(std::make_shared<ResourcesURLService>());
    return *instance;
}

}  // namespace zova
