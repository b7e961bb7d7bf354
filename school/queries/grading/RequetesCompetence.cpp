// The competence queries of classes, levels and pupils: the framework
// expected for a level or a class, the historical results of a class, and a
// pupil's counted results walked once per call with their evaluation, date
// and resource resolved as they are read.
#include "school/queries/grading/RequetesCompetence.h"

#include <algorithm>
#include <set>

#include "foundation/noyau/Exceptions.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoHistoriques.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/queries/grading/RequetesServiceNotation.h"
#include "school/queries/life/RequetesEleve.h"
#include "school/queries/structure/RequetesGroupe.h"

namespace tessaron {

namespace {

// The result is ascending and without duplicates.
// DateDerniereEvaluationOuValidationNonAbsDEleveDansLesRessourcesEntreLesDates relies on that
// order for its binary search.
std::vector<uint32_t> VersListe(const std::set<uint32_t>& AEnsemble) {
  return {AEnsemble.begin(), AEnsemble.end()};
}

// A linear search, because the lists given by callers need not be sorted.
bool Contient(std::span<const uint32_t> AListe, uint32_t ANumero) {
  return std::find(AListe.begin(), AListe.end(), ANumero) != AListe.end();
}

}  // namespace

// --- TRequetesCompetence

TRequetesCompetence::TRequetesCompetence(
    TXiPalier* APaliers, TXiPilierDeCompetence* APiliers, TXiElementPilierDeCompetence* AElements,
    TXiRelationPalierPilierDeCompetence* APaliersPiliers, TXiCompetence* AItems,
    TXiSousItem* ASousItems, TXiClasse*, TXiNiveau* ANiveaux, TRequetesEleve* AEleves,
    TRequetesGroupe* AGroupes, TXiRelationClassePilierDeCompetence* AClassesPiliers,
    TXiRelationElevePilierDeCompetence*, TXiEvaluation*, TXiRelationEvaluationSousItem* AEntrees,
    TXiEvaluationHistorique*, TXiRelationEvaluationEleve* AResultats, TXiService*, TXiMetaMatiere*,
    TRequetesXi*, TXiInfosBrevetEleve*, TRequetesServiceNotation*, TRequetesXi*, TXiClientServeur_*,
    TXiClientServeur_*)
    : FPaliers(APaliers),
      FPiliers(APiliers),
      FElements(AElements),
      FPaliersPiliers(APaliersPiliers),
      FItems(AItems),
      FSousItems(ASousItems),
      FNiveaux(ANiveaux),
      FEleves(AEleves),
      FGroupes(AGroupes),
      FClassesPiliers(AClassesPiliers),
      FEntrees(AEntrees),
      FResultats(AResultats) {}

// Turns a fixed table of stage and pillar codes into the numbers of the stage-pillar relations
// this base holds. An unknown level gives an empty list.
std::vector<uint32_t> TRequetesCompetence::ListerPaliersPiliersDuNiveau(uint32_t ANiveau) const {
  std::vector<uint32_t> LListe;
  const TypeNiveau* n = FNiveaux->TrouverArticle(ANiveau);
  if (!n) return LListe;
  auto Ajouter = [&](const std::vector<std::pair<UStringView, UStringView>>& ACouples) {
    std::set<uint32_t> s;
    for (const auto& [LPalier, LPilier] : ACouples) {
      const uint32_t p = FPaliers->ChercherParCode(LPalier);
      const uint32_t q = FPiliers->ChercherParCode(LPilier);
      // A code the base lacks, or a pair without a relation, is skipped, so the list may be
      // shorter than the table. The set orders it by relation number, not in the order the pairs
      // are written.
      if (p == 0 || q == 0) continue;
      if (const uint32_t r = FPaliersPiliers->ChercherRelation(p, q)) s.insert(r);
    }
    LListe.insert(LListe.end(), s.begin(), s.end());
  };
  // The choice rests on the level's creation origin and not on its label, so renaming a level
  // changes nothing. Levels of another origin expect no framework here.
  switch (n->OrigineCreation) {
    case OCN_Pre_6EME:
    case OCN_Pre_5EME:
    case OCN_Pre_4EME:
    case OCN_Pre_3EME:
      Ajouter({{u"P3", u"LANGFRANC"},
               {u"P3", u"LVE-A2"},
               {u"P3", u"MATH"},
               {u"P3", u"INFCOM"},
               {u"P3", u"HUMAN"},
               {u"P3", u"CIVIQ"},
               {u"P3", u"AUTOINI"}});
      break;
    case OCN_Pre_2ND:
    case OCN_Pre_1ERE:
    case OCN_Pre_TERMINALE:
      Ajouter({{u"P4", u"INFCOM"}, {u"P4", u"LVE-A2"}, {u"P5", u"LVE-A2"}});
      break;
    default:
      break;
  }
  return LListe;
}

// Translates each of the class's own relations, which hold a stage and a pillar, into the general
// stage-pillar relation. A pair that has no such relation is left out, and the result is
// ascending.
std::vector<uint32_t> TRequetesCompetence::ListerPaliersPiliersDeLaClasse(uint32_t AClasse) const {
  std::set<uint32_t> s;
  for (uint32_t r : FClassesPiliers->ListerRelationsDeLaClasse(AClasse)) {
    const TypeRelationClassePilierDeCompetence& a = FClassesPiliers->Article(r);
    if (const uint32_t p =
            FPaliersPiliers->ChercherRelation(a.NumeroPalier, a.NumeroPilierDeCompetence))
      s.insert(p);
  }
  return VersListe(s);
}

// Goes through the group's classes one after the other and keeps that order: the relations of the
// first class, then those of the next. A group whose classes do not carry the pillar gives an
// empty list.
std::vector<uint32_t> TRequetesCompetence::ListerRelationsClassePilierDuGroupe(
    uint32_t AGroupe, uint32_t APilier) const {
  TypeTableauNumeros LClasses;
  FGroupes->ClassesDuGroupe(AGroupe, LClasses);
  std::vector<uint32_t> LListe;
  for (uint32_t k : LClasses)
    for (uint32_t r : FClassesPiliers->ListerRelationsDeLaClasseSurPilier(k, APilier))
      LListe.push_back(r);
  return LListe;
}

// Builds the whole list to test it, so a caller that needs the relations as well should call the
// listing method once and check it for emptiness.
bool TRequetesCompetence::ExisteRelationClassePilierPourGroupe(uint32_t AGroupe,
                                                               uint32_t APilier) const {
  return !ListerRelationsClassePilierDuGroupe(AGroupe, APilier).empty();
}

// AGenre applies to the whole list, so current and historical evaluations must be passed in
// separate calls. The order of AEvaluations is kept, and so is a number given twice.
std::vector<uint32_t> TRequetesCompetence::ListerEvaluationsSansSousItem(
    TypeGenreEvaluation AGenre, std::span<const uint32_t> AEvaluations) const {
  std::vector<uint32_t> LListe;
  for (uint32_t e : AEvaluations)
    if (FEntrees->ListerRelationsDeLEvaluation(AGenre, e).empty()) LListe.push_back(e);
  return LListe;
}

std::vector<uint32_t> TRequetesCompetence::ListerElevesDeLaClasseAvecPilier(
    uint32_t AClasse, uint32_t APilier, uint32_t APalier) const {
  TypeTableauNumeros LEleves;
  // The pupils are read only when the class has the pillar at this very stage; having it at
  // another stage gives an empty list.
  if (FClassesPiliers->ChercherRelation(AClasse, APilier, APalier) == 0) return LEleves;
  FEleves->ElevesDeRessourceSurAnnee(TypeGenreRessource::Classe, AClasse, TypeModeGAEV::mgTous,
                                     LEleves);
  return LEleves;
}

// Starts from one historical entry, takes the pupils with a result on it and collects those of
// their classes that carry the pillar at the stage. A pupil with two classes in the year can bring
// both, and a class shared by several pupils appears once.
std::vector<uint32_t> TRequetesCompetence::ListerClassesAvecPilierDesElevesEvalues(
    uint32_t AEntree, uint32_t APilier, uint32_t APalier) const {
  std::set<uint32_t> s;
  // An entry that is no record, or belongs to a current evaluation, gives an empty list. Existence
  // is tested first, before the entry is asked for its kind.
  if (!FEntrees->ArticleExiste(AEntree) || !FEntrees->EstEvaluationHistorique(AEntree)) return {};
  for (uint32_t e : FResultats->EnsembleElevesDeLaRelationEvaluation(AEntree)) {
    TypeTableauNumeros LClasses;
    FEleves->ClassesDEleveSurAnnee(e, LClasses);
    for (uint32_t k : LClasses)
      if (FClassesPiliers->ChercherRelation(k, APilier, APalier) != 0) s.insert(k);
  }
  return VersListe(s);
}

// An entry can bear on a sub-item or directly on an item, so both kinds are collected, sub-items
// first. The lists are joined without removing duplicates or sorting; the two callers that need
// unique numbers collect into a set.
std::vector<uint32_t> TRequetesCompetence::EntreesHistoriquesDuPilier(uint32_t APilier,
                                                                      uint32_t APalier) const {
  std::vector<uint32_t> LEntrees = FEntrees->ListerRelationsDesSousItemsDeGenre(
      tGE_EvaluationHistorique, FSousItems->ListerSousItemsDuPilierEtPalier(APilier, APalier));
  const std::vector<uint32_t> LItems = FEntrees->ListerRelationsDesCompetencesDeGenre(
      tGE_EvaluationHistorique, FItems->ListerCompetencesDuPilierEtPalier(APilier, APalier));
  LEntrees.insert(LEntrees.end(), LItems.begin(), LItems.end());
  return LEntrees;
}

// AVisiter(entry, result) for each result of a pupil of the class on a
// historical entry of the pillar at the stage.
template <class F>
void TRequetesCompetence::ParcourirHistoriquesDeLaClasse(uint32_t AClasse, uint32_t APilier,
                                                         uint32_t APalier, F&& AVisiter) const {
  // The binary search below needs the pupils in ascending order, and P is used exactly as the
  // pupil query filled it. Whoever changes how that list is built must keep the order, or results
  // would be missed without an error.
  const std::vector<uint32_t> P = ListerElevesDeLaClasseAvecPilier(AClasse, APilier, APalier);
  // Without pupils no result can match, so the entries are not read at all. This is also the exit
  // for a class that does not carry the pillar at the stage.
  if (P.empty()) return;
  for (uint32_t LEntree : EntreesHistoriquesDuPilier(APilier, APalier))
    for (uint32_t r : FResultats->ListerRelationsDeLaRelationEvaluation(LEntree))
      if (std::binary_search(P.begin(), P.end(), FResultats->GetNumeroEleve(r)))
        AVisiter(LEntree, r);
}

// Gives result numbers, ascending. The set keeps a result single even if its entry is visited
// twice.
std::vector<uint32_t> TRequetesCompetence::ListerResultatsHistoriquesDeLaClasse(
    uint32_t AClasse, uint32_t APilier, uint32_t APalier) const {
  std::set<uint32_t> s;
  ParcourirHistoriquesDeLaClasse(AClasse, APilier, APalier,
                                 [&](uint32_t, uint32_t r) { s.insert(r); });
  return VersListe(s);
}

// Gives entry numbers: an entry on which twenty pupils of the class have a result is listed once,
// and one on which none has a result is not listed.
std::vector<uint32_t> TRequetesCompetence::ListerEvaluationsHistoriquesDeLaClasse(
    uint32_t AClasse, uint32_t APilier, uint32_t APalier) const {
  std::set<uint32_t> s;
  ParcourirHistoriquesDeLaClasse(AClasse, APilier, APalier,
                                 [&](uint32_t LEntree, uint32_t) { s.insert(LEntree); });
  return VersListe(s);
}

std::vector<uint32_t> TRequetesCompetence::ListerSousItemsDuPalierPilier(
    uint32_t APalierPilier) const {
  // The relation only supplies the pillar and the stage. The sub-items are then looked up by that
  // pair, and a number that is no relation gives an empty list.
  const TypeRelationPalierPilierDeCompetence* r = FPaliersPiliers->TrouverArticle(APalierPilier);
  if (!r) return {};
  return FSousItems->ListerSousItemsDuPilierEtPalier(r->NumeroPilierDeCompetence, r->NumeroPalier);
}

// --- TRequetesCompetenceEleve

struct TRequetesCompetenceEleve::TResultatCompte {
  // Numero is the result record itself and Evaluation the evaluation it belongs to. Several
  // results of one pupil can share an evaluation, which is why lists of evaluations made from them
  // may repeat a number.
  uint32_t Numero = 0;
  uint32_t Evaluation = 0;
  TDateTime Date;
  TypeGenreRessource Genre = TypeGenreRessource::Classe;
  uint32_t Ressource = 0;
};

// The constructor keeps only the pointers the methods use; the unnamed parameters are accepted and
// ignored. The kept objects are not owned and must outlive the query.
TRequetesCompetenceEleve::TRequetesCompetenceEleve(
    TParametresAnnee*, TXiNiveauDAcquisition* ANiveaux, TXiPalier* APaliers,
    TXiPilierDeCompetence* APiliers, TXiRelationPalierPilierDeCompetence*,
    TXiElementPilierDeCompetence*, TXiCompetence*, TXiSousItem*, TXiMatiere* AMatieres,
    TXiClientServeur_*, TRequetesEleve* AEleves, TXiRelationElevePilierDeCompetence* AElevesPiliers,
    TXiClientServeur_*, TXiClientServeur_*, TXiRelationEleveSousItem* AElevesSousItems,
    TXiEvaluation* AEvaluations, TXiRelationEvaluationSousItem* AEntrees,
    TXiRelationEvaluationEleve* AResultats, TXiClientServeur_*, TXiClientServeur_*,
    TXiService* AServices, TXiClientServeur_*, TXiRelationGroupeComposante* AComposantes,
    TRequetesServiceNotation* AServicesNotation, TRequetesGroupe* AGroupes)
    : FNiveaux(ANiveaux),
      FPaliers(APaliers),
      FPiliers(APiliers),
      FMatieres(AMatieres),
      FEleves(AEleves),
      FElevesPiliers(AElevesPiliers),
      FElevesSousItems(AElevesSousItems),
      FEvaluations(AEvaluations),
      FEntrees(AEntrees),
      FResultats(AResultats),
      FServices(AServices),
      FComposantes(AComposantes),
      FServicesNotation(AServicesNotation),
      FGroupes(AGroupes) {}

// Rules: an existing entry of a current evaluation; a level that is neither
// the absent nor the not-evaluated one (by number: a base lacking them
// leaves results without level out), unless SaufNiveau; an evaluation with
// a resource; its validation date between the dates.
std::vector<TRequetesCompetenceEleve::TResultatCompte> TRequetesCompetenceEleve::Resultats(
    uint32_t AEleve, TypeReglesResultat ARegles, TDateTime APremiere, TDateTime ADerniere) const {
  // The common source of the date and list methods that work on one pupil. It makes one pass over
  // the pupil's results and keeps their order, which need not be that of the dates.
  std::vector<TResultatCompte> LListe;
  const uint32_t LAbsent = FNiveaux->GetNumeroNiveauAbsent();
  const uint32_t LNonEvalue = FNiveaux->GetNumeroNiveauNonEvalue();
  for (uint32_t r : FResultats->ListerRelationsDeLEleve(AEleve)) {
    const TypeRelationEvaluationEleve& a = FResultats->Article(r);
    const TypeRelationEvaluationSousItem* e =
        FEntrees->TrouverArticle(a.NumeroRelationEvaluationSousItem);
    // Historical entries leave here, so FEvaluations is only asked about evaluations of the
    // current kind.
    if (!e || e->GenreEvaluation == tGE_EvaluationHistorique) continue;
    if (ARegles == TypeReglesResultat::Comptes &&
        (a.NumeroNiveauDAcquisition == LAbsent || a.NumeroNiveauDAcquisition == LNonEvalue))
      continue;
    TResultatCompte c;
    c.Numero = r;
    c.Evaluation = e->NumeroEvaluation;
    // The call also fills Genre and Ressource, which the callers compare as a pair.
    if (!FEvaluations->GetRessourceEvaluee(c.Evaluation, c.Genre, c.Ressource)) continue;
    c.Date = FEvaluations->GetDateValidation(c.Evaluation);
    // Both bounds are included: a result validated exactly at APremiere or ADerniere is kept.
    if (c.Date < APremiere || c.Date > ADerniere) continue;
    LListe.push_back(c);
  }
  return LListe;
}

// Gives the latest or the earliest date among the pupil's counted results, either on the given
// resources (ADedans) or on all others.
TDateTime TRequetesCompetenceEleve::Combiner(uint32_t AEleve, std::span<const uint32_t> ARessources,
                                             TypeGenreRessource AGenre, bool ADedans, bool AMaximum,
                                             TDateTime APremiere, TDateTime ADerniere) const {
  // The starting value is also the answer when no result fits: 0 for the latest date and
  // KDateAucunePremiere for the earliest. Callers must test for these before using the date.
  double d = AMaximum ? 0.0 : KDateAucunePremiere;
  for (const TResultatCompte& c :
       Resultats(AEleve, TypeReglesResultat::Comptes, APremiere, ADerniere)) {
    // Kind and number must both match, as numbers are only unique within a kind: with class 5
    // given, a result on group 5 counts as outside.
    const bool LDedans = c.Genre == AGenre && Contient(ARessources, c.Ressource);
    if (LDedans != ADedans) continue;
    d = AMaximum ? std::max<double>(d, c.Date) : std::min<double>(d, c.Date);
  }
  return d;
}

// Finds the groups whose results also count for a resource. A group brings itself and the groups
// sharing a component with it; a class brings the groups of its pupils between the dates; other
// kinds bring none.
std::vector<uint32_t> TRequetesCompetenceEleve::GroupesLies(uint32_t ARessource,
                                                            TypeGenreRessource AGenre,
                                                            TDateTime APremiere,
                                                            TDateTime ADerniere) const {
  std::set<uint32_t> s;
  if (AGenre == TypeGenreRessource::Groupe) {
    s.insert(ARessource);
    TypeRelationGroupeComposante LCle;
    LCle.NumeroGroupe = ARessource;
    // The key is searched on its first field only, the group, to get all its components. The
    // second search uses two fields, kind and number, to find every group holding the same
    // component.
    for (uint32_t c : FComposantes->IndexGroupe()->ChercherNumeros(&LCle, 1)) {
      const TypeRelationGroupeComposante& a = FComposantes->Article(c);
      TypeRelationGroupeComposante LAutre;
      LAutre.GenreComposante = a.GenreComposante;
      LAutre.NumeroComposante = a.NumeroComposante;
      // The link goes one step and no further. If group 10 holds part 3, group 11 parts 3 and 4,
      // and group 12 part 4, then group 10 is linked to 10 and 11, not to 12.
      for (uint32_t g : FComposantes->IndexComposante()->ChercherNumeros(&LAutre, 2))
        s.insert(FComposantes->Article(g).NumeroGroupe);
    }
  } else if (AGenre == TypeGenreRessource::Classe) {
    TypeTableauNumeros LGroupes;
    // The dates serve only here: they limit which groups count for a class, while links between
    // groups ignore them.
    FGroupes->GroupesDesElevesDeClasse(ARessource, APremiere, ADerniere, LGroupes);
    s.insert(LGroupes.begin(), LGroupes.end());
  }
  return VersListe(s);
}

TDateTime TRequetesCompetenceEleve::
    DateDerniereEvaluationOuValidationNonAbsDEleveDansLaRessourceEntreLesDates(
        uint32_t AEleve, uint32_t ARessource, TypeGenreRessource AGenre, TDateTime APremiere,
        TDateTime ADerniere) const {
  // Wraps the number in a one-element array so that one resource follows exactly the same rules as
  // several.
  const uint32_t LRessource[] = {ARessource};
  return DateDerniereEvaluationOuValidationNonAbsDEleveDansLesRessourcesEntreLesDates(
      AEleve, LRessource, AGenre, APremiere, ADerniere);
}

// The latest of the results of the resources and of the groups linked to
// any of them, in one walk of the pupil's counted results.
TDateTime TRequetesCompetenceEleve::
    DateDerniereEvaluationOuValidationNonAbsDEleveDansLesRessourcesEntreLesDates(
        uint32_t AEleve, std::span<const uint32_t> ARessources, TypeGenreRessource AGenre,
        TDateTime APremiere, TDateTime ADerniere) const {
  // Linked groups are gathered for all resources before the results are read. Several resources
  // may lead to the same group, and the set keeps it once; VersListe then gives the sorted list
  // the binary search needs.
  std::set<uint32_t> LLies;
  for (uint32_t r : ARessources)
    for (uint32_t g : GroupesLies(r, AGenre, APremiere, ADerniere)) LLies.insert(g);
  const std::vector<uint32_t> LGroupes = VersListe(LLies);
  // A date of 0 means that no counted result was found.
  double d = 0;
  for (const TResultatCompte& c :
       Resultats(AEleve, TypeReglesResultat::Comptes, APremiere, ADerniere)) {
    const bool LDeRessource = c.Genre == AGenre && Contient(ARessources, c.Ressource);
    const bool LDeGroupeLie = c.Genre == TypeGenreRessource::Groupe &&
                              std::binary_search(LGroupes.begin(), LGroupes.end(), c.Ressource);
    // A result on a group passed in ARessources satisfies both tests, which is harmless since only
    // the maximum is kept. For a class, the second test is the one that brings in results obtained
    // in its pupils' groups.
    if (LDeRessource || LDeGroupeLie) d = std::max<double>(d, c.Date);
  }
  return d;
}

TDateTime
TRequetesCompetenceEleve::DateDerniereEvaluationOuValidationNonAbsDEleveDansLesPartiesEntreLesDates(
    uint32_t AEleve, std::span<const uint32_t> AParties, TDateTime APremiere,
    TDateTime ADerniere) const {
  double d = 0;
  for (uint32_t p : AParties) {
    TIntervalDatetimeDynArray LIntervalles;
    // A pupil may join, leave and rejoin a part, so membership comes as a list of intervals within
    // the asked dates. A part the pupil never belonged to has none and adds nothing.
    FEleves->IntervallesAppartenancePartieDeClasse(AEleve, p, APremiere, ADerniere, true,
                                                   LIntervalles);
    TypeRelationGroupeComposante LCle;
    LCle.GenreComposante = TypeGenreRessource::PartieDivision;
    LCle.NumeroComposante = p;
    // The groups that contain the part, found by kind and number. They are the same for each
    // interval, so they are looked up once per part.
    std::vector<uint32_t> LGroupes;
    for (uint32_t c : FComposantes->IndexComposante()->ChercherNumeros(&LCle, 2))
      LGroupes.push_back(FComposantes->Article(c).NumeroGroupe);
    // Each interval supplies its own bounds: if the pupil was in the part from day 10 to day 20, a
    // group result of day 25 does not count through that interval. Each turn reads the pupil's
    // results again, so the cost grows with parts times intervals.
    for (const TypeIntervalDateTime& i : LIntervalles)
      d = std::max<double>(
          d, DateDerniereEvaluationOuValidationNonAbsDEleveDansLesRessourcesEntreLesDates(
                 AEleve, LGroupes, TypeGenreRessource::Groupe, i.DateDebut, i.DateFin));
  }
  return d;
}

TDateTime TRequetesCompetenceEleve::
    DateDerniereEvaluationOuValidationNonAbsDEleveSaufPourLesRessourcesEntreLesDates(
        uint32_t AEleve, std::span<const uint32_t> ARessources, TypeGenreRessource AGenre,
        TDateTime APremiere, TDateTime ADerniere) const {
  // Only the resources themselves are excluded. Groups linked to them still count here, unlike in
  // the methods that look inside the resources.
  return Combiner(AEleve, ARessources, AGenre, false, true, APremiere, ADerniere);
}

TDateTime TRequetesCompetenceEleve::
    DateDerniereEvaluationOuValidationNonAbsDEleveSaufPourLaRessourceEntreLesDates(
        uint32_t AEleve, uint32_t ARessource, TypeGenreRessource AGenre, TDateTime APremiere,
        TDateTime ADerniere) const {
  // One excluded resource, handled through the same path as a list; 0 when the pupil has no
  // counted result elsewhere.
  const uint32_t LRessource[] = {ARessource};
  return Combiner(AEleve, LRessource, AGenre, false, true, APremiere, ADerniere);
}

TDateTime TRequetesCompetenceEleve::DateDerniereEvaluationOuValidationNonAbsDEleveEntreLesDates(
    uint32_t AEleve, TDateTime APremiere, TDateTime ADerniere) const {
  // No class has the number 0, so excluding it excludes nothing and all the pupil's counted
  // results take part.
  return DateDerniereEvaluationOuValidationNonAbsDEleveSaufPourLaRessourceEntreLesDates(
      AEleve, 0, TypeGenreRessource::Classe, APremiere, ADerniere);
}

TDateTime TRequetesCompetenceEleve::
    DatePremiereEvaluationOuValidationNonAbsDEleveSaufPourLaRessourceEntreLesDates(
        uint32_t AEleve, uint32_t ARessource, TypeGenreRessource AGenre, TDateTime APremiere,
        TDateTime ADerniere) const {
  const uint32_t LRessource[] = {ARessource};
  // The second false asks for the earliest date. With no matching result the answer is
  // KDateAucunePremiere and not 0, so the test for "none" differs from that of the latest-date
  // methods.
  return Combiner(AEleve, LRessource, AGenre, false, false, APremiere, ADerniere);
}

TDateTime TRequetesCompetenceEleve::DatePremiereEvaluationOuValidationNonAbsDEleveEntreLesDates(
    uint32_t AEleve, TDateTime APremiere, TDateTime ADerniere) const {
  // Class 0 again stands for no exclusion.
  return DatePremiereEvaluationOuValidationNonAbsDEleveSaufPourLaRessourceEntreLesDates(
      AEleve, 0, TypeGenreRessource::Classe, APremiere, ADerniere);
}

std::vector<uint32_t> TRequetesCompetenceEleve::ListerEvaluationsDEleveDansLaRessourceEntreLesDates(
    uint32_t AEleve, bool ATousNiveaux, TypeGenreRessource AGenre, uint32_t ARessource,
    TDateTime APremiere, TDateTime ADerniere) const {
  std::vector<uint32_t> LListe;
  // With ATousNiveaux, results at the absent or not-evaluated level are listed too. The other
  // rules of Resultats still hold: current evaluation, known resource and date within the bounds.
  const TypeReglesResultat LRegles =
      ATousNiveaux ? TypeReglesResultat::SaufNiveau : TypeReglesResultat::Comptes;
  // Adds one evaluation number per result. A pupil with three results in one evaluation yields
  // that number three times, so the size of the list counts results, not evaluations.
  for (const TResultatCompte& c : Resultats(AEleve, LRegles, APremiere, ADerniere))
    if (c.Genre == AGenre && c.Ressource == ARessource) LListe.push_back(c.Evaluation);
  return LListe;
}

std::vector<uint32_t>
TRequetesCompetenceEleve::ListerToutesEvaluationsDEleveDansLaRessourceEntreLesDates(
    uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource, TDateTime APremiere,
    TDateTime ADerniere) const {
  // The true lifts the level rule, so evaluations the pupil missed are included.
  return ListerEvaluationsDEleveDansLaRessourceEntreLesDates(AEleve, true, AGenre, ARessource,
                                                             APremiere, ADerniere);
}

// Gives one date per counted result on the groups, in the order of the results and with repeats.
// Callers that need sorted or distinct dates must arrange them. Linked groups are not added.
std::vector<TDateTime>
TRequetesCompetenceEleve::ListerDatesEvaluationsNonAbsDEleveDansLesGroupesEntreLesDates(
    uint32_t AEleve, std::span<const uint32_t> AGroupes, TDateTime APremiere,
    TDateTime ADerniere) const {
  std::vector<TDateTime> LListe;
  for (const TResultatCompte& c :
       Resultats(AEleve, TypeReglesResultat::Comptes, APremiere, ADerniere))
    if (c.Genre == TypeGenreRessource::Groupe && Contient(AGroupes, c.Ressource))
      LListe.push_back(c.Date);
  return LListe;
}

// Gives result numbers and not evaluations, ascending and unique. Results at the absent or
// not-evaluated level are included, so callers that compute from the levels must filter them.
std::vector<uint32_t> TRequetesCompetenceEleve::ListerResultatsDEleveDansLesRessourcesEntreLesDates(
    uint32_t AEleve, std::span<const uint32_t> ARessources, TypeGenreRessource AGenre,
    TDateTime APremiere, TDateTime ADerniere) const {
  std::set<uint32_t> s;
  for (const TResultatCompte& c :
       Resultats(AEleve, TypeReglesResultat::SaufNiveau, APremiere, ADerniere))
    if (c.Genre == AGenre && Contient(ARessources, c.Ressource)) s.insert(c.Numero);
  return VersListe(s);
}

// Works from the resource and not from a pupil: it takes every result of the evaluations of the
// group or class, without filter on date or level. Other kinds of resource give an empty list.
std::vector<uint32_t> TRequetesCompetenceEleve::ListerResultatsDesEvaluationsDeLaRessource(
    uint32_t ARessource, TypeGenreRessource AGenre) const {
  std::vector<uint32_t> LEvaluations;
  if (AGenre == TypeGenreRessource::Groupe)
    LEvaluations = FEvaluations->ListerEvaluationsDeGroupe(ARessource);
  else if (AGenre == TypeGenreRessource::Classe)
    LEvaluations = FEvaluations->ListerEvaluationsDeClasse(ARessource);
  std::set<uint32_t> s;
  for (uint32_t e : LEvaluations)
    for (uint32_t r : FResultats->ListerRelationsDeLEvaluation(tGE_Evaluation, e)) s.insert(r);
  return VersListe(s);
}

std::vector<uint32_t> TRequetesCompetenceEleve::ListerServicesDuPilierPourEleve(
    uint32_t APilier, uint32_t AEleve) const {
  // The single 0 stands for "no service", so a caller looping over the list still handles an
  // ordinary pillar once. The test of APilier against 0 is needed because a base without the code
  // also gives 0, and the two would compare equal.
  if (APilier == 0 || APilier != FPiliers->ChercherParCode(u"LVE-A2")) return {0};
  return FServicesNotation->ListerServicesDeLangueVivanteDeLEleve(AEleve);
}

// Returns the first relation, in the order listed, whose service teaches a first modern language;
// 0 when there is none or the base lacks the pillar or the stage.
uint32_t TRequetesCompetenceEleve::GetRelationPilierLangueVivanteLV1DeLEleve(
    uint32_t AEleve) const {
  const uint32_t LPilier = FPiliers->ChercherParCode(u"LVE-A2");
  const uint32_t LPalier = FPaliers->ChercherParCode(u"P3");
  if (LPilier == 0 || LPalier == 0) return 0;
  for (uint32_t r :
       FElevesPiliers->ListerRelationsDeLEleveSurPilierEtPalier(AEleve, LPilier, LPalier)) {
    const uint32_t s = FElevesPiliers->Article(r).NumeroService;
    // Relations without a service are passed over, as LireExistant requires a record that exists.
    if (s == 0) continue;
    TypeService LService;
    FServices->LireExistant(s, LService);
    if (FMatieres->EstMatiereLV1(LService.NumeroMatiere)) return r;
  }
  return 0;
}

bool TRequetesCompetenceEleve::ExisteResultatsPourSousItems(
    std::span<const uint32_t> ASousItems) const {
  // Stops at the first sub-item that has a pupil relation. An empty list gives false.
  return std::any_of(ASousItems.begin(), ASousItems.end(), [&](uint32_t s) {
    return !FElevesSousItems->ListerRelationsDuSousItem(s).empty();
  });
}

}  // namespace tessaron
