/*
 * Gives the player an id and keeps the name and the count of days. A check-in compares the stored
 * day with today, tells the listeners and saves last.
 */
#include "Game/DataManagement/UserData.h"

#include "Engine/Core/Random.h"
#include "Game/DataManagement/Archive.h"
#include "Game/DataManagement/TimeManager.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Platform/Host.h"

namespace DataManagement {
namespace {

/// A version 4 GUID. It has a stream of its own, so that a first run draws the same game as a later one.
std::string NewGuid() {
    Engine::RandomStream random(~Platform::ThisDevice().RandomSeed());
    std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& digit : guid) {
        if (digit == 'x' || digit == 'y') {
            // The upper bounds are exclusive: `x` becomes 0 to f, and `y` becomes 8 to b, as the
            // variant digit of a version 4 GUID requires.
            digit = "0123456789abcdef"[digit == 'x' ? random.Range(0, 16) : random.Range(8, 12)];
        }
    }
    return guid;
}

}  // namespace

void UserData::Members(Archive& archive) {
    archive("day", day).OrNull("lastCheckInDate", lastCheckInDate)("id", id).OrNull("UserName", userName);
}

void UserData::Init() {
    id = NewGuid();
}

void UserData::OnLoaded() {
    if (id.empty()) {
        Init();
    }
}

void UserData::SetUserName(std::string name) {
    userName = std::move(name);
    onUpdate(*this);
    Save();
}

void UserData::CheckIn() {
    // Must be worked out before the date is overwritten below. The first check-in ever has an
    // empty date and does not raise `day`.
    const bool isNewDay = !lastCheckInDate.empty() && !TimeManager::IsToday(lastCheckInDate);
    lastCheckInDate = TimeManager::TodayText();
    if (isNewDay) {
        ++day;
        Messenger::Broadcast<EventKey::OnFirstLoginOfDay>();
    }
    Messenger::Broadcast<EventKey::OnCheckedIn>();
    Save();
}

}  // namespace DataManagement
