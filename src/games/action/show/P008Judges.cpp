// The judges: outfit, decorations and photos, one after the other, each when the previous
// judge's comment has ended.
#include <algorithm>

#include "app/rewards/ManagerDressScore.h"
#include "app/sound/CommonSound.h"
#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "games/action/show/P008.h"
#include "games/action/show/P008Random.h"
#include "widgets/layer/QMLayer.h"
#include "widgets/sprite/QMSprite.h"
#include "widgets/utils/QMUtilsAudio.h"

using fe::Vec2;

namespace {
// Categories 5 to 8 are judged by the second judge and 1 to 4 by the first. The picture tables and
// the switch in getLikeDecorationSp depend on these numbers.
constexpr int kDecorationCategories[] = {5, 6, 7, 8};
constexpr int kOutfitCategories[] = {1, 2, 3, 4};
constexpr float kPictureSide = 110;

bool isDecoration(int category) {
  return std::find(std::begin(kDecorationCategories), std::end(kDecorationCategories), category) !=
         std::end(kDecorationCategories);
}

// May be null for a category without a wish, so callers test the pointer before reading item or
// matched.
DressScore_t* wishOf(int category) {
  return ManagerDressScore::getInstance()->getCurrentDress(category);
}

bool matched(int category) {
  const DressScore_t* wish = wishOf(category);
  return wish && wish->matched;
}

// The pattern must take exactly one int. The longer side is scaled to 110, up or down: a 220 by 55
// picture gets scale 0.5 and shows as 110 by 27.5. Null when the sprite can't be created.
QMSprite* picture(const char* pattern, int n) {
  char file[96];
  std::snprintf(file, sizeof file, pattern, n);
  QMSprite* sprite = QMSprite::create(file);
  if (!sprite) return nullptr;
  const fe::Size s = sprite->getContentSize();
  const float side = std::max(s.width, s.height);
  if (side > 0) sprite->setScale(kPictureSide / side);
  return sprite;
}
}  // namespace

// Only shrinks, and measures the longer side against size.width alone. For a sprite from picture()
// it sets the same scale again when the side is over 110, and keeps the enlarged scale of a
// smaller one.
void P008::zoomSpBySize(fe::Node* sprite, const fe::Size& size) {
  if (!sprite) return;
  const fe::Size s = sprite->getContentSize();
  const float side = std::max(s.width, s.height);
  if (side > size.width) sprite->setScale(size.width / side);
}

// Finds the nodes of the judges' stage and hides what each judge reveals later. Must run before
// step3Begin, because oneJudgeShowDialog indexes the lists filled here.
void P008::step3Init() {
  if (!stageLayer3) return;
  fe::Node* bg = stageLayer3->getChildByName("bg");
  raters.clear();
  judgeButtons.clear();
  lights.clear();
  for (int k = 1; k <= 3; ++k) {
    char name[16];
    std::snprintf(name, sizeof name, "rater_%02d", k);
    // A missing node is stored as null rather than skipped, so that entry judge - 1 is right for
    // every judge.
    raters.push_back(dynamic_cast<QMLayer*>(stageLayer3->getChildByName(name)));
    std::snprintf(name, sizeof name, "button_%02d", k);
    judgeButtons.push_back(bg ? dynamic_cast<QMSprite*>(bg->getChildByName(name)) : nullptr);
    std::snprintf(name, sizeof name, "light_%02d", k);
    lights.push_back(bg ? bg->getChildByName(name) : nullptr);
  }
  photoPanel = stageLayer3->getChildByName("picNum");
  for (QMSprite* button : judgeButtons) {
    if (!button) continue;
    const fe::Size s = button->getContentSize() * button->getScaleY();
    // Moves the anchor to the foot without moving the button: one centred at y 100 and 40 high on
    // the stage ends up with its foot at 80.
    button->setAnchorPoint(Vec2(0.5f, 0));
    button->setPositionY(button->getPositionY() - s.height / 2);
  }
  for (fe::Node* light : lights) {
    if (fe::Node* score = light ? light->getChildByName("score") : nullptr)
      score->setVisible(false);
  }
  for (QMLayer* rater : raters) {
    if (!rater) continue;
    rater->setVisible(false);
    for (const char* child : {"dialog", "sign", "judge"}) {
      if (fe::Node* node = rater->getChildByName(child)) node->setVisible(false);
    }
  }
  if (photoPanel) {
    photoPanel->setVisible(false);
    if (fe::Node* tick = photoPanel->getChildByName("judge")) tick->setVisible(false);
  }
  stageLayer3->setVisible(true);
  // The podium comes up straight after the third judge.
  fetchBackground(podiumBackground);
}

