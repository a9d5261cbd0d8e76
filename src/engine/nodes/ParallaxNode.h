#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace fe {

// Moves its children at their own rates as it moves: a child's world position is its offset
// plus its ratio times the parallax node's position (the sum of the positions up its chain).
// Children are placed when the node is drawn and its position changed.
class ParallaxNode : public Node {
 public:
  static ParallaxNode* create();

  using Node::addChild;
  void addChild(Node* child, int localZOrder, const Vec2& ratio, const Vec2& offset);
  void removeChild(Node* child, bool cleanup = true) override;
  void removeAllChildrenWithCleanup(bool cleanup) override;

  // Added to the position while children are placed, for everyone (screen captures move the
  // captured node and take the move back out here).
  static void setVisitOffset(const Vec2& offset);
  static const Vec2& getVisitOffset();

  using Node::visit;
  void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;

 private:
  struct Entry {
    Node* child;  // held as a child
    Vec2 ratio;
    Vec2 offset;
  };
  Vec2 absolutePosition() const;

  std::vector<Entry> entries_;
  Vec2 lastPosition_{-1e9f, -1e9f};
};

}  // namespace fe
