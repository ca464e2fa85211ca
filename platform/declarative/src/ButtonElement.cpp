/*
 * Turns an action and a label into a control that shows whatever its style builds. A touch event
 * changes the pressed flag and invalidates the element in the graph; once marked dirty,
 * `updateDirty` asks the style for a new body and patches it into `body_`. The control's targets
 * are registered once and reach the latest closures through a shared `ButtonActions`.
 */
#include "Element.hpp"
#include "Graph.hpp"
#include "declarative/Button.hpp"
#include "declarative/Color.hpp"
#include "declarative/EnvironmentValues.hpp"
#include "declarative/Shape.hpp"
#include "declarative/Text.hpp"
#include "ui/UIControl.hpp"

namespace declarative {

namespace detail {
namespace {

class ButtonElement;

struct ButtonDescription final : BuiltinDescription<ButtonDescription, ButtonElement> {
    std::function<void()> action;
    View label;
};

// The closures the control's events reach; replaced by each new description.
struct ButtonActions {
    std::function<void()> action;
    // Filled in by `apply`, which has to run before a touch arrives, since the targets call it
    // directly.
    std::function<void(bool)> setPressed;
};

// A button is a control around its style's body: touches anywhere over the body press it, a
// touch lifted inside runs the action. The body is built again when the press changes.
class ButtonElement final : public Element {
public:
    ButtonElement() : Element(typeid(ButtonDescription)) {
        // A copy of the pointer, so the targets hold the actions and not the element.
        auto actions = actions_;
        control_->addTarget([actions](ui::UIControl&) { actions->setPressed(true); },
                            ui::UIControlEvents::touchDown | ui::UIControlEvents::touchDragEnter);
        control_->addTarget([actions](ui::UIControl&) { actions->setPressed(false); },
                            ui::UIControlEvents::touchDragExit | ui::UIControlEvents::touchCancel |
                                ui::UIControlEvents::touchUpOutside);
        control_->addTarget(
            [actions](ui::UIControl&) {
                // The press is cleared first, so it is already over when the action runs.
                actions->setPressed(false);
                if (actions->action) actions->action();
            },
            ui::UIControlEvents::touchUpInside);
    }
    std::shared_ptr<ui::UIView> view() const override { return control_; }
    void markDirty() override { dirty_ = true; }
    void updateDirty(Graph& graph) override {
        if (dirty_) {
            // No parent hands in a context here, so it is put together from the element's
            // environment and the graph's transaction.
            UpdateContext context{graph, environment(), graph.transactionAnimation()};
            build(context);
        } else {
            // The button itself is unchanged, but something inside its body may still be dirty.
            body_.updateDirty(graph);
        }
    }
    void unmount(Graph& graph) override { body_.unmount(graph); }

protected:
    void apply(const std::shared_ptr<const ViewDescription>& description, UpdateContext& context) override {
        description_ = std::static_pointer_cast<const ButtonDescription>(description);
        actions_->action = description_->action;
        std::weak_ptr<Element> weak = weak_from_this();
        std::weak_ptr<Graph> graph = context.graph.weak_from_this();
        // `this` is touched only after the weak pointer has been locked, which keeps the element
        // alive for the call. Repeats are dropped: a drag out sets false, and lifting outside sets
        // false again without a second rebuild.
        actions_->setPressed = [this, weak, graph](bool pressed) {
            auto self = weak.lock();
            auto strongGraph = graph.lock();
            if (!self || !strongGraph || pressed_ == pressed) return;
            pressed_ = pressed;
            strongGraph->invalidate(weak);
        };
        build(context);
    }
    // Takes the largest width and the largest height: bodies of 80 x 20 and 50 x 30 give 80 x 30,
    // and an empty body gives zero.
    CGSize measure(ProposedViewSize proposal) override {
        CGSize result{0, 0};
        for (const auto& child : children()) {
            const auto size = child.element->size(proposal);
            result.width = std::max(result.width, size.width);
            result.height = std::max(result.height, size.height);
        }
        return result;
    }
    void layoutContent(CGSize size) override {
        auto children = this->children();
        syncSubviews(*control_, viewsOf(children));
        for (const auto& child : children) {
            // Children are measured again against the final size and centred: one of 60 x 20 in
            // 100 x 44 lands at (20, 12).
            const auto childSize = child.element->size(ProposedViewSize::of(size));
            child.element->place({Alignment::center().place(childSize, {{0, 0}, size}), childSize});
        }
    }

private:
    void build(UpdateContext& context) {
        // Cleared before the work, so a mark made while the body is being built is kept for the
        // next pass.
        dirty_ = false;
        // The conditional yields a temporary pointer, which the const reference keeps alive to the
        // end of the method.
        const auto& style =
            context.environment.buttonStyle ? context.environment.buttonStyle : ButtonStyle::automatic();
        control_->setEnabled(context.environment.isEnabled);
        auto body = style->makeBody({description_->label, pressed_});
        body_.update(body, this, context);
    }
    std::vector<LayoutChild> children() const {
        std::vector<LayoutChild> children;
        body_.collect(children, {});
        return children;
    }

