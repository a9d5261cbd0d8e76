#pragma once

#include <functional>
#include <string>

#include "bridge/host/ActionHost.h"
#include "desktop/host/Dialogs.h"
#include "desktop/host/Folders.h"

struct SDL_Window;

namespace fe::desktop {

// The desktop's answers to the game's actions. It opens no network connection and shows no
// ads; analytics go only to the verbose log; store and channel are empty and the network is
// absent. Photos go to the user's Pictures folder. What a player taps but a computer cannot
// serve (links, mail, sharing, rating, the parents' pages) gets a short notice; what the game
// asks for by itself stays silent. Nothing it is sent ever reaches a shell.
//
// Answers go to the bridge at the start of the next update, as the phone's would.
class DesktopHost : public bridge::ActionHost {
 public:
  struct Setup {
    Dialogs* dialogs = nullptr;  // not owned
    std::string picturesFolder;  // ends with "/"; "" when there is none
    std::string version;
  };
  explicit DesktopHost(Setup setup);

  void actionVoid(int actionId, const std::string& text) override;
  void actionVoidCallback(int actionId, int tag, const std::string& text) override;
  std::string actionReturnString(int actionId, const std::string& text) override;

 private:
  void answer(int result, const std::string& text, int actionId);
  bool noticeFor(int actionId);
  void showMessage(const std::string& text);
  void chooseOf(const std::string& text);
  std::string listFolder(const std::string& text);
  std::string albumFolder();

  Setup setup_;
  PrivateTemporaryFolder temporary_;
};

// Makes the desktop the game's action host, with message boxes over `window`. Call once, before
// the game starts; the host lives until unregisterDesktopActions.
void registerDesktopActions(SDL_Window* window = nullptr);
// Takes the desktop's answers away again and removes its temporary folder; call at the end,
// before SDL quits.
void unregisterDesktopActions();

}  // namespace fe::desktop
