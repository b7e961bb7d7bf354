// The analysis of resources before deletion and the purge of automatic
// structures (AnalyseSuppressionRessources.h).
#include "school/base/AnalyseSuppressionRessources.h"

#include <cmath>
#include <exception>
#include <utility>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/objets/JournauxEvenements.h"
#include "foundation/systeme/TraceSimple.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/interfaces/structure/ServiceSco_Groupe.h"
#include "school/interfaces/structure/ServiceSco_PartieDeClasse.h"
#include "school/interfaces/structure/ServiceSco_Partition.h"
#include "school/model/settings/OptionsNebrix.h"
#include "school/queries/life/RequetesEleve.h"
#include "school/queries/timetable/RequetesPetites.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {

namespace analyse_suppression {

// The text carries two placeholders filled by position: JournaliserEchec passes the kind of
// structure first and the cause second. The three plural nouns below complete "suppression des",
// so a new kind needs a noun of the same form.
TS_RESOURCESTRING(RS_PurgeTitre, u"Purge des structures automatiques");
TS_RESOURCESTRING(RS_PurgeEchec,
                  u"Purge des structures automatiques : échec de la suppression des %s (%s)");
TS_RESOURCESTRING(RS_PurgeServiceAbsent, u"service absent");
TS_RESOURCESTRING(RS_PurgeGroupes, u"groupes");
TS_RESOURCESTRING(RS_PurgeParties, u"parties de classe");
TS_RESOURCESTRING(RS_PurgePartitions, u"partitions");

constexpr TypeStatutCours KNormal = TypeStatutCours::EnseignementNormal;
constexpr TypeStatutCours KConseil = TypeStatutCours::ConseilDeClasse;
constexpr TypeStatutCours KRemplacement = TypeStatutCours::EnseignementRemplacement;
constexpr TypeStatutCours KHistorique = TypeStatutCours::EnseignementHistorique;

// Any date of a membership.
constexpr TDateTime KToujoursDebut = -1e9;
constexpr TDateTime KToujoursFin = 1e9;

// Spans the year from its first to its last week, so the course classification compares relations
// over the whole year and not on a single week.
TypeDomaine DomaineAnnee() {
  TypeDomaine d;
  d.AjouterIntervalle(KPremiereSemaineDomaine, KDerniereSemaineDomaine);
  return d;
}

// The kept bit of a considered status (the deleted bit is the next one); 0
// for the statuses that are never considered.
uint32_t BitConserve(TypeStatutCours AStatut) {
  // The zero answer doubles as a filter: both classifications drop a course whose status gives 0.
  // A status added here also needs its own case in ListeCours, otherwise its courses land in the
  // normal lists.
  switch (AStatut) {
    case KNormal:
      return KBitCoursNormauxConserves;
    case KRemplacement:
      return KBitCoursRemplacementConserves;
    case KHistorique:
      return KBitCoursHistoriquesConserves;
    case KConseil:
      return KBitConseilsConserves;
    default:
      return 0;
  }
}

// Returns a reference into R, so callers can both test membership and add through the same call.
// The default branch serves the normal status only because callers have already dropped the
// statuses for which BitConserve gives 0.
TypeEnsembleCardinal& ListeCours(TypeResultatAnalyseSuppression& R, bool ASupprime,
                                 TypeStatutCours AStatut) {
  switch (AStatut) {
    case KRemplacement:
      return ASupprime ? R.CoursRemplacementSupprimes : R.CoursRemplacementConserves;
    case KHistorique:
      return ASupprime ? R.CoursHistoriquesSupprimes : R.CoursHistoriquesConserves;
    case KConseil:
      return ASupprime ? R.ConseilsSupprimes : R.ConseilsConserves;
    default:
      return ASupprime ? R.CoursNormauxSupprimes : R.CoursNormauxConserves;
  }
}

// Turns a list into a set, so a number given twice counts once. PartiesSupprimables relies on this
// when it compares counts.
TypeEnsembleCardinal Ensemble(std::span<const uint32_t> AValeurs) {
  TypeEnsembleCardinal r;
  r.Add(AValeurs);
  return r;
}

// The kinds of resource whose relations C must lose for a resource of kind
// AGenre to take it away.
bool DansFamille(TypeGenreRessource AGenre, TypeGenreRessource AGenreRelation) {
  using G = TypeGenreRessource;
  // The relation is not symmetric. A group has to account for classes and class parts, because it
  // is built from them, while a class or a part does not look at groups. Other kinds, such as
  // teachers and rooms, compete only with their own kind.
  switch (AGenre) {
    case G::Classe:
    case G::PartieDivision:
      return AGenreRelation == G::Classe || AGenreRelation == G::PartieDivision;
    case G::Groupe:
      return AGenreRelation == G::Groupe || AGenreRelation == G::Classe ||
             AGenreRelation == G::PartieDivision;
    default:
      return AGenreRelation == AGenre;
  }
}

// The course keeps no resource of AGenre's family on ADomaine once the
// resources of AGenre in AEnsemble are taken off: a group's weeks count for
// its component classes and class parts, a class's for its parts; the
// groups are left aside for classes and class parts.
bool CoursSansAutreRessource(TBaseXiSco& B, TypeGenreRessource AGenre,
                             const TypeEnsembleCardinal& AEnsemble, const TypeDomaine& ADomaine,
                             uint32_t ACours) {
  using G = TypeGenreRessource;
  // Works by elimination: each relation of the course must be explained away by one of the tests
  // below, and the first that is not makes the answer false. A course with no relation left to
  // explain gives true.
  TXiRelationCoursRessource* t = B.XiRelationCoursRessource();
  const std::vector<uint32_t> LRelations = t->ListerRelationsDuCoursSurDomaine(ACours, ADomaine);
  for (uint32_t n : LRelations) {
    const TypeRelationCoursRessource& r = t->Article(n);
    if (!DansFamille(AGenre, r.GenreRessource)) continue;
    if (r.GenreRessource == G::Groupe && AGenre != G::Groupe) continue;
    // Only the weeks shared with ADomaine matter, so a relation lying wholly outside it cannot
    // keep the course.
    const TypeDomaine w = r.DomaineRelation * ADomaine;
    if (w.EstVide()) continue;
    if (r.GenreRessource == AGenre && AEnsemble.Contains(r.NumeroRessource)) continue;
    const uint32_t LClasseDePartie = r.GenreRessource == G::PartieDivision
                                         ? B.XiPartieDeClasse()->GetNumeroClasse(r.NumeroRessource)
                                         : 0;
    // A part goes away with its class. If class 7 is in the set and the course has a part of class
    // 7, that relation does not keep the course. The reverse does not hold: when parts are
    // examined, a relation to the whole class does keep it.
    if (AGenre == G::Classe && LClasseDePartie && AEnsemble.Contains(LClasseDePartie)) continue;
    // A class or part on the course may be there only as a component of a group being removed. Its
    // weeks are compared with those of the removed groups that contain it. With the group on weeks
    // 1 to 10 and the class on weeks 1 to 10 nothing remains and the relation is ignored; with the
    // class on weeks 1 to 12, weeks 11 and 12 remain and the course is kept.
    if (AGenre == G::Groupe && r.GenreRessource != G::Groupe) {
      TypeEnsembleCardinal LGroupes =
          Ensemble(B.XiRelationGroupeComposante()->ListerGroupesDeComposante(r.GenreRessource,
                                                                             r.NumeroRessource));
      // A part also belongs to a group through its class, so the groups built on the whole class
      // are added to those built on the part itself.
      if (LClasseDePartie)
        LGroupes.Add(Ensemble(
            B.XiRelationGroupeComposante()->ListerGroupesDeComposante(G::Classe, LClasseDePartie)));
      TypeDomaine LCouvert;
      for (uint32_t m : LRelations) {
        const TypeRelationCoursRessource& q = t->Article(m);
        if (q.GenreRessource == G::Groupe && AEnsemble.Contains(q.NumeroRessource) &&
            LGroupes.Contains(q.NumeroRessource))
          LCouvert.AjouterDomaine(q.DomaineRelation);
      }
      if ((w - LCouvert).EstVide()) continue;
    }
    return false;
  }
  return true;
}

void RetirerFils(TBaseXiSco& B, TypeEnsembleCardinal& ACours) {
  // The sons are gathered first and removed afterwards, so ACours does not change while it is
  // being iterated. A son whose father is not in the set stays.
  TypeEnsembleCardinal LFils;
  for (uint32_t c : ACours) LFils.Add(Ensemble(B.XiCours()->ListerCoursFils(c)));
  ACours.Remove(LFils);
}

// The appraisal rule: ranks 0, 1, 2, 3 and 9 block (AToutRang: every rank).
bool AppreciationBloque(uint32_t ARang, bool AToutRang) {
  return AToutRang || ARang <= 3 || ARang == 9;
}

// The assessed resource of an evaluation: its own, else its service's group
// or class.
bool RessourceEvaluee(TBaseXiSco& B, const TypeEvaluation& AEvaluation, TypeGenreRessource& AGenre,
                      uint32_t& ANumero) {
  // Both outputs are written even when the answer is false, so a caller must test the answer
  // before using them. When the service has a group and a class, the group wins.
  AGenre = AEvaluation.GenreRessource;
  ANumero = AEvaluation.NumeroRessource;
  if (ANumero != 0) return true;
  const TypeService* s = B.XiService()->TrouverArticle(AEvaluation.NumeroService);
  if (!s) return false;
  AGenre = s->NumeroGroupe ? TypeGenreRessource::Groupe : TypeGenreRessource::Classe;
  ANumero = s->NumeroGroupe ? s->NumeroGroupe : s->NumeroClasse;
  return ANumero != 0;
}

bool DansJours(TDateTime ADate, TDateTime ADebut, TDateTime AFin) {
  // Compares whole days with both ends included, ignoring the time of day. A date of 10.75 falls
  // within 10.9 to 12.0, since the floors give 10 within 10 to 12.
  const double j = std::floor(ADate);
  return j >= std::floor(ADebut) && j <= std::floor(AFin);
}

// One examination of the requested resources of a kind.
class TAnalyse {
 public:
  // Keeps references only, so the base, the result and the settings must outlive the object. The
  // caller first resets the result and fills RessourcesSupprimables with everything requested,
  // because the checks only strike resources out and do not add any back.
  TAnalyse(TBaseXiSco& ABase, TypeResultatAnalyseSuppression& AResultat,
           const TypeReglagesAnalyseSuppression& AReglages)
      : B(ABase), R(AResultat), Reglages(AReglages) {}

