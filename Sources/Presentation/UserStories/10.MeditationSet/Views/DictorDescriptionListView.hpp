/*
 * Declares a list row that is filled from one value, the configuration model, and exposes its
 * picture view and three labels for reading. Models can be compared and hashed, which lets them
 * act as keys or be checked for a change. Equality and the std::hash specialization at the end
 * read the same five fields, so a field added to one has to be added to the other.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Core/Theme/Theme.hpp"
#include "Presentation/SharedElements/ContainerCells/HostedViewInterfaces.hpp"
#include "Presentation/SharedElements/Views/Images/URLImageView.hpp"
#include "Services/ContentAPI/Domain/HashBuilder.hpp"
#include "foundation/URL.hpp"
#include "ui/NSLayoutConstraint.hpp"
#include "ui/UILabel.hpp"
#include "ui/UIView.hpp"

namespace zova {

// A narrator row of the set screen: a round portrait beside the narrator's name, what they are
// to the set and their description.
class DictorDescriptionListView : public ui::UIView, public AutoSizedView {
public:
    struct ConfigurationModel {
        std::optional<foundation::URL> imageURL;
        std::string title;
        std::string subtitle;
        std::string description;
        // The theme takes part in equality and in the hash, so the same narrator under another
        // theme counts as a different model.
        Theme theme = Theme::dark;

        // URLs are compared by their absolute strings. Comparing has_value() first protects the
        // dereference: one present and one absent fails there, and with both absent the test on
        // lhs skips the string comparison.
        friend bool operator==(const ConfigurationModel& lhs, const ConfigurationModel& rhs) {
            return lhs.imageURL.has_value() == rhs.imageURL.has_value() &&
                   (!lhs.imageURL || lhs.imageURL->absoluteString() == rhs.imageURL->absoluteString()) &&
                   lhs.title == rhs.title && lhs.subtitle == rhs.subtitle &&
                   lhs.description == rhs.description && lhs.theme == rhs.theme;
        }
    };

    static constexpr ui::CGFloat avatarSide = 48;
    static constexpr ui::CGFloat contentSpacing = 12;
    static constexpr ui::CGFloat gapAfterTitle = 1;
    static constexpr ui::CGFloat gapAfterSubtitle = 4;
    static constexpr ui::CGFloat subtitleAlpha = 0.5;

    struct Private {};
    explicit DictorDescriptionListView(Private);
    static std::shared_ptr<DictorDescriptionListView> make();

    void configure(const ConfigurationModel& model);
    void prepareForReuse();
    void layoutSubviews() override;

    const std::shared_ptr<URLImageView>& imageView() const { return imageView_; }
    const std::shared_ptr<ui::UILabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::UILabel>& subtitleLabel() const { return subtitleLabel_; }
    const std::shared_ptr<ui::UILabel>& descriptionLabel() const { return descriptionLabel_; }

private:
    void build();
    Theme theme_ = Theme::dark;
    std::shared_ptr<URLImageView> imageView_;
    std::shared_ptr<ui::UILabel> titleLabel_;
    std::shared_ptr<ui::UILabel> subtitleLabel_;
    std::shared_ptr<ui::UILabel> descriptionLabel_;
    std::shared_ptr<ui::NSLayoutConstraint> descriptionTop_;
};

}  // namespace zova

template <>
struct std::hash<zova::DictorDescriptionListView::ConfigurationModel> {
    // The URL enters the hash in the form that equality compares, its absolute string. Hashing
    // some other form could give equal models different hashes, and unordered containers would
    // then miss existing entries. A model without a picture passes an empty optional.
    std::size_t operator()(const zova::DictorDescriptionListView::ConfigurationModel& model) const noexcept {
        std::optional<std::string> url;
        if (model.imageURL) url = model.imageURL->absoluteString();
        return zova::AppDomain::HashBuilder()
            .add(url)
            .add(model.title)
            .add(model.subtitle)
            .add(model.description)
            .add(static_cast<int>(model.theme))
            .value();
    }
};
