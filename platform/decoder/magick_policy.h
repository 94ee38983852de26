#pragma once
// The coders the decoder keeps and the security policy that keeps them, set in code so that no
// file on the machine can widen it.
#include <string>

namespace platform {

// The coders the layer asks for, JPEG, which the PICT coder calls for the JPEG pictures a PICT file
// may hold, and DIB, which the WMF coder calls for the bitmaps a metafile may hold.
inline constexpr const char* kKeptCoders[] = {"PCX", "DCX", "PCD", "WMF", "SUN", "WPG", "PICT", "TGA", "PSD", "JPEG", "DIB"};

bool kept_coder(const char* coder);

// The policy: every coder, coder module, delegate program and indirect file name ("@list")
// refused, then the kept coders (and the modules that hold them) allowed to read.
std::string security_policy();

}  // namespace platform
