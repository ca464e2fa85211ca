#pragma once

#include <memory>

#include "ui/UICollectionReusableView.hpp"

namespace zova {

// The hairline between action rows; the separator flow layout's decoration view.
class ActionSeparatorView : public ui::UICollectionReusableView {
public:
    explicit ActionSeparatorView(const ui::CGRect& frame = {});
    // Only the frame of the attributes is taken over.
    void applyLayoutAttributes(const ui::UICollectionViewLayoutAttributes& attributes) override;
};

}  // namespace zova
