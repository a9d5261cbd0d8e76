#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Types.h"

namespace fe {

// The base of the actions that move a node along a path. They stack: each step adds whatever
// else moved the node since the previous step, so two moves at once add up and a node moved by
// code keeps that offset. Without such moves they end exactly on their end point.
class PathAction : public ActionInterval {
 public:
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  // The point of the path at `t`, in the parent's space; exactly the end point at 1.
  virtual Vec2 pathAt(float t) const = 0;
  // Called on start, once start_ holds the node's position.
  virtual void onStart() {}

  Vec2 start_;
  Vec2 end_;

 private:
  Vec2 previous_;
  Vec2 drift_;
};

// Moves in a straight line by an offset.
class MoveBy : public PathAction {
 public:
  static MoveBy* create(float duration, const Vec2& delta);
  MoveBy* clone() const override;
  MoveBy* reverse() const override;

 protected:
  Vec2 pathAt(float t) const override;
  void onStart() override { end_ = start_ + delta_; }
  Vec2 delta_;
};

// Moves in a straight line to a point.
class MoveTo : public MoveBy {
 public:
  static MoveTo* create(float duration, const Vec2& position);
  MoveTo* clone() const override;
  MoveTo* reverse() const override { return nullptr; }

 protected:
  void onStart() override { end_ = position_; }

 private:
  Vec2 position_;
};

// Hops `jumps` times by an offset, each hop rising `height` points above the straight line.
class JumpBy : public PathAction {
 public:
  static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
  JumpBy* clone() const override;
  JumpBy* reverse() const override;

 protected:
  bool initJump(float duration, const Vec2& delta, float height, int jumps);
  Vec2 pathAt(float t) const override;
  void onStart() override { end_ = start_ + delta_; }
  Vec2 delta_;
  float height_ = 0;
  int jumps_ = 1;
};

// Hops to a point.
class JumpTo : public JumpBy {
 public:
  static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
  JumpTo* clone() const override;
  JumpTo* reverse() const override { return nullptr; }

 protected:
  // The point to hop to is kept where JumpBy keeps its offset.
  void onStart() override { end_ = delta_; }
};

// A cubic Bezier curve: two control points and the end point.
struct BezierConfig {
  Vec2 controlPoint_1;
  Vec2 controlPoint_2;
  Vec2 endPosition;
};

// Follows a cubic Bezier curve whose points are offsets from the start.
class BezierBy : public PathAction {
 public:
  static BezierBy* create(float duration, const BezierConfig& config);
  BezierBy* clone() const override;
  BezierBy* reverse() const override;

 protected:
  Vec2 pathAt(float t) const override;
  void onStart() override;
  BezierConfig config_;
  Vec2 c1_, c2_;  // absolute control points of this run
};

// Follows a cubic Bezier curve through absolute points, from wherever the node is.
class BezierTo : public BezierBy {
 public:
  static BezierTo* create(float duration, const BezierConfig& config);
  BezierTo* clone() const override;
  BezierTo* reverse() const override { return nullptr; }

 protected:
  void onStart() override;
};

}  // namespace fe
