/*
 * Holds plain settings that a text input carries for its keyboard. `UITextField` and `UITextView`
 * inherit the struct publicly, so callers assign its members straight on the view. No setter runs,
 * so an assignment by itself marks nothing for layout and notifies nobody.
 */
#pragma once

#include <string>

namespace ui {

// `default` is a reserved word, hence `defaultType`; listed first, it is also what a
// value-initialised variable holds.
enum class UIKeyboardType {
    defaultType,
    asciiCapable,
    numbersAndPunctuation,
    URL,
    numberPad,
    phonePad,
    namePhonePad,
    emailAddress,
    decimalPad,
    twitter,
    webSearch,
    asciiCapableNumberPad
};
enum class UIReturnKeyType {
    defaultType,
    go,
    google,
    join,
    next,
    route,
    search,
    send,
    yahoo,
    done,
    emergencyCall,
    // Carries a suffix because `continue` is a reserved word.
    continueType
};
enum class UITextAutocapitalizationType { none, words, sentences, allCharacters };
enum class UITextAutocorrectionType { defaultType, no, yes };
enum class UITextSpellCheckingType { defaultType, no, yes };
enum class UITextSmartQuotesType { defaultType, no, yes };
enum class UITextSmartDashesType { defaultType, no, yes };
enum class UITextSmartInsertDeleteType { defaultType, no, yes };
enum class UIKeyboardAppearance { defaultType, dark, light };

// How the keyboard should behave for an input: stored for the keyboard (and callers) to read.
// `textContentType` holds the platform's content type names ("username", "password",
// "oneTimeCode" …); empty for none.
struct UITextInputTraits {
    UIKeyboardType keyboardType = UIKeyboardType::defaultType;
    UIKeyboardAppearance keyboardAppearance = UIKeyboardAppearance::defaultType;
    UIReturnKeyType returnKeyType = UIReturnKeyType::defaultType;
    // Unlike the other enum members here, this does not start at its type's first value:
    // `UITextAutocapitalizationType{}` is `none`, so an input that must not be capitalised has to
    // set `none` explicitly.
    UITextAutocapitalizationType autocapitalizationType = UITextAutocapitalizationType::sentences;
    UITextAutocorrectionType autocorrectionType = UITextAutocorrectionType::defaultType;
    UITextSpellCheckingType spellCheckingType = UITextSpellCheckingType::defaultType;
    UITextSmartQuotesType smartQuotesType = UITextSmartQuotesType::defaultType;
    UITextSmartDashesType smartDashesType = UITextSmartDashesType::defaultType;
    UITextSmartInsertDeleteType smartInsertDeleteType = UITextSmartInsertDeleteType::defaultType;
    bool enablesReturnKeyAutomatically = false;
    std::string textContentType;
};

}  // namespace ui
