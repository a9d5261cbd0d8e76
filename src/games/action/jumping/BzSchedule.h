#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Types.h"

namespace fe {
class Node;
}

// One moving thing of the jumping game: a node pushed by a fixed step on every update and a
// repeating cycle of four points in time (begin, middle, late, end) with their callbacks.
struct BzScheduleControl {
  int id = 0;
  bool stopped = false;
  bool beginDone = false;
  bool midDone = false;
  bool hold = false;
  float startTime = 0;
  fe::Vec2 velocity{0, 0};  // added to the node's position on every update
  float beginDelay = 0;
  float endDelay = 0;
  float midDelay = 0;
  float lateDelay = 0;
  fe::Node* node = nullptr;  // not owned
  std::function<void(fe::Node*)> onBegin;
  std::function<void(fe::Node*)> onMid;
  std::function<void(fe::Node*)> onLate;
  std::function<void(fe::Node*)> onEnd;
  std::function<void(int)> onMidById;
  std::function<void(int)> onEndById;
};

class BzSchedule : public fe::Ref {
 public:
  static BzSchedule* create(const BzScheduleControl& control);
  void setScheduleControl(const BzScheduleControl& control) { control_ = control; }
  BzScheduleControl& getScheduleControl() { return control_; }

 private:
  BzScheduleControl control_;
};

// Runs the schedules on a clock of its own that stands still while paused, so pausing freezes
// every hazard at once. A new manager is paused at clock 0.
class BzScheduleManager {
 public:
  BzScheduleManager();
  virtual ~BzScheduleManager();
  BzScheduleManager(const BzScheduleManager&) = delete;
  BzScheduleManager& operator=(const BzScheduleManager&) = delete;

  virtual bool getPause() const { return pause_; }
  virtual void setPause(bool pause) { pause_ = pause; }

  void resetSchedulList();
  void addBzSchedule(BzSchedule* schedule);
  BzSchedule* getScheduleByNode(fe::Node* node);
  void setScheduleEndByNode(fe::Node* node);
  float getAccutime() const { return accutime_; }
  void update(float dt);
  size_t size() const { return schedules_.size(); }

 private:
  std::vector<BzSchedule*> schedules_;
  float accutime_ = 0;
  bool pause_ = true;
};
