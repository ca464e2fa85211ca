#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ui/UIView.hpp"

namespace ui {

class UILabel;

// A reusable section header or footer. Content goes into `contentView`; the table's titles
// show in `textLabel`. Always held by `std::shared_ptr`; main thread only.
class UITableViewHeaderFooterView : public UIView {
public:
    static constexpr CGFloat contentMargin = 15;
    static constexpr CGFloat verticalPadding = 6;

    explicit UITableViewHeaderFooterView(std::optional<std::string> reuseIdentifier = std::nullopt);
    ~UITableViewHeaderFooterView() override;
    static std::shared_ptr<UITableViewHeaderFooterView> make(
        std::optional<std::string> reuseIdentifier = std::nullopt) {
        auto view = std::make_shared<UITableViewHeaderFooterView>(std::move(reuseIdentifier));
        view->installParts();
        return view;
    }

    const std::optional<std::string>& reuseIdentifier() const { return reuseIdentifier_; }
    const std::shared_ptr<UIView>& contentView() const { return contentView_; }
    // Made on first use.
    const std::shared_ptr<UILabel>& textLabel();
    const std::shared_ptr<UIView>& backgroundView() const { return backgroundView_; }
    void setBackgroundView(std::shared_ptr<UIView> view);

    virtual void prepareForReuse() {}

    // UIView
    void layoutSubviews() override;
    CGSize sizeThatFits(CGSize size) const override;

    // Internal: the height the view needs at `width` (Auto Layout fitting of constrained
    // content, else its title's).
    CGFloat fittingHeight(CGFloat width);

private:
    std::optional<std::string> reuseIdentifier_;
    std::shared_ptr<UIView> contentView_;
    std::shared_ptr<UILabel> textLabel_;
    std::shared_ptr<UIView> backgroundView_;
    bool installed_ = false;

    // Puts the parts into the view once it is owned by a shared_ptr.
    void installParts();
};

}  // namespace ui
