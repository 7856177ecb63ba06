/*
 * Settles which versus level a match is built from. ForNewRoom puts the maker's own level into the
 * properties of a new room, and ApplyInRoom reads it back through Chosen and applies that level's
 * setup.
 */
#include "match/RoomLevel.h"

#include <algorithm>

#include "match/LevelCatalogue.h"
#include "match/MConstants.h"
#include "match/MatchSetup.h"
#include "match/MultiPlayerGame.h"
#include "services/net/NetworkClient.h"

namespace stel {

namespace {
int VersusLevelCount() {
    return LevelCatalogue::Count(MatchSetup::For(MatchKind::Versus, 1));
}
}  // namespace

int32_t RoomLevel::Own(int32_t levelNumber, int levelCount) {
    // std::clamp needs its low bound no higher than its high one, so a count below 1 is handled
    // first. With 10 levels, 14 becomes 10 and 0 becomes 1.
    return levelCount < 1 ? levelNumber : std::clamp(levelNumber, 1, levelCount);
}

int32_t RoomLevel::Chosen(const PropertyTable& room, int32_t ownLevel, int levelCount) {
    const std::optional<int32_t> level = TryGet<int32_t>(room, MultiPlayerGame::VERSUS_LEVEL);
    // A room level out of range is passed over, not clamped: with 10 levels, a room naming 14
    // gives the player's own level.
    if (level && *level >= 1 && *level <= levelCount) return *level;
    return Own(ownLevel, levelCount);
}

PropertyTable RoomLevel::ForNewRoom() {
    return {{MultiPlayerGame::VERSUS_LEVEL, Own(MConstants::CurrentLevelNumber, VersusLevelCount())}};
}

// Offline matches, rush and the ladder keep the player's own level.
void RoomLevel::ApplyInRoom() {
    const NetworkClient& client = NetworkClient::Instance();
    const NetRoom* room = client.CurrentRoom();
    if (!client.InRoom() || client.OfflineMode() || !room) return;
    if (MultiPlayerGame::isSinglePlayer || MultiPlayerGame::isRushMode) return;
    const int32_t level = Chosen(room->customProperties, MConstants::CurrentLevelNumber, VersusLevelCount());
    MatchSetup::For(MatchKind::Versus, level).Apply();
}

}  // namespace stel
