#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/scene/ZRMBaseExtension.h"
#include "engine/render/Texture2D.h"
#include "games/care/kit/CareKit.h"

namespace fe {
class ClippingNode;
class Label;
class ParticleSystem;
}  // namespace fe
class QMLayer;
class QMScrollLayer;
class QMSkeletonAnimation;
class QMSprite;
class Role;
class TipArrowSprite;
struct QMTouchEvent;

// The washing game: eight steps on the dog in the bathroom, always in this order: catch the
// fleas, shower, pour a gel on the bath ball, rub foam on, pop the bubbles, brush in the tub,
// blow-dry and spray a perfume. Each step lives in its own file (P002Fleas.cpp, ...).
class P002 : public ZRMBaseExtension {
 public:
  static fe::Node* createSceneNode(void* data);
  static void asyncLoadSceneResource();
  // The box spanned by a node's bottom-left and top-right corners in world space.
  static fe::Rect worldRectOf(fe::Node* node);

  ~P002() override;

  bool init() override;
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;
  GameNumber getGameNumber() override { return kGameWashing; }
  void initSceneJson(const char* file) override;
  void startGame() override;
  void onNextBtnClickedCallback() override;
  void beforeJumpBubbleJumpGameCall() override;
  void btnFinishGameSecondClickFun() override;

  // --- The step machine ---
  void stepInit(int step) override;
  void stepBegin(int step) override;
  // Ends step n once: a second call for the same step (a late tap, a queued end) does nothing.
  void stepEnd(int step) override;
  void updateIsStepEnd(float dt);

  // --- Hints ---
  void updatePropUseHint(float dt);
  void tipFingerClick(const fe::Vec2& world);
  void tipFingerFadeOut();
  // Zeroes the idle count and ticks every second until the current step's hint shows.
  void startIdleHint();
  // Stops the count and fades the finger out (a tool is touched).
  void stopIdleHint();
  void _1_flea_noneOperaHint() {}
  void _2_shower_noneOperaHint();
  void _3_muyulu_noneOperaHint();
  void _4_bathBall_noneOperaHint();
  void _5_paopao_noneOperaHint();
  void _6_brush_noneOperaHint();
  void _7_blower_noneOperaHint();
  void _8_perfume_noneOperaHint();

  // --- Shared ---
  void playCompletePar(const fe::Vec2& world);
  void roleInit();
  bool isStepEnded(int step) const { return step >= 1 && step <= 8 && stepEnded_[step - 1]; }
  // The dog's bone in world space.
  fe::Vec2 dogBoneWorld(const std::string& bone) const;

  // --- Step 1: fleas (P002Fleas.cpp) ---
  void hitFleaLayShow();
  void addClipNode();
  void hitNumLabInit();
  void fleaCreate();
  void fleaCreateOne(int path, int slot);
  void fleaMoveUpdate2(int slot, QMSkeletonAnimation* flea);
  int getFleaBSer(int slot);
  void onFleaClick(fe::Node* node, QMTouchEvent* event);
  void hitFleaLayClose();

  // --- Step 2: shower (P002Shower.cpp) ---
  bool onShowerTouchAble(fe::Node* node, QMTouchEvent* event);
  bool onShowerWillMoveTo(fe::Node* node, QMTouchEvent* event) { return true; }
  void onShowerMoving(fe::Node* node, QMTouchEvent* event);
  void onShowerTouchEnd(fe::Node* node, QMTouchEvent* event);
  void showerWashUpdate(float dt);
  void closeEye();
  void openEye();
  // The wet slot's box in world space (its picture's size times the dog's scale).
  fe::Rect wetSlotRect(int slot) const;
  void applyWetness(int slot);

  // --- Step 3: gel (P002Gel.cpp) ---
  void initMuyuluScrollLayer();
  bool onMuyuluTouchAble(fe::Node* node, QMTouchEvent* event);
  bool onMuyuluWillMoveTo(fe::Node* node, QMTouchEvent* event);
  void onMuyuluTouchEnded(fe::Node* node, QMTouchEvent* event);
  void MuyuluDump(QMSprite* item);

  // --- Step 4: bath ball (P002BathBall.cpp) ---
  bool onBathBallTouchAble(fe::Node* node, QMTouchEvent* event);
  bool onBathBallWillMoveTo(fe::Node* node, QMTouchEvent* event);
  void onBathBallTouchEnded(fe::Node* node, QMTouchEvent* event);

  // --- Step 5: bubbles (P002Bubbles.cpp) ---
  void paopaoCreate();
  void movePaoPao(QMSprite* bubble);
  void onPaoPaoClick(fe::Node* node, QMTouchEvent* event);

  // --- Step 6: tub and brush (P002Tub.cpp) ---
  void roleFiled();
  void bodyBubbleFadeOut();
  void bathBubbleShowAll();
  bool onBrushTouchAble(fe::Node* node, QMTouchEvent* event);
  bool onBrushWillMoveTo(fe::Node* node, QMTouchEvent* event);
  void onBrushTouchEnded(fe::Node* node, QMTouchEvent* event);
  // The dog's drag up out of (or into) the tub: more than 100 points upwards runs `climb`.
  bool dogDragUp(QMTouchEvent* event, const std::function<void()>& climb);

