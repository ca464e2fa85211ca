#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Presentation/UserStories/13.Login/Presenter/CountryInfo.hpp"
#include "Presentation/UserStories/13.Login/Views/FlagAndCodeView.hpp"
#include "Presentation/UserStories/13.Login/Views/LoginTextField.hpp"
#include "phonenumbers/AsYouTypeFormatter.hpp"
#include "phonenumbers/PhoneNumber.hpp"

namespace zova {

// The phone number field: the user types the national part while the round flag and the
// dialling code of the country in force sit at the left. Digits are formatted as they are
// typed; a pasted or typed international number ("+39 …") picks its country and shows the
// national part. The form's value is the whole number: the dialling code and the typed part.
// A tap on the flag asks the owner to offer the country picker.
class PhoneTextField : public LoginTextField {
public:
    // More digits than any national number has; what is typed or pasted beyond is dropped.
    static constexpr std::size_t maximumDigits = 17;
    static constexpr ui::CGFloat sidePadding = 16;
    static constexpr double flagPressScale = 0.9;

    PhoneTextField();
    static std::shared_ptr<PhoneTextField> make();

    // The number to show (none clears it); the country follows from it.
    void configure(std::optional<std::string> text, ui::UIReturnKeyType returnKeyType);

    // The country in force (set from the first configuration on).
    const std::optional<CountryInfo>& selectedCountry() const { return selectedCountry_; }
    // A choice in the country picker: flag and code change, the text and callbacks do not.
    void selectCountry(const CountryInfo& country);
    // The region of the country in force, else the one the typed text names.
    std::string region() const;

    // The dialling code and the typed part ("+39 06 1234"); empty while nothing is typed.
    std::string formValue() const override;
    std::optional<phonenumbers::PhoneNumber> parsedPhoneNumber() const;

    // Sets the text as typed or pasted, formatted, and updates the country.
    void setPhoneText(const std::string& text);
    // A change of the typed characters: a paste at the start replaces everything.
    bool replaceCharacters(ui::NSRange range, std::string_view replacement);

    std::function<void()> onFlagTapped;

    const std::shared_ptr<FlagAndCodeView>& flagAndCodeView() const { return flagAndCodeView_; }
    void updateLeftViewTint(bool active) override;
    ui::CGRect textRect(const ui::CGRect& bounds) const override;
    ui::CGRect leftViewRect(const ui::CGRect& bounds) const override;

private:
    class Editing;
    std::shared_ptr<Editing> editing_;
    std::shared_ptr<FlagAndCodeView> flagAndCodeView_;
    std::optional<CountryInfo> selectedCountry_;
    phonenumbers::AsYouTypeFormatter formatter_;

    void syncCountry();
    void updateFlag();
};

}  // namespace zova
