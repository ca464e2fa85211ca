#pragma once

#include <curl/curl.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace foundation::detail {

// One transfer the worker runs: its easy handle, set up by its owner, and what to do when it
// ends. `finished` runs on the worker thread after the handle left the multi handle.
struct CurlTransfer {
    CURL* easy = nullptr;
    // Transfers with the same key share a connection limit.
    std::string connectionKey;
    int maximumConnections = 6;
    std::function<void(CURLcode)> finished;
    // Keeps whatever the easy handle points into (headers, body) alive with the transfer.
    std::shared_ptr<void> owner;

    ~CurlTransfer();
};

// The process's one HTTP transfer thread: a curl multi handle driven by a loop that adds,
// cancels and finishes transfers as commands arrive from other threads.
class CurlWorker {
public:
    using TransferId = std::uint64_t;

    static CurlWorker& shared();

    // The worker takes the transfer; it starts once the connection limit of its key allows.
    TransferId add(std::unique_ptr<CurlTransfer> transfer);
    // Ends the transfer without calling `finished`. Unknown or ended ids are ignored.
    void cancel(TransferId id);

    ~CurlWorker();
    CurlWorker(const CurlWorker&) = delete;
    CurlWorker& operator=(const CurlWorker&) = delete;

private:
    CurlWorker();
    void run();
    void applyCommands();
    void startWaiting();
    void finish(CURL* easy, CURLcode result);

    struct Command {
        enum class Kind { add, cancel } kind;
        TransferId id;
        std::unique_ptr<CurlTransfer> transfer;
    };

    CURLM* multi_ = nullptr;
    std::mutex mutex_;
    std::deque<Command> commands_;
    bool stopping_ = false;
    TransferId nextId_ = 1;

    // Worker-thread state.
    std::map<TransferId, std::unique_ptr<CurlTransfer>> active_;
    std::deque<std::pair<TransferId, std::unique_ptr<CurlTransfer>>> waiting_;
    std::map<std::string, int> connections_;
    std::thread thread_;
};

}  // namespace foundation::detail
