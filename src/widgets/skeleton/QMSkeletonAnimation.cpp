/*
 * Turns a skeleton node into a widget that plays named animations, reports bone and slot
 * positions, carries other nodes along on its bones and fades slots. The ways of building it lead
 * to initWithRawData, which keeps the data for later clones and has setUp route the track
 * notifications to the listeners. At each update the base class first advances and poses the
 * skeleton, then the bound nodes are placed from those bones, then the slot fades move on.
 * Bindings and fades hold bone and slot indices, not names, so they rely on the skeleton data
 * staying the same. Playing, reversing and pausing share one time scale for the whole node.
 */
#include "widgets/skeleton/QMSkeletonAnimation.h"

#include <cmath>

#include "engine/skeleton/SkeletonJson.h"
#include "engine/skeleton/SkeletonTextureCacheLoader.h"

using fe::Vec2;

namespace {

// Seconds short of the end where a reversed animation starts, so that it is not yet complete.
constexpr float kReverseLead = 0.01f;
// A looping animation reversed starts this many plays in, so that it can run back a long time.
constexpr float kReverseLoops = 10000;

float toRadians(float degrees) {
  return degrees * static_cast<float>(M_PI) / 180.f;
}

}  // namespace

// --- Construction ---

QMSkeletonAnimation* QMSkeletonAnimation::createWithData(
    std::shared_ptr<const fe::SkeletonData> data) {
  return fe::createWith<QMSkeletonAnimation>(
      [&](QMSkeletonAnimation& n) { return n.initWithRawData(std::move(data)); });
}

QMSkeletonAnimation* QMSkeletonAnimation::createWithData(QMSkeletonData* data) {
  return fe::createWith<QMSkeletonAnimation>(
      [&](QMSkeletonAnimation& n) { return n.initWithCachedData(data); });
}

QMSkeletonAnimation* QMSkeletonAnimation::createWithFile(const std::string& jsonFile,
                                                         std::shared_ptr<fe::SkeletonAtlas> atlas,
                                                         float scale) {
  return fe::createWith<QMSkeletonAnimation>([&](QMSkeletonAnimation& n) {
    return n.initWithJsonFile(jsonFile, std::move(atlas), scale);
  });
}

QMSkeletonAnimation* QMSkeletonAnimation::createWithFile(const std::string& jsonFile,
                                                         const std::string& atlasFile, float) {
  QMSkeletonData* data = QMSkeletonDataCache::getInstance()->addSkeletonData(jsonFile, atlasFile);
  // Data that cannot be loaded gives no node at all, so callers must be ready for null.
  if (!data) return nullptr;
  QMSkeletonAnimation* node = createWithData(data);
  if (node) {
    // The init on cached data does not know the file names, so they are noted here; copyLookTo
    // hands them on to clones.
    node->jsonFile_ = jsonFile;
    node->atlasFile_ = atlasFile;
  }
  return node;
}

QMSkeletonAnimation* QMSkeletonAnimation::createWithFile(const std::string& name, float scale) {
  // "hero" reads hero.json and hero.atlas.
  return createWithFile(name + ".json", name + ".atlas", scale);
}

// The other init functions pass through here, so setUp runs once for each successful init. The
// pointer is moved into rawData_ only after initWithData has used it; cloneWithSkeletonData later
// shares it.
bool QMSkeletonAnimation::initWithRawData(std::shared_ptr<const fe::SkeletonData> data) {
  if (!data || !initWithData(data)) return false;
  rawData_ = std::move(data);
  return setUp();
}

bool QMSkeletonAnimation::initWithCachedData(QMSkeletonData* data) {
  if (!data || !initWithRawData(data->getSkeletonData())) return false;
  // Set only on success. A non-null cached_ is what makes clone take the cached data again.
  cached_ = data;
  return true;
}

bool QMSkeletonAnimation::initWithJsonFile(const std::string& jsonFile,
                                           std::shared_ptr<fe::SkeletonAtlas> atlas, float scale) {
  if (!atlas) return false;
  auto data = fe::SkeletonJsonReader::readFile(jsonFile, std::move(atlas), scale);
  if (!data || !initWithRawData(std::move(data))) return false;
  // Ownership and the file name are recorded only once the node is ready, so a failed init leaves
  // both untouched. clone reads ownsData_ to choose how to make its copy.
  ownsData_ = true;
  jsonFile_ = jsonFile;
  return true;
}

