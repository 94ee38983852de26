#pragma once
// The faces texts are drawn with. Pages name the faces of the old system; the layer draws "Arial",
// "Times New Roman" and "Courier New" with the Liberation faces of the same metrics, so a text fills
// the rectangle its author drew for it.
#include <QString>
#include <cstdint>

namespace platform {

// The face a text named with `face` is drawn with: for Arial, Times New Roman and Courier New the
// Liberation face of the same metrics; else the face itself when it is installed; else a face of
// the same kind (serif for Times-like and roman faces, monospace for fixed ones, sans otherwise),
// Liberation where installed, DejaVu otherwise. `qfont_from_bytes` draws with it.
QString shown_face(const QString& face, std::uint8_t pitch_and_family);

}  // namespace platform
