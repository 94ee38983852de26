/*
 * Starts the authoring program in a fixed order: resources are registered before the icon, the
 * accelerators and the frame's menu are asked for by number, and install_shell runs before the
 * frame exists. The frame's result is returned.
 */
#include "shell/program_entry.h"

#include "platform/gui/accel.h"
#include "platform/gui/app.h"
#include "platform/gui/app_icon.h"
#include "resources/accelerators.h"
#include "shell/resource_registration.h"
#include "shell/services.h"
#include "shell/shell_install.h"
#include "shell/task_window.h"

namespace shell {

namespace {

// The program's icon, which the about box shows too.
constexpr int kProgramIcon = 9012;

}  // namespace

int avvio_programma() {
    platform::app_Ensure();
    register_program_resources();
    platform::app_SetIcon(kProgramIcon);
    platform::accel_Load(resources::kAcceleratorTable);
    install_shell();
    using namespace platform;
    return vpi_Init({wsf_TitleBar, wsf_Minimize, wsf_Maximize, wsf_Maximized, wsf_Close}, Handler(task_win_eh), 10695,
                    "Pelagrin", "Pelagrin");
}

}  // namespace shell
