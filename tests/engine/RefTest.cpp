/*
 * Checks when counted objects die, by comparing reference counts, live totals and weak pointers
 * before and after their owners let go.
 */
#include <gtest/gtest.h>

#include "engine/core/Ref.h"

namespace fe {
namespace {

struct Probe : Ref {
  bool init() { return true; }
};

TEST(Ref, AutoreleasedObjectLivesUntilThePoolDrains) {
  int64_t before = Ref::liveCount();
  WeakRef<Probe> weak;
  {
    Probe* p = createDefault<Probe>();
    weak = p;
    RefPtr held(p);
    // One reference is the autorelease pool's, the other is held's and goes with this scope.
    EXPECT_EQ(p->getReferenceCount(), 2u);
  }
  EXPECT_TRUE(weak);  // the pool still holds it
  AutoreleasePool::instance().drain();
  EXPECT_FALSE(weak);
  EXPECT_EQ(Ref::liveCount(), before);
}

TEST(Ref, WeakRefOutlivesItsObjectAndCopiesSafely) {
  auto* p = new Probe();
  WeakRef<Probe> a(p);
  WeakRef<Probe> b = a;
  p->release();
  EXPECT_EQ(a.get(), nullptr);
  b = a;
  EXPECT_FALSE(b);
}

}  // namespace
}  // namespace fe
