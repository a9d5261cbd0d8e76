#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "widgets/sprite/PictureStage.h"

// A stage with the picture folder on the search path and the log read back: scene files are
// written there as small JSON texts.
class SceneFiles : public PictureStage {
 public:
  // A 2.x document around a root layer's children and the scene content's other members.
  static std::string scene2x(const std::string& children, const std::string& more = "") {
    return R"({"Content":{"Content":{)" + more + (more.empty() ? "" : ",") +
           R"("ObjectData":{"Name":"root","ctype":"LayerObjectData","Size":{"X":400,"Y":300},
              "Children":[)" +
           children + "]}}}}";
  }

 protected:
  void SetUp() override {
    PictureStage::SetUp();
    fe::setLogSink([this](fe::LogLevel, const std::string&, const std::string& message) {
      std::lock_guard lock(logMutex);
      log.push_back(message);
    });
  }
  void TearDown() override {
    fe::setLogSink({});
    PictureStage::TearDown();
  }
  // Writes a scene file under the picture folder and returns its name there.
  std::string writeFile(const std::string& name, const std::string& text) {
    folder.write(name, text);
    return name;
  }
  bool logged(const std::string& part) {
    std::lock_guard lock(logMutex);
    for (const auto& line : log) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }
  std::mutex logMutex;
  std::vector<std::string> log;  // written on the engine thread and the workers alike
};
