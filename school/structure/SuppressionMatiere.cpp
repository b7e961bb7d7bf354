/*
 * Clears or redirects the records that refer to one subject, so that its own record can then go.
 * SupprimerEnCascade first runs the checks that may refuse, then collects the numbers of the
 * dependent records, and only then changes anything, through the service that owns each table. The
 * order matters because the steps overwrite the very fields the lists are selected on. The
 * course-weight hook is the one state kept between calls: DefinirInvalidationPoidsCours sets it,
 * and the cascade calls it when its course block ends.
 */
#include "school/structure/SuppressionMatiere.h"

#include <algorithm>
#include <set>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/base/AnalyseSuppressionRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/CoursDeRessource.h"
#include "school/frame/GardesLot.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServicesSco.h"
#include "school/interfaces/forecast/ServiceSco_AlignementMatierePrevisionnel.h"
#include "school/interfaces/forecast/ServiceSco_AlignementPrevisionnel.h"
#include "school/interfaces/grading/ServiceSco_CahierDeTexte.h"
#include "school/interfaces/grading/ServiceSco_CoefficientGeneral.h"
#include "school/interfaces/grading/ServiceSco_Evaluation.h"
#include "school/interfaces/grading/ServiceSco_EvaluationHistorique.h"
#include "school/interfaces/grading/ServiceSco_Historique.h"
#include "school/interfaces/grading/ServiceSco_Progression.h"
#include "school/interfaces/grading/ServiceSco_QCM.h"
#include "school/interfaces/grading/ServiceSco_RelationMatiereEleve.h"
#include "school/interfaces/grading/ServiceSco_RelationMetaMatiereEleve.h"
#include "school/interfaces/grading/ServiceSco_Service.h"
#include "school/interfaces/life/ServiceSco_Dispense.h"
#include "school/interfaces/life/ServiceSco_Punition.h"
#include "school/interfaces/life/ServiceSco_RelationRencontreMatiere.h"
#include "school/interfaces/settings/ServiceSco_RelationFamille.h"
#include "school/interfaces/structure/ServiceSco_Correspondance.h"
#include "school/interfaces/structure/ServiceSco_Matiere.h"
#include "school/interfaces/structure/ServiceSco_PartieDeClasse.h"
#include "school/interfaces/structure/ServiceSco_RelationClasseMatiere.h"
#include "school/interfaces/structure/ServiceSco_RelationMatiereMEF.h"
#include "school/interfaces/structure/ServiceSco_RelationMatiereMatiereGEP.h"
#include "school/interfaces/structure/ServiceSco_SousMatiere.h"
#include "school/interfaces/timetable/ServiceSco_ContrainteMatiereClasse.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_CoursHistorique.h"
#include "school/interfaces/timetable/ServiceSco_CoursLocal.h"
#include "school/interfaces/timetable/ServiceSco_RelationAssouplissementMatiereRessource.h"
#include "school/interfaces/timetable/ServiceSco_RessourceCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_SaisiePrecision.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/forecast/TableSco_AlignementMatierePrevisionnel.h"
#include "school/model/forecast/TableSco_AlignementPrevisionnel.h"
#include "school/model/forecast/TableSco_ServicePrevisionnel.h"
#include "school/model/forecast/TableSco_StructurePRV.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/grading/TablesScoHistoriques.h"
#include "school/model/grading/TablesScoQCM.h"
#include "school/model/life/TableSco_Dispense.h"
#include "school/model/life/TablesScoDossiersEleves.h"
#include "school/model/life/TablesScoPunitions.h"
#include "school/model/life/TablesScoRencontres.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_RelationProfMatiere.h"
#include "school/model/people/TableSco_RelationRemplacantMatiere.h"
#include "school/model/settings/OptionsNebrix.h"
#include "school/model/settings/TablesScoAdministration.h"
#include "school/model/structure/TableSco_Correspondance.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_RelationClasseMatiere.h"
#include "school/model/structure/TableSco_RelationMatiereMEF.h"
#include "school/model/structure/TableSco_RelationMatiereMatiereGEP.h"
#include "school/model/structure/TableSco_SousMatiere.h"
#include "school/model/timetable/TableSco_ContrainteMatiereClasse.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationAssouplissementMatiereRessource.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/model/timetable/TableSco_SaisiePrecision.h"
#include "service/base/ServiceBase.h"

