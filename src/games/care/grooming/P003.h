/*
 * Gathers in one scene class the state that seven game steps share, with the methods of each step
 * spread over source files of their own. Steps hand results on through the members: a step's touch
 * handlers fill them, stepEnd saves them into the dog's look, and wishedItem is compared with them
 * for the score. Steps 5 and 7 run the same placing code and differ by a PlacedKind, which thin
 * wrappers supply. Node pointers are plain and stay null until the scene is initialised, while the
 * kit, the tuft counters and the hair result are held by owning pointers.
 */
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/scene/ZRMBaseExtension.h"
#include "engine/core/Ref.h"

namespace fe {
// Declared by name because the class mostly holds pointers to these types; a source file that
// calls into them includes their headers itself.
class Node;
class RenderTexture;
class Sprite;
}  // namespace fe
class CareKit;
class PropRecommendTip;
class QMCanvas;
class QMLayer;
class QMScrollLayer;
class QMSkeletonAnimation;
class QMSprite;
class Role;
class UIFrameSprite;

// The grooming game (game 3) in seven steps on one scene file: combing five messy tufts, a hair
// style from the hair machine, colouring the hair, painting the eyelashes, face stickers, new
// eyeballs and decorations, after the first of which the game finishes. What the steps make is
// saved into the dog's look. Each step has a file of its own (P003Comb.cpp, ...).
class P003 : public ZRMBaseExtension {
 public:
  static fe::Node* createSceneNode(void* param);
  static void asyncLoadSceneResource();

  // One messy tuft of step 1.
  struct roanState {
    int moveCount = 0;  // comb moves counted under the comb since the last stroke
    bool playing = false;
    int strokes = 0;
    bool done = false;
    fe::Vec2 anchor;  // world point of the comb's teeth when the count was last a multiple of 8
    int skinKind = 1;
    void init();
  };

  // The hair's painting kit of step 3: strokes, the new colour where painted, and its picture.
  struct PaintInfo {
    // The pointers in this struct are plain ones and hold no reference by themselves, so the
    // canvas, the mask and the sprite must be kept alive elsewhere for as long as they are used.
    QMCanvas* canvas = nullptr;
    fe::RenderTexture* maskTexture = nullptr;
    std::string slotName;
    fe::Sprite* source = nullptr;
    void init(QMSkeletonAnimation* skeleton, const fe::Size& size, const std::string& slot,
              const std::string& file);
    // The mask: the new colour's hair where the player has painted, transparent elsewhere.
    void visit();
  };

  // Steps 5 and 7 place items on the face the same way; this says which.
  struct PlacedKind {
    int step;
    // Has to agree with the numbers stepEnd() records under: 6 for the stickers of step 5 and 8
    // for the decorations of step 7.
    int category;
    bool first;  // the face painter's first layer (stickers) or second (decorations)
    const char* imageFormat;
    // Points at the scene's member and not at the layer itself, so the layer is looked up at the
    // time of use. A PlacedKind must therefore not outlive its scene.
    QMLayer** bar;
    QMScrollLayer** scroll;
    // The scene's own list: what the shared code adds or removes through this pointer is what
    // stepEnd() later paints onto the face.
    std::vector<QMSprite*>* placed;
    std::vector<int>* numbers;
  };

  P003() = default;
  ~P003() override;

  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;
  bool init() override;
  GameNumber getGameNumber() override { return kGameGrooming; }
  void initSceneJson(const char* file) override;
  void startGame() override;
  void onNextBtnClickedCallback() override;
  void onBacKTouchEnd(fe::Node* node, QMTouchEvent* event) override;
  void beforeJumpBubbleJumpGameCall() override;
  void btnFinishGameFristClickFun() override;
  void btnFinishGameSecondClickFun() override;
  // The order for a step is stepInit, stepBegin, stepEnd with the same number. Numbers outside 1
  // to 7 are ignored by all three.
  void stepInit(int step) override;
  void stepBegin(int step) override;
  // Returns while the exit animation is still playing. For steps 1 to 6 the next step starts
  // later, from updateIsStepEnd().
  void stepEnd(int step) override;

