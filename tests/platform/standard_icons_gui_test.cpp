// The application's standard icons: the same pixels as the style's own, made only when used, so
// that a frame's menu bar and toolbar are made without loading Qt's image format plug-ins.
#include <link.h>

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolBar>
#include <cstring>
#include <initializer_list>
#include <memory>

#include "tests/platform/gui_fixture.h"

namespace {

// Whether a shared object of Qt's image format plug-ins is loaded in this process.
bool image_plugins_loaded() {
    bool found = false;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            if (info->dlpi_name && std::strstr(info->dlpi_name, "/imageformats/")) *static_cast<bool*>(data) = true;
            return 0;
        },
        &found);
    return found;
}

QImage pixels(const QIcon& icon, QIcon::Mode mode) { return icon.pixmap(QSize(16, 16), mode).toImage(); }

}  // namespace

using StandardIcons = GuiTest;

// Run alone, as ctest runs each test: the check of the plug-ins needs a process that has read
// no picture of another format yet.
TEST_F(StandardIcons, AFramesBarsAreMadeWithoutTheImagePluginsAndItsIconsAreTheStylesOwn) {
    ASSERT_FALSE(image_plugins_loaded()) << "an earlier step of this process read a picture";
    {
        QMainWindow frame;
        frame.menuBar()->addMenu(QStringLiteral("File"));
        frame.addToolBar(QStringLiteral("Strumenti"));
        EXPECT_FALSE(image_plugins_loaded());
    }

    // A style of the kind the application's wraps, made anew: its icons are made at once.
    const auto* wrapper = qobject_cast<QProxyStyle*>(QApplication::style());
    ASSERT_TRUE(wrapper);
    const std::unique_ptr<QStyle> own(QStyleFactory::create(wrapper->baseStyle()->name()));
    ASSERT_TRUE(own);
    QStyleOption plain;
    for (const QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
          QStyle::SP_TitleBarCloseButton, QStyle::SP_MessageBoxWarning, QStyle::SP_DialogOkButton}) {
        SCOPED_TRACE(int(which));
        for (const QStyleOption* option : std::initializer_list<const QStyleOption*>{nullptr, &plain}) {
            const QIcon deferred = QApplication::style()->standardIcon(which, option);
            const QIcon direct = own->standardIcon(which, option);
            EXPECT_EQ(deferred.isNull(), direct.isNull());
            EXPECT_EQ(deferred.availableSizes(), direct.availableSizes());
            for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled})
                EXPECT_EQ(pixels(deferred, mode), pixels(direct, mode));
        }
    }
}
