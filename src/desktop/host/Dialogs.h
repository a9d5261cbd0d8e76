#pragma once

#include <string>
#include <vector>

struct SDL_Window;

namespace fe::desktop {

// The desktop's native dialogs. Each one waits for the player.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual void showMessage(const std::string& title, const std::string& text) = 0;
  virtual bool askYesNo(const std::string& title, const std::string& text) = 0;
  // The number (from 1) of the button pressed; 0 when the box was closed without one.
  virtual int choose(const std::string& title, const std::string& text,
                     const std::vector<std::string>& buttons) = 0;
  // A short word for the player about something a computer cannot do.
  virtual void showNotice(const std::string& text) = 0;
};

// SDL message boxes over the window (or free-standing without one).
class SdlDialogs : public Dialogs {
 public:
  explicit SdlDialogs(SDL_Window* window) : window_(window) {}
  void showMessage(const std::string& title, const std::string& text) override;
  bool askYesNo(const std::string& title, const std::string& text) override;
  int choose(const std::string& title, const std::string& text,
             const std::vector<std::string>& buttons) override;
  void showNotice(const std::string& text) override;

 private:
  SDL_Window* window_;
};

}  // namespace fe::desktop
