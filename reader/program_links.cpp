// Program, sound-file and reader-only actions.
#include "reader/program_links.h"

#include "pagedb/tokens.h"
#include "platform/gui/common_dialogs.h"
#include "platform/host/codepage.h"
#include "platform/host/paths.h"
#include "platform/host/process.h"
#include "render/picture_files.h"
#include "shell/error_sink.h"
#include "shell/file_location.h"
#include "shell/media_calls.h"
#include "shell/window_teardown.h"

namespace reader {

namespace {

const char* const kAutoNote =
    "Questa procedura \xE8 attivata solo nel ZUREDUV. Lancia 'zureduv.exe' per verificarne il funzionamento.";

std::string host_name(const std::string& windows_name) {
    return platform::to_cp1252(platform::to_host_path(windows_name));
}

}  // namespace

std::optional<std::string> prendi_drive_suono(const std::string& lower_name) {
    static const std::pair<const char*, const char*> kDevices[] = {
        {".wav", "waveaudio"},  {".au", "MPEGVideo"},   {".snd", "MPEGVideo"}, {".aif", "MPEGVideo"},
        {".aiff", "MPEGVideo"}, {".aifc", "MPEGVideo"}, {".mp3", "MPEGVideo"}, {".rmi", "sequencer"},
        {".mid", "sequencer"}};
    for (const auto& [extension, device] : kDevices)
        if (lower_name.find(extension) != std::string::npos) return std::string(device);
    return std::nullopt;
}

bool run_program(Window, const std::string& action) {
    const std::string rest = action.substr(5);
    const auto semicolon = rest.find(';');
    if (semicolon == std::string::npos) return false;
    const std::string document = rest.substr(semicolon + 1);
    // Only a program that exists is started; a page cannot make the system run a bare name found
    // on the search path.
    auto program = render::trova_file(rest.substr(0, semicolon));
    auto found_document = document.empty() ? std::optional<std::string>("") : shell::tentativi(document);
    if (!program || !found_document) return false;
    shell::se_non_destroy();
    std::vector<std::string> arguments;
    if (!found_document->empty()) arguments.push_back(host_name(*found_document));
    return shell::trap([&] { platform::start_program(*program, arguments); });
}

bool reader_only(Window, const std::string&) {
    platform::dlg_Note(kAutoNote);
    return true;
}

bool sound_file(Window, const std::string& action) {
    shell::mciSendStringA("close sound");
    auto found = shell::tentativi(action);
    if (!found) return false;
    const std::string lower = pagedb::fold_case(*found);
    auto device = prendi_drive_suono(lower);
    // The name is one quoted word of the command; a name holding a quote cannot be one, and its
    // rest would be read as further words of the command.
    if (!device || lower.find('"') != std::string::npos) return false;
    shell::mciSendStringA("open \"" + lower + "\" type " + *device + " alias sound");
    shell::mciSendStringA("play sound");
    return true;
}

}  // namespace reader
