#pragma once

#include "Platform/StandIns/Backstage.h"
#include "Platform/Store.h"

namespace Platform::StandIns {

/// Charges nothing. It keeps each purchase on file from the player's confirmation until the game completes it.
class SampleStore final : public Store {
public:
    explicit SampleStore(Backstage& shared) : backstage(shared) {}

    void InitializeServices(const std::string& environment, std::function<void(std::string)> onDone) override;
    void Initialize(std::vector<Definition> products, Listener& gameListener) override;
    std::optional<Listing> Find(const std::string& productId) override;
    void Buy(const std::string& productId) override;
    void Complete(const std::string& transactionId) override;

private:
    void Charge(const std::string& productId);
    /// Gives the new transaction's id.
    std::string Record(const std::string& productId);
    void Deliver(const std::string& productId, const std::string& transactionId);
    /// The purchases kept on file. Books that cannot be read are kept aside, and the player is told; books that
    /// cannot be reached throw.
    Json Books();
    void Refuse(const std::string& productId, PurchaseFailure reason);

    Backstage& backstage;
    Listener* listener = nullptr;
    std::map<std::string, Definition> catalogue;  ///< Empty until connected.
};

}  // namespace Platform::StandIns
