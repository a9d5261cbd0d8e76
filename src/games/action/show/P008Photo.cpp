// The photo stage: the dog walks where the stage is tapped, poses under a frame, and good poses
// give photos that fly into the counter. The first show of a run teaches one photo.
#include <cmath>

#include "app/sound/CommonSound.h"
#include "bridge/toolbox/VHNode.h"
#include "engine/actions/Actions.h"
#include "engine/image/Image.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/Label.h"
#include "games/action/show/P008.h"
#include "games/action/show/P008Random.h"
#include "home/dog/Role.h"
#include "widgets/json/QMLayerJson.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/skeleton/QMSkeletonAnimation.h"
#include "widgets/sprite/QMSprite.h"

using fe::Vec2;

namespace {
// Separate tags let one movement be stopped without touching the node's other actions.
constexpr int kWalkTag = 6788;
constexpr int kBlinkTag = 4499;
constexpr int kLeaveTag = 8844;
constexpr float kPoseScale = 2.2f;
// The pressed size is 1.1 times the resting scale of 2.2.
constexpr float kPosePressScale = 2.42f;
constexpr float kPoseSpacing = 220;
constexpr float kPoseRange = 176;  // how close to a frame's x the dog must stand
constexpr float kPoseBelow = -25;
// Schedule and unschedule must use the same key, or the check would go on after the teaching
// photo.
constexpr const char* kCheckKey = "P008::checkPetPosInBox";
constexpr const char* kHeartbreak = "game/skeleton/P008_show/heartbreak/heartbreak";

// A null or parentless node gives the point (0, 0), so callers need no check of their own.
Vec2 worldOf(fe::Node* node) {
  fe::Node* parent = node ? node->getParent() : nullptr;
  return parent ? parent->convertToWorldSpace(node->getPosition()) : Vec2();
}

// A world point in the space the node moves in (the stage: on wide screens the stage starts
// right of the screen's left edge).
Vec2 inParentOf(fe::Node* node, const Vec2& world) {
  fe::Node* parent = node ? node->getParent() : nullptr;
  return parent ? parent->convertToNodeSpace(world) : world;
}

// Gives 0 for a missing skeleton or animation; callers use the result as the delay before their
// next step.
float animationLength(QMSkeletonAnimation* skeleton, const std::string& name) {
  const fe::SkeletonAnimation* a = skeleton ? skeleton->getAnimation(name) : nullptr;
  return a ? a->duration() : 0;
}
}  // namespace

// Builds the three pose buttons once; a second call returns because poseLayer is set. They stay
// hidden and disabled until showPoseBtn.
void P008::initPoseBtn() {
  if (!sceneJson_ || poseLayer) return;
  poseLayer = QMLayer::create();
  poseLayer->setContentSize(fe::Size(0, 0));
  sceneJson_->addChild(poseLayer, 100);
  poseLayer->setVisible(false);
  poseLayer->setOpacity(0);
  // Lets the buttons fade along with the layer, which is what showPoseBtn and noShowPoseBtn
  // animate.
  poseLayer->setCascadeOpacityEnabled(true);
  if (petLayer1) poseLayer->followNode(petLayer1, Vec2(0, kPoseBelow), true, true);
  for (int pose = 1; pose <= 3; ++pose) {
    char file[64];
    std::snprintf(file, sizeof file, "game/P008_show/button/button_%02d.png", pose);
    QMSprite* button = QMSprite::create(file);
    if (!button) continue;
    // The tag carries the pose number; onClickPoseBtn reads it and compares it with the pose the
    // frame asks for.
    button->setTag(pose);
    button->setScale(kPoseScale);
    const fe::Size s = button->getContentSize();
    // The touch area reaches 15 percent past each edge: a 100 by 100 button reacts from -15 to
    // 115.
    button->setCustomizeTouchRect(
        fe::Rect(-0.15f * s.width, -0.15f * s.height, 1.3f * s.width, 1.3f * s.height), true);
    button->setTouchSwallowsTouches(true);
    button->noClickMoveEffect();
    button->setOnTouchAble([](fe::Node* n, QMTouchEvent*) {
      n->setScale(kPosePressScale);
      return true;
    });
    button->setOnTouchEnded([](fe::Node* n, QMTouchEvent*) { n->setScale(kPoseScale); });
    button->setOnClick([this](fe::Node* n, QMTouchEvent* e) { onClickPoseBtn(n, e); });
    button->setClickAble(true);
    button->setPosition(Vec2((pose - 2) * kPoseSpacing, 0));
    // The resting places are x -220, 0 and 220. They are saved because showPoseBtn gathers the
    // buttons in the centre and sends them back out.
    button->saveCurrentPosition();
    if (pose == 2) {
      poseLayer->addChild(button, 0, "pose2");
    } else {
      poseLayer->addChild(button);
    }
  }
  poseLayer->setEnabled(false, true);
}

