#pragma once
// The store's in-app review. The desktop program is not sold through a store, so the review is
// never available here: a caller asks isAvailable() first and does nothing when it says no.
//
// Tests put a review in force that says yes, to drive the prompt's yearly rule.
namespace qm::app {

class StoreReview {
public:
    virtual ~StoreReview() = default;

    // The review in force (the desktop's, which is never available).
    static StoreReview& instance();
    // Tests: put `review` in force (nullptr restores the desktop's).
    static void setInstance(StoreReview* review);

    virtual bool isAvailable() const { return false; }
    // Asks the store to show its review prompt; nothing on the desktop.
    virtual void requestReview() {}
};

}  // namespace qm::app
