// Stored form of a course rendering: Booleans as property values, option
// sets as one-byte set values, the content order as numbered integers.
#include "school/exchange/RenduCours.h"

#include <memory>

#include "foundation/noyau/Format.h"
#include "foundation/serialisation/Proprietes.h"

namespace tessaron {

namespace {

// Saves and restores which course elements are shown, how they are shown and in what order,
// through a property tree with dotted keys. The helpers here write and read one switch, one option
// set or one order key, and the two large methods chain them. Writing and reading share no list of
// keys, so a key changed in one method must be changed in the other. Reading passes current values
// as defaults, so the state before LireProps matters.
UString CleEltRenduCours(UStringView ANom, int32_t APosition) {
  return Format(u"%s.Elt_%d", {ANom, APosition});
}

// Puts an empty tree at ANom, so it has to run before the keys below ANom are written; run later,
// it would put an empty tree in their place.
void NouveauSousArbreRenduCours(TProprietes& AProps, UStringView ANom) {
  AProps.Affecter(ANom, std::make_shared<TProprietes>());
}

template <class E>
void EcrireEnsembleRenduCours(TProprietes& AProps, UStringView ACle, const E& AEnsemble) {
  // Stops the build if an enumeration outgrows the stored byte. TypeRenduProf, with values 0 to 6,
  // needs seven bits and still fits; a ninth value would need a second byte and change the stored
  // form.
  static_assert(E::NombreOctets == 1);
  AProps.AffecterSet(ACle, AEnsemble.Octets(), 1);
}

template <class E>
void LireEnsembleRenduCours(const TProprietes& AProps, UStringView ACle, E& AEnsemble) {
  static_assert(E::NombreOctets == 1);
  // Fills the set in place through its byte, so no copy or assignment follows.
  AProps.GetSet(ACle, AEnsemble.Octets(), 1);
}

// Passes the current switch as the default, so an absent key changes nothing. The style is not
// part of the stored form and keeps its value.
void LireActifRenduCours(const TProprietes& AProps, UStringView ACle, TypeRenduInfoCours& AInfo) {
  AInfo.Actif = AProps.Get(ACle, AInfo.Actif);
}

template <class E, class V>
void MettreRenduCours(E& AEnsemble, V AElt, bool AVal) {
  // Touches one option and keeps the others: with {impAffProfNom}, adding impAffProfPrenom leaves
  // both in the set. Options that contradict each other are not sorted out here.
  if (AVal)
    AEnsemble.Inclure(AElt);
  else
    AEnsemble.Exclure(AElt);
}

}  // namespace

void TOrdresNodeTreeControlSCO::EcrireProps(TProprietes& AProps, UStringView ANom) const {
  // Returns before the sub-tree is made, so an entry already stored under ANom stays as it was.
  if (Count() == 0) return;
  NouveauSousArbreRenduCours(AProps, ANom);
  for (int32_t p = 0; p < Count(); ++p)
    AProps.Affecter(CleEltRenduCours(ANom, p), int32_t(GetElement(p)));
}

void TOrdresNodeTreeControlSCO::LireProps(const TProprietes& AProps, UStringView ANom) {
  // Reads a whole candidate order before changing anything, so each early return leaves the
  // current order intact.
  if (!AProps.ProprieteExiste(ANom)) return;
  const auto LSousArbre = AProps.GetAvecException(ANom).VProprietes();
  // Rejects an entry that is no tree, and a tree of another size: with 22 positions, a tree
  // holding 21 entries is ignored. Together with the key check in the loop, this also rules out
  // foreign entries.
  if (!LSousArbre || LSousArbre->NbProprietes() != Count()) return;
  TOrdresNodeTreeControl LNouvel(Count());
  for (int32_t p = 0; p < Count(); ++p) {
    const UString LCle = CleEltRenduCours(ANom, p);
    if (!AProps.ProprieteExiste(LCle)) return;
    // The key was just found, so -1 is a mere fallback. The numbers are not checked for range or
    // duplicates.
    LNouvel.SetElement(p, AProps.Get(LCle, int32_t(-1)));
  }
  // Reached once the last position is read; an exception raised by Get on the way leaves the order
  // as it was.
  Copie(LNouvel);
}

// Starts from the identity order: position 0 shows element 0 (eccMatiere), position 6 element 6
// (eccSalle), up to position 21.
TRenduCoursSCO::TRenduCoursSCO() {
  for (int32_t i = 0; i < NombreElementsContenuCours; ++i) FOrdreContenu.SetElement(i, i);
}

// Not a return to the constructor's state: FMatiere, for instance, starts switched on and ends
// here switched off.
void TRenduCoursSCO::Effacer() {
  for (TypeRenduInfoCours* e :
       {&FMatiere, &FProfesseur, &FClasseGroupePartie, &FSalle, &FGroupe, &FAutresClassesGroupes,
        &FSite, &FAlternance, &FPonderation, &FLibelleCours, &FEffectif, &FMemo,
        &FDateClotureNotation, &FPresident, &FPersonnel, &FEleve, &FResponsable, &FDesiderata})
    e->Actif = false;
  FAvecClasseEleve = false;
  FAvecSiteTous = false;
  FAvecSiteSalle = false;
  // Assigning replaces the whole set, so an impAffCode chosen earlier is dropped.
  FRenduMatiere = {impAffLibelle};
  FRenduProf = {impAffProfNom};
  FRenduClasseGroupePartie = {};
  FRenduPresident = {};
  FRenduPersonnel = {};
  FRenduEleve = {};
  FRenduResponsable = {};
}

void TRenduCoursSCO::MettreRenduMatiere(TypeOptionRenduMatiere AElt, bool AVal) {
  MettreRenduCours(FRenduMatiere, AElt, AVal);
}
void TRenduCoursSCO::MettreRenduProf(TypeOptionRenduProf AElt, bool AVal) {
  MettreRenduCours(FRenduProf, AElt, AVal);
}
void TRenduCoursSCO::MettreRenduClasseGroupePartie(TypeOptionRenduClasseGroupePartie AElt,
                                                   bool AVal) {
  MettreRenduCours(FRenduClasseGroupePartie, AElt, AVal);
}
void TRenduCoursSCO::MettreRenduPresident(TypeOptionRenduPers AElt, bool AVal) {
  MettreRenduCours(FRenduPresident, AElt, AVal);
}
void TRenduCoursSCO::MettreRenduEleve(TypeOptionRenduPers AElt, bool AVal) {
  MettreRenduCours(FRenduEleve, AElt, AVal);
}
void TRenduCoursSCO::MettreRenduResponsable(TypeOptionRenduPers AElt, bool AVal) {
  MettreRenduCours(FRenduResponsable, AElt, AVal);
}
void TRenduCoursSCO::MettreRenduPersonnel(TypeOptionRenduPers AElt, bool AVal) {
  MettreRenduCours(FRenduPersonnel, AElt, AVal);
}

// Writes the switches and sets even when they hold their defaults, so a later reading does not
// depend on the defaults then in force. Some switches sit under "<name>.Actif", others such as
// "Memo" directly under the element's name.
void TRenduCoursSCO::EcrireProps(TProprietes& AProps) const {
  NouveauSousArbreRenduCours(AProps, u"Matiere");
  AProps.Affecter(u"Matiere.Actif", FMatiere.Actif);
  EcrireEnsembleRenduCours(AProps, u"Matiere.Rendu", FRenduMatiere);
  NouveauSousArbreRenduCours(AProps, u"Professeur");
  AProps.Affecter(u"Professeur.Actif", FProfesseur.Actif);
  EcrireEnsembleRenduCours(AProps, u"Professeur.Rendu", FRenduProf);
  NouveauSousArbreRenduCours(AProps, u"ClasseGroupePartie");
  AProps.Affecter(u"ClasseGroupePartie.Actif", FClasseGroupePartie.Actif);
  EcrireEnsembleRenduCours(AProps, u"ClasseGroupePartie.Rendu", FRenduClasseGroupePartie);
  AProps.Affecter(u"ClasseEleve", FAvecClasseEleve);
  AProps.Affecter(u"Salle.Actif", FSalle.Actif);
  AProps.Affecter(u"AutresClassesGroupes", FAutresClassesGroupes.Actif);
  AProps.Affecter(u"Site.Actif", FSite.Actif);
  AProps.Affecter(u"Site.Tous", FAvecSiteTous);
  AProps.Affecter(u"Alternance", FAlternance.Actif);
  AProps.Affecter(u"Ponderation", FPonderation.Actif);
  AProps.Affecter(u"LibelleCours", FLibelleCours.Actif);
  AProps.Affecter(u"Effectif", FEffectif.Actif);
  AProps.Affecter(u"Memo", FMemo.Actif);
  AProps.Affecter(u"DateClotureNotation", FDateClotureNotation.Actif);
  AProps.Affecter(u"Desiderata", FDesiderata.Actif);
  AProps.Affecter(u"President.Actif", FPresident.Actif);
  EcrireEnsembleRenduCours(AProps, u"President.Rendu", FRenduPresident);
  AProps.Affecter(u"Eleve.Actif", FEleve.Actif);
  EcrireEnsembleRenduCours(AProps, u"Eleve.Rendu", FRenduEleve);
  AProps.Affecter(u"Responsable.Actif", FResponsable.Actif);
  EcrireEnsembleRenduCours(AProps, u"Responsable.Rendu", FRenduResponsable);
  AProps.Affecter(u"Personnel.Actif", FPersonnel.Actif);
  EcrireEnsembleRenduCours(AProps, u"Personnel.Rendu", FRenduPersonnel);
  FOrdreContenu.EcrireProps(AProps, u"OrdreContenu");
}

// Merges the tree into the present state instead of resetting first; for a result that depends on
// the tree alone, start from a known state.
void TRenduCoursSCO::LireProps(const TProprietes& AProps) {
  LireActifRenduCours(AProps, u"Matiere.Actif", FMatiere);
  LireEnsembleRenduCours(AProps, u"Matiere.Rendu", FRenduMatiere);
  LireActifRenduCours(AProps, u"Professeur.Actif", FProfesseur);
  LireEnsembleRenduCours(AProps, u"Professeur.Rendu", FRenduProf);
  LireActifRenduCours(AProps, u"ClasseGroupePartie.Actif", FClasseGroupePartie);
  LireEnsembleRenduCours(AProps, u"ClasseGroupePartie.Rendu", FRenduClasseGroupePartie);
  FAvecClasseEleve = AProps.Get(u"ClasseEleve", FAvecClasseEleve);
  LireActifRenduCours(AProps, u"Salle.Actif", FSalle);
  LireActifRenduCours(AProps, u"AutresClassesGroupes", FAutresClassesGroupes);
  LireActifRenduCours(AProps, u"Site.Actif", FSite);
  FAvecSiteTous = AProps.Get(u"Site.Tous", FAvecSiteTous);
  LireActifRenduCours(AProps, u"Alternance", FAlternance);
  LireActifRenduCours(AProps, u"Ponderation", FPonderation);
  LireActifRenduCours(AProps, u"LibelleCours", FLibelleCours);
  LireActifRenduCours(AProps, u"Effectif", FEffectif);
  LireActifRenduCours(AProps, u"Memo", FMemo);
  LireActifRenduCours(AProps, u"DateClotureNotation", FDateClotureNotation);
  LireActifRenduCours(AProps, u"Desiderata", FDesiderata);
  LireActifRenduCours(AProps, u"President.Actif", FPresident);
  LireEnsembleRenduCours(AProps, u"President.Rendu", FRenduPresident);
  LireActifRenduCours(AProps, u"Eleve.Actif", FEleve);
  LireEnsembleRenduCours(AProps, u"Eleve.Rendu", FRenduEleve);
  LireActifRenduCours(AProps, u"Responsable.Actif", FResponsable);
  LireEnsembleRenduCours(AProps, u"Responsable.Rendu", FRenduResponsable);
  LireActifRenduCours(AProps, u"Personnel.Actif", FPersonnel);
  LireEnsembleRenduCours(AProps, u"Personnel.Rendu", FRenduPersonnel);
  FOrdreContenu.LireProps(AProps, u"OrdreContenu");
}

// Numbers 3, 4 and 13 to 21 are valid in the content order but give nullptr, so a caller walking
// FOrdreContenu must test the result. The pointer refers to a field of this object and lives no
// longer than it.
const TypeRenduInfoCours* TRenduCoursSCO::InfoElement(int32_t AElement) const {
  switch (AElement) {
    case eccMatiere:
      return &FMatiere;
    case eccProfesseur:
      return &FProfesseur;
    case eccClasseGroupePartie:
      return &FClasseGroupePartie;
    case eccAutresClassesGroupes:
      return &FAutresClassesGroupes;
    case eccSalle:
      return &FSalle;
    case eccSite:
      return &FSite;
    case eccPonderation:
      return &FPonderation;
    case eccAlternance:
      return &FAlternance;
    case eccLibelleCours:
      return &FLibelleCours;
    case eccEffectif:
      return &FEffectif;
    case eccMemo:
      return &FMemo;
    default:
      return nullptr;
  }
}

}  // namespace tessaron
