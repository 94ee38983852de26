#pragma once
// The reset tables of the working state, as data: each step names a fact kind of one store and
// what happens to its facts. Steps run in table order. A value step follows the single-valued
// rule (remove every fact of the kind, then add the value at the front); an add step only adds
// at the front, so its kind accumulates one fact per run.
#include <string_view>
#include <utility>
#include <vector>

#include "pagedb/fact_store.h"
#include "pagedb/term.h"

namespace pagedb {

// The stores the resets touch.
enum class Store { pagina, stato, animazione };
Database& store(Store s);

struct ResetStep {
    enum class Op {
        remove,  // remove every fact of the kind
        set,     // remove every fact of the kind, then add kind(value...) at the front
        add,     // add kind(value...) at the front, keeping the older facts
    };
    ResetStep(Store s, std::string_view k, Op o = Op::remove, std::vector<Term> v = {})
        : store(s), kind(k), op(o), value(std::move(v)) {}

    Store store;
    std::string_view kind;
    Op op;
    std::vector<Term> value;  // the fact's arguments, for set and add
};
using ResetTable = std::vector<ResetStep>;

// Working facts removed before a page is saved (cancella_tutto_bene), and after them (ancora).
const ResetTable& table_cancella_tutto_bene();
const ResetTable& table_ancora();
// The defaults of the state database; `font` is the binary of the default drawing font.
ResetTable table_rimetti_tutto(const Term& font);
// The defaults of a page window; `window` is its handle term.
ResetTable table_rimetti_tutto1(const Term& window);
// The page content removed before a page file is loaded.
const ResetTable& table_cancella_il_cancellabile();
// The facts a page window's create step sets before it runs rimetti_tutto1.
ResetTable table_page_window_create(const Term& window);

// Runs the steps in order.
void run_reset(const ResetTable& table);

}  // namespace pagedb
