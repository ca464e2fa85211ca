/*
 * Converts between a path (section and element) and a single index that runs over all sections, so
 * per-element data of sectioned collections can sit in one plain vector. Both directions are array
 * lookups without bounds checks, so the caller must pass positions that exist.
 */
#pragma once

#include <cstddef>
#include <vector>

#include "Core/Differencing/ElementPath.hpp"

namespace differencing::detail {

// Element positions of all sections laid end to end, section after section.
class FlatPositions {
public:
    template <class Sections>
    explicit FlatPositions(const Sections& sections) {
        starts_.reserve(sections.size() + 1);
        std::size_t total = 0;
        for (const auto& elements : sections) {
            starts_.push_back(total);
            total += elements.size();
        }
        // The closing total gives the last section an end: sizes 2, 0, 3 give starts 0, 2, 2, 5
        // and section numbers 0, 0, 2, 2, 2, so flat 2 is element 0 of section 2.
        starts_.push_back(total);
        sectionOf_.reserve(total);
        for (std::size_t section = 0; section + 1 < starts_.size(); ++section)
            sectionOf_.insert(sectionOf_.end(), starts_[section + 1] - starts_[section], section);
    }
    std::size_t total() const { return starts_.back(); }
    std::size_t flat(ElementPath path) const {
        return starts_[static_cast<std::size_t>(path.section)] + static_cast<std::size_t>(path.element);
    }
    ElementPath path(std::size_t flat) const {
        const std::size_t section = sectionOf_[flat];
        return ElementPath{static_cast<std::ptrdiff_t>(flat - starts_[section]),
                           static_cast<std::ptrdiff_t>(section)};
    }

private:
    std::vector<std::size_t> starts_;
    std::vector<std::size_t> sectionOf_;
};

}  // namespace differencing::detail
