// Construction of the school base: parameter sets, tables, query objects
// (the units BaseXiScoTables1-4 and BaseXiScoRequetes1-3 create them).
#include "school/base/BaseXiSco.h"

#include "school/base/CompteursVerrouillages.h"
#include "school/base/EntetesBaseSco.h"
#include "school/base/TachesAutoNebrix.h"
#include "school/queries/timetable/RequetesCacheRessourceOccupation.h"

namespace tessaron {

// The base class's sets are created first, then those of this base in list order.
void TBaseXiSco::CreerParametres() {
  TBaseXi::CreerParametres();
// The second list entry, when present, is pasted into a field name: X(Annee, Grille) becomes
// CreerNonCompte<TParametresAnnee>(FParametresGrille). The fields start null, so a set listed
// before its argument would be built with a null pointer.
#define TS_CREER_PARAMETRES_SCO(Nom, ...)                                                    \
  FParametres##Nom = CreerNonCompte<TParametres##Nom>(__VA_OPT__(FParametres##__VA_ARGS__)); \
  AjouterParametres(FParametres##Nom);
  TS_PARAMETRES_BASE_SCO(TS_CREER_PARAMETRES_SCO)
#undef TS_CREER_PARAMETRES_SCO
}

void TBaseXiSco::CreerTables() {
  // The four parts run in list order, because a table takes its links from the tables and sets
  // already created.
  CreerTables1();
  CreerTables2();
  CreerTables3();
  CreerTables4();
}

TBaseXiSco::TBaseXiSco(int32_t AGenreBase) : TBaseXi(AGenreBase) {}
TBaseXiSco::~TBaseXiSco() = default;

void TBaseXiSco::CreerRequetes() {
  TBaseXi::CreerRequetes();
  // Both fields are filled before the query objects are created, since a query may receive them as
  // arguments.
  FGenresAssoc = GenresAssoc();
  // The address of the base's own list is kept, not a copy of it.
  FTablesBase = &Tables();
  CreerRequetes1();
  CreerRequetes2();
}

std::vector<const TClasse*> TBaseXiSco::TablesAPurger() {
  return {&TXiCoordonnees::ClasseStatique(),           &TXiAuthentifiant::ClasseStatique(),
          &TXiContraintesProfesseur::ClasseStatique(), &TXiContraintesClasse::ClasseStatique(),
          &TXiContenuDeCours::ClasseStatique(),        &TXiTravailAFaire::ClasseStatique()};
}

TCompteursVerrouillagesNebrix* TBaseXiSco::GetCompteursVerrouillages() const {
  // The qualification is needed: the bare name would find this method, which takes no argument,
  // instead of the namespace function.
  return tessaron::GetCompteursVerrouillages(this);
}
// Registered by its creator (the server registers its container of tasks).
TTachesAutoNebrix* TBaseXiSco::GetTachesAuto() const {
  // The cast is unchecked and relies on the object being registered under its own class; a null
  // result stays null.
  return static_cast<TTachesAutoNebrix*>(GetObjetDeClasse(TTachesAutoNebrix::ClasseStatique()));
}

TypeInfosNiveauTransaction TBaseXiSco::CreerInfosNiveauTransaction() {
  TypeInfosNiveauTransaction r = TBaseXi::CreerInfosNiveauTransaction();
  // The inherited entries stay first and those of the counters are moved in after them. With no
  // counters registered, the inherited list is returned unchanged.
  if (TCompteursVerrouillagesNebrix* c = GetCompteursVerrouillages())
    for (auto& i : c->CreateInfosRollback()) r.push_back(std::move(i));
  return r;
}

}  // namespace tessaron