bool QMSkeletonAnimation::initWithJsonFile(const std::string& jsonFile,
                                           const std::string& atlasFile, float scale) {
  auto atlas = fe::SkeletonAtlas::load(atlasFile, &fe::SkeletonTextureCacheLoader::instance());
  // An atlas that failed to load arrives as null and is turned down by the other overload, so it
  // needs no check here.
  if (!initWithJsonFile(jsonFile, std::move(atlas), scale)) return false;
  atlasFile_ = atlasFile;
  return true;
}

bool QMSkeletonAnimation::setUp() {
  setCascadeOpacityEnabled(true);
  setCascadeColorEnabled(true);
  // The notifications come here; the node outlives its animation state.
  SkeletonNode::setListener([this](fe::TrackEntry& entry, fe::TrackEvent type,
                                   const fe::SkeletonEvent* event, int loopCount) {
    // A listener may remove this node.
    fe::RefPtr<QMSkeletonAnimation> keep(this);
    // The general listener comes first, then the two virtual hooks; the second of them calls the
    // listeners for single kinds of event. The reference held above keeps the node alive until the
    // last of these calls returns.
    if (listener_) listener_(entry, type, event, loopCount);
    onTrackEntryEvent(entry.trackIndex(), type, event, loopCount);
    onAnimationStateEvent(entry.trackIndex(), type, event, loopCount);
  });
  return true;
}

// Runs while the base class and pictures_ are both still whole. The members are destroyed after
// this body, and the attachments owned by pictures_ go with them, so the slots must let go of them
// first.
QMSkeletonAnimation::~QMSkeletonAnimation() {
  // The slots may still point at pictures made here; the skeleton goes with this node.
  for (SlotPicture& p : pictures_) skeleton().slots()[p.slot].setAttachment(nullptr);
}

// --- Notifications ---

void QMSkeletonAnimation::onTrackEntryEvent(int, fe::TrackEvent, const fe::SkeletonEvent*, int) {}

void QMSkeletonAnimation::onAnimationStateEvent(int track, fe::TrackEvent type,
                                                const fe::SkeletonEvent* event, int loopCount) {
  switch (type) {
    case fe::TrackEvent::Start:
      if (startListener_) startListener_(track);
      break;
    case fe::TrackEvent::End:
      if (endListener_) endListener_(track);
      break;
    case fe::TrackEvent::Complete:
      if (completeListener_) completeListener_(track, loopCount);
      break;
    case fe::TrackEvent::Event:
      if (eventListener_) eventListener_(track, event);
      break;
    // Other kinds of notification reach only the general listener and the virtual hooks.
    default:
      break;
  }
  if (type == fe::TrackEvent::Start) {
    // The name is read from the track's current entry after the listeners have run, not from the
    // entry that was notified. The check covers a track that has nothing current by then.
    if (fe::TrackEntry* entry = getCurrent(track))
      startedAnimations_[track] = entry->animation().name();
  }
}

// --- Widget operations ---

void QMSkeletonAnimation::loadSpriteTexture(bool) {}
void QMSkeletonAnimation::unloadSpriteTexture() {}
void QMSkeletonAnimation::loadSpriteTextureAddSuffix(const char*, const std::string&, bool) {}
void QMSkeletonAnimation::loadSpriteTextureRemoveSuffix(const char*, bool) {}

fe::Size QMSkeletonAnimation::getContentScaleSize() {
  return getBoundingBox().size;
}

fe::Rect QMSkeletonAnimation::getContentRectInWorld() {
  fe::Node* parent = getParent();
  fe::Rect box = getBoundingBox();
  // The bounding box is in the parent's space, so the parent's transform is applied and not this
  // node's own, which would count its position and scale twice. Without a parent the box is
  // returned as it is.
  return parent ? fe::transformRect(parent->getNodeToWorldTransform(), box) : box;
}

fe::Rect QMSkeletonAnimation::getContentRectInNode() {
  return skeleton().getBounds();
}

