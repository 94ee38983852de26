#include "platform/gui/standard_icons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <optional>

namespace platform {

namespace {

// A standard icon that asks the style for itself the first time it is used, with a copy of the
// style option it was asked with. The style and the widget are followed, so that an icon that
// outlives either asks the application's style, for no widget.
class DeferredIcon : public QIconEngine {
public:
    DeferredIcon(QStyle* style, QStyle::StandardPixmap which, const QStyleOption* option, const QWidget* widget)
        : style_(style), which_(which), widget_(widget) {
        if (!option) return;
        option_ = *option;
        option_->styleObject = nullptr;  // the object the option was filled from may go first
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("pelagrin-deferred-standard-icon"); }
    QIconEngine* clone() const override { return new DeferredIcon(*this); }

private:
    const QIcon& icon() {
        if (!icon_) {
            QStyle* style = style_ ? style_.data() : QApplication::style();
            icon_ = style->standardIcon(which_, option_ ? &*option_ : nullptr, widget_.data());
        }
        return *icon_;
    }

    QPointer<QStyle> style_;  // the style that makes the icon (the wrapped one)
    QStyle::StandardPixmap which_;
    QPointer<const QWidget> widget_;
    std::optional<QStyleOption> option_;
    std::optional<QIcon> icon_;
};

// The application's style, its standard icons deferred when asked for with no style option or
// a plain one, which the icon keeps a copy of. One asked for with an option of a kind of its own
// (a title bar's, a button's) is made at once: that option lives only for the call.
class DeferredStandardIcons : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
        if (option && option->type != QStyleOption::SO_Default) return QProxyStyle::standardIcon(which, option, widget);
        return QIcon(new DeferredIcon(baseStyle(), which, option, widget));
    }
};

}  // namespace

void standard_icons_Install() {
    QStyle* base = QStyleFactory::create(QApplication::style()->name());
    if (base) QApplication::setStyle(new DeferredStandardIcons(base));
}

}  // namespace platform
