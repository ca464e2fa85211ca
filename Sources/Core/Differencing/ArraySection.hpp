/*
 * Pairs a section's model with a vector of its elements, and lets the model alone answer for
 * identity and content equality. Both constructors pass the given range through toVector, so a
 * section keeps its own vector whatever kind of range it came from. Rebuilding a section from an
 * existing one copies that section's model and leaves its old elements behind.
 */
#pragma once

#include <concepts>
#include <ranges>
#include <string>
#include <utility>
#include <vector>

#include "Core/Differencing/Differentiable.hpp"
#include "Core/Differencing/TextualDescription.hpp"

namespace differencing {

// The everyday differentiable section: a model that identifies the section, and its elements.
// Two sections are content-equal when their models are; elements are compared by the element
// pass of the differencing.
template <Differentiable Model, Differentiable Element>
struct ArraySection {
    Model model;
    std::vector<Element> elements;

    // A braced list such as {a, b} offers nothing to deduce, so the default argument makes it a
    // std::vector<Element>.
    template <std::ranges::input_range Elements = std::vector<Element>>
    requires std::convertible_to<std::ranges::range_reference_t<Elements>, Element> ArraySection(
        Model sectionModel, Elements&& sectionElements)
        : model(std::move(sectionModel)), elements(toVector(std::forward<Elements>(sectionElements))) {}

    // The model of `source` with the given elements.
    template <std::ranges::input_range Elements = std::vector<Element>>
    requires std::convertible_to<std::ranges::range_reference_t<Elements>, Element> ArraySection(
        const ArraySection& source, Elements&& sectionElements)
        : model(source.model), elements(toVector(std::forward<Elements>(sectionElements))) {}

    ArraySection(const ArraySection&) = default;
    ArraySection(ArraySection&&) = default;
    ArraySection& operator=(const ArraySection&) = default;
    ArraySection& operator=(ArraySection&&) = default;

    // Returns exactly what differenceIdentifierOf does; a reference into `model` lasts no longer
    // than this section.
    decltype(auto) differenceIdentifier() const { return differenceIdentifierOf(model); }
    bool isContentEqual(const ArraySection& other) const { return contentEquals(model, other.model); }

    // Unlike isContentEqual, order and values of elements count: with equal models, {1, 2} and {2,
    // 1} are content-equal but not ==.
    friend bool operator==(const ArraySection& lhs, const ArraySection& rhs) requires
        std::equality_comparable<Model> && std::equality_comparable<Element> {
        return lhs.model == rhs.model && lhs.elements == rhs.elements;
    }

    std::string debugDescription() const {
        return "ArraySection(\n    model: " + textualDescription(model) +
               ",\n    elements: " + textualDescription(elements) + "\n)";
    }

private:
    template <class Elements>
    static std::vector<Element> toVector(Elements&& source) {
        // A vector of the exact type is copied from an lvalue but moved from an rvalue, which
        // takes over its storage.
        if constexpr (std::same_as<std::remove_cvref_t<Elements>, std::vector<Element>>) {
            return std::vector<Element>(std::forward<Elements>(source));
        } else {
            // The iterator-pair constructor needs begin and end of one type; each element is
            // converted as it is read.
            return std::vector<Element>(std::ranges::begin(source), std::ranges::end(source));
        }
    }
};

}  // namespace differencing