    std::shared_ptr<const ButtonDescription> description_;
    std::shared_ptr<ui::UIControl> control_ = ui::UIControl::make();
    std::shared_ptr<ButtonActions> actions_ = std::make_shared<ButtonActions>();
    ChildElement body_;
    bool pressed_ = false;
    bool dirty_ = false;
};

// Reads the environment's tint and enabled state for the built-in styles.
struct TintedLabel {
    View label;
    bool isPressed = false;
    bool bordered = false;
    Environment<std::optional<Color>> tint{&EnvironmentValues::tint};
    Environment<bool> isEnabled{&EnvironmentValues::isEnabled};
    View body() const {
        const Color accent = tint->value_or(Color::accentColor());
        // Being disabled wins over the tint, so a red button turns grey.
        const Color colour = *isEnabled ? accent : Color::gray();
        if (!bordered) return label.foregroundStyle(colour).opacity(isPressed ? 0.2 : 1);
        // The order counts: padding comes before the background so the rectangle covers it, and
        // opacity comes last so a press dims text and rectangle together.
        return label.foregroundStyle(colour)
            .padding(EdgeInsets{7, 12, 7, 12})
            .background(RoundedRectangle(8, RoundedCornerStyle::continuous).fill(colour.opacity(0.15)))
            .opacity(isPressed ? 0.6 : 1);
    }
};

class AutomaticStyle final : public ButtonStyle {
public:
    View makeBody(const ButtonStyleConfiguration& configuration) const override {
        return TintedLabel{configuration.label, configuration.isPressed, false};
    }
};

class PlainStyle final : public ButtonStyle {
public:
    View makeBody(const ButtonStyleConfiguration& configuration) const override {
        // Leaves the label's colours alone: neither tint nor enabled state is read here.
        return configuration.label.opacity(configuration.isPressed ? 0.6 : 1);
    }
};

class BorderedStyle final : public ButtonStyle {
public:
    View makeBody(const ButtonStyleConfiguration& configuration) const override {
        return TintedLabel{configuration.label, configuration.isPressed, true};
    }
};

}  // namespace
}  // namespace detail

std::shared_ptr<const ButtonStyle> ButtonStyle::automatic() {
    // Made on the first call and then shared; the style has no fields, so one object can serve
    // every button.
    static const auto style = std::make_shared<const detail::AutomaticStyle>();
    return style;
}
std::shared_ptr<const ButtonStyle> ButtonStyle::plain() {
    static const auto style = std::make_shared<const detail::PlainStyle>();
    return style;
}
std::shared_ptr<const ButtonStyle> ButtonStyle::bordered() {
    static const auto style = std::make_shared<const detail::BorderedStyle>();
    return style;
}

View Button(std::function<void()> action, View label) {
    auto description = std::make_shared<detail::ButtonDescription>();
    description->action = std::move(action);
    description->label = std::move(label);
    return View(description);
}

View Button(std::string title, std::function<void()> action) {
    return Button(std::move(action), Text(std::move(title)));
}

}  // namespace declarative
