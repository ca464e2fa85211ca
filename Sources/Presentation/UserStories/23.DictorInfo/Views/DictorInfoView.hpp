#pragma once

#include <memory>

#include "Presentation/SharedElements/Views/Images/URLImageView.hpp"
#include "Services/ContentAPI/Domain/Person.hpp"
#include "ui/NSLayoutConstraint.hpp"
#include "ui/UILabel.hpp"
#include "ui/UIView.hpp"

namespace zova {

// One narrator: a round portrait with the name and the description centred under it. `full` is
// the large card of the narrator's page; `none` the neutral state of a fresh view. (The player's
// picker draws its own round portraits.)
class DictorInfoView final : public ui::UIView {
public:
    enum class Mode { wrapped, full, none };
    struct ConfigurationModel {
        AppDomain::Person dictor;
        bool bordered = false;
        Mode mode = Mode::none;
        friend bool operator==(const ConfigurationModel&, const ConfigurationModel&) = default;
    };

    static constexpr ui::CGFloat edgeInset = 24;
    static constexpr ui::CGFloat fullAvatarSide = 160;
    static constexpr ui::CGFloat fullTitleGap = 40;
    static constexpr ui::CGFloat fullDescriptionGap = 16;

    static std::shared_ptr<DictorInfoView> make();

    void configure(const ConfigurationModel& model);
    void prepareForReuse();
    void layoutSubviews() override;

    Mode mode() const { return mode_; }
    const std::shared_ptr<URLImageView>& imageView() const { return imageView_; }
    const std::shared_ptr<ui::UILabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::UILabel>& descriptionLabel() const { return descriptionLabel_; }

private:
    void build();
    void loadAvatar(const AppDomain::Person& dictor);

    std::shared_ptr<URLImageView> imageView_ = URLImageView::make();
    std::shared_ptr<ui::UILabel> titleLabel_ = ui::UILabel::make();
    std::shared_ptr<ui::UILabel> descriptionLabel_ = ui::UILabel::make();
    std::shared_ptr<ui::NSLayoutConstraint> avatarWidth_, avatarHeight_, titleTop_, descriptionTop_;
    Mode mode_ = Mode::none;
    bool bordered_ = false;
};

}  // namespace zova
