#pragma once

namespace stel {

// Editing keys the focused input field understands.
enum class EditKey : int { Backspace, Delete, Left, Right, Home, End, Submit };

}  // namespace stel