// Installs the tap listener once. Each accepted tap replaces the walk in progress, so the dog
// always heads for the latest one.
void P008::addTouchEvent() {
  if (walkListener || !petLayer1) return;
  walkListener = fe::EventListenerTouchOneByOne::create();
  walkListener->onTouchBegan = [this](fe::Touch* touch, fe::Event*) {
    const Vec2 touched = touch->getLocation();
    const Vec2 at = inParentOf(petLayer1, touched);
    // In the lesson only a tap inside the frame's picture counts, and it also starts the position
    // check. Once the finger points at the pose button, taps on the stage are ignored until a pose
    // is chosen.
    if (teach) {
      if (teachFingerAtPose) return false;
      QMSprite* picture = frameOf(frameLayer1);
      if (!picture || !picture->getContentRectInWorld().containsPoint(touched)) return false;
      tipFingerFadeOut();
      schedule([this](float dt) { checkPetPosInBox(dt); }, 0.1f, kCheckKey);
    }
    if (dogBusy || !dog) return false;
    dog->setScaleX(at.x - petLayer1->getPositionX() < 0 ? 1 : -1);
    Vec2 target(at.x, petLayer1->getPositionY());
    // The lesson walks to the frame's own x instead of the tapped one, so the dog is sure to end
    // within range of the pose buttons.
    if (teach) target.x = inParentOf(petLayer1, worldOf(frameOf(frameLayer1))).x;
    // Constant speed whatever the distance: 300 units at a walkSpeed of 150 take 2 seconds.
    const float seconds = std::fabs(petLayer1->getPositionX() - target.x) / walkSpeed;
    petLayer1->stopActionByTag(kWalkTag);
    fe::Action* walk = fe::Sequence::create(
        fe::MoveTo::create(seconds, target), fe::CallFunc::create([this] {
          dog->playAnimation("aniIdle", true);
          if (teach) {
            if (fe::Node* pose2 = poseLayer ? poseLayer->getChildByName("pose2") : nullptr)
              tipFingerClick(worldOf(pose2));
            teachFingerAtPose = true;
          }
        }));
    walk->setTag(kWalkTag);
    petLayer1->runAction(walk);
    // Restarting a run that is already playing would make the legs jump at every new tap.
    if (dog->getPlayingAnimationName() != "aniRun") dog->playAnimation("aniRun", true);
    return false;
  };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(walkListener, petLayer1);
}

// Picks the active frame the dog stands under and leaves it in currentFrame; the first frame wins
// if both are near. With a frame at x 500, a dog at 325 is in range, while 324 is exactly 176 away
// and is not. A false result leaves currentFrame unchanged.
bool P008::checkPetPosRange() {
  if (!petLayer1) return false;
  const float x = worldOf(petLayer1).x;
  if (frameActive1 && std::fabs(x - worldOf(frameOf(frameLayer1)).x) < kPoseRange) {
    currentFrame = frameLayer1;
    return true;
  }
  if (frameActive2 && std::fabs(x - worldOf(frameOf(frameLayer2)).x) < kPoseRange) {
    currentFrame = frameLayer2;
    return true;
  }
  return false;
}

