// SDL events as the game sees them: the mouse is a touch in viewport pixels, keys are reported once.
#ifdef HEXPOP_HAS_SDL
#include "backends/sdl/sdl_input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using namespace engine;

// Feeds hand-made SDL events to the input collector, without a window, and reads the result as the
// game would. Handle takes events in the order given and keeps the state; Fill then writes one
// frame's input, turning window coordinates into viewport pixels counted from the bottom. Held
// buttons and keys last from one Fill to the next, while newly pressed keys and wheel movement are
// handed over once. The results therefore depend on which events come before each Fill.
SDL_Event Button(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x, e.button.y = y;
    return e;
}
SDL_Event Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}
SDL_Event Window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

const PixelRect kViewport{90, 0, 540, 960};  // a 720 × 960 window

TEST(SdlInput, TheLeftButtonIsATouchAtViewportPixelsFromTheBottomLeft) {
    SdlInput input;
    input.Handle(Window(SDL_WINDOWEVENT_ENTER));
    input.Handle(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 50));
    FrameInput frame;
    input.Fill(frame, kViewport, 1);
    EXPECT_TRUE(frame.buttons[0]);
    EXPECT_FALSE(frame.buttons[1]);
    EXPECT_TRUE(frame.pointerInside);
    // 100 - 90 + 0.5 is 10.5, the middle of the pixel; y is turned upside down, 960 - 50.5.
    EXPECT_FLOAT_EQ(frame.pointer.x, 10.5f);
    EXPECT_FLOAT_EQ(frame.pointer.y, 909.5f);

    SDL_Event drag{};
    drag.type = SDL_MOUSEMOTION;
    drag.motion.x = 20, drag.motion.y = 50;  // dragged onto the left bar
    input.Handle(drag);
    input.Handle(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 20, 50));
    input.Fill(frame, kViewport, 1);
    EXPECT_TRUE(frame.buttons[0]) << "still held";
    EXPECT_TRUE(frame.buttons[1]) << "right button is button 1";
    EXPECT_FALSE(frame.pointerInside);
    EXPECT_LT(frame.pointer.x, 0);

    // No motion event leads up to this point, so the position must come from the release itself:
    // 300 - 90 + 0.5.
    input.Handle(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 300, 480));
    input.Fill(frame, kViewport, 1);
    EXPECT_FALSE(frame.buttons[0]);
    EXPECT_FLOAT_EQ(frame.pointer.x, 210.5f) << "the release point counts";

    // The last position is still inside the viewport, so only the leave event can make
    // pointerInside false.
    input.Handle(Window(SDL_WINDOWEVENT_LEAVE));
    input.Fill(frame, kViewport, 1);
    EXPECT_FALSE(frame.pointerInside);
}

TEST(SdlInput, KeysAreReportedOnceAndHeldUntilReleased) {
    SdlInput input;
    input.Handle(Key(SDL_KEYDOWN, SDLK_ESCAPE));
    input.Handle(Key(SDL_KEYDOWN, SDLK_ESCAPE, true));  // auto-repeat
    input.Handle(Key(SDL_KEYDOWN, SDLK_3));
    input.Handle(Key(SDL_KEYDOWN, SDLK_q));  // not a game key
    FrameInput frame;
    input.Fill(frame, kViewport, 1);
    EXPECT_EQ(frame.keysPressed, (std::vector<KeyCode>{KeyCode::Escape, KeyCode::Alpha3}));
    EXPECT_TRUE(frame.keysHeld[static_cast<int>(KeyCode::Escape)]);

    input.Handle(Key(SDL_KEYUP, SDLK_ESCAPE));
    // The same frame object is filled again, so Fill has to replace the earlier key list rather
    // than add to it.
    input.Fill(frame, kViewport, 1);
    EXPECT_TRUE(frame.keysPressed.empty()) << "handed over once";
    EXPECT_FALSE(frame.keysHeld[static_cast<int>(KeyCode::Escape)]);
    EXPECT_TRUE(frame.keysHeld[static_cast<int>(KeyCode::Alpha3)]);
}

TEST(SdlInput, PageKeysAreGameKeys) {
    EXPECT_EQ(KeyFromSdl(SDLK_PAGEUP), KeyCode::PageUp);
    EXPECT_EQ(KeyFromSdl(SDLK_PAGEDOWN), KeyCode::PageDown);
    EXPECT_EQ(KeyFromSdl(SDLK_HOME), KeyCode::Home);
}

TEST(SdlInput, WheelLinesAddUpUntilHandedOverWithUpPositiveEvenWhenFlipped) {
    // Takes the whole and the precise line count separately, because a fraction such as -0.25 has
    // a whole count of 0. Before SDL 2.0.18 there is no precise field, and that argument goes
    // unused.
    const auto wheel = [](int y, float preciseY, Uint32 direction) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = y;
#if SDL_VERSION_ATLEAST(2, 0, 18)
        e.wheel.preciseY = preciseY;
#else
        (void)preciseY;
#endif
        e.wheel.direction = direction;
        return e;
    };
    SdlInput input;
    input.Handle(wheel(1, 1, SDL_MOUSEWHEEL_NORMAL));
    input.Handle(wheel(-2, -2, SDL_MOUSEWHEEL_FLIPPED));  // natural scrolling: the same way as above
    FrameInput frame;
    input.Fill(frame, kViewport, 1);
    // 1 as it stands, plus -2 with its sign turned because the direction is flipped.
    EXPECT_FLOAT_EQ(frame.wheelDelta, 3);
    input.Fill(frame, kViewport, 1);
    EXPECT_EQ(frame.wheelDelta, 0) << "handed over once";
#if SDL_VERSION_ATLEAST(2, 0, 18)
    input.Handle(wheel(0, -0.25f, SDL_MOUSEWHEEL_NORMAL));  // a touchpad's fraction of a line
    input.Fill(frame, kViewport, 1);
    EXPECT_FLOAT_EQ(frame.wheelDelta, -0.25f);
#endif
}

TEST(SdlInput, ClosingTheWindowAsksToQuit) {
    for (SDL_Event e : {Window(SDL_WINDOWEVENT_CLOSE), [] {
                            SDL_Event quit{};
                            quit.type = SDL_QUIT;
                            return quit;
                        }()}) {
        // A fresh collector for each event, so the window's close event cannot answer for
        // SDL_QUIT.
        SdlInput input;
        FrameInput frame;
        input.Fill(frame, kViewport, 1);
        EXPECT_FALSE(frame.quitRequested);
        input.Handle(e);
        input.Fill(frame, kViewport, 1);
        EXPECT_TRUE(frame.quitRequested);
    }
}

TEST(SdlInput, AMinimisedOrUnfocusedWindowPausesTheApplicationUntilItIsBack) {
    struct Case {
        std::vector<Uint8> events;
        bool paused;
    };
    // Being minimised and lacking focus count separately: in the last row RESTORED undoes only the
    // first, so the loss of focus still pauses the application.
    const Case cases[] = {
        {{}, false},
        {{SDL_WINDOWEVENT_MINIMIZED}, true},
        {{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}, false},
        {{SDL_WINDOWEVENT_FOCUS_LOST}, true},
        {{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}, false},
        // Restored but still behind another window: the game stays in the background.
        {{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_RESTORED}, true},
    };
    for (const Case& c : cases) {
        SdlInput input;
        for (Uint8 what : c.events) input.Handle(Window(what));
        FrameInput frame;
        input.Fill(frame, kViewport, 1);
        EXPECT_EQ(frame.applicationPaused, c.paused) << "after " << c.events.size() << " window events";
    }
}

}  // namespace
#endif
