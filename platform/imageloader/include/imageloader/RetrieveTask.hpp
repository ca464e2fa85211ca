#pragma once

#include <memory>

namespace imageloader {

namespace detail {
class RetrieveOperation;
}

// The handle of one image retrieval. Cancelling reports `cancelled` to the completion at once
// and stops the download and any pending retry. Dropping the handle does not cancel.
class RetrieveTask {
public:
    explicit RetrieveTask(std::shared_ptr<detail::RetrieveOperation> operation)
        : operation_(std::move(operation)) {}

    void cancel();
    bool isCancelled() const;
    bool isFinished() const;

private:
    std::shared_ptr<detail::RetrieveOperation> operation_;
};

}  // namespace imageloader
