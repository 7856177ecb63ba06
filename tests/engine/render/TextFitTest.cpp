// Whether a label's text fits its box as it is drawn, and which of a canvas's showing labels spill over.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/TextFit.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/Harness.h"

namespace stel {
namespace {

struct FitCase {
    const char* text;
    Vector2 box;
    int fontSize;
    bool fits;
};

class TextFitTest : public ::testing::TestWithParam<FitCase> {
protected:
    testing::Harness h;
};

Text* Label(GameObject* parent, const FitCase& c) {
    GameObject* go = GameObject::Create(c.text);
    go->transform()->SetParent(parent->transform(), false);
    auto* rt = go->AddComponent<RectTransform>();
    rt->sizeDelta = c.box;
    auto* text = go->AddComponent<Text>();
    text->text = c.text;
    text->fontSize = c.fontSize;
    return text;
}

TEST_P(TextFitTest, FitsWhenItsLinesStayInsideTheBox) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    const Text* label = Label(canvas, GetParam());
    EXPECT_EQ(TextFit::Fits(*label, 1.0f), GetParam().fits);
    EXPECT_EQ(TextFit::Overflowing(*canvas, 1.0f).size(), GetParam().fits ? 0u : 1u);
    label->gameObject()->SetActive(false);
    EXPECT_TRUE(TextFit::Overflowing(*canvas, 1.0f).empty()) << "a hidden label spills nothing";
}

// A best-fit label shrinks until its text fits, and no further; below its smallest size it still spills.
TEST(TextFit, ABestFitLabelShrinksToFitItsBox) {
    testing::Harness h;
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    Text* name = Label(canvas, FitCase{" United States of America", {360, 56}, 34, false});
    EXPECT_FALSE(TextFit::Fits(*name, 1.0f));
    name->resizeTextForBestFit = true;
    name->resizeTextMinSize = 20;
    EXPECT_TRUE(TextFit::Fits(*name, 1.0f));
    const float shrunk = TextFit::StyleOf(*name, 1.0f).fontSize;
    EXPECT_LT(shrunk, 34.0f);
    EXPECT_GE(shrunk, 20.0f);
    name->text = " Chile";
    EXPECT_EQ(TextFit::StyleOf(*name, 1.0f).fontSize, 34.0f) << "a name that fits keeps its size";
    name->text = " United Kingdom of Great Britain and Northern Ireland";
    name->resizeTextMinSize = 30;
    EXPECT_FALSE(TextFit::Fits(*name, 1.0f));
}

// A word too wide for the box would be broken across lines, which two lines' height could hold: a
// best-fit label shrinks on until each word stays whole on its line. Words may still go to lines of
// their own.
TEST(TextFit, ABestFitLabelShrinksUntilNoWordIsBrokenAcrossLines) {
    testing::Harness h;
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    for (const char* text : {"WWWWWWWWWWWWWWWW", "Bartholomew Featherstonehaugh"}) {
        Text* name = Label(canvas, FitCase{text, {360, 60}, 36, false});
        name->resizeTextForBestFit = true;
        name->resizeTextMinSize = 16;
        EXPECT_TRUE(TextFit::Fits(*name, 1.0f)) << text;
        TextStyle oneLine = TextFit::StyleOf(*name, 1.0f);
        oneLine.wrap = false;
        for (const char* word : {"WWWWWWWWWWWWWWWW", "Bartholomew", "Featherstonehaugh"}) {
            if (std::string(text).find(word) == std::string::npos) continue;
            EXPECT_LE(TextLayout::Build(word, {360, 60}, oneLine).width, 360.5f) << word;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Labels, TextFitTest,
    ::testing::Values(FitCase{"Nice shot!", {230, 70}, 31, true},   // one line
                      FitCase{"Nice shot!", {160, 80}, 36, false},  // wraps to two lines too tall
                      FitCase{"Round 5 (5/5)", {680, 60}, 44, true}, FitCase{"a\nb\nc", {200, 60}, 20, false},
                      FitCase{"<b>WIND</b>", {260, 36}, 28, true},  // tags take no room
                      FitCase{"", {1, 1}, 40, true}));

}  // namespace
}  // namespace stel
