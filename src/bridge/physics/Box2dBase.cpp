/*
 * Runs a Box2D world for the sprites of a layout layer. initWordByJson makes the world and, if
 * asked, loads shapes; a body is then built from a sprite and a shape of the same name and
 * recorded under a tag in the static or dynamic list. The mouse joint anchors to the static body
 * with tag 1, which is the screen frame when that is made first. The world owns bodies and joints,
 * so raw pointers to them must not outlive it.
 */
#include "bridge/physics/Box2dBase.h"

#include <iterator>

#include "bridge/physics/PhysicsLoader.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "widgets/base/QMBase.h"
#include "widgets/json/QMLayerJson.h"
#include "widgets/utils/QMUtilsText.h"

namespace {

constexpr const char* kTag = "Box2dBase";
constexpr float kGravityY = -50;

// The screen frame's edges.
constexpr float kFrameDensity = 1, kFrameFriction = 1, kFrameRestitution = 0.5f;
constexpr uint16_t kFrameCategory = 2, kFrameMask = 1;
// Box2D lets a shared positive group override category and mask, so a fixture with group 1
// collides with the frame whatever its other bits are.
constexpr int16_t kFrameGroup = 1;

// A cloned sprite is put at (tag x 100, tag x 10 + 100) so that copies do not start stacked.
constexpr float kCloneStepX = 100, kCloneStepY = 10, kCloneBaseY = 100;
constexpr int kCloneZOrder = 100;

// The drag: a stiff spring of 5 Hz, damped at 0.7, pulling with up to 1200 times the mass.
constexpr float kJointForcePerMass = 1200, kJointFrequency = 5, kJointDamping = 0.7f;

struct Filter {
  uint16_t category, mask;
};
// Indexed by filterKind. Unless two fixtures share a non-zero group, each one's category must be
// in the other's mask: two of kind 0 do not collide, since 2 & 1 is 0.
constexpr Filter kFilterKinds[] = {{2, 1}, {0x1001, 0x1001}, {0x1000, 0x1000}};

b2Body* bodyByTag(const std::vector<fe::RefPtr<BodyInfo>>& list, int tag) {
  // Tags given by callers may repeat; the earliest body with the tag wins.
  for (const auto& info : list)
    if (info->getTag() == tag) return info->getBody();
  return nullptr;
}

}  // namespace

Box2dBase::~Box2dBase() {
  // Joints and bodies belong to the world; the records only point at them.
  mouseJoint_ = nullptr;
  staticBodies_.clear();
  dynamicBodies_.clear();
  world_.reset();
}

void Box2dBase::initWordByJson(QMLayerJson* layer, bool loadShapes, const char* shapeFile) {
  initWorld();
  initGLESDebugDraw();
  layer_ = layer;
  if (loadShapes) {
    shapesLoaded_ = true;
    PhysicsLoader::getInstance()->addShapesWithFile(shapeFile ? shapeFile : "");
  }
}

void Box2dBase::initWorld() {
  // Everything that points into the old world is dropped before the assignment below destroys it
  // with its bodies and joints.
  mouseJoint_ = nullptr;
  staticBodies_.clear();
  dynamicBodies_.clear();
  world_ = std::make_unique<b2World>(b2Vec2(0, kGravityY));
  world_->SetContinuousPhysics(true);
  world_->SetAllowSleeping(false);
}

void Box2dBase::initGLESDebugDraw() {
  debugDraw_ = std::make_unique<GLESDebugDraw>(kPointsPerMetre);
  // The world keeps only this raw pointer, so a world made later by initWorld needs this call
  // again.
  if (world_) world_->SetDebugDraw(debugDraw_.get());
}

void Box2dBase::drawDebugGLES() {
  if (!debugDraw_ || !world_) return;
  debugDraw_->clear();
  world_->DebugDraw();
}

QMLayerJson* Box2dBase::getLayer() const {
  return layer_.get();
}

b2Body* Box2dBase::getStaticBodyByTag(int tag) const {
  return bodyByTag(staticBodies_, tag);
}

b2Body* Box2dBase::getdynamicBodyByTag(int tag) const {
  return bodyByTag(dynamicBodies_, tag);
}

b2Body* Box2dBase::createStaticThreeEdgeShapeBody(const fe::Vec2& origin, bool useSize,
                                                  const fe::Size& size) {
  if (!world_) return nullptr;
  fe::Size s = useSize ? size : fe::Director::instance()->getVisibleSize();
  b2Vec2 lo = toMetres(origin);
  // The size is used as the far corner itself and is not added to origin.
  b2Vec2 hi = toMetres(fe::Vec2(s.width, s.height));

  b2BodyDef def;
  def.type = b2_staticBody;
  b2Body* body = world_->CreateBody(&def);
  const b2Vec2 edges[4][2] = {
      {{lo.x, lo.y}, {lo.x, hi.y}},  // left
      {{lo.x, lo.y}, {hi.x, lo.y}},  // bottom
      {{hi.x, lo.y}, {hi.x, hi.y}},  // right
      {{lo.x, hi.y}, {hi.x, hi.y}},  // top
  };
  for (const auto& edge : edges) {
    b2EdgeShape shape;
    // CreateFixture clones the shape, so a local one is enough.
    shape.SetTwoSided(edge[0], edge[1]);
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = kFrameDensity;
    fixture.friction = kFrameFriction;
    fixture.restitution = kFrameRestitution;
    fixture.filter.categoryBits = kFrameCategory;
    fixture.filter.maskBits = kFrameMask;
    fixture.filter.groupIndex = kFrameGroup;
    body->CreateFixture(&fixture);
  }
  int tag = static_cast<int>(staticBodies_.size()) + 1;
  staticBodies_.push_back(fe::RefPtr(BodyInfo::create(false, tag, body)));
  return body;
}

