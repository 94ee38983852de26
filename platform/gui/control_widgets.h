#pragma once
// The Qt widgets behind dialog controls. Internal to the layer.
#include <QWidget>
#include <string>

#include "platform/gui/resources.h"

namespace platform {

// Makes the widget of control `desc` of `dialog` inside `parent`. Its signals become
// e_control events to the dialog.
QWidget* make_control_widget(const ControlDesc& desc, Window dialog, QWidget* parent);

// The text a control shows (an edit's contents, a button's caption, a combo's edit text).
std::string control_text(QWidget* widget);
void set_control_text(QWidget* widget, const std::string& text);

}  // namespace platform
