/*
 * Turns skeleton JSON text into a SkeletonData, checking counts, indices and name references on
 * the way. The static entry points build one short-lived Reader per call, whose data_ fills up
 * section by section: bones, slots, skins, linked meshes, events, animations. That order matters,
 * because later sections look up names in what earlier ones have stored, and linked meshes wait
 * until every skin is known. A step that fails returns false, usually through fail(), which logs
 * the reason; read() then returns null and the half-filled data goes away with the Reader. The
 * strings it reads point into the JSON document, which lives only as long as read(), so whatever
 * is kept gets copied into std::string members.
 */
#include "engine/skeleton/SkeletonJson.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace fe {

namespace {

constexpr const char* kTag = "skeleton";
// Size and count limits are checked before the matching arrays are walked or reserved, so a huge
// count in the input is refused early. 64u << 20 is 67108864 bytes.
constexpr size_t kMaxJsonBytes = 64u << 20;
constexpr size_t kMaxBones = 4096;
constexpr size_t kMaxSlots = 4096;
// Triangle indices are stored as uint16_t. With at most 65535 vertices the highest valid index is
// 65534, so the narrowing cast in readAttachment loses nothing.
constexpr size_t kMaxVertices = 65535;
constexpr size_t kMaxKeys = 100000;

using Value = rapidjson::Value;

// Gives null both for a missing key and for a value that is not an object. The type test has to
// come first, since RapidJSON's FindMember asserts on anything but an object. Because of it the
// getters below can be used on values whose type nobody has checked yet.
const Value* member(const Value& o, const char* key) {
  if (!o.IsObject()) return nullptr;
  auto it = o.FindMember(key);
  return it != o.MemberEnd() ? &it->value : nullptr;
}

// A value of the wrong type counts as absent and yields the fallback, so a string where a number
// belongs is not an error here. Callers that need to insist on a number check for themselves, as
// readVertices does.
float getFloat(const Value& o, const char* key, float fallback) {
  const Value* v = member(o, key);
  return v && v->IsNumber() ? v->GetFloat() : fallback;
}

// Goes through double and clamps before the cast, because converting a double outside the range of
// int is undefined. Fractions are cut toward zero: 2.9 gives 2, and 3e9 gives 1000000000. The
// bound also leaves room for readAnimation to add a slot index to the result without overflow.
int getInt(const Value& o, const char* key, int fallback) {
  const Value* v = member(o, key);
  if (!v || !v->IsNumber()) return fallback;
  return static_cast<int>(std::clamp(v->GetDouble(), -1e9, 1e9));
}

// The returned pointer belongs to the JSON document or is the fallback itself, so it must not
// outlive either. Passing nullptr as fallback lets a caller tell a missing string from an empty
// one.
const char* getString(const Value& o, const char* key, const char* fallback) {
  const Value* v = member(o, key);
  return v && v->IsString() ? v->GetString() : fallback;
}

// Returns -1 for anything that is not a hex digit; parseColor relies on the sign to reject bad
// text.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "rrggbbaa" or "rrggbb".
bool parseColor(std::string_view text, Color4F& out) {
  if (text.size() != 8 && text.size() != 6) return false;
  // Alpha starts at 1, so six-digit text comes out opaque. "ff8000" gives 1, 128/255 (about
  // 0.502), 0 and 1.
  float channels[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < text.size() / 2; ++i) {
    int hi = hexDigit(text[i * 2]), lo = hexDigit(text[i * 2 + 1]);
    if (hi < 0 || lo < 0) return false;
    channels[i] = static_cast<float>(hi * 16 + lo) / 255.f;
  }
  // Written only after every digit has passed, so on failure the caller's colour keeps the value
  // it had.
  out = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

// Reads the easing of a key: absent is linear; "stepped"; or a Bezier given as the number pair
// "curve", "c2", "c3", "c4", or as an array of four.
KeyCurve readCurve(const Value& key) {
  KeyCurve curve;
  const Value* c = member(key, "curve");
  if (!c) return curve;
  if (c->IsString()) {
    // Any other string leaves the curve at its default type instead of failing the file.
    if (std::string_view(c->GetString()) == "stepped") curve.type = KeyCurve::Type::Stepped;
    return curve;
  }
  if (c->IsArray() && c->Size() >= 4 && (*c)[0].IsNumber() && (*c)[1].IsNumber() &&
      (*c)[2].IsNumber() && (*c)[3].IsNumber()) {
    curve.type = KeyCurve::Type::Bezier;
    curve.cx1 = (*c)[0].GetFloat(), curve.cy1 = (*c)[1].GetFloat();
    curve.cx2 = (*c)[2].GetFloat(), curve.cy2 = (*c)[3].GetFloat();
  } else if (c->IsNumber()) {
    curve.type = KeyCurve::Type::Bezier;
    curve.cx1 = c->GetFloat();
    curve.cy1 = getFloat(key, "c2", 0);
    curve.cx2 = getFloat(key, "c3", 1);
    curve.cy2 = getFloat(key, "c4", 1);
  }
  // The editor keeps handles inside the stretch; clamping keeps x(t) monotonic.
  curve.cx1 = std::clamp(curve.cx1, 0.f, 1.f);
  curve.cx2 = std::clamp(curve.cx2, 0.f, 1.f);
  return curve;
}

// A linked mesh borrows its geometry from another mesh, which may sit in a skin that has not been
// read yet. This records what resolveLinkedMeshes needs to find it later: the skin name, the slot
// index and the key of the parent within that skin.
struct LinkedMesh {
  // Not owned. The mesh itself moves into data_->attachments as a unique_ptr, so its address stays
  // valid while that vector grows.
  MeshAttachment* mesh;
  std::string skin;
  int slot;
  std::string parent;
};

// Holds the state of a single read. linked_ is filled and never cleared, so use a fresh Reader for
// each document, as SkeletonJsonReader::read does.
class Reader {
 public:
  Reader(std::shared_ptr<SkeletonAtlas> atlas, float scale)
      : atlas_(std::move(atlas)), scale_(scale) {}

  std::shared_ptr<SkeletonData> read(std::string_view json);

 private:
  // The hidden this pointer counts as argument 1, so the format string is argument 2 and its
  // values start at 3. The attribute lets the compiler check each call's arguments against its
  // format.
  bool fail(const char* format, ...) __attribute__((format(printf, 2, 3)));
  bool readBones(const Value& bones);
  bool readSlots(const Value& slots);
  bool readSkins(const Value& skins);
  bool readSkin(const std::string& name, const Value& slots);
  bool readAttachment(const Value& map, int slot, const std::string& key, Skin& skin);
  bool readVertices(const Value& vertices, size_t vertexCount, VertexAttachment& out);
  bool resolveLinkedMeshes();
  bool readEvents(const Value& events);
  bool readAnimation(const std::string& name, const Value& map);
  bool readKeys(const Value& keys, const char* what, size_t& count);
  bool findRegion(const std::string& path, const AtlasRegion*& region, const AtlasPage*& page);

  // May be null, in which case findRegion succeeds without looking anything up. The data gets a
  // share of the atlas as well, because attachments keep plain pointers to its regions and pages.
  std::shared_ptr<SkeletonAtlas> atlas_;
  // Applied to lengths and positions only: bone offsets, attachment sizes, vertices and translate
  // keys. Rotations, shears, scale factors, weights and UVs are stored as written.
  float scale_;
  std::shared_ptr<SkeletonData> data_;
  std::vector<LinkedMesh> linked_;
};

// Always returns false, so a bool method can log and leave in one statement. vsnprintf cuts the
// text to the buffer, so a very long name from the file shortens the message and cannot overrun
// it.
bool Reader::fail(const char* format, ...) {
  char message[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(message, sizeof message, format, args);
  va_end(args);
  FE_LOGW(kTag, "cannot read skeleton: %s", message);
  return false;
}

std::shared_ptr<SkeletonData> Reader::read(std::string_view json) {
  if (json.size() > kMaxJsonBytes) {
    fail("file of %zu bytes is too large", json.size());
    return nullptr;
  }
  rapidjson::Document doc;
  // The iterative parser keeps its nesting state on the heap instead of recursing, so deeply
  // nested input cannot exhaust the thread's stack. Passing the length means the text needs no
  // terminating zero.
  doc.Parse<rapidjson::kParseIterativeFlag>(json.data(), json.size());
  if (doc.HasParseError()) {
    fail("JSON error at %zu: %s", doc.GetErrorOffset(),
         rapidjson::GetParseError_En(doc.GetParseError()));
    return nullptr;
  }
  if (!doc.IsObject()) {
    fail("the document is not an object");
    return nullptr;
  }
  // Assigned before any section is read, because the read methods below all write into data_ or
  // look names up in it.
  data_ = std::make_shared<SkeletonData>();
  data_->atlas = atlas_;
  if (const Value* s = member(doc, "skeleton")) {
    data_->hash = getString(*s, "hash", "");
    data_->x = getFloat(*s, "x", 0) * scale_;
    data_->y = getFloat(*s, "y", 0) * scale_;
    data_->width = getFloat(*s, "width", 0) * scale_;
    data_->height = getFloat(*s, "height", 0) * scale_;
  }
  for (const char* unsupported : {"ik", "transform", "path"}) {
    const Value* v = member(doc, unsupported);
    // An empty array is accepted, since it asks for nothing. Only a file that really lists such
    // constraints is refused, rather than being loaded and posed wrongly.
    if (v && v->IsArray() && !v->Empty()) {
      fail("%s constraints are not supported", unsupported);
      return nullptr;
    }
  }
  const Value* bones = member(doc, "bones");
  const Value* slots = member(doc, "slots");
  const Value* skins = member(doc, "skins");
  const Value* events = member(doc, "events");
  const Value* animations = member(doc, "animations");
  // Bones are the only required section. Keep this order: slots name bones, skins name slots and
  // hold bone indices, and animations name bones, slots and events.
  if (!bones || !readBones(*bones)) return nullptr;
  if (slots && !readSlots(*slots)) return nullptr;
  if (skins && !readSkins(*skins)) return nullptr;
  // Runs even when there are no skins, where linked_ is empty and it simply succeeds.
  if (!resolveLinkedMeshes()) return nullptr;
  if (events && !readEvents(*events)) return nullptr;
  if (animations) {
    if (!animations->IsObject()) {
      fail("animations are not an object");
      return nullptr;
    }
    for (const auto& a : animations->GetObject()) {
      if (!readAnimation(a.name.GetString(), a.value)) return nullptr;
    }
  }
  return data_;
}

// Stores the bones in file order, with index equal to position. A parent is searched only among
// bones already stored, so it must come earlier in the file and has a smaller index than its
// child. That also rules out cycles and a bone being its own parent.
bool Reader::readBones(const Value& bones) {
  if (!bones.IsArray() || bones.Size() > kMaxBones)
    return fail("bones must be an array of at most %zu", kMaxBones);
  data_->bones.reserve(bones.Size());
  for (const Value& b : bones.GetArray()) {
    const char* name = getString(b, "name", nullptr);
    if (!name) return fail("a bone has no name");
    BoneData bone;
    bone.name = name;
    bone.index = static_cast<int>(data_->bones.size());
    if (const char* parent = getString(b, "parent", nullptr)) {
      bone.parent = data_->findBoneIndex(parent);
      if (bone.parent < 0) return fail("bone '%s': parent bone '%s' not found", name, parent);
    } else if (!data_->bones.empty()) {
      return fail("bone '%s' has no parent; only the first bone may be a root", name);
    }
    bone.length = getFloat(b, "length", 0) * scale_;
    bone.x = getFloat(b, "x", 0) * scale_;
    bone.y = getFloat(b, "y", 0) * scale_;
    bone.rotation = getFloat(b, "rotation", 0);
    bone.scaleX = getFloat(b, "scaleX", 1);
    bone.scaleY = getFloat(b, "scaleY", 1);
    bone.shearX = getFloat(b, "shearX", 0);
    bone.shearY = getFloat(b, "shearY", 0);
    std::string_view transform = getString(b, "transform", "normal");
    if (transform == "normal")
      bone.transform = BoneTransform::Normal;
    else if (transform == "onlyTranslation")
      bone.transform = BoneTransform::OnlyTranslation;
    else if (transform == "noRotationOrReflection")
      bone.transform = BoneTransform::NoRotationOrReflection;
    else if (transform == "noScale")
      bone.transform = BoneTransform::NoScale;
    else if (transform == "noScaleOrReflection")
      bone.transform = BoneTransform::NoScaleOrReflection;
    else
      return fail("bone '%s': unknown transform '%s'", name, std::string(transform).c_str());
    data_->bones.push_back(std::move(bone));
  }
  if (data_->bones.empty()) return fail("there are no bones");
  return true;
}

// The order of the slots in the file fixes their indices, and the draw-order offsets in
// readAnimation are counted against that same order.
bool Reader::readSlots(const Value& slots) {
  if (!slots.IsArray() || slots.Size() > kMaxSlots)
    return fail("slots must be an array of at most %zu", kMaxSlots);
  data_->slots.reserve(slots.Size());
  for (const Value& s : slots.GetArray()) {
    const char* name = getString(s, "name", nullptr);
    const char* boneName = getString(s, "bone", "");
    if (!name) return fail("a slot has no name");
    SlotData slot;
    slot.name = name;
    slot.index = static_cast<int>(data_->slots.size());
    slot.bone = data_->findBoneIndex(boneName);
    // A missing "bone" was read as an empty name above, so it normally ends here as a bone that
    // was not found.
    if (slot.bone < 0) return fail("slot '%s': bone '%s' not found", name, boneName);
    // An absent colour skips the parse and keeps the default of SlotData; only text that is
    // present and unreadable fails.
    if (const char* color = getString(s, "color", nullptr); color && !parseColor(color, slot.color))
      return fail("slot '%s': bad colour '%s'", name, color);
    if (const char* dark = getString(s, "dark", nullptr)) {
      if (!parseColor(dark, slot.dark)) return fail("slot '%s': bad dark colour '%s'", name, dark);
      // Records that the file gave a dark colour, which the value of slot.dark alone could not
      // show.
      slot.hasDark = true;
    }
    slot.attachmentName = getString(s, "attachment", "");
    std::string_view blend = getString(s, "blend", "normal");
    if (blend == "normal")
      slot.blend = SlotBlend::Normal;
    else if (blend == "additive")
      slot.blend = SlotBlend::Additive;
    else if (blend == "multiply")
      slot.blend = SlotBlend::Multiply;
    else if (blend == "screen")
      slot.blend = SlotBlend::Screen;
    else
      return fail("slot '%s': unknown blend '%s'", name, std::string(blend).c_str());
    data_->slots.push_back(std::move(slot));
  }
  return true;
}

// Accepts two layouts: an array of objects with "name" and "attachments", or an object that maps
// each skin name straight to its slots. Both end up in readSkin.
bool Reader::readSkins(const Value& skins) {
  if (skins.IsArray()) {
    for (const Value& s : skins.GetArray()) {
      const char* name = getString(s, "name", nullptr);
      if (!name) return fail("a skin has no name");
      const Value* attachments = member(s, "attachments");
      // Stands in for missing "attachments", so a skin that lists none is still created and can be
      // found by name.
      static const Value kEmpty(rapidjson::kObjectType);
      if (!readSkin(name, attachments ? *attachments : kEmpty)) return false;
    }
  } else if (skins.IsObject()) {
    for (const auto& s : skins.GetObject()) {
      if (!readSkin(s.name.GetString(), s.value)) return false;
    }
  } else {
    return fail("skins are neither an array nor an object");
  }
  // Looked up after the loop because the default skin may stand anywhere in the list.
  data_->defaultSkin = data_->findSkin("default");
  return true;
}

// Walks two levels, slot name and then attachment key. The skin joins data_->skins only once all
// its attachments have been read, so the duplicate check sees finished skins only.
bool Reader::readSkin(const std::string& name, const Value& slots) {
  if (!slots.IsObject()) return fail("skin '%s' is not an object", name.c_str());
  if (data_->findSkin(name)) return fail("skin '%s' appears twice", name.c_str());
  auto skin = std::make_unique<Skin>(name);
  for (const auto& s : slots.GetObject()) {
    int slot = data_->findSlotIndex(s.name.GetString());
    if (slot < 0) return fail("skin '%s': slot '%s' not found", name.c_str(), s.name.GetString());
    if (!s.value.IsObject())
      return fail("skin '%s': slot '%s' is not an object", name.c_str(), s.name.GetString());
    for (const auto& a : s.value.GetObject()) {
      if (!readAttachment(a.value, slot, a.name.GetString(), *skin)) return false;
    }
  }
  data_->skins.push_back(std::move(skin));
  return true;
}

bool Reader::findRegion(const std::string& path, const AtlasRegion*& region,
                        const AtlasPage*& page) {
  // Without an atlas this counts as success and leaves region and page as the caller had them.
  // With one, an unknown path fails the whole file.
  if (!atlas_) return true;
  region = atlas_->findRegion(path);
  if (!region) return fail("region '%s' not found in the atlas", path.c_str());
  page = &atlas_->pages()[region->page];
  return true;
}

// Builds one attachment and registers it twice: data_->attachments owns it, while the skin maps
// slot and key to a plain pointer.
bool Reader::readAttachment(const Value& map, int slot, const std::string& key, Skin& skin) {
  if (!map.IsObject()) return fail("attachment '%s' is not an object", key.c_str());
  // The names fall back in a chain: name defaults to the key, and path defaults to name. Under the
  // key "head" with no other names, the region "head" is searched; with the name "blue/head", it
  // is the region "blue/head".
  std::string name = getString(map, "name", key.c_str());
  std::string path = getString(map, "path", name.c_str());
  std::string_view type = getString(map, "type", "region");
  Color4F color;
  if (const char* c = getString(map, "color", nullptr); c && !parseColor(c, color))
    return fail("attachment '%s': bad colour '%s'", name.c_str(), c);
  std::unique_ptr<Attachment> made;
  if (type == "region") {
    auto region = std::make_unique<RegionAttachment>(name);
    region->path = path;
    region->x = getFloat(map, "x", 0) * scale_;
    region->y = getFloat(map, "y", 0) * scale_;
    region->rotation = getFloat(map, "rotation", 0);
    region->scaleX = getFloat(map, "scaleX", 1);
    region->scaleY = getFloat(map, "scaleY", 1);
    region->width = getFloat(map, "width", 32) * scale_;
    region->height = getFloat(map, "height", 32) * scale_;
    region->color = color;
    if (!findRegion(path, region->region, region->page)) return false;
    region->updateRegion();
    made = std::move(region);
  } else if (type == "boundingbox") {
    auto box = std::make_unique<BoundingBoxAttachment>(name);
    const Value* vertices = member(map, "vertices");
    // The fallback of -1 makes a missing vertexCount fail the range test below. That test must
    // precede the cast to size_t, which is undefined for negative values.
    double count = getFloat(map, "vertexCount", -1);
    if (count < 0 || count > kMaxVertices)
      return fail("bounding box '%s': bad vertexCount", name.c_str());
    if (!vertices || !readVertices(*vertices, static_cast<size_t>(count), *box)) return false;
    made = std::move(box);
  } else if (type == "mesh" || type == "linkedmesh") {
    auto mesh = std::make_unique<MeshAttachment>(name);
    mesh->path = path;
    mesh->color = color;
    mesh->width = getFloat(map, "width", 0) * scale_;
    mesh->height = getFloat(map, "height", 0) * scale_;
    if (!findRegion(path, mesh->region, mesh->page)) return false;
    if (type == "linkedmesh") {
      const char* parent = getString(map, "parent", nullptr);
      if (!parent) return fail("linked mesh '%s' has no parent", name.c_str());
      // The geometry is left empty for now. The region has already been found, because a linked
      // mesh may use a different picture from its parent's.
      linked_.push_back({mesh.get(), getString(map, "skin", "default"), slot, parent});
    } else {
      const Value* uvs = member(map, "uvs");
      const Value* triangles = member(map, "triangles");
      const Value* vertices = member(map, "vertices");
      if (!uvs || !uvs->IsArray() || !triangles || !triangles->IsArray() || !vertices)
        return fail("mesh '%s' lacks uvs, triangles or vertices", name.c_str());
      if (uvs->Size() % 2 != 0 || uvs->Size() / 2 > kMaxVertices)
        return fail("mesh '%s': bad uv count %u", name.c_str(), uvs->Size());
      // A mesh has no vertex count of its own in the file; it follows from the UV pairs. Eight UV
      // values mean four vertices, so triangle indices must be 0 to 3 and readVertices expects
      // four vertices.
      size_t count = uvs->Size() / 2;
      for (const Value& u : uvs->GetArray()) {
        if (!u.IsNumber()) return fail("mesh '%s': uvs must be numbers", name.c_str());
        mesh->regionUVs.push_back(u.GetFloat());
      }
      if (triangles->Size() % 3 != 0 || triangles->Size() > kMaxVertices * 6)
        return fail("mesh '%s': bad triangle list", name.c_str());
      for (const Value& t : triangles->GetArray()) {
        if (!t.IsUint() || t.GetUint() >= count)
          return fail("mesh '%s': triangle index out of range", name.c_str());
        mesh->triangles.push_back(static_cast<uint16_t>(t.GetUint()));
      }
      if (!readVertices(*vertices, count, *mesh)) return false;
      // Counted in coordinates rather than vertices: a hull of 4 vertices is stored as 8.
      mesh->hullLength = getInt(map, "hull", 0) * 2;
      // Called only once the region and regionUVs are both in place.
      mesh->updateUVs();
    }
    made = std::move(mesh);
  } else {
    return fail("attachment '%s': unsupported type '%s'", name.c_str(), std::string(type).c_str());
  }
  // Uses the key and not the name, as the two can differ. The lookup of a linked mesh's parent
  // goes through the same key.
  skin.add(slot, key, made.get());
  data_->attachments.push_back(std::move(made));
  return true;
}

// Plain vertices are x, y pairs; weighted ones are, per vertex, a bone count followed by that many
// (bone index, x, y, weight).
bool Reader::readVertices(const Value& vertices, size_t vertexCount, VertexAttachment& out) {
  const char* name = out.name().c_str();
  if (!vertices.IsArray()) return fail("'%s': vertices are not an array", name);
  // Every value is checked up front because GetDouble and GetFloat assert on other types. The
  // loops below can then read without further checks.
  for (const Value& v : vertices.GetArray()) {
    if (!v.IsNumber()) return fail("'%s': vertices must be numbers", name);
  }
  out.vertexCount = static_cast<int>(vertexCount);
  size_t n = vertices.Size();
  // The length alone tells the two layouts apart. A weighted vertex takes at least five values, a
  // count and one bone's four, so weighted data for one or more vertices is always longer than two
  // values per vertex.
  if (n == vertexCount * 2) {
    out.vertices.reserve(n);
    for (const Value& v : vertices.GetArray()) out.vertices.push_back(v.GetFloat() * scale_);
    return true;
  }
  if (n < vertexCount * 2)
    return fail("'%s': %zu vertex values for %zu vertices", name, n, vertexCount);
  // Splits the flat list into two. out.bones gets each bone count followed by its indices, and
  // out.vertices gets x, y, weight for every bone. At scale 2, one vertex given as 2, 0, 10, 5,
  // 0.75, 1, -3, 4, 0.25 becomes bones {2, 0, 1} and vertices {20, 10, 0.75, -6, 8, 0.25}.
  size_t i = 0;
  for (size_t vertex = 0; vertex < vertexCount; ++vertex) {
    if (i >= n) return fail("'%s': weighted vertices end early", name);
    double boneCountValue = vertices[i++].GetDouble();
    // Tested as a double before the cast, so negative or huge values never reach size_t. The upper
    // limit also keeps boneCount * 4 small enough not to overflow in the next check.
    if (boneCountValue < 1 || boneCountValue > kMaxBones) return fail("'%s': bad bone count", name);
    size_t boneCount = static_cast<size_t>(boneCountValue);
    if (i + boneCount * 4 > n) return fail("'%s': weighted vertices end early", name);
    out.bones.push_back(static_cast<int>(boneCount));
    for (size_t k = 0; k < boneCount; ++k) {
      double bone = vertices[i].GetDouble();
      if (bone < 0 || bone >= static_cast<double>(data_->bones.size()))
        return fail("'%s': bone index out of range", name);
      out.bones.push_back(static_cast<int>(bone));
      out.vertices.push_back(vertices[i + 1].GetFloat() * scale_);
      out.vertices.push_back(vertices[i + 2].GetFloat() * scale_);
      out.vertices.push_back(vertices[i + 3].GetFloat());
      i += 4;
    }
  }
  // Leftover values mean that the counts in the list do not match vertexCount, so the vertices
  // read so far cannot be relied on.
  if (i != n) return fail("'%s': extra weighted vertex values", name);
  return true;
}

bool Reader::resolveLinkedMeshes() {
  for (const LinkedMesh& link : linked_) {
    const Skin* skin = data_->findSkin(link.skin);
    if (!skin)
      return fail("linked mesh '%s': skin '%s' not found", link.mesh->name().c_str(),
                  link.skin.c_str());
    const Attachment* parent = skin->get(link.slot, link.parent);
    // The type must be tested before the static_cast below, since a key in a skin may just as well
    // name a region or a bounding box.
    if (!parent || parent->type() != AttachmentType::Mesh)
      return fail("linked mesh '%s': parent mesh '%s' not found", link.mesh->name().c_str(),
                  link.parent.c_str());
    auto* p = static_cast<const MeshAttachment*>(parent);
    if (p->parentMesh) p = p->parentMesh;
    MeshAttachment& m = *link.mesh;
    m.parentMesh = p;
    // Geometry is copied, so each linked mesh has its own arrays. Region, path and colour stay as
    // readAttachment set them.
    m.bones = p->bones;
    m.vertices = p->vertices;
    m.vertexCount = p->vertexCount;
    m.regionUVs = p->regionUVs;
    m.triangles = p->triangles;
    m.hullLength = p->hullLength;
    // Zero is what readAttachment stores when the file gives no size. The parent's size is already
    // scaled and must not be multiplied again.
    if (m.width == 0) m.width = p->width;
    if (m.height == 0) m.height = p->height;
    // The UVs are worked out anew for this mesh, because its region may lie elsewhere in the atlas
    // than the parent's.
    m.updateUVs();
  }
  return true;
}

// The values read here are defaults that an event key may override. Each event has its own heap
// object, so the pointers stored in animation keys stay valid while the vector grows.
bool Reader::readEvents(const Value& events) {
  if (!events.IsObject()) return fail("events are not an object");
  for (const auto& e : events.GetObject()) {
    auto event = std::make_unique<SkeletonEventData>();
    event->name = e.name.GetString();
    event->intValue = getInt(e.value, "int", 0);
    event->floatValue = getFloat(e.value, "float", 0);
    event->stringValue = getString(e.value, "string", "");
    data_->events.push_back(std::move(event));
  }
  return true;
}

// Shared check for every timeline. After it succeeds, callers may use GetArray and treat each key
// as an object.
bool Reader::readKeys(const Value& keys, const char* what, size_t& count) {
  if (!keys.IsArray() || keys.Size() > kMaxKeys)
    return fail("%s: keys must be an array of at most %zu", what, kMaxKeys);
  float last = 0;
  for (const Value& k : keys.GetArray()) {
    if (!k.IsObject()) return fail("%s: a key is not an object", what);
    float time = getFloat(k, "time", 0);
    // Equal times are allowed, so 0, 0.5, 0.5 passes while 0, 0.5, 0.3 fails. A missing time
    // counts as 0 and so fits only before the first key with a later time.
    if (time < last || time < 0) return fail("%s: keys out of time order", what);
    last = time;
  }
  count = keys.Size();
  return true;
}

// Collects the timelines locally and adds the animation to data_ only at the very end. The
// duration is the longest of its timelines, and timelines without keys are dropped.
bool Reader::readAnimation(const std::string& name, const Value& map) {
  if (!map.IsObject()) return fail("animation '%s' is not an object", name.c_str());
  for (const char* unsupported : {"deform", "ffd", "ik", "transform", "path", "paths"}) {
    const Value* v = member(map, unsupported);
    if (v && ((v->IsObject() && !v->ObjectEmpty()) || (v->IsArray() && !v->Empty())))
      return fail("animation '%s': %s timelines are not supported", name.c_str(), unsupported);
  }
  std::vector<std::unique_ptr<SkeletonTimeline>> timelines;
  float duration = 0;
  size_t count = 0;
  std::string what;
  if (const Value* bones = member(map, "bones")) {
    if (!bones->IsObject()) return fail("animation '%s': bones are not an object", name.c_str());
    for (const auto& b : bones->GetObject()) {
      int bone = data_->findBoneIndex(b.name.GetString());
      if (bone < 0)
        return fail("animation '%s': bone '%s' not found", name.c_str(), b.name.GetString());
      if (!b.value.IsObject())
        return fail("animation '%s': bone '%s' is not an object", name.c_str(), b.name.GetString());
      for (const auto& t : b.value.GetObject()) {
        std::string_view type = t.name.GetString();
        what = name + "/" + b.name.GetString() + "/" + std::string(type);
        SkeletonTimeline::Kind kind;
        // fallback replaces a missing x or y, and unit scales both. Scale keys need 1, since 0
        // would collapse the bone; only translate keys are lengths and take scale_.
        float fallback = 0, unit = 1;
        if (type == "rotate")
          kind = SkeletonTimeline::Kind::Rotate;
        else if (type == "translate")
          kind = SkeletonTimeline::Kind::Translate, unit = scale_;
        else if (type == "scale")
          kind = SkeletonTimeline::Kind::Scale, fallback = 1;
        else if (type == "shear")
          kind = SkeletonTimeline::Kind::Shear;
        else
          return fail("animation '%s': unsupported bone timeline '%s'", name.c_str(),
                      t.name.GetString());
        if (!readKeys(t.value, what.c_str(), count)) return false;
        auto timeline = std::make_unique<BoneTimeline>(kind, bone);
        for (const Value& k : t.value.GetArray()) {
          float values[2];
          if (kind == SkeletonTimeline::Kind::Rotate) {
            values[0] = getFloat(k, "angle", getFloat(k, "value", 0));
          } else {
            values[0] = getFloat(k, "x", fallback) * unit;
            values[1] = getFloat(k, "y", fallback) * unit;
          }
          timeline->addKey(getFloat(k, "time", 0), values, readCurve(k));
        }
        if (count) {
          duration = std::max(duration, timeline->duration());
          timelines.push_back(std::move(timeline));
        }
      }
    }
  }
  if (const Value* slots = member(map, "slots")) {
    if (!slots->IsObject()) return fail("animation '%s': slots are not an object", name.c_str());
    for (const auto& s : slots->GetObject()) {
      int slot = data_->findSlotIndex(s.name.GetString());
      if (slot < 0)
        return fail("animation '%s': slot '%s' not found", name.c_str(), s.name.GetString());
      if (!s.value.IsObject())
        return fail("animation '%s': slot '%s' is not an object", name.c_str(), s.name.GetString());
      for (const auto& t : s.value.GetObject()) {
        std::string_view type = t.name.GetString();
        what = name + "/" + s.name.GetString() + "/" + std::string(type);
        if (!readKeys(t.value, what.c_str(), count)) return false;
        // Nothing is stored for a timeline without keys, and its type is not looked at either.
        if (count == 0) continue;
        if (type == "color") {
          auto timeline = std::make_unique<SlotColorTimeline>(slot);
          for (const Value& k : t.value.GetArray()) {
            Color4F c;
            if (!parseColor(getString(k, "color", "ffffffff"), c))
              return fail("%s: bad colour", what.c_str());
            const float values[4] = {c.r, c.g, c.b, c.a};
            timeline->addKey(getFloat(k, "time", 0), values, readCurve(k));
          }
          duration = std::max(duration, timeline->duration());
          timelines.push_back(std::move(timeline));
        } else if (type == "attachment") {
          auto timeline = std::make_unique<SlotAttachmentTimeline>(slot);
          for (const Value& k : t.value.GetArray())
            timeline->addKey(getFloat(k, "time", 0), getString(k, "name", ""));
          duration = std::max(duration, timeline->duration());
          timelines.push_back(std::move(timeline));
        } else {
          return fail("animation '%s': unsupported slot timeline '%s'", name.c_str(),
                      t.name.GetString());
        }
      }
    }
  }
  const Value* drawOrder = member(map, "drawOrder");
  // Both spellings are accepted, and "drawOrder" wins if both are present.
  if (!drawOrder) drawOrder = member(map, "draworder");
  if (drawOrder) {
    what = name + "/drawOrder";
    if (!readKeys(*drawOrder, what.c_str(), count)) return false;
    auto timeline = std::make_unique<DrawOrderTimeline>();
    int slotCount = static_cast<int>(data_->slots.size());
    for (const Value& k : drawOrder->GetArray()) {
      const Value* offsets = member(k, "offsets");
      // Stays empty when the key has no offsets. Otherwise order[position] is the index of the
      // slot drawn at that position.
      std::vector<int> order;
      if (offsets) {
        if (!offsets->IsArray() || static_cast<int>(offsets->Size()) > slotCount)
          return fail("%s: bad offsets", what.c_str());
        // Only moved slots are listed, each with its shift from its normal place; the rest keep
        // their relative order in the gaps. With slots 0 to 3 and slot 0 shifted by 2, order[2]
        // becomes 0 and unchanged holds 1, 2, 3. Filling the gaps from the back gives 1, 2, 0, 3.
        order.assign(slotCount, -1);
        std::vector<int> unchanged(slotCount - offsets->Size());
        int original = 0, kept = 0;
        for (const Value& o : offsets->GetArray()) {
          int slot = data_->findSlotIndex(getString(o, "slot", ""));
          if (slot < 0)
            return fail("%s: slot '%s' not found", what.c_str(), getString(o, "slot", ""));
          // Offsets must follow ascending slot order, because original only moves forward. A slot
          // listed twice fails here too, as original has already passed it.
          if (slot < original) return fail("%s: offsets out of slot order", what.c_str());
          while (original != slot) {
            if (kept >= static_cast<int>(unchanged.size()))
              return fail("%s: bad offsets", what.c_str());
            unchanged[kept++] = original++;
          }
          int to = original + getInt(o, "offset", 0);
          // -1 marks a free position, so this also refuses two slots that are moved to the same
          // place.
          if (to < 0 || to >= slotCount || order[to] != -1)
            return fail("%s: offset out of range", what.c_str());
          order[to] = original++;
        }
        while (original < slotCount) {
          if (kept >= static_cast<int>(unchanged.size()))
            return fail("%s: bad offsets", what.c_str());
          unchanged[kept++] = original++;
        }
        // Takes the kept slots from the end as it walks down the positions, so both run in the
        // same direction and the unmoved slots stay in order.
        for (int i = slotCount - 1; i >= 0; --i) {
          if (order[i] == -1) order[i] = unchanged[--kept];
        }
      }
      timeline->addKey(getFloat(k, "time", 0), std::move(order));
    }
    if (count) {
      duration = std::max(duration, timeline->duration());
      timelines.push_back(std::move(timeline));
    }
  }
  if (const Value* events = member(map, "events")) {
    what = name + "/events";
    if (!readKeys(*events, what.c_str(), count)) return false;
    auto timeline = std::make_unique<SkeletonEventTimeline>();
    for (const Value& k : events->GetArray()) {
      const char* eventName = getString(k, "name", "");
      const SkeletonEventData* data = data_->findEvent(eventName);
      if (!data) return fail("%s: event '%s' not found", what.c_str(), eventName);
      SkeletonEvent event;
      event.data = data;
      event.time = getFloat(k, "time", 0);
      // Each value missing from the key is taken from the event's own definition, which is why
      // events are read before animations.
      event.intValue = getInt(k, "int", data->intValue);
      event.floatValue = getFloat(k, "float", data->floatValue);
      event.stringValue = getString(k, "string", data->stringValue.c_str());
      timeline->addKey(std::move(event));
    }
    if (count) {
      duration = std::max(duration, timeline->duration());
      timelines.push_back(std::move(timeline));
    }
  }
  data_->animations.push_back(
      std::make_unique<SkeletonAnimation>(name, std::move(timelines), duration));
  return true;
}

}  // namespace

std::shared_ptr<SkeletonData> SkeletonJsonReader::read(std::string_view json,
                                                       std::shared_ptr<SkeletonAtlas> atlas,
                                                       float scale) {
  // A new Reader for each call keeps parallel reads apart.
  Reader reader(std::move(atlas), scale);
  return reader.read(json);
}

std::shared_ptr<SkeletonData> SkeletonJsonReader::readFile(const std::string& file,
                                                           std::shared_ptr<SkeletonAtlas> atlas,
                                                           float scale) {
  std::vector<uint8_t> json;
  if (!FileUtils::instance().readFile(file, json)) return nullptr;
  // The view borrows the bytes of the local vector, which lives until this method returns.
  auto data =
      read({reinterpret_cast<const char*>(json.data()), json.size()}, std::move(atlas), scale);
  // read() knows only the text, so the file name is logged here in addition to the reason.
  if (!data) FE_LOGW(kTag, "skeleton '%s' is malformed", file.c_str());
  return data;
}

}  // namespace fe
