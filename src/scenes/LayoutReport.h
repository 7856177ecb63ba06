#pragma once
// The layout faults of the screens showing, written as JSON for the layout checks: the screen's size in
// pixels and each fault with its rule, the element at fault and what it runs into.
#include <string>

namespace stel {

class LayoutReport {
public:
    // False when the file cannot be written.
    static bool Write(const std::string& path);
};

}  // namespace stel
