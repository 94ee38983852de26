#pragma once
// Help. The program's help file is in a format that has no viewer here, so a help request is
// recorded (and written to the log); the entries can be read back.
#include <string>
#include <vector>

namespace platform {

struct HelpRequest {
    std::string file;  // as the program names it
    int context = 0;   // 0: the contents
};

void vpi_ShowHelp(const std::string& file);
void vpi_ShowHelpContext(const std::string& file, int context);
const std::vector<HelpRequest>& help_Requests();

}  // namespace platform
