#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Presentation/SharedElements/Views/Stacks/VerticalStack.hpp"
#include "reactive/CancellableSet.hpp"
#include "reactive/CurrentValueSubject.hpp"
#include "ui/TextAttributes.hpp"
#include "ui/UIEdgeInsets.hpp"
#include "ui/UILabel.hpp"

namespace zova {

// A header above a group of content: a large title and, under it, an optional smaller
// subtitle. Both texts are subjects: set them at any time and the labels follow. An empty
// subtitle hides the subtitle with the gap above it.
//
// The gap, the insets and the attributes are read when the content is built or a text is
// published: set them before the header is put in a window, and the attributes before the
// text that should carry them.
class SectionHeader : public VerticalStack {
public:
    static constexpr ui::CGFloat titleFontSize = 25;
    static constexpr ui::CGFloat subtitleFontSize = 15;

    static std::shared_ptr<SectionHeader> make() { return std::make_shared<SectionHeader>(); }

    reactive::CurrentValueSubject<std::string> title{""};
    reactive::CurrentValueSubject<std::string> subtitle{""};
    ui::CGFloat insetBetweenLabels = 0;
    ui::TextAttributes titleAttrs;
    ui::TextAttributes subtitleAttrs;
    // Only `top` (above the title) and `bottom` (below the subtitle) are used.
    ui::UIEdgeInsets insets;

    std::vector<StackItem> content() const override;
};

// A label that owns the subscriptions it was bound with: they end when it goes.
class BoundLabel : public ui::UILabel {
public:
    static std::shared_ptr<BoundLabel> make() { return std::make_shared<BoundLabel>(); }
    reactive::CancellableSet cancellables;
};

}  // namespace zova
