#pragma once

#include <string>

// File names, the writable folder and plain file operations. A null C string reads as "".
namespace QMUtils {

// Whether the file exists, through the search paths.
bool fileExists(const char* path);

// The writable folder followed by `sub` and a "/", creating every missing folder on the way
// (mode 0755; a failure is ignored and the path still returned). A null or empty `sub` gives the
// writable folder itself.
std::string getWritableFolderPath(const char* sub);
// The same folder: the game keeps its caches beside its saves.
std::string getCachesFolderPath(const char* sub);

// remove(3) of the file: 0 on success.
int deleteFile(const char* path);

// Copies a file byte for byte. The source is read whole first; when it cannot be read, or names
// the same file as the target, the target is left alone and false is returned. The target is
// replaced atomically, so a failed write leaves it as it was too.
bool copyFile(const char* from, const char* to);

// `count` names "<prefix><first + i padded to width>.png" in a new array of new C strings; free
// it with deleteFileList.
const char** createFileList(const char* prefix, int count, int first, int width);
void deleteFileList(const char** list, int count);

// prefix + number padded to `width` + suffix (".png" when `suffix` is null).
std::string createFileName(const char* prefix, int number, int width, const char* suffix = nullptr);
// prefix + a + "-" + b, each padded to `width`, + ".png".
std::string createFileNameSuffix(const char* prefix, int a, int b, int width);

// The name without the last `suffix` that stands in its file name: from the suffix up to the
// extension ("img_s.png" without "_s" is "img.png"), or to the end when the suffix comes after
// the last ".". Unchanged when the suffix or a "." is missing, or the suffix lies in a folder.
std::string removeFileSuffix(const char* name, const char* suffix);
// Replaces the part of the file name that starts with `separator` (if any) by separator +
// suffix, before the extension: "img_1.png", "_", "2" gives "img_2.png". A name without "."
// gets nothing added.
std::string addFileSuffix(const char* name, const char* separator, const char* suffix);
std::string addFileSuffix(const char* name, const char* separator, int number);

// The folder part up to and including the last "/"; "" when there is none.
std::string getFilePath(const char* path);
// The part after the last "/", extension kept; the whole path when there is no "/".
std::string getFileName(const char* path);
// The number the file name spells ("img/07.png" is 7, read with atoi); -1 when the path has no
// folder or the file name no extension.
int getFileNameNo(const char* path);

}  // namespace QMUtils
