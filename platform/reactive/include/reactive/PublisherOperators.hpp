#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/Clock.hpp"
#include "foundation/Executor.hpp"
#include "reactive/AnyCancellable.hpp"
#include "reactive/EventHandlers.hpp"
#include "reactive/Never.hpp"
#include "reactive/Publisher.hpp"
#include "reactive/Void.hpp"
#include "reactive/detail/CombineLatest.hpp"
#include "reactive/detail/CompactMap.hpp"
#include "reactive/detail/Debounce.hpp"
#include "reactive/detail/Delay.hpp"
#include "reactive/detail/DropFirst.hpp"
#include "reactive/detail/Filter.hpp"
#include "reactive/detail/First.hpp"
#include "reactive/detail/HandleEvents.hpp"
#include "reactive/detail/Map.hpp"
#include "reactive/detail/Merge.hpp"
#include "reactive/detail/Prefix.hpp"
#include "reactive/detail/ReceiveOn.hpp"
#include "reactive/detail/RemoveDuplicates.hpp"
#include "reactive/detail/Scan.hpp"
#include "reactive/detail/Sink.hpp"

namespace reactive {

template <class Output, class Failure>
class AnyPublisher;

namespace detail {
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
}  // namespace detail

// The operators every publisher offers, in the platform's fluent style:
//
//   subject.map(f).removeDuplicates().receive(DispatchQueue::main()).sink(handler).store(bag);
//
// Each operator returns a type-erased `AnyPublisher`; nothing happens until a subscriber
// attaches, and every subscription gets its own operator state. Closures handed to operators are
// shared by all subscriptions of the resulting publisher and called as const. Demand is always
// unlimited: values flow as they are sent, there is no back-pressure.
template <class Derived, class Output, class Failure>
class PublisherOperators {
public:
    // The publisher with its concrete type hidden.
    AnyPublisher<Output, Failure> erased() const { return derived().eraseToAnyPublisher(); }

    // MARK: Subscribing

    // Calls `receiveValue` for every value until the returned token is cancelled or destroyed.
    // Only for publishers that cannot fail. `receiveValue` takes the value (or nothing, for
    // `Void` publishers).
    template <class ReceiveValue>
    requires std::same_as<Failure, Never>
    [[nodiscard]] AnyCancellable sink(ReceiveValue receiveValue) const {
        return sink([](const Completion<Failure>&) {}, std::move(receiveValue));
    }

    // Also calls `receiveCompletion` once when the publisher ends.
    template <class ReceiveCompletion, class ReceiveValue>
    [[nodiscard]] AnyCancellable sink(ReceiveCompletion receiveCompletion, ReceiveValue receiveValue) const {
        auto sink = std::make_shared<detail::Sink<Output, Failure>>(
            std::move(receiveCompletion), adaptValueHandler(std::move(receiveValue)));
        derived().subscribe(sink);
        return AnyCancellable(sink);
    }

    // Writes every value into `member` of `object`, which is held weakly: the subscription does
    // not keep the object alive, and values that arrive after it is gone are dropped.
    template <class Root, class Member>
    requires std::same_as<Failure, Never>
    [[nodiscard]] AnyCancellable assign(Member Root::*member, std::weak_ptr<Root> object) const {
        return sink([member, object = std::move(object)](const Output& value) {
            if (auto target = object.lock()) (*target).*member = value;
        });
    }
    template <class Root, class Member>
    requires std::same_as<Failure, Never>
    [[nodiscard]] AnyCancellable assign(Member Root::*member, const std::shared_ptr<Root>& object) const {
        return assign(member, std::weak_ptr<Root>(object));
    }

    // MARK: Transforming

    template <class Transform>
    auto map(Transform transform) const {
        using Result = std::decay_t<std::invoke_result_t<const Transform&, const Output&>>;
        return lift<Result>([transform = std::make_shared<const Transform>(std::move(transform))](
                                SubscriberPtr<Result, Failure> down) {
            return std::make_shared<detail::Map<Output, Result, Failure, Transform>>(std::move(down),
                                                                                     transform);
        });
    }

