/*
 * Builds small compositional layouts for tests and runs the solver on them. The helpers make
 * sizes, items, sections and headers; every turns one section into a provider, Solve packs
 * provider, item counts and environment into a solver input, and itemFrames reduces a solved
 * section to frames that can be compared. Solve builds a new input on each call, so its fields may
 * be changed between calls.
 */
#pragma once

#include <ostream>
#include <vector>

#include "CompositionalLayoutSolver.hpp"
#include "ui/CGRect.hpp"
#include "ui/NSCollectionLayoutBoundarySupplementaryItem.hpp"
#include "ui/NSCollectionLayoutDecorationItem.hpp"
#include "ui/NSCollectionLayoutGroup.hpp"
#include "ui/NSCollectionLayoutSection.hpp"

namespace ui {
// GoogleTest finds this overload through the namespace of CGRect, so it has to stay in ui for
// failures to show readable rectangles.
inline void PrintTo(const CGRect& r, std::ostream* os) {
    *os << "(" << r.origin.x << ", " << r.origin.y << ", " << r.size.width << " x " << r.size.height << ")";
}
}  // namespace ui

namespace compositionaltest {

using namespace ui;
using Dimension = NSCollectionLayoutDimension;
using ItemPtr = std::shared_ptr<NSCollectionLayoutItem>;

inline NSCollectionLayoutSize size(Dimension width, Dimension height) {
    return NSCollectionLayoutSize::size(width, height);
}
inline ItemPtr item(Dimension width, Dimension height) {
    return NSCollectionLayoutItem::make(size(width, height));
}

// A full-width list: one item of `height` per vertical group of the same height.
inline std::shared_ptr<NSCollectionLayoutSection> listSection(Dimension height) {
    auto row = item(Dimension::fractionalWidth(1), height);
    // The group gets the same height as its item, so an estimated row sits in an estimated group
    // that can grow with it.
    return NSCollectionLayoutSection::make(
        NSCollectionLayoutGroup::vertical(size(Dimension::fractionalWidth(1), height), {row}));
}

inline std::shared_ptr<NSCollectionLayoutBoundarySupplementaryItem> header(
    Dimension height, const std::string& kind = "header", NSRectAlignment alignment = NSRectAlignment::top) {
    return NSCollectionLayoutBoundarySupplementaryItem::make(size(Dimension::fractionalWidth(1), height),
                                                             kind, alignment);
}

// Lays out sections of `counts` items in a container of `container` points, each section
// from `provider`.
struct Solve {
    // Tests initialise the first two fields by position, so counts and provider must stay first
    // and in this order.
    std::vector<std::ptrdiff_t> counts;
    UICollectionViewCompositionalLayoutSectionProvider provider;
    CGSize container{390, 800};
    UICollectionViewCompositionalLayoutConfiguration configuration{};
    UITraitCollection traits{};
    NSDirectionalEdgeInsets containerInsets{};
    // Borrowed, so the cache must outlive the call. Null leaves the solver without measurements.
    const compositional::SelfSizingCache* fitted = nullptr;

    compositional::CompositionalLayoutGeometry operator()() const {
        compositional::CompositionalLayoutInput input;
        input.numberOfSections = static_cast<std::ptrdiff_t>(counts.size());
        // Section indexes are not checked and must lie below counts.size().
        input.numberOfItems = [this](std::ptrdiff_t s) { return counts[static_cast<std::size_t>(s)]; };
        input.sectionProvider = provider;
        input.configuration = configuration;
        input.environment.container = {container, containerInsets};
        input.environment.traitCollection = traits;
        input.fitted = fitted;
        return compositional::solveCompositionalLayout(input);
    }
};

inline UICollectionViewCompositionalLayoutSectionProvider every(
    std::shared_ptr<NSCollectionLayoutSection> section) {
    // Each index gets the same shared object, so a change to the section shows in all of them.
    return [section](std::ptrdiff_t, const NSCollectionLayoutEnvironment&) { return section; };
}

inline std::vector<CGRect> itemFrames(const compositional::SectionGeometry& section) {
    std::vector<CGRect> frames;
    for (const auto& laidOut : section.items) frames.push_back(laidOut.frame);
    return frames;
}

}  // namespace compositionaltest
