/*
 * Turns a strip of children into a list of content offsets: each entry of _childrenPos is the
 * content position that puts one child in the middle of the view, measured in Awake. Showing the
 * object, dragging and wheel turns pick a _targetPos from that list together with
 * _curCenterChildIndex, and Update glides the content there while _isCentering is set. After a
 * drag, waitForCentring holds the glide back until the scroll view's own motion has slowed.
 * SetCellScale has to follow a change of target, or the wrong child stays large.
 */
#include "progression/CenterOnChild.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "profile/PlayerDataController.h"

namespace stel {

namespace {
constexpr float kSensitivityScale = 6.0f;
constexpr float kArrived = 0.01f;

int Axis(ScrollDir dir) {
    return dir == ScrollDir::Horizontal ? 0 : 1;
}
float Along(Vector2 v, ScrollDir dir) {
    return Axis(dir) == 0 ? v.x : v.y;
}
}  // namespace

void CenterOnChild::Awake() {
    _scrollView = GetComponent<ScrollRect>();
    if (!_scrollView) {
        Debug::LogError("ScrollRect is null");
        return;
    }
    if (_scrollView->content) _content = _scrollView->content->transform();
    // Centring an end child that is narrower than the view leaves empty space beside it, which a
    // bounded movement type would pull back.
    _scrollView->movementType = ScrollRect::MovementType::Unrestricted;
    _scrollView->onBeginDrag.AddListener([this](Vector2) { OnBeginDrag(); });
    _scrollView->onDrag.AddListener([this](Vector2) { OnDrag(); });
    _scrollView->onEndDrag.AddListener([this](Vector2) { OnEndDrag(); });
    _scrollView->onScroll.AddListener([this](Vector2 d) { OnScroll(Along(d, Dir)); });
    FillChildrenPositions();
}

float CenterOnChild::GetChildItemWidth(int index) const {
    auto* rect = _content->GetChild(index)->gameObject()->GetComponent<RectTransform>();
    return rect ? rect->rect().width : 0.0f;
}

float CenterOnChild::GetChildItemHeight(int index) const {
    auto* rect = _content->GetChild(index)->gameObject()->GetComponent<RectTransform>();
    return rect ? rect->rect().height : 0.0f;
}

// Appends without clearing, so a second call would double the list, and children added later have
// no entry. After either error the list stays empty, and FindClosestChildPos then answers 0 with
// index -1.
void CenterOnChild::FillChildrenPositions() {
    if (!_content) return;
    GameObject* content = _content->gameObject();
    auto* line = content->GetComponent<HorizontalOrVerticalLayoutGroup>();
    auto* grid = content->GetComponent<GridLayoutGroup>();
    if (!line && !grid) {
        Debug::LogError("LayoutGroup component is null");
        return;
    }
    const bool horizontal = Dir == ScrollDir::Horizontal;
    if (!grid && line->isVertical() == horizontal) {
        Debug::LogError(horizontal ? "Horizontal ScrollView is using VerticalLayoutGroup"
                                   : "Vertical ScrollView is using HorizontalLayoutGroup");
        return;
    }
    const float view = Along(_scrollView->GetComponent<RectTransform>()->rect().size(), Dir);
    const int n = _content->childCount();
    for (int i = 0; i < n; ++i) {
        const float w = horizontal ? GetChildItemWidth(i) : GetChildItemHeight(i);
        const float sign = horizontal ? -1.0f : 1.0f;  // a horizontal strip moves left to show the next child
        if (grid) {
            // In a grid the cell size stands in for the child's own size, and each child counts as
            // one cell further along Dir.
            const float cell = Along(grid->cellSize, Dir), gap = Along(grid->spacing, Dir);
            _childrenPos.push_back(i == 0 ? -sign * (view / 2 - cell / 2)
                                          : _childrenPos.back() + sign * (cell + gap));
        } else if (i == 0) {
            // The first offset is half the view less half the child; each later step is the
            // spacing plus half of both neighbours. For a horizontal view of 1000 with children
            // 300 wide and spacing 20 the list is 350, then 350 - (20 + 150 + 150) = 30, then
            // -290.
            _childrenPos.push_back(-sign * (view / 2 - w / 2));
        } else {
            const float previous = horizontal ? GetChildItemWidth(i - 1) : GetChildItemHeight(i - 1);
            _childrenPos.push_back(_childrenPos.back() + sign * (line->spacing + w / 2 + previous / 2));
        }
    }
}

GameObject* CenterOnChild::CurCenterChildItem() const {
    if (!_content || _curCenterChildIndex < 0 || _curCenterChildIndex >= _content->childCount())
        return nullptr;
    return _content->GetChild(_curCenterChildIndex)->gameObject();
}

float CenterOnChild::ContentPos() const {
    return Along(_scrollView->content->anchoredPosition, Dir);
}

void CenterOnChild::SetContentPos(float pos) {
    // The whole vector is read and written back so that the other axis keeps its value.
    Vector2 p = _scrollView->content->anchoredPosition;
    (Axis(Dir) == 0 ? p.x : p.y) = pos;
    _scrollView->content->anchoredPosition = p;
}

// The selected level's card is centred by its own position; an estimate from the first card's width
// alone drifts by the spacing with every card and would centre a neighbour further along the strip.
void CenterOnChild::SetCurrentLevel() {
    if (!_scrollView || !_content) return;
    const PlayerDataController* store = PlayerDataController::Instance.get();
    const int selected = store ? store->playerData.currentSelectLevelMultiPlayer : 1;
    if (store) _scrollView->scrollSensitivity = store->playerData.SensivityValue * kSensitivityScale;
    const int last = static_cast<int>(_childrenPos.size()) - 1;
    // Levels count from 1 and the list from 0; the clamp puts a level beyond the strip on its last
    // card.
    const float estimate = last >= 0 ? _childrenPos[std::clamp(selected - 1, 0, last)] : 0.0f;
    _targetPos = FindClosestChildPos(estimate, _curCenterChildIndex);
    _isCentering = true;
    SetCellScale();
}

// The positions are monotonic, so the walk stops at the first one that is no closer.
float CenterOnChild::FindClosestChildPos(float currentPos, int& curCenterChildIndex) const {
    curCenterChildIndex = -1;
    if (_childrenPos.empty()) return 0.0f;
    curCenterChildIndex = 0;
    float best = std::fabs(_childrenPos[0] - currentPos);
    for (int i = 1; i < static_cast<int>(_childrenPos.size()); ++i) {
        const float distance = std::fabs(_childrenPos[i] - currentPos);
        // With offsets 350, 30, -290 and a current position of -100 the distances are 450, 130 and
        // 190, so the walk stops at the third and answers 30 with index 1. A tie keeps the earlier
        // child.
        if (!(distance < best)) break;
        best = distance;
        curCenterChildIndex = i;
    }
    return _childrenPos[curCenterChildIndex];
}

void CenterOnChild::SetCellScale() {
    if (!_content) return;
    for (int i = 0; i < _content->childCount(); ++i) {
        // With an index of -1 no child matches, so all of them get UnCenterScale.
        const float s = i == _curCenterChildIndex ? CenterScale : UnCenterScale;
        _content->GetChild(i)->SetLocalScale({s, s, s});
    }
}

void CenterOnChild::TargetClosest() {
    _targetPos = FindClosestChildPos(ContentPos(), _curCenterChildIndex);
    SetCellScale();
}

void CenterOnChild::OnBeginDrag() {
    // Clearing the flag keeps Update from pulling against the drag. CurCenterChildItem answers
    // null until the next search picks a child.
    _isCentering = false;
    _curCenterChildIndex = -1;
}

void CenterOnChild::OnDrag() {
    TargetClosest();
    TimeToCenter = Time::time;
}

void CenterOnChild::OnEndDrag() {
    // Centring can't start yet, because the strip may still be gliding from the release; Update
    // waits for it to slow.
    waitForCentring = true;
}

void CenterOnChild::OnScroll(float delta) {
    if (_childrenPos.size() < 2 || delta == 0.0f) return;
    int index = _curCenterChildIndex < 0 ? 0 : _curCenterChildIndex;
    // The step counts from the child being headed for, not from where the content is now, so quick
    // wheel turns add up even in mid-glide.
    FindClosestChildPos(_targetPos, index);
    // The neighbour that lies the way the wheel moved the content.
    const float step = _childrenPos[1] - _childrenPos[0];
    // In a horizontal strip the offsets fall, so step is negative and a negative delta leads to
    // index + 1; in a vertical one a positive delta does. A turn past either end changes nothing.
    const int next = index + ((step > 0) == (delta > 0) ? 1 : -1);
    if (next < 0 || next >= static_cast<int>(_childrenPos.size())) return;
    _curCenterChildIndex = next;
    _targetPos = _childrenPos[next];
    _isCentering = true;
    SetCellScale();
}

void CenterOnChild::Update() {
    if (!_scrollView || !_scrollView->content) return;
    if (waitForCentring) {
        // The last of the glide is dropped, or it would carry the strip past the card it settled on.
        if (_scrollView->velocity.magnitude() <= kSettledSpeed) {
            _scrollView->StopMovement();
            _isCentering = true;
            waitForCentring = false;
        }
        // Runs on each waiting frame, so the large card changes as the strip glides by. On the
        // settling frame it comes after the stop and gives the glide below its final target.
        TargetClosest();
    }
    if (!_isCentering) return;
    const float pos = ContentPos();
    // Covers a share of the remaining gap each frame: at speed 10 and a frame of 0.02 s the share
    // is 0.2, so a gap of 320 shrinks to 256. The clamp keeps a long frame from overshooting, and
    // kArrived ends an approach that would otherwise creep on.
    SetContentPos(pos + (_targetPos - pos) * Mathf::Clamp(MoveToCenterSpeed * Time::deltaTime, 0.0f, 1.0f));
    if (std::fabs(_targetPos - ContentPos()) < kArrived) _isCentering = false;
}

}  // namespace stel
