#pragma once

#include <utility>

#include "reactive/AnyCancellable.hpp"
#include "reactive/Never.hpp"
#include "reactive/PassthroughSubject.hpp"
#include "reactive/Void.hpp"

namespace zova {

// A channel that never fails: `send` reaches every current subscriber and keeps nothing for
// later ones.
template <typename Value = reactive::Void>
class CallableSubject {
public:
    void send(Value value = {}) { subject_.send(std::move(value)); }
    template <typename Handler>
    [[nodiscard]] reactive::AnyCancellable sink(Handler handler) const {
        return subject_.sink(std::move(handler));
    }

private:
    reactive::PassthroughSubject<Value, reactive::Never> subject_;
};

}  // namespace zova
