// The audience vote: five heats of two rival dogs with random looks; the player guesses which
// one the audience prefers, and the vote fills two bars. Nothing here counts for the score.
#include <algorithm>
#include <tuple>
#include <utility>

#include "app/sound/CommonSound.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "games/action/show/P008.h"
#include "games/action/show/P008Random.h"
#include "games/care/grooming/HairTint.h"
#include "home/dog/Role.h"
#include "home/dog/RoleDressManager.h"
#include "widgets/json/QMLayerJson.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/sprite/QMSprite.h"

using fe::Vec2;

namespace {
constexpr int kDogNumbers[] = {1, 2, 3, 4, 5, 6};
const Vec2 kLeftSpot(405, 175);
const Vec2 kRightSpot(955, 175);
constexpr float kHeartFloor = 22;
constexpr float kBarHeight = 228;
constexpr int kHeats = 5;
constexpr const char* kGoodOn = "game/P008_show/UI/good_on.png";
constexpr const char* kGoodOff = "game/P008_show/UI/good_off.png";

// Puts an empty progress timer in place of a bar sprite, with the same position, anchor and draw
// order. The sprite stays in the tree but hidden, or it would show as a full bar. Gives null if
// the node is missing, isn't a sprite or has no parent.
fe::ProgressTimer* barOf(fe::Node* sprite) {
  auto* bar = dynamic_cast<fe::Sprite*>(sprite);
  if (!bar || !bar->getParent()) return nullptr;
  bar->setVisible(false);
  fe::ProgressTimer* timer = fe::ProgressTimer::create(bar);
  if (!timer) return nullptr;
  timer->setType(fe::ProgressTimer::Type::Bar);
  // This midpoint and change rate make the fill rise from the bottom at full width.
  timer->setMidpoint(Vec2(0, 0));
  timer->setBarChangeRate(Vec2(0, 1));
  timer->setPercentage(0);
  timer->setPosition(bar->getPosition());
  timer->setAnchorPoint(bar->getAnchorPoint());
  bar->getParent()->addChild(timer, bar->getLocalZOrder());
  return timer;
}

// Draws `sprite` alone into a new render texture of its size, added hidden to `owner`.
fe::RenderTexture* drawIntoTexture(fe::Node* owner, fe::Sprite* sprite, int w, int h) {
  fe::RenderTexture* rt = fe::RenderTexture::create(w, h);
  if (!rt) return nullptr;
  owner->addChild(rt);
  rt->setVisible(false);
  if (rt->getSprite()) rt->getSprite()->getTexture()->setAntiAliasTexParameters();
  sprite->setAnchorPoint(Vec2(0, 0));
  owner->addChild(sprite);
  rt->beginWithClear(0, 0, 0, 0);
  sprite->setVisible(true);
  sprite->visit();
  rt->end();
  sprite->setVisible(false);
  return rt;
}
}  // namespace

// --- Rival dogs ---

fe::Texture2D* P008::step2_getHairTextureByColorTag(int colour, int hair) {
  return HairTint::tintedTexture(HairTint::hairFile(hair), colour);
}

// Draws two different rivals for a heat. The player's dog is left out, and the left pick is erased
// before the right one is drawn: with roleNumber 3 the pool is 1, 2, 4, 5, 6, and a left 4 leaves
// 1, 2, 5, 6.
void P008::roleInit2() {
  std::vector<int> dogs;
  for (int n : kDogNumbers) {
    if (n != roleNumber) dogs.push_back(n);
  }
  if (holderLeft) holderLeft->removeChildByName("pet");
  // Cleared because the old pet has just been removed, and roleRandomInit sets the pointer again
  // only if the new dog gets created.
  rivalLeft = nullptr;
  const int left = dogs[P008Random::range(0, static_cast<int>(dogs.size()) - 1)];
  roleRandomInit(1, left);
  if (holderLeft) holderLeft->setVisible(false);
  dogs.erase(std::find(dogs.begin(), dogs.end(), left));
  if (holderRight) holderRight->removeChildByName("pet");
  rivalRight = nullptr;
  roleRandomInit(2, dogs[P008Random::range(0, static_cast<int>(dogs.size()) - 1)]);
  if (holderRight) holderRight->setVisible(false);
}

