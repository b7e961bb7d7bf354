// The correspondence tables of an import and the class table of the
// national pupil import.
#include "school/exchange/TraitementImportCorrespondances.h"

#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_DivisionGEP.h"

namespace tessaron {

// Holds an import's correspondence rows in memory and turns them into text for display. Filling
// the class table selects divisions from the base and adds one row for each, numbered by rank, and
// the sort index gives the rows back in that order. Titles, modes and names are worked out on each
// call from the row and the base as they are then, so an edited mode or destination shows without
// any stored text to refresh. The check on a possible destination reads both the base's classes
// and the rows already present.
TS_RESOURCESTRING(RS_CorrespondanceColonneCourtSource, u"SIECLE");
TS_RESOURCESTRING(RS_CorrespondanceColonneCourtDest, u"KIV\r\nCorres.");
TS_RESOURCESTRING(RS_CorrespondanceColonneLongSource, u"Données issues de SIECLE");
TS_RESOURCESTRING(RS_CorrespondanceColonneLongDest, u"Correspondance KIV");
TS_RESOURCESTRING(RS_CorrespondanceSansCorrespondance, u"Sans Correspondance");
TS_RESOURCESTRING(RS_CorrespondanceAvecCorrespondance, u"Avec Correspondance");
TS_RESOURCESTRING(RS_CorrespondanceAvecCreation, u"Avec Création");
TS_RESOURCESTRING(RS_CorrespondanceClasseColonneCourtSource, u"SIECLE\r\nCla.");
TS_RESOURCESTRING(RS_CorrespondanceClasseColonneLongSource, u"Données issues de SIECLE\r\nClasse");
TS_RESOURCESTRING(RS_CorrespondanceAucune, u"Aucune");
TS_RESOURCESTRING(RS_CorrespondanceIgnorerClasse, u"Ignorer cette classe");
TS_RESOURCESTRING(RS_CorrespondanceAjouterClasse, u"Ajouter cette classe");
TS_RESOURCESTRING(RS_CorrespondanceClasse, u"classe");
TS_RESOURCESTRING(RS_CorrespondanceClasses, u"classes");

TXiAffichageCorrespondance_Import::TXiAffichageCorrespondance_Import() {
  FIndexSourceDest = DeclarerIndex(false, {u"NumeroSource", u"NumeroDest"});
  // Has to accept equal keys: the rows Remplir adds all carry the destination 0.
  FIndexDest = DeclarerIndex(false, {u"NumeroDest"});
  // The table passes itself as context, which is how the static comparison reaches
  // SurComparerChampTri. That function is read at each comparison, so changing it while rows are
  // present would mix two orders in one index.
  FIndexTri = TIndexComparaison_::CreateParFonction(this, DeclIndex(false), &ComparerChampTri, this,
                                                    {GetInfosChamps().GetInfoChamp(u"ChampTri")});
}

int TXiAffichageCorrespondance_Import::ComparerChampTri(const void* AContexte, const void* A,
                                                        const void* B, int) {
  const auto* t = static_cast<const TXiAffichageCorrespondance_Import*>(AContexte);
  const int32_t a = static_cast<const TypeCorrespondance_Import*>(A)->ChampTri;
  const int32_t b = static_cast<const TypeCorrespondance_Import*>(B)->ChampTri;
  if (t->SurComparerChampTri) return t->SurComparerChampTri(a, b);
  // Compared rather than subtracted: with a = -2147483648 and b = 1, a - b would overflow int32_t.
  return a < b ? -1 : a > b ? 1 : 0;
}

uint32_t TXiAffichageCorrespondance_Import::AjouterLigne(int32_t AChampTri, uint32_t ANumeroSource,
                                                         uint32_t ANumeroDest,
                                                         TypeModeCorrespondance AMode) {
  TypeCorrespondance_Import r;
  ValeursParDefaut(r);
  r.ChampTri = AChampTri;
  r.NumeroSource = ANumeroSource;
  r.NumeroDest = ANumeroDest;
  r.Mode = AMode;
  return CreerArticle(r);
}

std::vector<uint32_t> TXiAffichageCorrespondance_Import::ListerLignes() {
  return FIndexTri->ListeNumeros();
}

std::vector<uint32_t> TXiAffichageCorrespondance_Import::ListerParDestination(
    uint32_t ANumeroDest) {
  TypeCorrespondance_Import LCle;
  // The one field FIndexDest sorts on, so the rest of the key keeps its defaults. Passing 0 finds
  // the rows without a destination.
  LCle.NumeroDest = ANumeroDest;
  return FIndexDest->ChercherNumeros(&LCle, 1);
}

void TXiAffichageCorrespondance_Import::FixerTousLesModes(TypeModeCorrespondance AMode) {
  // ListerLignes returns its own vector of numbers, so modifying rows in the loop does not disturb
  // the iteration.
  for (uint32_t n : ListerLignes()) {
    TypeCorrespondance_Import r = Article(n);
    // Rows already in the mode are not written again.
    if (r.Mode == AMode) continue;
    r.Mode = AMode;
    Modifier(n, r);
  }
}

UString TXiAffichageCorrespondance_Import::LibelleColonneCourt(
    TypeColCorrespondance_Import AColonne) const {
  return Charger(AColonne == TypeColCorrespondance_Import::LibelleSource
                     ? RS_CorrespondanceColonneCourtSource
                     : RS_CorrespondanceColonneCourtDest);
}

UString TXiAffichageCorrespondance_Import::LibelleColonneLong(
    TypeColCorrespondance_Import AColonne) const {
  return Charger(AColonne == TypeColCorrespondance_Import::LibelleSource
                     ? RS_CorrespondanceColonneLongSource
                     : RS_CorrespondanceColonneLongDest);
}

UString TXiAffichageCorrespondance_Import::LibelleTypeModeCorrespondance(
    TypeModeCorrespondance AMode) const {
  switch (AMode) {
    case TypeModeCorrespondance::SansCorrespondance:
      return Charger(RS_CorrespondanceSansCorrespondance);
    case TypeModeCorrespondance::AvecCorrespondance:
      return Charger(RS_CorrespondanceAvecCorrespondance);
    case TypeModeCorrespondance::AvecCreation:
      break;
  }
  // Reached by AvecCreation through its break, and by a value outside the enumeration.
  return Charger(RS_CorrespondanceAvecCreation);
}

UString TXiAffichageCorrespondance_Import::LibelleMode(uint32_t ALigne) const {
  // Goes through the virtual method, so a derived table that renames the modes is followed here
  // too.
  return LibelleTypeModeCorrespondance(Article(ALigne).Mode);
}

TXiAffichageCorrespondanceClasse_Import::TXiAffichageCorrespondanceClasse_Import(
    TBaseXiSco* ABase, uint32_t ANumeroEtablissementBase)
    : FBase(ABase),
      FNumeroEtablissementBase(ANumeroEtablissementBase),
      FLibelleElement(Charger(RS_CorrespondanceClasse)),
      FLibelleElements(Charger(RS_CorrespondanceClasses)) {}

// A null AFiltre keeps all the divisions, while an empty set keeps none. Rows are only added and
// ranks restart at 0, so a second call on a filled table would list the same divisions twice.
void TXiAffichageCorrespondanceClasse_Import::Remplir(const TypeEnsembleCardinal* AFiltre) {
  TXiDivisionGEP* D = FBase->XiDivisionGEP();
  TXiClasse* C = FBase->XiClasse();
  int32_t LRang = 0;
  // The establishment's divisions, whole ones by name.
  for (uint32_t d : D->ListerParEtablissementBase(FNumeroEtablissementBase)) {
    if (AFiltre && !AFiltre->Contains(d)) continue;
    // A division that already has a class needs no matching. Skipped divisions use no rank: of A,
    // B (a part) and C, A gets 0 and C gets 1.
    if (D->Article(d).Partie || C->PremiereClasseDeDivisionGEP(d) != 0) continue;
    // Creation is the starting mode, so a row left unedited asks for a new class.
    AjouterLigne(LRang++, d, 0, TypeModeCorrespondance::AvecCreation);
  }
}

void TXiAffichageCorrespondanceClasse_Import::RemplirAvecToutesLesDivisions() {
  Remplir(nullptr);
}

void TXiAffichageCorrespondanceClasse_Import::RemplirAvecDivisions(
    const TypeEnsembleCardinal& ADivisions) {
  Remplir(&ADivisions);
}

bool TXiAffichageCorrespondanceClasse_Import::DestinationPossible(uint32_t AClasse) {
  TXiClasse* C = FBase->XiClasse();
  if (AClasse == C->NumeroClasseVide()) return false;
  // Without the restriction the class is not looked up, so a number that matches no class is
  // accepted too.
  if (!RestreindreDestinations) return true;
  const TypeClasse* c = C->TrouverArticle(AClasse);
  // Rows count whatever their mode: once a row has destination 12, class 12 is refused for the
  // others and for that row itself, even if its mode no longer uses the destination.
  return c && c->NumeroDivisionGEP == 0 && ListerParDestination(AClasse).empty();
}

UString TXiAffichageCorrespondanceClasse_Import::LibelleColonneCourt(
    TypeColCorrespondance_Import AColonne) const {
  switch (AColonne) {
    case TypeColCorrespondance_Import::LibelleSource:
      return Charger(RS_CorrespondanceClasseColonneCourtSource);
    case TypeColCorrespondance_Import::LibelleDest:
      return Charger(RS_CorrespondanceColonneCourtDest);
  }
  return {};
}

UString TXiAffichageCorrespondanceClasse_Import::LibelleColonneLong(
    TypeColCorrespondance_Import AColonne) const {
  switch (AColonne) {
    case TypeColCorrespondance_Import::LibelleSource:
      return Charger(RS_CorrespondanceClasseColonneLongSource);
    case TypeColCorrespondance_Import::LibelleDest:
      return Charger(RS_CorrespondanceColonneLongDest);
  }
  return {};
}

UString TXiAffichageCorrespondanceClasse_Import::LibelleSource(uint32_t ALigne) const {
  const TypeDivisionGEP* d = FBase->XiDivisionGEP()->TrouverArticle(Article(ALigne).NumeroSource);
  return d ? d->Nom : Charger(RS_CorrespondanceAucune);
}

UString TXiAffichageCorrespondanceClasse_Import::LibelleDest(uint32_t ALigne) const {
  const TypeCorrespondance_Import& r = Article(ALigne);
  // The mode decides before the destination: a row in AvecCreation that still carries a NumeroDest
  // shows the creation text, not that class's name.
  switch (r.Mode) {
    case TypeModeCorrespondance::SansCorrespondance:
      return Charger(RS_CorrespondanceIgnorerClasse);
    case TypeModeCorrespondance::AvecCorrespondance:
      break;
    case TypeModeCorrespondance::AvecCreation:
      return Charger(RS_CorrespondanceAjouterClasse);
  }
  const TypeClasse* c = FBase->XiClasse()->TrouverArticle(r.NumeroDest);
  return c ? c->Nom : Charger(RS_CorrespondanceAucune);
}

}  // namespace tessaron