  // --- What tests and the dog show read ---
  Role* getRole() const { return role; }
  int getHairStyle() const { return hairStyle; }
  // For steps 1 to 6 this is true just briefly, from the end of the exit animation until the next
  // poll clears it. After step 7 it stays true once the box has closed.
  bool isStepDone() const { return stepDone; }
  bool isHairStyleIdle() const { return hairStyleIdle; }
  bool isEyelashDone() const { return eyelashDone; }
  bool isFinishStarted() const { return finishStarted; }
  // A picture number, which is the item number plus 6.
  int getLeftEyeImage() const { return leftEyeImage; }
  int getRightEyeImage() const { return rightEyeImage; }
  int getNextEyeSide() const { return nextEyeSide; }
  // The live list and not a copy, so a reader sees later changes and must not keep the reference
  // beyond the scene's life.
  const std::vector<QMSprite*>& getFaceStickers() const { return faceStickers; }
  const std::vector<int>& getFaceStickerNumbers() const { return faceStickerNumbers; }
  const std::vector<QMSprite*>& getDecorations() const { return decorations; }
  const std::vector<int>& getDecorationNumbers() const { return decorationNumbers; }
  const std::vector<QMSkeletonAnimation*>& getTufts() const { return tufts; }
  // Null while there are no counters, which includes the time after step 1 has ended. The index
  // must be 0 to 4, as it goes straight into the array.
  const roanState* getTuftState(int i) const { return tuftStates ? &(*tuftStates)[i] : nullptr; }
  QMSprite* getComb() const { return comb; }
  QMSprite* getEyelashBrush() const { return eyelashBrush; }
  QMSprite* getTray() const { return tray; }
  QMLayer* getColorBrushLayer() const { return colorBrushLayer; }
  QMScrollLayer* getHairStyleScroll() const { return hairStyleScroll; }
  QMScrollLayer* getFaceDrawScroll() const { return faceDrawScroll; }
  QMScrollLayer* getCoolEyesScroll() const { return coolEyesScroll; }
  QMScrollLayer* getDecorationScroll() const { return decorationScroll; }
  UIFrameSprite* getEditFrame() const { return editFrame; }
  PropRecommendTip* getWishTip() const { return wishTip; }
  // Borrowed: the scene keeps its reference, and a caller that needs the texture for longer has to
  // retain it.
  fe::RenderTexture* getHairResult() const { return hairResult.get(); }
  // Null until init() has found its nodes and built the kit, which the scene goes on owning.
  CareKit* getKit() const { return kit.get(); }

  // The idle hint.
  void beginUpdatePropHint();
  void endUpdatePropHint();
  void updatePropUseHint(float dt);
  void tipFingerFadeOut();
  // Seen between timer calls this runs from 0 to 4, because the call that reaches 5 shows the hint
  // and sets it back to 0.
  int getHintSeconds() const { return hintSeconds; }

 private:
  void roleInit();
  // Does nothing until stepDone is raised, then removes its own schedule and starts the step after
  // currentStep.
  void updateIsStepEnd(float dt);
  void checkPlayLikeSound(int category, int item);
  void playCompletePar(const fe::Vec2& world);
  void showWishLayer(bool grow, const std::function<void()>& then);
  void hideWishLayer();
  void runDelay(float seconds, std::function<void()> fn);
  // Plays a scene file animation; `shifted` moves its position keys by the extra screen width,
  // and `onEnd` runs at its last frame.
  void playScene(const char* name, bool shifted, std::function<void()> onEnd = {});
  // Closes a prop box; the step is done when the box's closing animation has played.
  void closeBoxAndFinishStep(QMLayer* bar);
  // Both this and playCompletePar() hand over to the kit, so they can be called only after init()
  // has built it.
  fe::Vec2 worldToScene(const fe::Vec2& world) const;
  void rockTool(fe::Node* tool);
  // Takes the numbers in placing order, since the first one that equals wishedItem ends the
  // record.
  void recordDressWish(int category, const std::vector<int>& numbers);

  // Step 1 (P003Comb.cpp).
  void step1Init();
  bool onCombTouchAble(fe::Node* node, QMTouchEvent* event);
  void onCombMoving(fe::Node* node, QMTouchEvent* event);
  void onCombTouchEnd(fe::Node* node, QMTouchEvent* event);
  void setZaMaoDir(const fe::Vec2& from, const fe::Vec2& to, QMSkeletonAnimation* tuft);
  void playZaMaoPar(QMSkeletonAnimation* tuft, int index);
  void onTuftStrokeEnd(QMSkeletonAnimation* tuft, int index);
  void _1_comb_noneOperaHint();