// Builds one rival with a random look in its holder; side 1 is the left, anything else the right.
// Without a holder or a Role it returns early, and the pointer keeps the null from roleInit2.
void P008::roleRandomInit(int side, int dogNumber) {
  fe::Node* holder = side == 1 ? holderLeft : holderRight;
  Role* rival = holder ? Role::create(dogNumber, false) : nullptr;
  if (!rival) return;
  rival->setScale(1.0f);
  holder->addChild(rival, 0, "pet");
  if (side == 1) {
    rival->setScaleX(-1);
    rivalLeft = rival;
  } else {
    rivalRight = rival;
  }
  RoleDressManager* look = rival->getDressManager();
  // The look's blinks would swap the eye make-up put on below.
  if (look) look->openWink(false);
  rival->playAnimation("aniIdle", true);
  // Moves the idle forward by a random part of its length, so the two dogs don't move in step.
  if (const fe::SkeletonAnimation* idle = rival->getAnimation("aniIdle"))
    rival->update(P008Random::real(0, idle->duration()));

  // Clothes: each category with chance 2/3, never saved.
  for (int category = 1; category <= 4; ++category) {
    if (P008Random::range(1, 3) != 1 && look)
      look->setDress(category, P008Random::range(1, 21), true);
  }

  // Hair in one of the thirteen colours.
  if (fe::Texture2D* hair =
          step2_getHairTextureByColorTag(P008Random::range(0, 12), P008Random::range(1, 12))) {
    if (auto* sprite = fe::Sprite::createWithTexture(hair)) {
      // The slot takes the texture, not the sprite. The render texture is a child of the rival, so
      // it goes away with that dog when the next heat removes it.
      if (fe::RenderTexture* rt = drawIntoTexture(rival, sprite, 601, 529))
        rival->setSlotTexture("hair", rt->getSprite()->getTexture(), false);
    }
  }

  // Eyes.
  const int leftEye = P008Random::range(6, 17);
  // One time in three the right eye copies the left; otherwise it is drawn freely and may still
  // match. With even draws that makes 1/3 + 2/3 * 1/12 = 7/18, about 39 percent matching.
  const int rightEye = P008Random::range(1, 3) == 1 ? leftEye : P008Random::range(6, 17);
  char file[96];
  std::snprintf(file, sizeof file, "game/skeleton/dog/colthes/eyeballl/clothes%02d_eyeballl.png",
                leftEye);
  rival->setSlotTexture("eyeballl", file, "RGBA8888", false);
  std::snprintf(file, sizeof file, "game/skeleton/dog/colthes/eyeballr/clothes%02d_eyeballr.png",
                rightEye);
  rival->setSlotTexture("eyeballr", file, "RGBA8888", false);

  // Two face drawings somewhere on the face, painted once.
  std::vector<QMSprite*> drawings;
  Vec2 anchor, slot;
  fe::Size box;
  float rotation = 0;
  rival->getSlotInfo("cover", &anchor, &slot, &box, &rotation);
  // The area is centred on slot.x but starts at slot.y and goes up: a slot at (0, 100) with w 100
  // and h 75 gives x from -50 to 50 and y from 100 to 175.
  const float w = box.width * petLayerScale;
  const float h = box.height * petLayerScale;
  for (int i = 0; i < 2; ++i) {
    const int g = P008Random::range(1, 12);
    std::snprintf(file, sizeof file, "game/P003_makeup/facedraw/facedraw%02d.png", g);
    QMSprite* drawing = QMSprite::create(file);
    if (!drawing) continue;
    drawing->setVisible(false);
    drawing->setTag(g);
    drawing->setPosition(Vec2(static_cast<int>(P008Random::real(slot.x - w / 2, slot.x + w / 2)),
                              static_cast<int>(P008Random::real(slot.y, slot.y + h))));
    rival->addChild(drawing, 30);
    drawings.push_back(drawing);
  }
  if (look && !drawings.empty()) look->oncePainter(drawings, true, false);

  // The dog's own eye make-up.
  for (const char* part : {"eye01", "eye02"}) {
    // The file number is twice the dog number: dog 3 loads clothes06_1_eye01.png and
    // clothes06_1_eye02.png.
    std::snprintf(file, sizeof file, "game/skeleton/dog/colthes/%s/clothes%02d_1_%s.png", part,
                  dogNumber * 2, part);
    fe::Sprite* sprite = fe::Sprite::create(file);
    if (!sprite) continue;
    const fe::Size s = sprite->getContentSize();
    if (fe::RenderTexture* rt =
            drawIntoTexture(rival, sprite, static_cast<int>(s.width), static_cast<int>(s.height)))
      rival->setSlotTexture(part, rt->getSprite()->getTexture(), false);
  }
  fe::Director::instance()->getRenderer()->flush();

  // The winner is settled before the player can choose. roleInit2 calls this method for both
  // sides, so the right dog's draw overwrites the left one's and holds.
  leftWins = P008Random::range(0, 1) == 1;
  rival->visibleShadow(false, 0);
}

