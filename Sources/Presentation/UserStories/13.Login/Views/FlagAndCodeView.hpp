#pragma once

#include <memory>
#include <string>

#include "ui/UIImageView.hpp"
#include "ui/UILabel.hpp"
#include "ui/UIView.hpp"

namespace zova {

// The round flag and the dialling code at the left of a phone field. A region without a flag
// picture shows the neutral drawn flag.
class FlagAndCodeView : public ui::UIView {
public:
    static constexpr ui::CGFloat flagSide = 24;
    static constexpr ui::CGFloat spacing = 6;
    static constexpr ui::CGFloat codeWidth = 42;
    static constexpr ui::CGFloat trailingGap = 5;
    static constexpr ui::CGFloat invalidBorderWidth = 1.5;
    static constexpr ui::CGFloat width = flagSide + spacing + codeWidth + trailingGap;

    struct Private {};
    explicit FlagAndCodeView(Private);
    static std::shared_ptr<FlagAndCodeView> make();

    void show(const std::string& region, const std::string& dialCode);
    // Bright code while the field holds text, muted while it is empty.
    void setCodeActive(bool active);
    // The flag's red ring while the form shows an error.
    void updateBorder(bool isValid);

    const std::shared_ptr<ui::UIImageView>& flagImageView() const { return flagImageView_; }
    const std::shared_ptr<ui::UILabel>& codeLabel() const { return codeLabel_; }
    const std::string& region() const { return region_; }

    void layoutSubviews() override;

private:
    std::shared_ptr<ui::UIImageView> flagImageView_;
    std::shared_ptr<ui::UILabel> codeLabel_;
    std::string region_;
};

// The flag picture of a region, read once per region; the neutral flag when there is none.
std::optional<ui::UIImage> flagImage(const std::string& region);

}  // namespace zova
