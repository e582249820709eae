/*
 * Keeps one overlay for all waiting requests, loading it on demand and destroying it on hide. A
 * request joins a load already under way, then sets the dimming and restarts the offer to close.
 * Enabling and disabling the overlay broadcasts the full screen state to the rest of the game.
 */
#include "Game/Frameworks/UIHandler/WaitingPanel.h"

#include "Engine/UI/Canvas.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Look/Look.h"

namespace {
// The latest load, shared so that requests made while it runs do not create a second overlay.
Task<> creation;
/// Tells a request that a hide came after it.
int hideCount = 0;

Task<> ShowThen(Task<Ref<WaitingPanel>> showing, Action onShown) {
    co_await showing;
    Invoke(onShown);
}

}  // namespace

void WaitingPanel::Show(Action onShown, float backGroundAlpha, int timeout) {
    ShowThen(ShowAsync(backGroundAlpha, timeout), std::move(onShown)).Forget();
}

Task<Ref<WaitingPanel>> WaitingPanel::ShowAsync(float backGroundAlpha, int timeout) {
    // Taken before any waiting. If the count is 3 here and a Hide makes it 4 during the load, this
    // request gives up, while one made after that Hide starts from 4 and goes on.
    const int hidesBefore = hideCount;
    if (!Instance) {
        if (creation.IsDone()) {
            creation = Create();
        }
        co_await Task(creation);
    }
    if (hideCount != hidesBefore) {
        co_return nullptr;
    }
    Instance->SetUp(backGroundAlpha, timeout);
    co_return Instance;
}

Task<> WaitingPanel::Create() {
    const Asset<Engine::Prefab> prefab = co_await Assets::LoadAsync<Engine::Prefab>(Address);
    Instance = prefab->Instantiate(Scenes::Active()).Require<WaitingPanel>();
}

void WaitingPanel::Hide() {
    ++hideCount;
    // During a load there is nothing to destroy yet; the raised count alone stops the requests
    // that wait.
    if (Instance) {
        Instance->Deactive();
    }
}

void WaitingPanel::Layout() {
    // Stays inactive until SetUp, so an overlay whose requests were all hidden during the load
    // never appears.
    Root().SetActive(false);
    Root().Add<Engine::Canvas>(Look::Order::Waiting);
    backGroundImg = Look::Dimmer(Root());
    Look::Spinner(Root());
    closeBtn = Look::CloseButton(Root()).Named("StopWaiting").At({0, -260}).OnClick(this, &WaitingPanel::Deactive);
}

void WaitingPanel::SetUp(float backGroundAlpha, int timeout) {
    backGroundImg->color.a = backGroundAlpha;
    // The overlay may still be up from an earlier request with its button showing, so each request
    // starts without it.
    closeBtn->SetActive(false);
    closeOffer.Start(static_cast<float>(timeout), [this] { ShowClose(); }, Clock::Unscaled);
    Active();
}

void WaitingPanel::OnEnable() {
    Messenger::Broadcast<EventKey::OnFullScreenUIStateChanged>(true);
}

void WaitingPanel::OnDisable() {
    Messenger::Broadcast<EventKey::OnFullScreenUIStateChanged>(false);
}
