/*
 * Parses a property list into a point table and curves of table indexes, then gives each curve
 * back as cubic segments, as table entries or as sampled points. Every public reader of a file
 * builds its own Reader, whose entry lookup checks an index and logs the curve it spoils. Such a
 * curve is dropped whole, so a position in the result need not match the curve's number in the
 * file. The sampled form starts from the entry lists and runs each pair of neighbours through
 * getPointVector.
 */
#include "widgets/utils/QMUtilsBezier.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/files/Plist.h"
#include "widgets/utils/QMUtilsText.h"

namespace QMUtils {

namespace {

constexpr const char* kTag = "QMUtils";

// An unreadable entry keeps its slot as an empty optional, so later entries stay at the indexes
// the curves use for them.
struct PathFile {
  std::vector<std::optional<BezierEntry>> table;  // empty where the entry cannot be read
  std::vector<std::vector<int>> curves;
};

fe::Vec2 readPosition(const std::string& text) {
  fe::Vec2 p;
  parsePositionString(text, p.x, p.y);
  return p;
}

std::optional<BezierEntry> readEntry(const std::string& text) {
  size_t first = text.find('|');
  if (first == std::string::npos) return std::nullopt;
  size_t second = text.find('|', first + 1);
  if (second == std::string::npos) return std::nullopt;
  return BezierEntry{readPosition(text.substr(0, first)),
                     readPosition(text.substr(first + 1, second - first - 1)),
                     readPosition(text.substr(second + 1))};
}

PathFile readPathFile(const char* file) {
  PathFile out;
  fe::ValueMap root = fe::Plist::readMap(file ? file : "");
  for (const fe::Value& point : root["points"].asValueVector())
    out.table.push_back(readEntry(point.asString()));
  for (const fe::Value& curve : root["curves"].asValueVector()) {
    // The list is added before its text is parsed, so a curve without numbers still holds its
    // place and the curve numbers in the log match the file.
    out.curves.emplace_back();
    parseIntString(curve.asString().c_str(), out.curves.back());
  }
  return out;
}

class Reader {
 public:
  Reader(const char* file) : name_(file ? file : ""), data_(readPathFile(file)) {}
  const std::vector<std::vector<int>>& curves() const { return data_.curves; }

  // The table entry, or null (and a log line for the curve) when it is missing or unreadable.
  const BezierEntry* entry(size_t curve, int index) const {
    // The range test has to come before the slot is touched. The pointer returned points into
    // data_, so it must not outlive the Reader.
    if (index >= 0 && index < static_cast<int>(data_.table.size()) &&
        data_.table[static_cast<size_t>(index)]) {
      return &*data_.table[static_cast<size_t>(index)];
    }
    // Only picks the message: an index in range here means the slot is there but empty.
    if (index >= 0 && index < static_cast<int>(data_.table.size()))
      FE_LOGW(kTag, "%s: curve %zu left out: it needs point %d, which cannot be read",
              name_.c_str(), curve, index);
    else
      FE_LOGW(kTag, "%s: curve %zu left out: it needs point %d, the table has %zu", name_.c_str(),
              curve, index, data_.table.size());
    return nullptr;
  }
  int tableSize() const { return static_cast<int>(data_.table.size()); }
  void emptyCurve(size_t curve) const {
    FE_LOGW(kTag, "%s: curve %zu left out: it lists no points", name_.c_str(), curve);
  }

