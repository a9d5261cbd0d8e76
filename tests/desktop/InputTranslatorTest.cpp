#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "desktop/InputTranslator.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/view/GLView.h"

namespace fe::desktop {
namespace {

// One finger event as the game saw it.
struct Seen {
  char what;  // b(egan) m(oved) e(nded) c(ancelled)
  int id;
  Vec2 at;
};

// A 1363x768 frame without a design size, so that points are pixels with y turned up.
class Translator : public ::testing::Test {
 protected:
  void SetUp() override {
    Director* d = Director::instance();
    view = HeadlessView::create(Size(1363, 768));
    d->setOpenGLView(view);
    d->runWithScene(Scene::create());
    auto* touches = EventListenerTouchAllAtOnce::create();
    auto record = [this](char what) {
      return [this, what](const std::vector<Touch*>& ts, Event*) {
        for (Touch* t : ts) seen.push_back({what, t->getId(), t->getLocation()});
      };
    };
    touches->onTouchesBegan = record('b');
    touches->onTouchesMoved = record('m');
    touches->onTouchesEnded = record('e');
    touches->onTouchesCancelled = record('c');
    d->getEventDispatcher()->addEventListenerWithFixedPriority(touches, 1);
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [this](KeyCode k, Event*) { released.push_back(k); };
    d->getEventDispatcher()->addEventListenerWithFixedPriority(keys, 1);
    updates(1);
  }
  void TearDown() override { Director::shutdown(); }

  void updates(int n) {
    for (int i = 0; i < n; ++i) Director::instance()->tick(false);
  }
  void feed(const SDL_Event& e) { EXPECT_TRUE(input.handle(e)) << e.type; }
  void mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
      e.motion.which = which;
    } else {
      e.button.x = x;
      e.button.y = y;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.which = which;
    }
    input.handle(e);
  }
  void finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    feed(e);
  }
  void keyEvent(Uint32 type, SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    feed(e);
  }
  // The location of the last event of `what` for finger `id`.
  Vec2 last(char what, int id) const {
    for (auto it = seen.rbegin(); it != seen.rend(); ++it) {
      if (it->what == what && it->id == id) return it->at;
    }
    ADD_FAILURE() << "no '" << what << "' for finger " << id;
    return {};
  }

  GLView* view = nullptr;
  InputTranslator input{nullptr};
  std::vector<Seen> seen;
  std::vector<KeyCode> released;
};

TEST_F(Translator, MouseIsTouchZeroAndFollowsAResizedWindow) {
  input = InputTranslator(view);
  mouse(SDL_MOUSEBUTTONDOWN, 100, 68);
  mouse(SDL_MOUSEMOTION, 200, 168);
  mouse(SDL_MOUSEBUTTONUP, 200, 168);
  updates(4);
  EXPECT_EQ(last('b', 0), Vec2(100, 700));
  EXPECT_EQ(last('e', 0), Vec2(200, 600));

  // Twice as wide, the picture keeps its size and sits in the middle: its centre is the
  // window's centre, and its left edge 1363/2 pixels in.
  view->setWindowSize(Size(2726, 768));
  mouse(SDL_MOUSEBUTTONDOWN, 1363, 384);
  mouse(SDL_MOUSEBUTTONUP, 681, 0);
  updates(4);
  EXPECT_EQ(last('b', 0), Vec2(681.5f, 384));
  EXPECT_NEAR(last('e', 0).x, 0, 1);
  EXPECT_EQ(last('e', 0).y, 768);
}

TEST_F(Translator, HiDpiMousePointsBecomePixels) {
  input = InputTranslator(view);
  input.setPixelsPerPoint(2, 2);
  mouse(SDL_MOUSEBUTTONDOWN, 300, 184);
  updates(1);
  EXPECT_EQ(last('b', 0), Vec2(600, 400));
}

TEST_F(Translator, CtrlDragMirrorsASecondFingerAroundTheCtrlPoint) {
  input = InputTranslator(view);
  mouse(SDL_MOUSEMOTION, 600, 368);  // y 400 in points
  keyEvent(SDL_KEYDOWN, SDLK_LCTRL);
  mouse(SDL_MOUSEBUTTONDOWN, 700, 368);
  updates(1);
  EXPECT_EQ(last('b', 0), Vec2(700, 400));
  EXPECT_EQ(last('b', 1), Vec2(500, 400));
  mouse(SDL_MOUSEMOTION, 600, 268);  // straight up: a quarter turn
  updates(1);
  EXPECT_EQ(last('m', 0), Vec2(600, 500));
  EXPECT_EQ(last('m', 1), Vec2(600, 300));
  keyEvent(SDL_KEYUP, SDLK_LCTRL);  // letting go of Ctrl mid-drag keeps the pair together
  mouse(SDL_MOUSEBUTTONUP, 800, 368);
  updates(4);
  EXPECT_EQ(last('e', 0), Vec2(800, 400));
  EXPECT_EQ(last('e', 1), Vec2(400, 400));

  // Without Ctrl the mouse is one finger again.
  seen.clear();
  mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
  mouse(SDL_MOUSEBUTTONUP, 10, 10);
  updates(4);
  for (const Seen& s : seen) EXPECT_EQ(s.id, 0);
}

TEST_F(Translator, TouchScreenFingersKeepTheirOwnIdsAndSkipTheEmulatedMouse) {
  input = InputTranslator(view);
  finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f);
  finger(SDL_FINGERDOWN, 123456789, 0.25f, 0.75f);
  mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID);  // SDL's copy of the first finger
  updates(1);
  EXPECT_EQ(last('b', 2), Vec2(681.5f, 384));
  EXPECT_EQ(last('b', 3), Vec2(340.75f, 192));
  for (const Seen& s : seen) EXPECT_NE(s.id, 0);

  finger(SDL_FINGERMOTION, 123456789, 0.5f, 0.25f);
  finger(SDL_FINGERUP, 77, 0.5f, 0.5f);
  updates(4);
  EXPECT_EQ(last('m', 3), Vec2(681.5f, 576));
  // A new finger takes the lowest free id.
  finger(SDL_FINGERDOWN, 99, 0.1f, 0.1f);
  updates(1);
  EXPECT_FLOAT_EQ(last('b', 2).x, 0.1f * 1363);

  // Minimising lifts every finger still down.
  input.cancelAll();
  updates(4);
  EXPECT_FLOAT_EQ(last('c', 2).x, 0.1f * 1363);
  EXPECT_EQ(last('c', 3), Vec2(681.5f, 576));
  EXPECT_TRUE(view->getAllTouches().empty());
}

TEST_F(Translator, EscapeIsBackAndMenuIsMenu) {
  input = InputTranslator(view);
  keyEvent(SDL_KEYDOWN, SDLK_ESCAPE);
  keyEvent(SDL_KEYDOWN, SDLK_ESCAPE, true);  // auto-repeat
  keyEvent(SDL_KEYUP, SDLK_ESCAPE);
  keyEvent(SDL_KEYDOWN, SDLK_MENU);
  keyEvent(SDL_KEYUP, SDLK_MENU);
  keyEvent(SDL_KEYDOWN, SDLK_q);
  keyEvent(SDL_KEYUP, SDLK_q);
  updates(1);
  EXPECT_EQ(released, (std::vector<KeyCode>{KeyCode::Back, KeyCode::Menu}));
}

}  // namespace
}  // namespace fe::desktop
