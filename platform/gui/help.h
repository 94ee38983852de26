#pragma once
// Help. The program's help file is the project's own: a text file (Windows-1252) of topics, each
// beginning with a line "@@ N Title", N being the topic's context number; the lines up to the
// next such line are the topic's text. Topic 0 is the contents. A help request opens the help
// window ("Guida di Pelagrin") at the topic of its context: the contents, with a link to every
// topic, when the file has no topic of that number. Requests are also recorded, and the help
// window's topic can be read back.
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct HelpRequest {
    std::string file;  // as the program names it
    int context = 0;   // 0: the contents
};

struct HelpTopic {
    int context = 0;
    std::string title;  // Windows-1252, as every text of the program
    std::string text;
};

void vpi_ShowHelp(const std::string& file);
void vpi_ShowHelpContext(const std::string& file, int context);
const std::vector<HelpRequest>& help_Requests();

// The topics of a help file's text, in file order.
std::vector<HelpTopic> help_ParseTopics(const std::string& file_text);
// The topic the help window shows, while it is shown.
std::optional<HelpTopic> help_ShownTopic();
// Closes the help window (as Esc does).
void help_Close();

}  // namespace platform
