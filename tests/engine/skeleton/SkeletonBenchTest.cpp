/*
 * Measures the cost of one skeleton frame and checks that frames past the warm-up take no heap
 * memory. The replaced operators new serve the whole test program, but they count only while the
 * flag is up. The test builds a rig as JSON text, plays it through a warm-up, then raises the flag
 * around the timed loop. Each frame advances the animation, poses the bones, works out world
 * transforms and fills the batch, each step feeding the next.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonBatch.h"
#include "engine/skeleton/SkeletonFixtures.h"

namespace {
// Both start as compile-time constants, so operator new can read them even when a static
// constructor allocates before main.
std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};
}  // namespace

// Counts heap allocations while a measurement runs.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  if (gCounting.load(std::memory_order_relaxed))
    gAllocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which the next line would take for running out of memory.
  void* p = std::malloc(size ? size : 1);
  if (!p) std::abort();
  return p;
}
// Every form of new and delete comes here, so that allocation and release always match.
void* operator new[](std::size_t size) {
  // Forwarding counts an array once, in the single-object form.
  return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  // This form has its own count because it returns null on failure, where the plain form aborts.
  if (gCounting.load(std::memory_order_relaxed))
    gAllocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return operator new(size, tag);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
#pragma GCC diagnostic pop

namespace fe {
namespace {

// A dog-sized rig: 50 bones in five limbs of ten, 28 slots with pictures, and an animation that
// turns and moves every bone on Bezier curves.
std::string benchRig() {
  std::string bones = R"({"name": "root"})";
  std::string slots, skin, timelines;
  for (int i = 1; i < 50; ++i) {
    // Bones 1, 11, 21, 31 and 41 hang on the root; the others hang on the bone before, so b12
    // follows b11.
    std::string parent = i % 10 == 1 ? "root" : "b" + std::to_string(i - 1);
    bones += R"(, {"name": "b)" + std::to_string(i) + R"(", "parent": ")" + parent +
             R"(", "x": 12, "rotation": 8})";
    std::string key =
        R"({"angle": 0, "curve": 0.25, "c2": 0, "c3": 0.75, "c4": 1}, {"time": 0.5, "angle": 20, "curve": 0.3, "c2": 0.1, "c3": 0.6, "c4": 1}, {"time": 1, "angle": 0})";
    timelines +=
        std::string(i > 1 ? "," : "") + R"("b)" + std::to_string(i) + R"(": {"rotate": [)" + key +
        R"(], "translate": [{"x": 0}, {"time": 0.5, "x": 3, "y": 2}, {"time": 1, "x": 0}]})";
  }
  for (int i = 0; i < 28; ++i) {
    // Multiplying before dividing spreads the slots along the rig: slot 0 goes to b1, slot 1 to b2
    // and slot 27 to b48.
    std::string name = "s" + std::to_string(i), bone = "b" + std::to_string(1 + i * 49 / 28);
    slots += std::string(i ? "," : "") + R"({"name": ")" + name + R"(", "bone": ")" + bone +
             R"(", "attachment": "pic"})";
    skin += std::string(i ? "," : "") + R"(")" + name +
            R"(": {"pic": {"width": 40, "height": 30, "rotation": 15}})";
  }
  return R"({"bones": [)" + bones + R"(], "slots": [)" + slots + R"(], "skins": {"default": {)" +
         skin + R"(}}, "animations": {"walk": {"bones": {)" + timelines + "}}}}";
}

// Not a pass/fail timing: it prints the cost of one frame and checks that steady frames do not
// allocate.
TEST(SkeletonBench, PosingAndBatchingFiftyBones) {
  auto data = test::readSkeleton(benchRig());
  ASSERT_TRUE(data);
  ASSERT_EQ(data->bones.size(), 50u);
  Skeleton skeleton(data);
  AnimationState state(data);
  state.setAnimation(0, "walk", true);
  SkeletonBatch batch;
  auto frame = [&] {
    state.update(1.f / 60);
    state.apply(skeleton);
    skeleton.updateWorldTransform();
    batch.build(skeleton);
  };
  // Two seconds of warm-up play the one-second walk twice, so buffers that grow on first use do so
  // uncounted.
  for (int i = 0; i < 120; ++i) frame();
  constexpr int kFrames = 20000;
  gAllocations = 0;
  gCounting = true;
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kFrames; ++i) frame();
  auto elapsed = std::chrono::steady_clock::now() - start;
  // Counting must stop before the report, whose strings may allocate.
  gCounting = false;
  double micros = std::chrono::duration<double, std::micro>(elapsed).count() / kFrames;
  std::printf("skeleton frame, 50 bones and 28 pictures: %.2f us\n", micros);
  RecordProperty("microseconds_per_frame", std::to_string(micros));
  EXPECT_EQ(gAllocations.load(), 0);
  // Four corners for each of 28 pictures show that the measured frames had real work.
  EXPECT_EQ(batch.vertices().size(), 28u * 4);
}

}  // namespace
}  // namespace fe