// Runs every 0.1 seconds during the lesson. While the dog poses in range it neither shows nor
// hides the buttons, since onClickPoseBtn has already hidden them.
void P008::checkPetPosInBox(float) {
  if (checkPetPosRange()) {
    if (!dogBusy) showPoseBtn();
  } else {
    noShowPoseBtn();
  }
}

void P008::showPoseBtn() {
  // poseShown makes repeated calls harmless; without it each check would restart the opening
  // animation.
  if (poseShown || !poseLayer) return;
  poseShown = true;
  poseLayer->setVisible(true);
  // A fade-out may still be running, and its final Hide would make the reopened layer vanish.
  poseLayer->stopAllActions();
  poseLayer->setScale(0);
  poseLayer->setEnabled(true, true);
  for (fe::Node* child : poseLayer->getChildren()) {
    auto* button = dynamic_cast<QMSprite*>(child);
    if (!button) continue;
    button->stopAllActions();
    button->setPosition(Vec2());
    button->setOpacity(255);
    button->runAction(
        fe::EaseSineOut::create(fe::MoveTo::create(0.15f, button->getSavedPosition())));
  }
  poseLayer->runAction(fe::Spawn::create(fe::FadeIn::create(0.2f),
                                         fe::EaseBackOut::create(fe::ScaleTo::create(0.2f, 1.0f))));
}

void P008::noShowPoseBtn() {
  if (!poseShown || !poseLayer) return;
  poseShown = false;
  // Disabled before the fade, so a button can't be pressed during the 0.2 seconds it is still
  // visible.
  poseLayer->setEnabled(false, true);
  poseLayer->stopAllActions();
  poseLayer->runAction(fe::Sequence::create(fe::FadeOut::create(0.2f), fe::Hide::create()));
}

// Locks the dog with dogBusy, holds the frame in place and starts the pose. Whether a photo or a
// broken heart follows is settled here, but happens only at the animation's own event.
void P008::onClickPoseBtn(fe::Node* node, QMTouchEvent*) {
  if (!node || !currentFrame || dogBusy) return;
  const int pose = node->getTag();
  if (teach) {
    tipFingerFadeOut();
    // Reopens the stage for taps on the frame, so a lesson that ends in a wrong pose can be tried
    // again.
    teachFingerAtPose = false;
  }
  // Also cancels the walk's closing callback, which would switch the posing dog back to aniIdle.
  if (petLayer1) petLayer1->stopActionByTag(kWalkTag);
  dogBusy = true;
  // The frame is fixed now: the poll may move on to the other frame while the pose runs.
  posedFrame = currentFrame;
  // A frame about to leave or blinking must stay, fully visible, until its photo is taken. The
  // picture's own actions are stopped below for the same reason.
  posedFrame->stopActionByTag(kLeaveTag);
  posedFrame->stopActionByTag(kBlinkTag);
  if (QMSprite* picture = frameOf(posedFrame)) {
    picture->stopAllActions();
    picture->setVisible(true);
    picture->setOpacity(255);
  }
  const int asked = posedFrame->getTag();
  // A frame tag of 0 accepts every pose. With tag 2, pose 2 gives a photo and pose 3 ends in
  // takePictureShiBai.
  if (asked > 0 && pose != asked) {
    rolePlayAnimation(pose, [this] { takePictureShiBai(); });
  } else {
    rolePlayAnimation(pose, [this] { takePicture(); });
  }
  Common::sound.play("Common:showing");
  noShowPoseBtn();
}

// The callback fires at the animation's "takepho" event, while the return to idle and the release
// of dogBusy wait for the animation's full length.
void P008::rolePlayAnimation(int pose, std::function<void()> callback) {
  if (!dog) return;
  // Shared through a pointer so that copies of the listener see the same flag, and a repeated
  // event can't take a second photo.
  auto fired = std::make_shared<bool>(false);
  dog->setEventListener([this, callback, fired](int track, const fe::SkeletonEvent* event) {
    if (dog) dog->roleEventListener(track, event);
    if (event && event->data && event->data->name == "takepho" && !*fired) {
      *fired = true;
      if (callback) callback();
    }
  });
  char name[16];
  std::snprintf(name, sizeof name, "aniPose%02d", pose);
  dog->playAnimation(name, false);
  after(dog, animationLength(dog, name), [this] {
    dog->clearTrack(0);
    dog->playAnimation("aniIdle", true);
    dogBusy = false;
  });
}

