#pragma once
// A picture a widget shows: either RGBA pixels or the id of a picture the renderer paints itself (flags,
// avatars, icons). Shared between widgets through std::shared_ptr; never changed once handed out.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace stel {

struct Sprite {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4 bytes, rows from the top; empty when procedural
    std::string proceduralId;          // what the renderer paints when there are no pixels

    bool isProcedural() const { return pixels.empty() && !proceduralId.empty(); }

    static std::shared_ptr<const Sprite> Procedural(std::string name, std::string id, int width, int height) {
        auto s = std::make_shared<Sprite>();
        s->name = std::move(name);
        s->proceduralId = std::move(id);
        s->width = width;
        s->height = height;
        return s;
    }
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace stel
