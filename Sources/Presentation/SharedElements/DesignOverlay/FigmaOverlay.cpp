/*
 * Connects the image loader to the declarative views. Showing the loading text calls `appear`,
 * which starts the load; the loader's answer replaces the published state, from which `body` picks
 * the error, the image or the text. A model created when the image is already cached starts with
 * it and skips the load.
 */
#include "Presentation/SharedElements/DesignOverlay/FigmaOverlay.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "declarative/Color.hpp"
#include "declarative/Controls.hpp"
#include "declarative/Image.hpp"
#include "declarative/Stacks.hpp"
#include "declarative/Text.hpp"

namespace zova {

using namespace declarative;

namespace {

// The loader looks the node up in the API's answer by this exact identifier, so a link's "1-2" has
// to become "1:2" first.
std::string nodeInApiForm(std::string node) {
    for (auto& c : node)
        if (c == '-') c = ':';
    return node;
}

std::shared_ptr<FigmaImageLoader> defaultLoader() {
    return std::make_shared<FigmaImageLoader>(FigmaSettings::current(), foundation::URLSession::shared());
}

}  // namespace

// `state` is declared before `component_`, so the cache lookup reads the parameter before it is
// moved from.
FigmaViewModel::FigmaViewModel(FigmaComponent component, std::shared_ptr<FigmaImageLoader> loader)
    : state(*this, FigmaState{FigmaImageLoader::cachedImage(component), std::nullopt, false, true}),
      component_(std::move(component)),
      loader_(std::move(loader)) {}

void FigmaViewModel::appear() {
    if (state.get().wasAppeared || state.get().image) return;
    state.set({state.get().image.value_or(ui::UIImage()), std::nullopt, true, true});
    // A weak reference lets the model go away during a load; the late answer is then dropped.
    std::weak_ptr<FigmaViewModel> weak = weak_from_this();
    loader_->load(component_, [weak](FigmaState loaded) {
        if (auto self = weak.lock()) self->state.set(std::move(loaded));
    });
}

// `component` must stay declared before `viewModel`, whose factory copies the finished member.
FigmaView::FigmaView(std::string fileID, std::string nodeID, std::string accessToken,
                     std::shared_ptr<FigmaImageLoader> loader)
    : component{std::move(fileID), nodeInApiForm(std::move(nodeID)), std::move(accessToken)},
      viewModel([component = component, loader = loader ? loader : defaultLoader()] {
          return std::make_shared<FigmaViewModel>(component, loader);
      }) {}

FigmaView FigmaView::fromLink(std::string_view link, std::string accessToken,
                              std::shared_ptr<FigmaImageLoader> loader) {
    auto [file, node] = FigmaImageLoader::parse(link, FigmaSettings::current().domain);
    return FigmaView(file, node, std::move(accessToken), std::move(loader));
}

View FigmaView::body() const {
    const auto& state = viewModel->state.get();
    // The error is tested first, so it wins over an image in the same state.
    if (state.error)
        return VStack({Image::system("exclamationmark.icloud").foregroundColor(Color::red()),
                       Text(*state.error).multilineTextAlignment(TextAlignment::center)});
    if (state.image)
        return Image(*state.image)
            .renderingMode(Image::TemplateRenderingMode::original)
            .resizable()
            .scaledToFit()
            .ignoresSafeArea();
    auto model = viewModel.object();
    return Text(localized("designOverlay_loading")).onAppear([model] { model->appear(); });
}

// The design ignores touches, so they reach the content beneath, while the slider lies on top and
// stays usable.
View FigmaOverlay::body() const {
    return ZStack({(content ? content() : View()).ignoresSafeArea(),
                   View(design).opacity(opacity.get()).allowsHitTesting(false),
                   Slider(opacity.binding(), {0, 1})
                       .padding()
                       .frame(FlexibleFrame{.maxHeight = infinity, .alignment = Alignment::bottom()})});
}

}  // namespace zova
