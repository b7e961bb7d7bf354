// The national services of the staging data.
#include "school/model/structure/TableSco_ServiceGEP.h"

#include <algorithm>

namespace tessaron {

// Stores the national services of the staging data and finds them by establishment, teacher,
// subject, modality, discipline or group. Each search fills the leading fields of a key record and
// passes the number of fields to compare to an index that begins with them. The lists hold article
// numbers, not records. A group is known by its genre and its number together, and the lists by
// group are put back in creation order.
TXiServiceGEP_Base::TXiServiceGEP_Base(TXiClientServeur_* ADisciplinesGEP,
                                       TXiClientServeur_* AEtablissementsBase,
                                       TXiClientServeur_* /*AGroupes*/,
                                       TXiClientServeur_* AMatieresGEP,
                                       TXiClientServeur_* AModalitesGEP,
                                       TXiClientServeur_* AProfesseursGEP)
    : FDisciplinesGEP(ADisciplinesGEP),
      FEtablissementsBase(AEtablissementsBase),
      FMatieresGEP(AMatieresGEP),
      FModalitesGEP(AModalitesGEP),
      FProfesseursGEP(AProfesseursGEP) {
  FIndexMatiereGroupe = CreerIndex(false, {u"NumeroMatiere", u"GenreGroupe", u"NumeroGroupe"});
  // Two services may not share all seven fields. Discipline and Matricule are not among them, so
  // services that differ only there count as duplicates.
  FIndexCle = CreerIndex(
      true, {u"NumeroEtablissement", u"NumeroProfesseur", u"GenreGroupe", u"NumeroGroupe",
             u"NumeroMatiere", u"NumeroModalite", u"ModaliteDElection"});
  FIndexEtablissementMatricule = CreerIndex(false, {u"NumeroEtablissement", u"Matricule"});
  FIndexMatiereModaliteGroupe = CreerIndex(
      false,
      {u"NumeroMatiere", u"NumeroModalite", u"GenreGroupe", u"NumeroGroupe", u"ModaliteDElection"});
  FIndexDiscipline = CreerIndex(false, {u"NumeroDiscipline"});
  FIndexGroupe = CreerIndex(false, {u"GenreGroupe", u"NumeroGroupe"});
  FIndexModalite = CreerIndex(false, {u"NumeroModalite"});
  FIndexProfesseur = CreerIndex(false, {u"NumeroProfesseur"});
}

void TXiServiceGEP_Base::DeclarerReferencements() {
  TXiSco<TypeServiceGEP>::DeclarerReferencements();
  // The last argument tells whether the field may be none: a service may lack a discipline or a
  // teacher, but not an establishment, a subject or a modality.
  if (FDisciplinesGEP) DeclarerReference({u"NumeroDiscipline"}, FDisciplinesGEP, true);
  if (FEtablissementsBase) DeclarerReference({u"NumeroEtablissement"}, FEtablissementsBase, false);
  if (FMatieresGEP) DeclarerReference({u"NumeroMatiere"}, FMatieresGEP, false);
  if (FModalitesGEP) DeclarerReference({u"NumeroModalite"}, FModalitesGEP, false);
  if (FProfesseursGEP) DeclarerReference({u"NumeroProfesseur"}, FProfesseursGEP, true);
  // What NumeroGroupe refers to depends on GenreGroupe: number 5 as a group and number 5 as a
  // division are different things.
  DeclarerReferenceParGenre(InfoType<TypeGenreGroupeServiceGEP>(), false, false, u"GenreGroupe",
                            {u"NumeroGroupe"});
}

uint32_t TXiServiceGEP::GetNumeroParCle(uint32_t AEtablissement, uint32_t AProfesseurGEP,
                                        TypeGenreGroupeServiceGEP AGenre, uint32_t AGroupe,
                                        uint32_t AMatiereGEP, uint32_t AModaliteGEP,
                                        TypeModaliteDElection AModaliteDElection) {
  TypeServiceGEP LCle;
  LCle.NumeroEtablissement = AEtablissement;
  LCle.NumeroProfesseur = AProfesseurGEP;
  LCle.GenreGroupe = AGenre;
  LCle.NumeroGroupe = AGroupe;
  LCle.NumeroMatiere = AMatiereGEP;
  LCle.NumeroModalite = AModaliteGEP;
  LCle.ModaliteDElection = AModaliteDElection;
  // The count 7 covers the whole index, so the match is exact and, the index being unique, single.
  // A field added to the index must be set here too and the count raised.
  return IndexCle()->Chercher(&LCle, 7);
}

TCardinalDynArray TXiServiceGEP::ListerParEtablissementBase(uint32_t AEtablissement) {
  TypeServiceGEP LCle;
  LCle.NumeroEtablissement = AEtablissement;
  // Only the establishment is compared; Matricule, second in the index, orders the result.
  return IndexEtablissementMatricule()->ChercherNumeros(&LCle, 1);
}

TCardinalDynArray TXiServiceGEP::ListerParMatiere(uint32_t AMatiereGEP) {
  TypeServiceGEP LCle;
  LCle.NumeroMatiere = AMatiereGEP;
  // This index rather than the one on subject and group orders the services of a subject by
  // modality first, then by group.
  return IndexMatiereModaliteGroupe()->ChercherNumeros(&LCle, 1);
}

TCardinalDynArray TXiServiceGEP::ListerParDiscipline(uint32_t ADisciplineGEP) {
  TypeServiceGEP LCle;
  LCle.NumeroDiscipline = ADisciplineGEP;
  return IndexDiscipline()->ChercherNumeros(&LCle, 1);
}

TCardinalDynArray TXiServiceGEP::ListerParModalite(uint32_t AModaliteGEP) {
  TypeServiceGEP LCle;
  LCle.NumeroModalite = AModaliteGEP;
  return IndexModalite()->ChercherNumeros(&LCle, 1);
}

TCardinalDynArray TXiServiceGEP::ListerParProfesseurGEP(uint32_t AProfesseurGEP) {
  TypeServiceGEP LCle;
  LCle.NumeroProfesseur = AProfesseurGEP;
  // For 0 this looks up the services without a teacher, since the field may be none.
  return IndexProfesseur()->ChercherNumeros(&LCle, 1);
}

// Article numbers are reused after a deletion: the Ident, given at
// creation, gives the creation order.
TCardinalDynArray TXiServiceGEP::ListerParGenreGroupe(TypeGenreGroupeServiceGEP AGenre,
                                                      uint32_t AGroupe) {
  TypeServiceGEP LCle;
  LCle.GenreGroupe = AGenre;
  LCle.NumeroGroupe = AGroupe;
  // Both fields are compared, so a division and a group with the same number do not mix.
  TCardinalDynArray r = IndexGroupe()->ChercherNumeros(&LCle, 2);
  // If article 3 has Ident 40 and article 8 has Ident 12, the result is 8 then 3.
  std::stable_sort(r.begin(), r.end(),
                   [this](uint32_t a, uint32_t b) { return Article(a).Ident < Article(b).Ident; });
  return r;
}

TCardinalDynArray TXiServiceGEP::ListerParGroupeGEP(uint32_t AGroupeGEP) {
  // The genre is fixed here because the number alone does not identify a group;
  // ListerParDivisionGEP does the same for divisions.
  return ListerParGenreGroupe(EstUnGroupeGEP, AGroupeGEP);
}

TCardinalDynArray TXiServiceGEP::ListerParDivisionGEP(uint32_t ADivisionGEP) {
  return ListerParGenreGroupe(EstUneDivisionGEP, ADivisionGEP);
}

uint32_t TXiServiceGEP::GetDisciplineDeMatiere(uint32_t AMatiereGEP) {
  TypeServiceGEP LCle;
  LCle.NumeroMatiere = AMatiereGEP;
  // The service that comes first by genre and group number decides for the whole subject; the
  // disciplines of its other services are not looked at.
  const uint32_t n = IndexMatiereGroupe()->Chercher(&LCle, 1);
  // The result is 0 both when the subject has no service and when the service found has no
  // discipline.
  return n ? Article(n).NumeroDiscipline : 0;
}

}  // namespace tessaron
