/*
 * Turns calls to analytics, attribution, social and haptics into journal lines, and takes the few
 * answers they need from the script. Most calls build a JSON object and pass it to Backstage::Note
 * at once; the dependency check alone replies through a callback, from a later Poll.
 */
#include "Platform/StandIns/Journalled.h"

namespace Platform::StandIns {

void JournalledAnalytics::CheckDependencies(std::function<void(DependencyStatus)> onDone) {
    // Read now and not when the callback runs, so a script that changes in between does not alter
    // this answer.
    const DependencyStatus status{backstage.CurrentScript().Value("analytics.status", 0)};
    backstage.Later([onDone, status] { onDone(status); });
}

void JournalledAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    // Events logged before EnableCollection are dropped, not held back for later.
    if (!isCollecting) {
        return;
    }
    Json params = Json::object();
    for (const Parameter& parameter : parameters) {
        // Each value keeps its own JSON type, so a number is not written as text. If a key comes
        // twice, the last value wins.
        std::visit([&](const auto& value) { params[parameter.key] = value; }, parameter.value);
    }
    backstage.Note("analytics", name, std::move(params));
}

void JournalledAttribution::Initialize(const Config& config) {
    backstage.Note("attribution", "initialize",
                   {{"environment", config.environment == Environment::Sandbox ? "sandbox" : "production"}});
}

void JournalledAttribution::Track(const Event& event) {
    Json params{{"token", event.token}};
    // Optional parts are left out rather than written empty. An event with only a token gives just
    // "token"; a product without a purchase token adds "product_id" and "verifiable": false. The
    // purchase token itself is never written, only whether there is one.
    if (event.revenue) {
        params.update({{"revenue", event.revenue->amount}, {"currency", event.revenue->currencyCode}});
    }
    if (!event.productId.empty()) {
        params.update({{"product_id", event.productId}, {"verifiable", !event.purchaseToken.empty()}});
    }
    backstage.Note("attribution", "event", std::move(params));
}

void JournalledAttribution::Track(const AdRevenue& adRevenue) {
    backstage.Note("attribution", "ad_revenue",
                   {{"source", adRevenue.source},
                    {"revenue", adRevenue.revenue.amount},
                    {"currency", adRevenue.revenue.currencyCode},
                    {"network", adRevenue.network},
                    {"unit", adRevenue.unit},
                    {"placement", adRevenue.placement}});
}

void JournalledAttribution::OnAnalyticsInitialized(bool success) {
    backstage.Note("attribution", "analytics_initialized", {{"success", success}});
}

void JournalledSocial::Initialize() {
    isInitialized = true;
    backstage.Note("social", "initialize");
}

Haptics::Capabilities JournalledHaptics::Initialize() {
    const auto motor = backstage.CurrentScript().Value<std::string>("haptics", "limited");
    // "advanced" sets both flags and "unsupported" clears both. Any other word counts as
    // "limited": supported, but without the advanced requirements.
    return {.meetsAdvancedRequirements = motor == "advanced", .isVersionSupported = motor != "unsupported"};
}

void JournalledHaptics::PlayConstant(float amplitude, float frequency, float seconds) {
    backstage.Note("haptics", "constant", {{"amplitude", amplitude}, {"frequency", frequency}, {"duration", seconds}});
}

void JournalledHaptics::PlayMaximum(float seconds) {
    backstage.Note("haptics", "maximum", {{"duration", seconds}});
}

}  // namespace Platform::StandIns
