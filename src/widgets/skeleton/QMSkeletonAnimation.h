#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/skeleton/SkeletonNode.h"
#include "widgets/base/QMBase.h"
#include "widgets/skeleton/QMSkeletonData.h"

namespace fe {
class Image;
class Texture2D;
}  // namespace fe

// A skeleton node that is a widget: touchable over the box of its attachments, with named
// animations on tracks, bone and slot positions, nodes that follow bones, slot fades and slot
// pictures replaced at run time.
//
// Bone positions are reported with the root bone's world position added once more; the game's
// rigs keep the root at the origin, and the callers' offsets are measured that way.
class QMSkeletonAnimation : public fe::SkeletonNode, public QMBase {
 public:
  using EventListener = std::function<void(int track, const fe::SkeletonEvent* event)>;
  using CompleteListener = std::function<void(int track, int loopCount)>;
  using TrackListener = std::function<void(int track)>;

  // On shared raw data; the node owns nothing.
  static QMSkeletonAnimation* createWithData(std::shared_ptr<const fe::SkeletonData> data);
  // On cached data, which the node retains.
  static QMSkeletonAnimation* createWithData(QMSkeletonData* data);
  // Reads the JSON file against an atlas already loaded; the node owns what it read.
  static QMSkeletonAnimation* createWithFile(const std::string& jsonFile,
                                             std::shared_ptr<fe::SkeletonAtlas> atlas, float scale);
  // Through the cache. `scale` is not applied: cached data is always read at scale 1.
  static QMSkeletonAnimation* createWithFile(const std::string& jsonFile,
                                             const std::string& atlasFile, float scale);
  // name + ".json" and name + ".atlas" through the cache; `scale` is not applied either.
  static QMSkeletonAnimation* createWithFile(const std::string& name, float scale);

  bool initWithRawData(std::shared_ptr<const fe::SkeletonData> data);
  bool initWithCachedData(QMSkeletonData* data);
  bool initWithJsonFile(const std::string& jsonFile, std::shared_ptr<fe::SkeletonAtlas> atlas,
                        float scale);
  // Reads both files itself (not through the cache) and owns the data; keeps both names.
  bool initWithJsonFile(const std::string& jsonFile, const std::string& atlasFile, float scale);

  ~QMSkeletonAnimation() override;

  int getQMInstanceType() const override { return kSkeleton; }

  // --- Listeners (a new one replaces the old) ---
  // Hears every notification of every track.
  void setListener(fe::TrackEntry::Listener listener) { listener_ = std::move(listener); }
  void setEventListener(EventListener listener) { eventListener_ = std::move(listener); }
  void setCompleteListener(CompleteListener listener) { completeListener_ = std::move(listener); }
  void setStartListener(TrackListener listener) { startListener_ = std::move(listener); }
  void setEndListener(TrackListener listener) { endListener_ = std::move(listener); }
  // Every notification of the animation state goes through here: the listeners above first,
  // then the start of an animation is recorded for getAnimationName.
  virtual void onAnimationStateEvent(int track, fe::TrackEvent type, const fe::SkeletonEvent* event,
                                     int loopCount);
  // The same notification as seen by its track entry; called just before the one above.
  virtual void onTrackEntryEvent(int track, fe::TrackEvent type, const fe::SkeletonEvent* event,
                                 int loopCount);

  // --- Widget operations (the texture ones do nothing for skeletons) ---
  void loadSpriteTexture(bool asynchronous) override;
  void unloadSpriteTexture() override;
  fe::Size getContentScaleSize() override;
  fe::Rect getContentRectInWorld() override;
  // The box around every current attachment, transparent ones included, in node space.
  fe::Rect getContentRectInNode() override;
  QMBase* clone(bool copyCallbacks, bool cloneChildren) override;
  virtual QMSkeletonAnimation* cloneWithSkeletonData(bool copyProperties, bool copyCallbacks);
  void loadSpriteTextureAddSuffix(const char* suffix, const std::string& fileName,
                                  bool asynchronous) override;
  void loadSpriteTextureRemoveSuffix(const char* suffix, bool asynchronous) override;
  bool containsTouchLocation(fe::Touch* touch) override;