// Each oneJudgeShowDialog returns the player id of its comment, and afterVoice waits on that id
// before the next judge starts. The nesting keeps the scores in judge order and has total complete
// when step3End ranks it.
void P008::step3Begin() {
  stage = 3;
  QMUtils::stopBackgroundMusic();
  playVoiceThen("P008:P008_instr02", [this] {
    afterVoice(oneJudgeShowDialog(1, 1), [this] {
      afterVoice(oneJudgeShowDialog(2, 2),
                 [this] { afterVoice(oneJudgeShowDialog(3, 3), [this] { step3End(); }); });
    });
  });
}

// Plays one judge's turn: 1 judges the outfit, 2 the decorations, any other kind the photos.
// Missing nodes only cost the visuals; the score is still drawn and added, so the podium gets a
// total from three judges.
int P008::oneJudgeShowDialog(int judge, int kind) {
  QMLayer* rater = judge >= 1 && judge <= 3 ? raters[judge - 1] : nullptr;
  fe::Node* dialog = rater ? rater->getChildByName("dialog") : nullptr;
  if (rater) rater->setVisible(true);
  // Cleared first, so a judge without a mark doesn't show the previous judge's.
  currentMark = nullptr;
  if (dialog) {
    dialog->setVisible(true);
    dialog->setOpacity(0);
    // Runs 0.3 seconds later, when the code below has already chosen currentMark. That is why the
    // mark can be read here before it is set in the text.
    dialog->runAction(fe::Sequence::create(fe::FadeIn::create(0.3f), fe::CallFunc::create([this] {
                                             if (currentMark) currentMark->setVisible(true);
                                             Common::sound.play("P008:P008_cry");
                                           })));
  }
  Common::sound.play("P008:P008_raise");
  if (QMSprite* button = rater ? judgeButtons[judge - 1] : nullptr) {
    button->setTexture("game/P008_show/items/button_on.png");
    button->setPositionY(button->getPositionY() - 3);
  }

  bool liked = false;
  QMSprite* goods = nullptr;
  std::string comment;
  fe::Node* markOwner = rater;
  if (kind == 1) {
    std::vector<int> matchedOutfit;
    for (int category : kOutfitCategories) {
      if (!isDecoration(category) && matched(category)) matchedOutfit.push_back(category);
    }
    liked = !matchedOutfit.empty();
    std::vector<int> items;
    // Stored at category - 1, with -1 for a missing wish, so positions stay aligned with the
    // picture table in getOneLikeDress.
    for (int category = 1; category <= 8; ++category) {
      const DressScore_t* wish = wishOf(category);
      items.push_back(wish ? wish->item : -1);
    }
    if (liked) {
      const int category =
          matchedOutfit[P008Random::range(0, static_cast<int>(matchedOutfit.size()) - 1)];
      // With categories 2 and 4 matched, a draw of 1 picks category 4 and passes items[3] as the
      // item to show.
      goods = getOneLikeDress(items, items[category - 1], category);
    } else {
      goods = getOneLikeDress(items, -1, 0);
    }
    comment = liked ? "P008:P008_clo03" : "P008:P008_clo01";
  } else if (kind == 2) {
    liked = std::any_of(std::begin(kDecorationCategories), std::end(kDecorationCategories),
                        [](int category) { return matched(category); });
    goods = getLikeDecorationSp();
    comment = liked ? "P008:P008_clo06" : "P008:P008_clo04";
  } else {
    if (photoPanel) {
      photoPanel->setVisible(true);
      if (rater) photoPanel->setPosition(rater->getPosition());
      if (auto* num = dynamic_cast<fe::Label*>(photoPanel->getChildByName("Num"))) {
        char text[16];
        std::snprintf(text, sizeof text, "%d/%d", photoCount, kPhotoGoal);
        num->setString(text);
      }
      // The photo judge's tick or cross belongs to the counter panel, not to the judge's own node.
      markOwner = photoPanel;
    }
    liked = photoCount >= kPhotoGoal;
    comment = liked ? "P008:P008_pho03" : "P008:P008_pho01";
  }
  if (goods && dialog) {
    zoomSpBySize(goods, fe::Size(kPictureSide, kPictureSide));
    const fe::Size d = dialog->getContentSize();
    goods->setPosition(Vec2(d.width / 2, d.height / 2));
    dialog->addChild(goods, 0, "goods");
  }
  fe::Node* tick = markOwner ? markOwner->getChildByName("judge") : nullptr;
  // The tick is already in the layout, while the cross is created on demand at the tick's place.
  // Both stay hidden until the dialog has faded in.
  if (liked) {
    currentMark = tick;
  } else if (markOwner) {
    if (QMSprite* cross = QMSprite::create("game/P008_show/UI/no.png")) {
      if (tick) cross->setPosition(tick->getPosition());
      cross->setVisible(false);
      markOwner->addChild(cross, tick ? tick->getLocalZOrder() : 0);
      currentMark = cross;
    }
  }
  if (currentMark) currentMark->setVisible(false);
  // A pleased judge gives 7 to 10, the others 3 to 6, so three judges give 9 to 30 together. The
  // podium's rank limits and its bar maximum are built on that range.
  const int score = liked ? P008Random::range(7, 10) : P008Random::range(3, 6);
  total += score;
  scores.push_back(score);
  setGrade(judge, score);
  return voicePlayer(*this, comment);
}