namespace tessaron {

namespace {

TS_RESOURCESTRING(RS_MatiereAvecNotes,
                  u"Suppression d'une matière avec des notes, appréciations ou évaluations");

// The single shared hook, built empty on first use, which avoids any dependence on the
// initialisation order of other files' statics. An empty std::function tests false, so callers
// must test it before calling it.
TInvalidationPoidsCours& Invalidation() {
  static TInvalidationPoidsCours LInvalidation;
  return LInvalidation;
}

// Scans the whole table and returns article numbers, not references, so the result stays usable as
// a list while the table changes. The template parameter lets the filter read typed fields, for
// conditions that a single field comparison through ArticlesDontChampVaut cannot express.
template <class R, class F>
std::vector<uint32_t> ArticlesDont(TXiSco<R>* t, F&& AFiltre) {
  std::vector<uint32_t> r;
  for (uint32_t n : t->GetNumerosArticles())
    if (AFiltre(t->Article(n))) r.push_back(n);
  return r;
}

// The records of the tables whose services are not built yet: their
// presence refuses the deletion before anything changes.
struct TEtapeNonConstruite {
  // Goes into the error message only; nothing is looked up by it.
  const char16_t* Service;
  // A function rather than a table pointer, since the array is constant and the base is known only
  // at the call.
  TXiClientServeur_* (*Table)(TBaseXiSco* B);
  // The field is found by its name at run time, so renaming it in the model means changing this
  // text as well.
  const char16_t* Champ;
};
// A table with two fields that can hold the subject needs one row per field, as XiStructurePRV
// has: a record that uses the subject only as NumeroSousMatiere would otherwise go unnoticed.
const TEtapeNonConstruite KEtapesNonConstruites[] = {
    {u"IServiceProfesseur", &TableSco<&TBaseXiSco::XiProfesseur>, u"NumeroMatierePref"},
    {u"IServiceServicePrevisionnel", &TableSco<&TBaseXiSco::XiServicePrevisionnel>,
     u"NumeroMatiere"},
    {u"IServiceRelationProfMatiere", &TableSco<&TBaseXiSco::XiRelationProfMatiere>,
     u"NumeroMatiere"},
    {u"IServiceRelationRemplacantMatiere", &TableSco<&TBaseXiSco::XiRelationRemplacantMatiere>,
     u"NumeroMatiere"},
    {u"IServiceStructurePRV", &TableSco<&TBaseXiSco::XiStructurePRV>, u"NumeroMatiere"},
    {u"IServiceStructurePRV", &TableSco<&TBaseXiSco::XiStructurePRV>, u"NumeroSousMatiere"},
};

// Stops at the first table holding a matching record, so the message names one service even when
// several tables would refuse. It must run before the first change, as it only reads.
void RefuserEtapesNonConstruites(TBaseXiSco* B, uint32_t M) {
  for (const TEtapeNonConstruite& e : KEtapesNonConstruites) {
    TXiClientServeur_* t = e.Table(B);
    if (!ArticlesDontChampVaut(t, e.Champ, M).empty())
      throw Exception(Format(RS_ServiceNonRecense, {UString(e.Service)}));
  }
}

// The grading services of the list less those with an ancestor in it.
std::vector<uint32_t> ServicesRacines(TXiService* t, const std::vector<uint32_t>& AServices) {
  // Parents are linked by Ident while the list holds article numbers, so the idents of the list
  // are gathered first for the membership test.
  const std::set<uint32_t> LIdents = [&] {
    std::set<uint32_t> r;
    for (uint32_t n : AServices) r.insert(t->Article(n).Ident);
    return r;
  }();
  std::vector<uint32_t> r;
  // Example: service 10 has child 11, which has child 12. For the list {10, 11, 12} only 10 is
  // returned. For {10, 12} the result is still 10 alone, because the walk climbs through the table
  // and passes 11 although it is not in the list.
  for (uint32_t n : AServices) {
    bool LAncetre = false;
    uint32_t p = t->Article(n).IdentServicePere;
    // The idents already met, starting with the service's own: a parent chain that loops back ends
    // the walk instead of running for ever.
    std::set<uint32_t> LVus{t->Article(n).Ident};
    while (p != 0 && !LVus.contains(p)) {
      if (LIdents.contains(p)) {
        LAncetre = true;
        break;
      }
      LVus.insert(p);
      // Turns the parent's ident into an article number to read the next level. A parent that
      // cannot be found ends the chain, and the service then counts as a root.
      const uint32_t q = t->GetNumeroParIdent(p);
      if (q == 0 || !t->ArticleExiste(q)) break;
      p = t->Article(q).IdentServicePere;
    }
    if (!LAncetre) r.push_back(n);
  }
  return r;
}

}  // namespace

// Replaces any hook set before; passing an empty function removes it.
void DefinirInvalidationPoidsCours(TInvalidationPoidsCours AInvalidation) {
  Invalidation() = std::move(AInvalidation);
}

// Returns a reference to the shared hook itself, so a caller that keeps it sees later
// replacements.
const TInvalidationPoidsCours& InvalidationPoidsCours() {
  return Invalidation();
}

// The subject's own record is not removed here, only what refers to it. An exception from a check
// leaves the data as it was; one from a later step leaves the function midway, and undoing the
// earlier steps is up to the operation around it.
void SupprimerEnCascade(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t M = a.Numero;
  // The error mode handed to the array calls below, with the correspondences as the one exception.
  constexpr auto A = OOT_AnnulerSiErreur;
  // Blocking data, before anything changes.
  const auto LForcees = Parametre<TypesForcageDonneesBloquantesSR>(a, u"ADonneesBloquantesAForcer");
  const auto LStatuts = Parametre<TypeEnsembleStatut>(a, u"AForcerSuppressionCoursDeStatut");
  // The option decides whether the caller's agreements count: with it on, the forced data and the
  // course statuses go into the analysis; with it off, default settings are used and both
  // parameters have no effect.
  const bool LNouvelle = OptionsNebrix().NouvelleSuppressionRessource;
  TypeResultatAnalyseSuppression LAnalyse;
  const uint32_t LListe[] = {M};
  AnalyserSuppressionMatieres(
      *B, LListe, LAnalyse,
      LNouvelle ? TypeReglagesAnalyseSuppression{.DonneesBloquantesAForcer = LForcees,
                                                 .ForcerSuppressionCoursDeStatut = LStatuts,
                                                 .MasqueBloquant = 0x30000}
                : TypeReglagesAnalyseSuppression{});
  // The analysis takes a list of subjects, here of one, so the subject's absence from the
  // deletable set is the refusal.
  if (!LAnalyse.RessourcesSupprimables.Contains(M))
    throw EErreurSuppressionMatiereAvecNotes(Charger(RS_MatiereAvecNotes));
  RefuserEtapesNonConstruites(B, M);

  // Every list taken before the first change.
  const auto De = [&](TXiClientServeur_* t, const char16_t* c) {
    return ArticlesDontChampVaut(t, c, M);
  };
  // An element is identified by its kind and number together. Testing the number alone would also
  // pick up relations of another kind of element that happens to have the same number.
  const std::vector<uint32_t> LFamilles =
      ArticlesDont(B->XiRelationFamille(), [&](const TypeRelationFamille& r) {
        return r.GenreFamilleElement == FAM_Matiere && r.NumeroElement == M;
      });
  const std::vector<uint32_t> LAlignements = De(B->XiAlignementPrevisionnel(), u"NumeroMatiere");
  const std::vector<uint32_t> LAlignementsMatiere =
      De(B->XiAlignementMatierePrevisionnel(), u"NumeroMatiere");
  const std::vector<uint32_t> LRencontres = De(B->XiRelationRencontreMatiere(), u"NumeroMatiere");
  const std::vector<uint32_t> LLiensGEP = De(B->XiRelationMatiereMatiereGEP(), u"NumeroMatiere");
  const std::vector<uint32_t> LMatieresEleves = De(B->XiRelationMatiereEleve(), u"NumeroMatiere");
  const std::vector<uint32_t> LRelationsCours = De(B->XiRelationCoursRessource(), u"NumeroMatiere");
  // ValeurGeneration is compared only under GAPMatiere, since under another generation kind an
  // equal value need not be this subject.
  const std::vector<uint32_t> LParties =
      ArticlesDont(B->XiPartieDeClasse(), [&](const TypePartieDeClasse& p) {
        return p.GenerationAutomatique == GAPMatiere && p.ValeurGeneration == M;
      });
  const std::vector<uint32_t> LRelationsMEF = De(B->XiRelationMatiereMEF(), u"NumeroMatiere");
  // The subject may stand on either side of a constraint. One filter with both tests lists a
  // constraint once even when both sides are this subject, which two separate lists would not.
  const std::vector<uint32_t> LContraintes =
      ArticlesDont(B->XiContrainteMatiereClasse(), [&](const TypeContrainteMatiereClasse& c) {
        return c.NumeroMatiere1 == M || c.NumeroMatiere2 == M;
      });
  const std::vector<uint32_t> LQCMs = B->XiQCM()->QCMsDeMatiere(M);
  const std::vector<uint32_t> LClasses = De(B->XiRelationClasseMatiere(), u"NumeroMatiere");
  const std::vector<uint32_t> LPrecisions = De(B->XiSaisiePrecision(), u"NumeroMatierePrecisee");
  const std::vector<uint32_t> LSousMatieres = De(B->XiSousMatiere(), u"NumeroMatiereMere");
  // Filters on GS_Matiere first, then keeps the topmost services, so the array handed over never
  // holds both a service and one of its descendants.
  const std::vector<uint32_t> LServices = [&] {
    std::vector<uint32_t> r;
    for (uint32_t n : De(B->XiService(), u"NumeroMatiere"))
      if (B->XiService()->Article(n).GenreService == GS_Matiere) r.push_back(n);
    return ServicesRacines(B->XiService(), r);
  }();
  // Correspondences refer to the subject by its Ident, not by its article number, hence the read
  // from the subject's record.
  const uint32_t LIdent = B->XiMatiere()->Article(M).Ident;
  const std::vector<uint32_t> LCorrespondances = ArticlesDont(
      B->XiCorrespondance(),
      [&](const TypeCorrespondance& c) { return c.Genre == MatiereKiV && c.IdentQRV == LIdent; });
  const std::vector<uint32_t> LMetaEleves = De(B->XiRelationMetaMatiereEleve(), u"NumeroMatiere");
  const std::vector<uint32_t> LHistoriques = De(B->XiHistorique(), u"NumeroMatiere");
  // A flag is enough here, because the workbook's service is later given the subject itself and
  // not a list of records.
  const bool LCahiersDeTextes =
      !B->XiDetachementCDT()->ListerDetachementsDeLaMatiere(M).empty() ||
      !B->XiRelationDetachementCDTRessource()->ListerRelationsDeLaMatiere(M).empty();
  const std::vector<uint32_t> LAssouplissements =
      De(B->XiRelationAssouplissementMatiereRessource(), u"NumeroMatiere");
  const std::vector<uint32_t> LCoefficients = De(B->XiCoefficientGeneral(), u"NumeroMatiere");
  const std::vector<uint32_t> LDispenses = De(B->XiDispense(), u"NumeroMatiere");
  const std::vector<uint32_t> LPunitions = De(B->XiPunition(), u"NumeroMatiere");
  const std::vector<uint32_t> LEvaluations = De(B->XiEvaluation(), u"NumeroMatiere");
  const std::vector<uint32_t> LEvaluationsHistoriques =
      De(B->XiEvaluationHistorique(), u"NumeroMatiere");
  const std::vector<uint32_t> LProgressions = B->XiProgression()->ListerProgressionsDeMatiere(M);
  // Those of the language field not already in the first list.
  const std::vector<uint32_t> LEvaluationsHistoriquesLVE = [&] {
    std::vector<uint32_t> r;
    for (uint32_t n : De(B->XiEvaluationHistorique(), u"NumeroMatiereLVE"))
      if (std::ranges::find(LEvaluationsHistoriques, n) == LEvaluationsHistoriques.end())
        r.push_back(n);
    return r;
  }();

  // The empty subject, used for the forecast alignments, the course relations and the precision
  // entries. It is distinct from the not-designated subject looked up further down, which takes
  // over the courses.
  const uint32_t LDefaut = B->XiMatiere()->NumeroMatiereVide();
  // Here and below, a service is fetched only when there is something to give it, so a base
  // without that service can still delete a subject that has no such records.
  if (!LAlignements.empty())
    ServiceRequis<IServiceAlignementPrevisionnel>(B)->ModifierMatiereTableau(LAlignements, LDefaut,
                                                                             A);
  if (!LFamilles.empty()) ServiceRequis<IServiceRelationFamille>(B)->SupprimerTableau(LFamilles, A);
  if (!LMatieresEleves.empty())
    ServiceRequis<IServiceRelationMatiereEleve>(B)->SupprimerTableau(LMatieresEleves, A);
  if (!LRencontres.empty())
    ServiceRequis<IServiceRelationRencontreMatiere>(B)->NettoyerSurSuppressionMatiere(M);
  // The relations are kept and only their subject changes to the empty one; the precision set
  // names cccMatiereRelation alone.
  for (uint32_t n : LRelationsCours) {
    TypePrecisionsRelation p;
    p.Inclure(cccMatiereRelation);
    ServiceRequis<IServiceRessourceCoursDirect>(B)->ModifierPrecisionDeRelation(n, p, LDefaut, 0, 0,
                                                                                UString());
  }

  // The replacement: none when the subject deleted is the not-designated
  // one; made only when a course or a workbook detachment is to move to it.
  uint32_t LRemplacement = B->XiMatiere()->GetNumeroMatiereNonDesignee();
  if (LRemplacement == M) {
    LRemplacement = 0;
  } else if (LRemplacement == 0 &&
             (LAnalyse.CoursNormauxConserves.Count() != 0 ||
              LAnalyse.CoursRemplacementConserves.Count() != 0 ||
              !De(B->XiCours(), u"NumeroMatiere").empty() || LCahiersDeTextes)) {
    ServiceRequis<IServiceMatiere>(B)->ChercherOuCreerNonDesignee(LRemplacement);
  }

  {
    // Both locks given back in reverse order, the courses invalidated and
    // the week lock restored, also on failure.
    std::vector<uint32_t> LRecrits;
    // A guard rather than a call at the end of the block, so that courses already rewritten are
    // invalidated when a later one throws. The hook must not let an exception out, since it runs
    // in a destructor.
    struct TInvalider {
      TBaseXiSco* B;
      std::vector<uint32_t>& Cours;
      ~TInvalider() {
        if (Invalidation() && !Cours.empty()) Invalidation()(B, Cours);
      }
    };
    // Destruction runs backwards through these three declarations: the make-room guard ends first,
    // then the invalidation runs, and the week guard ends last. Reordering them changes the state
    // in which the hook is called.
    TGardeSemainesVerrouillees LSemaines(B);
    TInvalider LInvalider{B, LRecrits};
    TGardeFairePlace LFairePlace(B);
    const TypeDateEffet LSansDate{};
    // Deletions come before the moves, so that the fresh search for courses below finds only those
    // that remain.
    SupprimerCoursDeLAnalyse(B, LAnalyse, TypeOptionsSuppressionCours());
    if (LRemplacement != 0) {
      if (const auto l = LAnalyse.CoursNormauxConserves.GetItems(); !l.empty())
        ServiceRequis<IServiceCours>(B)->ModifierMatiere(LSansDate, l, LRemplacement,
                                                         TypeModaliteDElection::SansModalite);
      // Handled one by one because each call needs the course's own weeks. The existence test
      // comes first, as the deletion just made may have taken a course listed by the analysis.
      for (uint32_t c : LAnalyse.CoursRemplacementConserves.GetItems())
        if (B->XiCours()->ArticleExiste(c))
          ServiceRequis<IServiceSubstitut>(B)->ModifierMatiere(
              c, LRemplacement, 0, B->XiCours()->Article(c).DomaineCours);
      // Searches again instead of using an earlier list, to catch the courses that still carry the
      // subject after the two moves above. De returns a separate vector, so rewriting courses does
      // not disturb the loop.
      for (uint32_t c : De(B->XiCours(), u"NumeroMatiere")) {
        // A full copy of the record is changed and written back, which leaves its other fields as
        // they were.
        TypeCours k = B->XiCours()->Article(c);
        k.NumeroMatiere = LRemplacement;
        ServiceRequis<IServiceCoursBasNiveau>(B)->DoModifierCours(c, k);
        // Only the courses written through the low-level service are noted, and only after the
        // write has succeeded; those moved by the two services above are not passed to the hook.
        LRecrits.push_back(c);
      }
    }
  }

  // The workbook's detachments follow the courses to the replacement (none:
  // their entries go).
  if (LCahiersDeTextes)
    ServiceRequis<IServiceCahierDeTexte>(B)->MAJDetachementSurChangementMatiere(M, LRemplacement);
  // The class part survives: it merely stops being tied to the subject, and its generation value
  // is cleared with the kind.
  for (uint32_t p : LParties)
    ServiceRequis<IServicePartieDeClasse>(B)->ModifierGenerationAutomatique(p, GAPAutre, 0);
  if (!LRelationsMEF.empty())
    ServiceRequis<IServiceRelationMatiereMEF>(B)->SupprimerTableau(LRelationsMEF, A);
  if (!LAlignementsMatiere.empty())
    ServiceRequis<IServiceAlignementMatierePrevisionnel>(B)->SupprimerTableau(LAlignementsMatiere,
                                                                              A);
  if (!LContraintes.empty())
    ServiceRequis<IServiceContrainteMatiereClasse>(B)->SupprimerTableau(LContraintes, false, A);
  // The quizzes stay, without subject.
  if (!LQCMs.empty()) ServiceRequis<IServiceQCM>(B)->ModifierMatieres(LQCMs, 0, A);
  if (!LClasses.empty())
    ServiceRequis<IServiceRelationClasseMatiere>(B)->SupprimerTableau(LClasses, A);
  if (!LAssouplissements.empty())
    ServiceRequis<IServiceRelationAssouplissementMatiereRessource>(B)->SupprimerTableau(
        LAssouplissements, A);
  if (!LLiensGEP.empty())
    ServiceRequis<IServiceRelationMatiereMatiereGEP>(B)->SupprimerTableau(LLiensGEP, A);
  // Precision entries are kept and pointed at the empty subject, unlike the relations around them,
  // which are deleted.
  if (!LPrecisions.empty())
    ServiceRequis<IServiceSaisiePrecision>(B)->ModifierMatiereTableau(LPrecisions, LDefaut, A);
  for (uint32_t n : LSousMatieres) ServiceRequis<IServiceSousMatiere>(B)->Supprimer(n);
  for (uint32_t n : LCoefficients) ServiceRequis<IServiceCoefficientGeneral>(B)->Supprimer(n);
  if (!LServices.empty()) ServiceRequis<IServiceService>(B)->SupprimerTableau(LServices, false, A);
  if (!LDispenses.empty()) ServiceRequis<IServiceDispense>(B)->SupprimerTableau(LDispenses, A);
  // A punishment keeps its record, without the subject.
  for (uint32_t n : LPunitions) {
    TypePunition p = B->XiPunition()->Article(n);
    p.NumeroMatiere = 0;
    ServiceRequis<IServicePunition>(B)->Modifier(n, p);
  }
  // The one call that goes on after a failure.
  if (!LCorrespondances.empty())
    ServiceRequis<IServiceCorrespondance>(B)->SupprimerTableau(LCorrespondances,
                                                               OOT_ContinuerSiErreur);
  if (!LMetaEleves.empty())
    ServiceRequis<IServiceRelationMetaMatiereEleve>(B)->SupprimerTableau(LMetaEleves, A);
  if (!LEvaluations.empty())
    ServiceRequis<IServiceEvaluation>(B)->SupprimerTableau(LEvaluations, A);
  // The two lists share no record, thanks to the filtering done when the second was built, so the
  // first deletion cannot remove something the second still names.
  for (const std::vector<uint32_t>* l : {&LEvaluationsHistoriques, &LEvaluationsHistoriquesLVE})
    if (!l->empty()) ServiceRequis<IServiceEvaluationHistorique>(B)->SupprimerTableau(*l, A);
  // With their external files.
  if (!LProgressions.empty())
    ServiceRequis<IServiceProgression>(B)->SupprimerTableau(LProgressions, true, A);
  // The list dates from before the first change, so each number is checked again just before its
  // deletion.
  for (uint32_t n : LHistoriques)
    if (B->XiHistorique()->ArticleExiste(n)) ServiceRequis<IServiceHistorique>(B)->Supprimer(n);
}

}  // namespace tessaron