// The picture is taken before the white layer is added, so the flash is not in it. photoInProgress
// stays set until the photo has landed in the counter.
void P008::takePicture() {
  QMLayer* frame = posedFrame;
  if (!frame) return;
  photoInProgress = true;
  QMSprite* photo = takePhoto(frame);
  playSound("P008:P008_takepho");
  playSound("P008:P008_flash");
  auto* white =
      fe::LayerColor::create(fe::Color4B(255, 255, 255, 255), winSize_.width, winSize_.height);
  white->setOpacity(0);
  addChild(white, 1);
  // Holds a reference while the flash runs for 0.3 seconds. A null photo is passed on as well, and
  // photoShowAndFly handles it.
  fe::RefPtr<QMSprite> kept(photo);
  white->runAction(fe::Sequence::create(fe::FadeIn::create(0.15f), fe::FadeOut::create(0.15f),
                                        fe::CallFunc::create([this, kept, frame] {
                                          photoShowAndFly(kept.get());
                                          takeBoxNoShow(frame);
                                        }),
                                        fe::RemoveSelf::create()));
}

// Draws the background and then the dog into a texture the size of the frame's picture, and
// returns a new sprite lying over that spot at scale 0. Null when a needed node is missing, the
// size is empty or a step fails.
QMSprite* P008::takePhoto(QMLayer* frame) {
  QMSprite* picture = frameOf(frame);
  if (!picture || !bg1 || !petLayer1 || !sceneJson_) return nullptr;
  const fe::Rect r = picture->getContentRectInWorld();
  const int w = static_cast<int>(r.size.width);
  const int h = static_cast<int>(r.size.height);
  if (w <= 0 || h <= 0) return nullptr;
  fe::RenderTexture* rt = fe::RenderTexture::create(w, h);
  if (!rt) return nullptr;
  const bool poseVisible = poseLayer && poseLayer->isVisible();
  if (poseLayer) poseLayer->setVisible(false);
  rt->beginWithClear(0, 0, 0, 0);
  // Inside the texture a node draws with its own transform only: shift by where its parent
  // starts in the world, less the frame's corner.
  for (fe::Node* node : {bg1, static_cast<fe::Node*>(petLayer1)}) {
    // With the parent starting at (80, 0), the node at (100, 50) and the frame's corner at (150,
    // 20), the node is drawn at (30, 30) in the texture.
    const Vec2 origin = node->getParent()->convertToWorldSpace(Vec2());
    VHNode::visit_node(node, node->getPosition() + origin - r.origin);
  }
  rt->end();
  // The queued drawing has to be carried out before newImage reads the pixels.
  fe::Director::instance()->getRenderer()->flush();
  if (poseLayer) poseLayer->setVisible(poseVisible);
  fe::Image* image = rt->newImage(true);
  fe::Texture2D* texture = image ? fe::Texture2D::createWithImage(image) : nullptr;
  QMSprite* photo = texture ? QMSprite::createWithTexture(texture) : nullptr;
  if (!photo) return nullptr;
  photo->setPosition(convertToNodeSpace(r.origin + Vec2(r.size.width / 2, r.size.height / 2)));
  photo->setScale(0);
  photo->setRotation(static_cast<float>(P008Random::range(-30, 30)));
  addChild(photo, 1001);
  if (QMSprite* border = QMSprite::create("game/P008_show/UI/frames.png")) {
    border->getTexture()->setAliasTexParameters();
    border->setPosition(
        Vec2(photo->getContentSize().width / 2, photo->getContentSize().height / 2));
    // Slightly larger than the photo and placed behind it, so only the rim shows.
    border->setScale(1.05f);
    photo->addChild(border, -1);
  }
  return photo;
}

