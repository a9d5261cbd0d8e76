#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "bridge/screens/ZQModalDialog.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"

class QMLayerJson;

// The modal dialog with more ways to come and go (kinds 1 to 9, see doShowAnimation), the
// popup and close sounds, and buttons that pop in one after another once the show starts.
//
// Show kinds: 1 and 2 as the plain dialog; 3 fades in and swells a little; 4 grows from nothing;
// 5 shrinks in from 1.5; 6 drops from above and 7 rises from below, each with a small bounce;
// 8 unfolds from a flat strip; 9 appears at once. Close kinds mirror them; 9 hides at once.
class ZQModalDialogEx : public ZQModalDialog {
 public:
  using CloseDone = std::function<void(ZQModalDialogEx*)>;

  static ZQModalDialogEx* create(QMBase* content, bool removeOnClose);

  void onDialogShown() override;
  bool init(QMBase* content, bool removeOnClose) override;
  void doShowAnimation(int kind) override;
  void doCloseAnimation(int kind) override;
  // Runs when an animated close has finished.
  virtual void onDialogClosedDone();

  void setOnDialogCloseDone(CloseDone callback) { closeDone_ = std::move(callback); }
  void setAddButtonInterval(float seconds) { buttonInterval_ = seconds; }
  float getAddButtonInterval() const { return buttonInterval_; }
  // A node of the content (by name) that pops in after the show starts, in the order added.
  void addAniButton(const std::string& name);
  void playButtonShowAni();
  void setSoundEnabled(bool on) { sound_ = on; }

 private:
  fe::Node* findButton(const std::string& name) const;

  CloseDone closeDone_;
  std::vector<std::pair<std::string, float>> buttons_;  // name and resting scale
  float buttonInterval_ = 0.2f;
  bool sound_ = false;
};

// Opens one scene-file layout as a modal dialog and keeps track of it until it leaves. Mix it
// into a scene or a layer; a second dialog is refused while one is open.
class PopDialogComponent {
 public:
  virtual ~PopDialogComponent() = default;

  virtual void newPopDialog(const std::string& file, fe::Node* parent, int value,
                            uint8_t maskOpacity, int animationType);
  // Called once the dialog is built and before it shows: fill the layout here.
  virtual void loadDialog();
  virtual void popDialogShow(ZQModalDialog* dialog) {}
  virtual void popDialogClose(ZQModalDialog* dialog) {}
  // The dialog left the node tree.
  virtual void popDialogExit();
  virtual bool isSafeDialog() const { return layout_ && dialog_; }
  // A click on the layout's node `name` closes the dialog (once).
  virtual void initBtnClose(const std::string& name);
  // Turns the layout's close button `name` on or off.
  virtual void enableBtnClose(bool flag, const std::string& name);

  QMLayerJson* getPopLayout() const { return layout_; }
  ZQModalDialogEx* getPopDialog() const { return dialog_; }
  int getPopValue() const { return value_; }
  bool getPopFlag() const { return flag_; }

 protected:
  QMLayerJson* layout_ = nullptr;
  ZQModalDialogEx* dialog_ = nullptr;
  bool flag_ = false;
  int value_ = 0;
};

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
