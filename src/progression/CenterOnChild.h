#pragma once
// Snaps a scroll view's strip of children so the one nearest the centre comes to rest in the middle,
// drawn larger than the others. Drags and wheel turns reach it through the scroll view on its object.
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace stel {

class ScrollRect;
class Transform;

enum class ScrollDir : int { Horizontal = 0, Vertical = 1 };

class CenterOnChild : public MonoBehaviour {
public:
    static constexpr float kSettledSpeed = 30.0f;

    ScrollDir Dir = ScrollDir::Horizontal;
    bool _isCentering = false;
    float MoveToCenterSpeed = 10.0f;
    float CenterScale = 1.0f;
    float UnCenterScale = 0.9f;
    Ref<ScrollRect> _scrollView;
    Ref<Transform> _content;
    bool waitForCentring = false;
    std::vector<float> _childrenPos;
    float _targetPos = 0.0f;
    float TimeToCenter = 0.0f;
    int _curCenterChildIndex = -1;

    void Awake() override;
    // Each showing centres the selected level.
    void OnEnable() override { SetCurrentLevel(); }
    void Update() override;

    // The child at the centre, or null.
    GameObject* CurCenterChildItem() const;
    // Centres the card of the selected versus level.
    void SetCurrentLevel();
    float FindClosestChildPos(float currentPos, int& curCenterChildIndex) const;
    void SetCellScale();
    float GetChildItemWidth(int index) const;
    float GetChildItemHeight(int index) const;

    void OnBeginDrag();
    void OnDrag();
    void OnEndDrag();
    // A wheel turn steps one child along.
    void OnScroll(float delta);

private:
    void FillChildrenPositions();
    float ContentPos() const;
    void SetContentPos(float pos);
    void TargetClosest();
};

}  // namespace stel
