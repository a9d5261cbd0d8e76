/*
 * Reads fixture definitions from a property list into a map by shape name, then stamps them onto
 * bodies on request. Loading converts points to metres and builds ready Box2D shapes, each owned
 * by a node of a linked list that keeps the file's order. Adding a shape to a body walks that list
 * and creates one fixture per node. Box2D clones what it is given, so one definition serves many
 * bodies.
 */
#include "bridge/physics/PhysicsLoader.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/Plist.h"

namespace {

constexpr const char* kTag = "PhysicsLoader";

// "{x,y}" as written by the shape editor; (0, 0) when it does not parse.
fe::Vec2 pointFromText(const std::string& text) {
  // "{12.5,-3}" gives (12.5, -3); "{12.5}" fills only one number and so gives (0, 0).
  float x = 0, y = 0;
  if (std::sscanf(text.c_str(), " { %f , %f }", &x, &y) != 2) return fe::Vec2();
  return fe::Vec2(x, y);
}

// Returns a reference into the map, or to the shared Null, so the map has to outlive the result.
const fe::Value& entry(const fe::ValueMap& map, const char* key) {
  auto it = map.find(key);
  return it == map.end() ? fe::Value::Null : it->second;
}

// Fewer than 3 distinct points or points all on a line make no polygon.
bool isSolidPolygon(const std::vector<b2Vec2>& points) {
  for (size_t i = 2; i < points.size(); ++i) {
    // The cross product is twice the area of a triangle, in square metres. (0,0), (1,0), (2,0)
    // gives 0; a further point (1,1) gives 1 and passes.
    b2Vec2 a = points[1] - points[0], b = points[i] - points[0];
    if (std::abs(b2Cross(a, b)) > 1e-6f) return true;
  }
  return false;
}

}  // namespace

PhysicsLoader* PhysicsLoader::getInstance() {
  // Made on the first call and never deleted, so it stays usable until the process ends.
  static PhysicsLoader* instance = new PhysicsLoader();
  return instance;
}

void PhysicsLoader::addShapesWithFile(const std::string& file) {
  std::string path = fe::FileUtils::instance().fullPathForFilename(file);
  fe::ValueMap root = fe::Plist::readMap(path);
  const fe::ValueMap& metadata = entry(root, "metadata").asValueMap();
  (void)entry(metadata, "format").asInt();  // one format is known; the version is not checked
  ptmRatio_ = entry(metadata, "ptm_ratio").asFloat();
  // Every length below is divided by the ratio, so zero or a negative value must not get through.
  if (ptmRatio_ <= 0) {
    FE_LOGW(kTag, "%s: no points-per-metre ratio, using 32", file.c_str());
    ptmRatio_ = 32;
  }

  for (const auto& [name, value] : entry(root, "bodies").asValueMap()) {
    const fe::ValueMap& bodyData = value.asValueMap();
    auto body = std::make_unique<BodyDef>();
    body->anchorPoint = pointFromText(entry(bodyData, "anchorpoint").asString());
    // Points at the empty slot where the next fixture goes, which keeps the file's order without
    // walking the list.
    std::unique_ptr<FixtureDef>* tail = &body->fixtures;

    for (const fe::Value& fixtureValue : entry(bodyData, "fixtures").asValueVector()) {
      const fe::ValueMap& f = fixtureValue.asValueMap();
      // One fixture in the file may hold several polygons; each becomes its own FixtureDef with a
      // copy of these settings.
      b2FixtureDef base;
      base.filter.categoryBits = static_cast<uint16_t>(entry(f, "filter_categoryBits").asInt());
      base.filter.maskBits = static_cast<uint16_t>(entry(f, "filter_maskBits").asInt());
      base.filter.groupIndex = static_cast<int16_t>(entry(f, "filter_groupIndex").asInt());
      base.friction = entry(f, "friction").asFloat();
      base.density = entry(f, "density").asFloat();
      base.restitution = entry(f, "restitution").asFloat();
      base.isSensor = entry(f, "isSensor").asBool();
      int callbackData = entry(f, "userdataCbValue").asInt();
      std::string type = entry(f, "fixture_type").asString();

      auto append = [&](std::unique_ptr<FixtureDef> def) {
        *tail = std::move(def);
        // Only after the slot owns the new definition is there a next slot to move on to.
        tail = &(*tail)->next;
      };

      if (type == "POLYGON") {
        for (const fe::Value& polygon : entry(f, "polygons").asValueVector()) {
          std::vector<b2Vec2> points;
          for (const fe::Value& p : polygon.asValueVector()) {
            fe::Vec2 v = pointFromText(p.asString());
            // At a ratio of 32, a point at 64 lies 2 metres from the origin.
            points.emplace_back(v.x / ptmRatio_, v.y / ptmRatio_);
          }
          // b2PolygonShape::Set() asserts on too many points, so this has to be tested first. Only
          // this polygon is skipped; the rest of the fixture is still read.
          if (points.size() > b2_maxPolygonVertices) {
            FE_LOGW(kTag, "%s/%s: a polygon of %zu points (at most %d), left out", file.c_str(),
                    name.c_str(), points.size(), b2_maxPolygonVertices);
            continue;
          }
          if (points.size() < 3 || !isSolidPolygon(points)) {
            FE_LOGW(kTag, "%s/%s: a polygon without area, left out", file.c_str(), name.c_str());
            continue;
          }
          auto def = std::make_unique<FixtureDef>();
          def->fixture = base;
          def->callbackData = callbackData;
          def->polygon.Set(points.data(), static_cast<int32>(points.size()));
          // The shape pointer leads into the same FixtureDef. That holds because the object stays
          // at its heap address when the unique_ptr moves; copying a FixtureDef would leave the
          // copy pointing at the old one.
          def->fixture.shape = &def->polygon;
          append(std::move(def));
        }
      } else if (type == "CIRCLE") {
        const fe::ValueMap& circle = entry(f, "circle").asValueMap();
        auto def = std::make_unique<FixtureDef>();
        def->fixture = base;
        def->callbackData = callbackData;
        def->circle.m_radius = entry(circle, "radius").asFloat() / ptmRatio_;
        fe::Vec2 p = pointFromText(entry(circle, "position").asString());
        def->circle.m_p.Set(p.x / ptmRatio_, p.y / ptmRatio_);
        def->fixture.shape = &def->circle;
        append(std::move(def));
      } else {
        FE_LOGW(kTag, "%s/%s: unknown fixture type \"%s\", left out", file.c_str(), name.c_str(),
                type.c_str());
      }
    }
    // Replacing a name frees its earlier definition, so pointers that getBodyDef() gave out for it
    // end here. Bodies built from it keep their own fixtures.
    bodies_[name] = std::move(body);
  }
}

