/*
 * Packs dialog, rating, link, mail and sharing requests into one text apiece and hands that text
 * to the host under an action number. Requests that expect no answer go through send; the message
 * dialogs go through callaction_void_callback, which also takes a tag and a callback. Rating
 * fields are joined by "," and the other multi-field texts by "|", and a field is known only by
 * its place in the text. Nothing is remembered here between calls.
 */
#include "bridge/utils/QMUtilsDialogs.h"

#include "bridge/host/ActionIds.h"
#include "bridge/utils/QMUtilsSystem.h"
#include "bridge/utils/ServiceText.h"

namespace {

using namespace fe::bridge;
namespace action = fe::bridge::action;

constexpr int kNoTag = -1;

void send(int id, const std::string& text = "") {
  QMUtils::callaction_void(id, text.c_str());
}

// A null keeps its place as an empty field, so ("Rate", null, "u") gives "Rate,,u" and the url
// stays third.
std::string ratingText(const char* title, const char* message, const char* url) {
  return orEmpty(title) + "," + orEmpty(message) + "," + orEmpty(url);
}

// "title|text", or the text alone without a title.
std::string titled(const char* title, const char* text) {
  // Only a null title drops the separator: an empty title with "Hi" still gives "|Hi".
  return title ? std::string(title) + "|" + orEmpty(text) : orEmpty(text);
}

}  // namespace

namespace QMUtils {

void callRating(bool prompt, const char* title, const char* message, const char* url, bool on) {
  // Both kinds of rating request carry the same four fields and differ only in the action number.
  // "T", "M", "U" and true give "T,M,U,1".
  send(prompt ? action::kPromptForRating : action::kRatingOnStartup,
       ratingText(title, message, url) + "," + flag(on));
}

void checkRatingOnStartup(const char* title, const char* message, const char* url, bool on) {
  callRating(false, title, message, url, on);
}

void promptForRating(const char* title, const char* message, const char* url, bool on) {
  callRating(true, title, message, url, on);
  umengEvent0("initiativeRate");
}

void firstTimeRating(const char* title, const char* message, const char* url) {
  std::string channel = getTavroChannel();
  // These two channels have an action of their own, which takes three fields and no flag. Any
  // other channel, an empty answer included, falls back to the start-up check with the flag sent
  // as "0".
  if (channel == "GOOGLE_PLAY" || channel == "CAFE_BAZAAR") {
    send(action::kFirstTimeRating, ratingText(title, message, url));
  } else {
    callRating(false, title, message, url, false);
  }
}

void setRateClickCallbackEnabled(bool enabled) {
  send(action::kRateClicks, flag(enabled));
}

void showMessage(const char* text) {
  // A plain message awaits no answer, hence the placeholder tag and the null callback.
  callaction_void_callback(action::kMessage, kNoTag, orEmpty(text).c_str(), nullptr);
}

void showMessage(const char* title, const char* text) {
  callaction_void_callback(action::kMessage, kNoTag, titled(title, text).c_str(), nullptr);
}

void showMessageYesNo(const char* text, int tag, const ActionCallback& callback) {
  callaction_void_callback(action::kMessageYesNo, tag, orEmpty(text).c_str(), callback);
}

void showMessageYesNo(const char* title, const char* text, int tag,
                      const ActionCallback& callback) {
  callaction_void_callback(action::kMessageYesNo, tag, titled(title, text).c_str(), callback);
}

void showMessage3Button(const char* text, int tag, const ActionCallback& callback) {
  callaction_void_callback(action::kMessage3Button, tag, orEmpty(text).c_str(), callback);
}

void showMessage3Button(const char* title, const char* text, const char* b1, const char* b2,
                        const char* b3, int tag, const ActionCallback& callback) {
  // The first button's field is present even when b1 is null, while a null b2 or b3 adds neither
  // text nor separator. "T", "X", "A", "B" and null give "T|X|A|B".
  std::string s = orEmpty(title) + "|" + orEmpty(text) + "|" + orEmpty(b1);
  if (b2) s += std::string("|") + b2;
  if (b3) s += std::string("|") + b3;
  callaction_void_callback(action::kMessage3Button, tag, s.c_str(), callback);
}

void showAwardDialog(const char* t1, const char* t2) {
  send(action::kAwardDialog, orEmpty(t1) + "|" + orEmpty(t2));
}

void showForParentDialog(const char* t1, const char* t2) {
  send(action::kForParentsDialog, orEmpty(t1) + "|" + orEmpty(t2));
}

void showVerificationDialog(int n) {
  send(action::kVerificationDialog, std::to_string(n));
}

void openURL(const char* url, bool on) {
  // The mark is appended only when the flag is set: "u" becomes "u|||1", and without the flag the
  // url goes out unchanged.
  send(action::kOpenUrl, orEmpty(url) + (on ? "|||1" : ""));
}

void sendEMail(const char* to, const char* subject, const char* body, const char* extra) {
  send(action::kSendMail,
       join({orEmpty(to), orEmpty(subject), orEmpty(body), orEmpty(extra)}, "|"));
}

void facebookUploadPhoto(const char* photo, const char* t1, const char* t2) {
  // The fields go out in another order than the parameters: ("p", "a", "b") is sent as "b|p|a".
  send(action::kSharePhoto, join({orEmpty(t2), orEmpty(photo), orEmpty(t1)}, "|"));
}

void sharePhoto(const char* photo, const char* t1, const char* t2) {
  facebookUploadPhoto(photo, t1, t2);
}

void richSharePhoto(const char* photo, const char* t1, const char* t2, const char*) {
  sharePhoto(photo, t1, nullptr);
}

}  // namespace QMUtils
