/*
 * Grows the id table and looks up ids, strings and members for a stream read in place.
 */
#include "profile/nrbf/StreamView.h"

#include <algorithm>

namespace stel::nrbf {

// Insert passes only ids up to denseLimit_, so the cap still covers at. From 64 slots, id 70 grows
// the table to 128, or to denseLimit_ + 1 if that is less; kNone marks the new slots free.
void IdIndex::Grow(size_t at) {
    const size_t grown = std::max({at + 1, 2 * dense_.size(), kFirstDenseSize});
    dense_.resize(std::min(grown, denseLimit_ + 1), kNone);
}

uint32_t IdIndex::FindSparse(int32_t id) const {
    if (id > 0 && static_cast<size_t>(id) <= denseLimit_) return kNone;  // dense, not yet seen
    const auto found = sparse_.find(id);
    return found == sparse_.end() ? kNone : found->second;
}

std::optional<std::string_view> StreamView::FindString(const ValueView& value) const {
    const ObjectView* object = FindKind(value, ObjectView::Kind::String);
    if (!object) return std::nullopt;
    return Text(*object);
}

int StreamView::IndexOf(const LayoutView& layout, std::string_view name, size_t expected) const {
    return nrbf::IndexOf(Members(layout), name, expected);
}

int IndexOf(std::span<const MemberView> members, std::string_view name, size_t expected) {
    // A wrong or out-of-range guess costs only the scan below.
    if (expected < members.size() && members[expected].name == name) return static_cast<int>(expected);
    for (size_t i = 0; i < members.size(); ++i) {
        if (members[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace stel::nrbf
