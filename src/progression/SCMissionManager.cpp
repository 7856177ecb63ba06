/*
 * Keeps mission progress and claims in PlayerPrefs and builds the missions screen from them. The
 * static half needs no screen: matches and adverts raise counters through SaveMissionData, and the
 * badge asks CountClaimable. The instance copies in the stored daily set, makes the rows, and on
 * each showing runs CheckNoMissionComplete, which rotates the daily set when a day has passed,
 * then repaints the rows and the count. A row calls the same method after a claim.
 */
#include "progression/SCMissionManager.h"

#include <algorithm>

#include "analytics/LumenAnalyticsScript.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match/MConstants.h"
#include "match/MultiPlayerGame.h"
#include "progression/MissionTime.h"
#include "progression/SCMissionUIItem.h"

namespace stel {

namespace {

// The key holds the kind alone, so missions of one kind share a counter and a claim flag whichever
// group they are in.
std::string CountKey(MISSIONS kind) {
    return SCMissionManager::MissionCount + MissionName(kind);
}
std::string ClaimKey(MISSIONS kind) {
    return SCMissionManager::IsClaimed + MissionName(kind);
}

void WriteRotationTime(WallClock::TimePoint moment) {
    PlayerPrefs::SetString(SCMissionManager::MissionTimeKey, MissionTime::Format(moment));
    PlayerPrefs::Save();
}

}  // namespace

void SCMissionManager::SaveMissionData(MISSIONS missionType) {
    SaveMissionData(missionType, PlayerPrefs::GetInt(CountKey(missionType), 0) + 1);
}

// Stores Value as the new count instead of adding to it; the one-argument overload reads the
// count, adds one and comes here.
void SCMissionManager::SaveMissionData(MISSIONS missionType, int Value) {
    PlayerPrefs::SetInt(CountKey(missionType), Value);
    PlayerPrefs::Save();
}

// Losses and multiplayer matches count for nothing. Winning the last ladder level raises two
// counters, COMPLETE_LEVELS and PLAY_BOSS_LEVEL, so the level number must still be that of the
// match just won.
void SCMissionManager::CountMatch(bool won) {
    if (!won || !MultiPlayerGame::isSinglePlayer) return;
    SaveMissionData(MISSIONS::COMPLETE_LEVELS);
    if (MConstants::CurrentLevelNumber >= MConstants::MAX_LEVELS) SaveMissionData(MISSIONS::PLAY_BOSS_LEVEL);
}

int SCMissionManager::getMissionCount(const SCMission& missionItem) {
    return PlayerPrefs::GetInt(CountKey(missionItem.itemMission), 0);
}

bool SCMissionManager::IsItemClaimed(const SCMission& missionItem) {
    return PlayerPrefs::GetInt(ClaimKey(missionItem.itemMission), 0) == 1;
}

bool SCMissionManager::IsClaimable(const SCMission& missionItem) {
    return getMissionCount(missionItem) >= missionItem.countToGetreward && !IsItemClaimed(missionItem);
}

int SCMissionManager::CountClaimable(const std::vector<const std::vector<SCMission>*>& groups) {
    int count = 0;
    for (const auto* group : groups)
        count += static_cast<int>(std::count_if(group->begin(), group->end(), IsClaimable));
    return count;
}

int SCMissionManager::StoredDailySet() {
    const int stored = PlayerPrefs::GetInt(MissionID, 0) % 3;
    // C++ keeps the sign in a remainder: a stored -1 stays -1 and becomes 2 here, so the result
    // can index three sets.
    return stored < 0 ? stored + 3 : stored;
}

std::string SCMissionManager::BadgeText(int claimable) {
    return claimable <= 0 ? "!" : std::to_string(claimable);
}

void SCMissionManager::Awake() {
    // A restart shows the set the last rotation chose, not always the first one.
    currentMissionId = StoredDailySet();
    // CreateItems reads dailyMission, so the set has to be copied in first.
    UseDailySet(currentMissionId);
    CreateItems();
}

void SCMissionManager::OnEnable() {
    if (LumenAnalyticsScript::instance) LumenAnalyticsScript::instance->AddQuantaEvent("MissionScreen");
    CheckNoMissionComplete();
}

void SCMissionManager::CreateItems() {
    // Only the daily rows are remembered separately, because a rotation replaces them while the
    // weekly and special rows stay.
    dailyItems_ = CreateGroup(dailyMission, dailyMissionRectTransform.get());
    CreateGroup(weeklyMission, weeklyMissionRectTransform.get());
    CreateGroup(specialMission, specialMissionRectTransform.get());
}

std::vector<SCMissionUIItem*> SCMissionManager::CreateGroup(const std::vector<SCMission>& group,
                                                            RectTransform* container) {
    std::vector<SCMissionUIItem*> made;
    if (!itemTemplate || !container) return made;
    for (const SCMission& mission : group) {
        GameObject* row = GameObject::Instantiate(itemTemplate.get(), container->transform());
        row->transform()->SetLocalScale(Vector3::one());
        auto* item = row->GetComponent<SCMissionUIItem>();
        if (!item) continue;
        // SetData reads the mission and the manager, so both are assigned before it runs.
        item->missionItem = mission;
        item->sCMissionManager = this;
        item->SetData();
        made.push_back(item);
    }
    items_.insert(items_.end(), made.begin(), made.end());
    return made;
}

int SCMissionManager::LatDailyMissionTime() {
    const WallClock::TimePoint now = WallClock::Now();
    const std::string stored = PlayerPrefs::GetString(MissionTimeKey);
    const auto parsed = stored.empty() ? std::nullopt : MissionTime::Parse(stored);
    if (parsed) {
        lastMissionSaveTime = *parsed;
    } else {
        // Missing or unreadable: the period starts now, and the text is made readable so the
        // rotation cannot stop for good.
        lastMissionSaveTime = now;
        WriteRotationTime(now);
    }
    ShowRemainingTime();
    // Hours are cut to whole days: 23 hours give 0, 24 give 1 and 50 give 2.
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::hours>(now - lastMissionSaveTime).count() / 24);
}

