#pragma once

#include "ui/UICollectionReusableView.hpp"

namespace zova {

// The rounded card drawn behind each section of a list laid out as a table of sections; the
// same colour in light and dark appearance.
class TableDecorationView : public ui::UICollectionReusableView {
public:
    static constexpr const char* kind = "TableDecorationView";
    static constexpr ui::CGFloat cornerRadius = 16;
    explicit TableDecorationView(const ui::CGRect& frame = {});
};

}  // namespace zova