  // Step 2 (P003HairStyle.cpp).
  void step2Init();
  void initHairStyleScrollLayer();
  void onHairStyleListIn();
  void hairStyleBtnOnClick(fe::Node* node, QMTouchEvent* event);
  void hairParShow();
  void hairParDisap();
  // Empty, so if the timer runs out in step 2 it simply stops without showing a hint.
  void _2_hairStyle_noneOperaHint() {}

  // Step 3 (P003HairColor.cpp).
  void step3Init();
  fe::Texture2D* step3_getHairTextureByColorTag(int colorIndex, const std::string& key);
  void setHairColorRotation(float degrees);
  bool onHairColorTouchAble(fe::Node* node, QMTouchEvent* event);
  bool onHairColorWillMoveTo(fe::Node* node, QMTouchEvent* event);
  void onHairColorTouchEnd(fe::Node* node, QMTouchEvent* event);
  bool onBrushTouchAble(fe::Node* node, QMTouchEvent* event);
  bool onBrushWillMoveTo(fe::Node* node, QMTouchEvent* event);
  void onBrushTouchEnd(fe::Node* node, QMTouchEvent* event);
  void redrawHair();
  void _3_hairColor_noneOperaHint();

  // Step 4 (P003Eyelash.cpp).
  void step4Init();
  void eyelashInit();
  bool onEyeBrushTouchAble(fe::Node* node, QMTouchEvent* event);
  bool onEyeBrushWillMoveTo(fe::Node* node, QMTouchEvent* event);
  void onEyeBrushTouchEnd(fe::Node* node, QMTouchEvent* event);
  void eyelashFinishDet(float dt);
  void _4_eyeBrush_noneOperaHint();

