/*
 * Pairs one text field with a border switch and is filled from a plain model, while the owner
 * reaches the field itself to set its delegate and read its text.
 */
#pragma once

#include <memory>
#include <string>

#include "Presentation/SharedElements/Views/TextField/MultilineTextField.hpp"
#include "ui/UIView.hpp"

namespace zova {

// The comment box: a rounded, bordered box filled by a multi-line text field with a placeholder.
class RateCommentView final : public ui::UIView {
public:
    enum class RateCommentInsets { regular, small };
    struct ConfigurationModel {
        std::string comment;
        std::string placeholder;
        RateCommentInsets insets = RateCommentInsets::regular;
    };
    static constexpr ui::CGFloat cornerRadius = 10, borderWidth = 1.5;

    // The constructor must be public for a shared_ptr factory to reach it, so it asks for this tag
    // to point callers to make().
    struct Private {};
    explicit RateCommentView(Private);
    static std::shared_ptr<RateCommentView> make();

    const std::shared_ptr<MultilineTextField>& textfield() const { return textfield_; }
    bool showBorder() const { return showBorder_; }
    void setShowBorder(bool show);
    void configure(const ConfigurationModel& model);

    void layoutSubviews() override;

private:
    std::shared_ptr<MultilineTextField> textfield_;
    bool showBorder_ = true;
    void updateBorder();
};

}  // namespace zova
