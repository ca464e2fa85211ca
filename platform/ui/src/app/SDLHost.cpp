#include "ui/SDLHost.hpp"

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "LostDisplayExit.hpp"
#include "SDLEventSource.hpp"
#include "SDLHandles.hpp"
#include "foundation/RunLoop.hpp"
#include "ui/HostInputRouter.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIScrollEvent.hpp"
#include "ui/UIWindowScene.hpp"

namespace ui {
namespace {

foundation::Error sdlError(long code, std::string_view what) {
    return foundation::Error{"ZovaHostErrorDomain", code, std::string(what) + ": " + SDL_GetError(), {}};
}

std::optional<UIKey> keyFor(const SDL_Keysym& sym) {
    switch (sym.sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return UIKey::returnKey;
        case SDLK_TAB:
            return UIKey::tab;
        case SDLK_ESCAPE:
            return UIKey::escape;
        case SDLK_BACKSPACE:
            return UIKey::deleteBackward;
        case SDLK_DELETE:
            return UIKey::deleteForward;
        case SDLK_LEFT:
            return UIKey::leftArrow;
        case SDLK_RIGHT:
            return UIKey::rightArrow;
        case SDLK_UP:
            return UIKey::upArrow;
        case SDLK_DOWN:
            return UIKey::downArrow;
        case SDLK_HOME:
            return UIKey::home;
        case SDLK_END:
            return UIKey::end;
        case SDLK_a:
            if (sym.mod & (KMOD_CTRL | KMOD_GUI)) return UIKey::selectAll;
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

UIKeyModifierFlags modifiersFor(Uint16 mod) {
    auto flags = UIKeyModifierFlags::none;
    if (mod & KMOD_SHIFT) flags = flags | UIKeyModifierFlags::shift;
    if (mod & KMOD_CTRL) flags = flags | UIKeyModifierFlags::control;
    if (mod & KMOD_ALT) flags = flags | UIKeyModifierFlags::alternate;
    if (mod & KMOD_GUI) flags = flags | UIKeyModifierFlags::command;
    return flags;
}

// Without a display SDL falls back to drivers that show nothing, and a window no one can see
// would wait for ever for a person to close it. Those drivers serve only when named in
// SDL_VIDEODRIVER (as tests do); otherwise the host refuses to start.
std::optional<foundation::Error> invisibleDriverNotAskedFor() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr) return std::nullopt;
    const std::string_view name = driver;
    if (name != "offscreen" && name != "dummy") return std::nullopt;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (asked != nullptr && std::string_view(asked).find(name) != std::string_view::npos) return std::nullopt;
    return foundation::Error{
        "ZovaHostErrorDomain",
        14,
        "No display was found (the only video driver left is SDL's \"" + std::string(name) +
            "\", which shows nothing; set SDL_VIDEODRIVER=" + std::string(name) + " to use it anyway)",
        {}};
}

// The renderer that shows the host's frames. Frames are drawn by the CPU and shown pixel for
// pixel, so a graphics driver adds nothing but memory (tens of megabytes: its shader compiler,
// its buffers); the software renderer, which copies them straight into the window's surface, is
// taken when `software` asks for it and the desktop offers it. Frames are paced by the host on
// the shared clock, so presenting never waits for vsync.
sdl::Renderer makeRenderer(SDL_Window* window, bool software) {
    if (software) {
        // SDL would otherwise back the window surface of a software renderer with an accelerated one.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (sdl::Renderer renderer{SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE)}) return renderer;
        // A desktop whose windows have no surface of their own (some Wayland compositors) draws
        // through the graphics driver.
        SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    }
    if (sdl::Renderer renderer{SDL_CreateRenderer(window, -1, 0)}) return renderer;
    return sdl::Renderer{SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE)};
}

}  // namespace

struct SDLHost::Impl {
    explicit Impl(std::function<void()> whenDisplayIsLost) : lostDisplayExit(std::move(whenDisplayIsLost)) {}

    // Watches for a lost display from before the video system opens it until after it closes.
    LostDisplayExit lostDisplayExit;
    sdl::VideoSubsystem video;
    sdl::Window window;
    std::optional<LostDisplayExit::WindowDisplay> windowDisplay;
    sdl::Renderer renderer;
    sdl::Texture texture;
    int textureWidth = 0;
    int textureHeight = 0;
    std::shared_ptr<foundation::RunLoopEventSource> previousSource;
    std::unique_ptr<HostInputRouter> input;
    std::map<SDL_FingerID, std::uint64_t> fingers;
    std::uint64_t nextFinger = HostInputRouter::pointerTouch + 1;
    bool textInput = false;
};

