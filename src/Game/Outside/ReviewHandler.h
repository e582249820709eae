#pragma once

#include "Game/Prelude.h"

/// Asks the store to show its prompt for a review.
class ReviewHandler {
public:
    /// Whether the prompt ran without an error. The waiting overlay covers the game meanwhile.
    static Task<bool> Request();

private:
    static Task<bool> LaunchReview(std::string reviewInfo);
};