  // Steps 5 and 7 (P003FaceDraw.cpp, P003Decoration.cpp, P003Placing.cpp).
  void step5Init();
  void step7Init();
  // Returned by value and asked for again at each call, so the wrappers below need no stored
  // description. To change how a step places its items, change its kind and both the dragging and
  // the clicking path follow.
  PlacedKind faceKind();
  PlacedKind partKind();
  void initPlacedScrollLayer(const PlacedKind& kind);
  void buildEditFrame();
  void setEditFrameCallbacks(const PlacedKind& kind);
  bool onPlacedItemTouchAble(const PlacedKind& kind, fe::Node* node, QMTouchEvent* event);
  bool onPlacedItemWillMoveTo(const PlacedKind& kind, fe::Node* node, QMTouchEvent* event);
  void onPlacedItemTouchEnd(const PlacedKind& kind, fe::Node* node, QMTouchEvent* event);
  void clickPlacedUse(const PlacedKind& kind, QMLayer* item);
  fe::Vec2 getRandPosInFaceRange();
  // The sprite's type is widened to Node here; the one-argument overload further down is the form
  // for stickers.
  bool faceCheckRange(fe::Node* sprite, bool logDistance);
  std::string getPlacedFileName(const PlacedKind& kind, int n) const;
  QMSprite* addPlacedToRole(const PlacedKind& kind, QMSprite* icon, const fe::Vec2& world);
  void placedEndDeal(const PlacedKind& kind, QMSprite* icon, QMSprite* placed);
  bool onSetPlacedTouchAble(const PlacedKind& kind, fe::Node* node, QMTouchEvent* event);
  // Takes no kind, unlike its neighbours, so stickers and decorations that are already placed
  // follow the finger in the same way.
  void onSetPlacedMoving(fe::Node* node, QMTouchEvent* event);
  void onSetPlacedTouchEnded(const PlacedKind& kind, fe::Node* node, QMTouchEvent* event);
  void removeSetPlaced(const PlacedKind& kind);
  void showUI(QMSprite* sprite, fe::Touch* touch);
  void sceneOnClick(fe::Node* node, QMTouchEvent* event);
  QMSprite* makeClone(QMSprite* icon);
  void partFinish();
  void _5_faceDraw_noneOperaHint();
  void _7_part_noneOperaHint();
  // The same operations under the names of each step's own items: face stickers (step 5) and
  // decorations (step 7).
  void initFaceDrawScrollLayer() { initPlacedScrollLayer(faceKind()); }
  bool onFaceDrawTouchAble(fe::Node* node, QMTouchEvent* event) {
    return onPlacedItemTouchAble(faceKind(), node, event);
  }
  bool onFaceDrawWillMoveTo(fe::Node* node, QMTouchEvent* event) {
    return onPlacedItemWillMoveTo(faceKind(), node, event);
  }
  void onFaceDrawTouchEnd(fe::Node* node, QMTouchEvent* event) {
    onPlacedItemTouchEnd(faceKind(), node, event);
  }
  void clickFaceUse(QMLayer* item) { clickPlacedUse(faceKind(), item); }
  // Picked by its single argument. It asks for the distance to be logged, while partCheckRange()
  // measures the same range without the log.
  bool faceCheckRange(QMSprite* sprite) { return faceCheckRange(sprite, true); }
  std::string getFaceSpFileNameByTag(int n) { return getPlacedFileName(faceKind(), n); }
  // The unnamed bool is accepted and ignored; the layer an item goes to is settled by its kind.
  QMSprite* addFaceToRole(QMSprite* icon, const fe::Vec2& world, bool) {
    return addPlacedToRole(faceKind(), icon, world);
  }
  void facePlaceEndDeal(QMSprite* icon, QMSprite* placed) {
    placedEndDeal(faceKind(), icon, placed);
  }
  bool onSetFaceTouchAble(fe::Node* node, QMTouchEvent* event) {
    return onSetPlacedTouchAble(faceKind(), node, event);
  }
  // No move is refused here, so a placed sticker can be dragged off the face; what becomes of it
  // is left to the end of the touch.
  bool onSetFaceWillMoveTo(fe::Node*, QMTouchEvent*) { return true; }
  void onSetFaceMoving(fe::Node* node, QMTouchEvent* event) { onSetPlacedMoving(node, event); }
  void onSetFaceTouchEnded(fe::Node* node, QMTouchEvent* event) {
    onSetPlacedTouchEnded(faceKind(), node, event);
  }
  void removeSetFace() { removeSetPlaced(faceKind()); }
  void initPartScrollLayer() { initPlacedScrollLayer(partKind()); }
  bool onPartTouchAble(fe::Node* node, QMTouchEvent* event) {
    return onPlacedItemTouchAble(partKind(), node, event);
  }
  bool onPartWillMoveTo(fe::Node* node, QMTouchEvent* event) {
    return onPlacedItemWillMoveTo(partKind(), node, event);
  }
  void onPartTouchEnded(fe::Node* node, QMTouchEvent* event) {
    onPlacedItemTouchEnd(partKind(), node, event);
  }
  void clickPartUse(QMLayer* item) { clickPlacedUse(partKind(), item); }
  // Decorations draw their random place from the same range as the stickers.
  fe::Vec2 getRandPosInPartRange() { return getRandPosInFaceRange(); }
  bool partCheckRange(QMSprite* sprite) { return faceCheckRange(sprite, false); }
  std::string getPartSpFileNameByTag(int n) { return getPlacedFileName(partKind(), n); }
  QMSprite* addPartToRole(QMSprite* icon, const fe::Vec2& world, bool) {
    return addPlacedToRole(partKind(), icon, world);
  }
  void partPlaceEndDeal(QMSprite* icon, QMSprite* placed) {
    placedEndDeal(partKind(), icon, placed);
  }
  bool onSetPartTouchAble(fe::Node* node, QMTouchEvent* event) {
    return onSetPlacedTouchAble(partKind(), node, event);
  }
  // As with the stickers, the drag itself has no limit.
  bool onSetPartWillMoveTo(fe::Node*, QMTouchEvent*) { return true; }
  void onSetPartMoving(fe::Node* node, QMTouchEvent* event) { onSetPlacedMoving(node, event); }
  void onSetPartTouchEnded(fe::Node* node, QMTouchEvent* event) {
    onSetPlacedTouchEnded(partKind(), node, event);
  }
  void removeSetPart() { removeSetPlaced(partKind()); }

  // Step 6 (P003CoolEyes.cpp).
  void step6Init();
  void initCoolEyeScrollLayer();
  bool onCoolEyeTouchAble(fe::Node* node, QMTouchEvent* event);
  bool onCoolEyeWillMoveTo(fe::Node* node, QMTouchEvent* event);
  void onCoolEyeTouchEnded(fe::Node* node, QMTouchEvent* event);
  void clickEyeUse(QMLayer* item);
  void eyeMatch(QMSprite* icon, float seconds, const char* eye);
  void palyEyeMatchPar(const fe::Vec2& world);
  void _6_coolEye_noneOperaHint();