void SDLHost::raise() {
    if (impl_->window) SDL_RaiseWindow(impl_->window.get());
}

std::expected<std::shared_ptr<SDLHost>, foundation::Error> SDLHost::make(
    std::shared_ptr<UIApplication> application, SDLHostOptions options) {
    auto impl = std::make_unique<Impl>(std::move(options.whenDisplayIsLost));
    if (!impl->video.ok()) return std::unexpected(sdlError(10, "The video system could not start"));
    if (auto invisible = invisibleDriverNotAskedFor()) return std::unexpected(*invisible);
    const Uint32 wakeType = SDL_RegisterEvents(1);
    if (wakeType == static_cast<Uint32>(-1)) return std::unexpected(sdlError(11, "No event type is left"));

    auto scene = application->windowScene();
    auto& screen = *scene->screen();
    if (options.size && options.size->width > 0 && options.size->height > 0 &&
        *options.size != screen.bounds().size) {
        const auto old = screen.bounds();
        screen.setSize(*options.size);
        scene->screenDidChange(old);
    }
    const auto size = screen.bounds().size;
    const Uint32 frameFlags = options.borderless ? SDL_WINDOW_BORDERLESS : SDL_WINDOW_RESIZABLE;
    impl->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        static_cast<int>(size.width), static_cast<int>(size.height),
                                        SDL_WINDOW_ALLOW_HIGHDPI | frameFlags | SDL_WINDOW_SHOWN));
    if (!impl->window) return std::unexpected(sdlError(12, "The window could not be opened"));
    impl->windowDisplay.emplace(impl->window.get());
    if (options.borderless) {
        SDL_SetWindowHitTest(
            impl->window.get(), [](SDL_Window*, const SDL_Point*, void*) { return SDL_HITTEST_DRAGGABLE; },
            nullptr);
    }
    impl->renderer = makeRenderer(impl->window.get(), options.softwareRenderer);
    if (!impl->renderer) return std::unexpected(sdlError(13, "The window cannot be drawn into"));
    // Text input is on only while a text input is first responder.
    SDL_StopTextInput();
    impl->input = std::make_unique<HostInputRouter>(scene);

    auto host = std::make_shared<SDLHost>(std::move(application), std::move(impl));
    auto& loop = foundation::RunLoop::main();
    host->impl_->previousSource = loop.eventSource();
    loop.setEventSource(
        std::make_shared<SDLEventSource>(wakeType, [weak = std::weak_ptr(host)](const SDL_Event& event) {
            if (auto self = weak.lock()) self->handle(event);
        }));
    return host;
}

SDLHost::SDLHost(std::shared_ptr<UIApplication> application, std::unique_ptr<Impl> impl)
    : Host(std::move(application)), impl_(std::move(impl)) {}

SDLHost::~SDLHost() {
    stop();
    // The loop waits on its own again before the window and SDL go.
    if (impl_->previousSource) foundation::RunLoop::main().setEventSource(impl_->previousSource);
    if (impl_->textInput) SDL_StopTextInput();
}

HostInputRouter& SDLHost::input() { return *impl_->input; }

CGSize SDLHost::windowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(impl_->window.get(), &w, &h);
    return {static_cast<CGFloat>(w), static_cast<CGFloat>(h)};
}

CGSize SDLHost::drawableSize() const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(impl_->renderer.get(), &w, &h) != 0) return windowSize();
    return {static_cast<CGFloat>(w), static_cast<CGFloat>(h)};
}

CGSize SDLHost::framePixelSize() const {
    // The frame covers the screen in points at the window's pixel density.
    const auto points = scene()->screen()->bounds().size;
    const auto window = windowSize();
    const CGFloat density = window.width > 0 ? drawableSize().width / window.width : 1;
    return {points.width * density, points.height * density};
}

