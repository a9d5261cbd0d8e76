/*
 * Counts references, deletes an object when its last one is released, and keeps a pool of
 * references to drop later. Weak pointers to an object share one small control block, made on
 * first demand. The block can outlive the object: it is freed by whichever goes last, the object's
 * destructor or the last watcher's drop.
 */
#include "engine/core/Ref.h"

#include <algorithm>
#include <atomic>
#include <cassert>

namespace fe {

namespace {
// Objects are made on the loading workers too (skeleton data, atlases), so the count is atomic.
std::atomic<int64_t> gLiveRefs{0};
}  // namespace

Ref::Ref() {
  gLiveRefs.fetch_add(1, std::memory_order_relaxed);
}

Ref::~Ref() {
  gLiveRefs.fetch_sub(1, std::memory_order_relaxed);
  if (weak_) {
    weak_->object = nullptr;
    if (weak_->watchers == 0) delete weak_;
  }
}

int64_t Ref::liveCount() {
  return gLiveRefs.load(std::memory_order_relaxed);
}

void Ref::release() {
  assert(references_ > 0);
  if (--references_ == 0) delete this;
}

Ref* Ref::autorelease() {
  AutoreleasePool::instance().add(this);
  return this;
}

Ref::WeakControl* Ref::weakControl() {
  if (!weak_) weak_ = new WeakControl{this, 0};
  return weak_;
}

AutoreleasePool& AutoreleasePool::instance() {
  static AutoreleasePool pool;
  return pool;
}

void AutoreleasePool::drain() {
  // Releasing may autorelease more objects; keep going until the pool is empty.
  while (!objects_.empty()) {
    // Walks a swapped-out batch because a release may add to objects_, and growing the vector
    // being walked would invalidate the loop. An object added twice is released twice.
    draining_.swap(objects_);
    for (Ref* object : draining_) object->release();
    draining_.clear();
  }
}

// Does not see the batch that drain is releasing at the moment.
bool AutoreleasePool::contains(const Ref* object) const {
  return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

WeakRefBase::WeakRefBase(Ref* r) {
  if (r) {
    control_ = r->weakControl();
    ++control_->watchers;
  }
}

WeakRefBase::WeakRefBase(const WeakRefBase& o) : control_(o.control_) {
  if (control_) ++control_->watchers;
}

WeakRefBase& WeakRefBase::operator=(const WeakRefBase& o) {
  if (this != &o) {
    if (o.control_) ++o.control_->watchers;
    drop();
    control_ = o.control_;
  }
  return *this;
}

WeakRefBase::~WeakRefBase() {
  drop();
}

void WeakRefBase::drop() {
  if (!control_) return;
  if (--control_->watchers == 0 && control_->object == nullptr) delete control_;
  control_ = nullptr;
}

}  // namespace fe
