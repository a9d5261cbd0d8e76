#pragma once

#include <string>

#include "bridge/utils/QMUtilsBridge.h"

// Rating prompts, the host's native dialogs, links, mail and sharing. A null text is sent as an
// empty field. Engine thread only.
namespace QMUtils {

// Asks for a rating: with `prompt` at once (23), else as the start-up check (22).
void callRating(bool prompt, const char* title, const char* message, const char* url, bool flag);
void checkRatingOnStartup(const char* title, const char* message, const char* url, bool flag);
// Also counts the analytics event "initiativeRate".
void promptForRating(const char* title, const char* message, const char* url, bool flag);
void firstTimeRating(const char* title, const char* message, const char* url);
void setRateClickCallbackEnabled(bool enabled);

// The message variants empty the pending answer callback.
void showMessage(const char* text);
void showMessage(const char* title, const char* text);
// The answer reaches `callback`: the result says which button was pressed.
void showMessageYesNo(const char* text, int tag, const ActionCallback& callback);
void showMessageYesNo(const char* title, const char* text, int tag, const ActionCallback& callback);
void showMessage3Button(const char* text, int tag, const ActionCallback& callback);
void showMessage3Button(const char* title, const char* text, const char* b1, const char* b2,
                        const char* b3, int tag, const ActionCallback& callback);
void showAwardDialog(const char* t1, const char* t2);
void showForParentDialog(const char* t1, const char* t2);
void showVerificationDialog(int n);

// With `flag`, the host opens the link its own way ("|||1" follows the url).
void openURL(const char* url, bool flag = false);
inline void openURL(const std::string& url, bool flag = false) {
  openURL(url.c_str(), flag);
}
void sendEMail(const char* to, const char* subject, const char* body, const char* extra);
void facebookUploadPhoto(const char* photo, const char* t1, const char* t2);
void sharePhoto(const char* photo, const char* t1, const char* t2);
void richSharePhoto(const char* photo, const char* t1, const char* t2, const char* t3);

}  // namespace QMUtils
