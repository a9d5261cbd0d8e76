#pragma once

#include <map>
#include <memory>
#include <string>

#include <box2d/box2d.h>

#include "engine/core/Types.h"

// Collision shapes drawn in a shape editor and saved as a property list: per shape name an anchor
// point and a list of fixtures (convex polygons or circles) with their material and collision
// filter. Lengths in the file are in points and are divided by the file's points-per-metre ratio.
//
// One loader serves the process; it keeps every shape read until reset().
class PhysicsLoader {
 public:
  static PhysicsLoader* getInstance();

  // The ratio of the last file read.
  float getPtmRatio() const { return ptmRatio_; }

  // Reads the file (through the search paths) and adds its shapes; a name that exists already
  // takes the new definition. Polygons of fewer than 3 or more than 8 points, and fixtures of an
  // unknown type, are left out with a log line.
  void addShapesWithFile(const std::string& file);
  // The shape's anchor point as written in the file; (0, 0) for an unknown shape.
  fe::Vec2 getAnchorPointForShape(const std::string& name) const;
  // Overwrites the stored filter of each of the shape's fixtures with these values, then adds
  // them to the body. False (and nothing added) for an unknown shape.
  bool addFixturesToBody(b2Body* body, const std::string& name, uint16_t categoryBits,
                         uint16_t maskBits, int16_t groupIndex);
  // Adds the shape's fixtures with the filters they hold. False for an unknown shape.
  bool addFixturesToBodyWithFilter(b2Body* body, const std::string& name);
  bool hasShape(const std::string& name) const { return bodies_.count(name) != 0; }
  // Forgets every shape.
  void reset();

  // One fixture of a shape, with the number the editor keeps beside it.
  struct FixtureDef {
    b2FixtureDef fixture;
    b2PolygonShape polygon;
    b2CircleShape circle;
    int callbackData = 0;
    std::unique_ptr<FixtureDef> next;
  };
  struct BodyDef {
    fe::Vec2 anchorPoint;
    std::unique_ptr<FixtureDef> fixtures;
  };
  // The definition of a loaded shape, or null.
  const BodyDef* getBodyDef(const std::string& name) const;

 private:
  PhysicsLoader() = default;

  float ptmRatio_ = 32;
  std::map<std::string, std::unique_ptr<BodyDef>> bodies_;
};
