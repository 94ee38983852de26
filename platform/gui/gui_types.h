#pragma once
// Plain value types of the window layer: handles, points, rectangles, colours and the numbers
// that program code passes (style flags, window types, draw modes, pens, brushes, key codes).
// No Qt type appears here, so program code stays free of Qt.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// A window handle. Handles are never reused, so a stale one is always detected.
struct Window {
    std::uint32_t id = 0;
    bool operator==(const Window&) const = default;
    explicit operator bool() const { return id != 0; }
};

// A picture handle (a decoded image held by the layer).
struct Picture {
    std::uint32_t id = 0;
    bool operator==(const Picture&) const = default;
    explicit operator bool() const { return id != 0; }
};

struct Pnt {
    int x = 0;
    int y = 0;
    bool operator==(const Pnt&) const = default;
};

// A rectangle; right and bottom lie just outside it.
struct Rct {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const Rct&) const = default;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
};

// The smallest rectangle holding both; an empty rectangle adds nothing.
Rct rect_Union(const Rct& a, const Rct& b);
// The common part of both, or an empty rectangle.
Rct rect_Intersect(const Rct& a, const Rct& b);
// True when `p` lies in `r` or on any of its four edges (right and bottom included, unlike the
// pixels a rectangle covers); never for a rectangle whose corners are not sorted.
bool rect_PntInside(const Rct& r, Pnt p);

// A colour value 0x00BBGGRR: 255 is red, 65280 green, 16711680 blue.
using Colour = std::uint32_t;
constexpr Colour vpi_ComposeRGB(int r, int g, int b) {
    return Colour(r & 0xFF) | (Colour(g & 0xFF) << 8) | (Colour(b & 0xFF) << 16);
}
inline constexpr Colour kColourInvalid = 0xFFFFFFFFu;

// Bytes of a font record as page files store them (see font.h).
using FontBytes = std::vector<std::uint8_t>;

// Window style flag numbers; any other number gives no style.
enum StyleFlag : int {
    wsf_Border = 1, wsf_SizeBorder = 2, wsf_DlgBorder = 3, wsf_Close = 4, wsf_Maximize = 5,
    wsf_Minimize = 6, wsf_HScroll = 7, wsf_VScroll = 8, wsf_TitleBar = 9, wsf_Visible = 10,
    wsf_Invisible = 11, wsf_Disabled = 12, wsf_Enabled = 13, wsf_Maximized = 14,
    wsf_Minimized = 15, wsf_Restored = 16, wsf_ClipChildren = 17, wsf_ClipSiblings = 18,
    wsf_TopMost = 19, wsf_Transparent = 20,
};
using StyleFlags = std::vector<int>;

// Window types. A top-level window made while the task window is an MDI frame is a document
// window of that frame. Types 6 and 7 are resource dialogs; picture windows come from pict_Open.
enum WinType : int {
    w_TopLevel = 1, w_Child = 2, w_Task = 3, w_ModalDialog = 6, w_ModelessDialog = 7,
    w_Desktop = 10, w_Picture = 100,
};

// Pen styles and brush patterns as page files number them.
enum PenStyle : int { ps_Solid = 0, ps_Dash = 1, ps_Dot = 2, ps_DashDot = 3, ps_DashDotDot = 4, ps_Hollow = 5 };
enum BrushPattern : int {
    pat_Hollow = 1, pat_Solid = 2, pat_Horz = 3, pat_Vert = 4, pat_FDiag = 5, pat_BDiag = 6,
    pat_Cross = 7, pat_DiagCross = 8,
};

struct Pen {
    int width = 1;
    int style = ps_Solid;
    Colour colour = 0;
};

struct Brush {
    int pattern = pat_Solid;
    Colour colour = 0xFFFFFF;
};

// Draw modes 0..15: bit (2*pen + destination) of the number is the result bit, so 12 copies
// the pen, 5 inverts the destination, 6 is xor, 10 leaves the destination alone.
enum DrawMode : int { dm_Black = 0, dm_Not = 5, dm_Xor = 6, dm_Nop = 10, dm_CopyPen = 12, dm_White = 15 };

// Shift state of mouse and key events: a sum of these.
enum ShiftState : int { ss_Shift = 1, ss_Ctrl = 2, ss_Alt = 4 };

// Mouse buttons.
enum MouseButton : int { mb_Left = 0, mb_Right = 1, mb_Middle = 2 };

// Key codes of key events. Plain characters keep their code; these are the special keys.
enum KeyCode : int {
    k_Back = 8, k_Tab = 9, k_Enter = 13, k_Esc = 27, k_Del = 127,
    k_Up = 301, k_Down = 302, k_Right = 303, k_Left = 304,
    k_Home = 305, k_End = 306, k_PgUp = 307, k_PgDn = 308, k_Ins = 309,
    k_CtrlLeft = 313, k_CtrlRight = 314,
    k_F1 = 341,  // F1..F12 are 341..352
};

// Flags of draw_TextInRect, combinable.
enum TextFlag : int { dt_Left = 0, dt_Center = 1, dt_Right = 2, dt_VCenter = 4, dt_Bottom = 8 };

}  // namespace platform
