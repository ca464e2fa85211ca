/*
 * Declares the description row and the equality and hash of its model, so that models can be
 * compared and used as keys. Both work on description, rating and group and must stay in step when
 * a field is added.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Core/Theme/Theme.hpp"
#include "Presentation/SharedElements/ContainerCells/HostedViewInterfaces.hpp"
#include "Services/ContentAPI/Domain/HashBuilder.hpp"
#include "ui/NSLayoutConstraint.hpp"
#include "ui/UILabel.hpp"
#include "ui/UIView.hpp"

namespace zova {

// The set's description with a rating line under it (its rating, then its group, dimmed).
class SetDescriptionListView : public ui::UIView, public AutoSizedView {
public:
    struct ConfigurationModel {
        std::string description;
        // Either part may be absent; nullopt leaves it out of the line under the description.
        std::optional<std::string> rating;
        std::optional<std::string> group;
        Theme theme = Theme::dark;

        // The theme takes no part: a description is the same item in either theme.
        friend bool operator==(const ConfigurationModel& lhs, const ConfigurationModel& rhs) {
            return lhs.description == rhs.description && lhs.rating == rhs.rating && lhs.group == rhs.group;
        }
    };

    static constexpr ui::CGFloat descriptionFontSize = 15;
    static constexpr ui::CGFloat ratingFontSize = 13;
    static constexpr ui::CGFloat ratingGap = 16;

    // std::make_shared needs a public constructor, so this tag marks make() as the way in. Only
    // make() runs build(), which creates the constraint that configure() and ratingGapConstant()
    // use.
    struct Private {};
    explicit SetDescriptionListView(Private);
    static std::shared_ptr<SetDescriptionListView> make();

    void configure(const ConfigurationModel& model);
    void prepareForReuse();

    const std::shared_ptr<ui::UILabel>& descriptionLabel() const { return descriptionLabel_; }
    const std::shared_ptr<ui::UILabel>& ratingLabel() const { return ratingLabel_; }
    // Gives 16 when the last model had a rating or a group, 0 when it had neither.
    ui::CGFloat ratingGapConstant() const { return ratingTop_->constant(); }
    Theme theme() const { return theme_; }

private:
    void build();
    Theme theme_ = Theme::dark;
    std::shared_ptr<ui::UILabel> descriptionLabel_;
    std::shared_ptr<ui::UILabel> ratingLabel_;
    std::shared_ptr<ui::NSLayoutConstraint> ratingTop_;
};

}  // namespace zova

template <>
struct std::hash<zova::SetDescriptionListView::ConfigurationModel> {
    // Equal models must give equal hashes, so the theme is left out here just as in operator==.
    std::size_t operator()(const zova::SetDescriptionListView::ConfigurationModel& model) const noexcept {
        return zova::AppDomain::HashBuilder()
            .add(model.description)
            .add(model.rating)
            .add(model.group)
            .value();
    }
};
