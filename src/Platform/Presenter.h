#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

/// What a sample advertisement shows.
struct Poster {
    std::string picture;  ///< A path below assets/art.
    std::string headline;
    std::string body;
};

struct FullScreenAd {
    Poster poster;
    std::string kind;  ///< For its label: "Rewarded".
    float seconds = 0;
    bool isRewarded = false;  ///< It can be left before its end, at the cost of the reward.
    bool pausesGame = true;
};

/// A question with a button for each answer.
struct Sheet {
    struct Choice {
        std::string name;
        std::string text;
    };

    std::string title;
    std::string picture;
    std::string headline;
    std::string body;
    std::vector<Choice> choices;  ///< The first agrees; the last is also what the back key chooses.
    std::string name;             ///< Who asks, as the driver lists it: "StoreSheet".
};

/// Draws over the game for the stand-ins. Each request is answered once, when the player has dismissed it.
class Presenter {
public:
    virtual ~Presenter() = default;

    virtual void Play(const FullScreenAd& ad, std::function<void(bool watchedToEnd)> onClosed) = 0;
    virtual void Ask(const Sheet& sheet, std::function<void(bool agreed)> onAnswered) = 0;
    /// None hides the banner.
    virtual void SetBanner(const std::optional<Poster>& poster) = 0;
};

}  // namespace Platform
