#pragma once
// A canvas of 1920 x 1080 units on a screen of the same size, and helpers to hang widgets on it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace stel::testing {

class UiFixture : public ::testing::Test {
public:
    UiFixture() {
        Time::Reset();
        canvas = MakeCanvas("Canvas", 0);
    }

    Canvas* MakeCanvas(const std::string& name, int sortingOrder) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<RectTransform>();
        auto* c = go->AddComponent<Canvas>();
        c->sortingOrder = sortingOrder;
        return c;
    }

    // A rectangle centred at the canvas centre plus pos.
    RectTransform* Make(const std::string& name, Component* parent, Vector2 pos, Vector2 size) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        auto* rt = go->AddComponent<RectTransform>();
        rt->anchoredPosition = pos;
        rt->sizeDelta = size;
        return rt;
    }

    // An image that takes hits.
    Image* Panel(const std::string& name, Component* parent, Vector2 pos, Vector2 size) {
        return Make(name, parent, pos, size)->gameObject()->AddComponent<Image>();
    }

    template <typename T>
    T* Widget(const std::string& name, Component* parent, Vector2 pos, Vector2 size) {
        Image* img = Panel(name, parent, pos, size);
        return img->gameObject()->AddComponent<T>();
    }

    // Canvas units are pixels here: the canvas centre is at (960, 540).
    static Vector2 Centre(Vector2 offset = {}) { return Vector2{960, 540} + offset; }

    void Tap(Vector2 screen) {
        events().PointerDown(screen);
        events().PointerUp(screen);
    }
    void Drag(Vector2 from, Vector2 to, int steps = 4) {
        events().PointerDown(from);
        for (int i = 1; i <= steps; ++i)
            events().PointerMove(from + (to - from) * (float(i) / float(steps)));
        events().PointerUp(to);
    }
    EventSystem& events() { return engine.GetSystem<EventSystem>(); }

    Engine engine;
    Canvas* canvas;
};

}  // namespace stel::testing
