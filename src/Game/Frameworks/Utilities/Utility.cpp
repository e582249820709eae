/*
 * Small helpers for parsing, formatting, random draws, web requests, movement over time and
 * joining addresses. They keep no state of their own. The two movement tasks advance once per
 * physics step and stop by themselves when their object is gone.
 */
#include "Game/Frameworks/Utilities/Utility.h"

#include "Engine/Assets/Web.h"
#include "Game/Frameworks/Utilities/Enum.h"
#include "Platform/Text.h"

namespace Game::Utility {

std::vector<std::pair<EPaymentMethod, int>> GetPayments(std::string_view config) {
    std::vector<std::pair<EPaymentMethod, int>> payments;
    for (const std::string& entry : Split(config, Separator)) {
        const std::vector<std::string> fields = Split(entry, Separator1);
        const std::optional<EPaymentMethod> method = ParseEnum<EPaymentMethod>(Trim(fields[0]));
        // Fields after the second are ignored: "Coin,100,5" reads as 100 coins.
        const std::optional<int> amount = fields.size() > 1 ? ParseInt(fields[1]) : std::nullopt;
        if (!method || !amount) {
            Fail("'{}' is not a payment method and an amount", entry);
        }
        payments.emplace_back(*method, *amount);
    }
    return payments;
}

bool Random(float chance) {
    return Engine::Random().Value() < chance;
}

std::string GetTime(int second) {
    // Minutes don't roll over into hours: 3725 gives "62:05".
    return fmt::format("{:02}:{:02}", second / 60, second % 60);
}

Task<std::string> GetData(std::string url) {
    constexpr float TimeoutSeconds = 400;
    return Engine::HttpGet(std::move(url), TimeoutSeconds);
}

}  // namespace Game::Utility

namespace ScriptExtension {

std::string ConvertToLevelFormat(int number, int totalFigure) {
    const std::string text = std::to_string(number);
    const int digits = number > 0 ? static_cast<int>(text.size()) : 0;
    // With three figures, 7 becomes "007" and 0 becomes "0000", as its own digit isn't counted.
    // The clamp matters because a negative count would turn into a huge string length.
    return std::string(std::max(totalFigure - digits, 0), '0') + text;
}

bool IsClose(float value, float compare) {
    return std::abs(value - compare) < 0.01f;
}

Task<> Shake(Ref<Object> transform, float time, float freqency, float amplitude, Vec2 defaultPosition,
             CancellationToken cancellation) {
    for (float elapsed = 0; transform && elapsed < time; elapsed += Time::FixedStep()) {
        // Each offset starts from the rest position, not from the last one, so the jitter can't
        // drift.
        transform->At(defaultPosition +
                      Engine::EffectRandom().InsideUnitCircle() * (elapsed > freqency ? amplitude : 0));
        co_await NextFixedStep(cancellation);
    }
    if (transform) {
        transform->At(defaultPosition);
    }
}

Task<> LerpPosition(Ref<Object> transform, float lerp, Vec2 destination, float min, CancellationToken cancellation) {
    // The object may go during a wait, so it is checked before each step. Halving a distance of
    // 100 with `min` at 10 takes four steps and stops at 6.25, short of the destination. A `lerp`
    // of 0 would never arrive.
    while (transform && Distance(transform->anchoredPosition, destination) > min) {
        transform->At(Lerp(transform->anchoredPosition, destination, Engine::Clamp01(lerp)));
        co_await NextFixedStep(cancellation);
    }
}

}  // namespace ScriptExtension

std::string UriExtensions::Append(std::string uri, const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        // With nothing but slashes the search gives `npos`, and adding 1 wraps to 0, which clears
        // the string.
        uri.erase(uri.find_last_not_of('/') + 1);
        // A path of slashes alone adds one slash and no more.
        uri += '/' + path.substr(std::min(path.find_first_not_of('/'), path.size()));
    }
    return uri;
}
