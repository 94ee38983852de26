#pragma once
// The names of web mode: the bare names the cache keeps and the server, path and file of a URL.
// No GUI and no state: web_cache.h keeps the server last split.
#include <optional>
#include <string>

namespace zureduv {

// The server of a URL: host (with its port, when given), path from the first "/" after the host
// up to and including the last "/", and the file name after it.
struct Server {
    std::string host;
    std::string path;
    std::string file;
};

// `name` when it is a bare file name the cache can keep; nothing otherwise.
std::optional<std::string> nome_in_cache(const std::string& name);

// `s` reversed, character by character.
std::string inv(const std::string& s);

// Splits "http://host/path/file>"; nothing for a URL of another shape (no "//", no "/" after the
// host, no closing ">", no file name) and for a path holding ".." or a backslash.
std::optional<Server> dividi_url(const std::string& url);

// The synchronisation URL of an address typed for F5 or F6 (">" appended, as dividi_url takes it):
// the blanks around it dropped, and "http://" put before an address that names no scheme, as
// "server:8000/corso/pagina.pag" is typed. Nothing for an address that names no file of an HTTP
// server: another scheme, no host, a port that is no number, a blank or control character inside,
// or a shape that dividi_url refuses.
std::optional<std::string> url_digitato(const std::string& typed);

}  // namespace zureduv
