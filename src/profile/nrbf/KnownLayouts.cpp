/*
 * Reads a sample stream with the ordinary reader and keeps one entry per class layout found in it,
 * together with the places in its metadata where library ids stand. The entries point into the
 * sample's bytes and view, so Learn stores both for as long as the entries live. A stream that
 * does not read leaves nothing behind.
 */
#include "profile/nrbf/KnownLayouts.h"

#include "profile/nrbf/ByteReader.h"
#include "profile/nrbf/NrbfReader.h"

namespace stel::nrbf {
namespace {

// The library ids in metadata that has been read once already: the class name, the member count and
// names, a type byte per member, then each member's additional type information in member order.
std::vector<KnownLayouts::LibraryId> LibraryIds(const LayoutView& layout, std::span<const MemberView> members) {
    std::vector<KnownLayouts::LibraryId> ids;
    ByteReader in({reinterpret_cast<const uint8_t*>(layout.metadata.data()), layout.metadata.size()});
    in.String();
    in.I32();
    for (size_t i = 0; i < members.size(); ++i)
        in.String();
    in.Bytes(members.size(), "member types");
    for (size_t i = 0; i < members.size(); ++i) {
        switch (members[i].type.binaryType) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                in.U8();
                break;
            case BinaryType::SystemClass:
                in.String();
                break;
            case BinaryType::Class:
                in.String();
                // Noted before the id is read, so it is the position of the id's first byte;
                // SameBytes leaves out the four bytes from there.
                ids.push_back({static_cast<uint32_t>(in.Offset()), static_cast<uint32_t>(i)});
                in.I32();
                break;
            default:
                break;
        }
    }
    return ids;
}

}  // namespace

bool KnownLayouts::Learn(std::vector<uint8_t> stream) {
    // On the heap, so that growth of samples_ moves only the pointer and the view that the entries
    // point into stays where it is.
    auto sample = std::make_unique<Sample>();
    sample->bytes = std::move(stream);
    ViewResult read = NrbfReader::ReadView(sample->bytes);
    if (!read.view) return false;
    sample->view = std::move(read.view);
    const StreamView& view = *sample->view;
    for (size_t i = 0; i < view.LayoutCount(); ++i) {
        const LayoutView& layout = view.Layout(static_cast<uint32_t>(i));
        const std::span<const MemberView> members = view.Members(layout);
        known_.push_back({&layout, members, LibraryIds(layout, members)});
    }
    samples_.push_back(std::move(sample));
    return true;
}

}  // namespace stel::nrbf
