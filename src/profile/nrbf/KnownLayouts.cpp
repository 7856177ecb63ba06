#include "profile/nrbf/KnownLayouts.h"

#include <algorithm>

#include "profile/nrbf/NrbfReader.h"

namespace stel::nrbf {

bool KnownLayouts::Learn(std::vector<uint8_t> stream) {
    auto sample = std::make_unique<Sample>();
    sample->bytes = std::move(stream);
    ViewResult read = NrbfReader::ReadView(sample->bytes);
    if (!read.view) return false;
    sample->view = std::move(read.view);
    const StreamView& view = *sample->view;
    for (size_t i = 0; i < view.LayoutCount(); ++i) {
        const LayoutView& layout = view.Layout(static_cast<uint32_t>(i));
        const std::span<const MemberView> members = view.Members(layout);
        const bool namesLibrary = std::any_of(members.begin(), members.end(), [](const MemberView& member) {
            return member.type.binaryType == BinaryType::Class;
        });
        if (!namesLibrary) known_.push_back({&layout, members});
    }
    samples_.push_back(std::move(sample));
    return true;
}

}  // namespace stel::nrbf
