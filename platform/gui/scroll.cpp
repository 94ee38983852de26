/*
 * Gives windows Qt scroll bars that report what the user does but leave the movement to the
 * program. add_scroll_bars makes them hidden and turns each action into an event with the wanted
 * position, which the program answers with win_SetScrollPos. Later calls find a bar by its object
 * name among the frame's children. Setting a range shows or hides the bar and, where bars lie
 * inside the window, resizes the canvas.
 */
#include "platform/gui/scroll.h"

#include <QFrame>
#include <QScrollBar>

#include "platform/gui/canvas_widget.h"
#include "platform/gui/window_frames.h"
#include "platform/gui/window_registry.h"

namespace platform {

namespace {

// place_scroll_bars spells out the same names, so they must change together.
const char* bar_name(int bar) { return bar == sb_Vert ? "vscroll" : "hscroll"; }

QScrollBar* bar_of(Window w, int bar) {
    WinRec& rec = win_rec(w);
    // The search stops at direct children, as a nested window may have bars of the same names.
    return rec.frame ? rec.frame->findChild<QScrollBar*>(bar_name(bar), Qt::FindDirectChildrenOnly) : nullptr;
}

int scroll_code(int action) {
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub: return sc_LineUp;
    case QAbstractSlider::SliderSingleStepAdd: return sc_LineDown;
    case QAbstractSlider::SliderPageStepSub: return sc_PageUp;
    case QAbstractSlider::SliderPageStepAdd: return sc_PageDown;
    case QAbstractSlider::SliderToMinimum: return sc_Top;
    case QAbstractSlider::SliderToMaximum: return sc_Bottom;
    // Dragging the thumb ends up here; sc_Thumb and sc_EndScroll are not sent.
    default: return sc_ThumbTrack;
    }
}

QAbstractSlider::SliderAction slider_action(int code) {
    switch (code) {
    case sc_LineUp: return QAbstractSlider::SliderSingleStepSub;
    case sc_LineDown: return QAbstractSlider::SliderSingleStepAdd;
    case sc_PageUp: return QAbstractSlider::SliderPageStepSub;
    case sc_PageDown: return QAbstractSlider::SliderPageStepAdd;
    case sc_Top: return QAbstractSlider::SliderToMinimum;
    case sc_Bottom: return QAbstractSlider::SliderToMaximum;
    // The thumb codes and sc_EndScroll leave the slider where it is, but the window still gets an
    // sc_ThumbTrack event with the present position.
    default: return QAbstractSlider::SliderMove;
    }
}

}  // namespace

int scroll_bar_size() { return 16; }

void add_scroll_bars(WinRec& rec, QFrame* box, bool horizontal, bool vertical) {
    for (int bar : {sb_Horz, sb_Vert}) {
        if (!(bar == sb_Horz ? horizontal : vertical)) continue;
        auto* sb = new QScrollBar(bar == sb_Vert ? Qt::Vertical : Qt::Horizontal, box);
        sb->setObjectName(bar_name(bar));
        sb->setRange(0, 0);
        sb->hide();
        const Window w = rec.handle;
        QObject::connect(sb, &QAbstractSlider::actionTriggered, [w, bar, sb](int action) {
            // The program moves the bar itself, as the platform's scroll bars expect.
            const int wanted = sb->sliderPosition();
            // Qt has moved the slider position but not yet the value. At value 10 a line down
            // wants 11: the bar goes back to 10 and the event carries 11. This comes before the
            // delivery, so that a position set by the window's handler stands.
            sb->setSliderPosition(sb->value());
            Event e;
            e.kind = bar == sb_Vert ? e_vscroll : e_hscroll;
            e.scroll_code = scroll_code(action);
            e.scroll_pos = wanted;
            deliver_from_screen(w, e);
        });
    }
}

void place_scroll_bars(QFrame* box, const QRect& client) {
    // QRect's right() is the last pixel inside, hence the 1: a client from 0 to 99 puts the bar at
    // 100.
    if (auto* v = box->findChild<QScrollBar*>("vscroll", Qt::FindDirectChildrenOnly))
        v->setGeometry(client.right() + 1, client.top(), scroll_bar_size(), client.height());
    if (auto* h = box->findChild<QScrollBar*>("hscroll", Qt::FindDirectChildrenOnly))
        h->setGeometry(client.left(), client.bottom() + 1, client.width(), scroll_bar_size());
}

// Shares the frame's contents between canvas and shown bars: 200 by 100 with a vertical bar leaves
// a canvas of 184 by 100.
void lay_out_bars_inside(WinRec& rec) {
    auto* box = qobject_cast<QFrame*>(rec.frame.data());
    if (!box || !rec.canvas) return;
    QRect client = box->contentsRect();
    for (int bar : {sb_Horz, sb_Vert}) {
        auto* sb = box->findChild<QScrollBar*>(bar_name(bar), Qt::FindDirectChildrenOnly);
        // isHidden() gives the bar's own state; isVisible() would also be false while the window
        // around it is not shown.
        if (!sb || sb->isHidden()) continue;
        if (bar == sb_Vert) client.setRight(client.right() - scroll_bar_size());
        else client.setBottom(client.bottom() - scroll_bar_size());
    }
    client = client.intersected(box->contentsRect());
    rec.canvas->setGeometry(client.isEmpty() ? QRect(client.topLeft(), QSize(1, 1)) : client);
    place_scroll_bars(box, rec.canvas->geometry());
}

void win_SetScrollRange(Window w, int bar, int min, int max) {
    QScrollBar* sb = bar_of(w, bar);
    if (!sb) return;
    // A maximum below the minimum is raised to it, which gives an empty range and a hidden bar.
    sb->setRange(min, std::max(min, max));
    const bool shown_before = !sb->isHidden();
    sb->setVisible(max > min);
    WinRec& rec = win_rec(w);
    // The canvas gains or loses room just when a bar inside the window appears or disappears.
    if (!rec.bars_inside || shown_before == (max > min)) return;
    lay_out_bars_inside(rec);
    sync_client_size(w, rec.canvas->size());
}

ScrollRange win_GetScrollRange(Window w, int bar) {
    QScrollBar* sb = bar_of(w, bar);
    return sb ? ScrollRange{sb->minimum(), sb->maximum()} : ScrollRange{};
}

void win_SetScrollPos(Window w, int bar, int pos) {
    // setValue keeps the position within the range, so the range has to be set first. It triggers
    // no action, so no event follows.
    if (QScrollBar* sb = bar_of(w, bar)) sb->setValue(pos);
}

int win_GetScrollPos(Window w, int bar) {
    QScrollBar* sb = bar_of(w, bar);
    return sb ? sb->value() : 0;
}

bool win_ScrollBarShown(Window w, int bar) {
    QScrollBar* sb = bar_of(w, bar);
    return sb && !sb->isHidden();
}

void win_ScrollAction(Window w, int bar, int code) {
    // Goes through the handler set in add_scroll_bars, so the program gets the event and must move
    // the bar itself.
    if (QScrollBar* sb = bar_of(w, bar)) sb->triggerAction(slider_action(code));
}

}  // namespace platform
