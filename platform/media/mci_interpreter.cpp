// The command-string interpreter: the aliases of the open devices and the meaning of each word.
#include <QFileInfo>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <optional>
#include <vector>

#include "pagedb/run_error.h"
#include "platform/gui/clock.h"
#include "platform/gui/window.h"
#include "platform/host/host_lookup.h"
#include "platform/host/paths.h"
#include "platform/media/mci.h"
#include "platform/media/media_device.h"

namespace platform {

namespace {

// Owns the open devices, keyed by lower-cased alias. Erasing an entry destroys its device, so a
// reference taken from here lasts only as long as the entry does.
std::map<std::string, std::unique_ptr<MediaDevice>>& devices() {
    static std::map<std::string, std::unique_ptr<MediaDevice>> open;
    return open;
}

UnheardNotice& unheard_notice() {
    static UnheardNotice notice;
    return notice;
}

// An empty function means no log. It is tested before each use, because calling an empty
// std::function throws.
MediaLog& media_log() {
    static MediaLog log;
    return log;
}

// The character goes in as unsigned char because std::tolower is undefined for negative values,
// which bytes above 127 would be where char is signed.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// The words of a command: blank-separated, a quoted word runs to its closing quote (without the
// quotes). Nothing when a quote is not closed.
std::optional<std::vector<std::string>> words_of(const std::string& command) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < command.size()) {
        if (command[i] == ' ' || command[i] == '\t') {
            ++i;
            continue;
        }
        // A quote counts only at the start of a word: ab"c d" gives the two words ab"c and d". An
        // empty pair of quotes gives an empty word, and text right after a closing quote starts a
        // new word.
        if (command[i] == '"') {
            const std::size_t end = command.find('"', i + 1);
            if (end == std::string::npos) return std::nullopt;
            words.push_back(command.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        const std::size_t end = command.find_first_of(" \t", i);
        words.push_back(command.substr(i, end == std::string::npos ? std::string::npos : end - i));
        i = end == std::string::npos ? command.size() : end;
    }
    return words;
}

// Takes the whole word or nothing: "250" gives 250, while "250ms", "-5", an empty word and a
// number too large for 64 bits all give nothing.
std::optional<std::int64_t> integer_of(const std::string& word) {
    std::int64_t v = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    if (ec != std::errc() || end != word.data() + word.size() || v < 0) return std::nullopt;
    return v;
}

// The host file of a Windows name; nothing when it is no existing file.
std::optional<QString> existing_file(const std::string& name) {
    // Nothing may be raised out of a command, so a name whose conversion raises a RunError counts
    // as a file that is not there.
    try {
        const QString host = to_host_path(name);
        if (QFileInfo(host).isFile()) return host;
    } catch (const pagedb::RunError&) {
    }
    return std::nullopt;
}

struct Command {
    std::string verb;
    std::string alias;
    std::vector<std::string> rest;  // the words after the alias, lower-cased except file names
};

// Checks the words first and opens the device after that; the map gets its entry as the last step,
// so a failed open leaves no alias behind.
int open_device(const std::vector<std::string>& words) {
    // open <file|new> type <device> alias <name>
    std::string file, type, alias;
    // Starts after the file name, so a bare "open" passes through and gets its own error below. A
    // "type" or "alias" with no word after it falls to the else branch and is refused as a
    // keyword.
    for (std::size_t i = 2; i < words.size(); ++i) {
        const std::string w = lower(words[i]);
        if ((w == "type" || w == "alias") && i + 1 < words.size()) {
            (w == "type" ? type : alias) = lower(words[++i]);
        } else if (w != "wait" && w != "shareable") {
            return MCIERR_UNRECOGNIZED_KEYWORD;
        }
    }
    if (words.size() < 2) return MCIERR_MISSING_DEVICE_NAME;
    file = words[1];
    if (type.empty() || alias.empty()) return MCIERR_MISSING_PARAMETER;
    // "close all" means every device, so one with this alias could not be closed by itself.
    if (alias == "all") return MCIERR_UNRECOGNIZED_KEYWORD;
    if (devices().contains(alias)) return MCIERR_DEVICE_OPEN;
    const bool video = type == "avivideo" || type == "qtwvideo";
    if (type != "waveaudio" && type != "sequencer" && type != "mpegvideo" && !video) return MCIERR_INVALID_DEVICE_NAME;
    std::unique_ptr<MediaDevice> device;
    if (lower(file) == "new") {
        if (type != "waveaudio") return MCIERR_UNSUPPORTED_FUNCTION;
        device = clock_devices() ? open_clock_device({}) : open_recorder();
        if (!device) return MCIERR_HARDWARE;
    } else {
        // The file name keeps its case up to here, unlike type and alias.
        auto host = existing_file(file);
        if (!host) return MCIERR_FILE_NOT_FOUND;
        if (clock_devices()) device = open_clock_device(*host);
        else if (type == "sequencer") device = open_sequencer(*host);
        else device = open_player(*host, type != "waveaudio");
        const bool sound = type == "waveaudio" || type == "sequencer";
        const bool decoded = device != nullptr;
        if (!device && sound) device = open_unheard_device(*host, type == "sequencer");
        // A sound goes unheard in two ways: no player could open it, or one did but there is no
        // audio output. Clock devices count as heard, so they cause no notice.
        const bool heard = decoded && (clock_devices() || audio_output_exists());
        if (device && sound && !heard && unheard_notice()) unheard_notice()(file);
        if (!device) return MCIERR_FILE_NOT_FOUND;
    }
    devices()[alias] = std::move(device);
    return 0;
}

// "wait": the layer's pause until the device no longer plays or records.
void wait_for(const std::string& alias) {
    const auto it = devices().find(alias);
    if (it == devices().end()) return;
    // The length is read once, after playing has begun. A sound of 10000 ms is waited for at most
    // about 12000 ms, even if its mode never leaves "playing".
    const std::int64_t deadline = clock_Now() + it->second->length() + kWaitSlackMs;
    while (clock_Now() < deadline) {
        auto found = devices().find(alias);  // the pause may run events that close it
        if (found == devices().end()) return;
        const std::string mode = found->second->mode();
        if (mode != "playing" && mode != "recording") return;
        vpi_Sleep(kWaitStepMs);
    }
}

// All words are read and the range is checked before the device is touched, so a refused command
// leaves it playing as it was. A "from" or "to" without a value ends as an unrecognized keyword.
int play(MediaDevice& d, const Command& c) {
    std::optional<std::int64_t> from, to;
    bool wait = false;
    for (std::size_t i = 0; i < c.rest.size(); ++i) {
        const std::string& w = c.rest[i];
        if ((w == "from" || w == "to") && i + 1 < c.rest.size()) {
            auto v = integer_of(c.rest[++i]);
            if (!v) return MCIERR_BAD_INTEGER;
            (w == "from" ? from : to) = v;
        } else if (w == "wait") {
            wait = true;
        } else if (w != "window" && w != "notify") {
            return MCIERR_UNRECOGNIZED_KEYWORD;
        }
    }
    if (from && *from > d.length()) return MCIERR_OUTOFRANGE;
    d.play(from, to);
    // Must stay the last step: events run during the wait may close the device and leave `d`
    // dangling. That is why the wait gets the alias and not the reference.
    if (wait) wait_for(c.alias);
    return 0;
}

// `answer` is written only when the item is known, so after an error the reply stays empty.
int status(MediaDevice& d, const Command& c, std::string& answer) {
    if (c.rest.size() != 1) return MCIERR_MISSING_PARAMETER;
    const std::string& item = c.rest[0];
    if (item == "position") answer = std::to_string(d.position());
    else if (item == "length") answer = std::to_string(d.length());
    else if (item == "mode") answer = d.mode();
    else if (item == "ready") answer = "true";
    else if (item == "time") answer = "milliseconds";
    else return MCIERR_UNRECOGNIZED_KEYWORD;
    return 0;
}

int seek(MediaDevice& d, const Command& c) {
    if (c.rest.size() != 2 || c.rest[0] != "to") return MCIERR_MISSING_PARAMETER;
    // A target past the end is clamped, unlike "from" in play, which is refused: with a length of
    // 10000, "seek a to 12000" goes to 10000, but "play a from 12000" gives MCIERR_OUTOFRANGE.
    if (c.rest[1] == "start") d.seek(0);
    else if (c.rest[1] == "end") d.seek(d.length());
    else if (auto v = integer_of(c.rest[1])) d.seek(std::min(*v, d.length()));
    else return MCIERR_BAD_INTEGER;
    return 0;
}

// Checks the words and changes nothing, since positions are in milliseconds already.
int set(const Command& c) {
    // Only milliseconds are spoken: "set <alias> time format ms".
    const bool ms = c.rest.size() == 3 && c.rest[0] == "time" && c.rest[1] == "format" &&
                    (c.rest[2] == "ms" || c.rest[2] == "milliseconds");
    return ms ? 0 : MCIERR_UNSUPPORTED_FUNCTION;
}

int window(MediaDevice& d, const Command& c) {
    if (c.rest.size() != 2 || c.rest[0] != "handle") return MCIERR_MISSING_PARAMETER;
    auto id = integer_of(c.rest[1]);
    if (!id) return MCIERR_BAD_INTEGER;
    d.set_window(Window{static_cast<std::uint32_t>(*id)});
    return 0;
}

int close(const std::string& alias) {
    if (alias == "all") {
        // Destroyed outside the map: a device's end may run code that looks the map up.
        auto closing = std::move(devices());
        // A moved-from map is only guaranteed to be valid, not empty, so it is cleared explicitly.
        // The devices themselves end when `closing` goes out of scope. With nothing open this
        // still succeeds.
        devices().clear();
        return 0;
    }
    auto it = devices().find(alias);
    if (it == devices().end()) return MCIERR_INVALID_DEVICE_ID;
    // The same order for one device: its entry is gone before `device` is destroyed on return.
    auto device = std::move(it->second);
    devices().erase(it);
    return 0;
}

int run(const Command& c, std::string& answer) {
    // Comes before the lookup because "all" is no key of the map.
    if (c.verb == "close") return close(c.alias);
    auto it = devices().find(c.alias);
    if (it == devices().end()) return MCIERR_INVALID_DEVICE_ID;
    MediaDevice& d = *it->second;
    const auto& v = c.verb;
    if (v == "play") return play(d, c);
    if (v == "status") return status(d, c, answer);
    if (v == "seek") return seek(d, c);
    if (v == "set") return set(c);
    if (v == "window") return window(d, c);
    if (v == "put" || v == "where" || v == "realize") return 0;  // the picture always fills its window
    // The comma runs the call and then yields 0, as these calls return nothing. Record and delete
    // pass on the device's own code, which is MCIERR_UNSUPPORTED_FUNCTION unless the device
    // overrides them.
    if (v == "pause") return d.pause(), 0;
    if (v == "resume") return d.resume(), 0;
    if (v == "stop") return d.stop(), 0;
    if (v == "record") return d.record();
    if (v == "delete") return d.erase();
    return MCIERR_UNRECOGNIZED_COMMAND;
}

// Lets send refuse an unknown verb before it looks at the alias, so "jump nosuch" gives
// MCIERR_UNRECOGNIZED_COMMAND and not MCIERR_INVALID_DEVICE_ID. A new verb must be added here as
// well as where it is carried out.
const std::vector<std::string>& verbs() {
    static const std::vector<std::string> v = {"open",  "close", "play",   "status", "seek",  "set",    "window", "put",
                                               "where", "pause", "resume", "stop",   "record", "delete", "save", "realize"};
    return v;
}

int send(const std::string& command, std::string& answer) {
    auto words = words_of(command);
    if (!words) return MCIERR_MISSING_STRING_ARGUMENT;
    if (words->empty()) return MCIERR_UNRECOGNIZED_COMMAND;
    const std::string verb = lower((*words)[0]);
    if (std::find(verbs().begin(), verbs().end(), verb) == verbs().end()) return MCIERR_UNRECOGNIZED_COMMAND;
    if (verb == "open") return open_device(*words);
    if (words->size() < 2) return MCIERR_MISSING_DEVICE_NAME;
    const std::string alias = lower((*words)[1]);
    // Handled apart from run because its last word is a file name, and the loop below would lower
    // its case.
    if (verb == "save") {
        if (words->size() != 3) return MCIERR_MISSING_PARAMETER;
        auto it = devices().find(alias);
        if (it == devices().end()) return MCIERR_INVALID_DEVICE_ID;
        try {
            const int saved = it->second->save(to_host_path((*words)[2]));
            // The recording may have replaced a file that a page build found.
            forget_host_statuses();
            return saved;
        } catch (const pagedb::RunError&) {
            return MCIERR_FILE_NOT_SAVED;
        }
    }
    Command c{verb, alias, {}};
    // Lower-casing here lets the handlers compare with plain lower-case words, so "PLAY Song FROM
    // 100" works like "play song from 100".
    for (std::size_t i = 2; i < words->size(); ++i) c.rest.push_back(lower((*words)[i]));
    return run(c, answer);
}

}  // namespace

int mciSendStringA(const std::string& command, std::string* reply, std::size_t reply_length) {
    // Logged before it runs, so commands that fail are in the log too.
    if (media_log()) media_log()("mciSendStringA", command);
    std::string answer;
    const int code = send(command, answer);
    // A length of 4 cuts "10000" to "100", leaving room for the terminator a Windows caller
    // counts. Zero is handled apart because 0 - 1 would wrap round to the largest size and let the
    // whole answer through.
    if (reply) {
        *reply = reply_length == 0 ? std::string() : answer.substr(0, reply_length - 1);
    }
    return code;
}

void media_SetLog(MediaLog log) { media_log() = std::move(log); }

void media_SetUnheardNotice(UnheardNotice notice) { unheard_notice() = std::move(notice); }

// Gives code outside this file a way to the log, whose holder is local to it.
void media_log_call(const std::string& call, const std::string& argument) {
    if (media_log()) media_log()(call, argument);
}

}  // namespace platform
