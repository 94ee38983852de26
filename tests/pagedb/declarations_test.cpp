/*
 * Pins the numbering of the page and state databases, so that a kind added, removed or moved in a
 * declaration fails here. Names are looked up to give numbers, and the numbers are then used to
 * ask for the roles and the argument count of a kind. The page database is also walked from 1 to
 * 170, which catches kinds that the tables do not list.
 */
#include <gtest/gtest.h>

#include <set>

#include "pagedb/databases.h"

namespace pagedb {
namespace {

// The 41 page-content kinds with their kind numbers: the order of the lines of a page file.
const std::pair<int, const char*> kContentKinds[] = {
    {1, "avanzamento"}, {2, "ricorda_pagine"}, {3, "automatic_tollbar"}, {11, "lista_rif"},
    {12, "sfondo"}, {13, "immagini_assolute"}, {14, "testo_semplice"}, {16, "midi"},
    {36, "provvisorio"}, {38, "metti_suono"}, {39, "animazione_sfondo"}, {54, "panorama"},
    {63, "drag"}, {69, "prima_volta_di_animazioni_mie"}, {82, "p_collegati"}, {83, "pulsanti"},
    {88, "coordinate"}, {89, "coordinate_vr"}, {90, "coordinate_figlia"}, {92, "animazione_mia"},
    {115, "elenco_alberi"}, {117, "tabella"}, {118, "tabelle"}, {135, "sprite"}, {136, "sprite1"},
    {137, "oggetto_g"}, {147, "disegni"}, {148, "forme_l"}, {149, "file_avi"}, {150, "p_animati"},
    {151, "file_rtf"}, {152, "bottoni"}, {153, "move"}, {154, "suoni"}, {155, "controlli_pagina"},
    {156, "stream_suoni"}, {157, "stream_immagini"}, {158, "stream_pagine"}, {159, "stream_pagine_key"},
    {160, "testo_incorporato"}, {170, "timer_pagina"},
};

// Works in both directions: the table's names must give its numbers, and then every number must be
// content exactly when the table has it. A kind wrongly marked as content therefore fails even
// though no line of the table mentions it.
TEST(PageDatabaseDeclaration, ContentKindsStandAtTheirNumbersAndNoOthersAreContent) {
    const Database& db = database_pagina();
    // Asserted first, because the walk below uses 170 as its bound and asks for the kind at each
    // number up to it.
    ASSERT_EQ(db.kind_count(), 170);
    std::set<int> content;
    for (auto [number, name] : kContentKinds) {
        EXPECT_EQ(db.kind_number(name), number) << name;
        content.insert(number);
    }
    for (int n = 1; n <= 170; ++n) EXPECT_EQ(is_content_kind(n), content.count(n) == 1) << db.kind(n).name;
}

// Roles are bits joined with |, and they are compared for equality, so both a lost role and an
// extra one fail. Kind 116, for example, must have kA and kB and nothing else, with 7 arguments.
TEST(PageDatabaseDeclaration, WorkingKindsStandAtTheirNumbersWithTheirRemovalSteps) {
    const struct {
        int number;
        const char* name;
        unsigned roles;
        std::size_t arity;
    } cases[] = {
        {4, "tipo_di_controllo", kB, 1},          {9, "prima_volta_apri", kS, 1},
        {17, "finestra_controllo", kW, 1},        {22, "rettangolo_stretch", kB, 2},
        {25, "rettangolo_stretch_p", kB, 2},      {40, "dialogo", kA, 1},
        {56, "timervr", kA, 2},                   {57, "timervr1", kA, 2},
        {67, "finestra_figlia_img", kA | kW, 2},  {116, "coordinate_tabella", kA | kB, 7},
        {122, "finestra_figlia_per_avi", kB | kW, 3}, {125, "prima_volta_di_update", kA | kB, 1},
        {162, "posizionev", kA, 3},               {163, "posizioneo", kA, 3},
        {169, "puntoverticaletesto", kB, 1},
    };
    const Database& db = database_pagina();
    for (const auto& c : cases) {
        EXPECT_EQ(db.kind_number(c.name), c.number) << c.name;
        EXPECT_EQ(page_kind_roles(c.number), c.roles) << c.name;
        EXPECT_EQ(db.kind(c.number).args.size(), c.arity) << c.name;
    }
    // Covers the kinds that the table leaves out: a value of 0 would mean a kind without a role in
    // any removal step.
    for (int n = 1; n <= 170; ++n) EXPECT_NE(page_kind_roles(n), 0u) << n;
}

// Checks sample points instead of the full list. A kind inserted near the start would move
// "struttura_unica" from 62 to 63, while the total and the last two numbers guard the end.
TEST(StateDatabaseDeclaration, HoldsItsKindsInGroupOrder) {
    const Database& db = database_stato();
    EXPECT_EQ(db.kind_count(), 150);
    EXPECT_EQ(db.kind_number("spedito"), 1);
    EXPECT_EQ(db.kind_number("prima_volta_delle_immagini"), 22);
    EXPECT_EQ(db.kind_number("struttura_unica"), 62);
    EXPECT_EQ(db.kind(db.kind_number("struttura_unica")).args.size(), 8u);
    EXPECT_EQ(db.kind(db.kind_number("c_forme")).args.size(), 8u);
    EXPECT_EQ(db.kind_number("ritardo_per_up"), 149);
    EXPECT_EQ(db.kind_number("testo_semplice_aperto"), 150);
}

}  // namespace
}  // namespace pagedb
