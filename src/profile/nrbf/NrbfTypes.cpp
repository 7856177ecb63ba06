/*
 * Finds a member's position by scanning in layout order, so the first of equal names wins.
 */
#include "profile/nrbf/NrbfTypes.h"

namespace stel::nrbf {

int ClassLayout::IndexOf(std::string_view memberName) const {
    for (size_t i = 0; i < members.size(); ++i) {
        if (members[i].name == memberName) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace stel::nrbf