  // Chooses between two modes. When collecting, the examination goes on after a finding so that
  // the lists are complete; otherwise the first finding that blocks a resource ends its
  // examination, and the lists hold only what was met until then.
  bool Collecte() const { return Reglages.ToutCollecter; }
  // A forced kind of data is not examined at all by the callers: it neither blocks the resource
  // nor appears in the lists.
  bool Force(TypeForcageDonneeBloquanteSR AGenre) const {
    return Reglages.DonneesBloquantesAForcer.Contient(AGenre);
  }
  // The pupil test shares MasqueBloquant with the course categories, so one mask sets both whether
  // remaining pupils block and which courses do.
  bool TestEleves() const { return (Reglages.MasqueBloquant & KBitTestEleves) != 0; }
  void NonSupprimable(uint32_t ARessource) { R.RessourcesSupprimables.Remove(ARessource); }

  // Protected resources are listed and leave the deletable list; a number
  // that names no article is not protected.
  bool Protegee(TCustomXi* ATable, uint32_t ARessource) {
    if (!ATable->ArticleExiste(ARessource) || ATable->PeutSupprimer(ARessource)) return false;
    R.RessourcesProtegees.Add(ARessource);
    NonSupprimable(ARessource);
    return true;
  }

  // --- Data found: listed, each makes the analysed resource not deletable.
  // They answer whether anything was found.
  bool EvaluationsAvecResultats(const std::vector<uint32_t>& AEvaluations) {
    // The answer depends on what was found for this resource and not on whether the list grew. Two
    // resources that share an evaluation with results are therefore both blocked, though it is
    // listed once.
    bool r = false;
    for (uint32_t e : AEvaluations)
      if (EvaluationAvecResultats(B, e)) {
        R.Evaluations.Add(e);
        r = true;
        if (!Collecte()) break;
      }
    return r;
  }
  // Only an assignment that has at least one mark counts. A service whose assignments are all
  // unmarked does not block.
  bool DevoirsAvecNotes(uint32_t AService) {
    bool r = false;
    for (uint32_t d : B.XiDevoir()->DevoirsDuService(AService))
      if (!B.XiNoteDEleve()->NotesDuDevoir(d).empty()) {
        R.DevoirsNotes.Add(d);
        r = true;
        if (!Collecte()) break;
      }
    return r;
  }
  // Sorts a blocking appraisal by its rank, with rank 0 in a list of its own. Rank 5, for example,
  // is neither listed nor blocking, unless AToutRang is set, in which case it goes to
  // AppreciationsRangs.
  bool Appreciation(uint32_t AAppreciation, bool AToutRang) {
    const uint32_t LRang = B.XiAppreciation()->Article(AAppreciation).Rang;
    if (!AppreciationBloque(LRang, AToutRang)) return false;
    (LRang == 0 ? R.AppreciationsRang0 : R.AppreciationsRangs).Add(AAppreciation);
    return true;
  }
  bool Appreciations(const std::vector<uint32_t>& AAppreciations, bool AToutRang) {
    bool r = false;
    for (uint32_t a : AAppreciations)
      if (Appreciation(a, AToutRang)) {
        r = true;
        if (!Collecte()) break;
      }
    return r;
  }
  // Annual appraisals have no rank filter: one is enough to block. The answer comes from the rows
  // read, so it holds even though the loop stops after the first one when not collecting.
  bool AppreciationsAnnuelles(uint32_t AService) {
    const std::vector<uint32_t> l =
        B.XiAppreciationAnnuelle()->AppreciationsAnnuellesDeService(AService);
    for (uint32_t a : l) {
      R.AppreciationsAnnuelles.Add(a);
      if (!Collecte()) break;
    }
    return !l.empty();
  }
  // Adds the whole list in both modes, unlike the methods above, since the numbers have already
  // been read and need no further test.
  bool ListerDonnees(const std::vector<uint32_t>& ADonnees, TypeEnsembleCardinal& AListe) {
    AListe.Add(Ensemble(ADonnees));
    return !ADonnees.empty();
  }

  // The course step: the classification of the candidates gives the course
  // lists, and a candidate that it does not keep deletable leaves the list.
  void EtapeCours(TypeGenreRessource AGenre, const TypeEnsembleCardinal& ACandidats,
                  const TypeReglagesAnalyseSuppression& AReglages) {
    // The classification empties the result it is given, so it works on a separate one; passing R
    // would wipe out the data already found.
    TypeResultatAnalyseSuppression c;
    ClasserCoursDesRessources(B, AGenre, ACandidats.GetItems(), c, AReglages);
    R.AjouterSixListesCours(c);
    R.ConseilsSupprimes.Add(c.ConseilsSupprimes);
    R.ConseilsConserves.Add(c.ConseilsConserves);
    R.CoursCoEnseignementPerdu.Add(c.CoursCoEnseignementPerdu);
    // The deletable list is struck from and not replaced by the classification's own. When
    // collecting, the candidates include resources already refused for their data, and copying the
    // list would make them deletable again.
    for (uint32_t n : ACandidats)
      if (!c.RessourcesSupprimables.Contains(n)) NonSupprimable(n);
  }
  // Returns a copy, so callers can strike resources out while iterating over it. With 1, 2 and 3
  // requested, 1 protected and 2 blocked by its data, collecting gives 2 and 3, so that the
  // courses of 2 are listed as well; otherwise only 3 is left to classify.
  TypeEnsembleCardinal Candidats(const TypeEnsembleCardinal& ADemandees,
                                 bool AToujoursDemandees = false) const {
    if (Collecte() || AToujoursDemandees) return ADemandees - R.RessourcesProtegees;
    return R.RessourcesSupprimables;
  }

