#pragma once

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <typeindex>

#include "declarative/Color.hpp"
#include "declarative/Font.hpp"
#include "declarative/ShapeStyle.hpp"
#include "declarative/View.hpp"

namespace declarative {

class ButtonStyle;

// Values that flow down the tree to every view below the one that sets them. Custom values
// use a key type with a `static Value defaultValue()`:
//   struct AccentKey { using Value = int; static int defaultValue() { return 0; } };
//   values.set<AccentKey>(3);  values.get<AccentKey>();
struct EnvironmentValues {
    bool isEnabled = true;
    ColorScheme colorScheme = ColorScheme::light;
    std::optional<Font> font;
    // A weight every text below takes over its font's (bold(), fontWeight(_)).
    std::optional<Font::Weight> fontWeight;
    std::optional<ShapeStyle> foregroundStyle;
    std::optional<Color> tint;
    TextAlignment multilineTextAlignment = TextAlignment::leading;
    std::optional<int> lineLimit;
    CGFloat minimumScaleFactor = 1;
    std::optional<TextCase> textCase;
    // Whether some view above chose the text case (even "none"): section headers then keep it.
    bool textCaseIsExplicit = false;
    std::shared_ptr<const ButtonStyle> buttonStyle;
    std::optional<CGFloat> labelSpacing;
    ControlSize controlSize = ControlSize::regular;
    ImageScale imageScale = ImageScale::medium;
    // The safe area insets of the hosting view (what ignoresSafeArea gives back).
    EdgeInsets safeAreaInsets;

    template <class Key>
    typename Key::Value get() const {
        auto found = custom_.find(typeid(Key));
        if (found == custom_.end()) return Key::defaultValue();
        return std::any_cast<typename Key::Value>(found->second);
    }
    template <class Key>
    void set(typename Key::Value value) {
        custom_[typeid(Key)] = std::move(value);
    }

private:
    std::map<std::type_index, std::any> custom_;
};

// A view's read of one environment value, bound before its body runs:
//   Environment<bool> isEnabled{&EnvironmentValues::isEnabled};
template <class T>
class Environment final : public DynamicProperty {
public:
    explicit Environment(T EnvironmentValues::*member)
        : read_([member](const EnvironmentValues& values) { return values.*member; }) {}
    // A custom key's value.
    template <class Key>
    static Environment key() {
        return Environment([](const EnvironmentValues& values) { return values.template get<Key>(); }, 0);
    }

    const T& get() const { return *value_; }
    const T& operator*() const { return get(); }
    const T* operator->() const { return &get(); }

    void bind(PropertyBinder& binder) override { value_ = read_(binder.environment()); }

private:
    Environment(std::function<T(const EnvironmentValues&)> read, int) : read_(std::move(read)) {}
    std::function<T(const EnvironmentValues&)> read_;
    std::optional<T> value_ = read_(EnvironmentValues{});
};

}  // namespace declarative