    // `transform` returns an optional; absent results are dropped.
    template <class Transform>
    auto compactMap(Transform transform) const {
        using Optional = std::decay_t<std::invoke_result_t<const Transform&, const Output&>>;
        static_assert(detail::IsOptional<Optional>::value,
                      "compactMap needs a transform that returns std::optional");
        using Result = typename Optional::value_type;
        return lift<Result>([transform = std::make_shared<const Transform>(std::move(transform))](
                                SubscriberPtr<Result, Failure> down) {
            return std::make_shared<detail::CompactMap<Output, Result, Failure, Transform>>(std::move(down),
                                                                                            transform);
        });
    }

    template <class Predicate>
    AnyPublisher<Output, Failure> filter(Predicate isIncluded) const {
        return lift<Output>([isIncluded = std::make_shared<const Predicate>(std::move(isIncluded))](
                                SubscriberPtr<Output, Failure> down) {
            return std::make_shared<detail::Filter<Output, Failure, Predicate>>(std::move(down), isIncluded);
        });
    }

    // Sends `accumulate(previous result, value)` for every value, starting from `initial`.
    template <class Result, class Accumulate>
    AnyPublisher<Result, Failure> scan(Result initial, Accumulate accumulate) const {
        return lift<Result>([initial = std::move(initial),
                             accumulate = std::make_shared<const Accumulate>(std::move(accumulate))](
                                SubscriberPtr<Result, Failure> down) {
            return std::make_shared<detail::Scan<Output, Result, Failure, Accumulate>>(std::move(down),
                                                                                       initial, accumulate);
        });
    }

    // MARK: Filtering

    // Drops a value equal to the one passed on just before it.
    AnyPublisher<Output, Failure> removeDuplicates() const requires std::equality_comparable<Output> {
        return removeDuplicates(std::equal_to<Output>{});
    }

    // Drops a value when `isDuplicate(previous, value)` holds for the value passed on before it.
    template <class Predicate>
    AnyPublisher<Output, Failure> removeDuplicates(Predicate isDuplicate) const {
        return lift<Output>([isDuplicate = std::make_shared<const Predicate>(std::move(isDuplicate))](
                                SubscriberPtr<Output, Failure> down) {
            return std::make_shared<detail::RemoveDuplicates<Output, Failure, Predicate>>(std::move(down),
                                                                                          isDuplicate);
        });
    }

    AnyPublisher<Output, Failure> dropFirst(std::size_t count = 1) const {
        return lift<Output>([count](SubscriberPtr<Output, Failure> down) {
            return std::make_shared<detail::DropFirst<Output, Failure>>(std::move(down), count);
        });
    }

    // The first value, then finished.
    AnyPublisher<Output, Failure> first() const {
        return first([](const Output&) { return true; });
    }

    // The first value that satisfies `predicate`, then finished.
    template <class Predicate>
    AnyPublisher<Output, Failure> first(Predicate predicate) const {
        return lift<Output>([predicate = std::make_shared<const Predicate>(std::move(predicate))](
                                SubscriberPtr<Output, Failure> down) {
            return std::make_shared<detail::First<Output, Failure, Predicate>>(std::move(down), predicate);
        });
    }

    // At most `count` values, then finished.
    AnyPublisher<Output, Failure> prefix(std::size_t count) const {
        return lift<Output>([count](SubscriberPtr<Output, Failure> down) {
            return std::make_shared<detail::Prefix<Output, Failure>>(std::move(down), count);
        });
    }

    // MARK: Side effects

    AnyPublisher<Output, Failure> handleEvents(EventHandlers<Output, Failure> handlers) const {
        return lift<Output>([handlers = std::make_shared<const EventHandlers<Output, Failure>>(
                                 std::move(handlers))](SubscriberPtr<Output, Failure> down) {
            return std::make_shared<detail::HandleEvents<Output, Failure>>(std::move(down), handlers);
        });
    }

    // MARK: Timing

    // Delivers values and the completion through `executor` (for example `DispatchQueue::main()`),
    // so they arrive only when it runs them.
    AnyPublisher<Output, Failure> receive(std::shared_ptr<foundation::Executor> executor) const {
        return lift<Output>([executor = std::move(executor)](SubscriberPtr<Output, Failure> down) {
            return std::make_shared<detail::ReceiveOn<Output, Failure>>(std::move(down), executor);
        });
    }