b2Body* Box2dBase::createBodyByShapeListId(int id, int groupIndex, bool isSensor,
                                           b2BodyType bodyType, bool clone, int tag, int filterKind,
                                           float restitution) {
  QMLayerJson* layer = layer_.get();
  if (!shapesLoaded_ || prefix_.empty() || !world_ || !layer) return nullptr;
  std::string name = id == -1 ? prefix_ : QMUtils::stringAddInt(prefix_.c_str(), id, 1);
  bool dynamic = bodyType == b2_dynamicBody;
  // Only b2_dynamicBody counts as dynamic; a kinematic body is kept in the static list.
  auto& list = dynamic ? dynamicBodies_ : staticBodies_;
  // Tag 0 asks for a number one past the list's length: with two bodies in the list the new one
  // gets 3. The two lists are numbered separately.
  if (tag == 0) tag = static_cast<int>(list.size()) + 1;

  PhysicsLoader* loader = PhysicsLoader::getInstance();
  fe::Node* sprite = layer->getSubNode(name);
  if (!sprite || !loader->hasShape(name)) {
    FE_LOGW(kTag, "no %s \"%s\" for a body", sprite ? "shape" : "sprite", name.c_str());
    return nullptr;
  }
  // The original sprite stays as it is and the copy gets the body; with tag 3 it starts at (300,
  // 130).
  if (clone) {
    QMBase* widget = QMBase::convertToQMBase(sprite);
    QMBase* copy = widget ? widget->clone(false, true) : nullptr;
    if (!copy) return nullptr;
    sprite = copy->nodeInstance();
    layer->addChild(sprite, kCloneZOrder);
    sprite->setPosition(fe::Vec2(tag * kCloneStepX, tag * kCloneStepY + kCloneBaseY));
  }
  sprite->setVisible(true);

  // The sprite may sit below another node than the layer, so its position goes through world space
  // into the layer's coordinates.
  fe::Vec2 inLayer = sprite->getParent()
                         ? layer->convertToNodeSpace(
                               sprite->getParent()->convertToWorldSpace(sprite->getPosition()))
                         : sprite->getPosition();
  b2BodyDef def;
  def.type = bodyType;
  def.position = toMetres(inLayer);
  def.bullet = true;
  // Sprite and body refer to each other: this is the way from body to sprite, and setUserData
  // below is the way back.
  def.userData.pointer = reinterpret_cast<uintptr_t>(sprite);
  b2Body* body = world_->CreateBody(&def);
  loader->addFixturesToBody(body, name, 1, 0xFFFF, 0);

  for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
    f->SetDensity(1);
    f->SetRestitution(restitution);
    f->SetSensor(isSensor);
    // With group 0 the loader's filter stays and filterKind has no effect. A filterKind outside 0
    // to 2 changes the group alone.
    if (groupIndex != 0) {
      b2Filter filter = f->GetFilterData();
      filter.groupIndex = static_cast<int16_t>(groupIndex);
      if (filterKind >= 0 && filterKind < static_cast<int>(std::size(kFilterKinds))) {
        filter.categoryBits = kFilterKinds[filterKind].category;
        filter.maskBits = kFilterKinds[filterKind].mask;
      }
      f->SetFilterData(filter);
    }
  }
  // SetDensity does not update the body's mass by itself, and createMouseJoin scales its force by
  // that mass.
  body->ResetMassData();

  sprite->setUserData(body);
  list.push_back(fe::RefPtr(BodyInfo::create(dynamic, tag, body, sprite)));
  return body;
}

b2MouseJoint* Box2dBase::createMouseJoin(b2Body* body, const b2Vec2& target) {
  b2Body* ground = getStaticBodyByTag(1);
  // One drag at a time: a second request gets null until detroyMouseJoin has run, as does one made
  // before a static body with tag 1 exists.
  if (!world_ || !body || !ground || mouseJoint_) return nullptr;
  b2MouseJointDef def;
  def.bodyA = ground;
  def.bodyB = body;
  def.collideConnected = true;
  def.target = target;
  def.maxForce = kJointForcePerMass * body->GetMass();
  // Turns frequency and damping ratio into the stiffness and damping that the joint takes. The
  // ground has no mass, so the dragged body's mass alone decides them.
  b2LinearStiffness(def.stiffness, def.damping, kJointFrequency, kJointDamping, ground, body);
  mouseJoint_ = static_cast<b2MouseJoint*>(world_->CreateJoint(&def));
  body->SetEnabled(true);
  body->SetAwake(true);
  return mouseJoint_;
}

bool Box2dBase::detroyMouseJoin() {
  if (!mouseJoint_ || !world_) return false;
  world_->DestroyJoint(mouseJoint_);
  // The joint is freed by now, and createMouseJoin works again only once this is null.
  mouseJoint_ = nullptr;
  return true;
}
