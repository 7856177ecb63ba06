// The layout check on small screens built to show one fault each, and on the layouts it must let pass:
// a dialog over a dimmed screen, a lock over a button's own caption, a scroll view cut by its viewport.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/render/LayoutCheck.h"
#include "engine/render/PictureLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace stel {
namespace {

// Builds screens on the fixture's canvas and gathers what LayoutCheck::Run finds on them.
// Positions are offsets from the parent's centre with y upwards, and the canvas is treated as 1920
// x 1080, so its edges lie at 960 and 540 from the middle.
class LayoutCheckTest : public testing::UiFixture {
public:
    // Labels take no raycasts, so a caption does not come between the pointer and its button. The
    // text is centred unless the caller changes the alignment through the returned pointer.
    Text* Label(const std::string& name, Component* parent, Vector2 pos, Vector2 size,
                const std::string& text, int fontSize = 40) {
        auto* label = Make(name, parent, pos, size)->gameObject()->AddComponent<Text>();
        label->text = text;
        label->fontSize = fontSize;
        label->alignment = TextAnchor::MiddleCenter;
        label->raycastTarget = false;
        return label;
    }
    Image* Picture(const std::string& name, Component* parent, Vector2 pos, Vector2 size,
                   const std::string& picture, float alpha = 1.0f) {
        Image* image = Panel(name, parent, pos, size);
        image->sprite = PictureLibrary::Sprite(picture);
        image->color.a = alpha;
        image->raycastTarget = false;
        return image;
    }
    // The name serves as the caption too. Its font size is 45% of the height, cut to a whole
    // number: a height of 96 gives 43. Picture turns raycasts off, so the face has to turn them on
    // again to be pressed.
    Button* Press(const std::string& name, Component* parent, Vector2 pos, Vector2 size) {
        Image* face = Picture(name, parent, pos, size, "button");
        face->raycastTarget = true;
        Label("Caption", face, {}, size, name, static_cast<int>(size.y * 0.45f));
        return face->gameObject()->AddComponent<Button>();
    }
    // A dialog box on a dimming veil over a screen with a label and a button of its own.
    Image* Dialog(float boxAlpha = 1.0f) {
        Label("ScreenTitle", canvas, {0, 300}, {900, 100}, "SELECT MODE", 72);
        Press("PLAY", canvas, {0, -300}, {400, 120});
        Image* veil = Picture("Veil", canvas, {}, {1920, 1080}, "white", 0.6f);
        veil->raycastTarget = true;
        Image* box = Picture("Box", canvas, {}, {980, 560}, "panel", boxAlpha);
        // Title, YES and NO become the box's children 0, 1 and 2. A case below fetches NO by that
        // index, so this order has to hold.
        Label("Title", box, {0, 200}, {900, 90}, "SETTINGS", 64);
        Press("YES", box, {-180, -190}, {300, 96});
        Press("NO", box, {180, -190}, {300, 96});
        return box;
    }
    // An empty string means that no fault was found; otherwise a failed comparison prints each
    // fault in its own brackets.
    static std::string Faults() {
        std::string out;
        for (const LayoutFault& f : LayoutCheck::Run())
            out += "[" + f.ToString() + "]";
        return out;
    }
};

TEST_F(LayoutCheckTest, ADialogOverADimmedScreenHoldsTogether) {
    // The box reaches down to y = -280 and PLAY spans -360 to -240, so the dialog covers part of a
    // button beneath it, and that has to pass.
    Dialog();
    EXPECT_EQ(Faults(), "");
}

struct Broken {
    const char* what;
    // Spoils a finished dialog that has no fault of its own; it gets the fixture for its Label,
    // Picture and Press helpers.
    std::function<void(LayoutCheckTest&, Image* box)> build;
    const char* rule;
    const char* subject;  // the start of the fault's element
};

class LayoutFaultTest : public LayoutCheckTest, public ::testing::WithParamInterface<Broken> {};

TEST_P(LayoutFaultTest, IsFoundAndNamed) {
    GetParam().build(*this, Dialog());
    const std::vector<LayoutFault> faults = LayoutCheck::Run();
    const bool found = std::any_of(faults.begin(), faults.end(), [](const LayoutFault& f) {
        // rfind from position 0 tests for a prefix. One fault with the right rule and subject is
        // enough; others may be reported beside it.
        return f.rule == GetParam().rule && f.subject.rfind(GetParam().subject, 0) == 0;
    });
    EXPECT_TRUE(found) << GetParam().what << ": " << Faults();
}

INSTANTIATE_TEST_SUITE_P(
    Faults, LayoutFaultTest,
    ::testing::Values(
        Broken{"a message longer than its box",
               [](LayoutCheckTest& t, Image* box) {
                   // 32 characters at size 40 are too long for one line of 300, and a height of 50
                   // has no room for a second.
                   t.Label("Message", box, {0, 40}, {300, 50}, "Applying the quality setting now");
               },
               LayoutCheck::Spills, "Message"},
        Broken{"a caption and its figure with no room between",
               [](LayoutCheckTest& t, Image* box) {
                   // The two boxes only share the edge x = 0, but one text ends at that edge and
                   // the other starts there, so the words touch.
                   t.Label("Caption", box, {-100, 40}, {200, 60}, "YOU NEED")->alignment =
                       TextAnchor::MiddleRight;
                   t.Label("Figure", box, {100, 40}, {200, 60}, "4300")->alignment = TextAnchor::MiddleLeft;
               },
               LayoutCheck::MeetsLabel, "Caption"},
        Broken{"a coin icon over the start of its price",
               [](LayoutCheckTest& t, Image* box) {
                   // The price starts at its box's left edge, 40 - 90 = -50, while the coin spans
                   // -85 to 5 and so covers its first 55 units.
                   t.Label("Price", box, {40, 40}, {180, 60}, "1500")->alignment = TextAnchor::MiddleLeft;
                   t.Picture("Coin", box, {-40, 40}, {90, 90}, "white");
               },
               LayoutCheck::MeetsPicture, "Price"},
        Broken{
            "a button hanging out of its dialog",
            [](LayoutCheckTest&, Image* box) {
                // NO is 300 wide, so at x = 400 it reaches 550, 60 past the box's edge at 490 but
                // still well within the screen.
                box->transform()->GetChild(2)->gameObject()->GetComponent<RectTransform>()->anchoredPosition =
                    {400, -190};
            },
            LayoutCheck::OutsidePanel, "NO"},
        Broken{"a fold-out link over a button",
               [](LayoutCheckTest& t, Image* box) {
                   // MORE spans x from -90 to 210 and YES from -330 to -30, which makes an overlap
                   // 60 wide.
                   t.Press("MORE", box, {60, -170}, {300, 96});
               },
               LayoutCheck::OnButton, "YES"},
        Broken{"a button past the screen's right edge",
               [](LayoutCheckTest& t, Image*) {
                   // The right edge comes to 900 + 150 = 1050, 90 past the screen's 960.
                   t.Press("RANGES", t.canvas, {900, 450}, {300, 96});
               },
               LayoutCheck::OffScreen, "RANGES"},
        Broken{"a half-clear pop-up over the screen's text",
               [](LayoutCheckTest& t, Image* box) {
                   // The pop-up spans y from -90 to 210 and the dialog's title 155 to 245, so the
                   // title's lower part shows through at alpha 0.8. The pop-up's own title cannot
                   // pass for it, as its name does not begin with "Title".
                   Image* popup = t.Picture("Popup", box, {0, 60}, {900, 300}, "panel", 0.8f);
                   t.Label("PopupTitle", popup, {0, -60}, {800, 90}, "NEW RIFLE UNLOCKED!", 60);
               },
               LayoutCheck::SeeThrough, "Title"}));

TEST_F(LayoutCheckTest, AnOpaquePopUpHidesTheTextUnderIt) {
    // Spanning y from 0 to 300 at full alpha, the pop-up covers the whole of the title at 155 to
    // 245.
    Image* popup = Picture("Popup", Dialog(), {0, 150}, {940, 300}, "panel");
    Label("PopupTitle", popup, {0, 0}, {800, 90}, "NEW RIFLE UNLOCKED!", 60);
    EXPECT_EQ(Faults(), "");
}

TEST_F(LayoutCheckTest, AButtonsOwnLockMayLieOverItsCaption) {
    Button* level = Press("7", canvas, {0, 0}, {170, 150});
    // The lock is half clear over text, much like the faulty pop-up, but here it is a child of the
    // button whose caption it covers.
    Picture("Lock", level, {}, {170, 150}, "button", 0.75f);
    Picture("LockIcon", level, {0, -30}, {56, 56}, "white");
    EXPECT_EQ(Faults(), "");
}

TEST_F(LayoutCheckTest, AScrollViewsCardsMayRunOutOfItsViewportButTheViewportStaysOnScreen) {
    Image* view = Picture("Strip", canvas, {0, 0}, {1600, 600}, "white", 0.0f);
    view->gameObject()->AddComponent<RectMask2D>();
    for (int i = 0; i < 5; ++i) {
        // The centres run from -880 to 880 in steps of 440, so the outer cards reach 1080, past
        // both the viewport's 800 and the screen's 960.
        Image* card = Picture("Card" + std::to_string(i), view, {(i - 2) * 440.0f, 0}, {400, 520}, "panel");
        Press("PLAY" + std::to_string(i), card, {0, -150}, {280, 110});
    }
    EXPECT_EQ(Faults(), "");
    // The viewport itself now reaches 1200 to each side, and no mask above it excuses that.
    view->GetComponent<RectTransform>()->sizeDelta = {2400, 600};
    EXPECT_NE(Faults().find(LayoutCheck::OffScreen), std::string::npos);
}

// A long list opens only as far as the screen has room, and scrolls for the rest.
TEST_F(LayoutCheckTest, AnOpenListStaysOnTheScreen) {
    auto* list = Widget<Dropdown>("Countries", canvas, {0, -200}, {600, 90});
    // Even at 5 units a row, 250 rows would need 1250, more than the screen's height of 1080.
    for (int i = 0; i < 250; ++i)
        list->options.push_back({"Country " + std::to_string(i), nullptr});
    list->Show();
    // A list that stayed closed could pass the check below without showing anything, so its
    // opening is asserted first.
    ASSERT_TRUE(list->isExpanded());
    EXPECT_EQ(Faults(), "");
    EXPECT_GE(list->ListRect().y, 0.0f);
}

}  // namespace
}  // namespace stel
