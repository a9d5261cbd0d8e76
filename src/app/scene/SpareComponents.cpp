#include "app/scene/SpareComponents.h"

#include "app/config/SoundTemplate.h"
#include "app/sound/CommonSound.h"

TimerComponent* TimerComponent::create(float total, fe::Node* parent, void* data) {
  auto* t = new TimerComponent();
  if (t->init(total, parent, data)) {
    t->autorelease();
    return t;
  }
  delete t;
  return nullptr;
}

bool TimerComponent::init(float total, fe::Node* parent, void*) {
  if (!parent || !Node::init()) return false;
  setVisible(false);
  parent->addChild(this);
  total_ = remain_ = total;
  return true;
}

bool TimerComponent::start() {
  if (remain_ <= 0) return false;
  startUpdate();
  return true;
}

void TimerComponent::restart() {
  remain_ = total_;
  startUpdate();
}

void TimerComponent::stop(bool resetRemain) {
  if (resetRemain) remain_ = total_;
  stopUpdate();
}

void TimerComponent::startUpdate() {
  if (running_) return;
  running_ = true;
  schedule([this](float dt) { updateTime(dt); }, "timerComponent");
}

void TimerComponent::stopUpdate() {
  if (!running_) return;
  running_ = false;
  unschedule("timerComponent");
}

void TimerComponent::updateTime(float dt) {
  remain_ -= dt;
  if (remain_ > 0) return;
  stopUpdate();
  if (timeUp_) timeUp_(this);
}

fe::ParticleSystemQuad* ParticleSystemQuadEx::create(const std::string& plist) {
  fe::ParticleSystemQuad* p = fe::ParticleSystemQuad::create(plist);
  if (p) playSoundEffect(plist);
  return p;
}

void ParticleSystemQuadEx::playSoundEffect(const std::string& plist) {
  const size_t slash = plist.rfind('/');
  const size_t dot = plist.rfind('.');
  if (slash == std::string::npos || dot == std::string::npos || dot <= slash) return;
  const std::string key = "Effect:" + plist.substr(slash + 1, dot - slash - 1);
  if (Common::soundKeyExists(key)) Common::sound.play(key);
}
