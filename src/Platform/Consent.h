#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

/// Asks for, and remembers, the player's consent to personalised advertising.
class Consent {
public:
    struct DebugSettings {
        std::string geography;
        std::vector<std::string> testDevices;
    };

    struct Request {
        bool isUnderAgeOfConsent = false;
        std::optional<DebugSettings> debug;
    };

    struct Error {
        int code = 0;
        std::string message;
    };
    using Answer = std::function<void(std::optional<Error>)>;

    virtual ~Consent() = default;

    virtual ConsentStatus Status() const = 0;
    virtual bool IsFormAvailable() const = 0;
    virtual void Update(const Request& request, Answer onDone) = 0;
    virtual void LoadForm(Answer onDone) = 0;
    /// Answers when the player has closed the form.
    virtual void ShowForm(Answer onDone) = 0;
};

}  // namespace Platform
