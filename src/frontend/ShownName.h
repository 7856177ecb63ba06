#pragma once
// A player's name as the screens show it. A name longer than a player may choose here (a rival's, sent
// by another build) is cut to that many characters, the last one an ellipsis, so that it fits the boxes
// made for names.
#include <string>
#include <string_view>

namespace stel {

class ShownName {
public:
    static std::string Of(std::string_view name);
};

}  // namespace stel
