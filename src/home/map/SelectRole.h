#pragma once

#include <atomic>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/image/PixelBuffer.h"
#include "engine/scene/Node.h"
#include "home/map/P032Interface.h"

class QMLayer;
class QMSkeletonAnimation;
class QMSprite;
namespace fe {
struct SkeletonEvent;
}

// One dog of the selection panel: its slot layer, the idling dog, its button and its small room.
// The scene file gives the dog only its place; the panel builds the dog there while it is open.
class SelectRole_t {
 public:
  virtual ~SelectRole_t() = default;

  virtual int getIndex() const { return index; }
  virtual void setIndex(int i) { index = i; }
  virtual QMLayer* getLayer() const { return layer; }
  virtual void setLayer(QMLayer* l) { layer = l; }
  virtual QMSkeletonAnimation* getRole() const { return role; }
  virtual void setRole(QMSkeletonAnimation* r) { role = r; }
  virtual QMSprite* getButton() const { return button; }
  virtual void setButton(QMSprite* b) { button = b; }
  virtual QMSprite* getSpRoom() const { return spRoom; }
  virtual void setSpRoom(QMSprite* s) { spRoom = s; }

  void doInit(QMLayer* slot);
  // The node the dog stands on: the dog itself when the scene file built it.
  fe::Node* getPlace() const { return place; }
  // The dog's rig, by its number.
  std::string getRigFile() const;
  // Puts the dog's own coat on and hides the rig's helper slots.
  void dressRole();
  // The chosen dog's slot shows the lit button and room, the others the dim ones.
  void loadButtonTexture();
  void enableButton(bool on);

 private:
  int index = 0;
  QMLayer* layer = nullptr;
  QMSkeletonAnimation* role = nullptr;
  fe::Node* place = nullptr;
  QMSprite* button = nullptr;
  QMSprite* spRoom = nullptr;
};

// The dog selection panel: six dogs side by side; tapping one makes it the player's dog, which
// cheers, and the panel closes after its first cheer. The six rigs are built when the panel
// opens and let go of when it closes: while it is closed none of their pictures is held.
class SelectRole_c : public P032Interface, public fe::Node {
 public:
  // The chosen dog plays its happy animation at the end of an idle once this long has passed.
  static constexpr float kHappyEvery = 10;
  // How long what a press on the dog button read ahead waits for the panel to open.
  static constexpr float kReadingKept = 2;

  static SelectRole_c* create(P032* owner);
  ~SelectRole_c() override;

  virtual QMLayer* getLayer() { return layer; }
  virtual void setLayer(QMLayer* l) { layer = l; }
  virtual QMSprite* getButton() { return button; }
  virtual void setButton(QMSprite* b) { button = b; }
  void update(float dt) override;

  void init(P032* owner) override;
  int reciveMessage(P032Interface* sender, P032Message message) override;

  void setLayerVisible(bool show, bool withSound);
  void callSelectAndClosed(int dog);
  SelectRole_t* getSelectRoleStruct(fe::Node* node);
  void onRoleNormalComplete(int track, int loopCount, QMSkeletonAnimation* skeleton);
  void onRoleComplete(int track, int loopCount, QMSkeletonAnimation* skeleton);
  void roleEventListener(int track, const fe::SkeletonEvent* event, QMSkeletonAnimation* skeleton);
  void setEyeLash(int value, bool first, QMSkeletonAnimation* skeleton);

  bool onSelectBtnTouchAble(fe::Node* node, QMTouchEvent* event);
  bool onSelectBtnWillMoveTo(fe::Node*, QMTouchEvent*) { return false; }
  void onSelectBtnTouchEnd(fe::Node* node, QMTouchEvent* event);
  bool onSkeletonTouchAble(fe::Node* node, QMTouchEvent* event);
  bool onSkeletonWillMove(fe::Node*, QMTouchEvent*) { return false; }
  void onSkeletonTouchEnd(fe::Node* node, QMTouchEvent* event);

  // --- For tests ---
  const std::vector<SelectRole_t>& getSlots() const { return slots; }
  bool isPanelVisible() const;
  // Pictures or rigs read ahead for a press on the dog button are held.
  bool isReadingAhead() const { return readingAhead; }

 private:
  void setNormalHandler(QMSkeletonAnimation* skeleton);
  void listenToRole(QMSkeletonAnimation* skeleton);
  void buildRoles();
  void readRigsTogether();
  // The rigs that the closed panel would build, and those of their pictures not yet textures.
  void missingRigs(std::vector<std::pair<std::string, std::string>>& rigs,
                   std::vector<std::string>& pages);
  // From the press on the dog button, the pictures decode on a thread of their own; once they
  // are in, their textures are made and the rigs parse on another thread while the finger is
  // still down. Opening the panel takes what is done; unused, it is dropped after a while.
  void startReading();
  void takeReading();
  void startParsing();
  void dropReading();
  static void decodeTogether(const std::vector<std::string>& pages,
                             std::vector<fe::PixelBuffer>& pixels, std::vector<char>& decoded);
  void removeRoles();
  // The rigs' data and pictures, once no dog of the panel is left on them.
  void releaseRoleData();

  QMLayer* layer = nullptr;
  QMSprite* button = nullptr;
  std::vector<SelectRole_t> slots;
  float idleTime = 0;
  bool cheerReported = false;
  // Dogs were taken off the panel; their data goes once they are freed, at the frame's end.
  bool releasePending = false;
  bool readingAhead = false;
  std::thread reader;
  std::atomic<bool> readerDone{false};
  std::thread parser;
  std::atomic<bool> parserDone{false};
  // The textures made of what the press read ahead.
  std::vector<std::string> aheadPages;
  float readerAge = 0;
  std::vector<std::string> readPages;
  std::vector<fe::PixelBuffer> readPixels;
  std::vector<char> readDecoded;
};
