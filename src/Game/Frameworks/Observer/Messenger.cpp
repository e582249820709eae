/*
 * Holds the bus's two tables, ordinary and permanent, as function statics made on first use, and
 * the removals that work without knowing a key's argument types.
 */
#include "Game/Frameworks/Observer/Messenger.h"

std::map<EventKey, Messenger::DelegateList>& Messenger::Table(bool permanent) {
    static std::map<EventKey, DelegateList> eventTable;
    static std::map<EventKey, DelegateList> permanentTable;
    return permanent ? permanentTable : eventTable;
}

void Messenger::RemoveListeners(const Engine::Lifetime* owner) {
    for (const bool permanent : {false, true}) {
        for (const auto& [key, list] : Table(permanent)) {
            // Empty for a key that only `RemoveListener` has touched; calling an empty
            // `std::function` throws.
            if (list.removeAll) {
                list.removeAll(owner);
            }
        }
    }
}

void Messenger::Cleanup(bool includePermanent) {
    Table(false).clear();
    if (includePermanent) {
        Table(true).clear();
    }
}