  void onEnter() override;
  void onExit() override;
  void onEnterTransitionDidFinish() override;
  // Advances the skeleton (0 only poses), then moves bound nodes and slot fades.
  void update(float dt) override;
  fe::Rect getBoundingBox() const override;

  // --- Animations (track 0 unless given) ---
  fe::TrackEntry* playAnimation(const std::string& name, bool loop, int track = 0);
  fe::TrackEntry* addAnimation(const std::string& name, bool loop, int track = 0, float delay = 0);
  // Plays on track 0 from the end backwards.
  fe::TrackEntry* playAnimationReverse(const std::string& name, bool loop);
  void stopAnimation(int track = 0);
  void stopAllAnimation();
  void pauseAllAnimation();
  void resumeAllAnimation(float scale = 1);
  void pauseAnimation(fe::TrackEntry* entry);
  void resumeAnimation(fe::TrackEntry* entry, float scale = 1);
  void seekAnimation(fe::TrackEntry* entry, float time);
  bool isSkeletonAniCompleted(int track = 0);
  bool isAnimationLoop(int track = 0);
  // What the track plays now, or "".
  std::string getPlayingAnimationName(int track = 0);
  // The animation last started on the track, or "".
  std::string getAnimationName(int track = 0);
  const fe::SkeletonAnimation* getAnimation(const std::string& name) const;
  const fe::SkeletonEventData* getEvent(const std::string& name) const;
  // Seconds of the first key of `event` (with that string value when `text` is given) in the
  // animation's event timelines (all of them for timelineIndex -1, else that timeline only);
  // -1 when there is none.
  float getAnimationEventTime(const std::string& animation, const std::string& event,
                              const char* text = nullptr, int timelineIndex = -1);
  // The last argument is not read.
  void setAnimationMix(const std::string& from, const std::string& to, float duration, int n = 0);
  // The same mix for every ordered pair of distinct names of the list.
  void setAnimationMix(const char* const* names, int count, float duration, int n = 0);

  // --- Positions (node space unless "World") ---
  fe::Vec2 getBonePosition(const std::string& bone);
  fe::Vec2 getBoneWorldPosition(const std::string& bone);
  fe::Vec2 getSlotPosition(const std::string& slot);
  fe::Vec2 getSlotWorldPosition(const std::string& slot);
  // Where the slot bone's origin lies on the slot's picture, as fractions of its size.
  fe::Vec2 getSlotAnchorPoint(const std::string& slot);
  // Anchor as above; position in the parent; the picture's size; the bone's local rotation.
  void getSlotInfo(const std::string& slot, fe::Vec2* anchor, fe::Vec2* position, fe::Size* size,
                   float* rotation);
  // A touch box of that size around the anchor point, in node space.
  void setTouchAbleSize(const fe::Size& size);

  // --- Bound nodes: placed every frame at a bone; a node that dies ends its binding ---
  bool bindNodeToBone(fe::Node* node, const std::string& bone, const fe::Vec2& offset = {},
                      bool followRotation = false, float rotationOffset = 0,
                      bool followScale = false, float scaleFactor = 1);
  // On the slot's bone at the named attachment (else the current one, else the setup one), which
  // must be a region.
  bool bindNodeToSlotAttachment(fe::Node* node, const std::string& slot, const char* attachment,
                                bool followRotation, bool followScale, const fe::Vec2& offset = {},
                                float rotationOffset = 0, float scaleFactor = 1);
  bool bindNodeToSlotAttachment(fe::Node* node, const std::string& slot, bool followRotation,
                                bool followScale, const fe::Vec2& offset = {},
                                float rotationOffset = 0, float scaleFactor = 1);
  void removeBindNode(fe::Node* node);
  // Bindings still held; one whose node has died goes at the next update.
  size_t getBindNodeCount() const { return bindings_.size(); }