// --- Audience vote ---

void P008::step2Init() {
  // Finds the nodes, wires the locked buttons and builds the first hidden pair. It must run before
  // step2Begin; a missing node leaves a null pointer instead of stopping the setup.
  if (!stageLayer2) return;
  petLayer2 = dynamic_cast<QMLayer*>(stageLayer2->getChildByName("pet_layer"));
  uiLayer = dynamic_cast<QMLayer*>(stageLayer2->getChildByName("ui_Layer"));
  fe::Node* bg = stageLayer2->getChildByName("bg");
  heatBar = uiLayer ? uiLayer->getChildByName("bar") : nullptr;
  buttonLeft = uiLayer ? dynamic_cast<QMSprite*>(uiLayer->getChildByName("button_l")) : nullptr;
  buttonRight = uiLayer ? dynamic_cast<QMSprite*>(uiLayer->getChildByName("button_r")) : nullptr;
  fe::Node* rateLeft = bg ? bg->getChildByName("rate_l") : nullptr;
  fe::Node* rateRight = bg ? bg->getChildByName("rate_r") : nullptr;
  heartLeft = rateLeft ? rateLeft->getChildByName("heart") : nullptr;
  heartRight = rateRight ? rateRight->getChildByName("heart") : nullptr;
  lightLeft = bg ? bg->getChildByName("light_l") : nullptr;
  lightRight = bg ? bg->getChildByName("light_r") : nullptr;
  holderLeft = petLayer2 ? petLayer2->getChildByName("pet01") : nullptr;
  holderRight = petLayer2 ? petLayer2->getChildByName("pet02") : nullptr;
  for (fe::Node* holder : {holderLeft, holderRight}) {
    if (holder) holder->removeChildByName("pet");
  }
  for (fe::Node* node : {lightLeft, lightRight, heartLeft, heartRight}) {
    if (node) node->setVisible(false);
  }
  voteBarLeft = rateLeft ? barOf(rateLeft->getChildByName("bar")) : nullptr;
  voteBarRight = rateRight ? barOf(rateRight->getChildByName("bar")) : nullptr;
  stageLayer2->setVisible(true);
  for (QMSprite* button : {buttonLeft, buttonRight}) {
    if (!button) continue;
    button->setEnabled(false, true);
    button->noClickMoveEffect();
    button->setOnClick([this](fe::Node* n, QMTouchEvent* e) { onLikeClick(n, e); });
    button->setClickAble(true);
  }
  if (buttonLeft) buttonLeft->setTag(1);
  if (buttonRight) buttonRight->setTag(2);
  // The delayed steps of the heats hang on this node, apart from the dogs and bars, so stopping
  // actions on those doesn't cancel them.
  heatCarrier = fe::Node::create();
  addChild(heatCarrier);
  roleInit2();
  for (fe::Node* holder : {holderLeft, holderRight}) {
    if (holder) holder->setVisible(false);
  }
}

void P008::step2Begin() {
  stage = 2;
  if (!holderLeft || !holderRight) {
    step2End();
    return;
  }
  holderLeft->setVisible(true);
  holderRight->setVisible(true);
  holderRight->runAction(fe::EaseSineOut::create(fe::MoveTo::create(0.6f, kRightSpot)));
  holderLeft->runAction(fe::Sequence::create(
      fe::EaseSineOut::create(fe::MoveTo::create(0.6f, kLeftSpot)), fe::CallFunc::create([this] {
        if (voteEnded) return;
        for (Role* rival : {rivalLeft, rivalRight}) {
          if (rival) rival->visibleShadow(true, 0);
        }
        playSceneAnimation(
            "bar_in", [this] { playSceneAnimation("button_in", [this] { enableLikeButtons(); }); });
      })));
}

