#pragma once

#include <cstdint>

#include "engine/app/Application.h"
#include "engine/core/Ref.h"

// Runs the session callbacks two seconds after the launch and after each long absence: the
// cross-promotion data and the host's start-up rating check.
class SessionTimer : public fe::Ref {
 public:
  static constexpr float kDelaySeconds = 2.0f;
  void sessionStart();
  void sessionResume();
  void onSessionStartTimer(float dt);
  void onSessionResumeTimer(float dt);
  // How many callbacks have run (tests).
  int callbacks() const { return callbacks_; }

 private:
  void onSession();
  int callbacks_ = 0;
};

// The game's delegate: the design area and language at launch, the splash, the bridge, the
// session, and the trips to the background and back.
class AppDelegate : public fe::Application {
 public:
  // A return after at least this long is a new session: the resume interstitial and the session
  // callback.
  static constexpr int64_t kSessionResumeMs = 90000;
  // The rate-return notice needs an absence of at least this long.
  static constexpr int64_t kRateReturnMs = 5000;
  static constexpr const char* kRateClosedEvent = "zq5StarsRateClosedNotif";

  AppDelegate();
  ~AppDelegate() override;

  fe::GLContextAttributes glContextAttributes() const override;
  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;

  SessionTimer& sessionTimer() { return sessionTimer_; }
  int64_t backgroundTime() const { return backgroundTime_; }

 private:
  int64_t backgroundTime_ = 0;
  SessionTimer sessionTimer_;
};
