#pragma once

#include <string>
#include <vector>

#include "bridge/utils/QMUtilsBridge.h"

// The temporary folder, the photo album, the camera and folder listings, over the bridge.
// Engine thread only.
namespace QMUtils {

// The host's temporary folder, ending with "/"; "" when the host has none.
std::string getTemporaryFolderPath();
// Writes the last screenshot to the temporary folder as "screenshot.jpg" or ".png"; the path,
// or "" when nothing was written.
std::string saveLastScreenShot(bool jpg, bool unblend);
// Writes the last screenshot into the album folder that the host names for `folder`, as the
// folder name (without slashes) and the 14-digit local time run together; then tells the host
// about the new photo. The path, or "" when nothing was written (and the host is told nothing).
std::string saveLastScreenShotToSystemAlbum(const char* folder, bool jpg, bool unblend);

// Opens the host's camera or album; the picture's answer reaches `callback`.
void showARCamera(int tag, const char* text, bool b1, bool b2, bool b3, bool b4,
                  const ActionCallback& callback, bool b5, const char* extra);
void selectPhotoFromDeviceAlbum(int tag, const ActionCallback& callback, bool flag);
void selectPhotoFromDeviceCamera(int tag, const ActionCallback& callback, bool flag);

// Appends path + "/" + name for each file in `path` whose name ends with `suffix`: read here
// for the app's own data folder, asked of the host elsewhere. `sort` 1 sorts the list
// ascending, 2 reverses it.
void getFolderFiles(const char* path, std::vector<std::string>& out, const char* suffix, int sort);
// Whether the host used the back key itself.
bool backPressed();

}  // namespace QMUtils
