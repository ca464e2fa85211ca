#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/UILabel.hpp"
#include "ui/UIView.hpp"

namespace zova {

// The log-in side's choice between e-mail and phone: segments side by side on a dark bar, the
// chosen one on a lighter marker in bold. A tap on another segment selects it and reports it.
class LoginModeSelector : public ui::UIView {
public:
    static constexpr ui::CGFloat height = 36;
    static constexpr ui::CGFloat cornerRadius = 9;
    static constexpr ui::CGFloat markerInset = 2;
    static constexpr ui::CGFloat titleSize = 14;
    static constexpr double markerMove = 0.2;

    struct Private {};
    explicit LoginModeSelector(Private);
    static std::shared_ptr<LoginModeSelector> make(std::vector<std::string> titles);

    std::size_t numberOfSegments() const { return labels_.size(); }
    std::size_t selectedSegmentIndex() const { return selected_; }
    // Selecting in code reports nothing.
    void setSelectedSegmentIndex(std::size_t index);
    // A tap on a segment other than the chosen one.
    void tapSegment(std::size_t index);
    std::function<void(std::size_t)> onChange;

    const std::vector<std::shared_ptr<ui::UILabel>>& labels() const { return labels_; }
    void layoutSubviews() override;

private:
    std::vector<std::shared_ptr<ui::UILabel>> labels_;
    std::shared_ptr<ui::UIView> marker_;
    std::size_t selected_ = 0;

    void updateTitles();
};

}  // namespace zova
