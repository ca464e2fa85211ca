#pragma once

#include "foundation/URLSessionTask.hpp"

namespace foundation {

// A task whose body is written to a temporary file, with progress as it goes.
class URLSessionDownloadTask final : public URLSessionTask {
public:
    explicit URLSessionDownloadTask(std::shared_ptr<detail::URLSessionTaskCore> core)
        : URLSessionTask(std::move(core)) {}
};

}  // namespace foundation
