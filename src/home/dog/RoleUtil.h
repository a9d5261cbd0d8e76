#pragma once

#include <string>

#include "app/core/Singleton.h"

// The dog's resource settings, shared by the dog and its look.
class RoleUtil : public Singleton<RoleUtil> {
 public:
  RoleUtil() = default;
  virtual ~RoleUtil() = default;

  virtual const std::string& getFilePath() const { return filePath_; }
  virtual void setFilePath(const std::string& path) { filePath_ = path; }
  virtual float getDefaultScale() const { return defaultScale_; }
  virtual void setDefaultScale(float scale) { defaultScale_ = scale; }
  virtual int getMaxFaceDress() const { return maxFaceDress_; }
  virtual void setMaxFaceDress(int count) { maxFaceDress_ = count; }

  // 1 "head", 2 "glasses", 3 "body", 4 "foot", anything else "".
  static std::string indexToName(int category);

 private:
  std::string filePath_ = "game/skeleton/dog/";
  float defaultScale_ = 0.3f;
  int maxFaceDress_ = 10;
};
