/*
 * Declares the interfaces through which the game reports to analytics, attribution and social
 * services. Data flows outwards as plain structs; the one answer that comes back by callback is
 * that of `CheckDependencies`.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// The services that are only told things.
namespace Platform {

class Analytics {
public:
    /// The values between the two name particular failures.
    enum class DependencyStatus { Available = 0, UnavailableOther = 7 };

    struct Parameter {
        std::string key;
        // An `int` lands in the integer alternative, because turning it into a `double` would
        // narrow it.
        std::variant<std::string, std::int64_t, double> value;
    };

    // The service's own standard names.
    static constexpr auto EventLevelStart = "level_start";
    static constexpr auto EventLevelEnd = "level_end";
    static constexpr auto ParameterLevel = "level";
    static constexpr auto ParameterSuccess = "success";

    virtual ~Analytics() = default;

    // The status may hold a value from 1 to 6, for which the enum has no name, so a switch over
    // the two named ones would miss it.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> onDone) = 0;
    virtual void EnableCollection() = 0;
    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
};

/// Tells marketing where players come from and what they bring in.
class Attribution {
public:
    enum class Environment { Sandbox, Production };
    enum class LogLevel { Verbose, Debug, Info, Warn, Error, Assert, Suppress };

    // Left as it is made, a config reports to production; a sandbox run has to set `environment`
    // itself.
    struct Config {
        std::string appToken;
        Environment environment = Environment::Production;
        LogLevel logLevel = LogLevel::Warn;
        bool allowSuppressLogLevel = false;
        bool sendInBackground = false;
        bool launchDeferredDeeplink = true;
        bool coppaCompliance = false;
        bool costDataInAttribution = false;
        bool preinstallTracking = false;
        bool adServices = true;
        bool idfaReading = true;
        bool linkMe = false;
        bool skanAttribution = true;
        std::string defaultTracker;
        std::string preinstallFilePath;
    };

    struct Revenue {
        double amount = 0;
        std::string currencyCode;
    };

    struct Event {
        std::string token;
        // None means that the event carries no revenue, which stays distinct from an amount of 0.
        std::optional<Revenue> revenue;
        std::string productId;
        std::string purchaseToken;  ///< A secret: never log it.
    };

    struct AdRevenue {
        std::string source;
        Revenue revenue;
        std::string network;
        std::string unit;
        std::string placement;
    };

    virtual ~Attribution() = default;

    virtual void Initialize(const Config& config) = 0;
    virtual void Track(const Event& event) = 0;
    // A bare braced list such as {"abc"} fits both structs and is ambiguous, so callers name the
    // type they pass.
    virtual void Track(const AdRevenue& adRevenue) = 0;
    /// For the attribution of marketing costs, which builds on analytics.
    virtual void OnAnalyticsInitialized(bool success) = 0;
};

class Social {
public:
    virtual ~Social() = default;

    // The way to learn the outcome, as `Initialize` neither returns nor calls back.
    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
};

}  // namespace Platform