fe::Rect QMSkeletonAnimation::getBoundingBox() const {
  return SkeletonNode::getBoundingBox();
}

bool QMSkeletonAnimation::containsTouchLocation(fe::Touch* touch) {
  return QMBase::containsTouchLocation(touch);
}

void QMSkeletonAnimation::onEnter() {
  doOnEnter();
  SkeletonNode::onEnter();
}

void QMSkeletonAnimation::onExit() {
  doOnExit();
  SkeletonNode::onExit();
}

void QMSkeletonAnimation::onEnterTransitionDidFinish() {
  SkeletonNode::onEnterTransitionDidFinish();
}

void QMSkeletonAnimation::copyLookTo(QMSkeletonAnimation* copy, bool copyProperties,
                                     bool copyCallbacks) {
  // The file names are copied even when the properties are not wanted, so that the copy can still
  // report them.
  copy->jsonFile_ = jsonFile_;
  copy->atlasFile_ = atlasFile_;
  if (!copyProperties) return;
  QMBase::copyProperties(this, copy, copyCallbacks);
  copy->setOpacity(getOpacity());
  copy->setColor(getColor());
}

QMBase* QMSkeletonAnimation::clone(bool copyCallbacks, bool cloneChildren) {
  QMSkeletonAnimation* copy = nullptr;
  // The copy is made from the same kind of source as this node. Data the node read for itself is
  // not shared: the two files are asked for again through the cache, so that copy has cached_ set
  // and ownsData_ false, and cloning it in turn takes the first branch.
  if (cached_) {
    copy = createWithData(cached_.get());
  } else if (ownsData_) {
    copy = createWithFile(jsonFile_, atlasFile_, 1.0f);
  } else {
    copy = createWithData(rawData_);
  }
  if (!copy) return nullptr;
  copyLookTo(copy, true, copyCallbacks);
  QMBase::cloneSubNodes(this, copy, copyCallbacks, cloneChildren);
  return copy;
}

QMSkeletonAnimation* QMSkeletonAnimation::cloneWithSkeletonData(bool copyProperties,
                                                                bool copyCallbacks) {
  // Shares the raw data however this node was built, without reading a file. The copy has neither
  // cached_ nor ownsData_ set, and child nodes are not cloned here.
  QMSkeletonAnimation* copy = createWithData(rawData_);
  if (copy) copyLookTo(copy, copyProperties, copyCallbacks);
  return copy;
}

// --- Update ---

void QMSkeletonAnimation::update(float dt) {
  // A listener called during the base update may drop the last reference to this node; holding one
  // here keeps the bindings and fades valid until the function ends.
  fe::RefPtr<QMSkeletonAnimation> keep(this);
  SkeletonNode::update(dt);
  // Must follow the base update, which poses the bones; placed earlier, the bound nodes would
  // trail the skeleton by a frame.
  updateBindings();
  updateFades(dt);
}

fe::Bone* QMSkeletonAnimation::rootBone() {
  return findBone("root");
}

