#pragma once

#include <memory>

#include "Services/ContentStore/NewContentStore.hpp"
#include "ui/UIView.hpp"

namespace zova {

// The small round red marker beside an item that is new to the user: visible for either kind
// of new content, hidden otherwise. The view that places it gives its size.
class NewContentView : public ui::UIView {
public:
    struct ConfigurationModel {
        NewContentType isNew = NewContentType::notNew;
    };

    explicit NewContentView(const ui::CGRect& frame = {});
    static std::shared_ptr<NewContentView> make(const ui::CGRect& frame = {}) {
        return std::make_shared<NewContentView>(frame);
    }

    NewContentType isNew() const { return isNew_; }
    void configure(const ConfigurationModel& model);
    void layoutSubviews() override;

private:
    NewContentType isNew_ = NewContentType::notNew;
};

}  // namespace zova