  TBaseXiSco& B;
  TypeResultatAnalyseSuppression& R;
  const TypeReglagesAnalyseSuppression& Reglages;
};

// The parts of a class or of a partition, analysed as one of them: the
// requested resource is not deletable when some part is not; when
// collecting, the parts' lists are added to AResultat.
bool PartiesSupprimables(TBaseXiSco& B, const std::vector<uint32_t>& AParties,
                         TypeResultatAnalyseSuppression& AResultat,
                         const TypeReglagesAnalyseSuppression& AReglages) {
  // No part means nothing that could block, so a class or partition without parts passes this
  // test.
  if (AParties.empty()) return true;
  TypeReglagesAnalyseSuppression r = AReglages;
  // Set on a copy, so the caller's settings are unchanged. A part of a system partition is refused
  // when requested by itself, but must not hold back the class or partition that contains it.
  r.DonneesBloquantesAForcer.Inclure(FDBSR_PartitionSystem);
  TypeResultatAnalyseSuppression p;
  // When not collecting, one refused part settles the question, so the all-or-nothing form is
  // asked for and stops there.
  AnalyserSuppressionPartiesDeClasse(B, AParties, p, r, !AReglages.ToutCollecter);
  if (AReglages.ToutCollecter) {
    AResultat.AppreciationsRang0.Add(p.AppreciationsRang0);
    AResultat.AppreciationsRangs.Add(p.AppreciationsRangs);
    AResultat.AppreciationsAnnuelles.Add(p.AppreciationsAnnuelles);
    AResultat.Evaluations.Add(p.Evaluations);
    AResultat.AjouterSixListesCours(p);
  }
  // Compares with the number of distinct parts: for 4, 4 and 5 the count to reach is 2. A stopped
  // all-or-nothing analysis leaves an empty list and therefore fails the comparison.
  return p.RessourcesSupprimables.Count() >= Ensemble(AParties).Count();
}

}  // namespace analyse_suppression

void TypeResultatAnalyseSuppression::Vider() {
  *this = TypeResultatAnalyseSuppression();
}

// Leaves out the class councils, the lost co-teaching and the deletable list. EtapeCours merges
// those itself, and the other callers do not want them.
void TypeResultatAnalyseSuppression::AjouterSixListesCours(
    const TypeResultatAnalyseSuppression& AAutre) {
  CoursNormauxSupprimes.Add(AAutre.CoursNormauxSupprimes);
  CoursRemplacementSupprimes.Add(AAutre.CoursRemplacementSupprimes);
  CoursHistoriquesSupprimes.Add(AAutre.CoursHistoriquesSupprimes);
  CoursNormauxConserves.Add(AAutre.CoursNormauxConserves);
  CoursRemplacementConserves.Add(AAutre.CoursRemplacementConserves);
  CoursHistoriquesConserves.Add(AAutre.CoursHistoriquesConserves);
}

// An evaluation counts as having results once one of its sub-item relations has a pupil's result.
// Existing relations without any result do not count.
bool EvaluationAvecResultats(TBaseXiSco& ABase, uint32_t AEvaluation) {
  for (uint32_t e : ABase.XiRelationEvaluationSousItem()->ListerRelationsDeLEvaluation(
           tGE_Evaluation, AEvaluation))
    if (!ABase.XiRelationEvaluationEleve()->ListerRelationsDeLaRelationEvaluation(e).empty())
      return true;
  return false;
}

// --- Course classification.

void ClasserCoursDesRessources(TBaseXiSco& ABase, TypeGenreRessource AGenre,
                               std::span<const uint32_t> ARessources,
                               TypeResultatAnalyseSuppression& AResultat,
                               const TypeReglagesAnalyseSuppression& AReglages) {
  using namespace analyse_suppression;
  // Whatever AResultat held is lost, so callers that accumulate findings pass a separate object
  // and merge it afterwards.
  AResultat.Vider();
  // S holds the resources still thought to be leaving and shrinks as they are refused. Courses are
  // tested against S as it stands at that moment, so the order of ARessources can matter for a
  // course shared by several of them.
  TypeEnsembleCardinal S = Ensemble(ARessources);
  TypeEnsembleStatut LForces = AReglages.ForcerSuppressionCoursDeStatut;
  // A class takes its councils with it, so they are classed as deleted. For the other kinds a
  // council is classed as kept unless the caller forces its status.
  if (AGenre == TypeGenreRessource::Classe) LForces.Inclure(KConseil);
  TypeParentesCours LExclues;
  if (AGenre == TypeGenreRessource::Professeur) LExclues.Inclure(TypeParenteCours::CoursFils);
  const TypeStatutsCours LTous{KNormal,
                               KConseil,
                               KRemplacement,
                               TypeStatutCours::EnseignementAnnule,
                               TypeStatutCours::EnseignementPermanence,
                               KHistorique};
  const TypeDomaine LAnnee = DomaineAnnee();
  const uint32_t LBloquant = AReglages.MasqueBloquant;
  TXiCours* LTableCours = ABase.XiCours();
  TypeEnsembleCardinal LVues;
  for (uint32_t LRessource : ARessources) {
    // A resource given twice is examined once.
    if (!LVues.Add(LRessource)) continue;
    TypeEnsembleCardinal LCours;
    ABase.XiRelationCoursRessource()->EnsembleCoursDeRessource(AGenre, LRessource, false, LExclues,
                                                               LAnnee, LTous, LCours);
    for (uint32_t c : LCours) {
      const TypeCours* LRecord = LTableCours->TrouverArticle(c);
      if (!LRecord) continue;
      const TypeStatutCours s = LRecord->StatutCours;
      const uint32_t LBitConserve = BitConserve(s);
      // Cancelled courses and permanences are never considered.
      if (LBitConserve == 0) continue;
      const uint32_t LBitSupprime = LBitConserve << 1;
      // The council lists hold council numbers, while the other lists hold course numbers. A zero
      // element cannot be listed, yet its category can still block the resource below.
      const uint32_t LElement = s == KConseil ? ABase.XiConseilDeClasse()->ChercherParCours(c) : c;
      // A course already classified is looked at again only when its
      // category blocks.
      if (LElement && ListeCours(AResultat, true, s).Contains(LElement) &&
          !(LBloquant & LBitSupprime))
        continue;
      if (LElement && ListeCours(AResultat, false, s).Contains(LElement) &&
          !(LBloquant & LBitConserve))
        continue;
      // The order gives a forced status priority over everything. Councils are then kept without
      // looking at their resources, and only the remaining statuses need the costlier comparison
      // of relations.
      const bool LSupprime = LForces.Contient(s) ? true
                             : s == KConseil     ? false
                                             : CoursSansAutreRessource(ABase, AGenre, S, LAnnee, c);
      const uint32_t LBit = LSupprime ? LBitSupprime : LBitConserve;
      // An ignored category is left before listing and blocking, so it wins over MasqueBloquant
      // when both masks hold the same bit.
      if (AReglages.MasqueIgnorer & LBit) continue;
      if (LElement) ListeCours(AResultat, LSupprime, s).Add(LElement);
      // The course is listed before this test, so the one that blocks can be shown to the user
      // even when the loop stops here.
      if (LBloquant & LBit) {
        S.Remove(LRessource);
        if (!AReglages.ToutCollecter) break;
      }
      // A kept course may still lose its co-teaching. With teachers 1, 2 and 3, removing 1 and 2
      // leaves one and the course is listed; removing only 1 leaves two and it is not. A teacher
      // already refused is no longer in S and so counts as staying.
      if (!LSupprime && AGenre == TypeGenreRessource::Professeur && s == KNormal &&
          LTableCours->EstCoursSimpleEnCoEnseignement(c)) {
        TypeEnsembleCardinal LProfesseurs;
        ABase.XiRelationCoursRessource()->EnsembleRessourcesDuCours(
            c, TypeGenreRessource::Professeur, LAnnee, LProfesseurs);
        if ((LProfesseurs - S).Count() < 2) AResultat.CoursCoEnseignementPerdu.Add(c);
      }
    }
  }
  // A father stands for its sons.
  RetirerFils(ABase, AResultat.CoursNormauxConserves);
  RetirerFils(ABase, AResultat.CoursNormauxSupprimes);
  // What is left in S are the resources for which no course fell in a blocking category.
  AResultat.RessourcesSupprimables = S;
}

