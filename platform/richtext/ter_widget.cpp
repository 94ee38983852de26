/*
 * Runs the rich-text control on a QTextEdit: it fills the text from an RTF document, shows one
 * page at a time, finds links and passes input on to the window layer. Filling also stores the
 * document's tables, which are used again when the text is turned back into RTF. Paging only hides
 * paragraphs, so page counts and saving still work on the whole text. Mouse events pass from the
 * viewport's filter to the window's own handler first, and only those it declines can become link
 * clicks reported to the parent. The window calls reach this object through ter_widget.
 */
#include "platform/richtext/ter_widget.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>

#include "platform/gui/canvas_widget.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/gui_errors.h"
#include "platform/gui/window.h"
#include "platform/gui/window_registry.h"
#include "platform/richtext/rtf_qt.h"
#include "platform/richtext/ter.h"

namespace platform {

namespace {

// Pages of the paragraphs: a paragraph that begins with a page break begins a new page.
template <typename Visit>
void each_block_page(const QTextDocument& doc, Visit visit) {
    int page = 0;
    bool first = true;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        // The first paragraph is exempt, so a break on it does not leave an empty page 0.
        // Paragraphs with break, no break, break fall on pages 0, 0 and 1.
        if (!first && b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) ++page;
        first = false;
        visit(b, page);
    }
}

// Text of one fragment as it shows, hidden objects left out.
QString shown_text(const QTextFragment& f) {
    if (rtf::hidden_text(f.charFormat())) return {};
    return f.text();
}

}  // namespace