void P008::enableLikeButtons() {
  if (voteEnded) return;
  for (QMSprite* button : {buttonLeft, buttonRight}) {
    if (button) button->setEnabled(true, true);
  }
}

// Takes the one vote of a heat; both buttons lock before the result starts, so that it can't be
// counted twice. The bars take 1.0 seconds and the light 0.2 more, so the result is complete at
// 1.2 and stays until CompareOneStageEnd clears it at 1.9.
void P008::onLikeClick(fe::Node* node, QMTouchEvent*) {
  auto* button = dynamic_cast<QMSprite*>(node);
  if (!button || voteEnded) return;
  Common::sound.play("Common:button02");
  button->setTexture(kGoodOff);
  buttonLeft->setEnabled(false, true);
  buttonRight->setEnabled(false, true);
  if (fe::ParticleSystem* tap = fe::ParticleSystem::create("particles/com_tap.plist")) {
    tap->setAutoRemoveOnFinish(true);
    tap->setPosition(sceneJson_->convertToNodeSpace(
        button->getParent()->convertToWorldSpace(button->getPosition())));
    sceneJson_->addChild(tap, 100);
  }
  roleLikeCompete2();
  addCompareStage();
  after(heatCarrier, 1.9f, [this] { CompareOneStageEnd(); });
  const bool right = (button->getTag() == 1 && leftWins) || (button->getTag() == 2 && !leftWins);
  playSound(right ? "P008:P008_correct" : "P008:P008_wrong");
}

// The winner gets 50 to 90 and the loser 5 to 30 less, so there is never a tie: a winner at 70
// faces a loser between 40 and 65. The shares needn't add up to 100.
void P008::roleLikeCompete2() {
  const int winner = P008Random::range(50, 90);
  const int loser = P008Random::range(winner - 30, winner - 5);
  const int leftShare = leftWins ? winner : loser;
  const int rightShare = leftWins ? loser : winner;
  for (auto [bar, heart, share] : {std::tuple{voteBarLeft, heartLeft, leftShare},
                                   std::tuple{voteBarRight, heartRight, rightShare}}) {
    progressTo(bar, 1.0f, static_cast<float>(share));
    if (!heart) continue;
    heart->setPositionY(kHeartFloor);
    heart->setVisible(true);
    // The heart climbs along with the bar: a share of 75 gives 0.75 * 228 = 171, from y 22 to 193.
    heart->runAction(fe::MoveBy::create(1.0f, Vec2(0, share / 100.0f * kBarHeight)));
  }
  fe::Node* light = rightShare < leftShare ? lightLeft : lightRight;
  after(heatCarrier, 1.0f, [light] {
    if (!light) return;
    light->setVisible(true);
    light->setOpacity(0);
    light->runAction(fe::FadeIn::create(0.2f));
  });
  Role* win = leftWins ? rivalLeft : rivalRight;
  Role* lose = leftWins ? rivalRight : rivalLeft;
  for (Role* rival : {win, lose}) {
    if (rival) rival->stopAllAnimation();
  }
  if (win) win->playAnimation("aniHappy", true);
  if (lose) {
    lose->playAnimation("aniCryBefore", false);
    lose->addAnimation("aniCrying", true);
  }
}

// Raises the count first, so the first vote marks l_01 and the fifth l_05.
void P008::addCompareStage() {
  ++heat;
  char name[24];
  std::snprintf(name, sizeof name, "l_%02d", heat);
  if (auto* marker = heatBar ? dynamic_cast<fe::Sprite*>(heatBar->getChildByName(name)) : nullptr)
    marker->setTexture("game/P008_show/UI/vote_finish_s.png");
}

