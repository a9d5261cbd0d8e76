#pragma once

#include <functional>
#include <string>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"

// An invisible count-down node: calls back once when its remaining time runs out.
class TimerComponent : public fe::Node {
 public:
  using TimeUp = std::function<void(fe::Node*)>;

  // Null without a parent; the data is not used.
  static TimerComponent* create(float total, fe::Node* parent, void* data);

  virtual bool init(float total, fe::Node* parent, void* data);
  virtual void setTimeUpCallBack(TimeUp callback) { timeUp_ = std::move(callback); }
  virtual bool start();
  virtual void restart();
  virtual void stop(bool resetRemain);
  virtual void setTotal(float total) { total_ = total; }
  virtual void setRemain(float remain) { remain_ = remain; }
  virtual void resetAll(float total, float remain) {
    total_ = total;
    remain_ = remain;
  }
  virtual void addRemainTime(float seconds) {
    if (remain_ > 0) remain_ += seconds;
  }
  virtual bool isRunTime() const { return running_; }
  virtual void startUpdate();
  virtual void stopUpdate();
  virtual void updateTime(float dt);

  float getTotal() const { return total_; }
  float getRemain() const { return remain_; }

 private:
  TimeUp timeUp_;
  float total_ = 0;
  float remain_ = 0;
  bool running_ = false;
};

// A particle system that plays the sound "Effect:" + its file's name when the table has it.
class ParticleSystemQuadEx : public fe::ParticleSystemQuad {
 public:
  static fe::ParticleSystemQuad* create(const std::string& plist);
  static void playSoundEffect(const std::string& plist);
};
