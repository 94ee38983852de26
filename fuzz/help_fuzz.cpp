// Feeds arbitrary bytes to the reader of the help file's topics as the file's text. Every topic
// must come from a topic line and hold no line end at the ends of its text, and the topics'
// titles and texts together must be no longer than the file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/gui/help.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::size_t total = 0;
    for (const platform::HelpTopic& topic : platform::help_ParseTopics(text)) {
        if (!topic.text.empty() && (topic.text.front() == '\n' || topic.text.back() == '\n')) __builtin_trap();
        if (topic.title.find_first_of("\r\n") != std::string::npos) __builtin_trap();
        total += topic.title.size() + topic.text.size();
    }
    if (total > size) __builtin_trap();
    return 0;
}
