// The school base's tables, part 3 of the list: each created with its
// arguments, kept in its reference and added to the base before the next.
#include "school/base/BaseXiScoTablesSpeciales.h"

namespace tessaron {

void TBaseXiSco::CreerTables3() {
#define TS_CREER_TABLE_SCO(Nom, ...)                                               \
  FXi##Nom = TFabriqueTableSco<TXi##Nom __VA_OPT__(, ) __VA_ARGS__>::Creer(*this); \
  AjouterTable(FXi##Nom);
  TS_TABLES_BASE_SCO_3(TS_CREER_TABLE_SCO)
#undef TS_CREER_TABLE_SCO
}

}  // namespace tessaron

TS_INSTANCIER_DESCRIPTIONS_TABLES_SCO(TS_TABLES_BASE_SCO_3)