void SDLHost::present(CGContext& frame) {
    auto& impl = *impl_;
    const int width = static_cast<int>(frame.width());
    const int height = static_cast<int>(frame.height());
    if (!impl.texture || impl.textureWidth != width || impl.textureHeight != height) {
        // Cairo's premultiplied ARGB words are SDL's ARGB8888.
        impl.texture.reset(SDL_CreateTexture(impl.renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STREAMING, width, height));
        if (!impl.texture) return;
        impl.textureWidth = width;
        impl.textureHeight = height;
    }
    SDL_UpdateTexture(impl.texture.get(), nullptr, frame.data(), static_cast<int>(frame.bytesPerRow()));
    SDL_SetRenderDrawColor(impl.renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(impl.renderer.get());
    SDL_RenderCopy(impl.renderer.get(), impl.texture.get(), nullptr, nullptr);
    SDL_RenderPresent(impl.renderer.get());
}

void SDLHost::beforeFrame() {
    const bool wants = HostInputRouter::wantsTextInput();
    if (wants == impl_->textInput) return;
    impl_->textInput = wants;
    if (wants)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

void SDLHost::resized() {
    auto scene = this->scene();
    auto& screen = *scene->screen();
    const auto size = windowSize();
    if (size.width <= 0 || size.height <= 0) return;
    const auto old = screen.bounds();
    screen.setSize(size);
    scene->screenDidChange(old);
    setNeedsFrame();
}

void SDLHost::windowEvent(const SDL_Event& event) {
    auto& app = *application();
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            resized();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            setNeedsFrame();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            app.becomeActive();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            impl_->input->cancelTouches();
            app.resignActive();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            app.enterBackground();
            break;
        case SDL_WINDOWEVENT_RESTORED:
            app.becomeActive();
            break;
        default:
            break;
    }
}

void SDLHost::handle(const SDL_Event& event) {
    auto& input = *impl_->input;
    const auto size = windowSize();
    switch (event.type) {
        case SDL_QUIT:
            input.cancelTouches();
            application()->terminate();
            foundation::RunLoop::main().stop();
            break;
        case SDL_WINDOWEVENT:
            windowEvent(event);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touch screens also report a mouse; their fingers arrive on their own.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            input.touch(HostInputRouter::pointerTouch,
                        event.type == SDL_MOUSEBUTTONDOWN ? UITouchPhase::began : UITouchPhase::ended,
                        {static_cast<CGFloat>(event.button.x), static_cast<CGFloat>(event.button.y)});
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || !(event.motion.state & SDL_BUTTON_LMASK)) break;
            input.touch(HostInputRouter::pointerTouch, UITouchPhase::moved,
                        {static_cast<CGFloat>(event.motion.x), static_cast<CGFloat>(event.motion.y)});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const CGPoint location{event.tfinger.x * size.width, event.tfinger.y * size.height};
            auto& fingers = impl_->fingers;
            if (event.type == SDL_FINGERDOWN) fingers[event.tfinger.fingerId] = impl_->nextFinger++;
            auto found = fingers.find(event.tfinger.fingerId);
            if (found == fingers.end()) break;
            const auto phase = event.type == SDL_FINGERDOWN ? UITouchPhase::began
                               : event.type == SDL_FINGERUP ? UITouchPhase::ended
                                                            : UITouchPhase::moved;
            input.touch(found->second, phase, location);
            if (event.type == SDL_FINGERUP) fingers.erase(found);
            break;
        }
        case SDL_MOUSEWHEEL: {
            float dx = event.wheel.preciseX;
            float dy = event.wheel.preciseY;
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
                dx = -dx;
                dy = -dy;
            }
            // Shift turns a plain wheel sideways, as desktops do: turned towards the user, it
            // shows what lies right.
            if ((SDL_GetModState() & KMOD_SHIFT) != 0 && dx == 0) {
                dx = -dy;
                dy = 0;
            }
            // The wheel turned away from the user shows what lies above: the offset shrinks.
            const CGVector delta{dx * UIScrollEvent::pointsPerLine, -dy * UIScrollEvent::pointsPerLine};
            const bool precise = dx != static_cast<float>(static_cast<int>(dx)) ||
                                 dy != static_cast<float>(static_cast<int>(dy));
            input.scroll({static_cast<CGFloat>(event.wheel.mouseX), static_cast<CGFloat>(event.wheel.mouseY)},
                         delta, precise);
            break;
        }
        case SDL_KEYDOWN:
            if (auto key = keyFor(event.key.keysym)) input.key(*key, modifiersFor(event.key.keysym.mod));
            break;
        case SDL_TEXTINPUT:
            input.text(event.text.text);
            break;
        default:
            break;
    }
}

}  // namespace ui
