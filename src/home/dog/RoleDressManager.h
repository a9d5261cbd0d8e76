#pragma once

#include <map>
#include <string>
#include <vector>

#include "bridge/data/DataTool.h"
#include "bridge/data/NumberText.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonData.h"

namespace fe {
class RenderTexture;
}
class QMSprite;
class Role;
class RoleFacePainter;
class RoleUtil;

// One face sticker of the look.
struct RoleSticker_t {
  enum Att_e { type_e = 0, pos_x_e, pos_y_e, scale_e, rot_e, zoder_e };

  int type = 0;  // the decoration; 0 or less: none
  float pos_x = 0;
  float pos_y = 0;
  float scale = 1.0f;
  float rot = 0;  // degrees
  int zoder = 1;  // z-order (spelled so in the saves)

  // "sticker" + NN + "_" + the attribute: sticker01_type.
  static std::string getKey(Att_e att, int n);
};

// The saved look, one for all six dogs: "RoleDress000:" + head, glasses, body, foot, eyelash,
// eyeballLeft, eyeballRight and the sticker records. Only the painted face images are per dog.
class RoleDressData final : public DataTool, public c_ToNumber {
 public:
  enum SaveType { Hair = 0, Painter = 1, Sticker = 2 };

  explicit RoleDressData(int index);

  virtual int getIndex() const { return index_; }
  virtual void setIndex(int index) { index_ = index; }
  virtual const std::string& getRoleDressKey() const { return roleDressKey_; }
  virtual void setRoleDressKey(const std::string& key) { roleDressKey_ = key; }
  virtual int getEyeLash() const { return eyeLash_; }
  virtual void setEyeLash(int lash) { eyeLash_ = lash; }
  virtual int getEyeBallLeft() const { return eyeBallLeft_; }
  virtual void setEyeBallLeft(int item) { eyeBallLeft_ = item; }
  virtual int getEyeBallRight() const { return eyeBallRight_; }
  virtual void setEyeBallRight(int item) { eyeBallRight_ = item; }

  // roleDressKey + "000:" + name.
  std::string getAttKey(const std::string& name) const;
  // The writable folder's game/pet/RoleNNN/ (made when missing) + Hair, Painter or Sticker.png.
  std::string getSavePath(SaveType type, int n) const;
  // The saved image of this dog (the hair is shared, number 0) when it exists, else "".
  std::string getImageCreateFilePath(SaveType type) const;

  std::map<int, int> dressMap;  // category 1..4 -> item, 0 none
  std::map<int, RoleSticker_t> stickerMap;

 private:
  int index_ = 0;
  std::string roleDressKey_ = "RoleDress";
  std::string imageFolder_ = "game/pet/";
  std::string imageExtension_ = ".png";
  int eyeLash_ = 1;
  int eyeBallLeft_ = 0;
  int eyeBallRight_ = 0;
};

// Applies the saved look to its dog's slots, follows the blinks with the right eyelashes and
// saves changes. A hidden child of every dog.
class RoleDressManager : public fe::Node {
 public:
  // Null for a null dog.
  static RoleDressManager* create(Role* role);
  ~RoleDressManager() override;

  virtual Role* getRole() const { return role_; }
  virtual void setRole(Role* role) { role_ = role; }
  // Null once the manager has left the scene.
  RoleDressData* getData() const { return data_; }
  RoleFacePainter* getPainter() const { return painter_; }
  RoleUtil* getRoleUtil() const;

  void loadAllDress();
  // Dresses one category; returns what the record held for it before (-1: no entry).
  int setDress(int category, int item, bool noSave);
  bool isCurrentDress(int category, int item) const;
  void setUseDefaultEyeLash(bool on) { useDefaultEyeLash_ = on; }
  bool getUseDefaultEyeLash() const { return useDefaultEyeLash_; }
  void openWink(bool open);
  bool isWinkOpen() const { return winkOpen_; }
  void roleEventListener(int track, const fe::SkeletonEvent* event);

  void saveEyeLash(int lash);
  void saveEyeBall(int item, bool left);
  void saveHairRender(fe::RenderTexture* texture);
  void oncePainter(std::vector<QMSprite*>& sprites, bool first, bool allHeads);
  void savePainter(bool painter);

  // game/skeleton/dog/colthes/<slot>/clothesNN_<slot>.png, or cloth000.png for the default item.
  std::string getSlotFile(const std::string& slot, int item) const;
  // The eyelash picture of this dog for the state in slot eye01 (first) or eye02.
  std::string getEyeLashFile(int state, bool first) const;
  void setSlot(int item, const std::string& slot);
  void setEyeLash(int state, bool first);
  void loadEyeBall();
  void loadHairRender();
  void loadRoleSticker();

  void onExit() override;

 protected:
  RoleDressManager() = default;
  bool initManager(Role* role);

 private:
  Role* role_ = nullptr;
  RoleDressData* data_ = nullptr;
  int defaultItem_ = 0;
  int defaultEyeLash_ = 1;
  bool useDefaultEyeLash_ = false;
  bool winkOpen_ = true;
  RoleFacePainter* painter_ = nullptr;
};
