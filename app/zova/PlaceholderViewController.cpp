/*
 * Fills the root view once it has loaded: a background colour and one label, held in the middle by
 * two constraints.
 */
#include "PlaceholderViewController.hpp"

#include "ui/NSLayoutConstraint.hpp"
#include "ui/UILabel.hpp"

namespace zova {
namespace {

// The background the app's screens share, and the title's size.
constexpr const char* backgroundHex = "172042";
constexpr ui::CGFloat titleFontSize = 34;

}  // namespace

void PlaceholderViewController::viewDidLoad() {
    const auto& root = view();
    root->setBackgroundColor(ui::UIColor::fromHex(backgroundHex));
    auto title = ui::UILabel::make();
    title->setText("Zova");
    title->setFont(ui::UIFont::systemFont(titleFontSize, ui::UIFontWeight::semibold));
    title->setTextColor(ui::UIColor::white());
    // Otherwise the label's autoresizing mask becomes constraints too, which would conflict with
    // the centring ones.
    title->setTranslatesAutoresizingMaskIntoConstraints(false);
    // Comes before activation, since constraints between two views need them in one hierarchy.
    root->addSubview(title);
    ui::NSLayoutConstraint::activate({
        title->centerXAnchor().constraintEqualTo(root->centerXAnchor()),
        title->centerYAnchor().constraintEqualTo(root->centerYAnchor()),
    });
}

}  // namespace zova