void ClasserCoursDesMatieres(TBaseXiSco& ABase, std::span<const uint32_t> AMatieres,
                             TypeResultatAnalyseSuppression& AResultat,
                             const TypeReglagesAnalyseSuppression& AReglages) {
  using namespace analyse_suppression;
  AResultat.Vider();
  TypeEnsembleCardinal S = Ensemble(AMatieres);
  // The undesignated subject is treated apart: its courses are classed as deleted without being
  // forced. The test for 0 below keeps a base without such a subject from matching a subject
  // numbered 0.
  const uint32_t U = ABase.XiMatiere()->GetNumeroMatiereNonDesignee();
  TXiCours* LTableCours = ABase.XiCours();
  TXiRelationCoursRessource* LRelations = ABase.XiRelationCoursRessource();
  TypeEnsembleCardinal LVues;
  for (uint32_t LMatiere : AMatieres) {
    if (!LVues.Add(LMatiere)) continue;
    const bool LNonDesignee = U != 0 && LMatiere == U;
    // A course can refer to a subject directly or through one of its resource relations. Both are
    // gathered in one set, so a course found both ways is handled once.
    TypeEnsembleCardinal LCours = Ensemble(LTableCours->ListerCoursDeMatiere(LMatiere));
    for (uint32_t r : LRelations->ListerRelationsDeMatiere(LMatiere))
      if (const uint32_t c = LRelations->GetNumeroCours(r)) LCours.Add(c);
    for (uint32_t c : LCours) {
      const TypeCours* LRecord = LTableCours->TrouverArticle(c);
      if (!LRecord) continue;
      const TypeStatutCours s = LRecord->StatutCours;
      const uint32_t LBitConserve = BitConserve(s);
      // Councils are dropped here as well, so the council lists stay empty for subjects.
      if (LBitConserve == 0 || s == KConseil) continue;
      const uint32_t LBitSupprime = LBitConserve << 1;
      const bool LSupprime = LNonDesignee || AReglages.ForcerSuppressionCoursDeStatut.Contient(s);
      // A deleted course counts in both of its status's categories.
      const uint32_t LBits = LSupprime ? LBitSupprime | LBitConserve : LBitConserve;
      // Because a deleted course carries both bits, ignoring either category is enough to skip it.
      // Courses of the undesignated subject cannot be ignored this way and are still listed.
      if (!LNonDesignee && (AReglages.MasqueIgnorer & LBits)) continue;
      ListeCours(AResultat, LSupprime, s).Add(c);
      if (AReglages.MasqueBloquant & LBits) {
        S.Remove(LMatiere);
        if (!AReglages.ToutCollecter) break;
      }
    }
  }
  AResultat.RessourcesSupprimables = S;
}

// --- Subjects.

void AnalyserSuppressionMatieres(TBaseXiSco& ABase, std::span<const uint32_t> AMatieres,
                                 TypeResultatAnalyseSuppression& AResultat,
                                 const TypeReglagesAnalyseSuppression& AReglages) {
  using namespace analyse_suppression;
  AResultat.Vider();
  const TypeEnsembleCardinal LDemandees = Ensemble(AMatieres);
  // Everything requested starts out deletable, and each check below can only strike a subject out.
  AResultat.RessourcesSupprimables = LDemandees;
  TAnalyse a(ABase, AResultat, AReglages);
  const bool c = a.Collecte();
  for (uint32_t m : AMatieres) {
    if (a.Protegee(ABase.XiMatiere(), m)) continue;
    // Remaining pupils end the examination of the subject's data even when collecting. Its courses
    // are still classified in that mode, because Candidats leaves out only the protected subjects.
    if (a.TestEleves() && !ABase.XiRelationMatiereEleve()->ListerRelationsDeMatiere(m).empty()) {
      a.NonSupprimable(m);
      continue;
    }
    // Separates two questions. A finding strikes the subject out in both modes, but the answer is
    // true only when the examination may stop there, that is, when not collecting. The same lambda
    // serves the classes, groups and teachers below.
    auto Bloque = [&](bool ATrouve) {
      if (ATrouve) a.NonSupprimable(m);
      return ATrouve && !c;
    };
    // The forcing is tested first in each of these conditions, so a forced kind costs no query and
    // adds nothing to the lists.
    if (!a.Force(FDBSR_Evaluations) &&
        Bloque(a.EvaluationsAvecResultats(ABase.XiEvaluation()->ListerEvaluationsDeMatiere(m))))
      continue;
    if (!a.Force(FDBSR_Historiques) &&
        Bloque(a.ListerDonnees(ABase.XiHistorique()->ListerDeMatiere(m), AResultat.Historiques)))
      continue;
    if (!a.Force(FDBSR_EvaluationsHistoriques)) {
      // The two ways a historical evaluation can refer to the subject are joined, so either one
      // blocks.
      std::vector<uint32_t> LEvaluations = ABase.XiEvaluationHistorique()->ListerDeMatiere(m);
      const std::vector<uint32_t> LLVE = ABase.XiEvaluationHistorique()->ListerDeMatiereLVE(m);
      LEvaluations.insert(LEvaluations.end(), LLVE.begin(), LLVE.end());
      if (Bloque(a.ListerDonnees(LEvaluations, AResultat.EvaluationsHistoriques))) continue;
    }
    if (!a.Force(FDBSR_Exercices) &&
        Bloque(a.ListerDonnees(ABase.XiQCM()->ListerDeMatiere(m), AResultat.Exercices)))
      continue;
    // The services of the subject, then of each of its sub-subjects.
    std::vector<uint32_t> LServices = ABase.XiService()->ListerServicesDeMatiere(m);
    for (uint32_t s : ABase.XiSousMatiere()->ListerSousMatieres(m))
      for (uint32_t n : ABase.XiService()->ListerServicesDeSousMatiere(s)) LServices.push_back(n);
    // The breaks leave only this loop and are reached only when the subject is already refused and
    // nothing more is to be collected.
    for (uint32_t s : LServices) {
      if (!a.Force(FDBSR_Notes) && Bloque(a.DevoirsAvecNotes(s))) break;
      if (!a.Force(FDBSR_Evaluations) &&
          Bloque(a.EvaluationsAvecResultats(ABase.XiEvaluation()->ListerEvaluationsDuService(s))))
        break;
      if (!a.Force(FDBSR_Appreciations)) {
        if (Bloque(a.AppreciationsAnnuelles(s))) break;
        if (Bloque(a.Appreciations(ABase.XiAppreciation()->AppreciationsDeService(s), false)))
          break;
      }
    }
  }
  TypeResultatAnalyseSuppression LCours;
  ClasserCoursDesMatieres(ABase, a.Candidats(LDemandees).GetItems(), LCours, AReglages);
  AResultat.AjouterSixListesCours(LCours);
  // Iterates over a fresh copy of the candidates, since NonSupprimable changes the deletable list
  // during the loop.
  for (uint32_t n : a.Candidats(LDemandees))
    if (!LCours.RessourcesSupprimables.Contains(n)) a.NonSupprimable(n);
}

// --- Classes.

