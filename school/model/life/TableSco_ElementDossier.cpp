// The school-life events attached to dossiers.
#include "school/model/life/TableSco_ElementDossier.h"

#include "school/model/core/TablesScoCommun.h"

namespace tessaron {

// --- TXiElementDossier_Base

TXiElementDossier_Base::TXiElementDossier_Base(TXiDossier* ADossiers, TXiPunition* APunitions,
                                               TXiSanction* ASanctions)
    : FDossiers(ADossiers), FPunitions(APunitions), FSanctions(ASanctions) {
  // Each index serves one list below: by dossier, by event, and by dossier within a kind. The last
  // two start with the genre, so a search on them must set it.
  FIndex[0] = CreerIndex(false, {u"NumeroDossier"});
  FIndex[1] = CreerIndex(false, {u"GenreElement", u"NumeroElement"});
  FIndex[2] = CreerIndex(false, {u"GenreElement", u"NumeroDossier"});
}

void TXiElementDossier_Base::DeclarerReferencements() {
  TXiSco<TypeElementDossier>::DeclarerReferencements();
  if (FDossiers) DeclarerReference({u"NumeroDossier"}, FDossiers, false);
  // NumeroElement has no meaning without GenreElement, which selects the table it is checked
  // against.
  DeclarerReferenceParGenre(InfoType<TypeGenreElementDossier>(), false, false, u"GenreElement",
                            {u"NumeroElement"});
}

// --- TXiElementDossier

std::vector<uint32_t> TXiElementDossier::ListerParDossier(uint32_t ADossier) {
  TypeElementDossier LCle;
  LCle.NumeroDossier = ADossier;
  // The key's genre keeps its default, GE_Absence, but this index does not contain that field, so
  // elements of all kinds are returned.
  return FIndex[0]->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiElementDossier::ListerParElement(uint32_t ANumeroElement,
                                                          TypeGenreElementDossier AGenre) {
  TypeElementDossier LCle;
  LCle.GenreElement = AGenre;
  LCle.NumeroElement = ANumeroElement;
  return FIndex[1]->ChercherNumeros(&LCle, 2);
}

std::vector<uint32_t> TXiElementDossier::ListerParDossierEtGenre(uint32_t ADossier,
                                                                 TypeGenreElementDossier AGenre) {
  TypeElementDossier LCle;
  LCle.GenreElement = AGenre;
  LCle.NumeroDossier = ADossier;
  return FIndex[2]->ChercherNumeros(&LCle, 2);
}

std::vector<uint32_t> TXiElementDossier::DossiersDElement(uint32_t ANumeroElement,
                                                          TypeGenreElementDossier AGenre) {
  std::vector<uint32_t> LResultat;
  for (uint32_t n : ListerParElement(ANumeroElement, AGenre))
    LResultat.push_back(TrouverArticle(n)->NumeroDossier);
  // The elements come in index order, not dossier order: dossiers 8 then 3 are returned as 3, 8.
  return EnEnsemble(std::move(LResultat));
}

// Adds one entry per matching element and does not sort, so a dossier holding the event through
// two elements appears twice. Without a dossiers table the object cannot be read and the result is
// empty.
std::vector<uint32_t> TXiElementDossier::DossiersDElementAvecObjet(uint32_t ANumeroElement,
                                                                   TypeGenreElementDossier AGenre,
                                                                   uint32_t AObjet) {
  std::vector<uint32_t> LResultat;
  for (uint32_t n : ListerParElement(ANumeroElement, AGenre)) {
    const uint32_t d = TrouverArticle(n)->NumeroDossier;
    const TypeDossier* r = FDossiers ? FDossiers->TrouverArticle(d) : nullptr;
    if (r && r->NumeroObjetDossier == AObjet) LResultat.push_back(d);
  }
  return LResultat;
}

bool TXiElementDossier::GetPublicationWeb(uint32_t ANumero) const {
  // This flag belongs to the element and is read independently of the dossier's own
  // PublicationWeb.
  const TypeElementDossier* r = TrouverArticle(ANumero);
  return r && r->PublicationWeb;
}

// Works in two steps: the element must first fit its dossier, then the dossier's elements are
// counted. An unknown element, an unknown dossier or a table built without dossiers gives false.
bool TXiElementDossier::EstSeulElementDuDossier(uint32_t ANumero) {
  const TypeElementDossier* e = TrouverArticle(ANumero);
  // The condition groups as (e && FDossiers), so a non-null d implies a non-null e; the switch
  // below reads e on that basis.
  const TypeDossier* d = e && FDossiers ? FDossiers->TrouverArticle(e->NumeroDossier) : nullptr;
  if (!d) return false;
  bool LCoherent = false;
  switch (e->GenreElement) {
    // An absence has no object to compare, so it fits any dossier.
    case GE_Absence:
      LCoherent = true;
      break;
    case GE_Punition: {
      const TypePunition* p = FPunitions ? FPunitions->TrouverArticle(e->NumeroElement) : nullptr;
      // The punishment must exist and share the dossier's object: object 4 in a dossier of object
      // 6 gives false, even for a lone element. Without a punishments table the answer is also
      // false; sanctions follow the same rule.
      LCoherent = p && p->NumeroObjetDossier == d->NumeroObjetDossier;
      break;
    }
    case GE_Sanction: {
      const TypeSanction* s = FSanctions ? FSanctions->TrouverArticle(e->NumeroElement) : nullptr;
      LCoherent = s && s->NumeroObjetDossier == d->NumeroObjetDossier;
      break;
    }
    // Other kinds leave LCoherent false, so they never count as the sole element.
    default:
      break;
  }
  if (!LCoherent) return false;
  // An absenteeism dossier counts its absences alone: one absence beside two punishments still
  // gives 1.
  if (d->GenreCategorieDossier == CD_Absenteisme)
    return ListerParDossierEtGenre(e->NumeroDossier, GE_Absence).size() == 1;
  // Here all kinds count and the element itself is among them, so 1 means that nothing else is
  // attached.
  return ListerParDossier(e->NumeroDossier).size() == 1;
}

}  // namespace tessaron
