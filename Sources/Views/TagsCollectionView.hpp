#pragma once

#include <memory>
#include <string>
#include <vector>

#include "declarative/Layout.hpp"
#include "declarative/UIHostingController.hpp"
#include "declarative/View.hpp"
#include "reactive/ObservationRegistrar.hpp"
#include "reactive/ObservationTracked.hpp"
#include "ui/UIView.hpp"

namespace zova {

// One rating tag as the cloud shows it: its identity and its title.
struct TagsFlowTag {
    std::string id;
    std::string title;
    friend bool operator==(const TagsFlowTag&, const TagsFlowTag&) = default;
};

// Children in wrapped lines, left to right, each line as tall as its own tallest child.
class FlowLayout final : public declarative::Layout {
public:
    explicit FlowLayout(ui::CGFloat spacing) : spacing_(spacing) {}

    // The size for children of these sizes offered `width` (none: 10).
    ui::CGSize measure(const std::vector<ui::CGSize>& sizes, std::optional<ui::CGFloat> width) const;
    // Where each child's top-leading corner goes inside `bounds`.
    std::vector<ui::CGPoint> positions(const std::vector<ui::CGSize>& sizes, const ui::CGRect& bounds) const;

    ui::CGSize sizeThatFits(declarative::ProposedViewSize proposal,
                            const declarative::LayoutSubviews& subviews) const override;
    void placeSubviews(const ui::CGRect& bounds, declarative::ProposedViewSize proposal,
                       const declarative::LayoutSubviews& subviews) const override;

private:
    ui::CGFloat spacing_;
};

// The tags the cloud shows; observers hear only of a different list.
class TagsFlowViewModel {
public:
    reactive::ObservationTracked<std::vector<TagsFlowTag>> tags{registrar_, "tags", {}};

private:
    reactive::ObservationRegistrar registrar_;
};

// One capsule per tag, outlined in blue, in wrapped lines inside a vertical scroll view.
struct TagsFlowView {
    static constexpr ui::CGFloat spacing = 10;
    std::shared_ptr<TagsFlowViewModel> viewModel;
    declarative::View body() const;
};

// A ui view hosting the tag cloud; callers show tags by assigning `viewModel()->tags`.
class TagsCollectionView : public ui::UIView {
public:
    static std::shared_ptr<TagsCollectionView> make();
    TagsCollectionView();

    const std::shared_ptr<TagsFlowViewModel>& viewModel() const { return viewModel_; }

private:
    void setUp();
    std::shared_ptr<TagsFlowViewModel> viewModel_ = std::make_shared<TagsFlowViewModel>();
    std::shared_ptr<declarative::UIHostingController> hosting_;
};

}  // namespace zova
