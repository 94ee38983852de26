// Draws the program's own pictures: every toolbar bitmap resource (20 x 20, 24 bits), the
// window and dialog icons, the cursors, and the pictures of the program folder (start picture,
// backgrounds, buttons, clip art, advance bar). Usage: make_pictures <source root>.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <cstdio>
#include <functional>
#include <map>

#include "resources/pictures.h"
#include "resources/toolbars.h"

namespace {

using Draw = std::function<void(QPainter&)>;

const QColor kYellow(250, 215, 30), kRed(215, 40, 40), kBlue(40, 80, 210), kGreen(40, 160, 60);
const QColor kGrey(128, 128, 128), kFace(192, 192, 192), kDark(60, 60, 60);

// Set by main before any picture is written; save puts it in front of each relative path.
QString g_root;

// Writes one picture below the source root, or ends the program with status 1 so that a build does
// not go on with a missing file. QImage picks the format from the file extension and creates no
// directories, so the target folder must already exist.
void save(const QImage& image, const QString& relative) {
    const QString path = g_root + "/" + relative;
    if (!image.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

// Paints an opaque picture: fills the background, turns on smoothing and lets the callback draw.
// The callback runs before this function returns, so a lambda passed directly may capture the
// caller's locals by reference.
QImage picture(int w, int h, QColor background, const Draw& draw) {
    QImage image(w, h, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it has to be filled before anything is drawn.
    image.fill(background);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return image;
}

// Sets a black pen and a fill brush, and both stay in force for the shapes that follow. Many
// glyphs below call it once and then change only the brush, which keeps the black edge.
void outline(QPainter& p, QColor fill, qreal width = 1) {
    p.setPen(QPen(Qt::black, width));
    p.setBrush(fill);
}

// Draws a string centred in the box, with line feeds starting new lines, and leaves its own pen
// and font in the painter. Shapes drawn afterwards need a new pen. If the named font is not
// installed Qt takes another one, and the letters may then come out wider or narrower.
void text(QPainter& p, QRectF box, const QString& s, QColor c, int pixels, bool bold = true) {
    QFont f("DejaVu Sans");
    f.setPixelSize(pixels);
    f.setBold(bold);
    p.setFont(f);
    p.setPen(c);
    p.drawText(box, Qt::AlignCenter, s);
}

// ---- glyphs of the 20 x 20 toolbar bitmaps ----

void sheet(QPainter& p, QColor c) {
    QPolygonF page({{4, 2}, {12, 2}, {16, 6}, {16, 18}, {4, 18}});
    outline(p, c);
    p.drawPolygon(page);
    // Draws the folded corner over the edge that the polygon cuts from (12, 2) to (16, 6).
    p.drawPolyline(QPolygonF({{12, 2}, {12, 6}, {16, 6}}));
}

void folder(QPainter& p, QColor c) {
    // The darker back is drawn first so that the front flap covers its lower part.
    outline(p, c.darker(120));
    p.drawPolygon(QPolygonF({{2, 5}, {7, 5}, {9, 7}, {17, 7}, {17, 16}, {2, 16}}));
    outline(p, c);
    p.drawPolygon(QPolygonF({{4, 10}, {19, 10}, {17, 16}, {2, 16}}));
}

void diskette(QPainter& p, QColor c) {
    outline(p, c);
    p.drawRect(QRectF(3, 3, 14, 14));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6, 3, 8, 5));
    p.setBrush(kFace);
    p.drawRect(QRectF(5, 11, 10, 6));
}

void undo_arrow(QPainter& p, QColor c) {
    p.setPen(QPen(Qt::black, 4.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock; the
    // negative span therefore runs clockwise from 200 degrees for 250 degrees. The arc is drawn
    // twice, black at 4.5 and then coloured at 2.5, which leaves a black rim of (4.5 - 2.5) / 2 =
    // 1 pixel on each side.
    p.drawArc(QRectF(5, 5, 11, 11), 200 * 16, -250 * 16);
    p.setPen(QPen(c, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(5, 5, 11, 11), 200 * 16, -250 * 16);
    outline(p, c);
    // The arrow head goes on last so that it hides the start of the arc, which lies near (5, 12).
    p.drawPolygon(QPolygonF({{1, 8}, {8, 8}, {4, 14}}));
}

void scissors(QPainter& p, QColor c) {
    p.setPen(QPen(Qt::black, 1.5));
    p.drawLine(QPointF(5, 2), QPointF(13, 13));
    p.drawLine(QPointF(15, 2), QPointF(7, 13));
    outline(p, c, 1.5);
    // The rings come after the blades and cover their lower ends.
    p.drawEllipse(QRectF(2, 12, 6, 6));
    p.drawEllipse(QRectF(12, 12, 6, 6));
}

void sheets(QPainter& p, QColor c) {
    outline(p, c);
    p.drawRect(QRectF(2, 2, 10, 12));
    // The second sheet overlaps the first and, being drawn later, appears in front.
    p.drawRect(QRectF(7, 6, 10, 12));
}

// Draws the board, the sheet and the clip from back to front. Only the sheet takes the given
// colour, so the normal and pressed pictures differ in that part alone.
void clipboard(QPainter& p, QColor c) {
    outline(p, QColor(170, 110, 50));
    p.drawRect(QRectF(3, 3, 14, 16));
    outline(p, c);
    p.drawRect(QRectF(5, 6, 10, 11));
    outline(p, kGrey);
    p.drawRect(QRectF(7, 1, 6, 4));
}

void microphone(QPainter& p, QColor c) {
    outline(p, c);
    p.drawRoundedRect(QRectF(7, 1, 6, 11), 3, 3);
    p.setBrush(Qt::NoBrush);
    // Starting at 180 degrees with a span of 180 gives the lower half of the ellipse, the cradle
    // under the microphone.
    p.drawArc(QRectF(4, 4, 12, 11), 180 * 16, 180 * 16);
    p.drawLine(QPointF(10, 15), QPointF(10, 18));
    p.drawLine(QPointF(6, 18), QPointF(14, 18));
}

void speaker(QPainter& p, QColor c) {
    outline(p, c);
    p.drawPolygon(QPolygonF({{2, 7}, {6, 7}, {11, 2}, {11, 18}, {6, 13}, {2, 13}}));
    p.setBrush(Qt::NoBrush);
    // Both arcs run from -60 to +60 degrees, so they open to the right like sound leaving the
    // cone.
    p.drawArc(QRectF(9, 6, 6, 8), -60 * 16, 120 * 16);
    p.drawArc(QRectF(9, 3, 10, 14), -60 * 16, 120 * 16);
}

void note(QPainter& p, QColor c) {
    outline(p, c);
    p.drawEllipse(QRectF(1, 13, 5, 4));
    p.drawLine(QPointF(6, 15), QPointF(6, 3));
    p.drawLine(QPointF(6, 3), QPointF(9, 6));
}

// Takes no colour argument, so it can be stored directly as a Draw in the picture table.
void floppy_marked(QPainter& p) {
    diskette(p, kBlue);
    p.setPen(QPen(kRed, 2.5));
    p.drawLine(QPointF(2, 2), QPointF(18, 18));
}

// Scales a sky, a sun and hills to the given rectangle, from 8 by 7 pixels on a page glyph to 639
// by 479 for the large clip-art picture. It leaves the pen switched off and the hill colour as
// brush, which callers that go on drawing have to allow for.
void landscape(QPainter& p, QRectF r, bool dark) {
    outline(p, dark ? QColor(60, 110, 170) : QColor(130, 190, 250));
    p.drawRect(r);
    p.setPen(Qt::NoPen);
    p.setBrush(kYellow);
    // For the rectangle (1, 3, 18, 14) the sun starts at x 19 - 6 = 13 and y 4 and is 4.5 pixels
    // wide. Its height also comes from the width, which keeps it round.
    p.drawEllipse(QRectF(r.right() - r.width() / 3, r.top() + 1, r.width() / 4, r.width() / 4));
    p.setBrush(dark ? kGreen.darker(160) : kGreen);
    p.drawPolygon(QPolygonF({{r.left(), r.bottom()}, {r.left() + r.width() / 3, r.top() + r.height() / 3},
                             {r.left() + r.width() * 0.6, r.top() + r.height() * 0.7},
                             {r.left() + r.width() * 0.8, r.top() + r.height() / 2}, {r.right(), r.bottom()}}));
}

void page_with_picture(QPainter& p, QColor c) {
    sheet(p, c);
    landscape(p, QRectF(6, 8, 8, 7), false);
}

void letter(QPainter& p, const QString& s, QColor c, int pixels = 17) {
    text(p, QRectF(0, 0, 20, 20), s, c, pixels);
}

void colour_grid(QPainter& p, bool dark) {
    const QColor colours[9] = {kRed, kYellow, kGreen, kBlue, Qt::white, Qt::black, Qt::cyan, Qt::magenta, kGrey};
    p.setPen(QPen(Qt::black, 1));
    for (int i = 0; i < 9; ++i) {
        p.setBrush(dark ? colours[i].darker(170) : colours[i]);
        // Cells are 5 pixels wide at a step of 5.5. Cell 5, for example, is in column 2 and row 1,
        // at (13, 7.5); the last column ends at 2 + 11 + 5 = 18.
        p.drawRect(QRectF(2 + (i % 3) * 5.5, 2 + (i / 3) * 5.5, 5, 5));
    }
}

void lined_sheet(QPainter& p, QColor lines) {
    sheet(p, Qt::white);
    p.setPen(QPen(lines, 1.2));
    // Gives three lines, at y 8, 11 and 14; the next step, 17, is past the limit.
    for (int y = 8; y <= 16; y += 3) p.drawLine(QPointF(6, y), QPointF(14, y));
}

// A pointing hand: the palm with the index finger raised and two knuckle lines.
void hand_outline(QPainter& p, QRectF palm, QRectF finger) {
    QPainterPath path;
    path.addRoundedRect(palm, palm.width() / 3.5, palm.width() / 3.5);
    path.addRoundedRect(finger, finger.width() / 2, finger.width() / 2);
    // Palm and finger overlap, and simplified merges them into one outline. Drawn as they stand,
    // the finger's edge would run across the palm.
    p.drawPath(path.simplified());
    // One knuckle line continues the finger's right edge and the other lies halfway from there to
    // the palm's edge. For the toolbar hand these are x 11.5 and (11.5 + 15) / 2 = 13.25, from y 9
    // down to 12.
    for (qreal x : {finger.right(), (finger.right() + palm.right()) / 2})
        p.drawLine(QPointF(x, palm.top()), QPointF(x, palm.top() + palm.height() / 3));
}

void hand(QPainter& p, QColor c) {
    outline(p, c);
    hand_outline(p, QRectF(5, 9, 10, 9), QRectF(8, 1, 3.5, 11));
}

void cube(QPainter& p, QRectF r, QColor c) {
    const qreal d = r.width() / 3;
    outline(p, c);
    p.drawRect(QRectF(r.left(), r.top() + d, r.width() - d, r.height() - d));
    p.setBrush(c.lighter(130));
    p.drawPolygon(QPolygonF({{r.left(), r.top() + d}, {r.left() + d, r.top()}, {r.right(), r.top()},
                             {r.right() - d, r.top() + d}}));
    p.setBrush(c.darker(130));
    p.drawPolygon(QPolygonF({{r.right() - d, r.top() + d}, {r.right(), r.top()}, {r.right(), r.bottom() - d},
                             {r.right() - d, r.bottom()}}));
}

void cylinder(QPainter& p, QRectF r, QColor c) {
    const qreal e = r.height() / 4;
    outline(p, c);
    p.drawRect(QRectF(r.left(), r.top() + e / 2, r.width(), r.height() - e));
    p.drawEllipse(QRectF(r.left(), r.bottom() - e, r.width(), e));
    // The bottom ellipse has just drawn its full outline across the body. This penless patch hides
    // the upper arc and leaves the rounded base; it is inset by half a pixel on both sides to
    // spare the side lines. For the rectangle (4, 2, 12, 16), e is 4 and the patch covers y 14 to
    // 16.
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(r.left() + 0.5, r.bottom() - e, r.width() - 1, e / 2));
    outline(p, c.lighter(130));
    p.drawEllipse(QRectF(r.left(), r.top(), r.width(), e));
}

void cube_and_cylinder(QPainter& p, QColor c) {
    cylinder(p, QRectF(1, 6, 8, 12), c);
    cube(p, QRectF(9, 5, 10, 10), c);
}

void video_camera(QPainter& p, QColor c) {
    outline(p, c);
    p.drawRoundedRect(QRectF(1, 7, 12, 9), 2, 2);
    p.drawPolygon(QPolygonF({{13, 10}, {19, 7}, {19, 16}, {13, 13}}));
    p.drawEllipse(QRectF(2, 1, 5, 5));
    p.drawEllipse(QRectF(7, 1, 5, 5));
}

void tab_folder(QPainter& p, QColor c) {
    outline(p, c.darker(115));
    p.drawRect(QRectF(2, 3, 6, 4));
    p.drawRect(QRectF(8, 3, 6, 4));
    outline(p, c);
    // The body starts at y 6 while the tabs reach down to 7, so it covers their lower edges and
    // joins them to the folder.
    p.drawRect(QRectF(2, 6, 16, 12));
}

void tree_diagram(QPainter& p, QColor c) {
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(10, 6), QPointF(10, 10));
    p.drawLine(QPointF(4, 10), QPointF(16, 10));
    p.drawLine(QPointF(4, 10), QPointF(4, 13));
    p.drawLine(QPointF(16, 10), QPointF(16, 13));
    // The boxes are drawn after the connecting lines so that the line ends disappear under them.
    outline(p, c);
    p.drawRect(QRectF(7, 1, 6, 5));
    p.drawRect(QRectF(1, 13, 6, 5));
    p.drawRect(QRectF(13, 13, 6, 5));
}

void edit_box(QPainter& p, QColor c) {
    outline(p, Qt::white);
    p.drawRect(QRectF(1, 4, 18, 12));
    // The colour only affects the letters; the field itself stays white in both states.
    text(p, QRectF(1, 4, 18, 12), "ab", c, 10);
}

void two_arrows(QPainter& p, QColor c) {
    outline(p, c);
    p.drawPolygon(QPolygonF({{1, 4}, {11, 4}, {11, 1}, {17, 6}, {11, 11}, {11, 8}, {1, 8}}));
    // This is the first arrow turned by 180 degrees about the centre (10, 10): its tip (17, 6)
    // becomes (3, 14). Change the two polygons together to keep the glyph balanced.
    p.drawPolygon(QPolygonF({{19, 12}, {9, 12}, {9, 9}, {3, 14}, {9, 19}, {9, 16}, {19, 16}}));
}

void grey_device(QPainter& p) {
    outline(p, kGrey);
    p.drawRoundedRect(QRectF(3, 4, 14, 12), 2, 2);
    p.setPen(QPen(QColor(220, 220, 220), 1));
    p.drawLine(QPointF(6, 10), QPointF(14, 10));
}

// ---- drawing and diagram tools: black outlines on the light grey of the tool windows ----

void tool_shape(QPainter& p, const QPainterPath& shape, QColor fill = QColor(120, 170, 240)) {
    outline(p, fill);
    p.drawPath(shape);
}

QPainterPath poly(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    // addPolygon leaves the outline open, so without this call the edge from the last point back
    // to the first would not be stroked.
    path.closeSubpath();
    return path;
}

void line(QPainter& p, QPointF a, QPointF b, qreal width = 1.5) {
    // Flat caps end the line exactly at its end points, where round or square caps would lengthen
    // it.
    p.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(a, b);
}

// Draws a frame in two halves, each with its own colour. A light colour at top and left with a
// dark one at bottom and right looks raised; swapping them looks sunken. Bitmaps 10753 and 10761
// use it in these two ways.
void bevel(QPainter& p, QRectF r, QColor top_left, QColor bottom_right, qreal width) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(top_left, width));
    p.drawPolyline(QPolygonF({r.bottomLeft(), r.topLeft(), r.topRight()}));
    p.setPen(QPen(bottom_right, width));
    p.drawPolyline(QPolygonF({r.topRight(), r.bottomRight(), r.bottomLeft()}));
}

// Draws a two-part line with a solid head at its end, pointing along the second part. The end must
// differ from the corner, because the direction is divided by the length between them.
void bent_arrow(QPainter& p, QPointF start, QPointF corner, QPointF end) {
    p.setPen(QPen(Qt::black, 1.5));
    p.drawPolyline(QPolygonF({start, corner, end}));
    const QPointF d = end - corner;
    const qreal len = std::hypot(d.x(), d.y());
    const QPointF u = d / len, n(-u.y(), u.x());
    p.setBrush(Qt::black);
    // With u along the line and n across it, the head reaches 2 pixels beyond the end and 3 back.
    // For corner (15, 5) and end (3, 5), u is (-1, 0), so the tip is at (1, 5) and the base
    // corners at (6, 2) and (6, 8).
    p.drawPolygon(QPolygonF({end + u * 2, end - u * 3 + n * 3, end - u * 3 - n * 3}));
}

// Turns one right-pointing arrow about the centre of the bitmap. Because y grows downwards,
// positive angles turn clockwise: 90 moves the tip from (18, 10) to (10, 18), pointing down, and
// -90 makes it point up.
QPainterPath block_arrow(qreal angle_degrees) {
    QPainterPath path = poly({{2, 7}, {11, 7}, {11, 3}, {18, 10}, {11, 17}, {11, 13}, {2, 13}});
    QTransform t;
    t.translate(10, 10);
    t.rotate(angle_degrees);
    // QTransform applies the last call first to a point, so this shift to the origin takes effect
    // before the rotation and the first translate moves the shape back.
    t.translate(-10, -10);
    return t.map(path);
}

QPainterPath callout(QPointF tail, QPointF base1, QPointF base2) {
    QPainterPath box;
    box.addRect(QRectF(2, 3, 16, 10));
    // The base points have to lie inside the box, which covers x 2 to 18 and y 3 to 13. The union
    // then swallows the tail's base line, and box and tail share a single outline; the tail from
    // (5, 12) and (9, 12) to (6, 19) is an example.
    return box.united(poly({base1, tail, base2}));
}

QPainterPath balloon(bool right) {
    QPainterPath path;
    path.addEllipse(QRectF(2, 2, 16, 12));
    // The tail starts within the ellipse so that the union leaves no seam, and it ends at (17, 19)
    // or (3, 19).
    return right ? path.united(poly({{12, 12}, {17, 19}, {9, 13}})) : path.united(poly({{8, 12}, {3, 19}, {11, 13}}));
}

void thought_balloon(QPainter& p) {
    QPainterPath path;
    path.addEllipse(QRectF(4, 1, 14, 11));
    tool_shape(p, path, Qt::white);
    // The two small bubbles reuse the pen and white brush that tool_shape has set.
    p.drawEllipse(QRectF(4, 12, 4, 3));
    p.drawEllipse(QRectF(1, 16, 3, 3));
}

void disabled_tool(QPainter& p) {
    p.setPen(QPen(kGrey, 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(4, 4, 12, 12));
}

void pressed_tool(QPainter& p) {
    p.fillRect(QRectF(0, 0, 20, 20), kFace.darker(125));
    // A dark line at top and left with white opposite makes the whole tile look pushed in. This is
    // the picture behind kToolPressed in toolbars.cpp.
    bevel(p, QRectF(0.5, 0.5, 19, 19), kDark, Qt::white, 1);
}

// Every bitmap resource that a toolbar names, with what its picture shows.
std::map<int, Draw> toolbar_pictures() {
    std::map<int, Draw> m;
    // Registers one glyph function for two bitmap ids, the released picture in the first colour
    // and the pressed one in the second. Assigning an id again would replace its picture without
    // notice.
    auto both = [&m](int released, int pressed, const std::function<void(QPainter&, QColor)>& f, QColor a,
                     QColor b) {
        // The function and the colour are captured by value because the stored lambda runs after
        // this call has ended.
        m[released] = [f, a](QPainter& p) { f(p, a); };
        if (pressed) m[pressed] = [f, b](QPainter& p) { f(p, b); };
    };
    // start toolbar
    both(10724, 10725, sheet, kYellow, kRed);
    both(10726, 10727, folder, kYellow, kRed);
    m[10749] = [](QPainter& p) { diskette(p, kGrey); };
    // project toolbar
    both(10732, 10733, undo_arrow, kYellow, kRed);
    both(10734, 10735, scissors, kYellow, kRed);
    both(10736, 10737, sheets, kYellow, kRed);
    both(10738, 10739, clipboard, kYellow, kRed);
    both(10742, 10743, microphone, kBlue, kRed);
    both(10746, 10747, speaker, kBlue, kRed);
    m[10748] = floppy_marked;
    both(10814, 10716, page_with_picture, Qt::white, kRed);
    m[10815] = grey_device;
    both(10802, 10717, sheets, Qt::white, kRed);
    both(10721, 10720, [](QPainter& p, QColor c) { letter(p, "F", c); }, kBlue, kRed);
    m[10723] = [](QPainter& p) { colour_grid(p, false); };
    m[10722] = [](QPainter& p) { colour_grid(p, true); };
    both(10801, 10798, [](QPainter& p, QColor c) { letter(p, "A", c); }, kBlue, kRed);
    both(10797, 10796, lined_sheet, kBlue, kRed);
    m[10799] = [](QPainter& p) { landscape(p, QRectF(1, 3, 18, 14), false); };
    m[10809] = [](QPainter& p) { landscape(p, QRectF(1, 3, 18, 14), true); };
    both(10800, 10813, hand, kYellow, kRed);
    both(10712, 10808, cube_and_cylinder, kBlue, kRed);
    // Both glyphs go into the same tile in the same colour, the speaker first and the small note
    // over its lower left corner.
    both(10804, 10719, [](QPainter& p, QColor c) { speaker(p, c); note(p, c); }, kGreen, kRed);
    both(10803, 10718, video_camera, kGrey, kRed);
    both(10805, 10715, tab_folder, kYellow, kRed);
    both(10806, 10714, tree_diagram, kGreen, kRed);
    both(10807, 10760, edit_box, kBlue, kRed);
    both(10811, 10812, two_arrows, kGreen, kRed);
    m[10810] = [](QPainter& p) { letter(p, "rtf", kBlue, 8); };
    // drawing tools
    m[10713] = pressed_tool;
    m[10755] = disabled_tool;
    // Starts from the dotted square of the drawing tools and adds a circle with the same pen, so
    // disabled diagram tools can be told from disabled drawing tools.
    m[10782] = [](QPainter& p) { disabled_tool(p); p.drawEllipse(QRectF(6, 6, 8, 8)); };
    m[10756] = [](QPainter& p) { line(p, {3, 17}, {17, 3}); };
    m[10757] = [](QPainter& p) { QPainterPath s; s.addRect(QRectF(3, 3, 14, 14)); tool_shape(p, s); };
    m[10758] = [](QPainter& p) { QPainterPath s; s.addEllipse(QRectF(3, 3, 14, 14)); tool_shape(p, s); };
    m[10759] = [](QPainter& p) { QPainterPath s; s.addRoundedRect(QRectF(3, 3, 14, 14), 4, 4); tool_shape(p, s); };
    m[10753] = [](QPainter& p) { p.fillRect(QRectF(2, 5, 16, 10), kFace); bevel(p, QRectF(2, 5, 16, 10), Qt::white, kDark, 2); };
    m[10761] = [](QPainter& p) { p.fillRect(QRectF(3, 3, 14, 14), kFace); bevel(p, QRectF(3, 3, 14, 14), kDark, Qt::white, 2); };
    m[10762] = [](QPainter& p) { bevel(p, QRectF(2, 2, 16, 16), Qt::white, kDark, 2); bevel(p, QRectF(6, 6, 8, 8), kDark, Qt::white, 2); };
    m[10763] = [](QPainter& p) { bevel(p, QRectF(2, 2, 16, 16), kDark, Qt::white, 2); bevel(p, QRectF(6, 6, 8, 8), Qt::white, kDark, 2); };
    m[10770] = [](QPainter& p) { tool_shape(p, poly({{2, 16}, {6, 4}, {14, 4}, {18, 16}})); };
    m[10764] = [](QPainter& p) { tool_shape(p, poly({{3, 3}, {3, 17}, {17, 17}})); };
    m[10765] = [](QPainter& p) { tool_shape(p, poly({{1, 15}, {10, 6}, {19, 15}})); };
    m[10766] = [](QPainter& p) { tool_shape(p, poly({{6, 3}, {14, 3}, {18, 10}, {14, 17}, {6, 17}, {2, 10}})); };
    m[10767] = [](QPainter& p) { tool_shape(p, poly({{10, 2}, {18, 8}, {15, 18}, {5, 18}, {2, 8}})); };
    m[10768] = [](QPainter& p) { cylinder(p, QRectF(4, 2, 12, 16), QColor(120, 170, 240)); };
    m[10769] = [](QPainter& p) { cube(p, QRectF(3, 3, 14, 14), QColor(120, 170, 240)); };
    m[10771] = [](QPainter& p) { line(p, {6, 14}, {14, 6}); };
    m[10772] = [](QPainter& p) { line(p, {5, 5}, {15, 15}); line(p, {15, 5}, {5, 15}); };
    m[10773] = [](QPainter& p) { line(p, {10, 3}, {10, 17}); line(p, {3, 10}, {17, 10}); };
    m[10774] = [](QPainter& p) { bent_arrow(p, {15, 18}, {15, 5}, {3, 5}); };
    m[10775] = [](QPainter& p) { bent_arrow(p, {5, 18}, {5, 5}, {17, 5}); };
    m[10776] = [](QPainter& p) { bent_arrow(p, {2, 5}, {14, 5}, {14, 17}); };
    m[10777] = [](QPainter& p) { tool_shape(p, block_arrow(0)); };
    m[10778] = [](QPainter& p) { tool_shape(p, block_arrow(180)); };
    m[10779] = [](QPainter& p) { tool_shape(p, poly({{1, 10}, {6, 4}, {6, 8}, {14, 8}, {14, 4}, {19, 10}, {14, 16}, {14, 12}, {6, 12}, {6, 16}})); };
    m[10780] = [](QPainter& p) { tool_shape(p, block_arrow(-90)); };
    m[10781] = [](QPainter& p) { tool_shape(p, block_arrow(90)); };
    // diagram tools
    const QColor paper = Qt::white;
    m[10783] = [paper](QPainter& p) { tool_shape(p, callout({6, 19}, {5, 12}, {9, 12}), paper); };
    m[10784] = [paper](QPainter& p) { tool_shape(p, poly({{2, 8}, {5, 8}, {5, 1}, {8, 8}, {18, 8}, {18, 18}, {2, 18}}), paper); };
    m[10785] = [paper](QPainter& p) { tool_shape(p, poly({{2, 8}, {12, 8}, {15, 1}, {15, 8}, {18, 8}, {18, 18}, {2, 18}}), paper); };
    m[10786] = [paper](QPainter& p) { tool_shape(p, poly({{2, 8}, {8, 8}, {10, 1}, {12, 8}, {18, 8}, {18, 18}, {2, 18}}), paper); };
    m[10787] = [paper](QPainter& p) { tool_shape(p, callout({19, 16}, {17, 8}, {17, 11}), paper); };
    m[10788] = [paper](QPainter& p) { tool_shape(p, callout({1, 16}, {3, 8}, {3, 11}), paper); };
    // The empty path draws nothing; the call is there to set the black pen and the paper brush for
    // the rectangle and the line that follow. The next entry does the same.
    m[10789] = [paper](QPainter& p) { tool_shape(p, QPainterPath(), paper); p.drawRect(QRectF(6, 7, 12, 10)); p.drawPolyline(QPolygonF({{6, 9}, {3, 4}, {1, 4}})); };
    m[10790] = [paper](QPainter& p) { tool_shape(p, QPainterPath(), paper); p.drawRect(QRectF(2, 4, 12, 10)); p.drawPolyline(QPolygonF({{14, 9}, {17, 14}, {19, 14}})); };
    m[10791] = [paper](QPainter& p) { tool_shape(p, poly({{5, 3}, {19, 3}, {15, 13}, {9, 13}, {4, 19}, {5, 13}, {1, 13}}), paper); };
    m[10792] = [paper](QPainter& p) { tool_shape(p, poly({{1, 3}, {15, 3}, {19, 13}, {15, 13}, {16, 19}, {11, 13}, {5, 13}}), paper); };
    m[10793] = [paper](QPainter& p) { tool_shape(p, balloon(false), paper); };
    m[10794] = [paper](QPainter& p) { tool_shape(p, balloon(true), paper); };
    m[10795] = thought_balloon;
    return m;
}

// Goes through the ids that the toolbars name, not through the picture table. A picture that no
// toolbar uses is therefore not written, while an id without a picture stops the program with
// status 1. After adding a button with new bitmap numbers, add their entries to toolbar_pictures
// as well.
void write_toolbar_bitmaps() {
    const auto pictures = toolbar_pictures();
    for (int id : resources::toolbar_bitmap_ids()) {
        auto it = pictures.find(id);
        if (it == pictures.end()) {
            std::fprintf(stderr, "no picture for bitmap %d\n", id);
            std::exit(1);
        }
        // The background kFace equals the grey of the tool windows, so those glyphs blend into
        // their toolbar.
        save(picture(20, 20, kFace, it->second), QString("resources/bitmaps/%1").arg(resources::resource_bitmap_file(id).c_str()));
    }
}

// ---- icons and cursors ----

void write_icons() {
    // Page window icons: a grey square tile with a black letter, "L" in reader mode and "a" in
    // author mode; drawn without smoothing so that they keep to the 16 basic colours.
    auto tile = [](const QString& s) {
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        // Leaves a white margin one pixel wide. The rectangle below has size 13 because an integer
        // drawRect covers one pixel more than its width, so the grey line falls on the outermost
        // pixels of this 14-pixel square.
        p.fillRect(QRect(1, 1, 14, 14), kFace);
        p.setPen(kGrey);
        p.drawRect(QRect(1, 1, 13, 13));
        text(p, QRectF(1, 0, 14, 15), s, Qt::black, 12);
        return image;
    };
    save(tile("L"), "resources/bitmaps/10710.bmp");
    save(tile("a"), "resources/bitmaps/10711.bmp");
    save(picture(32, 32, kBlue, [](QPainter& p) {
             outline(p, kYellow);
             p.drawEllipse(QRectF(3, 3, 26, 26));
             text(p, QRectF(0, 0, 32, 32), "P", kBlue, 20);
         }),
         "resources/bitmaps/9012.bmp");
    // The exercise wizard's icons beside its choices: a blue disc with the choice's initials.
    const std::map<int, QString> wizard = {{10108, "SM"}, {10110, "VF"},  {10112, "C"},
                                           {10093, "T"},  {10095, "TI"},  {10097, "TS"},
                                           {10099, "TIS"}, {10087, "T"},  {10085, "S"}, {10083, "I"}};
    for (const auto& [id, initials] : wizard)
        save(picture(32, 32, kFace, [&](QPainter& p) {
                 outline(p, kBlue);
                 p.drawEllipse(QRectF(2, 2, 28, 28));
                 // Three letters need the smaller size to stay within the disc, so "TIS" is drawn
                 // at 9 pixels and "SM" at 12.
                 text(p, QRectF(0, 0, 32, 32), initials, Qt::white, initials.size() > 2 ? 9 : 12);
             }),
             QString("resources/bitmaps/%1.bmp").arg(id));
}

// Works like picture, but on a transparent 32 by 32 image, so that only the drawn shape shows. It
// presets a thin black pen and a white brush, which is why the callbacks below draw without
// choosing colours.
QImage cursor(const Draw& draw) {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(Qt::white);
    draw(p);
    return image;
}

void write_cursors() {
    // Panning arrows, the point of each at the hot spot's side of the picture.
    const QPolygonF arrow({{6, 16}, {16, 6}, {16, 12}, {28, 12}, {28, 20}, {16, 20}, {16, 26}});
    // The arrow as given points left, with its tip at (6, 16). Turning it about (16, 16) puts the
    // tip at (26, 16) for 180 degrees, at (16, 6) for 90 and at (16, 26) for -90: right, up and
    // down.
    const std::map<int, qreal> turns = {{10154, 0}, {10155, 180}, {10156, 90}, {10157, -90}};
    for (auto [id, angle] : turns) {
        QTransform t;
        t.translate(16, 16);
        t.rotate(angle);
        t.translate(-16, -16);
        // All four share the hot spot (6, 16); only the left arrow has its point there.
        save(cursor([&](QPainter& p) { p.drawPolygon(angle == 0 ? arrow : t.map(arrow)); }),
             QString("resources/bitmaps/%1").arg(resources::resource_cursor_file(id).c_str()));
    }
    // The fingertip lies near the top left, around (5.5, 1), so a hot spot for this picture
    // belongs there.
    save(cursor([](QPainter& p) { hand_outline(p, QRectF(2, 11, 14, 14), QRectF(3, 1, 5, 16)); }),
         "resources/bitmaps/10816.png");
    save(cursor([](QPainter& p) {
             // A four-headed arrow about the centre (16, 15), with tips at (16, 2), (29, 15), (16,
             // 28) and (3, 15).
             p.drawPolygon(QPolygonF({{16, 2}, {21, 8}, {18, 8}, {18, 13}, {23, 13}, {23, 10}, {29, 15},
                                      {23, 20}, {23, 17}, {18, 17}, {18, 22}, {21, 22}, {16, 28},
                                      {11, 22}, {14, 22}, {14, 17}, {9, 17}, {9, 20}, {3, 15}, {9, 10},
                                      {9, 13}, {14, 13}, {14, 8}, {11, 8}}));
         }),
         "resources/bitmaps/10817.png");
}

// ---- the program folder ----

void write_start_picture() {
    save(picture(218, 154, kBlue, [](QPainter& p) {
             // Gradient coordinates are picture pixels, so the end value has to follow the
             // picture's height of 154. The fill covers the blue background completely and must
             // come before the frame and the texts.
             QLinearGradient g(0, 0, 0, 154);
             g.setColorAt(0, QColor(20, 40, 120));
             g.setColorAt(1, QColor(129, 136, 217));
             p.fillRect(QRect(0, 0, 218, 154), g);
             p.setPen(QPen(kYellow, 2));
             p.setBrush(Qt::NoBrush);
             p.drawRect(QRectF(4, 4, 210, 146));
             text(p, QRectF(0, 30, 218, 50), "Pelagrin", Qt::white, 36);
             text(p, QRectF(0, 90, 218, 20), "Sistema Voduru Multimediale", kYellow, 12, false);
         }),
         "program/start.bmp");
}

void write_backgrounds() {
    save(picture(64, 480, Qt::white, [](QPainter& p) {
             // The colour varies only with y, so copies set side by side join without a visible
             // seam.
             QLinearGradient g(0, 0, 0, 480);
             g.setColorAt(0, QColor(250, 250, 255));
             g.setColorAt(1, QColor(120, 150, 230));
             p.fillRect(QRect(0, 0, 64, 480), g);
         }),
         "program/sfondi/gradiente.bmp");
    save(picture(64, 64, QColor(245, 238, 215), [](QPainter& p) {
             // The fixed seed gives the same number sequence on each run, which keeps the speckles
             // from changing every time the pictures are rebuilt.
             QRandomGenerator random(7);
             for (int i = 0; i < 500; ++i) {
                 const int shade = 200 + random.bounded(40);
                 // bounded(40) yields 0 to 39, so shade is 200 to 239 and the three channels stay
                 // between 170 and 249, within the range of a colour.
                 p.setPen(QColor(shade + 10, shade, shade - 30));
                 p.drawPoint(random.bounded(64), random.bounded(64));
             }
         }),
         "program/sfondi/carta.bmp");
    save(picture(40, 40, QColor(200, 90, 60), [](QPainter& p) {
             // Two light squares of 19 pixels on the diagonal make a chequer with the background
             // colour. Row and column 39 are then drawn grey, so each repeat of the picture has
             // its joint on one side only and the joints do not double.
             p.fillRect(QRect(0, 0, 19, 19), QColor(230, 220, 200));
             p.fillRect(QRect(20, 20, 19, 19), QColor(230, 220, 200));
             p.setPen(QColor(120, 120, 120));
             p.drawLine(0, 39, 39, 39);
             p.drawLine(39, 0, 39, 39);
         }),
         "program/sfondi/piastrelle.bmp");
    save(picture(320, 240, QColor(120, 180, 250), [](QPainter& p) {
             p.setPen(Qt::NoPen);
             p.setBrush(Qt::white);
             for (QPointF c : {QPointF(60, 60), QPointF(200, 40), QPointF(260, 150), QPointF(100, 180)}) {
                 // Each cloud is a pair of overlapping ellipses, the second shifted by (20, -8).
                 // The numbers are radii, so the first is 60 by 28 pixels.
                 p.drawEllipse(c, 30, 14);
                 p.drawEllipse(c + QPointF(20, -8), 22, 14);
             }
         }),
         "program/sfondi/cielo.bmp");
}

// Draws a coloured disc on white and hands the glyph a white brush without a pen. Glyphs therefore
// only give shapes, and the corners outside the disc stay white.
QImage button_picture(int w, int h, QColor face, const Draw& glyph) {
    return picture(w, h, Qt::white, [&](QPainter& p) {
        outline(p, face);
        p.drawEllipse(QRectF(1, 1, w - 2, h - 2));
        p.setBrush(Qt::white);
        p.setPen(Qt::NoPen);
        glyph(p);
    });
}

void write_buttons() {
    const QPolygonF right({{8, 9}, {16, 9}, {16, 5}, {23, 14.5}, {16, 24}, {16, 20}, {8, 20}});
    QTransform mirror;
    // Maps x to 29 - x, where 29 is the width of the button: the scale acts on a point first and
    // the shift second. The tip (23, 14.5) becomes (6, 14.5). If the button size changes, this
    // number has to change with it.
    mirror.translate(29, 0);
    mirror.scale(-1, 1);
    const QPolygonF left = mirror.map(right);
    const QPolygonF house({{14.5, 5}, {24, 14}, {21, 14}, {21, 23}, {8, 23}, {8, 14}, {5, 14}});
    const QColor normal(40, 110, 200), lit(250, 170, 20);
    // "1" is the picture at rest, "2" the one shown while the pointer is over the button.
    auto pair = [&](const QString& name, const QPolygonF& glyph, const QString& first, const QString& second) {
        save(button_picture(29, 29, normal, [&](QPainter& p) { p.drawPolygon(glyph); }), "program/pulsanti/" + name + first + ".bmp");
        save(button_picture(29, 29, lit, [&](QPainter& p) { p.drawPolygon(glyph); }), "program/pulsanti/" + name + second + ".bmp");
    };
    pair("avanti", right, "1", "2");
    pair("indietro", left, "1", "2");
    pair("casa", house, "1", "2");
    const QPolygonF cross({{9, 7}, {14.5, 12.5}, {20, 7}, {22, 9}, {16.5, 14.5}, {22, 20}, {20, 22}, {14.5, 16.5}, {9, 22}, {7, 20}, {12.5, 14.5}, {7, 9}});
    // The numbering is reversed here: "8" is the picture at rest and "7" the lit one. File names
    // cannot be derived by the rule used for the three pairs above.
    pair("uscita", cross, "8", "7");
    // The empty callback leaves a plain disc without a glyph.
    save(button_picture(17, 17, QColor(160, 160, 160), [](QPainter&) {}), "program/pulsanti/generici10.bmp");
    save(button_picture(17, 17, lit, [](QPainter&) {}), "program/pulsanti/generici11.bmp");
    // Sound panel: play, pause and resume, each at rest and lit.
    const std::vector<std::function<void(QPainter&)>> glyphs = {
        [](QPainter& p) { p.drawPolygon(QPolygonF({{10, 5}, {18, 10}, {10, 15}})); },
        [](QPainter& p) { p.drawRect(QRectF(9, 5, 3, 10)); p.drawRect(QRectF(15, 5, 3, 10)); },
        [](QPainter& p) { p.drawRect(QRectF(7, 5, 3, 10)); p.drawPolygon(QPolygonF({{12, 5}, {20, 10}, {12, 15}})); },
    };
    for (int i = 0; i < 3; ++i) {
        // Glyph i takes the file numbers 2i + 1 at rest and 2i + 2 lit, so play is 01 and 02,
        // pause 03 and 04, and resume 05 and 06.
        save(button_picture(27, 20, normal, glyphs[i]), QString("program/pulsanti/suono0%1.bmp").arg(2 * i + 1));
        save(button_picture(27, 20, lit, glyphs[i]), QString("program/pulsanti/suono0%1.bmp").arg(2 * i + 2));
    }
}

void write_clipart() {
    save(picture(100, 100, Qt::white, [](QPainter& p) {
             p.setPen(QPen(QColor(240, 150, 0), 4));
             for (int a = 0; a < 360; a += 30) {
                 QLineF ray(QPointF(50, 50), QPointF(50, 4));
                 // setAngle turns the ray about its first point and keeps its length of 46, so
                 // twelve rays at steps of 30 degrees spread from the centre. The disc drawn
                 // afterwards hides their inner 26 pixels.
                 ray.setAngle(a);
                 p.drawLine(ray);
             }
             outline(p, kYellow, 2);
             p.drawEllipse(QPointF(50, 50), 26, 26);
         }),
         "program/clipart/sole.bmp");
    save(picture(100, 120, Qt::white, [](QPainter& p) {
             outline(p, QColor(130, 80, 30));
             p.drawRect(QRectF(43, 70, 14, 45));
             // The crown reaches down to y 80 and the trunk starts at 70, so drawing the crown
             // second hides the top of the trunk.
             outline(p, kGreen);
             p.drawEllipse(QRectF(15, 10, 70, 70));
         }),
         "program/clipart/albero.bmp");
    save(picture(120, 90, Qt::white, [](QPainter& p) {
             outline(p, kRed.darker(130), 2);
             p.drawRect(QRectF(10, 10, 48, 70));
             p.drawRect(QRectF(62, 10, 48, 70));
             p.setPen(kGrey);
             // Gives seven text lines on each page, at y 22 to 70 in steps of 8.
             for (int y = 22; y < 75; y += 8) {
                 p.drawLine(18, y, 52, y);
                 p.drawLine(68, y, 102, y);
             }
         }),
         "program/clipart/libro.png");
    save(picture(100, 100, Qt::white, [](QPainter& p) {
             // The gradient's centre lies up and to the left of the apple's middle at (50, 56),
             // which makes the light spot look like a reflection. Beyond the radius of 45 the dark
             // end colour simply continues.
             QRadialGradient g(QPointF(40, 45), 45);
             g.setColorAt(0, QColor(255, 120, 110));
             g.setColorAt(1, kRed.darker(140));
             p.setPen(Qt::NoPen);
             p.setBrush(g);
             p.drawEllipse(QRectF(12, 20, 76, 72));
             p.setPen(QPen(QColor(100, 60, 20), 4));
             p.drawLine(QPointF(50, 24), QPointF(55, 6));
             p.setPen(Qt::NoPen);
             p.setBrush(kGreen);
             p.drawEllipse(QRectF(56, 6, 22, 10));
         }),
         "program/clipart/mela.jpg");
    // A wide picture for banners and a large one for scroll-image windows.
    save(picture(480, 40, QColor(20, 40, 120), [](QPainter& p) {
             text(p, QRectF(0, 0, 480, 40), "Benvenuti nel corso di prova di Pelagrin", kYellow, 20);
         }),
         "program/clipart/striscione.bmp");
    save(picture(640, 480, QColor(170, 210, 250), [](QPainter& p) {
             // One pixel less than the picture in each direction keeps the right and bottom border
             // lines inside it.
             landscape(p, QRectF(0, 0, 639, 479), false);
             p.setPen(QPen(kRed, 3));
             // Puts five markers at x 40, 160, 280, 400 and 520, alternately at y 340 and 300
             // because x % 80 is 40 or 0. They are filled green, since landscape left its hill
             // brush set.
             for (int x = 40; x < 640; x += 120) p.drawEllipse(QPointF(x, 300 + (x % 80)), 10, 10);
         }),
         "program/clipart/paesaggio.bmp");
    // The clip-art picker's pictures: the first two characters of a name are its category
    // ("a1" birds, "b1" animals, "f1" transport, "h1" school).
    save(picture(80, 80, Qt::white, [](QPainter& p) {
             outline(p, QColor(150, 100, 50), 2);
             p.drawEllipse(QRectF(18, 14, 44, 58));
             outline(p, Qt::white, 2);
             p.drawEllipse(QRectF(24, 22, 14, 14));
             p.drawEllipse(QRectF(42, 22, 14, 14));
             outline(p, kYellow, 1);
             p.drawPolygon(QPolygonF({{36, 40}, {44, 40}, {40, 48}}));
         }),
         "program/clipart/a1gufo.bmp");
    save(picture(80, 80, Qt::white, [](QPainter& p) {
             outline(p, QColor(240, 160, 60), 2);
             p.drawEllipse(QRectF(14, 34, 52, 36));
             p.drawEllipse(QRectF(24, 10, 32, 30));
             // The ears are drawn after the head, so their full outlines stay visible over it.
             p.drawPolygon(QPolygonF({{26, 18}, {30, 4}, {36, 14}}));
             p.drawPolygon(QPolygonF({{44, 14}, {50, 4}, {54, 18}}));
         }),
         "program/clipart/b1gatto.bmp");
    save(picture(100, 60, Qt::white, [](QPainter& p) {
             outline(p, kRed, 2);
             p.drawRect(QRectF(8, 22, 84, 22));
             p.drawRect(QRectF(26, 8, 44, 16));
             outline(p, QColor(40, 40, 40), 2);
             // The wheels come last to lie over the lower edge of the body, as the cabin before
             // them overlaps its upper edge by 2 pixels.
             p.drawEllipse(QRectF(16, 38, 16, 16));
             p.drawEllipse(QRectF(66, 38, 16, 16));
         }),
         "program/clipart/f1auto.bmp");
    save(picture(80, 80, Qt::white, [](QPainter& p) {
             outline(p, kYellow, 2);
             p.drawPolygon(QPolygonF({{14, 60}, {56, 18}, {66, 28}, {24, 70}}));
             outline(p, QColor(60, 60, 60), 1);
             // The dark tip shares the edge from (14, 60) to (24, 70) with the shaft; move both
             // polygons together.
             p.drawPolygon(QPolygonF({{14, 60}, {24, 70}, {8, 76}}));
         }),
         "program/clipart/h1matita.bmp");
    // Placeholder picture that the "Inserisci immagine" command puts on a page.
    save(picture(64, 64, QColor(230, 230, 230), [](QPainter& p) {
             p.setPen(QPen(kGrey, 2, Qt::DashLine));
             p.drawRect(QRectF(3, 3, 58, 58));
             text(p, QRectF(0, 0, 64, 64), "?", kGrey, 40);
         }),
         "program/spuria.jpg");
}

void write_advance_bar() {
    save(picture(240, 32, kFace, [](QPainter& p) {
             bevel(p, QRectF(1, 1, 237, 29), Qt::white, kDark, 2);
             // The gradient runs over the full width of 240 but is shown only from x 8 to 232, so
             // the bar begins and ends just short of the pure colours.
             QLinearGradient g(0, 0, 240, 0);
             g.setColorAt(0, kGreen);
             g.setColorAt(1, kYellow);
             p.fillRect(QRectF(8, 10, 224, 12), g);
         }),
         "program/toolbar/avanzamento.bmp");
}

}  // namespace

// The layout picture of the lesson composition: 16 small pages in 4 rows of 4, each showing what
// its layout puts on a page, at the zones the layout picker hit-tests.
void write_layout_picture() {
    // Each pair is the first and last coordinate of a zone, not a position and a size. The gaps
    // are uneven, so these values cannot be replaced by a fixed step, and a change here has to be
    // matched in the picker.
    const int columns[][2] = {{5, 53}, {57, 105}, {110, 158}, {163, 211}};
    const int rows[][2] = {{6, 60}, {68, 122}, {128, 182}, {190, 244}};
    const char* labels[] = {"Immagine\nSuono", "Immagine\nTesto", "Testo\nImmagine", "Solo\nImmagine",
                            "Molte\nImmagini", "Solo\nPulsanti", "Titolo\nPulsanti", "Solo\nTitolo",
                            "Indice e\npagine", "Indice\ngenerico", "R.T.F.\nGenerico", "Esercizio\nR.T.F.",
                            "Timer\ninvisibile", "Timer e\nimmagini", "Timer e\nloop", "Timer\nvisibile"};
    save(picture(220, 250, QColor(212, 208, 200), [&](QPainter& p) {
             for (int r = 0; r < 4; ++r)
                 for (int c = 0; c < 4; ++c) {
                     // Row 1 and column 2, for example, give the zone (110, 68) with size 48 by
                     // 54, and the label index 1 * 4 + 2 = 6, "Titolo\nPulsanti".
                     const QRectF zone(columns[c][0], rows[r][0], columns[c][1] - columns[c][0], rows[r][1] - rows[r][0]);
                     // The first two layouts of the third row, the index pages, are shown greyed
                     // in both page and label.
                     const bool unavailable = r == 2 && c < 2;
                     outline(p, unavailable ? QColor(200, 200, 200) : Qt::white);
                     p.drawRect(zone);
                     // Leaves 24 pixels free below the sketch for the two-line label, which is
                     // drawn in the lowest 22. A zone 54 high keeps 26 for the sketch.
                     const QRectF sketch = zone.adjusted(4, 4, -4, -24);
                     p.setPen(Qt::NoPen);
                     p.setBrush(r == 3 ? QColor(250, 220, 120) : QColor(150, 190, 240));
                     p.drawRect(sketch);
                     text(p, zone.adjusted(1, zone.height() - 22, -1, -1), labels[r * 4 + c],
                          unavailable ? kGrey : Qt::black, 8, false);
                 }
         }),
         "program/autocomposizione_lez.bmp");
}

int main(int argc, char** argv) {
    // Qt needs the application object before text can be drawn. It also removes the options it
    // recognises from argc and argv, so the count below sees only what is left, and it has to be
    // created before that check.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures <source root>\n");
        return 2;
    }
    // Must come before the first writer, since each path is built from it. The writers do not
    // depend on one another, but the first failure ends the program and leaves the pictures
    // already written in place.
    g_root = QString::fromLocal8Bit(argv[1]);
    write_toolbar_bitmaps();
    write_icons();
    write_cursors();
    write_start_picture();
    write_backgrounds();
    write_buttons();
    write_clipart();
    write_advance_bar();
    write_layout_picture();
    return 0;
}