void AnalyserSuppressionClasses(TBaseXiSco& ABase, std::span<const uint32_t> AClasses,
                                TypeResultatAnalyseSuppression& AResultat,
                                const TypeReglagesAnalyseSuppression& AReglages) {
  using namespace analyse_suppression;
  AResultat.Vider();
  const TypeEnsembleCardinal LDemandees = Ensemble(AClasses);
  AResultat.RessourcesSupprimables = LDemandees;
  TAnalyse a(ABase, AResultat, AReglages);
  const bool c = a.Collecte();
  for (uint32_t k : AClasses) {
    if (a.Protegee(ABase.XiClasse(), k)) continue;
    // As for subjects, a class that still has pupils skips the data checks in both modes, so its
    // appraisals and evaluations are not listed.
    if (a.TestEleves() && !ABase.XiRelationRessourceEleve()
                               ->ListerRelationsDeRessource(k, TypeGenreRessource::Classe)
                               .empty()) {
      a.NonSupprimable(k);
      continue;
    }
    auto Bloque = [&](bool ATrouve) {
      if (ATrouve) a.NonSupprimable(k);
      return ATrouve && !c;
    };
    // Every appraisal of the class blocks, whatever its rank.
    if (!a.Force(FDBSR_Appreciations) &&
        Bloque(a.Appreciations(ABase.XiAppreciation()->AppreciationsDeClasse(k), true)))
      continue;
    if (!a.Force(FDBSR_Evaluations) &&
        Bloque(a.EvaluationsAvecResultats(
            ABase.XiEvaluation()->ListerEvaluationsDeRessource(TypeGenreRessource::Classe, k))))
      continue;
    // A break leaves only the service loop, so this flag tells the class loop to skip the parts as
    // well. It becomes true only when not collecting; when collecting, the parts are examined even
    // for a class already refused.
    bool LFin = false;
    for (uint32_t s : ABase.XiService()->ListerServicesDeClasse(k)) {
      if (!a.Force(FDBSR_Appreciations) && (LFin = Bloque(a.AppreciationsAnnuelles(s)))) break;
      if (!a.Force(FDBSR_Notes) && (LFin = Bloque(a.DevoirsAvecNotes(s)))) break;
      if (!a.Force(FDBSR_Evaluations) &&
          (LFin = Bloque(
               a.EvaluationsAvecResultats(ABase.XiEvaluation()->ListerEvaluationsDuService(s)))))
        break;
    }
    if (LFin) continue;
    // A class goes only if all its parts can go. This runs a whole analysis of the parts, courses
    // included, so it comes after the direct checks.
    if (!PartiesSupprimables(ABase, ABase.XiPartieDeClasse()->ListerPartiesDeClasse(k), AResultat,
                             AReglages))
      a.NonSupprimable(k);
  }
  a.EtapeCours(TypeGenreRessource::Classe, a.Candidats(LDemandees), AReglages);
  // Councils were classed as deleted for this kind of resource, so a class analysis reports none
  // as kept.
  AResultat.ConseilsConserves.Clear();
}

// --- Class parts.

namespace analyse_suppression {

// The generation kinds whose parts are refused when requested by themselves, unless
// FDBSR_PartitionSystem is forced, as PartiesSupprimables does for a whole class or partition.
bool EstPartitionSysteme(TypeGenreGenerationAutomatiquePartie AGeneration) {
  return AGeneration == GAPDedoublement || AGeneration == GAPUnTiersDeuxTiers ||
         AGeneration == GAPFillesGarcons || AGeneration == GAPDedoublementManuel;
}

// The pupil belongs to one of the parts over the days of ADebut to AFin.
bool EleveDansUneDesParties(TBaseXiSco& B, uint32_t AEleve, const TypeEnsembleCardinal& AParties,
                            TDateTime ADebut, TDateTime AFin) {
  // The loop returns as soon as the list is filled, so it is still empty at the start of each new
  // request. With no part given the answer is false, and so nothing is excused.
  TIntervalDatetimeDynArray i;
  for (uint32_t p : AParties) {
    B.RequetesEleve()->IntervallesAppartenancePartieDeClasse(AEleve, p, ADebut, AFin, false, i);
    if (!i.empty()) return true;
  }
  return false;
}

// The grading data of a part's pupils in the groups built on it, which
// their membership of another part of the group in the class does not
// excuse. Answers whether one was found.
bool DonneesDesElevesDeLaPartie(TAnalyse& a, uint32_t APartie,
                                const TypeEnsembleCardinal& AAnalysees) {
  TBaseXiSco& B = a.B;
  TypeResultatAnalyseSuppression& R = a.R;
  const uint32_t K = B.XiPartieDeClasse()->GetNumeroClasse(APartie);
  TRequetesEleve* LEleves = B.RequetesEleve();
  // The bounds of the school year limit the membership intervals asked for below.
  const TDateTime LPremiere = B.ParametresAnnee()->GetPremiereDate();
  const TDateTime LDerniere = B.ParametresAnnee()->GetDerniereDate();
  TypeTableauNumeros LElevesDeLaPartie;
  LEleves->ElevesDeRessourceSurAnnee(TypeGenreRessource::PartieDivision, APartie,
                                     TypeModeGAEV::mgTous, LElevesDeLaPartie);
  bool LTrouve = false;
  // Counts a datum; true when the examination ends there.
  auto Compter = [&]() {
    LTrouve = true;
    return !a.Collecte();
  };
  for (uint32_t g : B.XiRelationGroupeComposante()->ListerGroupesDeComposante(
           TypeGenreRessource::PartieDivision, APartie)) {
    // Only parts that will remain can excuse a pupil, so those under analysis are taken off. If
    // the group has parts 4, 5 and 6 in this class and 4 and 5 are analysed, only membership of 6
    // is an excuse.
    const TypeEnsembleCardinal O =
        Ensemble(B.XiRelationGroupeComposante()->ListerPartiesDuGroupeDansClasse(g, K)) -
        AAnalysees;
    const std::vector<uint32_t> LServices = B.XiService()->ListerServicesDeClasseEtGroupe(K, g);
    for (uint32_t P : LElevesDeLaPartie) {
      TIntervalDatetimeDynArray LIntervalles;
      LEleves->IntervallesAppartenancePartieDeClasse(P, APartie, LPremiere, LDerniere, true,
                                                     LIntervalles);
      // The excuse is asked over the one day of the result or the mark.
      auto Excuse = [&](TDateTime ADate) {
        const TDateTime j = std::floor(ADate);
        return EleveDansUneDesParties(B, P, O, j, j);
      };
      // Results and marks count only if dated within one of the pupil's stays in the part. A pupil
      // who left in November is not held to a mark given in January.
      for (const TypeIntervalDateTime& i : LIntervalles) {
        if (!a.Force(FDBSR_Evaluations))
          for (uint32_t LResultat : B.XiRelationEvaluationEleve()->ListerRelationsDeLEleve(P)) {
            const TypeRelationEvaluationSousItem* LEntree =
                B.XiRelationEvaluationSousItem()->TrouverArticle(
                    B.XiRelationEvaluationEleve()
                        ->Article(LResultat)
                        .NumeroRelationEvaluationSousItem);
            // An entry that is missing or of another kind has no evaluation to read here, so it is
            // skipped before its number is used.
            if (!LEntree || LEntree->GenreEvaluation != tGE_Evaluation) continue;
            const TypeEvaluation* e = B.XiEvaluation()->TrouverArticle(LEntree->NumeroEvaluation);
            TypeGenreRessource LGenre;
            uint32_t LNumero;
            if (!e || !RessourceEvaluee(B, *e, LGenre, LNumero)) continue;
            // Only data attached to this very group matters. An evaluation of the class, or of
            // another group, does not depend on the part's place in this one.
            if (LGenre != TypeGenreRessource::Groupe || LNumero != g) continue;
            // The day test comes first, so the membership query behind the excuse runs only for
            // dates inside the stay.
            if (!DansJours(e->DateValidation, i.DateDebut, i.DateFin) || Excuse(e->DateValidation))
              continue;
            R.Evaluations.Add(LEntree->NumeroEvaluation);
            if (Compter()) return true;
          }
        if (!a.Force(FDBSR_Notes))
          for (uint32_t LNote : B.XiNoteDEleve()->NotesDeLEleve(P)) {
            const uint32_t LDevoir = B.XiNoteDEleve()->Article(LNote).NumeroDevoir;
            const TypeDevoir* d = B.XiDevoir()->TrouverArticle(LDevoir);
            if (!d) continue;
            const TypeService* s = B.XiService()->TrouverArticle(d->NumeroService);
            // A mark has no group of its own here: it is reached through its assignment and then
            // its service, and each link may be missing.
            if (!s || s->NumeroGroupe != g) continue;
            if (!DansJours(d->DateDevoir, i.DateDebut, i.DateFin) || Excuse(d->DateDevoir))
              continue;
            R.DevoirsNotes.Add(LDevoir);
            if (Compter()) return true;
          }
      }
      // Appraisals are handled outside the interval loop because they are not tied to one day.
      // Inside it, a pupil with two stays would have them examined twice.
      if (a.Force(FDBSR_Appreciations)) continue;
      for (uint32_t s : LServices) {
        for (uint32_t LAppreciation : B.XiAppreciation()->AppreciationsDeLEleveEtService(P, s)) {
          const TypeAppreciation& x = B.XiAppreciation()->Article(LAppreciation);
          if (!AppreciationBloque(x.Rang, false)) continue;
          // An appraisal covers a whole grading period, so membership of a remaining part at some
          // time in that period is enough to excuse it, where a mark asks for the exact day.
          if (EleveDansUneDesParties(B, P, O,
                                     B.XiPeriodeNotation()->GetDateDebut(x.NumeroPeriodeNotation),
                                     B.XiPeriodeNotation()->GetDateFin(x.NumeroPeriodeNotation)))
            continue;
          // The rank has been tested above, so the answer is not needed; the call only puts the
          // appraisal in the right list.
          a.Appreciation(LAppreciation, false);
          if (Compter()) return true;
        }
        const std::vector<uint32_t> LAnnuelles =
            B.XiAppreciationAnnuelle()->AppreciationsAnnuellesDeLEleveEtService(P, s);
        // Annual appraisals are read without a period, so membership of a remaining part at any
        // date excuses them all for this pupil and service.
        if (LAnnuelles.empty() || EleveDansUneDesParties(B, P, O, KToujoursDebut, KToujoursFin))
          continue;
        for (uint32_t x : LAnnuelles) {
          R.AppreciationsAnnuelles.Add(x);
          if (Compter()) return true;
        }
      }
    }
  }
  return LTrouve;
}

}  // namespace analyse_suppression

