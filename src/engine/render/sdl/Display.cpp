#include "engine/render/sdl/Display.h"

#include <SDL.h>

#include <optional>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/input/InputDriver.h"
#include "engine/platform/Application.h"
#include "engine/render/PlatformInput.h"
#include "engine/render/SceneDrawList.h"
#include "engine/render/Screen.h"
#include "engine/render/UiDrawList.h"
#include "engine/render/sdl/Gl.h"
#include "engine/render/sdl/GlFrameTarget.h"
#include "engine/render/sdl/GlScenePass.h"
#include "engine/render/sdl/GlTextureCache.h"
#include "engine/render/sdl/GlUiPass.h"
#include "engine/render/sdl/SdlEventTranslator.h"
#include "engine/ui/Canvas.h"

namespace stel {

struct Display::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<GlTextureCache> textures;
    std::unique_ptr<GlScenePass> scene;
    std::unique_ptr<GlUiPass> ui;
    std::unique_ptr<GlFrameTarget> frame;
    SdlEventTranslator translator;
    PlatformInput input;
    int width = 0, height = 0;

    // Runs for a half-finished Open too, where parts not yet built are null and skipped. It quits
    // the video subsystem, so an Impl may only be made once SDL_InitSubSystem has succeeded.
    ~Impl() {
        // GL objects go while their context is still current.
        frame.reset();
        ui.reset();
        scene.reset();
        textures.reset();
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void UpdateSize() {
        SDL_GL_GetDrawableSize(window, &width, &height);
        int windowWidth = 0, windowHeight = 0;
        SDL_GetWindowSize(window, &windowWidth, &windowHeight);
        translator.SetSizes(windowWidth, windowHeight, width, height);
        Screen::width = std::max(width, 1);
        Screen::height = std::max(height, 1);
        if (Engine::Exists()) InputDriver::SetScreenHeight(static_cast<float>(Screen::height));
        frame->Resize(Screen::width, Screen::height);
    }

    // The cameras and the canvases as the scene stands, into target, the pointer at its place there.
    void Draw(const GlFrameTarget& target, float pointerScale) {
        target.Bind();
        const int w = target.width(), h = target.height();
        glViewport(0, 0, w, h);
        glDisable(GL_SCISSOR_TEST);
        const SceneDrawList list = SceneDrawList::Collect();
        // Clearing a whole frame is a pass over every pixel in a software renderer: done only when needed.
        if (!list.PaintsEveryPixel()) {
            glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        }
        scene->Draw(list, w, h);
        UiPointer pointer = input.pointer();
        pointer.position = pointer.position * pointerScale;
        ui->Draw(UiDrawList::Collect(pointer, {static_cast<float>(w), static_cast<float>(h)}), w, h);
    }

    // The frame drawn again at scale times the screen's size; the canvases go back to the screen's size
    // after, for the input that comes before the next frame. Empty when the driver refuses the size.
    std::optional<Texture2D> DrawEnlarged(int scale) {
        GlFrameTarget enlarged;
        if (!enlarged.Resize(width * scale, height * scale)) return std::nullopt;
        Draw(enlarged, static_cast<float>(scale));
        Texture2D picture = enlarged.Read();
        for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder())
            canvas->SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return picture;
    }
};

std::unique_ptr<Display> Display::Open(const DisplayOptions& options) {
    // Touches arrive as finger events; the mouse events SDL would make up from them are not wanted.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Debug::LogError(std::string("No display for the window: ") + SDL_GetError());
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The frame is drawn into a target of its own, which has the depth buffer; the window only
    // receives the finished picture and needs none (a whole screen's worth in a software renderer).
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    options.width, options.height, flags);
    if (!impl->window) {
        Debug::LogError(std::string("The window could not be opened: ") + SDL_GetError());
        return nullptr;
    }
    impl->context = SDL_GL_CreateContext(impl->window);
    if (!impl->context) {
        Debug::LogError(std::string("No OpenGL 3.3 core context: ") + SDL_GetError());
        return nullptr;
    }
    // Applies to the current context, which SDL_GL_CreateContext has just made this one.
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    impl->textures = std::make_unique<GlTextureCache>();
    impl->scene = std::make_unique<GlScenePass>(*impl->textures);
    impl->ui = std::make_unique<GlUiPass>(*impl->textures);
    impl->frame = std::make_unique<GlFrameTarget>();
    if (!impl->scene->ok() || !impl->ui->ok()) {
        Debug::LogError("The renderer's shaders did not build");
        return nullptr;
    }
    // Comes after the frame target is made, since it resizes it, and gives Screen its size before
    // the first frame.
    impl->UpdateSize();
    Screen::fullScreen = options.fullscreen;
    Debug::Log(std::string("OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
               reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + ", " + SDL_GetCurrentVideoDriver() +
               " video");
    return std::unique_ptr<Display>(new Display(std::move(impl)));
}

namespace {
// On the desktop a share puts the text on the clipboard, for the player to paste where they like.
bool CopyToClipboard(const ShareRequest& request) {
    if (SDL_SetClipboardText(request.text.c_str()) == 0) return true;
    Debug::LogWarning(std::string("The share text could not be copied: ") + SDL_GetError());
    return false;
}
}  // namespace

Display::Display(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {
    Application::SetSharer(CopyToClipboard);
}
// The body runs before impl_ is destroyed, so the sharer is withdrawn while SDL's video subsystem
// is still up.
Display::~Display() {
    Application::SetSharer(nullptr);
}

int Display::width() const {
    return impl_->width;
}
int Display::height() const {
    return impl_->height;
}

// Drains the whole queue even after a quit event, so the input still gets what came with it. A
// size change is applied before later events are translated, because their positions depend on the
// sizes.
bool Display::PollEvents() {
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) open = false;
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) impl_->UpdateSize();
        // A minimised window is the desktop's form of the game going to the background.
        if (e.type == SDL_WINDOWEVENT && Engine::Exists() &&
            (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_RESTORED))
            Engine::Get().ApplicationPause(e.window.event == SDL_WINDOWEVENT_MINIMIZED);
        if (auto event = impl_->translator.Translate(e)) impl_->input.Handle(*event);
    }
    return open;
}

void Display::DrawFrame() {
    impl_->UpdateSize();
    impl_->Draw(*impl_->frame, 1.0f);
    impl_->frame->BlitToWindow(impl_->width, impl_->height);
    SDL_GL_SwapWindow(impl_->window);
    impl_->textures->Sweep();
}

// Reads the off-screen target, so it still works after the swap. A size change in PollEvents
// replaces that target, so read a frame before polling again.
Texture2D Display::ReadLastFrame() const {
    return impl_->frame->Read();
}

bool Display::SaveScreenshot(const std::string& path, int scale) const {
    std::optional<Texture2D> enlarged = scale > 1 ? impl_->DrawEnlarged(scale) : std::nullopt;
    if (scale > 1 && !enlarged)
        Debug::LogWarning("Screenshot drawn at the screen's size: no frame " + std::to_string(scale) +
                          " times as large could be made");
    if (auto error = (enlarged ? *enlarged : ReadLastFrame()).WritePNG(path)) {
        Debug::LogError("Screenshot not written to " + path + ": " + *error);
        return false;
    }
    Debug::Log("Screenshot written to " + path);
    return true;
}

}  // namespace stel