  // --- Slot opacity (0 to 255) ---
  void setSlotOpacity(const std::string& slot, int alpha);
  // 255 for an unknown slot.
  int getSlotOpacity(const std::string& slot);
  void slotFadeTo(const std::string& slot, float seconds, int alpha);
  void slotFadeIn(const std::string& slot, float seconds) { slotFadeTo(slot, seconds, 255); }
  void slotFadeOut(const std::string& slot, float seconds) { slotFadeTo(slot, seconds, 0); }
  void stopSlotFadeTo(const std::string& slot);
  void clearSlotFadeTo();

  // --- Slot pictures ---
  // The slot shows the image file (or the registered texture under that key) stretched into
  // the box of its setup picture; flip mirrors it top to bottom. When the picture cannot be
  // made the slot keeps what it shows.
  void setSlotTexture(const std::string& slot, const std::string& file, const char* pixelFormat,
                      bool flip);
  void setSlotTexture(const std::string& slot, fe::Texture2D* texture, bool flip);
  // Drops a picture this node made for the slot; the slot then shows nothing.
  void clearSlotTexture(const std::string& slot);
  // Writes the image's pixels (transparent ones without an image) into the slot picture's place
  // on its atlas page.
  bool setSlotAttachmentTexture(const std::string& slot, const char* attachment, fe::Image* image);
  bool setSlotAttachmentTexture(const std::string& slot, const char* attachment,
                                const std::string& imageFile);
  // The in-memory atlas text of a one-picture page, as setSlotTexture writes it.
  static std::string slotAtlasText(const std::string& page, const char* pixelFormat, float width,
                                   float height, bool flip);
  static constexpr const char* kSlotTextureKey = "_slotTextureKey_";
  static constexpr const char* kSlotAttachmentName = "qmattachment";

  // --- File names ---
  const std::string& getSkeletonDataFile() const { return jsonFile_; }
  void setSkeletonDataFile(const std::string& file) { jsonFile_ = file; }
  const std::string& getAtlasFile() const { return atlasFile_; }
  void setAtlasFile(const std::string& file) { atlasFile_ = file; }
  bool isOwnsSkeletonData() const { return ownsData_; }
  QMSkeletonData* getCachedData() const { return cached_.get(); }

 private:
  struct Binding {
    fe::WeakRef<fe::Node> node;
    int bone;
    fe::Vec2 offset;
    bool followRotation;
    float rotationOffset;
    bool followScale;
    float scaleFactor;
    // The slot picture's place on its bone, copied when bound: the picture itself may be
    // replaced (a blink, a new look) while the binding lasts.
    bool onPicture;
    float x, y, rotation, scaleX, scaleY;
  };
  struct SlotFade {
    int slot;
    float speed;   // alpha units a second, signed
    float target;  // 0 to 1
  };
  struct SlotPicture {
    int slot;
    std::shared_ptr<fe::SkeletonAtlas> atlas;
    std::unique_ptr<fe::RegionAttachment> attachment;
  };

  bool setUp();
  fe::Bone* rootBone();
  void updateBindings();
  void updateFades(float dt);
  void copyLookTo(QMSkeletonAnimation* copy, bool copyProperties, bool copyCallbacks);

  std::string jsonFile_, atlasFile_;
  bool ownsData_ = false;
  std::shared_ptr<const fe::SkeletonData> rawData_;
  fe::RefPtr<QMSkeletonData> cached_;
  std::vector<Binding> bindings_;
  std::vector<SlotFade> fades_;
  std::vector<SlotPicture> pictures_;
  std::map<int, std::string> startedAnimations_;

  fe::TrackEntry::Listener listener_;
  EventListener eventListener_;
  CompleteListener completeListener_;
  TrackListener startListener_, endListener_;
};
