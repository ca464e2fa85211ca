#pragma once

namespace zova {

// Marks a view that is a button of its own without being a platform button (the bottom
// call-to-action button): an enclosing non-scrollable press highlight leaves touches that
// start on it to it.
class SelfPressingView {
public:
    virtual ~SelfPressingView() = default;
};

}  // namespace zova
