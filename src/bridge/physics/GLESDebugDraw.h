#pragma once

#include <box2d/box2d.h>

#include "engine/core/Ref.h"
#include "engine/nodes/DrawNode.h"

// Draws a physics world's shapes and joints into a draw node, scaled from metres to points. Add
// getDrawNode() where the world's origin lies (the scene's own space).
class GLESDebugDraw : public b2Draw {
 public:
  explicit GLESDebugDraw(float pointsPerMetre);

  fe::DrawNode* getDrawNode() const { return node_.get(); }
  // Drops what the last debug pass drew.
  void clear() { node_->clear(); }

  void DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override;
  void DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override;
  void DrawCircle(const b2Vec2& center, float radius, const b2Color& color) override;
  void DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis,
                       const b2Color& color) override;
  void DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color) override;
  void DrawTransform(const b2Transform& xf) override;
  void DrawPoint(const b2Vec2& p, float size, const b2Color& color) override;

 private:
  fe::Vec2 toPoints(const b2Vec2& v) const { return fe::Vec2(v.x * ratio_, v.y * ratio_); }

  float ratio_;
  fe::RefPtr<fe::DrawNode> node_;
};
