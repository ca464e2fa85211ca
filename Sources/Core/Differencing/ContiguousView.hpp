#pragma once

#include <ranges>
#include <span>
#include <vector>

namespace differencing::detail {

// `data` as a contiguous span, copying it only when it is not contiguous already.
template <class Data>
class ContiguousView {
public:
    using Element = std::ranges::range_value_t<Data>;

    explicit ContiguousView(const Data& data) {
        if constexpr (std::ranges::contiguous_range<const Data&>) {
            view_ = std::span<const Element>(std::ranges::data(data), std::ranges::size(data));
        } else {
            copy_.assign(std::ranges::begin(data), std::ranges::end(data));
            view_ = std::span<const Element>(copy_);
        }
    }
    std::span<const Element> span() const { return view_; }

private:
    std::vector<Element> copy_;
    std::span<const Element> view_;
};

}  // namespace differencing::detail
