#pragma once

#include <memory>
#include <string>

#include "ui/NSDirectionalEdgeInsets.hpp"

namespace ui {

// A view drawn behind a whole section: its frame is the section's (headers and footers
// included, across the section's full width) inside `contentInsets`. The view comes from the
// class the layout registered for `elementKind`; its index path is item 0 of its section.
class NSCollectionLayoutDecorationItem {
public:
    explicit NSCollectionLayoutDecorationItem(std::string elementKind)
        : elementKind_(std::move(elementKind)) {}
    NSCollectionLayoutDecorationItem(const NSCollectionLayoutDecorationItem&) = delete;
    NSCollectionLayoutDecorationItem& operator=(const NSCollectionLayoutDecorationItem&) = delete;

    static std::shared_ptr<NSCollectionLayoutDecorationItem> background(std::string elementKind) {
        return std::make_shared<NSCollectionLayoutDecorationItem>(std::move(elementKind));
    }

    const std::string& elementKind() const { return elementKind_; }

    NSDirectionalEdgeInsets contentInsets;
    // Behind the cells (zIndex 0) unless changed.
    long zIndex = -1;

private:
    std::string elementKind_;
};

}  // namespace ui
