#pragma once

#include <memory>
#include <optional>

#include "Presentation/SharedElements/Views/Images/URLImageView.hpp"
#include "foundation/URL.hpp"
#include "ui/UIImage.hpp"
#include "ui/UIView.hpp"

namespace zova {

// A card holding one rounded image view that shows an image it is given, or one it loads from an
// address (tinted while loading).
class ImageContainerView : public ui::UIView {
public:
    static constexpr ui::CGFloat cornerRadius = 8;

    struct ConfigurationModel {
        std::optional<foundation::URL> imageURL;
        std::optional<ui::UIImage> image;
        friend bool operator==(const ConfigurationModel&, const ConfigurationModel&) = default;
    };

    static std::shared_ptr<ImageContainerView> make(const ui::CGRect& frame = {});
    explicit ImageContainerView(const ui::CGRect& frame);

    void configure(const ConfigurationModel& model);
    void prepareForReuse();
    void layoutSubviews() override;

    const std::shared_ptr<URLImageView>& imageView() const { return imageView_; }

private:
    void build();

    std::shared_ptr<URLImageView> imageView_;
};

}  // namespace zova
