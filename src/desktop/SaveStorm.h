#pragma once

#include <cstdint>
#include <string>

namespace fe::desktop {

// A hidden mode for the save tests: on every turn of the main loop the game saves settings and a
// picture through its own save paths and says on stdout what it has saved, so that a test can kill
// it at any moment and then check what the next start finds.
//
// Lines on stdout:
//   loaded N slots ok|torn picture M whole|broken|none   once, at the start
//   flushed N                                             settings of round N are committed
//   pictured N                                            the picture of round N is in place
class SaveStorm {
 public:
  // Reads what an earlier run saved and reports it.
  SaveStorm();
  // One round: changed settings committed, then the picture rewritten.
  void turn();

  static constexpr const char* kPicture = "storm.png";
  static constexpr int kSide = 192;
  static constexpr int kSlots = 24;

 private:
  int64_t round_ = 0;
};

}  // namespace fe::desktop
