#pragma once

namespace stel {

class MobileUtilities {
public:
    // True unless running inside a scene editor; this game ships without one.
    static bool IsOnMobile() { return true; }
};

}  // namespace stel
