/*
 * instance() returns the review set by setInstance() when there is one, else a static default that
 * is never available.
 */
#include "platform/store_review.h"

namespace qm::app {

namespace {
StoreReview* overrideReview = nullptr;
}  // namespace

StoreReview& StoreReview::instance() {
    static StoreReview desktop;
    return overrideReview ? *overrideReview : desktop;
}

void StoreReview::setInstance(StoreReview* review) { overrideReview = review; }

}  // namespace qm::app
