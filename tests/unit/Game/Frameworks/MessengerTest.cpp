/*
 * Checks the order in which a broadcast calls its listeners and how changes and failures during it
 * are handled. Each listener appends its letter to one shared log, so the string a broadcast
 * leaves is the call order.
 */
#include "Game/Frameworks/Observer/Messenger.h"

#include <gmock/gmock.h>

namespace {
constexpr EventKey Key = EventKey::Test;

class Listener final : public Engine::Lifetime {
public:
    Listener(std::string& calls, char letter) : log(calls), name(letter) {}

    void Hear() { log += name; }
    using Lifetime::EndLife;

private:
    std::string& log;
    char name;
};

class Bus : public testing::Test {
protected:
    std::string Broadcast() {
        Messenger::Broadcast<Key>();
        // Hands over the log and empties it, so each broadcast is judged alone.
        return std::exchange(log, {});
    }
    static void Add(Listener& listener, bool permanent = false, int order = Messenger::DefaultOrder) {
        Messenger::AddListener<Key>(&listener, &Listener::Hear, permanent, order);
    }

    std::string log;
    Listener a{log, 'A'}, b{log, 'B'}, c{log, 'C'}, d{log, 'D'};
};

TEST_F(Bus, TheFirstListenerIsCalledLastAndPermanentOnesAfterIt) {
    for (Listener* listener : {&a, &b, &c, &d}) {
        Add(*listener);
    }
    EXPECT_EQ(Broadcast(), "BCDA");
    Add(d, false, 0);
    Add(c, Messenger::Permanent);
    // D is registered twice, and order 0 puts that entry ahead of the default ones. C's permanent
    // entry comes last.
    EXPECT_EQ(Broadcast(), "DBCDAC");
    Messenger::RemoveListener<Key>(&d, &Listener::Hear);
    // A is not registered as permanent, so this removes nothing and A is still heard.
    Messenger::RemoveListener<Key>(&a, &Listener::Hear, Messenger::Permanent);
    EXPECT_EQ(Broadcast(), "BCDAC");
    Messenger::Cleanup(false);
    EXPECT_EQ(Broadcast(), "C");
}

TEST_F(Bus, ChangesCountFromTheNextBroadcastButADestroyedListenerIsSkippedAtOnce) {
    Add(a);
    Messenger::AddListener<Key>(&d, [&] {
        Messenger::RemoveListeners(&a);
        Messenger::RemoveListeners(&d);
        b.EndLife();
        Add(c);
    });
    Add(b);
    // A was removed and C added while the broadcast ran, so A is still called and C is not yet. B
    // has ended its life and is skipped at once.
    EXPECT_EQ(Broadcast(), "A");
    EXPECT_EQ(Broadcast(), "C");
}

TEST_F(Bus, AFailureEndsTheBroadcastAndReachesItsSender) {
    Add(a);
    Add(b, Messenger::Permanent);
    Messenger::AddListener<Key>(&c, [] { Engine::Fail("no"); });
    EXPECT_THROW(Broadcast(), std::runtime_error);
    Messenger::RemoveListeners(&c);
    // The failing listener ran before both others, so nothing was logged until now.
    EXPECT_EQ(Broadcast(), "AB");

    Messenger::AddListener<EventKey::OnGetMoreTime>(&a, [](int) {});
    EXPECT_ANY_THROW(Messenger::Broadcast(EventKey::OnGetMoreTime));
}

}  // namespace
