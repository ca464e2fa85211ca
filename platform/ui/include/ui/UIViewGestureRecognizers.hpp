#pragma once

#include <memory>
#include <vector>

namespace ui {

class UIView;
class UIGestureRecognizer;

// A view's gesture recognisers (the view owns them; each knows its view weakly). Adding a
// recogniser that belongs to another view moves it.
void addGestureRecognizer(const std::shared_ptr<UIView>& view,
                          const std::shared_ptr<UIGestureRecognizer>& recognizer);
void removeGestureRecognizer(const UIView& view, const std::shared_ptr<UIGestureRecognizer>& recognizer);
std::vector<std::shared_ptr<UIGestureRecognizer>> gestureRecognizers(const UIView& view);

}  // namespace ui
