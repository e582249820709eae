#pragma once

#include "Game/Frameworks/Services/ServiceHandler.h"
#include "Platform/Documents.h"

#include <variant>

namespace GiftCode {

class Gift {
public:
    std::string code;  ///< Never stored in the document.
    std::string rewards;
    int remain = 0;  ///< Redemptions left; a negative count never runs out.

    /// Fails on anything but a JSON object whose members, where present, are of the right kind.
    static Gift Parse(std::string_view data);
    std::string ToJson() const;
};

/// The names are shown to the player.
enum class EFailReason { None, NotAvailable, NoCodeLeft, InvalidCode, AlreadyApplied };

struct SuccessResult {
    Gift gift;
};
struct FailResult {
    EFailReason reason;
};
struct IResult : std::variant<SuccessResult, FailResult> {
    using variant::variant;
    bool IsValid() const { return std::holds_alternative<SuccessResult>(*this); }
};

}  // namespace GiftCode

namespace Service {

/// The client of the cloud document store.
class FirestoreService final : public ServiceSO {
public:
    using Fields = Platform::Documents::Fields;

    /// Empty for a missing document. Fails when the store cannot be read or does not answer.
    Task<Fields> GetData(std::string collectionId, std::string documentId);
    Task<bool> UpdateData(std::string collectionId, std::string documentId, Fields datas);

    Task<> OnStarted() override;

private:
    Platform::Documents* DB = nullptr;
};

class GiftCodeService final : public ServiceSO {
public:
    /// Looks the code up exactly as it was typed. Fails when its document cannot be read.
    Task<GiftCode::IResult> RedeemACode(std::string code);
    /// Takes one redemption off the stored count.
    Task<bool> ApplyGift(GiftCode::Gift gift);
};

}  // namespace Service
