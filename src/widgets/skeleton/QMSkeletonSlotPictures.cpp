/*
 * Changes what a skeleton's slot shows, in two different ways. setSlotTexture gives the slot of
 * this node a new region attachment, built from a one-region atlas text, and pictures_ owns that
 * attachment and its atlas for as long as the slot may point at them. setSlotAttachmentTexture
 * keeps the attachment and overwrites its pixels in the atlas page's texture, so whatever else
 * draws that part of the page changes too. In both, the checks come before the first change, so a
 * refused call leaves the picture as it was.
 */
#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/core/Log.h"
#include "engine/image/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonTextureCacheLoader.h"
#include "engine/skeleton/SlotAttachmentTextures.h"
#include "widgets/skeleton/QMSkeletonAnimation.h"

namespace {
constexpr const char* kTag = "QMSkeletonAnimation";
// The one-picture atlas text is written into a buffer of this size.
constexpr size_t kAtlasTextSize = 512;
}  // namespace

// Writes an atlas with one page and one region covering all of it. For a 64 by 32 picture the
// original size is 64, 32 and the offset 0, 0; flipped, they become 64, -32 and 0, -32. An empty
// result means the text did not fit.
std::string QMSkeletonAnimation::slotAtlasText(const std::string& page, const char* pixelFormat,
                                               float width, float height, bool flip) {
  char text[kAtlasTextSize];
  // The negative original height and the matching offset draw the picture mirrored.
  char orig[64], offset[64];
  if (flip) {
    std::snprintf(orig, sizeof orig, "  orig: %f, %f\n", width, -height);
    std::snprintf(offset, sizeof offset, "  offset: 0, %f\n", -height);
  } else {
    std::snprintf(orig, sizeof orig, "  orig: %f, %f\n", width, height);
    std::snprintf(offset, sizeof offset, "  offset: 0, 0\n");
  }
  int n = std::snprintf(text, sizeof text,
                        "\n%s\nformat: %s\nfilter: Linear,Linear\nrepeat: none\n%s\n"
                        "  rotate: false\n  xy: 0, 0\n  size: %f, %f\n%s%s  index: -1\n",
                        page.c_str(), pixelFormat ? pixelFormat : "RGBA8888", kSlotAttachmentName,
                        width, height, orig, offset);
  // snprintf returns the length the whole text needs, without the terminator, so 511 characters
  // still fit and 512 or more mean it was cut short.
  if (n < 0 || static_cast<size_t>(n) >= sizeof text) return {};
  return std::string(text, n);
}

void QMSkeletonAnimation::setSlotTexture(const std::string& slotName, const std::string& file,
                                         const char* pixelFormat, bool flip) {
  int index = skeleton().findSlotIndex(slotName);
  if (index < 0) return;
  fe::Slot& slot = skeleton().slots()[index];

  // The placement comes first, while the slot's earlier picture is still alive: the setup
  // picture when the slot has one, else what it shows now.
  const fe::Attachment* place = slot.data().attachmentName.empty()
                                    ? nullptr
                                    : skeleton().getAttachment(index, slot.data().attachmentName);
  // This may be a picture that an earlier call made, which is why its box has to be copied before
  // pictures_ lets go of it.
  if (!place) place = slot.attachment();
  if (!place || place->type() != fe::AttachmentType::Region) {
    FE_LOGW(kTag, "slot %s has no picture to take the place of", slotName.c_str());
    return;
  }
  const auto& old = static_cast<const fe::RegionAttachment&>(*place);

  // The registered texture under that key, else the file through the texture cache.
  fe::Texture2D* texture = fe::_getSlotAttachmentTexture(file);
  if (!texture) texture = fe::TextureCache::instance().addImage(file);
  if (!texture) {
    FE_LOGW(kTag, "slot %s keeps its picture: %s cannot be loaded", slotName.c_str(), file.c_str());
    return;
  }
  fe::Size size = texture->getContentSize();
  std::string text = slotAtlasText(file, pixelFormat, size.width, size.height, flip);
  if (text.empty()) {
    FE_LOGW(kTag, "slot %s keeps its picture: page name too long", slotName.c_str());
    return;
  }
  auto atlas = fe::SkeletonAtlas::parse(text, "", &fe::SkeletonTextureCacheLoader::instance());
  const fe::AtlasRegion* region = atlas ? atlas->findRegion(kSlotAttachmentName) : nullptr;
  if (!region) {
    FE_LOGW(kTag, "slot %s keeps its picture: no atlas for %s", slotName.c_str(), file.c_str());
    return;
  }
  auto picture = std::make_unique<fe::RegionAttachment>(kSlotAttachmentName);
  picture->path = kSlotAttachmentName;
  // Region and page point into the atlas, so the atlas must live as long as the attachment. Both
  // are moved into one pictures_ entry below, which does not change the addresses of the objects
  // they own.
  picture->region = region;
  picture->page = &atlas->pages()[region->page];
  // Stretched into the old picture's box, whatever the new picture's size.
  picture->x = old.x;
  picture->y = old.y;
  picture->scaleX = old.scaleX;
  picture->scaleY = old.scaleY;
  picture->rotation = old.rotation;
  picture->width = old.width;
  picture->height = old.height;
  picture->updateRegion();

  // The slot holds a plain pointer, so it must be switched to the new picture before the old one
  // is erased.
  slot.setAttachment(picture.get());
  // Only now the picture shown before goes, if this node made it.
  std::erase_if(pictures_, [index](const SlotPicture& p) { return p.slot == index; });
  // After the erase above, a slot has at most one entry here, which lets clearSlotTexture stop at
  // the first match.
  pictures_.push_back({index, std::move(atlas), std::move(picture)});
}

