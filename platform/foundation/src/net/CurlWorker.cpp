/*
 * Runs HTTP transfers on one thread around a curl multi handle. Other threads queue commands under
 * the mutex and wake the loop. The loop moves a transfer from the commands to waiting_, on to
 * active_ when its connection key has a free slot, and out again through finish or a cancel. While
 * the thread runs, active_, waiting_ and connections_ belong to it alone, so they need no lock.
 */
#include "CurlWorker.hpp"

namespace foundation::detail {

CurlTransfer::~CurlTransfer() {
    if (easy) curl_easy_cleanup(easy);
}

CurlWorker& CurlWorker::shared() {
    static CurlWorker worker;
    return worker;
}

CurlWorker::CurlWorker() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    // Started last, since run uses multi_ at once.
    thread_ = std::thread([this] { run(); });
}

CurlWorker::~CurlWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    curl_multi_wakeup(multi_);
    // After the join no other thread touches the maps. The handles then leave the multi handle
    // before they are cleaned up themselves.
    if (thread_.joinable()) thread_.join();
    for (auto& [id, transfer] : active_) curl_multi_remove_handle(multi_, transfer->easy);
    active_.clear();
    waiting_.clear();
    curl_multi_cleanup(multi_);
}

CurlWorker::TransferId CurlWorker::add(std::unique_ptr<CurlTransfer> transfer) {
    TransferId id = 0;
    {
        std::lock_guard lock(mutex_);
        id = nextId_++;
        commands_.push_back(Command{Command::Kind::add, id, std::move(transfer)});
    }
    curl_multi_wakeup(multi_);
    return id;
}

void CurlWorker::cancel(TransferId id) {
    {
        std::lock_guard lock(mutex_);
        commands_.push_back(Command{Command::Kind::cancel, id, nullptr});
    }
    curl_multi_wakeup(multi_);
}

void CurlWorker::applyCommands() {
    std::deque<Command> commands;
    {
        std::lock_guard lock(mutex_);
        // Swapping the queue out keeps the lock short, so add and cancel do not wait while curl
        // works.
        commands.swap(commands_);
    }
    for (auto& command : commands) {
        if (command.kind == Command::Kind::add) {
            waiting_.emplace_back(command.id, std::move(command.transfer));
            continue;
        }
        if (auto it = active_.find(command.id); it != active_.end()) {
            curl_multi_remove_handle(multi_, it->second->easy);
            // Undoes the count made in startWaiting; without this the key would lose a slot for
            // good.
            --connections_[it->second->connectionKey];
            active_.erase(it);
        } else {
            std::erase_if(waiting_, [&](const auto& entry) { return entry.first == command.id; });
        }
    }
    startWaiting();
}

// Starts waiting transfers, in order, as their connection limits allow.
void CurlWorker::startWaiting() {
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        auto& transfer = it->second;
        auto& open = connections_[transfer->connectionKey];
        // With a limit of 6 and 6 open, this transfer is passed over, but later ones with other
        // keys can still start. A limit of 0 or less counts as 1.
        if (open >= std::max(1, transfer->maximumConnections)) {
            ++it;
            continue;
        }
        ++open;
        curl_easy_setopt(transfer->easy, CURLOPT_PRIVATE,
                         reinterpret_cast<void*>(static_cast<std::uintptr_t>(it->first)));
        curl_multi_add_handle(multi_, transfer->easy);
        active_.emplace(it->first, std::move(transfer));
        it = waiting_.erase(it);
    }
}

void CurlWorker::finish(CURL* easy, CURLcode result) {
    void* privateData = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &privateData);
    const auto id = static_cast<TransferId>(reinterpret_cast<std::uintptr_t>(privateData));
    auto it = active_.find(id);
    if (it == active_.end()) return;
    auto transfer = std::move(it->second);
    active_.erase(it);
    curl_multi_remove_handle(multi_, easy);
    --connections_[transfer->connectionKey];
    // Called last, when the entry is gone and its slot is free, and without the mutex held, so it
    // may add or cancel transfers.
    if (transfer->finished) transfer->finished(result);
}

void CurlWorker::run() {
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (stopping_) return;
        }
        applyCommands();
        int running = 0;
        curl_multi_perform(multi_, &running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
            if (message->msg == CURLMSG_DONE) finish(message->easy_handle, message->data.result);
        }
        startWaiting();
        // Sleeps until there is socket activity, a wakeup from another thread, or 1000 ms have
        // passed.
        curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
    }
}

}  // namespace foundation::detail
