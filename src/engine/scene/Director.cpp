#include "engine/scene/Director.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/actions/ActionManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Transition.h"
#include "engine/settings/Settings.h"
#include "engine/view/GLView.h"

namespace fe {

namespace {
Director* gDirector = nullptr;
bool gTearingDown = false;

#ifdef __GLIBC__
// Pictures, their textures and decoded sounds are large blocks that come and go with the
// scenes. Above this size they are mapped on their own and go back to the system when freed;
// left to itself the allocator raises the bound to the largest block freed so far, and the
// pixels of a scene gone stay resident among the small blocks of the next.
constexpr int kOwnMappingBytes = 256 * 1024;
// Every frame the GL driver and the draw lists take a few hundred KB at the top of the heap and
// give them back. Trimmed at the allocator's usual bound (128 KB), each give-back is handed to
// the system, which flushes the page tables of every core, and each take faults the pages in
// again. Up to this much free at the top stays for the next frame; a purge still trims it all.
constexpr int kKeptTopBytes = 4 * 1024 * 1024;
#endif
}  // namespace

Director* Director::instance() {
  if (!gDirector) gDirector = new Director();
  return gDirector;
}

Director* Director::instanceIfAlive() {
  return gTearingDown ? nullptr : gDirector;
}

void Director::shutdown() {
  if (!gDirector) return;
  Director* d = gDirector;
  // Last added first: a service set up later may lean on an earlier one (the preloader's
  // workers read the texture cache) and must let go of it before that one goes.
  std::vector<std::function<void()>> hooks = std::move(d->shutdownHooks_);
  d->shutdownHooks_.clear();
  for (auto hook = hooks.rbegin(); hook != hooks.rend(); ++hook) (*hook)();
  if (d->running_) {
    d->running_->onExitTransitionDidStart();
    d->running_->onExit();
    d->running_->cleanup();
  }
  d->running_ = nullptr;
  d->next_ = nullptr;
  d->events_->setSceneRoot(nullptr);
  AutoreleasePool::instance().drain();
  d->actions_->removeAllActions();
  d->scheduler_->unscheduleAll();
  d->events_->removeAllEventListeners();
  AutoreleasePool::instance().drain();
  gTearingDown = true;
  delete d;
  gDirector = nullptr;
  gTearingDown = false;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actions_(std::make_unique<ActionManager>()),
      events_(std::make_unique<EventDispatcher>()),
      renderer_(std::make_unique<Renderer>()) {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
  mallopt(M_TRIM_THRESHOLD, kKeptTopBytes);
#endif
}

Director::~Director() {
  view_ = nullptr;
  AutoreleasePool::instance().drain();
}

void Director::setOpenGLView(GLView* view) {
  view_ = view;
}

Size Director::getWinSize() const {
  return view_ ? view_->getDesignResolutionSize() : Size();
}

Size Director::getVisibleSize() const {
  return view_ ? view_->getVisibleSize() : Size();
}

Vec2 Director::getVisibleOrigin() const {
  return view_ ? view_->getVisibleOrigin() : Vec2();
}

void Director::runWithScene(Scene* scene) {
  replaceScene(scene);
}

void Director::replaceScene(Scene* scene) {
  if (!scene) return;
  next_ = scene;
}

Scene* Director::getCurrentGameScene() const {
  if (auto* t = dynamic_cast<TransitionScene*>(running_.get())) return t->getInScene();
  return running_.get();
}

void Director::setRunning(Scene* scene) {
  running_ = scene;
  events_->setSceneRoot(scene);
}

void Director::finishTransition(TransitionScene* transition) {
  if (running_.get() != transition) return;
  RefPtr<TransitionScene> hold(transition);
  RefPtr<Scene> in(transition->getInScene());
  if (Scene* out = transition->getOutScene()) {
    out->onExit();
    out->cleanup();
  }
  transition->setOutScene(nullptr);
  transition->onExit();
  transition->cleanup();
  setRunning(in);
  in->onEnterTransitionDidFinish();
}

void Director::applyPendingScene() {
  if (!next_) return;
  // A transition still under way ends at once, so that each scene gets each hook once.
  if (auto* t = dynamic_cast<TransitionScene*>(running_.get())) t->finish();
  RefPtr<Scene> incoming = std::move(next_);
  next_ = nullptr;
  RefPtr<Scene> old = running_;
  if (auto* t = dynamic_cast<TransitionScene*>(incoming.get())) {
    t->setOutScene(old);
    setRunning(t);
    t->onEnter();
    t->onEnterTransitionDidFinish();
    return;
  }
  incoming->onEnter();
  if (old) {
    old->onExitTransitionDidStart();
    old->onExit();
    old->cleanup();
  }
  setRunning(incoming);
  incoming->onEnterTransitionDidFinish();
}

void Director::tick(bool draw) {
  ++totalFrames_;
  // Host answers arrive as between frames: what they schedule counts from this frame on.
  scheduler_->runQueuedFunctions();
  // Sound ends are host answers too: they arrive even while the drawing loop is stopped.
  AudioEngine::update(kFrameTime);
  if (animating_) scheduler_->beginFrame();
  if (view_) view_->dispatchPendingInput(events_.get(), totalFrames_);
  if (animating_) {
    for (auto& hook : updateHooks_) hook(kFrameTime);
    actions_->update(kFrameTime);
    scheduler_->update(kFrameTime);
  }
  applyPendingScene();
  if (animating_ && draw) drawScene();
  for (auto& hook : endOfFrameHooks_) hook();
  // Some game code never flushes: what changed this frame is committed now.
  Settings::instance().endFrame();
  AutoreleasePool::instance().drain();
}

void Director::advance(double realSeconds) {
  // Real time is counted in exact sixtieths: the float step is a little longer than one, and
  // counting with it would drop an update every few frames.
  constexpr double kUpdateSeconds = 1.0 / 60;
  accumulator_ += realSeconds;
  int due = 0;
  while (accumulator_ + 1e-7 >= kUpdateSeconds && due < kMaxCatchUp) {
    accumulator_ -= kUpdateSeconds;
    ++due;
  }
  // A long stall is not made up: the game slows down rather than racing.
  if (due == kMaxCatchUp && accumulator_ > kUpdateSeconds) accumulator_ = 0;
  for (int i = 0; i < due; ++i) tick(i == due - 1);
}

void Director::stopAnimation() {
  animating_ = false;
}

void Director::startAnimation() {
  // The first update afterwards is an ordinary one.
  accumulator_ = 0;
  animating_ = true;
}

void Director::purgeCachedData() {
  for (auto& hook : purgeHooks_) hook();
  AudioEngine::uncacheIdleMusic();
#ifdef __GLIBC__
  // What the caches let go of goes back to the system, not only to the allocator's free lists.
  malloc_trim(0);
#endif
}

void Director::drawScreenCover(const Color4B& color) {
  renderer_->queueScreenCover(color);
}

void Director::drawScene() {
  if (!view_) return;
  view_->makeCurrent();
  renderer_->beginFrame(getWinSize());
  if (running_) running_->visit(renderer_.get(), Mat4(1.0f), kVisitTransformDirty);
  renderer_->endFrame();
  view_->swapBuffers();
}

}  // namespace fe