void AnalyserSuppressionPartiesDeClasse(TBaseXiSco& ABase, std::span<const uint32_t> AParties,
                                        TypeResultatAnalyseSuppression& AResultat,
                                        const TypeReglagesAnalyseSuppression& AReglages,
                                        bool ATousOuRien) {
  using namespace analyse_suppression;
  AResultat.Vider();
  const TypeEnsembleCardinal LDemandees = Ensemble(AParties);
  AResultat.RessourcesSupprimables = LDemandees;
  TAnalyse a(ABase, AResultat, AReglages);
  // Collecting wins over all-or-nothing: stopping at the first refused part would leave the lists
  // incomplete.
  const bool LToutArreter = ATousOuRien && !a.Collecte();
  for (uint32_t p : AParties) {
    bool LBloquee = false;
    // The tests form a chain in which the first reason found ends the search for the part. A
    // protected part is thus not listed as a system part too, and a part refused for its pupils
    // does not have their data listed.
    if (a.Protegee(ABase.XiPartieDeClasse(), p)) {
      LBloquee = true;
    } else if (!a.Force(FDBSR_PartitionSystem) &&
               EstPartitionSysteme(ABase.XiPartition()->GetGenerationAutomatique(
                   ABase.XiPartieDeClasse()->GetNumeroPartition(p)))) {
      AResultat.PartiesSysteme.Add(p);
      LBloquee = true;
    } else if (a.TestEleves() && !ABase.RequetesEleve()->EstPartieDeClasseSansEleve(p)) {
      LBloquee = true;
    } else if (a.Force(FDBSR_Evaluations) && a.Force(FDBSR_Notes) && a.Force(FDBSR_Appreciations)) {
      // With the three kinds of grading data all forced there is nothing left to look for, so the
      // pupils are not read at all.
      continue;
    } else {
      LBloquee = DonneesDesElevesDeLaPartie(a, p, LDemandees);
    }
    if (!LBloquee) continue;
    a.NonSupprimable(p);
    if (LToutArreter) {
      // An empty list is the negative answer of the all-or-nothing form: parts accepted earlier
      // are withdrawn too, and the courses are not classified.
      AResultat.RessourcesSupprimables.Clear();
      return;
    }
  }
  // Class councils are never looked at for parts.
  TypeReglagesAnalyseSuppression r = AReglages;
  // Both bits are needed: a council is classed as kept by default but as deleted when the caller
  // forces its status, and either would otherwise be listed or block.
  r.MasqueIgnorer |= KBitConseilsConserves | KBitConseilsSupprimes;
  a.EtapeCours(TypeGenreRessource::PartieDivision,
               a.Candidats(LDemandees - AResultat.PartiesSysteme), r);
}

void AnalyserSuppressionPartiesDeClasse(TBaseXiSco& ABase, std::span<const uint32_t> AParties,
                                        TypeResultatAnalyseSuppression& AResultat,
                                        const TypeReglagesAnalyseSuppression& AReglages) {
  // Each part is judged separately, so one refused part does not withdraw the others.
  AnalyserSuppressionPartiesDeClasse(ABase, AParties, AResultat, AReglages, false);
}

// --- Partitions.

void AnalyserSuppressionPartitions(TBaseXiSco& ABase, std::span<const uint32_t> APartitions,
                                   TypeResultatAnalyseSuppression& AResultat,
                                   const TypeReglagesAnalyseSuppression& AReglages) {
  using namespace analyse_suppression;
  AResultat.Vider();
  AResultat.RessourcesSupprimables = Ensemble(APartitions);
  TAnalyse a(ABase, AResultat, AReglages);
  for (uint32_t p : APartitions) {
    if (a.Protegee(ABase.XiPartition(), p)) continue;
    // A partition has no data or course step of its own: both are covered by the analysis of its
    // parts, whose findings are merged only when collecting.
    if (!PartiesSupprimables(ABase, ABase.XiPartieDeClasse()->ListerPartiesDePartition(p),
                             AResultat, AReglages))
      a.NonSupprimable(p);
  }
}

// --- Groups.

void AnalyserSuppressionGroupes(TBaseXiSco& ABase, std::span<const uint32_t> AGroupes,
                                TypeResultatAnalyseSuppression& AResultat,
                                const TypeReglagesAnalyseSuppression& AReglages,
                                bool ANomsSeulement) {
  using namespace analyse_suppression;
  // Groups follow the same order as classes, from protection to pupils, data and courses, but have
  // no parts to examine.
  AResultat.Vider();
  const TypeEnsembleCardinal LDemandees = Ensemble(AGroupes);
  AResultat.RessourcesSupprimables = LDemandees;
  TAnalyse a(ABase, AResultat, AReglages);
  const bool c = a.Collecte();
  for (uint32_t g : AGroupes) {
    if (a.Protegee(ABase.XiGroupe(), g)) continue;
    if (a.TestEleves()) {
      TypeTableauNumeros LEleves;
      // A group's pupils are looked for over the whole year, so one who was a member only for some
      // weeks still blocks.
      ABase.RequetesEleve()->ElevesDeRessourceSurAnnee(TypeGenreRessource::Groupe, g,
                                                       TypeModeGAEV::mgTous, LEleves);
      if (!LEleves.empty()) {
        a.NonSupprimable(g);
        continue;
      }
    }
    auto Bloque = [&](bool ATrouve) {
      if (ATrouve) a.NonSupprimable(g);
      return ATrouve && !c;
    };
    if (!a.Force(FDBSR_Evaluations) &&
        Bloque(a.EvaluationsAvecResultats(
            ABase.XiEvaluation()->ListerEvaluationsDeRessource(TypeGenreRessource::Groupe, g))))
      continue;
    for (uint32_t s : ABase.XiService()->ListerServicesDeGroupe(g)) {
      if (!a.Force(FDBSR_Appreciations)) {
        if (Bloque(a.AppreciationsAnnuelles(s))) break;
        if (Bloque(a.Appreciations(ABase.XiAppreciation()->AppreciationsDeService(s), false)))
          break;
      }
      if (!a.Force(FDBSR_Notes) && Bloque(a.DevoirsAvecNotes(s))) break;
      if (!a.Force(FDBSR_Evaluations) &&
          Bloque(a.EvaluationsAvecResultats(ABase.XiEvaluation()->ListerEvaluationsDuService(s))))
        break;
    }
  }
  // Removing just the name leaves the courses aside, so they can neither block nor appear in the
  // lists.
  if (ANomsSeulement) return;
  a.EtapeCours(TypeGenreRessource::Groupe, a.Candidats(LDemandees), AReglages);
  // Only the lists are emptied. The deletable list stays as the course step left it.
  AResultat.ConseilsSupprimes.Clear();
  AResultat.ConseilsConserves.Clear();
}

