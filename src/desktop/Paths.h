#pragma once

#include <string>
#include <vector>

namespace fe::desktop {

// The folder that holds the running binary, without a trailing "/"; "" when unknown.
std::string executableFolder();

// Where the assets may be, in the order they are tried: next to the binary (a build tree keeps
// them in build/assets beside build/bin), the install's share/fennory/assets relative to the
// binary, then the prefix the game was configured to install into.
std::vector<std::string> assetFolderCandidates(const std::string& executableFolder);

// A folder that holds built assets: it exists and is not empty.
bool isAssetFolder(const std::string& folder);

// The asset folder to use: `given` when not empty (it must hold assets), else the first
// candidate that does. "" with `error` set when there is none.
std::string findAssetFolder(const std::string& given, const std::string& executableFolder,
                            std::string& error);

// $XDG_DATA_HOME/fennory when XDG_DATA_HOME is an absolute path, else ~/.local/share/fennory.
std::string defaultSaveFolder();

// Creates the folder and its missing parents; true when it exists afterwards.
bool makeFolders(const std::string& folder);

}  // namespace fe::desktop