void QMSkeletonAnimation::updateBindings() {
  if (bindings_.empty()) return;
  // A dead node ends its binding.
  std::erase_if(bindings_, [](const Binding& b) { return !b.node; });
  // Without a bone named "root" its terms are neutral: no shift, no turn and scale 1.
  fe::Bone* root = rootBone();
  Vec2 rootPosition = root ? root->worldPosition() : Vec2();
  float rootRotation = root ? root->worldRotationX() : 0;
  float rootScaleX = root ? root->worldScaleX() : 1;
  float rootScaleY = root ? root->worldScaleY() : 1;
  // This node's side of the sums, once a frame however many nodes are bound.
  float ownRotation = 0, ownScaleX = 1, ownScaleY = 1;
  // Rotations add up and scales multiply from this node to the top of its tree. The bound node's
  // parents are summed the same way below, so ancestors common to both cancel out.
  for (fe::Node* n = this; n; n = n->getParent()) {
    ownRotation += n->getRotation();
    ownScaleX *= n->getScaleX();
    ownScaleY *= n->getScaleY();
  }
  for (const Binding& b : bindings_) {
    fe::Node* node = b.node.get();
    fe::Node* parent = node->getParent();
    // A node without a parent has no space to be placed in. It is passed over, but its binding
    // stays and works again once the node is added somewhere.
    if (!parent) continue;
    const fe::Bone& bone = skeleton().bones()[b.bone];
    // A binding to a picture starts from the picture's place on the bone, carried through the
    // bone's own transform; a plain one starts from the bone's origin.
    Vec2 local = b.onPicture ? bone.localToWorld(Vec2(b.x, b.y)) : bone.worldPosition();
    Vec2 p = local + rootPosition + b.offset;
    // The point goes by way of world space because the bound node may hang anywhere in the scene,
    // not just under this skeleton.
    node->setPosition(parent->convertToNodeSpace(convertToWorldSpace(p)));
    if (b.followRotation || b.followScale) {
      float theirRotation = 0, theirScaleX = 1, theirScaleY = 1;
      // Starts at the parent, since the node's own rotation and scale are the values being worked
      // out.
      for (fe::Node* n = parent; n; n = n->getParent()) {
        theirRotation += n->getRotation();
        theirScaleX *= n->getScaleX();
        theirScaleY *= n->getScaleY();
      }
      if (b.followRotation) {
        // Bones turn counter-clockwise, nodes clockwise.
        float angle = b.rotationOffset - bone.worldRotationX() - rootRotation;
        if (b.onPicture) angle -= b.rotation;
        // Gives the node the same total turn as the bone. With the bone at 30 degrees, no root
        // turn or offset, this node's side at 10 and the parents at 0, the result is -30 + 10 - 0
        // = -20.
        node->setRotation(angle + ownRotation - theirRotation);
      }
      if (b.followScale) {
        float sx = bone.worldScaleX() * rootScaleX;
        float sy = bone.worldScaleY() * rootScaleY;
        if (b.onPicture) {
          sx *= b.scaleX;
          sy *= b.scaleY;
        }
        // Dividing by the parents' scale leaves the bone's scale as the node's total. Bone scale
        // 2, own side 0.5, parents 4 and factor 1 give 2 * 0.5 / 4 = 0.25. A parent scale of 0
        // would divide by zero, so the node gets 0.
        node->setScaleX(theirScaleX != 0 ? sx * ownScaleX / theirScaleX * b.scaleFactor : 0);
        node->setScaleY(theirScaleY != 0 ? sy * ownScaleY / theirScaleY * b.scaleFactor : 0);
      }
    }
  }
}

void QMSkeletonAnimation::updateFades(float dt) {
  // An update of 0 seconds only poses, so it neither moves nor ends a fade.
  if (dt <= 0 || fades_.empty()) return;
  for (SlotFade& f : fades_) {
    float& alpha = skeleton().slots()[f.slot].color.a;
    alpha += f.speed * dt;
    // The sign of the speed tells which side of the target counts as past it. At speed -0.5
    // towards 0, an alpha of 0.1 with dt 0.5 would become -0.15; it is set to 0 instead, and the
    // zero speed marks the fade for removal below.
    if ((f.speed > 0 && alpha >= f.target) || (f.speed < 0 && alpha <= f.target) || f.speed == 0) {
      alpha = f.target;
      f.speed = 0;
    }
  }
  std::erase_if(fades_, [](const SlotFade& f) { return f.speed == 0; });
}

// --- Animations ---

fe::TrackEntry* QMSkeletonAnimation::playAnimation(const std::string& name, bool loop, int track) {
  // A reversed play leaves the time scale at -1, which would run this animation backwards too.
  // Only the sign is turned: a paused node, at scale 0, stays paused until resumeAllAnimation.
  if (getTimeScale() < 0) setTimeScale(-getTimeScale());
  return setAnimation(track, name, loop);
}

fe::TrackEntry* QMSkeletonAnimation::addAnimation(const std::string& name, bool loop, int track,
                                                  float delay) {
  return SkeletonNode::addAnimation(track, name, loop, delay);
}

