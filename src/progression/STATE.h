#pragma once
#include <cstdint>

namespace stel {

// Where one island object stands: waiting, being built, or popping in as the next to build.
enum class STATE : std::int32_t { IDLE = 0, BUILD = 1, FROM_ZERO = 2 };

}  // namespace stel
