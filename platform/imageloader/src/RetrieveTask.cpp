/*
 * Hands cancel and the two state queries to the operation, whose atomic flags give the answers.
 */
#include "imageloader/RetrieveTask.hpp"

#include "RetrieveOperation.hpp"

namespace imageloader {

void RetrieveTask::cancel() { operation_->cancel(); }
bool RetrieveTask::isCancelled() const { return operation_->isCancelled(); }
bool RetrieveTask::isFinished() const { return operation_->isFinished(); }

}  // namespace imageloader
