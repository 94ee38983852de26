#include "platform/gui/help.h"

#include <QDebug>

#include "platform/host/codepage.h"

namespace platform {

namespace {

std::vector<HelpRequest>& requests() {
    static std::vector<HelpRequest> r;
    return r;
}

}  // namespace

void vpi_ShowHelp(const std::string& file) { vpi_ShowHelpContext(file, 0); }

void vpi_ShowHelpContext(const std::string& file, int context) {
    requests().push_back(HelpRequest{file, context});
    qInfo().noquote() << "help:" << from_cp1252(file) << "context" << context;
}

const std::vector<HelpRequest>& help_Requests() { return requests(); }

}  // namespace platform