TerWidget::TerWidget(Window w, int style, QWidget* parent) : QTextEdit(parent), window_(w), style_(style) {
    setReadOnly(style & ter_ReadOnly);
    setLineWrapMode(style & ter_WordWrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(style & ter_HScroll ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(style & ter_VScroll ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setAcceptRichText(false);
    // Mouse events of a scroll area arrive at its viewport, so the filter has to sit there.
    viewport()->installEventFilter(this);
    // Without tracking, moves would arrive only while a button is held down.
    viewport()->setMouseTracking(true);
    // The control starts with one empty paragraph, put in by the same path as a document that is
    // read.
    set_document(rtf::Document{{}, -1, {}, {rtf::Paragraph{}}});
}

void TerWidget::set_document(const rtf::Document& doc) {
    tables_ = rtf::tables_of(doc);
    // A vertical scroll bar shown only as needed is shown while the box is filled: a document
    // taller than the box would otherwise be laid out twice, once before the bar appears and once
    // at the narrower width it leaves. A short document hides it again and is laid out again, cheaply.
    const Qt::ScrollBarPolicy vertical = verticalScrollBarPolicy();
    if (vertical == Qt::ScrollBarAsNeeded) setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    rtf::fill_text_document(*text_document(), doc);
    setVerticalScrollBarPolicy(vertical);
    // The old page number belonged to the replaced text, so a page view starts again at page 0. A
    // control without a page view goes on showing everything.
    if (page_) show_page(0);
    // Comes last, because the fill itself may mark the document as modified and ter_OfferSave
    // would then ask about changes nobody made.
    text_document()->setModified(false);
}

rtf::Document TerWidget::rtf_document() const { return rtf::document_of(*text_document(), tables_); }

// The last paragraph's page plus 1. A QTextDocument has at least one block, so the count is at
// least 1, and show_page needs that for its clamp to have a valid upper bound.
int TerWidget::page_count() const {
    int count = 0;
    each_block_page(*text_document(), [&](const QTextBlock&, int page) { count = page + 1; });
    return count;
}

void TerWidget::show_page(int page) {
    page = std::clamp(page, 0, page_count() - 1);
    page_ = page;
    QTextDocument* doc = text_document();
    std::optional<int> first;
    each_block_page(*doc, [&](QTextBlock b, int p) {
        b.setVisible(p == page);
        if (p == page && !first) first = b.position();
    });
    // Changing a block's visibility does not lay the text out again by itself; marking the
    // contents dirty does.
    doc->markContentsDirty(0, doc->characterCount());
    // The caret moves to the first paragraph of the page, so that it is not left in a hidden one.
    QTextCursor c(doc);
    c.setPosition(first.value_or(0));
    setTextCursor(c);
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

// Searches only the paragraph that holds the position. When nothing is found, phrase and code are
// left as they came in.
bool TerWidget::hypertext_at(int position, QString& phrase, QString& code) const {
    const QTextBlock block = text_document()->findBlock(position);
    std::vector<QTextFragment> fragments;
    for (auto it = block.begin(); !it.atEnd(); ++it) fragments.push_back(it.fragment());
    std::size_t at = fragments.size();
    for (std::size_t i = 0; i < fragments.size() && at == fragments.size(); ++i) {
        const QTextFragment& f = fragments[i];
        // The position before is tested too, so a caret just behind the phrase still counts: a
        // fragment covering 10 to 14 is also found from 15.
        const bool holds = f.contains(position) || f.contains(position - 1);
        if (holds && rtf::is_link_phrase(f.charFormat())) at = i;
    }
    if (at == fragments.size()) return false;
    // A phrase with mixed formatting, such as one bold word, is split into several fragments, so
    // the hit is widened in both directions as long as the neighbours are link phrases.
    std::size_t first = at, last = at;
    while (first > 0 && rtf::is_link_phrase(fragments[first - 1].charFormat())) --first;
    while (last + 1 < fragments.size() && rtf::is_link_phrase(fragments[last + 1].charFormat())) ++last;
    phrase.clear();
    for (std::size_t i = first; i <= last; ++i) phrase += shown_text(fragments[i]);
    code.clear();
    // The code is the run of hidden fragments directly before the phrase, and the first visible
    // one ends it. Walking backwards and prepending keeps the reading order: hidden "A", hidden
    // "B", then the phrase gives "AB".
    for (std::size_t i = first; i > 0; --i) {
        const auto hidden = rtf::hidden_text(fragments[i - 1].charFormat());
        if (!hidden) break;
        QString before;
        // Neighbouring placeholders with the same format merge into one fragment, so its length
        // tells how often the hidden text occurs: length 2 with "x" stands for "xx".
        for (qsizetype n = 0; n < fragments[i - 1].length(); ++n) before += *hidden;
        code.prepend(before);
    }
    return true;
}

void TerWidget::paintEvent(QPaintEvent* e) {
    // The picture is stretched to the viewport and drawn before the text, so it lies behind the
    // text and does not scroll with it.
    if (!background.isNull()) {
        QPainter p(viewport());
        p.drawImage(viewport()->rect(), background);
    }
    QTextEdit::paintEvent(e);
}

bool TerWidget::eventFilter(QObject* watched, QEvent* e) {
    if (watched == viewport()) {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: return mouse(e);
        default: break;
        }
    }
    return QTextEdit::eventFilter(watched, e);
}

// Mouse input goes to the front handler first; a left click on a link phrase is reported.
bool TerWidget::mouse(QEvent* e) {
    auto* m = static_cast<QMouseEvent*>(e);
    // Holds the same four types that eventFilter sends here, so the lookup with at does not throw.
    // A new type must be added in both places.
    static const std::map<QEvent::Type, EventKind> kKinds = {
        {QEvent::MouseButtonPress, e_mousedown},
        {QEvent::MouseButtonRelease, e_mouseup},
        {QEvent::MouseButtonDblClick, e_mousedbl},
        {QEvent::MouseMove, e_mousemove},
    };
    Event ev = mouse_event(kKinds.at(e->type()), m);
    // The point arrives relative to the viewport; adding the viewport's offset makes it relative
    // to the control.
    ev.point.x += viewport()->x();
    ev.point.y += viewport()->y();
    // A handler that takes the event ends it here: QTextEdit does not see it and no link click is
    // reported. The existence test comes first because the widget can still receive events when
    // its window is gone.
    if (win_Exists(window_) && win_RunSubClassHandler(window_, ev)) return true;
    const QPoint at = m->position().toPoint();
    // The press point is kept to tell a click from a drag. A release moved by 2 and 1 pixels adds
    // up to 3 and counts as a click; 3 and 1 make 4 and do not.
    if (e->type() == QEvent::MouseButtonPress && m->button() == Qt::LeftButton) press_ = at;
    if (e->type() == QEvent::MouseButtonRelease && m->button() == Qt::LeftButton &&
        (at - press_).manhattanLength() < 4)
        report_link_click(at);
    return false;
}

void TerWidget::report_link_click(QPoint viewport_point) {
    // The layout works in document coordinates, so the scroll offsets are added: y 20 in a view
    // scrolled down by 300 is 320 in the document.
    const QPoint in_document = viewport_point + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
    // An exact hit gives -1 away from the text, so a click on empty space beside a link is
    // ignored.
    const int position = text_document()->documentLayout()->hitTest(in_document, Qt::ExactHit);
    QString phrase, code;
    if (position < 0 || !hypertext_at(position, phrase, code)) return;
    // The message carries only the window's id. The caret is put on the link first, so that a
    // parent calling TerGetHypertext2 with line -1 gets the link that was clicked.
    QTextCursor c = textCursor();
    c.setPosition(position);
    setTextCursor(c);
    const Window parent = win_GetParent(window_);
    if (parent && win_HookEnabled(parent))
        deliver_from_screen(parent, ev_native(kTerHypertextMessage, 0, std::int64_t(window_.id)));
}

void TerWidget::keyPressEvent(QKeyEvent* e) {
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    if (!isReadOnly() && ctrl && e->key() == Qt::Key_K) {
        const Window parent = win_GetParent(window_);
        if (parent && win_HookEnabled(parent))
            deliver_from_screen(parent, ev_native(kTerLinkRequestMessage, kTerLinkRequestW, kTerLinkRequestL));
        // The key is consumed even when no parent is told, because QTextEdit would otherwise
        // delete to the end of the line on Ctrl+K.
        return;
    }
    if (!isReadOnly() && ctrl && e->key() == Qt::Key_S) {
        ter_save_document(window_, false);
        return;
    }
    QTextEdit::keyPressEvent(e);
}

// Clears the modified mark, so call it only when the text matches the file. Only a document window
// takes the name as its title.
void TerWidget::set_file(const std::string& name) {
    file = name;
    text_document()->setModified(false);
    if (win_Exists(window_) && (style_ & ter_DocumentWindow)) win_SetText(window_, document_title(name));
}

TerWidget& ter_widget(Window control) {
    // The cast gives null both for a missing canvas and for another kind of widget, so both raise
    // the same error.
    auto* widget = dynamic_cast<TerWidget*>(win_rec(control).canvas.data());
    if (!widget) raise_gui_error(kErrInvalidParameter, "window " + std::to_string(control.id) + " is not a rich-text control");
    return *widget;
}

}  // namespace platform
