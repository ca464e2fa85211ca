#pragma once

#include <cstddef>
#include <optional>

#include "foundation/IndexPath.hpp"
#include "ui/CGFloat.hpp"
#include "ui/CGSize.hpp"
#include "ui/UICollectionViewDelegate.hpp"
#include "ui/UIEdgeInsets.hpp"

namespace ui {

class UICollectionView;
class UICollectionViewLayout;

// A collection view delegate that gives a flow layout its sizes and spacing item by item and
// section by section. An answer left out (none) falls back to the layout's own property.
class UICollectionViewDelegateFlowLayout : public UICollectionViewDelegate {
public:
    virtual std::optional<CGSize> sizeForItemAt(UICollectionView& /*cv*/, UICollectionViewLayout& /*layout*/,
                                                const foundation::IndexPath& /*ip*/) {
        return std::nullopt;
    }
    virtual std::optional<UIEdgeInsets> insetForSectionAt(UICollectionView& /*cv*/,
                                                          UICollectionViewLayout& /*layout*/,
                                                          std::ptrdiff_t /*section*/) {
        return std::nullopt;
    }
    virtual std::optional<CGFloat> minimumLineSpacingForSectionAt(UICollectionView& /*cv*/,
                                                                  UICollectionViewLayout& /*layout*/,
                                                                  std::ptrdiff_t /*section*/) {
        return std::nullopt;
    }
    virtual std::optional<CGFloat> minimumInteritemSpacingForSectionAt(UICollectionView& /*cv*/,
                                                                       UICollectionViewLayout& /*layout*/,
                                                                       std::ptrdiff_t /*section*/) {
        return std::nullopt;
    }
    virtual std::optional<CGSize> referenceSizeForHeaderInSection(UICollectionView& /*cv*/,
                                                                  UICollectionViewLayout& /*layout*/,
                                                                  std::ptrdiff_t /*section*/) {
        return std::nullopt;
    }
    virtual std::optional<CGSize> referenceSizeForFooterInSection(UICollectionView& /*cv*/,
                                                                  UICollectionViewLayout& /*layout*/,
                                                                  std::ptrdiff_t /*section*/) {
        return std::nullopt;
    }
};

}  // namespace ui
