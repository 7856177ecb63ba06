#pragma once
// Clips its subtree to its rectangle: the renderer cuts drawing there, and pointer hits outside it do not
// reach the widgets inside (the viewport of a scroll view carries one).
#include "engine/core/Behaviour.h"

namespace stel {

class RectMask2D : public Behaviour {};

}  // namespace stel
