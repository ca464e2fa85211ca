#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <tuple>
#include <utility>

#include "reactive/detail/Downstream.hpp"
#include "reactive/detail/Upstream.hpp"

namespace reactive::detail {

// Sends the tuple of the latest value of every input, each time any input sends, once every
// input has sent at least once. It finishes when all inputs have finished and fails as soon as
// one fails (stopping the others). Inputs on different threads are delivered one at a time.
template <class Failure, class... Inputs>
class CombineLatest final : public Subscription,
                            public std::enable_shared_from_this<CombineLatest<Failure, Inputs...>> {
public:
    using Output = std::tuple<Inputs...>;
    static constexpr std::size_t count = sizeof...(Inputs);

    explicit CombineLatest(SubscriberPtr<Output, Failure> downstream) : downstream_(std::move(downstream)) {}

    // Hands the downstream its subscription, then subscribes to every input in order.
    template <class... Publishers>
    void start(const Publishers&... publishers) {
        downstream_.subscription(this->shared_from_this());
        startInputs(std::index_sequence_for<Inputs...>{}, publishers...);
    }

    void cancel() override {
        downstream_.release();
        for (auto& upstream : upstreams_) upstream.cancel();
    }

private:
    template <std::size_t Index>
    using InputAt = std::tuple_element_t<Index, Output>;

    template <std::size_t Index>
    class Input final : public Subscriber<InputAt<Index>, Failure> {
    public:
        explicit Input(std::shared_ptr<CombineLatest> owner) : owner_(std::move(owner)) {}
        void receive(std::shared_ptr<Subscription> subscription) override {
            owner_->upstreams_[Index].attach(std::move(subscription));
        }
        void receive(const InputAt<Index>& value) override { owner_->template receiveValue<Index>(value); }
        void receive(const Completion<Failure>& completion) override {
            owner_->receiveCompletion(Index, completion);
            owner_.reset();
        }

    private:
        std::shared_ptr<CombineLatest> owner_;
    };

    template <std::size_t... Index, class... Publishers>
    void startInputs(std::index_sequence<Index...>, const Publishers&... publishers) {
        (publishers.subscribe(std::make_shared<Input<Index>>(this->shared_from_this())), ...);
    }

    template <std::size_t Index>
    void receiveValue(const InputAt<Index>& value) {
        std::lock_guard delivery(deliveryMutex_);
        std::optional<Output> combined;
        {
            std::lock_guard lock(stateMutex_);
            std::get<Index>(latest_) = value;
            combined = combine(std::index_sequence_for<Inputs...>{});
        }
        if (combined) downstream_.send(*combined);
    }

    void receiveCompletion(std::size_t index, const Completion<Failure>& completion) {
        std::lock_guard delivery(deliveryMutex_);
        upstreams_[index].clear();
        if (completion.isFailure()) {
            for (auto& upstream : upstreams_) upstream.cancel();
            downstream_.complete(completion);
            return;
        }
        bool allFinished;
        {
            std::lock_guard lock(stateMutex_);
            allFinished = ++finished_ == count;
        }
        if (allFinished) downstream_.complete(completion);
    }

    template <std::size_t... Index>
    std::optional<Output> combine(std::index_sequence<Index...>) const {
        if (!(std::get<Index>(latest_).has_value() && ...)) return std::nullopt;
        return Output{*std::get<Index>(latest_)...};
    }

    Downstream<Output, Failure> downstream_;
    std::array<Upstream, count> upstreams_;
    // Serialises delivery across threads; recursive, so a value sent from inside a downstream
    // callback on the same thread goes straight through.
    std::recursive_mutex deliveryMutex_;
    std::mutex stateMutex_;
    std::tuple<std::optional<Inputs>...> latest_;
    std::size_t finished_ = 0;
};

}  // namespace reactive::detail
