// Feeds web mode what a link, a pupil and a server hand it: the first line of the input is a URL
// to split and an address typed for a synchronisation, the second a name to keep in the cache, the rest a page's body as fetched into the cache and
// then loaded as the page. A split URL must give a file the cache can keep and a path with no
// way out of its folder; a typed address taken must be an HTTP URL that splits, with no blank
// inside; a kept name must be bare; the body must load to facts or a RunError,
// and the facts loaded must write to text that loads again to the same facts.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "pagedb/databases.h"
#include "pagedb/run_error.h"
#include "pagedb/term_text.h"
#include "zureduv/web_names.h"

namespace {

std::string_view next_line(std::string_view& rest) {
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    return line;
}

void check_url(const std::string& url) {
    const auto server = zureduv::dividi_url(url);
    if (!server) return;
    if (server->path.find("..") != std::string::npos || server->path.find('\\') != std::string::npos) __builtin_trap();
    if (server->file.empty() || server->file.find('/') != std::string::npos) __builtin_trap();
}

void check_typed(const std::string& typed) {
    const auto url = zureduv::url_digitato(typed);
    if (!url) return;
    if (url->size() < 8 || !url->ends_with('>') || !zureduv::dividi_url(*url)) __builtin_trap();
    for (std::size_t i = 0; i < 7; ++i)
        if (std::tolower(static_cast<unsigned char>((*url)[i])) != "http://"[i]) __builtin_trap();
    for (const char c : *url)
        if (static_cast<unsigned char>(c) <= ' ') __builtin_trap();
}

void check_name(const std::string& name) {
    const auto kept = zureduv::nome_in_cache(name);
    if (kept && (kept->empty() || kept->find_first_of("\\/:") != std::string::npos || kept->find("..") != std::string::npos))
        __builtin_trap();
}

void check_page(std::string_view body) {
    pagedb::Database page(std::make_unique<pagedb::Type>(pagedb::database_pagina().kinds()));
    try {
        pagedb::load_text(page, body);
    } catch (const pagedb::RunError&) {
        // a page whose line fails keeps the facts of the lines before it
    }
    const std::string written = pagedb::database_to_text(page);
    pagedb::Database again(std::make_unique<pagedb::Type>(page.kinds()));
    pagedb::load_text(again, written);  // raises, uncaught, when the written text does not read
    if (pagedb::database_to_text(again) != written) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    const std::string url(next_line(rest));
    check_url(url);
    check_typed(url);
    check_name(std::string(next_line(rest)));
    check_page(rest);
    return 0;
}
