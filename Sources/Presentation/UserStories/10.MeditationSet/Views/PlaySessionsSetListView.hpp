#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Presentation/SharedElements/ContainerCells/HostedViewInterfaces.hpp"
#include "Presentation/SharedElements/Views/BottomButton/BottomButton.hpp"
#include "Services/ContentAPI/Domain/HashBuilder.hpp"
#include "foundation/URL.hpp"
#include "ui/UILabel.hpp"
#include "ui/UIStackView.hpp"
#include "ui/UIView.hpp"

namespace zova {

// The first row of a meditation set, over the lower part of its cover: the set's title in
// large type, its description and one wide button that starts or continues the set.
class PlaySessionsSetListView : public ui::UIView, public AutoSizedView {
public:
    enum class PlaySessionState { start, continue_ };

    struct ConfigurationModel {
        std::string title{};
        std::optional<std::string> subtitle{};
        // Carried for the data source; the row does not show the cover.
        std::optional<foundation::URL> imageURL{};
        PlaySessionState state = PlaySessionState::start;
        bool isEnabled = true;
        std::function<void()> onButtonTap{};

        // What the row shows; the handler cannot take part.
        friend bool operator==(const ConfigurationModel& lhs, const ConfigurationModel& rhs) {
            return lhs.title == rhs.title && lhs.subtitle == rhs.subtitle && lhs.state == rhs.state &&
                   lhs.isEnabled == rhs.isEnabled;
        }
    };

    static constexpr ui::CGFloat titleFontSize = 32;
    static constexpr ui::CGFloat descriptionFontSize = 17;
    static constexpr ui::CGFloat stackSpacing = 16;
    static constexpr ui::CGFloat spacingAfterDescription = 24;
    // The row begins this far above the cover's bottom edge (the cover is a screen width high).
    static constexpr ui::CGFloat coverOverlap = 38;
    static constexpr ui::CGFloat phoneInset = 24;
    static constexpr ui::CGFloat padInset = 124;
    static constexpr ui::CGFloat disabledTextAlpha = 0.5;

    struct Private {};
    explicit PlaySessionsSetListView(Private);
    static std::shared_ptr<PlaySessionsSetListView> make();

    void configure(const ConfigurationModel& model);
    void prepareForReuse() {}
    // The button's press: runs the handler of the last enabled model.
    void buttonPressed();

    const std::shared_ptr<ui::UILabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::UILabel>& descriptionLabel() const { return descriptionLabel_; }
    const std::shared_ptr<BottomButton>& button() const { return button_; }
    const std::optional<BottomButtonModel>& buttonModel() const { return buttonModel_; }

private:
    void build();

    std::function<void()> onButtonTap_;
    std::shared_ptr<ui::UILabel> titleLabel_;
    std::shared_ptr<ui::UILabel> descriptionLabel_;
    std::shared_ptr<BottomButton> button_;
    std::shared_ptr<ui::UIStackView> stack_;
    std::optional<BottomButtonModel> buttonModel_;
};

}  // namespace zova
