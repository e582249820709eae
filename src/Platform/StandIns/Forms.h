/*
 * Declares the consent and review forms, which both work through a shared Backstage. They hold it
 * by reference, so it must outlive them, and their pending answers capture `this`, so a form must
 * stay alive until those have run.
 */
#pragma once

#include "Platform/Consent.h"
#include "Platform/Review.h"
#include "Platform/StandIns/Backstage.h"

// Stand-ins that put one question to the player.
namespace Platform::StandIns {

class ConsentForm final : public Consent {
public:
    explicit ConsentForm(Backstage& shared);

    ConsentStatus Status() const override { return status; }
    bool IsFormAvailable() const override { return isFormAvailable; }
    void Update(const Request& request, Answer onDone) override;
    void LoadForm(Answer onDone) override;
    void ShowForm(Answer onDone) override;

private:
    Backstage& backstage;
    // Set by the constructor from the stored answer, then changed by Update and by the player's
    // choice in ShowForm.
    ConsentStatus status;
    bool isFormAvailable = false;
};

class ReviewForm final : public Review {
public:
    explicit ReviewForm(Backstage& shared) : backstage(shared) {}

    void RequestFlow(std::function<void(Flow)> onDone) override;
    void Launch(const std::string& reviewInfo, std::function<void(Error)> onDone) override;

private:
    Backstage& backstage;
};

}  // namespace Platform::StandIns
