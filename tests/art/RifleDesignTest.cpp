// The catalogue rifles' designs: whole rifles, each its own, pointing down +z, painted from the side.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "art/RifleDesign.h"

namespace stel {
namespace {

// Rifle ids start at 1, so the loops run from 1 up to and including this number.
constexpr int kCatalogueRifles = 10;

// The pointer leads into the caller's vector and is null when no part has the name, so the vector
// must be kept in a variable for as long as the part is used.
const RiflePart* Find(const std::vector<RiflePart>& parts, const std::string& name) {
    auto it = std::find_if(parts.begin(), parts.end(), [&](const RiflePart& p) { return p.name == name; });
    return it == parts.end() ? nullptr : &*it;
}

TEST(RifleDesign, EveryCatalogueRifleIsWholeAndLooksItsOwn) {
    std::set<std::string> looks;
    for (int id = 1; id <= kCatalogueRifles; ++id) {
        const auto parts = RifleDesign::Parts(id);
        for (const char* name : {"Receiver", "Barrel", "Forend", "Stock", "ButtPad", "Grip", "ScopeTube",
                                 "ObjectiveLens", "EyepieceLens", "ScopeMount", "BoltHandle"})
            EXPECT_TRUE(Find(parts, name)) << "rifle " << id << " has no " << name;
        const RiflePart* barrel = Find(parts, "Barrel");
        const RiflePart* stock = Find(parts, "Stock");
        ASSERT_TRUE(barrel && stock);
        // Two rifles count as alike only if the number of parts, the barrel's scale along y, the
        // stock's red and the barrel's green all agree.
        std::string look = std::to_string(parts.size()) + "/" + std::to_string(barrel->scale.y) + "/" +
                           std::to_string(stock->color.r) + "/" + std::to_string(barrel->color.g);
        EXPECT_TRUE(looks.insert(look).second) << "rifle " << id << " looks like another";
    }
    // Ids past the catalogue start over: 11 is built like 1, compared here by the number of parts.
    EXPECT_EQ(RifleDesign::Parts(kCatalogueRifles + 1).size(), RifleDesign::Parts(1).size());
}

TEST(RifleDesign, EveryCatalogueRifleHasANameOfItsOwnThatFitsTheWeaponScreen) {
    std::set<std::string> names;
    for (int id = 1; id <= kCatalogueRifles; ++id) {
        const std::string name = RifleDesign::Name(id);
        EXPECT_FALSE(name.empty()) << "rifle " << id;
        EXPECT_LE(name.size(), 16u) << name;
        EXPECT_TRUE(names.insert(name).second) << name << " twice";
    }
    // Names start over as well, with a mark added: 13 takes the name of 3 and " Mk 2".
    EXPECT_EQ(RifleDesign::Name(kCatalogueRifles + 3), RifleDesign::Name(3) + " Mk 2");
}

TEST(RifleDesign, TheBarrelLiesAlongTheBoreAndEndsAtTheMuzzle) {
    for (int id = 1; id <= kCatalogueRifles; ++id) {
        const auto parts = RifleDesign::Parts(id);
        const RiflePart& barrel = *Find(parts, "Barrel");
        Vector3 along = Quaternion::Euler(barrel.euler) * Vector3::up();
        // The barrel's length runs along its own y axis, so its turned up vector must lie on z;
        // either direction will do.
        EXPECT_NEAR(std::abs(along.z), 1.0f, 1e-4f) << id;
        // The barrel reaches one whole scale.y from its centre, so that scale is half its length.
        EXPECT_NEAR(barrel.position.z + barrel.scale.y, RifleDesign::MuzzleEnd(id).z, 1e-4f) << id;
        for (const RiflePart& part : parts)
            EXPECT_LT(part.position.z, RifleDesign::MuzzleEnd(id).z) << id << " " << part.name;
        const RiflePart& butt = *Find(parts, "ButtPad");
        // The pad's scale is its full depth, so its rear face is half of it behind the centre.
        EXPECT_NEAR(butt.position.z - butt.scale.z / 2, -RifleDesign::StockEnd, 2e-3f) << id;
    }
}

TEST(RifleDesign, TheSideViewShowsTheRifleMuzzleRightOnClearCorners) {
    auto picture = RifleDesign::SideView(3, 512, 192);
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->width(), 512);
    for (auto [x, y] : {std::pair{0, 0}, {511, 0}, {0, 191}, {511, 191}})
        EXPECT_EQ(picture->GetPixel(x, y).a, 0) << x << "," << y;
    // Painted across most of the width: the butt on the left, the muzzle on the right.
    int left = 512, right = -1;
    for (int x = 0; x < 512; ++x)
        for (int y = 0; y < 192; ++y)
            if (picture->GetPixel(x, y).a > 128) left = std::min(left, x), right = std::max(right, x);
    EXPECT_LT(left, 40);
    EXPECT_GT(right, 470);
}

}  // namespace
}  // namespace stel
