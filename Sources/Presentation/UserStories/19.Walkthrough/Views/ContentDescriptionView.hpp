#pragma once

#include <memory>

#include "Presentation/UserStories/19.Walkthrough/Presenter/ContentDescriptionItem.hpp"
#include "ui/UIImageView.hpp"
#include "ui/UILabel.hpp"
#include "ui/UIView.hpp"

namespace zova {

// One illustrated page: the picture filling the upper part, the title and the subtitle below it.
// Hosted in a collection-view cell, so it is configured per item and cleared before reuse.
class ContentDescriptionView : public ui::UIView {
public:
    using ConfigurationModel = ContentDescriptionItem;

    static constexpr ui::CGFloat sideInset = 24;
    static constexpr ui::CGFloat textSpacing = 12;
    static constexpr ui::CGFloat imageToText = 24;

    static std::shared_ptr<ContentDescriptionView> make(const ui::CGRect& frame = {});
    explicit ContentDescriptionView(const ui::CGRect& frame);

    void configure(const ContentDescriptionItem& item);
    void prepareForReuse();

    const std::shared_ptr<ui::UIImageView>& imageView() const { return imageView_; }
    const std::shared_ptr<ui::UILabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::UILabel>& subtitleLabel() const { return subtitleLabel_; }

private:
    void build();

    std::shared_ptr<ui::UIImageView> imageView_;
    std::shared_ptr<ui::UILabel> titleLabel_;
    std::shared_ptr<ui::UILabel> subtitleLabel_;
};

}  // namespace zova