 private:
  std::string name_;
  PathFile data_;
};

// Needs c below curves().size(). An open "1,2,3" starts at anchor(1), then takes after(1),
// before(2), anchor(2), then after(2), before(3), anchor(3). A single index gives a start and no
// segments, closed or not.
std::optional<BezierPath> pathOfCurve(const Reader& reader, size_t c, bool closed) {
  const std::vector<int>& indexes = reader.curves()[c];
  if (indexes.empty()) {
    reader.emptyCurve(c);
    return std::nullopt;
  }
  const BezierEntry* first = reader.entry(c, indexes[0]);
  if (!first) return std::nullopt;
  BezierPath path{first->anchor, {}};
  for (size_t k = 1; k < indexes.size(); ++k) {
    // On the closing step the listed index itself is not read, only its place as the last one.
    // With four table entries, a closed "0,1,2,3,0" ends with the segment from entry 3 to entry 0.
    bool closing = closed && k + 1 == indexes.size();
    int to = closing ? 0 : indexes[k];
    // In an open curve an index 0 after the first place asks for entry -1, which the lookup
    // refuses, so the curve is dropped.
    int from = closing ? reader.tableSize() - 1 : indexes[k] - 1;
    const BezierEntry* previous = reader.entry(c, from);
    // Skipping the second lookup after a failed first one keeps it to one log line per dropped
    // curve.
    const BezierEntry* next = previous ? reader.entry(c, to) : nullptr;
    if (!next) return std::nullopt;
    path.segments.push_back({previous->after, next->before, next->anchor});
  }
  return path;
}

}  // namespace

std::vector<BezierPath> readBezierPaths(const char* file, bool closed) {
  Reader reader(file);
  std::vector<BezierPath> out;
  for (size_t c = 0; c < reader.curves().size(); ++c) {
    if (auto path = pathOfCurve(reader, c, closed)) out.push_back(std::move(*path));
  }
  return out;
}

std::vector<std::vector<BezierEntry>> preReadBezierPlist(const char* file) {
  Reader reader(file);
  std::vector<std::vector<BezierEntry>> out;
  for (size_t c = 0; c < reader.curves().size(); ++c) {
    std::vector<BezierEntry> entries;
    for (int index : reader.curves()[c]) {
      const BezierEntry* e = reader.entry(c, index);
      if (!e) break;
      entries.push_back(*e);
    }
    // A break above leaves fewer entries than indexes, which drops the partial curve. A curve
    // without indexes matches as 0 and 0, hence the separate test inside.
    if (entries.size() == reader.curves()[c].size()) {
      if (entries.empty())
        reader.emptyCurve(c);
      else
        out.push_back(std::move(entries));
    }
  }
  return out;
}

std::vector<std::vector<fe::Vec2>> readBezierPonitsFromPlist(const char* file, int spacing,
                                                             int samples) {
  std::vector<std::vector<fe::Vec2>> out;
  for (const std::vector<BezierEntry>& curve : preReadBezierPlist(file)) {
    // Added even for a curve of one entry, so the lists line up one to one with those of
    // preReadBezierPlist.
    std::vector<fe::Vec2>& points = out.emplace_back();
    for (size_t k = 1; k < curve.size(); ++k) {
      const BezierEntry& e = curve[k - 1];
      const BezierEntry& f = curve[k];
      getPointVector(points, e.anchor, e.after, f.before, f.anchor, spacing, samples);
    }
    // getPointVector stops short of a piece's end, leaving it to the next piece's first point; the
    // last piece has no successor.
    if (curve.size() > 1) points.push_back(curve.back().anchor);
  }
  return out;
}

fe::Vec2 bezierPoint(const fe::Vec2& p0, const fe::Vec2& c1, const fe::Vec2& c2, const fe::Vec2& p3,
                     float t) {
  float u = 1 - t;
  // The four weights sum to 1; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
  return p0 * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + p3 * (t * t * t);
}

void getPointVector(std::vector<fe::Vec2>& out, const fe::Vec2& p0, const fe::Vec2& c1,
                    const fe::Vec2& c2, const fe::Vec2& p3, int spacing, int samples) {
  // With fewer than 2 samples the loop would measure no chord, and a spacing of 0 would divide by
  // zero.
  samples = std::max(samples, 2);
  spacing = std::max(spacing, 1);
  float length = 0;
  fe::Vec2 last = p0;
  for (int j = 1; j < samples; ++j) {
    fe::Vec2 p = bezierPoint(p0, c1, c2, p3, static_cast<float>(j) / samples);
    length += p.distance(last);
    last = p;
  }
  // A straight cubic 100 long with evenly placed control points and 10 samples measures 90; at
  // spacing 20 that is 4.5, so n is 4 and t runs 0, 0.25, 0.5, 0.75. When n is 0 the loop does not
  // run, so nothing is divided by it.
  int n = static_cast<int>(length / spacing);
  for (int j = 0; j < n; ++j) out.push_back(bezierPoint(p0, c1, c2, p3, static_cast<float>(j) / n));
}

}  // namespace QMUtils