fe::TrackEntry* QMSkeletonAnimation::playAnimationReverse(const std::string& name, bool loop) {
  fe::TrackEntry* entry = playAnimation(name, loop, 0);
  if (!entry) return nullptr;
  float duration = entry->animation().duration();
  // Needed before the jump below: playAnimation keeps a scale such as 0 or 0.5, and the update
  // would then cover less than the intended time.
  setTimeScale(1);
  // Runs forward to the starting point in one step. A 2 second animation goes to 1.99 when played
  // once, or to 19999.99 when looping. The base update is called directly, so bound nodes and
  // fades do not move by that time.
  SkeletonNode::update(loop ? duration * kReverseLoops - kReverseLead : duration - kReverseLead);
  // From here each frame runs time backwards, for every track of the node and not just track 0.
  setTimeScale(-1);
  return entry;
}

void QMSkeletonAnimation::stopAnimation(int track) {
  clearTrack(track);
}

void QMSkeletonAnimation::stopAllAnimation() {
  clearTracks();
}

void QMSkeletonAnimation::pauseAllAnimation() {
  setTimeScale(0);
}

void QMSkeletonAnimation::resumeAllAnimation(float scale) {
  // Pausing does not remember the earlier scale. After playAnimationReverse, pass -1 to go on
  // backwards, as the default of 1 plays forwards.
  setTimeScale(scale);
}

void QMSkeletonAnimation::pauseAnimation(fe::TrackEntry* entry) {
  if (entry) entry->timeScale = 0;
}

void QMSkeletonAnimation::resumeAnimation(fe::TrackEntry* entry, float scale) {
  if (entry) entry->timeScale = scale;
}

void QMSkeletonAnimation::seekAnimation(fe::TrackEntry* entry, float time) {
  // Only sets the entry's time; the bones are not posed here.
  if (entry) entry->trackTime = time;
}

bool QMSkeletonAnimation::isSkeletonAniCompleted(int track) {
  fe::TrackEntry* entry = getCurrent(track);
  // An empty track counts as completed. The time is compared with the length of a single play,
  // whether or not the entry loops.
  return !entry || entry->trackTime >= entry->animation().duration();
}

bool QMSkeletonAnimation::isAnimationLoop(int track) {
  if (track < 0 || track >= state().trackCount()) return false;
  fe::TrackEntry* entry = getCurrent(track);
  return entry && entry->loop;
}

std::string QMSkeletonAnimation::getPlayingAnimationName(int track) {
  fe::TrackEntry* entry = getCurrent(track);
  return entry ? entry->animation().name() : std::string();
}

std::string QMSkeletonAnimation::getAnimationName(int track) {
  // Written when an animation starts, so it can still give a name after the track has been
  // stopped, when getPlayingAnimationName returns "".
  auto it = startedAnimations_.find(track);
  return it == startedAnimations_.end() ? std::string() : it->second;
}

const fe::SkeletonAnimation* QMSkeletonAnimation::getAnimation(const std::string& name) const {
  return data().findAnimation(name);
}

const fe::SkeletonEventData* QMSkeletonAnimation::getEvent(const std::string& name) const {
  return data().findEvent(name);
}

float QMSkeletonAnimation::getAnimationEventTime(const std::string& animation,
                                                 const std::string& event, const char* text,
                                                 int timelineIndex) {
  const fe::SkeletonAnimation* a = getAnimation(animation);
  if (!a) return -1.0f;
  const auto& timelines = a->timelines();
  for (int i = 0; i < static_cast<int>(timelines.size()); ++i) {
    if (timelineIndex != -1 && i != timelineIndex) continue;
    // The check on the kind is what makes the cast below valid. With an index given, a timeline of
    // another kind at that index gives -1.
    if (timelines[i]->kind() != fe::SkeletonTimeline::Kind::Event) continue;
    const auto& keys = static_cast<const fe::SkeletonEventTimeline&>(*timelines[i]).events();
    for (const fe::SkeletonEvent& key : keys) {
      if (!key.data || key.data->name != event) continue;
      if (text && key.stringValue != text) continue;
      // The first match in timeline order wins, which need not be the earliest in time when
      // several event timelines hold the event.
      return key.time;
    }
  }
  return -1.0f;
}

void QMSkeletonAnimation::setAnimationMix(const std::string& from, const std::string& to,
                                          float duration, int) {
  setMix(from, to, duration);
}

