#pragma once

#include "foundation/URLSessionTask.hpp"

namespace foundation {

// A task whose body is collected in memory (or handed piece by piece to a delegate).
class URLSessionDataTask final : public URLSessionTask {
public:
    explicit URLSessionDataTask(std::shared_ptr<detail::URLSessionTaskCore> core)
        : URLSessionTask(std::move(core)) {}
};

}  // namespace foundation