// Clears a finished heat in overlapping steps. The jump would run from 0.3 to 2.1 seconds, but if
// another heat follows, roleInit2 swaps the dogs and hides the holders at 1.3, and 0.1 later
// CompareOneStageStart stops what is left of it.
void P008::CompareOneStageEnd() {
  after(heatCarrier, 0.2f, [this] {
    for (Role* rival : {rivalLeft, rivalRight}) {
      if (rival) rival->visibleShadow(false, 0);
    }
  });
  const float height = holderLeft ? holderLeft->getPositionY() : kLeftSpot.y;
  for (auto [rival, turn, worldX] :
       {std::tuple{rivalLeft, 1.0f, -300.0f}, std::tuple{rivalRight, -1.0f, 1663.0f}}) {
    if (!rival) continue;
    rival->setScaleX(turn);
    rival->playAnimation("aniShow03", false);
    fe::Node* holder = rival->getParent();
    // The exits are world x values, converted to the space the holder moves in. Only x is used;
    // height keeps the landing level with the start.
    const Vec2 target = holder->getParent()->convertToNodeSpace(Vec2(worldX, 0));
    const Vec2 to(target.x, height);
    holder->runAction(
        fe::Sequence::create(fe::DelayTime::create(0.3f),
                             fe::EaseSineOut::create(fe::JumpTo::create(1.8f, to, 300, 1))));
  }
  playSceneAnimation("button_out", nullptr);
  if (heatBar) {
    heatBar->runAction(fe::EaseBackIn::create(fe::MoveBy::create(0.5f, Vec2(0, -300))));
  }
  for (fe::ProgressTimer* bar : {voteBarLeft, voteBarRight}) {
    progressTo(bar, 0.2f, 0);
  }
  for (fe::Node* heart : {heartLeft, heartRight}) {
    if (!heart) continue;
    heart->stopAllActions();
    heart->setPositionY(kHeartFloor);
    heart->setVisible(false);
  }
  for (fe::Node* light : {lightLeft, lightRight}) {
    if (light) light->runAction(fe::FadeOut::create(0.2f));
  }
  after(heatCarrier, 1.3f, [this] {
    // The count was raised at the vote, so 5 means the fifth pair has been judged; at 4 the last
    // pair is still to come.
    if (heat >= kHeats) {
      disableNextBtn(true, true);
      step2End();
      return;
    }
    roleInit2();
    after(heatCarrier, 0.1f, [this] { CompareOneStageStart(); });
  });
}

// Brings the next pair in from above, the counterpart of step2Begin from the second heat on, and
// expects roleInit2 to have filled the holders. The buttons get their fresh picture here but stay
// locked until the chain ends.
void P008::CompareOneStageStart() {
  for (QMSprite* button : {buttonLeft, buttonRight}) {
    if (button) button->setTexture(kGoodOn);
  }
  const float top = sceneRect_.size.height + 50;
  for (auto [holder, spot] :
       {std::pair{holderLeft, kLeftSpot}, std::pair{holderRight, kRightSpot}}) {
    if (!holder) continue;
    // Without this the cut-off jump from the last heat would go on pulling the holder away from
    // the position set next.
    holder->stopAllActions();
    holder->setPosition(Vec2(spot.x, top));
    holder->setVisible(true);
  }
  if (holderRight)
    holderRight->runAction(fe::EaseSineOut::create(fe::MoveTo::create(0.5f, kRightSpot)));
  if (!holderLeft) return;
  holderLeft->runAction(fe::Sequence::create(
      fe::EaseSineOut::create(fe::MoveTo::create(0.5f, kLeftSpot)), fe::CallFunc::create([this] {
        if (voteEnded) return;
        for (Role* rival : {rivalLeft, rivalRight}) {
          if (rival) rival->visibleShadow(true, 0);
        }
        playSceneAnimation("bar_in", [this] {
          if (voteEnded) return;
          // The first heat comes in through step2Begin, so this runs from the second pair on.
          // nextPlaced keeps later heats from enabling and moving the next button again.
          if (!nextPlaced) {
            nextPlaced = true;
            enableNextBtn(true);
            if (nextBtn_) {
              // Half the drawn width, so that a centred button ends 20 units inside the right
              // edge: width 120 at scale 0.5 gives 30, and an edge at 1300 puts the centre at
              // 1250.
              const float half = nextBtn_->getContentSize().width * nextBtn_->getScaleX() / 2;
              nextBtn_->setPositionX(
                  nextBtn_->getParent()
                      ->convertToNodeSpace(Vec2(sceneRect_.getMaxX() - 20 - half, 0))
                      .x);
            }
          }
          playSceneAnimation("button_in", [this] { enableLikeButtons(); });
        });
      })));
}