  // --- Step 7: blower (P002Blower.cpp) ---
  void roleFiledToBlower();
  bool onBlowerTouchAble(fe::Node* node, QMTouchEvent* event);
  bool onBlowerWillMoveTo(fe::Node* node, QMTouchEvent* event) { return true; }
  void onBlowerTouchEnded(fe::Node* node, QMTouchEvent* event);
  void blowerDryUpdate(float dt);

  // --- Step 8: perfume (P002Perfume.cpp) ---
  void initPerfumeScrollLayer();
  bool onPerfumeTouchAble(fe::Node* node, QMTouchEvent* event);
  bool onPerfumeWillMoveTo(fe::Node* node, QMTouchEvent* event);
  void onPerfumeTouchEnded(fe::Node* node, QMTouchEvent* event);
  void perfumeOnBoxUpdate(float dt);
  void perfumeUseOnce(QMSprite* item, int n);
  void perfumeNoUse(QMSprite* item);
  void perfumeSprayEnd(fe::Node* ska, fe::ParticleSystem* jet, int n);

  // The wet slots in the order of `wetness`.
  static constexpr std::array<const char*, 8> kWetSlots = {
      "wet_a1", "wet_b1", "wet_a2", "wet_b2", "f_l_wet", "wet_b3", "f_r_wet", "wet_b4"};
  static constexpr int kSprayStartTag = 3322;
  static constexpr int kSprayEndTag = 4411;

  // --- The scene's fields ---
  bool stepDone = false;
  fe::Node* petLayer = nullptr;
  QMSkeletonAnimation* petPlaceholder = nullptr;
  Role* dog = nullptr;
  fe::Node* perfumer = nullptr;
  fe::Node* propLayer = nullptr;
  QMLayer* box = nullptr;
  QMLayer* popupLayer = nullptr;
  fe::Label* hitTitleLabel = nullptr;
  fe::Label* hitCountLabel = nullptr;
  fe::ClippingNode* fleaClip = nullptr;
  int fleaKills = 0;
  std::array<int, 6> fleaPaths{};
  int fleaLimit = 10;
  int fleaCreated = 6;
  fe::ParticleSystem* showerJet = nullptr;
  QMSprite* shower = nullptr;
  QMLayer* showerCollision = nullptr;
  fe::Node* bathtubLayer = nullptr;
  QMLayer* bathFront = nullptr;
  std::array<int, 8> wetness{};
  bool eyesClosed = false;
  QMLayer* gelBar = nullptr;
  QMScrollLayer* gelScroll = nullptr;
  int currentGel = 1;
  QMSprite* bathBall = nullptr;
  QMLayer* ballRubArea = nullptr;
  fe::Node* foamHead = nullptr;
  fe::Node* foamBody = nullptr;
  int foamPlaced = 0;
  int foamTotal = 0;
  std::vector<QMSprite*> bubbles;
  int bubblesPopped = 0;
  QMSprite* brush = nullptr;
  QMLayer* brushArea = nullptr;
  QMLayer* bathLayer = nullptr;
  std::vector<QMSprite*> tubBubbles;
  QMSprite* drier = nullptr;
  QMSprite* towel = nullptr;
  QMLayer* drierCollision = nullptr;
  fe::ParticleSystem* blowerParticles = nullptr;
  fe::Node* perfumeLayer = nullptr;
  std::vector<QMLayer*> perfumeItems;
  QMLayer* perfumeBar = nullptr;
  QMScrollLayer* perfumeScroll = nullptr;
  QMSprite* heldPerfume = nullptr;
  int heldPerfumeNumber = 0;
  std::array<TipArrowSprite*, 3> tipArrows{};
  std::array<QMLayer*, 3> targetAreas{};
  bool spraying = false;
  int sprayTarget = -1;
  std::array<int, 3> targetPerfume{};
  std::array<int, 3> targetSprays{};
  bool finished = false;
  bool finishing = false;

  // The gel box's and the perfume box's kits (their badges differ); the gel kit also keeps the
  // idle hint and takes up the tools.
  CareKit* gelKit() const { return gelKit_.get(); }
  CareKit* perfumeKit() const { return perfumeKit_.get(); }

 private:
  P002() = default;
  void playTimeline(const std::string& name, bool shifted, std::function<void()> atEnd);
  // Each step's preparation and exit, in the step's own file.
  void fleaStepInit();
  void fleaStepEnd();
  void showerStepInit();
  void showerStepEnd();
  void gelStepInit();
  void gelStepEnd();
  void ballStepEnd();
  void bubbleStepEnd();
  void tubStepInit();
  void tubStepEnd();
  void blowerStepInit();
  void blowerStepEnd();
  void perfumeStepInit();
  void perfumeStepEnd();
  // Starts the every-frame poll that moves on once `stepDone` is set.
  void schedulePoll();
  void hintForCurrentStep();
  void prepareTool(QMSprite* tool);

  std::unique_ptr<CareKit> gelKit_;
  std::unique_ptr<CareKit> perfumeKit_;
  std::array<bool, 8> stepEnded_{};
  // The flea step's pictures that the preload decoded, held past the purge after the scene
  // shows until the step builds its box and fleas.
  std::vector<fe::RefPtr<fe::Texture2D>> fleaPictures_;
};
