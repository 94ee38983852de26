#pragma once
// The cache folder of web mode and the fetches that fill it. The server is the one of the last
// URL split (`server_path_file`). A fetch runs on the event loop; what follows it (running a link,
// building the page again, comparing a polled page) runs when its answer reaches the page window
// that asked, and only when the file arrived whole: a failed fetch leaves the cache as it was and
// the page unchanged, and the pupil told. A page (a ".pag" name) takes its name in the cache only
// once it reads as a page: one that does not (cut short by a server's wrong length) is dropped,
// the cache keeping what it held, and the reader gets the note of a page link that cannot be
// opened. Names are kept in the cache by their bare name: a name holding a folder separator, a
// drive colon or "..", or naming no file, is never fetched nor written.
#include <functional>
#include <optional>
#include <string>

#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"
#include "zureduv/web_names.h"

namespace zureduv {

using platform::Window;

// The program folder + "cache\".
std::string cartella_cache();

// True when `file` is a file of the cache folder (a page fetched in web mode).
bool nella_cache(const std::string& file);

// The course's own path of a file: for a file of the cache folder, its bare name in the program
// folder, of which the cache folder is a part; any other file as it is.
std::string nel_corso(const std::string& file);

// With web mode off, the cache folder is left for the course's own folder (the program folder, of
// which the cache folder is a part) when it is the current folder: the relative links of a page
// fetched in web mode then lead where the course's own links lead.
void lascia_la_cartella_cache();

// dividi_url, and replaces `server_path_file` by the server split. Another server or folder than
// the last one forgets the files the last one could not give.
std::optional<Server> converti_url_path(const std::string& url);

// True when the server of the moment could not give the file of this bare name to a page's build:
// the lookup then takes the local road for it.
bool manca_sul_server(const std::string& name);

// The server of the last split, when one was split.
std::optional<Server> server_corrente();

// What runs when a fetch has brought its file.
enum class Seguito {
    azione,        // the action string of the argument on the window
    ridisegna,     // the window builds its page again (a picture arrived)
    confronto,     // the polled page of the argument is compared and shown when it changed
    ricostruisci,  // the window builds its page again, its trees and rich-text boxes made anew
};

// What the reader is doing while a lookup may miss a file in web mode, which decides what follows
// the file's fetch: a page build of a window (the window builds its page again when the file
// arrives), the steps of that build that make trees and rich-text boxes (made once per visit,
// so they are made anew), or an action string run on a window (a page it links to is fetched and
// the action runs again when the page arrives, showing it where the link shows it from the disk).
enum class Lavoro { costruzione, controlli, collegamento };

// Runs `body` as `lavoro` on `w` (`action`: the action string of a link): the innermost work
// under way is the one a fetch started meanwhile follows.
void durante(Lavoro lavoro, Window w, const std::string& action, const std::function<void()>& body);

// True while an action string runs on `w` (durante with Lavoro::collegamento).
bool collegamento_in_corso(Window w);

// The fetch of a file that a lookup did not find (its bare name), from the server of the last
// split, for the innermost work under way: a page of a link runs the link again on its window; a
// file of a window's build builds it again (off screen: the main page window's); anything else
// builds the main page window's page again.
void scarica_mancante(const Server& server, const std::string& name);

// Starts fetching host + remote into the cache file `name` (a bare name) for window `w`; false
// when the name is refused or the fetch cannot start. One fetch of a name at a time: a name being
// fetched is not asked for again (true). A fetch that runs an action supersedes the window's
// earlier ones (lascia_i_collegamenti).
bool scarica(Window w, const std::string& host, const std::string& remote, const std::string& name, Seguito then,
             const std::string& argument = "");

// The fetch-if-missing of a page or picture: runs `action` on `w` at once when the cache holds
// `name`, else fetches server path + name and runs it when the file arrived. False for a refused
// name.
bool dopo_scaricamento(Window w, const Server& server, const std::string& name, const std::string& action);

// Stops every fetch under way (web mode switched off) and forgets them.
void ferma_scaricamenti();

// Stops and forgets the fetches of `w` whose answer would run an action (a link's page): a later
// link on the same window supersedes them, so that the page last asked for is the one shown.
void lascia_i_collegamenti(Window w);

// The page window's clause that takes the answer of a fetch. A failed fetch is told, once, with
// what the pupil can do (a poll once until a poll succeeds); a file of a page's build that did not
// come is taken from the local road, and its window builds again to show it.
bool risposta_scaricamento(Window w, const platform::Event& e);

// The page window's clause that stops and forgets the fetches whose follow-up is no longer
// wanted, so that none answers late and none keeps a later fetch of its file from starting: when
// the window is destroyed, every fetch it asked for; when it builds a page other than the one it
// showed as a fetch began (its page was left), that fetch, a poll excepted. Before each build with
// web mode off, the cache folder is left (lascia_la_cartella_cache). Never takes the event.
bool scaricamenti_lasciati(Window w, const platform::Event& e);

}  // namespace zureduv