void AnalyserSuppressionGroupes(TBaseXiSco& ABase, std::span<const uint32_t> AGroupes,
                                TypeResultatAnalyseSuppression& AResultat,
                                const TypeReglagesAnalyseSuppression& AReglages) {
  AnalyserSuppressionGroupes(ABase, AGroupes, AResultat, AReglages, false);
}

void AnalyserSuppressionNomsDeGroupes(TBaseXiSco& ABase, std::span<const uint32_t> AGroupes,
                                      TypeResultatAnalyseSuppression& AResultat,
                                      uint32_t AMasqueBloquant,
                                      TypesForcageDonneesBloquantesSR ADonneesBloquantesAForcer) {
  // Collects everything, so the caller can show all that stands in the way. With no course step,
  // the pupil test is the only use made of the blocking mask here.
  TypeReglagesAnalyseSuppression r;
  r.DonneesBloquantesAForcer = ADonneesBloquantesAForcer;
  r.MasqueBloquant = AMasqueBloquant;
  r.ToutCollecter = true;
  AnalyserSuppressionGroupes(ABase, AGroupes, AResultat, r, true);
}

// --- Teachers.

void AnalyserSuppressionProfesseurs(TBaseXiSco& ABase, std::span<const uint32_t> AProfesseurs,
                                    TypeResultatAnalyseSuppression& AResultat,
                                    const TypeReglagesAnalyseSuppression& AReglages) {
  using namespace analyse_suppression;
  AResultat.Vider();
  // Teachers have no pupil test: protection, evaluations, services and courses decide.
  const TypeEnsembleCardinal LDemandees = Ensemble(AProfesseurs);
  AResultat.RessourcesSupprimables = LDemandees;
  TAnalyse a(ABase, AResultat, AReglages);
  const bool c = a.Collecte();
  TXiService* LServices = ABase.XiService();
  // Co-taught services: decided once every teacher has been examined.
  TypeEnsembleCardinal LMisDeCote;
  for (uint32_t p : AProfesseurs) {
    if (a.Protegee(ABase.XiProfesseur(), p)) continue;
    auto Bloque = [&](bool ATrouve) {
      if (ATrouve) a.NonSupprimable(p);
      return ATrouve && !c;
    };
    if (!a.Force(FDBSR_Evaluations) &&
        Bloque(a.EvaluationsAvecResultats(
            ABase.XiEvaluation()->ListerEvaluationsDeLIndividu(GIA_Professeur, p))))
      continue;
    for (uint32_t s : LServices->ListerServicesDuProfesseur(p)) {
      if (!a.Force(FDBSR_Notes) && Bloque(a.DevoirsAvecNotes(s))) break;
      if (!a.Force(FDBSR_Appreciations)) {
        // The appraisals of a co-taught service belong to several teachers, so one of them leaving
        // is no reason to block. The set keeps the service once even if several requested teachers
        // share it.
        if (LServices->EstEnCoEnseignement(s)) {
          LMisDeCote.Add(s);
        } else {
          if (Bloque(a.Appreciations(ABase.XiAppreciation()->AppreciationsDeService(s), false)))
            break;
          if (Bloque(a.AppreciationsAnnuelles(s))) break;
        }
      }
      if (!a.Force(FDBSR_Evaluations) &&
          Bloque(a.EvaluationsAvecResultats(ABase.XiEvaluation()->ListerEvaluationsDuService(s))))
        break;
    }
  }
  // A co-taught service's appraisals block only when the whole teaching
  // group is requested and still deletable; then none of them is.
  bool LFinPasse = false;
  for (uint32_t s : LMisDeCote) {
    if (LFinPasse) break;
    TypeEnsembleCardinal T;
    LServices->EnsembleProfesseursDuService(s, T);
    // With a service taught by 1 and 2, requesting only 1 changes nothing, since 2 remains to hold
    // the appraisals. Requesting both refuses both. A service without teachers is skipped, because
    // an empty set would pass the inclusion test.
    if (T.Count() == 0 || !(T <= AResultat.RessourcesSupprimables)) continue;
    const std::vector<uint32_t> LAnnuelles =
        ABase.XiAppreciationAnnuelle()->AppreciationsAnnuellesDeService(s);
    bool LBloque = !LAnnuelles.empty();
    AResultat.AppreciationsAnnuelles.Add(Ensemble(LAnnuelles));
    for (uint32_t x : ABase.XiAppreciation()->AppreciationsDeService(s))
      if (a.Appreciation(x, false)) LBloque = true;
    if (LBloque) {
      // Refusing the whole team affects the services that follow. If the next one is taught by 2
      // and 3 and 2 has just been refused, its team is no longer wholly deletable and 3 is not
      // blocked by it.
      AResultat.RessourcesSupprimables.Remove(T);
      if (!c) LFinPasse = true;
    }
  }
  if (c) {
    // Listed without blocking: the services whose teachers are all among the
    // requested ones found not deletable.
    const TypeEnsembleCardinal LNonSupprimables = LDemandees - AResultat.RessourcesSupprimables;
    for (uint32_t s : LMisDeCote) {
      TypeEnsembleCardinal T;
      LServices->EnsembleProfesseursDuService(s, T);
      if (T.Count() == 0 || !(T <= LNonSupprimables)) continue;
      AResultat.AppreciationsAnnuelles.Add(
          Ensemble(ABase.XiAppreciationAnnuelle()->AppreciationsAnnuellesDeService(s)));
      // The answers are dropped on purpose: these teachers are already refused, and the calls
      // serve only to fill the lists.
      for (uint32_t x : ABase.XiAppreciation()->AppreciationsDeService(s)) a.Appreciation(x, false);
    }
  }
  // All unprotected teachers go to the course step in both modes, including those refused above. A
  // course shared by two requested teachers is therefore first weighed as if both were leaving.
  a.EtapeCours(TypeGenreRessource::Professeur, a.Candidats(LDemandees, true), AReglages);
}

// --- Rooms.

void AnalyserSuppressionSalles(TBaseXiSco& ABase, std::span<const uint32_t> ASalles,
                               TypeResultatAnalyseSuppression& AResultat,
                               const TypeReglagesAnalyseSuppression& AReglages) {
  using namespace analyse_suppression;
  AResultat.Vider();
  const TypeEnsembleCardinal LDemandees = Ensemble(ASalles);
  AResultat.RessourcesSupprimables = LDemandees;
  TAnalyse a(ABase, AResultat, AReglages);
  // Protection is the only check made on the room itself; everything else is decided by its
  // courses. The answer is unused because Protegee has already recorded the room.
  for (uint32_t s : ASalles) a.Protegee(ABase.XiSalle(), s);
  a.EtapeCours(TypeGenreRessource::Salle, LDemandees - AResultat.RessourcesProtegees, AReglages);
}

// --- The purge's entries.

namespace analyse_suppression {

TypeReglagesAnalyseSuppression ReglagesCourts(uint32_t AMasqueBloquant, TypeEnsembleStatut AStatuts,
                                              TypesForcageDonneesBloquantesSR AForcages) {
  // Only these three settings are filled in; the others keep the defaults of their type.
  TypeReglagesAnalyseSuppression r;
  r.DonneesBloquantesAForcer = AForcages;
  r.ForcerSuppressionCoursDeStatut = AStatuts;
  r.MasqueBloquant = AMasqueBloquant;
  return r;
}

}  // namespace analyse_suppression

