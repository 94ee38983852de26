/*
 * Sets the application-wide window icon from a registered image; an id with no registered icon
 * leaves the current one unchanged.
 */
#include "platform/gui/app_icon.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include "platform/gui/app.h"
#include "platform/gui/resources.h"

namespace platform {

void app_SetIcon(int icon_id) {
    app_Ensure();
    if (res_HasIcon(icon_id)) QApplication::setWindowIcon(QIcon(QPixmap::fromImage(res_IconImage(icon_id))));
}

}  // namespace platform