// The loader keeps ownership; the pointer holds until reset() or until a file redefines the name.
const PhysicsLoader::BodyDef* PhysicsLoader::getBodyDef(const std::string& name) const {
  auto it = bodies_.find(name);
  return it == bodies_.end() ? nullptr : it->second.get();
}

fe::Vec2 PhysicsLoader::getAnchorPointForShape(const std::string& name) const {
  const BodyDef* def = getBodyDef(name);
  return def ? def->anchorPoint : fe::Vec2();
}

bool PhysicsLoader::addFixturesToBody(b2Body* body, const std::string& name, uint16_t categoryBits,
                                      uint16_t maskBits, int16_t groupIndex) {
  auto it = bodies_.find(name);
  if (it == bodies_.end() || body == nullptr) {
    FE_LOGW(kTag, "no shape \"%s\"", name.c_str());
    return false;
  }
  for (FixtureDef* f = it->second->fixtures.get(); f; f = f->next.get()) {
    // The new filter stays in the stored definition, so a later addFixturesToBodyWithFilter() for
    // this name uses it too.
    f->fixture.filter.categoryBits = categoryBits;
    f->fixture.filter.maskBits = maskBits;
    f->fixture.filter.groupIndex = groupIndex;
    // Box2D refuses new fixtures while the world is stepping, so this must not be called from a
    // contact callback.
    body->CreateFixture(&f->fixture);
  }
  return true;
}

bool PhysicsLoader::addFixturesToBodyWithFilter(b2Body* body, const std::string& name) {
  const BodyDef* def = getBodyDef(name);
  if (def == nullptr || body == nullptr) {
    FE_LOGW(kTag, "no shape \"%s\"", name.c_str());
    return false;
  }
  for (FixtureDef* f = def->fixtures.get(); f; f = f->next.get()) body->CreateFixture(&f->fixture);
  return true;
}

void PhysicsLoader::reset() {
  // Frees the definitions only. The ratio stays as last read, and bodies keep the fixtures they
  // were given.
  bodies_.clear();
}
