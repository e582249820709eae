/*
 * Takes a list of services through its life: indexing by class, creation, start and destruction.
 * The first handler to start becomes the shared instance and begins creation; StartServices waits
 * for that before it starts the services. The state advances only after a whole pass has
 * succeeded.
 */
#include "Game/Frameworks/Services/ServiceHandler.h"

namespace Service {
namespace {
constexpr float CreationDelaySeconds = 0.5f;
}

void Services::Init() {
    for (const auto& entry : services) {
        ServiceSO& service = *entry;
        // On a polymorphic reference typeid gives the object's own class, so a service cannot be
        // looked up by a base class.
        if (!servicesDict.emplace(typeid(service), &service).second) {
            Fail("The service list holds {} twice", Engine::ShortName(typeid(service)));
        }
    }
}

Task<> Services::Create() {
    for (const auto& service : services) {
        co_await service->OnCreated();
    }
}

Task<> Services::Start() {
    for (const auto& service : services) {
        co_await service->OnStarted();
    }
}

void Services::Destroy() {
    for (const auto& service : services) {
        if (!service->IsDestroyed()) {
            Engine::Guarded([&] { service->OnDestroyed().Forget(); });
        }
    }
    // A second pass, so that no service's life is ended here while OnDestroyed is still to be
    // called on another.
    for (const auto& service : services) {
        service->EndLife();
    }
}

ServiceSO& Services::GetService(const std::type_info& type) const {
    const auto found = servicesDict.find(type);
    if (found == servicesDict.end()) {
        Fail("The service list has no {}", Engine::ShortName(type));
    }
    return *found->second;
}

void ServiceHandler::OnStart() {
    if (Instance) {
        return;
    }
    Scenes::KeepAcrossScenes(Root());
    Instance = this;
    creation = CreateServices();
}

Task<> ServiceHandler::CreateServices() {
    services.Init();
    co_await Delay(CreationDelaySeconds, WhileAlive());
    co_await services.Create();
    state = EState::Created;
}

Task<> ServiceHandler::StartServices() {
    // creation is empty until OnStart has run, so an earlier call waits here too.
    co_await WaitUntil([this] { return creation && creation->IsDone(); }, WhileAlive());
    // The task is done by now; awaiting it passes on a failed creation, so that no service is
    // started after one.
    co_await *creation;
    co_await services.Start();
    state = EState::Ready;
}

void ServiceHandler::OnDestroy() {
    // A handler that stayed inert created nothing and has nothing to destroy.
    if (Instance == this) {
        DestroyServices();
    }
}

}  // namespace Service