// Lends the texture to the file version under a fixed key. The registration is needed only during
// that call, so it is removed straight after, whether or not the slot took the picture.
void QMSkeletonAnimation::setSlotTexture(const std::string& slot, fe::Texture2D* texture,
                                         bool flip) {
  if (!texture) return;
  fe::_addSlotAttachmentTexture(kSlotTextureKey, texture);
  setSlotTexture(slot, kSlotTextureKey, "RGBA8888", flip);
  fe::_removeSlotAttachmentTexture(kSlotTextureKey);
}

void QMSkeletonAnimation::clearSlotTexture(const std::string& slotName) {
  int index = skeleton().findSlotIndex(slotName);
  if (index < 0) return;
  fe::Slot& slot = skeleton().slots()[index];
  auto it = std::find_if(pictures_.begin(), pictures_.end(),
                         [index](const SlotPicture& p) { return p.slot == index; });
  if (it == pictures_.end()) return;
  // Emptied only while it still shows our picture; an attachment set since then stays. This comes
  // before the erase, which frees the attachment. The setup picture is not put back here.
  if (slot.attachment() == it->attachment.get()) slot.setAttachment(nullptr);
  pictures_.erase(it);
}

bool QMSkeletonAnimation::setSlotAttachmentTexture(const std::string& slotName,
                                                   const char* attachment, fe::Image* image) {
  int index = skeleton().findSlotIndex(slotName);
  if (index < 0) return false;
  fe::Slot& slot = skeleton().slots()[index];
  // Looks for the named attachment first, then the one shown now, then the slot's setup
  // attachment.
  const fe::Attachment* found = attachment ? skeleton().getAttachment(index, attachment) : nullptr;
  if (!found) found = slot.attachment();
  if (!found && !slot.data().attachmentName.empty())
    found = skeleton().getAttachment(index, slot.data().attachmentName);
  if (!found) return false;

  const fe::AtlasRegion* region = nullptr;
  const fe::AtlasPage* page = nullptr;
  if (found->type() == fe::AttachmentType::Region) {
    auto* r = static_cast<const fe::RegionAttachment*>(found);
    region = r->region;
    page = r->page;
  } else if (found->type() == fe::AttachmentType::Mesh) {
    auto* m = static_cast<const fe::MeshAttachment*>(found);
    region = m->region;
    page = m->page;
  }
  // Attachments other than regions and meshes leave the page null, and a page texture of another
  // class casts to null; both end in false.
  auto* texture = page ? dynamic_cast<fe::Texture2D*>(page->texture) : nullptr;
  if (!region || !texture) return false;
  // A rotated region lies on its side in the page: width 40 and height 20 take up 20 by 40 pixels
  // there.
  int w = static_cast<int>(region->rotate ? region->height : region->width);
  int h = static_cast<int>(region->rotate ? region->width : region->height);
  if (w <= 0 || h <= 0) return false;
  // u and v are fractions of the page, and adding 0.5 rounds to the nearest pixel: 0.25 of a 1024
  // page is 256, even if the product comes out slightly below it.
  int x = static_cast<int>(region->u * page->width + 0.5f);
  int y = static_cast<int>(region->v * page->height + 0.5f);
  // The page may keep only the opaque box of the picture: the image is the whole picture, and
  // the box is taken from where it sits in it (offsets count from the bottom-left).
  int fromX = 0, fromY = 0;
  if (!region->rotate && region->originalWidth > 0 && region->originalHeight > 0) {
    fromX = static_cast<int>(region->offsetX + 0.5f);
    // Turns the offset from the bottom into a row from the top: original height 100, offset 10 and
    // box height 60 give row 30.
    fromY = static_cast<int>(region->originalHeight - region->offsetY - region->height + 0.5f);
    fromX = std::max(fromX, 0);
    fromY = std::max(fromY, 0);
  }
  // An image too small for the picture is refused.
  if (image && (image->getWidth() < fromX + w || image->getHeight() < fromY + h)) return false;
  // The buffer starts as zero bytes, four per pixel, so a null image blanks the region instead of
  // filling it.
  std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4, 0);
  if (image) {
    for (int row = 0; row < h; ++row) {
      const uint8_t* from =
          image->getData() + (static_cast<size_t>(fromY + row) * image->getWidth() + fromX) * 4;
      // Copied row by row because the image may be wider than the box: each source row is a full
      // image width further on, each target row only w pixels.
      std::copy(from, from + w * 4, pixels.begin() + static_cast<size_t>(row) * w * 4);
    }
  }
  texture->updateSubImage(pixels.data(), x, y, w, h);
  return true;
}

bool QMSkeletonAnimation::setSlotAttachmentTexture(const std::string& slot, const char* attachment,
                                                   const std::string& imageFile) {
  fe::RefPtr<fe::Image> image = new fe::Image();
  image->release();  // the RefPtr holds the only reference
  // A file that cannot be read returns here, before the page is touched.
  if (!image->initWithImageFile(imageFile)) return false;
  return setSlotAttachmentTexture(slot, attachment, image.get());
}
