#include "Game/Live/GiftCode/GiftCodeService.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Economy/RewardHandler.h"
#include "Game/Frameworks/Utilities/Utility.h"
#include "Platform/Json.h"
#include "Platform/Outside.h"
#include "Platform/Text.h"

#include <nlohmann/json.hpp>

namespace {
constexpr auto Collection = "GiftCode";
constexpr auto DataField = "Data";
constexpr float StoreTimeoutSeconds = 15;

/// Makes a request and gives its answer, or, when `timeoutSeconds` is given and passes first, the default value.
template <class Answer>
Task<Answer> Ask(std::function<void(std::function<void(Answer)>)> request,
                 std::optional<float> timeoutSeconds = std::nullopt) {
    const auto answer = std::make_shared<std::optional<Answer>>();
    request([answer](Answer value) { answer->emplace(std::move(value)); });
    const double deadline = Time::Now(Clock::Unscaled) + timeoutSeconds.value_or(0);
    co_await WaitUntil(
        [&] { return answer->has_value() || (timeoutSeconds && Time::HasReached(deadline, Clock::Unscaled)); });
    co_return answer->value_or(Answer{});
}

/// At least one entry, and every entry names a known item and an amount above 0: anything else is an operator's slip,
/// not a gift.
bool PaysSoundly(std::string_view rewards) {
    const auto entries =
        std::ranges::count_if(Split(rewards, ';'), [](const std::string& entry) { return !entry.empty(); });
    const std::vector<Reward> paid = Game::RewardHandler::GetRewards(rewards);
    return entries > 0 && std::ssize(paid) == entries &&
           std::ranges::all_of(paid, [](const Reward& reward) { return reward.value > 0; });
}

}  // namespace

namespace GiftCode {

Gift Gift::Parse(std::string_view data) {
    const Json json = Platform::ReadJson<Json>(data, "A gift's document");
    const Json remain = json.value("remain", Json(0));
    if (!remain.is_number_integer() || std::abs(remain.get<double>()) > std::numeric_limits<int>::max()) {
        Fail("A gift's \"remain\" must be a whole number");
    }
    return {.rewards = json.value("rewards", ""), .remain = remain};
}

std::string Gift::ToJson() const {
    return Json{{"rewards", rewards}, {"remain", remain}}.dump();
}

}  // namespace GiftCode

namespace Service {

Task<> FirestoreService::OnStarted() {
    DB = &Platform::Outside().GetDocuments();
    return {};
}

Task<FirestoreService::Fields> FirestoreService::GetData(std::string collectionId, std::string documentId) {
    if (!DB) {
        Fail("The document store has not started");
    }
    const auto fields = co_await Ask<std::optional<Fields>>(
        [&](auto onDone) { DB->Read(collectionId, documentId, onDone); }, StoreTimeoutSeconds);
    if (!fields) {
        Fail("The document store cannot be read");
    }
    co_return *fields;
}

Task<bool> FirestoreService::UpdateData(std::string collectionId, std::string documentId, Fields datas) {
    if (!DB) {
        co_return false;
    }
    // No time limit here: a write that lands after we stopped waiting would take a redemption from the code
    // without paying the player. The store answers every write, with a failure once its own limit passes.
    co_return co_await Ask<bool>([&](auto onDone) { DB->Update(collectionId, documentId, datas, onDone); });
}

Task<GiftCode::IResult> GiftCodeService::RedeemACode(std::string code) {
    using namespace GiftCode;
    if (ScriptExtension::Contains(PlayerSave().progressData.AppliedGiftCodes, code)) {
        co_return FailResult{EFailReason::AlreadyApplied};
    }
    FirestoreService::Fields fields = co_await Get<FirestoreService>().GetData(Collection, code);
    if (fields[DataField].empty()) {
        co_return FailResult{EFailReason::NotAvailable};
    }
    Gift gift = Gift::Parse(fields[DataField]);
    if (!PaysSoundly(gift.rewards)) {
        Log::Info("The gift code {} pays \"{}\", which is refused", code, gift.rewards);
        co_return FailResult{EFailReason::NotAvailable};
    }
    gift.code = code;
    co_return gift.remain == 0 ? IResult(FailResult{EFailReason::NoCodeLeft}) : IResult(SuccessResult{gift});
}

Task<bool> GiftCodeService::ApplyGift(GiftCode::Gift gift) {
    gift.remain = std::max(gift.remain - 1, -std::numeric_limits<int>::max());
    return Get<FirestoreService>().UpdateData(Collection, gift.code, {{DataField, gift.ToJson()}});
}

}  // namespace Service
