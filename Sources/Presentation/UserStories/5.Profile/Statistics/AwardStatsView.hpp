#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ui/NSAttributedString.hpp"
#include "ui/UIImage.hpp"
#include "ui/UIImageView.hpp"
#include "ui/UILabel.hpp"
#include "ui/UIView.hpp"

namespace zova {

// One statistic of the profile's collection: the award picture with the styled figure and
// caption laid over it. The label may run below the picture, so long captions stay readable.
class AwardStatsView : public ui::UIView {
    struct Private {};

public:
    // Identified by `id` alone: a statistic whose figure changed keeps its identity.
    struct ConfigurationModel {
        std::string id;
        std::optional<ui::UIImage> image;
        // The figure, a line break and the caption, styled by the profile's data source.
        ui::NSAttributedString title;
        friend bool operator==(const ConfigurationModel& lhs, const ConfigurationModel& rhs) {
            return lhs.id == rhs.id;
        }
    };

    static constexpr ui::CGFloat imageTop = 14;
    static constexpr ui::CGFloat titleTop = 30;
    static constexpr ui::CGFloat titleSide = 24;
    // How far the label may run below the picture.
    static constexpr ui::CGFloat titleOverhang = 20;
    static constexpr ui::CGFloat titleFontSize = 15;
    static constexpr ui::CGFloat minimumScale = 0.5;

    explicit AwardStatsView(Private);
    static std::shared_ptr<AwardStatsView> make();

    void configure(const ConfigurationModel& model);
    void prepareForReuse();

    const std::shared_ptr<ui::UILabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::UIImageView>& imageView() const { return imageView_; }

private:
    void build();

    std::shared_ptr<ui::UIImageView> imageView_;
    std::shared_ptr<ui::UILabel> titleLabel_;
};

}  // namespace zova
