#pragma once

#include "Platform/Haptics.h"
#include "Platform/Reporting.h"
#include "Platform/StandIns/Backstage.h"

// Stand-ins that write what they are told into the journal.
namespace Platform::StandIns {

class JournalledAnalytics final : public Analytics {
public:
    explicit JournalledAnalytics(Backstage& shared) : backstage(shared) {}

    void CheckDependencies(std::function<void(DependencyStatus)> onDone) override;
    void EnableCollection() override { isCollecting = true; }
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;

private:
    Backstage& backstage;
    // Off until EnableCollection is called, and nothing here turns it off again; LogEvent writes
    // nothing before that.
    bool isCollecting = false;
};

class JournalledAttribution final : public Attribution {
public:
    explicit JournalledAttribution(Backstage& shared) : backstage(shared) {}

    void Initialize(const Config& config) override;
    void Track(const Event& event) override;
    void Track(const AdRevenue& adRevenue) override;
    void OnAnalyticsInitialized(bool success) override;

private:
    Backstage& backstage;
};

class JournalledSocial final : public Social {
public:
    explicit JournalledSocial(Backstage& shared) : backstage(shared) {}

    bool IsInitialized() const override { return isInitialized; }
    void Initialize() override;

private:
    Backstage& backstage;
    // Becomes true inside Initialize itself, so IsInitialized holds as soon as that call has been
    // made, with no Poll in between.
    bool isInitialized = false;
};

class JournalledHaptics final : public Haptics {
public:
    explicit JournalledHaptics(Backstage& shared) : backstage(shared) {}

    // Answers directly from the script and, unlike the two Play methods, leaves no line in the
    // journal.
    Capabilities Initialize() override;
    void PlayConstant(float amplitude, float frequency, float seconds) override;
    void PlayMaximum(float seconds) override;

private:
    Backstage& backstage;
};

}  // namespace Platform::StandIns
