/*
 * Looks up a session's level in its mode's table by CurrentLevel, not Level, so the answers still
 * fit the board after a win has moved Level on.
 */
#include "Game/Puzzle/Flow/Rounds.h"

#include "Game/Database/DatabaseService.h"
#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/Frameworks/Utilities/Enum.h"

namespace Game::Rounds {

const LevelEntity& LevelOf(const LevelSession& session) {
    const LevelEntity* row = Service::DatabaseService::GetLevelData(session.GameMode).GetLevel(session.CurrentLevel);
    if (!row) {
        Fail("{} has no level {}", EnumName(session.GameMode), session.CurrentLevel);
    }
    return *row;
}

int Count(const LevelSession& session) {
    return LevelOf(session).GetTotalMap(GlobalProperty::LevelPack(session.CurrentLevel));
}

bool IsLast(const LevelSession& session) {
    // With three rounds, SubLevel 2 is the last. A level with a single round ends with round 0.
    return session.SubLevel >= Count(session) - 1;
}

LevelEntity::RoomData Room(const LevelSession& session, int round) {
    return LevelOf(session).GetMap(round, GlobalProperty::LevelPack(session.CurrentLevel));
}

int TimeLimit(const LevelSession& session) {
    const LevelEntity::RoomData room = Room(session, session.SubLevel);
    // Zero in the table means that the room sets no limit of its own. The default then goes by
    // difficulty: 0 or less gets the normal time, 1 or more the hard one.
    if (room.timeLimit != 0) {
        return room.timeLimit;
    }
    return room.difficulty <= 0 ? GlobalProperty::NormalLevelTime() : GlobalProperty::HardLevelTime();
}

int TotalLevels(EGameMode mode) {
    return Service::DatabaseService::GetLevelData(mode).Total();
}

}  // namespace Game::Rounds