void SCMissionManager::ShowRemainingTime() {
    const auto remaining = std::chrono::duration_cast<std::chrono::seconds>(
        lastMissionSaveTime + missionDuration - WallClock::Now());
    if (remaining.count() <= 0) {
        Debug::Log("Mission has already refreshed!");
        return;
    }
    // Counted down to the minute, so a full day left reads 23h 59m.
    const long long shown = remaining.count() - 1;
    // With 7500 seconds left, shown is 7499, which gives 2 hours and 4 minutes.
    const std::string text = std::to_string(shown / 3600 % 24) + "h " + std::to_string(shown / 60 % 60) + "m";
    SetTextIfAlive(dailMissiontime, text);
    Debug::Log("Time until next mission refresh: " + text);
}

void SCMissionManager::CheckNoMissionComplete() {
    // Rotates one step however many days have passed. LatDailyMissionTime has to run on each
    // check, as it also loads the saved moment.
    if (LatDailyMissionTime() >= 1) RotateDailySet();
    UseDailySet(currentMissionId);
    for (SCMissionUIItem* item : items_)
        item->SetData();
    missionCount = CountClaimable({&dailyMission, &weeklyMission, &specialMission});
    SetTextIfAlive(missionCountText, BadgeText(missionCount));
}

void SCMissionManager::RotateDailySet() {
    currentMissionId = (PlayerPrefs::GetInt(MissionID, 0) + 1) % 3;
    if (currentMissionId < 0) currentMissionId += 3;
    PlayerPrefs::SetInt(MissionID, currentMissionId);
    UseDailySet(currentMissionId);
    // dailyMission is already the incoming set here, so its kinds start again from zero and
    // unclaimed before ShowDailyItems paints the new rows from those keys.
    for (const SCMission& mission : dailyMission) {
        PlayerPrefs::SetInt(CountKey(mission.itemMission), 0);
        PlayerPrefs::SetInt(ClaimKey(mission.itemMission), 0);
    }
    // The save inside this call also flushes the set number and the cleared counters written
    // above.
    WriteRotationTime(WallClock::Now());
    ShowDailyItems();
}

void SCMissionManager::UseDailySet(int index) {
    dailyMission = index == 1 ? dailyMission2 : index == 2 ? dailyMission3 : dailyMission1;
}

void SCMissionManager::ShowDailyItems() {
    for (SCMissionUIItem* item : dailyItems_) {
        // Taken out of items_ first, as CheckNoMissionComplete walks that list right after a
        // rotation and must not meet a destroyed row.
        std::erase(items_, item);
        Object::Destroy(item->gameObject());
    }
    dailyItems_ = CreateGroup(dailyMission, dailyMissionRectTransform.get());
}

void SCMissionManager::PlayCointEffect(RectTransform* rectTransform) {
    if (!particle3d || !rectTransform) return;
    if (auto* burst = particle3d->GetComponent<RectTransform>())
        burst->MoveCentreTo(rectTransform->GetWorldRect().center());
    particle3d->SetActive(false);  // a burst already playing starts over
    particle3d->SetActive(true);
}

void SCMissionManager::SetDayTest() {
    WriteRotationTime(WallClock::Now() - missionDuration);
}

}  // namespace stel
