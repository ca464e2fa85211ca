#pragma once

// Searches of a view tree for tests that look at what a screen shows: every view of a class, and
// the label that shows a text. Header only: the programs that include it link the views already.

#include <memory>
#include <string>
#include <vector>

#include "ui/UILabel.hpp"
#include "ui/UIView.hpp"

namespace testsupport {

// Every view of class T at or below `root`, depth first, in subview order; hidden ones too.
template <class T>
void collectViewsOfClass(const std::shared_ptr<ui::UIView>& root, std::vector<std::shared_ptr<T>>& found) {
    if (auto typed = std::dynamic_pointer_cast<T>(root)) found.push_back(typed);
    for (const auto& subview : root->subviews()) collectViewsOfClass(subview, found);
}

template <class T>
std::vector<std::shared_ptr<T>> viewsOfClass(const std::shared_ptr<ui::UIView>& root) {
    std::vector<std::shared_ptr<T>> found;
    collectViewsOfClass(root, found);
    return found;
}

// The first label at or below `root` that shows exactly `text`, depth first; null when none does.
inline std::shared_ptr<ui::UILabel> labelShowing(const std::shared_ptr<ui::UIView>& root,
                                                 const std::string& text) {
    if (auto label = std::dynamic_pointer_cast<ui::UILabel>(root); label && label->text() == text)
        return label;
    for (const auto& subview : root->subviews())
        if (auto found = labelShowing(subview, text)) return found;
    return nullptr;
}

}  // namespace testsupport
