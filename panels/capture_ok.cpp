#include "panels/capture_ok.h"

#include "panels/panel_refresh.h"

namespace tintwright {
namespace {

// A division by 255 in double, rounded to single: the capture window does not use the
// multiplier of UnpackColor, so 128 gives 0.5019608 by way of 128 / 255.
float ByteQuotient(PackedColor byte) {
    return static_cast<float>(static_cast<double>(byte & 255) / 255.0);
}

}  // namespace

void ScreenCap_Ok(ColorState state, PackedColor picked) {
    const ColorTriple rgb{ByteQuotient(picked), ByteQuotient(picked / 256),
                          ByteQuotient(picked / 65536)};
    WriteRgbAndRefresh(state, rgb);
}

}  // namespace tintwright
