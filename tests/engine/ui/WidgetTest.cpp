/*
 * Checks the UI widgets and the event type they notify through, by calling them as code or a
 * player would and comparing what listeners heard with what the widget then holds. The first test
 * uses a bare Event; the others run on the shared UI fixture, which supplies the canvas, the
 * engine, the event system and the helpers that build widgets and panels. Several tests collect
 * callbacks in a local vector and compare it at the end, so a missing, extra or misordered notice
 * fails. The listeners capture those locals by reference, so they must not be fired once the test
 * body has returned.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Event.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace stel {
namespace {

// In the first call the first listener removes the second and adds a third, yet "b1" is still
// recorded and no "c1" appears: a call runs the list as it stood when it began.
TEST(EventTest, ListenersAddedOrRemovedWhileRunningCountFromTheNextCall) {
    Event<int> e;
    std::vector<std::string> calls;
    int second = 0;
    e.AddListener([&](int v) {
        calls.push_back("a" + std::to_string(v));
        // The id is captured by reference because it is only known after this listener has been
        // added; a copy would still hold 0.
        e.RemoveListener(second);
        e.AddListener([&](int w) { calls.push_back("c" + std::to_string(w)); });
    });
    second = e.AddListener([&](int v) { calls.push_back("b" + std::to_string(v)); });
    e.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1"}));
    // The id was already removed during the first call, so a second removal reports false.
    EXPECT_FALSE(e.RemoveListener(second));
    e.RemoveAllListeners();
    e.Invoke(2);
    EXPECT_EQ(calls.size(), 2u);
}

using WidgetTest = testing::UiFixture;

// Five clicks, of which only the first counts. Each obstacle is lifted before the next is set, so
// every refused click has a single cause.
TEST_F(WidgetTest, ButtonClickNeedsItToBeInteractableAndActive) {
    auto* b = Widget<Button>("b", canvas, {}, {10, 10});
    int n = 0;
    b->onClick.AddListener([&] { ++n; });
    b->Click();
    b->interactable = false;
    b->Click();
    b->interactable = true;
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    group->interactable = false;
    b->Click();
    group->interactable = true;
    b->SetEnabled(false);
    b->Click();
    b->SetEnabled(true);
    b->gameObject()->SetActive(false);
    b->Click();
    EXPECT_EQ(n, 1);
}

// The canvas group blocks everything beneath it, but the button's own group ends the walk up the
// parents, so only that nearer group decides.
TEST_F(WidgetTest, AGroupBelowOneThatIgnoresParentsIsNotBound) {
    canvas->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
    auto* b = Widget<Button>("b", canvas, {}, {10, 10});
    b->gameObject()->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
    EXPECT_TRUE(b->IsInteractable());
}

TEST_F(WidgetTest, CopiedButtonsCallTheirOwnCopyThroughRefs) {
    GameObject* card = GameObject::CreateTemplate("card");
    card->AddComponent<RectTransform>();
    auto* label = card->AddComponent<Text>();
    auto* button = card->AddComponent<Button>();
    // The listener holds a Ref so that instantiating can point it at the copy's own Text. That is
    // why the click below changes the copy and leaves the template's label empty.
    Ref<Text> target = label;
    button->onClick.AddListener([target] { target->text = "pressed"; });

    GameObject* copy = GameObject::Instantiate(card, canvas->transform());
    copy->GetComponent<Button>()->Click();
    EXPECT_EQ(copy->GetComponent<Text>()->text, "pressed");
    EXPECT_EQ(label->text, "");
}

TEST_F(WidgetTest, ToggleGroupKeepsOneOn) {
    auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
    auto* a = Widget<Toggle>("a", canvas, {}, {10, 10});
    auto* b = Widget<Toggle>("b", canvas, {}, {10, 10});
    // A new toggle starts on. Switching b off silently before it joins leaves a as the one that is
    // on, so the group has no conflict to settle.
    b->SetIsOnWithoutNotify(false);
    a->SetGroup(group);
    b->SetGroup(group);
    std::vector<bool> aSeen;
    a->onValueChanged.AddListener([&](bool on) { aSeen.push_back(on); });

    // Turning b on makes the group turn a off, and a's listener hears of it. That is the single
    // false in aSeen, since a does not change again.
    b->Click();
    EXPECT_FALSE(a->isOn());
    EXPECT_TRUE(b->isOn());
    b->Click();  // the only one on cannot be switched off
    EXPECT_TRUE(b->isOn());
    group->allowSwitchOff = true;
    b->Click();
    EXPECT_FALSE(b->isOn());
    EXPECT_TRUE(group->ActiveToggles().empty());
    EXPECT_EQ(aSeen, (std::vector<bool>{false}));
}

TEST_F(WidgetTest, SliderKeepsItsValueInRangeAndTellsOnlyChanges) {
    auto* s = Widget<Slider>("s", canvas, {}, {10, 10});
    s->minValue = -1;
    s->maxValue = 1;
    std::vector<float> seen;
    s->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    // Held to the maximum, 5 becomes 1 and is told as 1. The next call sets the same 1, so nothing
    // is told.
    s->SetValue(5);
    s->SetValue(1);
    s->SetValue(-0.5f);
    // The share is the distance from the minimum over the range: (-0.5 + 1) / 2 = 0.25.
    EXPECT_FLOAT_EQ(s->normalizedValue(), 0.25f);
    s->wholeNumbers = true;
    s->maxValue = 10;
    // With whole numbers on, 3.6 is rounded to 4, which fits now that the maximum is 10.
    s->SetValue(3.6f);
    s->maxValue = 2;  // a narrower range holds the value at its new end
    EXPECT_FLOAT_EQ(s->value(), 2.0f);
    // There is no 2 at the end: lowering the maximum changes the value that is read but tells no
    // listener.
    EXPECT_EQ(seen, (std::vector<float>{1.0f, -0.5f, 4.0f}));
}

TEST_F(WidgetTest, SliderAndToggleKeepTheirDrawnPartsInStep) {
    auto* s = Widget<Slider>("s", canvas, {}, {200, 20});
    s->fillRect = Make("fill", s, {}, {});
    s->handleRect = Make("handle", s, {}, {20, 20});
    s->direction = Slider::Direction::RightToLeft;
    s->SetNormalizedValue(0.25f);
    // Right to left, 0.25 is measured from the right edge, so it lies at 1 - 0.25 = 0.75. The fill
    // spans 0.75 to 1, while the handle has both anchors on that point.
    EXPECT_EQ(s->fillRect->anchorMin.x, 0.75f);
    EXPECT_EQ(s->fillRect->anchorMax.x, 1.0f);
    EXPECT_EQ(s->handleRect->anchorMin.x, 0.75f);
    EXPECT_EQ(s->handleRect->anchorMax.x, 0.75f);
    EXPECT_EQ(s->handleRect->anchorMin.y, 0.5f);  // the other axis is left alone

    auto* t = Widget<Toggle>("t", canvas, {}, {10, 10});
    t->graphic = Panel("check", t, {}, {10, 10});
    t->SetIsOnWithoutNotify(false);
    // A change without notice still has to reach the graphic; only the listeners are skipped.
    EXPECT_FALSE(t->graphic->enabled());
    t->Click();
    EXPECT_TRUE(t->graphic->enabled());
}

TEST_F(WidgetTest, InputFieldCountsCharactersNotBytes) {
    auto* f = Widget<InputField>("f", canvas, {}, {10, 10});
    f->textComponent = Panel("shown", f, {}, {10, 10})->gameObject()->AddComponent<Text>();
    f->characterLimit = 4;
    std::vector<std::string> seen;
    f->onValueChanged.AddListener([&](const std::string& s) { seen.push_back(s); });
    // The limit of 4 keeps "Łódź", which takes 7 bytes in UTF-8; a limit counted in bytes would
    // cut it after "Łó".
    f->SetText("Łódź-Kraków");
    EXPECT_EQ(f->text(), "Łódź");
    EXPECT_EQ(f->textComponent->text, "Łódź");
    f->SetText("Łódź");  // unchanged: no notice
    // Caret 2 stands between "ó" and "d", so Backspace takes the whole two-byte "ó" and leaves the
    // caret at 1, where the same letter is then typed back.
    f->SetCaretPosition(2);
    f->ProcessKey(EditKey::Backspace);
    EXPECT_EQ(f->text(), "Łdź");
    f->ProcessText("ó");
    f->ProcessKey(EditKey::End);
    // The field already holds four characters, so the typed text is dropped and no notice follows.
    f->ProcessText("xyz");  // full
    f->ProcessKey(EditKey::Home);
    f->ProcessKey(EditKey::Delete);
    EXPECT_EQ(f->text(), "ódź");
    EXPECT_EQ(f->caretPosition(), 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"Łódź", "Łdź", "Łódź", "ódź"}));
}

TEST_F(WidgetTest, SubmitEndsTheEdit) {
    auto* f = Widget<InputField>("f", canvas, {}, {10, 10});
    std::vector<std::string> ended;
    f->onEndEdit.AddListener([&](const std::string& s) { ended.push_back(s); });
    // Typed text and keys go to the focused field, so it has to be activated before any event is
    // sent.
    f->ActivateInputField();
    events().TextInput("Guest");
    events().KeyDown(EditKey::Submit);
    EXPECT_FALSE(f->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Guest"}));
}

TEST_F(WidgetTest, AFocusedFieldThatGoesAwayLetsGoOfTheFocus) {
    auto* f = Widget<InputField>("f", canvas, {}, {10, 10});
    f->ActivateInputField();
    f->gameObject()->SetActive(false);
    // The focus is checked after a tick, so it may be let go either at once or during the next
    // frame.
    engine.Tick(0.02f);
    EXPECT_EQ(events().focused(), nullptr);
}

TEST_F(WidgetTest, DropdownClampsItsValueAndShowsTheChosenOption) {
    auto* d = Widget<Dropdown>("d", canvas, {}, {10, 10});
    d->captionText = Panel("caption", d, {}, {10, 10})->gameObject()->AddComponent<Text>();
    d->captionImage = Panel("picture", d, {}, {10, 10});
    auto flag = Sprite::Procedural("flag", "flag:CL", 64, 40);
    d->AddOptions(std::vector<Dropdown::OptionData>{{" Albania", nullptr}, {" Chile", flag}});
    std::vector<int> seen;
    d->onValueChanged.AddListener([&](int v) { seen.push_back(v); });
    // With two options the valid positions are 0 and 1, so 7 becomes 1 and, further down, -3
    // becomes 0. Listeners hear the held value, not the one asked for.
    d->SetValue(7);
    EXPECT_EQ(d->value(), 1);
    EXPECT_EQ(d->captionText->text, " Chile");
    EXPECT_EQ(d->captionImage->sprite, flag);
    d->SetValue(-3);
    EXPECT_FALSE(d->captionImage->enabled());  // the first option has no picture
    // Clearing empties the caption but tells nothing, so the list of notices still ends with the 0
    // before it.
    d->ClearOptions();
    EXPECT_EQ(d->captionText->text, "");
    EXPECT_EQ(seen, (std::vector<int>{1, 0}));
}

}  // namespace
}  // namespace stel