void QMSkeletonAnimation::setAnimationMix(const char* const* names, int count, float duration,
                                          int) {
  for (int i = 0; i < count; ++i) {
    for (int j = 0; j < count; ++j) {
      // Compares the text of the names, not the pointers, so a name listed twice is not mixed with
      // itself. Three distinct names give six calls, as each direction has its own mix.
      if (i != j && std::string_view(names[i]) != names[j]) setMix(names[i], names[j], duration);
    }
  }
}

// --- Positions ---

Vec2 QMSkeletonAnimation::getBonePosition(const std::string& name) {
  fe::Bone* bone = findBone(name);
  fe::Bone* root = rootBone();
  // An unknown bone gives (0, 0), so getBoneWorldPosition then returns this node's origin in the
  // world.
  if (!bone) return {};
  return bone->worldPosition() + (root ? root->worldPosition() : Vec2());
}

Vec2 QMSkeletonAnimation::getBoneWorldPosition(const std::string& name) {
  return convertToWorldSpace(getBonePosition(name));
}

Vec2 QMSkeletonAnimation::getSlotPosition(const std::string& name) {
  fe::Slot* slot = findSlot(name);
  if (!slot) return {};
  // This is the origin of the slot's bone; the picture's own offset on that bone is not included.
  return getBonePosition(slot->bone().data().name);
}

Vec2 QMSkeletonAnimation::getSlotWorldPosition(const std::string& name) {
  return convertToWorldSpace(getSlotPosition(name));
}

namespace {

const fe::RegionAttachment* regionOf(const fe::Slot* slot) {
  // Returns null for a missing slot, an empty one or an attachment of another kind, so callers
  // need a single check and the cast below only meets regions.
  if (!slot || !slot->attachment() || slot->attachment()->type() != fe::AttachmentType::Region)
    return nullptr;
  return static_cast<const fe::RegionAttachment*>(slot->attachment());
}

}  // namespace

Vec2 QMSkeletonAnimation::getSlotAnchorPoint(const std::string& name) {
  const fe::RegionAttachment* r = regionOf(findSlot(name));
  // Without a region, or with a zero size that would divide by zero below, the middle of the
  // picture is the answer.
  if (!r || r->width * r->scaleX == 0 || r->height * r->scaleY == 0) return Vec2(0.5f, 0.5f);
  float s = std::sin(toRadians(r->rotation)), c = std::cos(toRadians(r->rotation));
  // Turns the vector from the picture's centre to the bone's origin back by the picture's
  // rotation, then divides by the scaled size. An unrotated 100 by 50 picture at x 50, y 0 gives
  // -50 / 100 + 0.5 = 0 and 0.5: the bone sits at the middle of its left edge.
  return Vec2((-r->y * s - r->x * c) / (r->width * r->scaleX) + 0.5f,
              (-r->y * c + r->x * s) / (r->height * r->scaleY) + 0.5f);
}

void QMSkeletonAnimation::getSlotInfo(const std::string& name, Vec2* anchor, Vec2* position,
                                      fe::Size* size, float* rotation) {
  fe::Slot* slot = findSlot(name);
  const fe::RegionAttachment* r = regionOf(slot);
  // Each output may be null when it is not wanted. For an unknown slot they are (0.5, 0.5), this
  // node's own position, an empty size and rotation 0.
  if (anchor) *anchor = getSlotAnchorPoint(name);
  if (size) *size = r ? fe::Size(r->width, r->height) : fe::Size();
  if (position) *position = getPosition() + (slot ? getSlotPosition(name) : Vec2());
  if (rotation) *rotation = slot ? slot->bone().rotation : 0;
}

void QMSkeletonAnimation::setTouchAbleSize(const fe::Size& size) {
  Vec2 a = getAnchorPoint();
  // The box is laid out so that the node's origin falls on the anchor point: 100 by 60 with anchor
  // (0.5, 0.5) starts at (-50, -30).
  setCustomizeTouchRect(fe::Rect(-size.width * a.x, -size.height * a.y, size.width, size.height),
                        true);
}

// --- Bound nodes ---