  // --- The scene ---
  int hintSeconds = 0;
  // Raised by the last callback of a step's exit and lowered by the poll that acts on it.
  // stepEnd() also lowers it before a new exit starts.
  bool stepDone = false;
  int endedStep = 0;  // the last step whose end has run
  bool pollScheduled = false;
  fe::Node* petLayer = nullptr;
  // Gives the dog its position and depth in roleInit() and is hidden afterwards.
  fe::Node* petPlaceholder = nullptr;
  // Stays null if the dog cannot be created, and the scene still opens, so test it before use.
  Role* role = nullptr;
  fe::Node* propLayer = nullptr;
  fe::Node* hairStyleLayer = nullptr;
  fe::Node* hairColorLayer = nullptr;
  QMLayer* faceDrawBar = nullptr;
  QMLayer* coolEyesBar = nullptr;
  QMLayer* decorationBar = nullptr;
  fe::Node* box = nullptr;
  // The item the dog wishes for in the current step, 0 for none. stepInit() clears it ahead of
  // each step's own preparation.
  int wishedItem = 0;
  std::unique_ptr<CareKit> kit;

  // --- Step 1 ---
  bool combFinishing = false;
  QMSprite* comb = nullptr;
  QMLayer* combCollision = nullptr;
  std::vector<QMSkeletonAnimation*> tufts;
  // On the heap so that the five counters can be dropped when step 1 ends, while the tuft pointers
  // above remain in their list.
  std::unique_ptr<std::array<roanState, 5>> tuftStates;

  // --- Step 2 ---
  bool hairStyleIdle = true;
  bool hairStyleClosed = false;  // Next was pressed: the list is leaving
  int hairStyle = 0;
  QMScrollLayer* hairStyleScroll = nullptr;
  fe::Node* hairParticles = nullptr;
  QMLayer* hairMaker = nullptr;

  // --- Step 3 ---
  QMSprite* tray = nullptr;
  QMLayer* colorBrushLayer = nullptr;
  QMSprite* colorBrush = nullptr;
  PaintInfo hairPaint;
  // A counted reference, so the painted hair lives at least as long as the scene holds it,
  // including the moment when stepEnd() passes it to the look.
  fe::RefPtr<fe::RenderTexture> hairResult;
  fe::Sprite* baseHairSprite = nullptr;
  std::string hairImageFile;
  bool firstBrushTouch = true;

  // --- Step 4 ---
  QMSprite* eyelashBrush = nullptr;
  // Both canvases are bound to the dog's skeleton during step 4. They have to be unbound before
  // blinking is allowed again, which stepEnd() does.
  QMCanvas* eyeCanvas1 = nullptr;
  QMCanvas* eyeCanvas2 = nullptr;
  fe::Sprite* eyelashSprite1 = nullptr;
  fe::RenderTexture* eyelashTexture1 = nullptr;
  fe::Sprite* eyelashSprite2 = nullptr;
  fe::RenderTexture* eyelashTexture2 = nullptr;
  int eyelashTotal1 = 0;
  int eyelashTotal2 = 0;
  bool eyelashDone = false;
  bool lashesCompleted = false;  // the step's end has run; the brush has flown off

  // --- Steps 5 and 7 ---
  QMScrollLayer* faceDrawScroll = nullptr;
  std::vector<QMSprite*> faceStickers;
  // One frame serves both steps, and each of them hides it on ending. It may be null, so test it
  // first.
  UIFrameSprite* editFrame = nullptr;
  QMSprite* frameHandle = nullptr;
  std::vector<int> faceStickerNumbers;
  QMScrollLayer* decorationScroll = nullptr;
  QMSkeletonAnimation* frameFinger = nullptr;
  std::vector<QMSprite*> decorations;
  std::vector<int> decorationNumbers;
  // While this is set the idle count stands still, so no hint appears over the finish.
  bool finishStarted = false;
  bool finishPause = false;
  // Set by the first stepEnd(7). Two Finish clicks, the bubble and Back can each ask for that end,
  // and without this flag the wishes would be recorded again.
  bool step7Ended = false;

  // --- Step 6 ---
  QMScrollLayer* coolEyesScroll = nullptr;
  int nextEyeSide = 2;
  int leftEyeItem = 0;
  int rightEyeItem = 0;
  bool eyeTouchFree = true;
  bool eyesNextShown = false;
  // Starts at 7, which is item 1, so an eye that the player leaves alone is still saved as a valid
  // item: 7 - 6 = 1.
  int leftEyeImage = 7;
  int rightEyeImage = 7;

  // --- The wish bubble ---
  PropRecommendTip* wishTip = nullptr;
  // Optional in the scene file, unlike the layers above; the steps play on without a wish bubble
  // when it is missing.
  QMLayer* raterLayer = nullptr;
};
