// The school base's tables, part 2 of the list: each created with its
// arguments, kept in its reference and added to the base before the next.
#include "school/base/BaseXiScoTablesSpeciales.h"

namespace tessaron {

void TBaseXiSco::CreerTables2() {
#define TS_CREER_TABLE_SCO(Nom, ...)                                               \
  FXi##Nom = TFabriqueTableSco<TXi##Nom __VA_OPT__(, ) __VA_ARGS__>::Creer(*this); \
  AjouterTable(FXi##Nom);
  TS_TABLES_BASE_SCO_2(TS_CREER_TABLE_SCO)
#undef TS_CREER_TABLE_SCO
}

}  // namespace tessaron

TS_INSTANCIER_DESCRIPTIONS_TABLES_SCO(TS_TABLES_BASE_SCO_2)
