#include "platform/gui/group_box.h"

#include <QPainter>
#include <algorithm>

namespace platform {

namespace {

// The title starts this far from the frame's left line, with a gap of kGap on either side.
constexpr int kTitleIndent = 8, kGap = 2;

// The title as drawn: "&" marks the mnemonic and takes no room.
QString shown_title(const QString& title) {
    QString out;
    for (qsizetype i = 0; i < title.size(); ++i) {
        if (title[i] == u'&' && i + 1 < title.size()) ++i;
        out += title[i];
    }
    return out;
}

}  // namespace

GroupFrame::GroupFrame(const QString& title, QWidget* parent) : QGroupBox(title, parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

int GroupFrame::frame_top() const { return fontMetrics().height() / 2; }

QRect GroupFrame::title_rect() const {
    if (title().isEmpty()) return {};
    const QFontMetrics metrics = fontMetrics();
    const QRect text(kTitleIndent, 0, metrics.horizontalAdvance(shown_title(title())), metrics.height());
    return text.intersected(rect());
}

// The frame is a dark line with a light line beside it inside (an etched edge); the top line
// leaves a gap for the title.
void GroupFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int top = frame_top(), right = width() - 1, bottom = height() - 1;
    const QRect label = title_rect();
    const auto frame = [&](int offset, const QColor& colour) {
        p.setPen(colour);
        const int l = offset, t = top + offset, r = right - 1 + offset, b = bottom - 1 + offset;
        if (label.isEmpty()) {
            p.drawLine(l, t, r, t);
        } else {
            p.drawLine(l, t, std::min(r, label.left() - kGap - 1), t);
            if (label.right() + kGap + 1 <= r) p.drawLine(label.right() + kGap + 1, t, r, t);
        }
        p.drawLine(l, t, l, b);
        p.drawLine(l, b, r, b);
        p.drawLine(r, t, r, b);
    };
    frame(1, palette().color(QPalette::Light));
    frame(0, palette().color(QPalette::Dark));
    if (label.isEmpty()) return;
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    p.setPen(palette().color(group, QPalette::WindowText));
    p.drawText(QRect(kTitleIndent, 0, width() - kTitleIndent, fontMetrics().height()),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic | Qt::TextSingleLine, title());
}

}  // namespace platform
