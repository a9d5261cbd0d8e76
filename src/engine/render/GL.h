#pragma once

// The GLES 2 headers with the extensions the engine uses (packed depth-stencil buffers).
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