// Ends the lesson at once, but counts the photo only on landing. A null photo still counts, so a
// failed capture doesn't cost the player a point.
void P008::photoShowAndFly(QMSprite* photo) {
  const bool wasTeach = teach;
  teach = false;
  auto landed = [this, wasTeach] {
    ++photoCount;
    if (counterLabel) {
      counterLabel->setString(std::to_string(photoCount));
      const float s = counterLabel->getScale();
      counterLabel->runAction(fe::Sequence::create(fe::ScaleTo::create(0.15f, 1.2f * s),
                                                   fe::ScaleTo::create(0.15f, s)));
    }
    photoInProgress = false;
    // After the lesson's photo the check stops and countDownTime takes over.
    if (wasTeach) {
      unschedule(kCheckKey);
      countDownTime();
    }
  };
  if (!photo) {
    landed();
    return;
  }
  const Vec2 target = counterTarget ? convertToNodeSpace(worldOf(counterTarget)) : Vec2();
  // Pop, pause, flight and fade add up to 1.15 seconds before landed runs; the sprite removes
  // itself right after.
  photo->runAction(fe::Sequence::create(
      fe::EaseOut::create(fe::ScaleTo::create(0.15f, 1.1f), 1),
      fe::EaseOut::create(fe::ScaleTo::create(0.15f, 1.0f), 1), fe::DelayTime::create(0.2f),
      fe::Spawn::create(fe::EaseBackIn::create(fe::ScaleTo::create(0.5f, 0.25f)),
                        fe::EaseSineIn::create(fe::MoveTo::create(0.5f, target))),
      fe::FadeOut::create(0.15f), fe::CallFunc::create(landed), fe::RemoveSelf::create()));
}

// A wrong pose: the frame is switched off at once, so checkPetPosRange no longer finds it, and it
// leaves when the heart has broken. photoCount stays as it is.
void P008::takePictureShiBai() {
  QMLayer* frame = posedFrame;
  if (!frame) return;
  setFrameActive(frame, false);
  fe::Node* bubble = frame->getChildByName("bubble");
  fe::Node* icon = bubble ? bubble->getChildByName("icon") : nullptr;
  if (icon) icon->setVisible(false);
  QMSkeletonAnimation* heart =
      bubble ? QMSkeletonAnimation::createWithFile(kHeartbreak, 1.0f) : nullptr;
  // Without the heart there is nothing to wait for, so the frame leaves immediately.
  if (!heart) {
    takeBoxNoShow(frame);
    return;
  }
  heart->setPosition((icon ? icon->getPosition() : Vec2()) + Vec2(0, -25));
  bubble->addChild(heart, 5);
  heart->playAnimation("aniAngry", false);
  after(heart, animationLength(heart, "aniAngry"), [this, heart, frame] {
    heart->removeFromParent();
    takeBoxNoShow(frame);
  });
}

void P008::beginStep1Teach() {
  const int side = P008Random::range(0, 1);
  // Uses the outer slots 0 to 2 or 6 to 8, never 3 to 5.
  const int slot = side == 0 ? P008Random::range(0, 2) : P008Random::range(6, 8);
  takeBoxShow(frameLayer1, slot);
  teachCountdown = true;
  after(this, 0.5f, [this] {
    addTouchEvent();
    // The finger must exist before it is pointed, because tipFingerClick does nothing without one.
    createTipFinger();
    tipFingerClick(worldOf(frameOf(frameLayer1)));
  });
}

void P008::tipFingerClick(const Vec2& world) {
  if (!tipFinger) return;
  // Stops a fade-out still running from the previous hint, which would work against the new
  // fade-in.
  tipFinger->stopAllActions();
  tipFinger->setPosition(tipFinger->getParent()->convertToNodeSpace(world));
  tipFinger->playAnimation("aniTap", true);
  tipFinger->runAction(fe::Sequence::create(fe::DelayTime::create(0.3f), fe::FadeIn::create(0.2f)));
}
