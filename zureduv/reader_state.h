#pragma once
// The facts only the reader program keeps: web mode and its synchronisation, the marks of the
// result charts and the chart window. They sit in a store of their own so that the shared state
// database keeps the kinds both programs declare.
#include "pagedb/fact_store.h"

namespace zureduv {

// connessione(string): "attiva" (web mode) or "inattiva"; assegna_url(string Url, integer
// Connection); parametri_per_realplayer(integer, string LocalFile, string RemoteFile);
// voti_per_grafico(real): one mark per scored answer; distintivo_grafico(string);
// finestra_grafico(window); finestra_del_testo(integer, window). The folder slide show:
// numero_assegnato_timer_immagini(integer) the picture shown, nome_directory(string) its folder,
// parametri_img_da_dir(Sound, Title, Subtitle, Effect, Ritardo, Pixel, Seconds),
// attiva_loop_o_no(string), timer_dir(window, long) the slide timer,
// pagina_della_presentazione(window, string Page) the page a show covers in its window. The
// hypertext viewer:
// finestra_ipertestuale_uno(window, window), never recorded. Web mode: server_path_file(string
// Host, string Path, string File): the server of the last URL split; scaricamento(integer Fetch,
// window, string Name, string Then, string Argument, string Page): a fetch under way, what follows
// it and the page its window showed when it began;
// timer_web(window, integer Timer): the polling timer of the automatic synchronisation;
// sondaggio_illeggibile(string Text): the last polled text that could not be read as a page, told
// once; lavoro_in_corso(string Kind, window, string Action): what the reader is doing while a
// lookup may start a fetch, the innermost first (web_cache.h); mancante_sul_server(string Name): a
// file of a page's build that the server of the moment could not give, which the local road
// finds instead; sondaggio_fallito(string Name): the polled page could not be fetched, told once
// until a poll brings it.
pagedb::Database& database_lettore();

// True while web mode is on (`connessione` "attiva").
bool web_mode();
// Sets `connessione` to "attiva" or "inattiva".
void set_web_mode(bool on);

}  // namespace zureduv
