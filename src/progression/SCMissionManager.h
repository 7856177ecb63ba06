#pragma once
// The missions screen: the daily set in force (rotating once a day through three sets), the weekly and
// special groups, the countdown to the next rotation and the badge of claimable missions. Progress and
// claims live in the settings store, one counter and one claim flag per kind of mission.
#include <array>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/platform/WallClock.h"
#include "engine/ui/Sprite.h"
#include "progression/SCMission.h"

namespace stel {

class GameObject;
class RectTransform;
class Text;
class SCMissionUIItem;

class SCMissionManager : public MonoBehaviour {
public:
    static inline const std::string MissionCount = "MissionCount";
    static inline const std::string IsClaimed = "MissionClaimed";
    static inline const std::string MissionID = "MissionId";
    static inline const std::string MissionTimeKey = "Mission_time";

    std::vector<SpritePtr> missionSprites;  // by kind
    Ref<GameObject> itemTemplate;           // carries a SCMissionUIItem
    std::vector<SCMission> dailyMission;
    std::vector<SCMission> dailyMission1, dailyMission2, dailyMission3;
    Ref<Text> dailMissiontime;
    Ref<RectTransform> dailyMissionRectTransform, weeklyMissionRectTransform, specialMissionRectTransform;
    std::vector<SCMission> weeklyMission, specialMission;
    int missionCount = 0;
    Ref<GameObject> particle3d;  // coin burst at a claimed item
    Ref<GameObject> missionInfo;
    Ref<Text> missionCountText;
    std::function<void()> showNoVideo;  // the doubled claim's answer while no video can be shown
    int currentMissionId = 0;
    WallClock::TimePoint lastMissionSaveTime;
    std::chrono::hours missionDuration{24};

    void Awake() override;
    void OnEnable() override;

    static void SaveMissionData(MISSIONS missionType);
    static void SaveMissionData(MISSIONS missionType, int Value);
    // A settled match moves the missions it counts for: a ladder level won, and a ladder's last level.
    static void CountMatch(bool won);
    static int getMissionCount(const SCMission& missionItem);
    static bool IsItemClaimed(const SCMission& missionItem);
    static bool IsClaimable(const SCMission& missionItem);
    // Completed, unclaimed missions among these groups.
    static int CountClaimable(const std::vector<const std::vector<SCMission>*>& groups);
    // "!" when nothing waits, else the number.
    static std::string BadgeText(int claimable);
    // The daily set the last rotation chose, 0 to 2.
    static int StoredDailySet();

    void CheckNoMissionComplete();
    // Whole days since the last rotation; the countdown is shown on the way.
    int LatDailyMissionTime();
    void ShowRemainingTime();
    void PlayCointEffect(RectTransform* rectTransform);
    // Puts the last rotation a day back, so that the next showing rotates.
    void SetDayTest();
    const std::vector<SCMissionUIItem*>& Items() const { return items_; }

private:
    void CreateItems();
    std::vector<SCMissionUIItem*> CreateGroup(const std::vector<SCMission>& group, RectTransform* container);
    void RotateDailySet();
    void UseDailySet(int index);
    // The daily rows are made anew for the set a rotation brings in.
    void ShowDailyItems();

    std::vector<SCMissionUIItem*> items_;
    std::vector<SCMissionUIItem*> dailyItems_;
};

}  // namespace stel
