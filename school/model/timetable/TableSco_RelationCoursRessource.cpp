// The course-resource relations.
#include "school/model/timetable/TableSco_RelationCoursRessource.h"

#include <algorithm>

#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_Ponderation.h"
#include "school/model/timetable/TableSco_Cours.h"

namespace tessaron {

namespace {

using TypeRCR = TypeRelationCoursRessource;

// Fills just the three fields that indexes 1 and 2 sort on; the rest of the record keeps its
// defaults. How much of the key counts is decided by the level passed to the search beside it, so
// callers put placeholders such as Professeur or 0 in the fields beyond that level.
TypeRCR CleRCR(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource) {
  TypeRCR r;
  r.NumeroCours = ACours;
  r.GenreRessource = AGenre;
  r.NumeroRessource = ARessource;
  return r;
}

// A relation counts on a week set as soon as one week is common. A relation without weeks is
// disjoint from every set, so it fails here even when ADomaine is full; methods that want to keep
// such relations test EstVide themselves.
bool SurDomaineRCR(const TypeRCR& ARelation, const TypeDomaine& ADomaine) {
  return !ARelation.DomaineRelation.EstDisjoint(ADomaine);
}

// Calls AVisiter(number, record) for each entry of AIndex from the first
// whose first ANiveau fields are those of ACle, while AMemeCle(record): one
// range of the sorted index, read in place.
template <class FCle, class FVisiter>
void ParcourirIndexRCR(const TXiRelationCoursRessource_Base& ATable, TIndexComparaison_* AIndex,
                       const TypeRCR& ACle, int ANiveau, const FCle& AMemeCle,
                       FVisiter&& AVisiter) {
  bool LTrouve = false;
  // p is a rank in the live index, not a relation number, so a visitor must not add, delete or
  // re-key relations of this table while the walk runs.
  int32_t p = AIndex->ChercherPosition(&ACle, ANiveau, LTrouve);
  if (!LTrouve) return;
  for (;; ++p) {
    const uint32_t n = AIndex->NumeroDeRang(p);
    // Number 0 means there is no entry at this rank: the range reached the end of the index.
    if (n == 0) return;
    const TypeRCR& r = ATable.Article(n);
    // The entries are sorted, so the first record with another key closes the range. AMemeCle has
    // to test the same ANiveau fields as the search did: testing more would cut the range short,
    // testing fewer would run into the neighbouring keys.
    if (!AMemeCle(r)) return;
    AVisiter(n, r);
  }
}

// The relations of index 2 whose first ANiveau fields (course, kind,
// resource) are those given.
template <class FVisiter>
void ParcourirDuCoursRCR(TXiRelationCoursRessource_Base& ATable, int ANiveau, uint32_t ACours,
                         TypeGenreRessource AGenre, uint32_t ARessource, FVisiter&& AVisiter) {
  const TypeRCR LCle = CleRCR(ACours, AGenre, ARessource);
  ParcourirIndexRCR(
      ATable, ATable.IndexCours(), LCle, ANiveau,
      [&](const TypeRCR& r) {
        // The test widens with ANiveau in step with the search. At 1 the course alone is compared
        // and AGenre and ARessource are ignored; at 2 the kind is added; at 3 the resource too.
        return r.NumeroCours == ACours && (ANiveau < 2 || r.GenreRessource == AGenre) &&
               (ANiveau < 3 || r.NumeroRessource == ARessource);
      },
      AVisiter);
}

// The relations of (AGenre, ARessource) in the order of index 1.
template <class FVisiter>
void ParcourirDeRessourceRCR(TXiRelationCoursRessource_Base& ATable, TypeGenreRessource AGenre,
                             uint32_t ARessource, FVisiter&& AVisiter) {
  // Course 0 is a placeholder: level 2 stops before the third field of index 1. Within the range
  // the relations therefore come by increasing course number.
  const TypeRCR LCle = CleRCR(0, AGenre, ARessource);
  ParcourirIndexRCR(
      ATable, ATable.IndexRessource(), LCle, 2,
      [&](const TypeRCR& r) {
        return r.GenreRessource == AGenre && r.NumeroRessource == ARessource;
      },
      AVisiter);
}

// Shared body of the three course listings limited to a week set; ANiveau (1, 2 or 3) says how
// many of course, kind and resource are fixed. It collects numbers during the walk, so a caller
// that changes the table afterwards holds no rank in the index.
std::vector<uint32_t> ListerDuCoursSurDomaineRCR(TXiRelationCoursRessource_Base& ATable,
                                                 int ANiveau, uint32_t ACours,
                                                 TypeGenreRessource AGenre, uint32_t ARessource,
                                                 const TypeDomaine& ADomaine) {
  std::vector<uint32_t> r;
  ParcourirDuCoursRCR(ATable, ANiveau, ACours, AGenre, ARessource,
                      [&](uint32_t n, const TypeRCR& x) {
                        if (SurDomaineRCR(x, ADomaine)) r.push_back(n);
                      });
  return r;
}

}  // namespace

// --- TXiRelationCoursRessource_Base

TXiRelationCoursRessource_Base::TXiRelationCoursRessource_Base(
    TXiAlternance* AAlternances, TXiClientServeur_* AClasses, TXiCours* ACours,
    TXiClientServeur_* AGroupes, TXiMatiere* AMatieres, TXiClientServeur_* APartiesDivision,
    TXiPonderation* APonderations, TXiClientServeur_* AProfesseurs, TXiClientServeur_* ASalles)
    : FAlternances(AAlternances),
      FClasses(AClasses),
      FCours(ACours),
      FGroupes(AGroupes),
      FMatieres(AMatieres),
      FPartiesDivision(APartiesDivision),
      FPonderations(APonderations),
      FProfesseurs(AProfesseurs),
      FSalles(ASalles) {
  // The slots must stay in this order, because the Index accessors return them by position. The
  // field order inside the first two matters as much: the levels 1 to 3 used in the searches count
  // fields from the left, so moving a field would change what each search matches.
  FIndex[0] = CreerIndex(false, {u"GenreRessource", u"NumeroRessource", u"NumeroCours"});
  FIndex[1] = CreerIndex(false, {u"NumeroCours", u"GenreRessource", u"NumeroRessource"});
  FIndex[2] = CreerIndex(false, {u"GenreRessource", u"NumeroMatiere"});
  FIndex[3] = CreerIndex(false, {u"NomGroupe"});
  FIndex[4] = CreerIndex(false, {u"NumeroAlternance"});
  FIndex[5] = CreerIndex(false, {u"NumeroMatiere"});
  FIndex[6] = CreerIndex(false, {u"NumeroPonderation"});
}

void TXiRelationCoursRessource_Base::DeclarerReferencements() {
  TXiSco<TypeRCR>::DeclarerReferencements();
  DeclarerReference({u"NumeroAlternance"}, FAlternances, false);
  DeclarerReference({u"NumeroCours"}, FCours, false);
  DeclarerReference({u"NumeroMatiere"}, FMatieres, false);
  DeclarerReference({u"NumeroPonderation"}, FPonderations, true);
  // The table that NumeroRessource points into depends on the row's GenreRessource, so this
  // reference is declared by kind and not against one fixed table as the four above.
  DeclarerReferenceParGenre(InfoType<TypeGenreRessource>(), false, false, u"GenreRessource",
                            {u"NumeroRessource"});
}

std::vector<uint32_t> TXiRelationCoursRessource_Base::ListerRelationsDuCours(uint32_t ACours) {
  // Level 1 compares the course alone; Professeur and 0 merely complete the key and do not
  // restrict the result to teachers.
  const TypeRCR LCle = CleRCR(ACours, TypeGenreRessource::Professeur, 0);
  return IndexCours()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationCoursRessource_Base::ListerRelationsDuCoursDeGenre(
    uint32_t ACours, TypeGenreRessource AGenre) {
  const TypeRCR LCle = CleRCR(ACours, AGenre, 0);
  return IndexCours()->ChercherNumeros(&LCle, 2);
}

std::vector<uint32_t> TXiRelationCoursRessource_Base::ListerRelationsDuCoursEtRessource(
    uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource) {
  // Even with all three fields given, several numbers can come back: a resource may have more than
  // one relation with the same course, for example one for weeks 1 to 10 and another for weeks 20
  // to 30.
  const TypeRCR LCle = CleRCR(ACours, AGenre, ARessource);
  return IndexCours()->ChercherNumeros(&LCle, 3);
}

std::vector<uint32_t> TXiRelationCoursRessource_Base::ListerRelationsDuCoursSurDomaine(
    uint32_t ACours, const TypeDomaine& ADomaine) {
  // Professeur and 0 are ignored at level 1, so the relations of all kinds are examined.
  return ListerDuCoursSurDomaineRCR(*this, 1, ACours, TypeGenreRessource::Professeur, 0, ADomaine);
}

std::vector<uint32_t> TXiRelationCoursRessource_Base::ListerRelationsDuCoursDeGenreSurDomaine(
    uint32_t ACours, TypeGenreRessource AGenre, const TypeDomaine& ADomaine) {
  return ListerDuCoursSurDomaineRCR(*this, 2, ACours, AGenre, 0, ADomaine);
}

std::vector<uint32_t> TXiRelationCoursRessource_Base::ListerRelationsDuCoursEtRessourceSurDomaine(
    uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource, const TypeDomaine& ADomaine) {
  return ListerDuCoursSurDomaineRCR(*this, 3, ACours, AGenre, ARessource, ADomaine);
}

// The arguments come as (resource, kind) here, the reverse of the (kind, resource) order used by
// the other resource lookups.
std::vector<uint32_t> TXiRelationCoursRessource_Base::ListerRelationsParRessource(
    uint32_t ARessource, TypeGenreRessource AGenre) {
  const TypeRCR LCle = CleRCR(0, AGenre, ARessource);
  return IndexRessource()->ChercherNumeros(&LCle, 2);
}

std::vector<uint32_t> TXiRelationCoursRessource_Base::ListerRelationsDAlternance(
    uint32_t AAlternance) {
  // A default record with one field set is enough as key, since this index has that single field.
  // The subject and weighting lookups below work the same way.
  TypeRCR LCle;
  LCle.NumeroAlternance = AAlternance;
  return IndexAlternance()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationCoursRessource_Base::ListerRelationsDeMatiere(uint32_t AMatiere) {
  TypeRCR LCle;
  LCle.NumeroMatiere = AMatiere;
  return IndexMatiere()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationCoursRessource_Base::ListerRelationsDePonderation(
    uint32_t APonderation) {
  TypeRCR LCle;
  LCle.NumeroPonderation = APonderation;
  return IndexPonderation()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationCoursRessource_Base::ListerRelationsDeRessourceSurDomaine(
    TypeGenreRessource AGenre, uint32_t ARessource, const TypeDomaine& ADomaine) {
  std::vector<uint32_t> r;
  // No course is read here, so a relation whose course is absent is listed like the others.
  ParcourirDeRessourceRCR(*this, AGenre, ARessource, [&](uint32_t n, const TypeRCR& x) {
    if (SurDomaineRCR(x, ADomaine)) r.push_back(n);
  });
  return r;
}

std::vector<uint32_t> TXiRelationCoursRessource_Base::ListerRelationsDeRessource(
    TypeGenreRessource AGenre, uint32_t ARessource, bool ATouteSemaine, const TypeDomaine& ADomaine,
    TypeStatutsCours AStatuts) {
  std::vector<uint32_t> r;
  ParcourirDeRessourceRCR(*this, AGenre, ARessource, [&](uint32_t n, const TypeRCR& x) {
    // The weeks are tested before the course is read. A relation off ADomaine is thus dropped
    // without touching its course, and an absent course raises only for a relation that passed
    // this test.
    if (!ATouteSemaine && !SurDomaineRCR(x, ADomaine)) return;
    if (AStatuts.Contient(FCours->GetArticleExistant(x.NumeroCours)->Enregistrement.StatutCours))
      r.push_back(n);
  });
  return r;
}

void TXiRelationCoursRessource_Base::EnsembleCoursDeRessource(
    TypeGenreRessource AGenre, uint32_t ARessource, bool ATouteSemaine,
    TypeParentesCours AParentesExclues, const TypeDomaine& ADomaine, TypeStatutsCours AStatuts,
    TypeEnsembleCardinal& ACours) {
  ACours.Clear();
  ParcourirDeRessourceRCR(*this, AGenre, ARessource, [&](uint32_t, const TypeRCR& x) {
    if (!ATouteSemaine && !SurDomaineRCR(x, ADomaine)) return;
    // TrouverArticle gives null for an absent course, which the next test must catch before it
    // reads the status and kinship. ListerRelationsDeRessource raises in the same situation, so
    // the two are not interchangeable on incomplete data.
    const TypeCours* c = FCours->TrouverArticle(x.NumeroCours);
    if (!c || !AStatuts.Contient(c->StatutCours) || AParentesExclues.Contient(c->Parente)) return;
    // Index 1 gives the courses of a resource in increasing number: Add
    // appends.
    ACours.Add(x.NumeroCours);
  });
}

void TXiRelationCoursRessource_Base::ListesRelationsDuCoursParGenre(uint32_t ACours,
                                                                    const TypeDomaine& ADomaine,
                                                                    TypeListesRessources& AListes) {
  // Emptying comes before the walk, so a course without relations leaves every list empty and
  // nothing remains from an earlier call.
  ViderListesParGenreRessource(AListes);
  ParcourirDuCoursRCR(*this, 1, ACours, TypeGenreRessource::Professeur, 0,
                      [&](uint32_t n, const TypeRCR& x) {
                        if (SurDomaineRCR(x, ADomaine)) AListes[x.GenreRessource].Append(n);
                      });
}

void TXiRelationCoursRessource_Base::ListesRessourcesDuCoursParGenre(
    uint32_t ACours, const TypeDomaine& ADomaine, TypeListesRessources& AListes) {
  ViderListesParGenreRessource(AListes);
  ParcourirDuCoursRCR(*this, 1, ACours, TypeGenreRessource::Professeur, 0,
                      [&](uint32_t, const TypeRCR& x) {
                        // Resource numbers are appended without a duplicate test: a teacher with
                        // two relations on ADomaine appears twice in the teachers' list, whereas
                        // EnsemblesRessourcesDuCoursSurDomaine holds that teacher once.
                        if (SurDomaineRCR(x, ADomaine))
                          AListes[x.GenreRessource].Append(x.NumeroRessource);
                      });
}

void TXiRelationCoursRessource_Base::EnsemblesRessourcesDuCoursSurDomaine(
    uint32_t ACours, const TypeDomaine& ADomaine, TypeEnsemblesRessources& AEnsembles) {
  ViderEnsemblesParGenreRessource(AEnsembles);
  ParcourirDuCoursRCR(*this, 1, ACours, TypeGenreRessource::Professeur, 0,
                      [&](uint32_t, const TypeRCR& x) {
                        // The sets are separated by kind because numbers are unique only within a
                        // resource table: class 5 and room 5 must not merge.
                        if (SurDomaineRCR(x, ADomaine))
                          AEnsembles[x.GenreRessource].Add(x.NumeroRessource);
                      });
}

void TXiRelationCoursRessource_Base::EnsembleRessourcesDuCours(uint32_t ACours,
                                                               TypeGenreRessource AGenre,
                                                               const TypeDomaine& ADomaine,
                                                               TypeEnsembleCardinal& AEnsemble) {
  AEnsemble.Clear();
  // Level 2 confines the walk to one kind, so the bare resource number is enough in the set.
  ParcourirDuCoursRCR(*this, 2, ACours, AGenre, 0, [&](uint32_t, const TypeRCR& x) {
    if (SurDomaineRCR(x, ADomaine)) AEnsemble.Add(x.NumeroRessource);
  });
}

int32_t TXiRelationCoursRessource_Base::NombreRessourcesDuCours(uint32_t ACours,
                                                                TypeGenreRessource AGenre,
                                                                bool ADistinct,
                                                                const TypeDomaine& ADomaine) {
  // Index 2 gives a resource's relations with the course one after another.
  int32_t r = 0;
  // The flag is needed beside LPrecedente, whose starting value 0 would otherwise make a first
  // relation with resource number 0 look like a repeat.
  bool LPremiere = true;
  uint32_t LPrecedente = 0;
  ParcourirDuCoursRCR(*this, 2, ACours, AGenre, 0, [&](uint32_t, const TypeRCR& x) {
    if (!SurDomaineRCR(x, ADomaine)) return;
    // Comparing with the previous resource is enough because equal ones are adjacent. For
    // resources 4, 4, 7 on ADomaine the result is 2 with ADistinct and 3 without it.
    if (!ADistinct || LPremiere || x.NumeroRessource != LPrecedente) ++r;
    LPremiere = false;
    LPrecedente = x.NumeroRessource;
  });
  return r;
}

int32_t TXiRelationCoursRessource_Base::NombreRelationsDuCoursHorsGroupes(
    uint32_t ACours, const TypeDomaine& ADomaine, bool AAvecGroupes) {
  int32_t r = 0;
  ParcourirDuCoursRCR(*this, 1, ACours, TypeGenreRessource::Professeur, 0,
                      [&](uint32_t, const TypeRCR& x) {
                        // This counts relations and not distinct resources: a room with two
                        // relations on ADomaine adds 2.
                        if (SurDomaineRCR(x, ADomaine) &&
                            (AAvecGroupes || x.GenreRessource != TypeGenreRessource::Groupe))
                          ++r;
                      });
  return r;
}

// --- TXiRelationCoursRessource

void TXiRelationCoursRessource::ValeursParDefaut(TypeRCR& AEnregistrement) {
  // The inherited defaults go first, so that the assignments below have the last word.
  TXiRelationCoursRessource_Base::ValeursParDefaut(AEnregistrement);
  AEnregistrement.DomaineRelation.AjouterIntervalle(KPremiereSemaineDomaine,
                                                    KDerniereSemaineDomaine);
  AEnregistrement.RessourceObligatoire = true;
  AEnregistrement.GenreRessource = TypeGenreRessource::Professeur;
  // The table pointers may be null; the number then falls back to 0 instead of the row that the
  // table designates as empty.
  AEnregistrement.NumeroAlternance = Alternances() ? Alternances()->GetNumeroStd(OCA_Vide) : 0;
  AEnregistrement.NumeroMatiere = Matieres() ? Matieres()->NumeroMatiereVide() : 0;
}

uint32_t TXiRelationCoursRessource::ChercherRelation(uint32_t ACours, TypeGenreRessource AGenre,
                                                     uint32_t ARessource) {
  const TypeRCR LCle = CleRCR(ACours, AGenre, ARessource);
  // Chercher gives one number where ChercherNumeros gives the whole range, so further relations of
  // the same resource with the course stay unseen. Weeks play no part in the choice.
  return IndexCours()->Chercher(&LCle, 3);
}

uint32_t TXiRelationCoursRessource::GetNumeroCours(uint32_t ARelation) const {
  const TypeRCR* r = TrouverArticle(ARelation);
  return r ? r->NumeroCours : 0;
}

bool TXiRelationCoursRessource::GenreEtNumeroRessource(uint32_t ARelation,
                                                       TypeGenreRessource& AGenre,
                                                       uint32_t& ARessource) const {
  const TypeRCR* r = TrouverArticle(ARelation);
  // Both outputs are written even on failure. Groupe is also a real kind, so a caller has to rely
  // on the returned value and not on AGenre to recognise an absent relation.
  AGenre = r ? r->GenreRessource : TypeGenreRessource::Groupe;
  ARessource = r ? r->NumeroRessource : 0;
  return r != nullptr;
}

void TXiRelationCoursRessource::ListeRessourcesDuCours(uint32_t ACours, bool ATouteSemaine,
                                                       TypeListeGenreRessourceEtNumero& AListe,
                                                       const TypeDomaine& ADomaine,
                                                       bool ACommeListe, bool AGarderVides) {
  AListe.Clear();
  // Index 2 gives the course's resources in (kind, number) order: a
  // repeated resource follows itself.
  ParcourirDuCoursRCR(*this, 1, ACours, TypeGenreRessource::Professeur, 0,
                      [&](uint32_t, const TypeRCR& x) {
                        // The separate EstVide test is what lets AGarderVides work, since a
                        // relation without weeks can never meet ADomaine. With ATouteSemaine
                        // neither week test matters.
                        if (!ATouteSemaine && !SurDomaineRCR(x, ADomaine) &&
                            !(AGarderVides && x.DomaineRelation.EstVide()))
                          return;
                        const TypeGenreRessourceEtNumero p =
                            CreerGenreRessourceEtNumero(x.GenreRessource, x.NumeroRessource);
                        // Looking at the last entry alone removes all repeats, given the index
                        // order. If class 3 has two retained relations, the second finds class 3
                        // at the end of the list and is dropped. Kind and number are compared
                        // together, so class 3 followed by room 3 gives two entries.
                        if (!ACommeListe && AListe.Count() > 0 && AListe[AListe.Count() - 1] == p)
                          return;
                        AListe.Append(p);
                      });
}

void TXiRelationCoursRessource::EnsemblesRessourcesDuCours(uint32_t ACours,
                                                           const TypeDomaine& ADomaine,
                                                           TypeEnsemblesRessources& AEnsembles,
                                                           bool AGarderVides, bool ATouteSemaine) {
  ViderEnsemblesParGenreRessource(AEnsembles);
  ParcourirDuCoursRCR(*this, 1, ACours, TypeGenreRessource::Professeur, 0,
                      [&](uint32_t, const TypeRCR& x) {
                        // The filter is the one of ListeRessourcesDuCours, and the two must change
                        // together to keep agreeing on which resources a course has. No repeat
                        // test is needed here, as the sets absorb duplicates.
                        if (!ATouteSemaine && !SurDomaineRCR(x, ADomaine) &&
                            !(AGarderVides && x.DomaineRelation.EstVide()))
                          return;
                        AEnsembles[x.GenreRessource].Add(x.NumeroRessource);
                      });
}

void TXiRelationCoursRessource::EnsembleGenresRessourcesDuCours(
    uint32_t ACours, const TypeDomaine& ADomaine, TypeEnsembleGenreRessourceEtNumero& AEnsemble) {
  AEnsemble.Clear();
  ParcourirDuCoursRCR(
      *this, 1, ACours, TypeGenreRessource::Professeur, 0, [&](uint32_t, const TypeRCR& x) {
        // The kind is part of the element, so a single set can hold resources of all kinds without
        // mixing up equal numbers.
        if (SurDomaineRCR(x, ADomaine))
          AEnsemble.Add(CreerGenreRessourceEtNumero(x.GenreRessource, x.NumeroRessource));
      });
}

void TXiRelationCoursRessource::RessourcesDuCoursDeGenre(uint32_t ACours, TypeGenreRessource AGenre,
                                                         TypeEnsembleCardinal& AEnsemble) {
  AEnsemble.Clear();
  // No week test is made, so a resource whose relation has no week at all is included as well.
  ParcourirDuCoursRCR(*this, 2, ACours, AGenre, 0,
                      [&](uint32_t, const TypeRCR& x) { AEnsemble.Add(x.NumeroRessource); });
}

void TXiRelationCoursRessource::ProfesseursDuCours(uint32_t ACours,
                                                   TypeEnsembleCardinal& AEnsemble) {
  RessourcesDuCoursDeGenre(ACours, TypeGenreRessource::Professeur, AEnsemble);
}

uint32_t TXiRelationCoursRessource::PremiereClasseDuCours(uint32_t ACours) {
  const TypeRCR LCle = CleRCR(ACours, TypeGenreRessource::Classe, 0);
  // At level 2 the range is sorted by resource number, so its first entry carries the lowest class
  // number. With classes 8 and 3 in the course the result is 3, in whatever order the relations
  // were created.
  const uint32_t n = IndexCours()->Chercher(&LCle, 2);
  return n ? Article(n).NumeroRessource : 0;
}

uint32_t TXiRelationCoursRessource::MatiereDeRelation(uint32_t ARelation) const {
  const TypeRCR* r = TrouverArticle(ARelation);
  if (!r) return 0;
  // Without a subject table the empty subject is taken to be 0, the same fallback as in
  // ValeursParDefaut, so a default relation still counts as having no subject of its own.
  const uint32_t LVide = Matieres() ? Matieres()->NumeroMatiereVide() : 0;
  // The subject stored on a relation of another kind is ignored. For a teacher relation with its
  // own subject the course is not read at all, so an absent course goes unnoticed on that path.
  if (r->GenreRessource == TypeGenreRessource::Professeur && r->NumeroMatiere != LVide)
    return r->NumeroMatiere;
  return Cours()->GetArticleExistant(r->NumeroCours)->Enregistrement.NumeroMatiere;
}

void TXiRelationCoursRessource::MatieresDuProfesseur(uint32_t AProfesseur,
                                                     TypeStatutsCours AStatuts,
                                                     TypeEnsembleCardinal& AMatieres,
                                                     bool ATouteSemaine,
                                                     const TypeDomaine& ADomaine) {
  // Class 0 switches the class filter off. AStatuts moves from second to last place between the
  // two signatures.
  MatieresDuProfesseurPourClasse(AProfesseur, 0, AMatieres, ATouteSemaine, ADomaine, AStatuts);
}

void TXiRelationCoursRessource::MatieresDuProfesseurPourClasse(
    uint32_t AProfesseur, uint32_t AClasse, TypeEnsembleCardinal& AMatieres, bool ATouteSemaine,
    const TypeDomaine& ADomaine, TypeStatutsCours AStatuts) {
  AMatieres.Clear();
  // The list is complete before the loop starts, so the index searches made inside it do not
  // disturb a walk. Building it raises when a retained relation's course is absent, hence before
  // any subject is added.
  for (uint32_t n : ListerRelationsDeRessource(TypeGenreRessource::Professeur, AProfesseur,
                                               ATouteSemaine, ADomaine, AStatuts)) {
    // A course belongs here to its lowest class alone: one with classes 3 and 8 is kept for
    // AClasse 3 and skipped for 8. A course without a class gives 0 and is skipped for every
    // non-zero AClasse.
    if (AClasse != 0 && PremiereClasseDuCours(Article(n).NumeroCours) != AClasse) continue;
    AMatieres.Add(MatiereDeRelation(n));
  }
}

void TXiRelationCoursRessource::CoursEtDomainesDeRessource(TypeGenreRessource AGenre,
                                                           uint32_t ARessource,
                                                           TypeListeNumerosEtDomaines& AListe,
                                                           const TypeDomaine& ADomaine,
                                                           TypeStatutsCours AStatuts) {
  AListe.Clear();
  // With false for ATouteSemaine the week filter applies, so an empty ADomaine gives an empty
  // list.
  for (uint32_t n : ListerRelationsDeRessource(AGenre, ARessource, false, ADomaine, AStatuts)) {
    const TypeRCR& r = Article(n);
    // The relation's full weeks are passed, not their part within ADomaine: a relation on weeks 1
    // to 10 selected by ADomaine 5 to 6 still hands over 1 to 10. DomaineRessourceDansCours is the
    // one that cuts. A resource with two relations to a course calls Ajouter twice for it.
    AListe.Ajouter(r.NumeroCours, r.DomaineRelation, 0);
  }
}

void TXiRelationCoursRessource::DomaineRessourceDansCours(TypeGenreRessource AGenre,
                                                          uint32_t ARessource,
                                                          TypeDomaine& ASemaines,
                                                          const TypeDomaine& ADomaine,
                                                          uint32_t ACours) {
  ASemaines.Vider();
  ParcourirDuCoursRCR(*this, 3, ACours, AGenre, ARessource, [&](uint32_t, const TypeRCR& x) {
    // Each relation's weeks are cut to ADomaine and then united. With relations on weeks 1 to 10
    // and 20 to 30 and ADomaine 5 to 25, the result is 5 to 10 and 20 to 25. Relations that miss
    // ADomaine add nothing, so no prior test is needed.
    ASemaines.AjouterDomaine(x.DomaineRelation * ADomaine);
  });
}

UString TXiRelationCoursRessource::NomGroupeDuCours(uint32_t ACours, const TypeDomaine& ADomaine) {
  const TypeRCR* LSeule = nullptr;
  int32_t LNombre = 0;
  ParcourirDuCoursRCR(*this, 2, ACours, TypeGenreRessource::Professeur, 0,
                      [&](uint32_t, const TypeRCR& x) {
                        if (!SurDomaineRCR(x, ADomaine)) return;
                        // The pointer refers to the record in the table and is overwritten at each
                        // match; it is meaningful only while LNombre is 1, which the return checks
                        // before reading it.
                        LSeule = &x;
                        ++LNombre;
                      });
  // Relations are counted, not teachers: one teacher with two relations on ADomaine yields an
  // empty name, even if both carry the same one.
  return LNombre == 1 ? LSeule->NomGroupe : UString();
}

uint32_t TXiRelationCoursRessource::RelationHomologue(uint32_t ARelation, uint32_t ARessource2) {
  const TypeRCR* r = TrouverArticle(ARelation);
  if (!r) return 0;
  // Both lists come from the same search with only the resource changed, so their ranks
  // correspond. If the first resource has relations 11 and 14 and ARessource2 has 20 and 23,
  // relation 14 at rank 1 gives 23; if ARessource2 had just 20, the result would be 0. Weeks are
  // not compared.
  const std::vector<uint32_t> LDeRessource =
      ListerRelationsDuCoursEtRessource(r->NumeroCours, r->GenreRessource, r->NumeroRessource);
  const auto LRang = std::find(LDeRessource.begin(), LDeRessource.end(), ARelation);
  if (LRang == LDeRessource.end()) return 0;
  const std::vector<uint32_t> LDeRessource2 =
      ListerRelationsDuCoursEtRessource(r->NumeroCours, r->GenreRessource, ARessource2);
  const size_t k = static_cast<size_t>(LRang - LDeRessource.begin());
  return k < LDeRessource2.size() ? LDeRessource2[k] : 0;
}

bool TXiRelationCoursRessource::DoublonsNomGroupe(uint32_t ACours,
                                                  TypeEnsembleCardinal& ARelations) {
  ARelations.Clear();
  const std::vector<uint32_t> L = ListerRelationsDuCours(ACours);
  // Each pair is visited once because j starts after i. The cost is quadratic, but in the
  // relations of one course and not of the table.
  for (size_t i = 0; i < L.size(); ++i) {
    const UString& LNom = Article(L[i]).NomGroupe;
    // An empty name means no group, so two relations without one are not duplicates of each other.
    if (LNom.empty()) continue;
    for (size_t j = i + 1; j < L.size(); ++j) {
      if (Article(L[j]).NomGroupe != LNom) continue;
      // Both members are added at every matching pair. Among three relations sharing a name each
      // is added twice, which the set reduces to one entry.
      ARelations.Add(L[i]);
      ARelations.Add(L[j]);
    }
  }
  return ARelations.Count() > 0;
}

// Compares two records field by field without reading any table. Ident is left out, so two
// distinct rows with equal contents give an empty set. A new field to be compared needs an element
// in TypeChampRelationCoursRessource, a higher upper bound for its set type and a line here.
TypeChampsRelationCoursRessource TXiRelationCoursRessource::ChampsDifferentsRelation(
    const TypeRCR& A, const TypeRCR& B) {
  using C = TypeChampRelationCoursRessource;
  TypeChampsRelationCoursRessource r;
  auto Noter = [&](bool ADifferent, C AChamp) {
    if (ADifferent) r.Inclure(AChamp);
  };
  Noter(A.NumeroCours != B.NumeroCours, C::NumeroCours);
  Noter(A.NumeroRessource != B.NumeroRessource, C::NumeroRessource);
  Noter(A.GenreRessource != B.GenreRessource, C::GenreRessource);
  Noter(A.NomGroupe != B.NomGroupe, C::NomGroupe);
  Noter(!(A.DomaineRelation == B.DomaineRelation), C::DomaineRelation);
  Noter(A.NumeroAlternance != B.NumeroAlternance, C::NumeroAlternance);
  Noter(A.NumeroPonderation != B.NumeroPonderation, C::NumeroPonderation);
  Noter(A.NumeroMatiere != B.NumeroMatiere, C::NumeroMatiere);
  Noter(A.RessourceObligatoire != B.RessourceObligatoire, C::RessourceObligatoire);
  return r;
}

}  // namespace tessaron
