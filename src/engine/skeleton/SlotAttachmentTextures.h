#pragma once

#include <string>

namespace fe {

class Texture2D;

// Textures that in-memory atlas pages use in place of a file: an atlas page whose name is a key
// here takes this texture instead of loading the file of that name. The map holds no reference;
// the caller keeps the texture alive while its key is registered. Written on the engine thread.
void _addSlotAttachmentTexture(const std::string& name, Texture2D* texture);
// The texture under `name`, or null.
Texture2D* _getSlotAttachmentTexture(const std::string& name);
void _removeSlotAttachmentTexture(const std::string& name);
void _clearSlotAttachmentTexture();

}  // namespace fe
