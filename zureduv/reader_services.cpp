#include "zureduv/reader_services.h"

namespace zureduv {

// Every slot gets a callable, because calling an empty `std::function` throws
// `std::bad_function_call`.
ReaderServices standin_reader_services() {
    ReaderServices s;
    s.procedura_stampa = [](Window) {};
    s.scrivi_informaz = [](Window, const std::string&, const platform::Rct&) {};
    s.http_library = [](bool) {};
    s.sincronizza = [](Window, bool, bool) { return false; };
    s.sincronizza_realplayer = [](Window) { return false; };
    s.pagina_vicina_web = [](Window, const std::string&) { return false; };
    s.grafico = [](Window, const std::string&) { return false; };
    s.presentazione = [](Window) { return false; };
    s.passo_presentazione = [](Window, int) { return false; };
    s.cancella_tim = [](Window) {};
    s.presentazione_auto = [](Window, const std::string&) { return false; };
    return s;
}

ReaderServices& reader_services() {
    // Built on the first call and returned by reference, so a slot assigned by an install function
    // is seen by all later callers.
    static ReaderServices table = standin_reader_services();
    return table;
}

}  // namespace zureduv