    // Passes on a value once `interval` has gone by on the shared clock without a newer one.
    AnyPublisher<Output, Failure> debounce(foundation::Duration interval,
                                           std::shared_ptr<foundation::Executor> scheduler) const {
        return lift<Output>([interval,
                             scheduler = std::move(scheduler)](SubscriberPtr<Output, Failure> down) {
            return std::make_shared<detail::Debounce<Output, Failure>>(std::move(down), interval, scheduler);
        });
    }

    // Delivers every value and the completion `interval` later, on `scheduler`.
    AnyPublisher<Output, Failure> delay(foundation::Duration interval,
                                        std::shared_ptr<foundation::Executor> scheduler) const {
        return lift<Output>(
            [interval, scheduler = std::move(scheduler)](SubscriberPtr<Output, Failure> down) {
                return std::make_shared<detail::Delay<Output, Failure>>(std::move(down), interval, scheduler);
            });
    }

    // MARK: Combining

    // The latest values of this publisher and `other` as a tuple, each time either sends, once
    // both have sent.
    template <Publisher Other>
    requires std::same_as<typename Other::Failure, Failure>
        AnyPublisher<std::tuple<Output, typename Other::Output>, Failure> combineLatest(const Other& other)
    const {
        using Combined = detail::CombineLatest<Failure, Output, typename Other::Output>;
        return AnyPublisher<typename Combined::Output, Failure>(
            [first = erased(),
             second = other.eraseToAnyPublisher()](SubscriberPtr<typename Combined::Output, Failure> down) {
                std::make_shared<Combined>(std::move(down))->start(first, second);
            });
    }

    template <Publisher Second, Publisher Third>
    requires std::same_as<typename Second::Failure, Failure> && std::same_as<typename Third::Failure, Failure>
        AnyPublisher<std::tuple<Output, typename Second::Output, typename Third::Output>, Failure>
        combineLatest(const Second& second, const Third& third)
    const {
        using Combined =
            detail::CombineLatest<Failure, Output, typename Second::Output, typename Third::Output>;
        return AnyPublisher<typename Combined::Output, Failure>(
            [first = erased(), second = second.eraseToAnyPublisher(),
             third = third.eraseToAnyPublisher()](SubscriberPtr<typename Combined::Output, Failure> down) {
                std::make_shared<Combined>(std::move(down))->start(first, second, third);
            });
    }

    // The values of this publisher and of `others`, as they come.
    template <Publisher... Others>
    requires(std::same_as<typename Others::Output, Output>&&...) &&
        (std::same_as<typename Others::Failure, Failure> &&
         ...) AnyPublisher<Output, Failure> merge(const Others&... others) const {
        std::vector<AnyPublisher<Output, Failure>> inputs{erased(), others.eraseToAnyPublisher()...};
        return AnyPublisher<Output, Failure>([inputs =
                                                  std::move(inputs)](SubscriberPtr<Output, Failure> down) {
            std::make_shared<detail::Merge<Output, Failure>>(std::move(down), inputs.size())->start(inputs);
        });
    }

private:
    const Derived& derived() const { return static_cast<const Derived&>(*this); }

    // A publisher that, per subscriber, makes the operator's relay and subscribes it upstream.
    template <class Result, class MakeRelay>
    AnyPublisher<Result, Failure> lift(MakeRelay makeRelay) const {
        return AnyPublisher<Result, Failure>(
            [upstream = erased(), makeRelay = std::move(makeRelay)](SubscriberPtr<Result, Failure> down) {
                upstream.subscribe(makeRelay(std::move(down)));
            });
    }

    template <class ReceiveValue>
    static typename detail::Sink<Output, Failure>::ValueHandler adaptValueHandler(ReceiveValue receiveValue) {
        if constexpr (std::is_invocable_v<ReceiveValue&, const Output&>) {
            return receiveValue;
        } else {
            static_assert(std::same_as<Output, Void> && std::is_invocable_v<ReceiveValue&>,
                          "sink's value handler must take the publisher's output");
            return [receiveValue = std::move(receiveValue)](const Output&) mutable { receiveValue(); };
        }
    }
};

}  // namespace reactive
