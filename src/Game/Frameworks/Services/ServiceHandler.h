#pragma once

#include "Game/Prelude.h"

#include <typeindex>

namespace Service {

enum class EState { NotInitialized, Created, Ready };

/// An app-wide service. All services are created, one at a time in list order, and then started in the same way.
class ServiceSO : public Engine::Lifetime {
public:
    virtual Task<> OnCreated() { return {}; }
    virtual Task<> OnStarted() { return {}; }
    /// Nobody waits for this.
    virtual Task<> OnDestroyed() { return {}; }

private:
    friend class Services;
};

/// The list of services, each of its own class.
class Services {
public:
    template <std::derived_from<ServiceSO>... Each>
    static Services Of() {
        return Services({std::make_shared<Each>()...});
    }
    explicit Services(std::vector<std::shared_ptr<ServiceSO>> list) : services(std::move(list)) {}

    /// Fails when a class is listed twice.
    void Init();
    Task<> Create();
    Task<> Start();
    void Destroy();
    /// The service of exactly that class. Fails when the list has none.
    ServiceSO& GetService(const std::type_info& type) const;

private:
    std::vector<std::shared_ptr<ServiceSO>> services;
    std::unordered_map<std::type_index, ServiceSO*> servicesDict;
};

/// The registry of services. The first one to start lives for the whole run; any later one stays inert.
class ServiceHandler final : public Component {
public:
    static inline Ref<ServiceHandler> Instance;

    explicit ServiceHandler(Services list) : services(std::move(list)) {}

    EState state = EState::NotInitialized;

    template <std::derived_from<ServiceSO> T>
    static T& GetService() {
        return static_cast<T&>(Instance->services.GetService(typeid(T)));
    }
    static bool IsReady() { return Instance && Instance->state == EState::Ready; }

    /// Waits until the services are created, then starts them. Fails with the first step that fails.
    Task<> StartServices();
    void DestroyServices() { services.Destroy(); }

    void OnStart() override;
    void OnDestroy() override;

private:
    Task<> CreateServices();

    Services services;
    std::optional<Task<>> creation;
};

/// Short for `ServiceHandler::GetService`.
template <std::derived_from<ServiceSO> T>
T& Get() {
    return ServiceHandler::GetService<T>();
}

}  // namespace Service
