#pragma once

#include <memory>
#include <mutex>
#include <vector>

namespace foundation::detail {

// Parsers kept for reuse, shared by the threads of one owner: a parser's buffers are sized for
// the longest text it has read, and allocating them again for every text costs more than the read.
template <class Parser>
class IdleParsers {
public:
    std::unique_ptr<Parser> take() {
        std::lock_guard lock(mutex_);
        if (idle_.empty()) return std::make_unique<Parser>();
        auto parser = std::move(idle_.back());
        idle_.pop_back();
        return parser;
    }
    void giveBack(std::unique_ptr<Parser> parser) {
        std::lock_guard lock(mutex_);
        idle_.push_back(std::move(parser));
    }

private:
    std::mutex mutex_;
    std::vector<std::unique_ptr<Parser>> idle_;
};

}  // namespace foundation::detail