void P008::setGrade(int judge, int score) {
  fe::Node* light =
      judge >= 1 && judge <= static_cast<int>(lights.size()) ? lights[judge - 1] : nullptr;
  if (!light) return;
  if (auto* sprite = dynamic_cast<fe::Sprite*>(light))
    sprite->setTexture("game/P008_show/items/light_on.png");
  if (auto* shown = dynamic_cast<fe::Sprite*>(light->getChildByName("score"))) {
    char file[64];
    // Two digits with a leading zero: a score of 7 loads 07.png.
    std::snprintf(file, sizeof file, "game/P008_show/items/score/%02d.png", score);
    shown->setTexture(file);
    shown->setVisible(true);
  }
}

// Works in two ways. With item -1 it draws among the wished clothes, otherwise it returns the
// picture of exactly the given category and item. Entries of 0 or less are passed over.
QMSprite* P008::getOneLikeDress(const std::vector<int>& items, int item, int category) {
  static const char* const kPictures[] = {
      "game/skeleton/dog/colthes/hat/clothes%02d_hat.png",
      "game/skeleton/dog/colthes/glasses/clothes%02d_glasses.png",
      "game/skeleton/dog/colthes/dress/clothes%02d_dress.png",
      "game/skeleton/dog/colthes/shoes01/clothes%02d_shoes01.png"};
  if (items.empty()) return nullptr;
  for (int c = 1; c <= 4 && c <= static_cast<int>(items.size()); ++c) {
    const int wished = items[c - 1];
    if (wished <= 0) continue;
    // Categories 1 to 3 are each taken on a draw of 1 out of 3, and 4 is taken whenever the loop
    // gets that far. If 4 has no wish and nothing earlier was drawn, the result is null and the
    // dialog stays without a picture.
    const bool take =
        item == -1 ? (c == 4 || P008Random::range(1, 3) == 1) : (c == category && wished == item);
    if (take) return picture(kPictures[c - 1], wished);
  }
  return nullptr;
}

QMSprite* P008::getLikeDecorationSp() {
  int chosen = 0;
  for (int category : kDecorationCategories) {
    if (!matched(category)) continue;
    // The first match is kept, and each later one replaces it on a draw of 1, so later categories
    // are favoured when three or four match.
    if (chosen == 0 || P008Random::range(0, 1) == 1) chosen = category;
  }
  // Without a match a random decoration is shown, although the judge is not pleased with it.
  if (chosen == 0) chosen = kDecorationCategories[P008Random::range(0, 3)];
  const DressScore_t* wish = wishOf(chosen);
  const int n = wish ? wish->item : -1;
  if (n <= 0) return nullptr;
  switch (chosen) {
    case 5:
      return picture("game/skeleton/dog/colthes/hair/clothes%02d_hair.png", n);
    case 6:
      return picture("game/P003_makeup/facedraw/facedraw%02d.png", n);
    case 7:
      // These files are numbered six higher than the items: item 1 loads clothes07_eyeballl.png.
      return picture("game/skeleton/dog/colthes/eyeballl/clothes%02d_eyeballl.png", n + 6);
    default:
      return picture("game/P003_makeup/decoration/decoration%02d.png", n);
  }
}
