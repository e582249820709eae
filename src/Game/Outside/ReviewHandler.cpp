#include "Game/Outside/ReviewHandler.h"

#include "Game/Frameworks/UIHandler/WaitingPanel.h"
#include "Game/Outside/Answer.h"
#include "Platform/Outside.h"
#include "Platform/Review.h"

namespace {
using Platform::Review;

constexpr int OverlayTimeoutSeconds = 5;
constexpr float PauseSeconds = 1;
}  // namespace

Task<bool> ReviewHandler::Request() {
    const ScopeGuard overlay(WaitingPanel::Hide);
    try {
        co_await WaitingPanel::ShowAsync(1, OverlayTimeoutSeconds);
        co_await Delay(PauseSeconds);
        const Review::Flow flow =
            co_await AnswerTo<Review::Flow>([](auto answer) { Platform::Outside().GetReview().RequestFlow(answer); });
        if (flow.error == Review::Error::NoError && !flow.reviewInfo.empty()) {
            co_return co_await LaunchReview(flow.reviewInfo);
        }
    } catch (const std::exception& failure) {
        Log::Info("The review request failed: {}", failure.what());
    }
    co_return false;
}

Task<bool> ReviewHandler::LaunchReview(std::string reviewInfo) {
    const Review::Error error = co_await AnswerTo<Review::Error>(
        [&](auto answer) { Platform::Outside().GetReview().Launch(reviewInfo, answer); });
    co_return error == Review::Error::NoError;
}
