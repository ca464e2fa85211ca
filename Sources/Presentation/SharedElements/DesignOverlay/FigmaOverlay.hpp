#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Presentation/SharedElements/DesignOverlay/FigmaImageLoader.hpp"
#include "declarative/ObservedObject.hpp"
#include "declarative/State.hpp"
#include "declarative/View.hpp"
#include "reactive/ObservableObject.hpp"
#include "reactive/Published.hpp"

namespace zova {

// What one design view shows, loaded once when it first comes on screen.
class FigmaViewModel final : public reactive::ObservableObject,
                             public std::enable_shared_from_this<FigmaViewModel> {
public:
    FigmaViewModel(FigmaComponent component, std::shared_ptr<FigmaImageLoader> loader);
    reactive::Published<FigmaState> state;
    // Starts the load unless it ran already or the image is there.
    void appear();

private:
    FigmaComponent component_;
    std::shared_ptr<FigmaImageLoader> loader_;
};

// The rendered image of one design node ("Loading..." meanwhile, the error when it fails).
struct FigmaView {
    FigmaComponent component;
    declarative::StateObject<FigmaViewModel> viewModel;

    // From the identifiers ("1-2" is the node "1:2"), or from a design link.
    FigmaView(std::string fileID, std::string nodeID, std::string accessToken = FigmaSettings::accessToken(),
              std::shared_ptr<FigmaImageLoader> loader = nullptr);
    static FigmaView fromLink(std::string_view link, std::string accessToken = FigmaSettings::accessToken(),
                              std::shared_ptr<FigmaImageLoader> loader = nullptr);

    declarative::View body() const;
};

// Any content with its design image laid over it and a slider for the image's opacity (0 at
// first), for comparing a screen with its design during development.
struct FigmaOverlay {
    std::function<declarative::View()> content;
    FigmaView design;
    declarative::State<double> opacity{0.0};

    declarative::View body() const;
};

}  // namespace zova
