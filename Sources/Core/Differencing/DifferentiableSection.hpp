#pragma once

#include <ranges>
#include <type_traits>
#include <vector>

#include "Core/Differencing/Differentiable.hpp"

namespace differencing {

namespace detail {

template <class S>
concept HasElementRange = requires(const S& section) {
    requires std::ranges::forward_range<std::remove_cvref_t<decltype(section.elements)>>;
};

}  // namespace detail

// The element type of a section's `elements`.
template <detail::HasElementRange S>
using SectionElement =
    std::ranges::range_value_t<std::remove_cvref_t<decltype(std::declval<const S&>().elements)>>;

// A differentiable model value carrying an ordered collection of differentiable elements. The
// constructor `S(source, elements)` makes a section with the model (identifier and content) of
// `source` and the given elements; the differencing builds each stage's sections with it.
template <class S>
concept DifferentiableSection = Differentiable<S> && detail::HasElementRange<S> &&
    Differentiable<SectionElement<S>> && std::constructible_from<S, const S&, std::vector<SectionElement<S>>>;

}  // namespace differencing