TypeEnsembleCardinal PartiesDeClasseSupprimables(
    TBaseXiSco& ABase, std::span<const uint32_t> AParties, uint32_t AMasqueBloquant,
    TypeEnsembleStatut AForcerSuppressionCoursDeStatut,
    TypesForcageDonneesBloquantesSR ADonneesBloquantesAForcer) {
  // The lists of findings are dropped with the local result. A caller that must explain a refusal
  // needs the full analysis instead.
  TypeResultatAnalyseSuppression r;
  AnalyserSuppressionPartiesDeClasse(
      ABase, AParties, r,
      analyse_suppression::ReglagesCourts(AMasqueBloquant, AForcerSuppressionCoursDeStatut,
                                          ADonneesBloquantesAForcer),
      false);
  return r.RessourcesSupprimables;
}

TypeEnsembleCardinal PartitionsSupprimables(
    TBaseXiSco& ABase, std::span<const uint32_t> APartitions, uint32_t AMasqueBloquant,
    TypeEnsembleStatut AForcerSuppressionCoursDeStatut,
    TypesForcageDonneesBloquantesSR ADonneesBloquantesAForcer) {
  TypeResultatAnalyseSuppression r;
  AnalyserSuppressionPartitions(
      ABase, APartitions, r,
      analyse_suppression::ReglagesCourts(AMasqueBloquant, AForcerSuppressionCoursDeStatut,
                                          ADonneesBloquantesAForcer));
  return r.RessourcesSupprimables;
}

TypeEnsembleCardinal GroupesSupprimables(
    TBaseXiSco& ABase, std::span<const uint32_t> AGroupes, uint32_t AMasqueBloquant,
    TypeEnsembleStatut AForcerSuppressionCoursDeStatut,
    TypesForcageDonneesBloquantesSR ADonneesBloquantesAForcer) {
  TypeResultatAnalyseSuppression r;
  AnalyserSuppressionGroupes(
      ABase, AGroupes, r,
      analyse_suppression::ReglagesCourts(AMasqueBloquant, AForcerSuppressionCoursDeStatut,
                                          ADonneesBloquantesAForcer),
      false);
  return r.RessourcesSupprimables;
}

// --- The purge.

namespace analyse_suppression {

// A failed step: traced, and written to the base's event journals.
void JournaliserEchec(const UString& AQuoi, const UString& ACause) {
  // One text serves both outputs. The trace is written first, so it remains when no journal is
  // available.
  const UString LTexte = Format(RS_PurgeEchec, {AQuoi, ACause});
  TTraceSimple::Tracer(u"Cours", LTexte, 1);
  if (IPtr<IJournauxEvenements> j = GetJournauxEvenements())
    j->AjouterEvenement(u"Base", Charger(RS_PurgeTitre), 1, LTexte,
                        u"PurgerStructuresAutomatiques");
}

// Runs one deletion call; its failure (an exception, an error result or
// the service's absence) is journalled and goes no further.
template <class I, class F>
void Supprimer(TBaseXiSco& B, const UString& AQuoi, const TypeEnsembleCardinal& ANumeros,
               F AAppel) {
  // With nothing to delete the service is not even looked up, so its absence is not journalled as
  // a failure.
  if (ANumeros.Count() == 0) return;
  try {
    IPtr<I> s = ServiceRecense<I>(&B);
    if (!s) {
      JournaliserEchec(AQuoi, Charger(RS_PurgeServiceAbsent));
      return;
    }
    const std::vector<uint32_t> n = ANumeros.GetItems();
    IPtr<IResultat> r = AAppel(*s, n);
    // Only a result that reports an error is journalled; a null result is not taken as a failure.
    if (r && r->EstErreur()) JournaliserEchec(AQuoi, r->GetMessage());
  } catch (const std::exception& e) {
    JournaliserEchec(AQuoi, MessageDe(e));
  }
}

}  // namespace analyse_suppression

void PurgerStructuresAutomatiques(TBaseXiSco& ABase) {
  using namespace analyse_suppression;
  // The option picks the mask used for each kind of structure and also widens the choice of
  // partitions in the last block.
  const bool LNouvelle = OptionsNebrix().NouvelleSuppressionRessource;
  const TypesForcageDonneesBloquantesSR LAucuneForcee;
  const TypeEnsembleStatut LAucunStatut;

  // Groups made by a distribution, the reserved group left out.
  {
    // The numbers are copied out before anything is deleted, so the table is not being iterated
    // while the service removes rows. The three blocks go from groups to parts to partitions, and
    // each selects its candidates after the previous deletion call has returned.
    std::vector<uint32_t> LGroupes;
    TXiGroupe* t = ABase.XiGroupe();
    for (uint32_t g : *t)
      if (g != t->NumeroGroupeVide() && t->EstCreeParRepartition(g)) LGroupes.push_back(g);
    const TypeEnsembleCardinal LSupprimables = GroupesSupprimables(
        ABase, LGroupes, LNouvelle ? KMasquePurgeGroupesNouvelle : KMasquePurgeGroupes,
        LAucunStatut, LAucuneForcee);
    Supprimer<IServiceGroupe>(ABase, Charger(RS_PurgeGroupes), LSupprimables,
                              [&](IServiceGroupe& s, const std::vector<uint32_t>& n) {
                                // Only the names of the groups are deleted, through a call that
                                // takes no course statuses, unlike the two that follow.
                                return s.SupprimerLeNomDuGroupeTableau(n, LAucuneForcee,
                                                                       OOT_ContinuerSiErreur);
                              });
  }
  // Parts generated for a subject, by hand or from the school-life product.
  {
    std::vector<uint32_t> LParties;
    TXiPartieDeClasse* t = ABase.XiPartieDeClasse();
    for (uint32_t p : *t) {
      // The part's own generation kind selects it here, while the analysis looks at that of its
      // partition. A part chosen here is still refused if its partition is a system one, since
      // nothing is forced.
      const TypeGenreGenerationAutomatiquePartie x = t->Article(p).GenerationAutomatique;
      if (x == GAPMatiere || x == GAPAutre || x == GAPMalveroNonGAEV || x == GAMalveroGAEV)
        LParties.push_back(p);
    }
    const TypeEnsembleCardinal LSupprimables = PartiesDeClasseSupprimables(
        ABase, LParties, LNouvelle ? KMasquePurgePartiesNouvelle : KMasquePurgeParties,
        LAucunStatut, LAucuneForcee);
    Supprimer<IServicePartieDeClasse>(
        ABase, Charger(RS_PurgeParties), LSupprimables,
        [&](IServicePartieDeClasse& s, const std::vector<uint32_t>& n) {
          return s.SupprimerTableau(n, LAucuneForcee, LAucunStatut, OOT_ContinuerSiErreur);
        });
  }
  // Generated partitions none of whose parts is in use (any of them under
  // the newer deletion).
  {
    std::vector<uint32_t> LPartitions;
    TXiPartition* t = ABase.XiPartition();
    for (uint32_t p : *t) {
      const TypeGenreGenerationAutomatiquePartie x = t->Article(p).GenerationAutomatique;
      // This is a range test, so it depends on the order in which the generation kinds are
      // declared: a kind inserted between these two bounds would be purged as well.
      if (x < GAPMatiere || x > GAMalveroGAEV) continue;
      if (!LNouvelle && ABase.RequetesPartition()->EstPartitionUtilisee(p)) continue;
      LPartitions.push_back(p);
    }
    // A partition is kept as soon as one of its parts is refused, including a part that the
    // previous block could not delete for its data.
    const TypeEnsembleCardinal LSupprimables = PartitionsSupprimables(
        ABase, LPartitions, LNouvelle ? KMasquePurgePartitionsNouvelle : KMasquePurgePartitions,
        LAucunStatut, LAucuneForcee);
    Supprimer<IServicePartition>(ABase, Charger(RS_PurgePartitions), LSupprimables,
                                 [&](IServicePartition& s, const std::vector<uint32_t>& n) {
                                   return s.SupprimerTableau(n, LAucuneForcee, LAucunStatut,
                                                             OOT_ContinuerSiErreur);
                                 });
  }
}

}  // namespace tessaron
