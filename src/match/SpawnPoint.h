#pragma once
// Marks a place where a shooter may be created.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class SpawnPoint : public MonoBehaviour {};

}  // namespace stel
