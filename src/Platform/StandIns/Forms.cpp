/*
 * Puts a consent question and a review question to the player and reports back through callbacks.
 * Each request first goes to Backstage::Answer for a scripted outcome; only "ok" brings up a
 * sheet, and the player's choice then comes back from the screen. The final callback is queued
 * with Later, so it runs from a Poll and not inside the screen's own call. Consent is remembered
 * in a file between runs, while a review leaves only a journal line.
 */
#include "Platform/StandIns/Forms.h"

namespace Platform::StandIns {
namespace {
constexpr auto ConsentFile = "consent.json";
constexpr auto ConsentField = "personalised";

const Sheet ConsentSheet{"Your Privacy",
                         "outside/privacy",
                         "Personalised ads?",
                         "This is a sample form. Whichever you choose, nothing about you leaves this device.",
                         {{"ConsentAccept", "Allow"}, {"ConsentDecline", "Don't allow"}},
                         "ConsentForm"};

const Sheet ReviewSheet{"Review",
                        "icons/star",
                        "Enjoying Tormelk?",
                        "This is a sample form. Your review stays on this device.",
                        {{"ReviewSubmit", "Submit"}, {"ReviewDismiss", "Not now"}},
                        "ReviewForm"};

// Success is no error at all. Failures share the code 1, so only the text tells them apart:
// "offline" becomes {1, "offline"}.
std::optional<Consent::Error> ErrorOf(const std::string& outcome) {
    return outcome == Backstage::Ok ? std::nullopt : std::optional(Consent::Error{1, outcome});
}

}  // namespace

ConsentForm::ConsentForm(Backstage& shared) : backstage(shared) {
    try {
        // Only the presence of the field counts, not its value: a stored false is an answer too,
        // and gives Obtained.
        status = shared.Read(ConsentFile).contains(ConsentField) ? ConsentStatus::Obtained : ConsentStatus::Unknown;
    } catch (const std::exception&) {
        // An answer that cannot be read is asked for again.
        status = ConsentStatus::Unknown;
    }
}

void ConsentForm::Update(const Request&, Answer onDone) {
    backstage.Answer("consent.update", [this, onDone](const std::string& outcome) {
        const bool isExempt = outcome == "notRequired" || outcome == "noForm";
        // A failure such as "offline" leaves the status and the form's availability as they were.
        if (outcome != Backstage::Ok && !isExempt) {
            return onDone(ErrorOf(outcome));
        }
        // An answer already given outlasts an update. Otherwise "ok" gives Required, while
        // "notRequired" and "noForm" give NotRequired; of these three only "noForm" makes the form
        // unavailable.
        if (status != ConsentStatus::Obtained) {
            status = isExempt ? ConsentStatus::NotRequired : ConsentStatus::Required;
        }
        isFormAvailable = outcome != "noForm";
        onDone(std::nullopt);
    });
}

void ConsentForm::LoadForm(Answer onDone) {
    backstage.Answer("consent.load", [onDone](const std::string& outcome) { onDone(ErrorOf(outcome)); });
}

void ConsentForm::ShowForm(Answer onDone) {
    backstage.Answer("consent.show", [this, onDone](const std::string& outcome) {
        if (outcome != Backstage::Ok) {
            return onDone(ErrorOf(outcome));
        }
        backstage.Screen().Ask(ConsentSheet, [this, onDone](bool agreed) {
            status = ConsentStatus::Obtained;
            // Queued before the write, so if Write throws, the game still gets its callback and
            // the status stays Obtained for this run.
            backstage.Later([onDone] { onDone(std::nullopt); });
            backstage.Write(ConsentFile, {{ConsentField, agreed}});
        });
    });
}

void ReviewForm::RequestFlow(std::function<void(Flow)> onDone) {
    backstage.Answer("review.request", [onDone](const std::string& outcome) {
        onDone(outcome == Backstage::Ok ? Flow{Error::NoError, "sample-review"} : Flow{Error::RequestingFlow});
    });
}

void ReviewForm::Launch(const std::string&, std::function<void(Error)> onDone) {
    backstage.Answer("review.launch", [this, onDone](const std::string& outcome) {
        if (outcome != Backstage::Ok) {
            return onDone(Error::LaunchingFlow);
        }
        // Like a real store, it does not tell the game what the player chose.
        backstage.Screen().Ask(ReviewSheet, [this, onDone](bool agreed) {
            // Both buttons end in NoError, so the journal is the only place where the choice can
            // be seen.
            backstage.Note("review", agreed ? "submitted" : "dismissed");
            backstage.Later([onDone] { onDone(Error::NoError); });
        });
    });
}

}  // namespace Platform::StandIns
