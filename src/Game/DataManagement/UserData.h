#pragma once

#include "Game/DataManagement/SaveData.h"

namespace DataManagement {

class UserData final : public SaveData {
public:
    int day = 0;  ///< Days with a check-in, after the first.
    std::string lastCheckInDate;
    std::string id;  ///< A GUID that is made once.
    Event<UserData&> onUpdate;

    const std::string& UserName() const { return userName; }
    /// Saves.
    void SetUserName(std::string name);
    /// Announces a new day if it is one, announces the check-in, and saves.
    void CheckIn();

    std::string Key() const override { return SaveKey::UserData; }
    void Members(Archive& archive) override;
    void Init() override;
    void OnLoaded() override;

private:
    std::string userName;
};

}  // namespace DataManagement
