/*
 * Keeps the typed number, its formatting and the country beside it in step. An edit reaches
 * replaceCharacters through the delegate, which works out the new characters and hands them to
 * setPhoneText; that formats them, then syncCountry adopts the region the formatter reports and
 * updateFlag redraws the left view. Both selectCountry and syncCountry give the formatter the
 * region of selectedCountry_ as its default. Fields must come from make, because updateFlag uses
 * the flag view created there without a check.
 */
#include "Presentation/UserStories/13.Login/Views/PhoneTextField.hpp"

#include "Presentation/SharedElements/PressEffects/PressStateAnimatable.hpp"
#include "phonenumbers/PhoneNumberUtility.hpp"

namespace zova {
namespace {

using phonenumbers::PhoneNumberUtility;

bool isInternational(const std::string& dialable) { return !dialable.empty() && dialable.front() == '+'; }

}  // namespace

// Every edit goes through the field's own formatting: the change is refused and the formatted
// text set in its place.
class PhoneTextField::Editing final : public ui::UITextFieldDelegate {
public:
    explicit Editing(std::weak_ptr<PhoneTextField> field) : field_(std::move(field)) {}
    bool shouldChangeCharactersIn(ui::UITextField&, ui::NSRange range,
                                  std::string_view replacement) override {
        if (auto field = field_.lock()) return field->replaceCharacters(range, replacement);
        return true;
    }

private:
    // Weak because the field owns this object through editing_; a strong pointer would keep both
    // alive for good.
    std::weak_ptr<PhoneTextField> field_;
};

PhoneTextField::PhoneTextField() : formatter_(PhoneNumberUtility::shared().defaultRegion()) {}

std::shared_ptr<PhoneTextField> PhoneTextField::make() {
    auto field = std::make_shared<PhoneTextField>();
    field->connect();
    field->editing_ = std::make_shared<Editing>(field);
    field->delegate = field->editing_;
    field->flagAndCodeView_ = FlagAndCodeView::make();
    field->setLeftView(field->flagAndCodeView_);
    field->leftViewMode = ui::UITextFieldViewMode::always;
    // The flag view belongs to the field, so a closure holding the field strongly would form a
    // cycle.
    std::weak_ptr<PhoneTextField> weak = field;
    PressStateAnimatable::addHighlightGesture(
        field->flagAndCodeView_,
        [weak](ui::UIGestureRecognizer&) {
            if (auto self = weak.lock(); self && self->onFlagTapped) self->onFlagTapped();
        },
        flagPressScale, PressStateAnimatable::highlightDuration);
    return field;
}

void PhoneTextField::configure(std::optional<std::string> text, ui::UIReturnKeyType returnKeyType) {
    // The base gets no text, so the number goes only through setPhoneText below and is formatted.
    // The keyboard is set after this call, as the base chooses one from the content type.
    LoginTextField::configure({std::nullopt, std::nullopt, LoginContentType::phoneNumber, returnKeyType});
    keyboardType = ui::UIKeyboardType::numberPad;
    setPhoneText(text.value_or(""));
}

std::string PhoneTextField::region() const {
    return selectedCountry_ ? selectedCountry_->region : formatter_.currentRegion();
}

// The text stays as it is until the next edit, but formValue changes at once because it reads
// region().
void PhoneTextField::selectCountry(const CountryInfo& country) {
    selectedCountry_ = country;
    formatter_.setDefaultRegion(country.region);
    updateFlag();
}

std::string PhoneTextField::formValue() const {
    const auto dialable = PhoneNumberUtility::dialableCharacters(text(), maximumDigits);
    if (dialable.empty() || dialable == "+") return {};
    // A number still shown with its own plus must not get a second dialling code.
    if (isInternational(dialable)) return dialable;
    return dialCode(region()) + " " + text();
}

std::optional<phonenumbers::PhoneNumber> PhoneTextField::parsedPhoneNumber() const {
    const auto value = formValue();
    if (value.empty()) return std::nullopt;
    const auto number = PhoneNumberUtility::shared().parse(value, region());
    return number ? std::optional(*number) : std::nullopt;
}

void PhoneTextField::setPhoneText(const std::string& text) {
    const auto& utility = PhoneNumberUtility::shared();
    const auto dialable = PhoneNumberUtility::dialableCharacters(text, maximumDigits);
    // A whole international number shows as its country's national number.
    if (isInternational(dialable))
        if (const auto number = utility.parse(dialable, PhoneNumberUtility::unknownRegion)) {
            formatter_.setDefaultRegion(utility.region(*number));
            setText(formatter_.format(utility.format(*number, phonenumbers::NumberFormat::national)));
            return syncCountry();
        }
    // National digits are formatted for the country in force. An unparsed number with a plus, such
    // as a code still being typed, leaves the default region alone.
    if (!isInternational(dialable)) formatter_.setDefaultRegion(region());
    setText(formatter_.format(dialable));
    // Runs after setText, since updateFlag decides from the text whether the code looks active.
    syncCountry();
}

bool PhoneTextField::replaceCharacters(ui::NSRange range, std::string_view replacement) {
    const auto& current = text();
    // Clamps the range to the text, so substr cannot throw on a position past its end.
    const auto location = std::min<std::size_t>(range.location, current.size());
    const auto length = std::min<std::size_t>(range.length, current.size() - location);
    std::string candidate;
    if (location == 0 && length == 0 && replacement.size() > 1) {
        candidate = std::string(replacement);  // a paste or an autofilled number at the start
    } else {
        candidate =
            current.substr(0, location) + std::string(replacement) + current.substr(location + length);
        // Deleting only a separator (a space, a bracket) deletes the digit before it.
        const auto before = PhoneNumberUtility::dialableCharacters(current, maximumDigits);
        if (replacement.empty() &&
            PhoneNumberUtility::dialableCharacters(candidate, maximumDigits) == before) {
            // With "06 1234" and the space deleted, the digits before and after the edit match.
            // Then kept is "06", after is "1234", and the candidate becomes "01234". With no digit
            // before the separator nothing more is removed.
            const auto kept =
                PhoneNumberUtility::dialableCharacters(current.substr(0, location), maximumDigits);
            const auto after =
                PhoneNumberUtility::dialableCharacters(current.substr(location), maximumDigits);
            candidate = (kept.empty() ? kept : kept.substr(0, kept.size() - 1)) + after;
        }
    }
    // A copy, because current may refer to the very text that setPhoneText replaces.
    const auto previous = current;
    setPhoneText(candidate);
    // The refused change raises no event of its own, so it is sent here, and only when the text
    // really differs.
    if (text() != previous) sendActions(ui::UIControlEvents::editingChanged);
    return false;
}

void PhoneTextField::syncCountry() {
    selectedCountry_ = countryInfo(formatter_.currentRegion());
    formatter_.setDefaultRegion(selectedCountry_->region);
    updateFlag();
}

void PhoneTextField::updateFlag() {
    flagAndCodeView_->show(region(), dialCode(region()));
    flagAndCodeView_->setCodeActive(!text().empty());
    setNeedsLayout();
}

void PhoneTextField::updateLeftViewTint(bool active) { flagAndCodeView_->updateBorder(active); }

ui::CGRect PhoneTextField::leftViewRect(const ui::CGRect& bounds) const {
    auto rect = ui::UITextField::leftViewRect(bounds);
    rect.origin.x += sidePadding;
    return rect;
}

ui::CGRect PhoneTextField::textRect(const ui::CGRect& bounds) const {
    // A left view 60 wide gives 16 + 60 + 16 = 92, so bounds 300 wide leave 300 - 92 - 16 = 192
    // for the text.
    const ui::CGFloat left = sidePadding + (leftView() ? leftView()->frame().size.width + sidePadding : 0);
    return {{bounds.origin.x + left, bounds.origin.y},
            {bounds.size.width - left - sidePadding, bounds.size.height}};
}

}  // namespace zova