bool QMSkeletonAnimation::bindNodeToBone(fe::Node* node, const std::string& bone,
                                         const Vec2& offset, bool followRotation,
                                         float rotationOffset, bool followScale,
                                         float scaleFactor) {
  int index = skeleton().findBoneIndex(bone);
  if (!node || index < 0) return false;
  // The picture fields are neutral here and unused, as onPicture is false. A node bound twice
  // holds two bindings, and the one added last decides its position, since they are applied in
  // order.
  bindings_.push_back({fe::WeakRef<fe::Node>(node), index, offset, followRotation, rotationOffset,
                       followScale, scaleFactor, false, 0, 0, 0, 1, 1});
  return true;
}

bool QMSkeletonAnimation::bindNodeToSlotAttachment(fe::Node* node, const std::string& slotName,
                                                   const char* attachment, bool followRotation,
                                                   bool followScale, const Vec2& offset,
                                                   float rotationOffset, float scaleFactor) {
  int index = skeleton().findSlotIndex(slotName);
  if (!node || index < 0) return false;
  fe::Slot& slot = skeleton().slots()[index];
  const fe::Attachment* found = attachment ? skeleton().getAttachment(index, attachment) : nullptr;
  // A name that was given but not found falls through to the current attachment just as a null
  // name does; the setup one is tried only when the slot is empty.
  if (!found) found = slot.attachment();
  if (!found && !slot.data().attachmentName.empty())
    found = skeleton().getAttachment(index, slot.data().attachmentName);
  if (!found || found->type() != fe::AttachmentType::Region) return false;
  const auto* region = static_cast<const fe::RegionAttachment*>(found);
  bindings_.push_back({fe::WeakRef<fe::Node>(node), slot.data().bone, offset, followRotation,
                       rotationOffset, followScale, scaleFactor, true, region->x, region->y,
                       region->rotation, region->scaleX, region->scaleY});
  return true;
}

bool QMSkeletonAnimation::bindNodeToSlotAttachment(fe::Node* node, const std::string& slot,
                                                   bool followRotation, bool followScale,
                                                   const Vec2& offset, float rotationOffset,
                                                   float scaleFactor) {
  return bindNodeToSlotAttachment(node, slot, nullptr, followRotation, followScale, offset,
                                  rotationOffset, scaleFactor);
}

void QMSkeletonAnimation::removeBindNode(fe::Node* node) {
  for (auto it = bindings_.begin(); it != bindings_.end(); ++it) {
    if (it->node.get() == node) {
      // Erasing invalidates the iterator, hence the return at once. Only the first binding of the
      // node goes, so a node bound twice needs two calls.
      bindings_.erase(it);
      return;
    }
  }
}

// --- Slot opacity ---

void QMSkeletonAnimation::setSlotOpacity(const std::string& name, int alpha) {
  // A running fade is not stopped by this; updateFades goes on from the new value.
  if (fe::Slot* slot = findSlot(name)) slot->color.a = alpha / 255.f;
}

int QMSkeletonAnimation::getSlotOpacity(const std::string& name) {
  fe::Slot* slot = findSlot(name);
  if (!slot) return 255;
  // The fraction is cut off, not rounded: an alpha of 0.5 gives 127.
  return static_cast<int>(slot->color.a * 255) & 0xff;
}

void QMSkeletonAnimation::slotFadeTo(const std::string& name, float seconds, int alpha) {
  int index = skeleton().findSlotIndex(name);
  // Zero or negative seconds change nothing, not even the alpha, and never reach the division
  // below.
  if (index < 0 || seconds <= 0) return;
  float current = skeleton().slots()[index].color.a;
  if ((static_cast<int>(current * 255) & 0xff) == alpha) return;
  // Drops an earlier fade of the same slot, so that two never pull at one alpha. Going from 1 to 0
  // in 2 seconds then stores a speed of (0 - 1) / 2 = -0.5.
  stopSlotFadeTo(name);
  fades_.push_back({index, (alpha / 255.f - current) / seconds, alpha / 255.f});
}

void QMSkeletonAnimation::stopSlotFadeTo(const std::string& name) {
  int index = skeleton().findSlotIndex(name);
  // An unknown name gives a negative index, which matches no stored fade.
  std::erase_if(fades_, [index](const SlotFade& f) { return f.slot == index; });
}

void QMSkeletonAnimation::clearSlotFadeTo() {
  // The slots keep whatever alpha the fades had reached.
  fades_.clear();
}
