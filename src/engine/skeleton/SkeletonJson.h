#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/skeleton/SkeletonData.h"

namespace fe {

// Reads skeleton JSON. Holds no shared state, so workers may read files side by side.
class SkeletonJsonReader {
 public:
  // Parses `json`; attachments find their pictures in `atlas` (when null, attachments go without
  // pictures, which only tests want). Lengths are multiplied by `scale`. Returns null with a logged
  // reason for a malformed or unsupported file.
  static std::shared_ptr<SkeletonData> read(std::string_view json,
                                            std::shared_ptr<SkeletonAtlas> atlas, float scale = 1);
  // Reads a skeleton file through the search paths.
  static std::shared_ptr<SkeletonData> readFile(const std::string& file,
                                                std::shared_ptr<SkeletonAtlas> atlas,
                                                float scale = 1);
};

}  // namespace fe
