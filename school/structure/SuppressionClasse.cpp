/*
 * Clears whatever depends on a class around the deletion of its record, through one hook that runs
 * before the record goes and one that runs after. The first hook packs the call's arguments into a
 * TSuppression, has the deletion analysed, and throws if the class is not among the deletable
 * ones. Only then do the pupils leave, the councils and courses go, and the cascade steps run in
 * list order, sharing that one TSuppression. A cascade step searches its rows when its turn comes,
 * so it sees the base as the earlier steps left it. Nothing here opens a transaction: an exception
 * simply leaves the hook, and undoing is the caller's business.
 */
#include "school/structure/SuppressionClasse.h"

#include <cstdint>
#include <functional>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "invocation/Ressources.h"
#include "school/base/AnalyseSuppressionRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/CoursDeRessource.h"
#include "school/frame/GardesLot.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/core/ExceptionsServicesSco.h"
#include "school/interfaces/grading/ServiceSco_Appreciation.h"
#include "school/interfaces/grading/ServiceSco_ClasseHistorique.h"
#include "school/interfaces/grading/ServiceSco_CoefficientGeneral.h"
#include "school/interfaces/grading/ServiceSco_ConseilDeClasse.h"
#include "school/interfaces/grading/ServiceSco_Historique.h"
#include "school/interfaces/grading/ServiceSco_JeuCoefficient.h"
#include "school/interfaces/grading/ServiceSco_RelationClassePilierDeCompetence.h"
#include "school/interfaces/grading/ServiceSco_RelationClasseSimulation.h"
#include "school/interfaces/grading/ServiceSco_RelationPeriodeNotationClasse.h"
#include "school/interfaces/life/ServiceSco_GestionRessourcesDEleve.h"
#include "school/interfaces/life/ServiceSco_InternetRelationActualitePublic.h"
#include "school/interfaces/life/ServiceSco_InternetRelationEvenementPublic.h"
#include "school/interfaces/life/ServiceSco_RelationClasseSessionRencontre.h"
#include "school/interfaces/life/ServiceSco_RelationSessionDeStageRessource.h"
#include "school/interfaces/people/ServiceSco_HorsEquipePedagogiqueRestreinte.h"
#include "school/interfaces/people/ServiceSco_RelationClassePP.h"
#include "school/interfaces/people/ServiceSco_RelationPersonnelRessource.h"
#include "school/interfaces/settings/ServiceSco_RelationFamille.h"
#include "school/interfaces/structure/ServiceSco_Correspondance.h"
#include "school/interfaces/structure/ServiceSco_PartieDeClasse.h"
#include "school/interfaces/structure/ServiceSco_Partition.h"
#include "school/interfaces/structure/ServiceSco_RelationClasseMEF.h"
#include "school/interfaces/structure/ServiceSco_RelationClasseMatiere.h"
#include "school/interfaces/timetable/ServiceSco_AbsenceRessource.h"
#include "school/interfaces/timetable/ServiceSco_ContrainteMatiereClasse.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_CoursHistorique.h"
#include "school/interfaces/timetable/ServiceSco_Disponibilite.h"
#include "school/interfaces/timetable/ServiceSco_ModificationRessource.h"
#include "school/interfaces/timetable/ServiceSco_PrefsOptim.h"
#include "school/interfaces/timetable/ServiceSco_PrioriteRessourceGroupeDeSalles.h"
#include "school/interfaces/timetable/ServiceSco_Publication.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/interfaces/timetable/ServiceSco_Violation.h"
#include "school/model/grading/TableSco_RelationPeriodeNotationClasse.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/grading/TablesScoHistoriques.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/life/TablesScoInternet.h"
#include "school/model/life/TablesScoRencontres.h"
#include "school/model/life/TablesScoStages.h"
#include "school/model/people/TableSco_HorsEquipePedagogiqueRestreinte.h"
#include "school/model/people/TableSco_RelationClassePP.h"
#include "school/model/people/TableSco_RelationPersonnelRessource.h"
#include "school/model/settings/OptionsNebrix.h"
#include "school/model/settings/TablesScoAdministration.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_ContraintesClasse.h"
#include "school/model/structure/TableSco_Correspondance.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Partition.h"
#include "school/model/structure/TableSco_RelationClasseMEF.h"
#include "school/model/structure/TableSco_RelationClasseMatiere.h"
#include "school/model/timetable/TableSco_AbsenceRessource.h"
#include "school/model/timetable/TableSco_ContrainteMatiereClasse.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_Disponibilite.h"
#include "school/model/timetable/TableSco_ModificationRessource.h"
#include "school/model/timetable/TableSco_PrefsOptim.h"
#include "school/model/timetable/TableSco_PrioriteRessourceGroupeDeSalles.h"
#include "school/model/timetable/TableSco_Publication.h"
#include "school/model/timetable/TableSco_Violation.h"
#include "school/structure/EtapesSuppression.h"

namespace tessaron {

namespace service_classe {

namespace {

TS_RESOURCESTRING(RS_SuppressionClasseAvecNotes,
                  u"Suppression d'une classe avec des notes, appréciations ou évaluations");

// The service of interface I; "Service non recensé" naming it on a base
// that has none.
template <class I>
IPtr<I> ServiceOuRefus(TBaseXiSco* B, const char16_t* ANom) {
  // The callers chain a method call on the result without testing it, so they count on the refusal
  // leaving by an exception when the pointer is null.
  IPtr<I> s = ServiceRecense<I>(B);
  if (!s) RefuserServiceNonRecense(ANom);
  return s;
}

}  // namespace

// What a class's deletion reads of the call, and the class.
struct TSuppression {
  TBaseXiSco* B;
  // The class's number as the call gives it. Rows that can point at several kinds of thing must be
  // matched on their kind as well, since a number alone does not say what it numbers.
  uint32_t K;
  // A reference to the record the call carries, not a copy, so a TSuppression must not outlive the
  // call. GarderLHistorique still reads the name and level from it late in the cascade.
  const TypeClasse& Classe;
  // What the caller agrees to lose, copied from the call with the statuses below. The analysis
  // reads both, and steps 7.15 and 7.16 pass them on again, so the refusal and the deletions start
  // from the same consent.
  TypesForcageDonneesBloquantesSR Forcees;
  TypeEnsembleStatut Statuts;

  std::vector<uint32_t> DeClasse(TXiClientServeur_* ATable) const {
    // The field is given as a string, so the compiler does not check that the table has a field of
    // that name. Use this only on tables whose rows carry NumeroClasse.
    return ArticlesDontChampVaut(ATable, u"NumeroClasse", K);
  }
  // The rows of a resource table naming the class.
  template <class X>
  std::vector<uint32_t> DeRessource(X* ATable) const {
    // Works on a table whose rows have both GenreRessource and NumeroRessource. The kind is
    // needed: a row of kind Groupe with number 12 is not a row of class 12. Tables that name their
    // target by other fields, such as GenrePublic or GenreRessourceEx, need a test of their own.
    return LignesDont(ATable, [&](const auto& r) {
      return r.GenreRessource == TypeGenreRessource::Classe && r.NumeroRessource == K;
    });
  }
};

namespace {

// Given to the array deletions of this cascade. Steps that delete row by row have no such option
// to pass, and an exception from one of their calls ends the whole cascade.
constexpr auto A = OOT_AnnulerSiErreur;

// Step 4: each pupil leaves the class over each interval of a membership.
void SortirLesEleves(const TSuppression& s) {
  const std::vector<uint32_t> l =
      s.B->XiRelationRessourceEleve()->ListerRelationsDeRessource(s.K, TypeGenreRessource::Classe);
  // A class without pupils stops here, before the service is asked for, so a base lacking that
  // service can still delete it.
  if (l.empty()) return;
  std::vector<TypeRelationRessourceEleve> LAppartenances;
  // The memberships are copied before the first change. The calls below alter pupils' memberships,
  // so reading pupil and dates from the table during the loop could meet rows already changed.
  for (uint32_t n : l) LAppartenances.push_back(s.B->XiRelationRessourceEleve()->Article(n));
  IPtr<IServiceGestionRessourcesDeleve> g = ServiceRequis<IServiceGestionRessourcesDeleve>(s.B);
  for (const TypeRelationRessourceEleve& m : LAppartenances) {
    // Declared inside the loop so that each call starts with an empty list. Nothing reads it
    // afterwards.
    TIntervalDatetimeDynArray LAjoutees;
    // Class 0 means no class, over exactly the interval of this membership. A pupil who was in the
    // class from September to January and again from March to June has two rows, hence two calls,
    // and the weeks between them are not touched.
    g->AffecterLEleveALaClasseEntreLesDates(m.NumeroEleve, 0, m.DateDebut, m.DateFin, false, true,
                                            true, LAjoutees);
  }
}

// Step 6: the courses under the emptied week lock and the suspended
// make-room updates, both given back on every exit: the courses of the
// analysis deleted, locked weeks too, the historical ones emptied, the
// substitutes given no week.
// Step 5: the class councils of the analysis, through their service (each
// takes its own course).
void SupprimerLesConseils(const TSuppression& s, const TypeResultatAnalyseSuppression& an) {
  // The councils are those the analysis found, not the result of a new search, and with none the
  // service is not needed.
  if (an.ConseilsSupprimes.Count() == 0) return;
  ServiceRequis<IServiceConseilDeClasse>(s.B)->SupprimerTableau(an.ConseilsSupprimes.GetItems(), A);
}

void SupprimerLesCours(const TSuppression& s, const TypeResultatAnalyseSuppression& an) {
  // The guard has to be a named local: it then lives until the function returns or throws, and its
  // destructor gives the locks back. An unnamed temporary would end with its own statement, before
  // any course is deleted.
  const TGardesLot LGardes(s.B);
  // Both options are set so that neither a lock nor a closed domain makes the deletion pass over a
  // course, which would then still name a class that is about to go.
  SupprimerCoursDeLAnalyse(s.B, an,
                           TypeOptionsSuppressionCours{cAutoriserSuppressionVerrouilles,
                                                       cSupprimerAussiSurDomaineCloture});
}

// Step 7.12: the history entries of the class keep a target: a class
// history of its name and level.
void GarderLHistorique(const TSuppression& s) {
  const std::vector<uint32_t> l = LignesDont(s.B->XiHistorique(), [&](const TypeHistorique& h) {
    return h.GenreClasseHistorique == CH_Classe && h.NumeroClasse == s.K;
  });
  // Leaving here also avoids creating a class history that no entry would point to.
  if (l.empty()) return;
  // Receives the number of the new class history. One is created for the whole class, not one per
  // entry.
  uint32_t h = 0;
  ServiceRequis<IServiceClasseHistorique>(s.B)->Creer(s.Classe.Nom, s.Classe.NumeroNiveau, h);
  IPtr<IServiceHistorique> sh = ServiceRequis<IServiceHistorique>(s.B);
  // Kind and number change in the same call, because the number means nothing without its kind. If
  // class 12 has three entries and the class history created is number 40, all three go from
  // (CH_Classe, 12) to (CH_ClasseHistorique, 40).
  for (uint32_t n : l) sh->ModifierNumeroClasse(n, CH_ClasseHistorique, h);
}

using TEtape = std::function<void(const TSuppression&)>;

// Step 7, each item collecting its rows through the table before its call.
const std::vector<TEtape>& EtapesCascade() {
  // Built at the first call and kept for the following ones. The steps capture nothing and take
  // all they need from their argument, so one list can serve every deletion. Position in the list
  // is the order of execution: moving an entry changes what the steps after it find.
  static const std::vector<TEtape> LEtapes = {
      // 7.1 family relations.
      [](const TSuppression& s) {
        auto l = LignesDont(s.B->XiRelationFamille(), [&](const TypeRelationFamille& r) {
          // FAM_Classe with 12 is class 12. The same number under another kind is a different
          // element, whose relations must stay.
          return r.GenreFamilleElement == FAM_Classe && r.NumeroElement == s.K;
        });
        if (!l.empty()) ServiceRequis<IServiceRelationFamille>(s.B)->SupprimerTableau(l, A);
      },
      // 7.2 class-MEF relations.
      [](const TSuppression& s) {
        // The list is taken and tested in one condition, so the service is asked for only when
        // there is a row to delete. Many of the steps below have this form, which lets a base
        // without a given service delete a class that never used it.
        if (auto l = s.DeClasse(s.B->XiRelationClasseMEF()); !l.empty())
          ServiceRequis<IServiceRelationClasseMEF>(s.B)->SupprimerTableau(l, A);
      },
      // 7.3 public news and events of the class.
      [](const TSuppression& s) {
        // Only the rows tying an item to this class match. Rows that tie the same item to another
        // audience stay, and the items themselves are not touched by this step.
        if (auto l = LignesDont(s.B->XiInternetRelationActualitePublic(),
                                [&](const TypeInternetRelationActualitePublic& r) {
                                  return r.GenrePublic == InternetPublic_Classe &&
                                         r.NumeroPublic == s.K;
                                });
            !l.empty())
          ServiceRequis<IServiceInternetRelationActualitePublic>(s.B)->SupprimerTableau(l, A);
        if (auto l = LignesDont(s.B->XiInternetRelationEvenementPublic(),
                                [&](const TypeInternetRelationEvenementPublic& r) {
                                  return r.GenrePublic == InternetPublic_Classe &&
                                         r.NumeroPublic == s.K;
                                });
            !l.empty())
          ServiceRequis<IServiceInternetRelationEvenementPublic>(s.B)->SupprimerTableau(l, A);
      },
      // 7.4 coefficient sets, general coefficients, class-simulation relations.
      [](const TSuppression& s) {
        // The numbers are gathered in a vector before the first deletion, so the loop does not
        // walk a table it is shrinking. With no row the body never runs, and the service is not
        // needed.
        for (uint32_t j : s.DeClasse(s.B->XiJeuCoefficient()))
          ServiceRequis<IServiceJeuCoefficient>(s.B)->Supprimer(j);
        for (uint32_t c : s.DeClasse(s.B->XiCoefficientGeneral()))
          ServiceRequis<IServiceCoefficientGeneral>(s.B)->Supprimer(c);
        for (uint32_t r : s.DeClasse(s.B->XiRelationClasseSimulation()))
          ServiceRequis<IServiceRelationClasseSimulation>(s.B)->Supprimer(r);
      },
      // 7.5 grading services, less those a father among them takes with it;
      // a group's name does not go with its last service.
      [](const TSuppression& s) { SupprimerServicesDeNotation(s.B, s.DeClasse(s.B->XiService())); },
      // 7.6 class-grading-period relations, one by one.
      [](const TSuppression& s) {
        if (auto l = s.DeClasse(s.B->XiRelationPeriodeNotationClasse()); !l.empty()) {
          // Fetched once for the loop, and only after the list is known to hold something.
          IPtr<IServiceRelationPeriodeNotationClasse> p =
              ServiceRequis<IServiceRelationPeriodeNotationClasse>(s.B);
          for (uint32_t n : l) p->Supprimer(n);
        }
      },
      // 7.7 internship-session relations of the class.
      [](const TSuppression& s) {
        if (auto l = s.DeRessource(s.B->XiRelationSessionDeStageRessource()); !l.empty())
          ServiceRequis<IServiceRelationSessionDeStageRessource>(s.B)->SupprimerTableau(l, A);
      },
      // 7.8 class-competence-pillar relations.
      [](const TSuppression& s) {
        if (auto l = s.DeClasse(s.B->XiRelationClassePilierDeCompetence()); !l.empty())
          ServiceRequis<IServiceRelationClassePilierDeCompetence>(s.B)->SupprimerTableau(l, A);
      },
      // 7.9 evaluations. Their service deletes them continuing past a
      // failure; the class then goes only if none is left (none orphaned).
      [](const TSuppression& s) {
        // The list is handed over without a test for emptiness. The deletion of a group calls the
        // same helper, so a change to it affects both.
        SupprimerEvaluationsDeRessource(s.B, s.DeRessource(s.B->XiEvaluation()));
      },
      // 7.10 the workbook's detachments of the class.
      [](const TSuppression& s) {
        // Given the kind and number of the resource instead of a list of rows: finding the
        // detachments is left to the helper.
        DetacherCahiersDeTextesDeRessource(s.B, TypeGenreRessource::Classe, s.K);
      },
      // 7.11 correspondences of the class's Ident.
      [](const TSuppression& s) {
        // Correspondences are filed under the class's Ident, not under its number. The Ident is
        // read from the class table, so this step must run while the class's record is still
        // there.
        if (auto l = s.B->XiCorrespondance()->ListerParRessource(ClasseKiV,
                                                                 s.B->XiClasse()->GetIdent(s.K));
            !l.empty())
          ServiceRequis<IServiceCorrespondance>(s.B)->SupprimerTableau(l, A);
      },
      // 7.12 history entries.
      &GarderLHistorique,
      // 7.13 class-subject constraints, not their symmetric ones.
      [](const TSuppression& s) {
        if (auto l = s.DeClasse(s.B->XiContrainteMatiereClasse()); !l.empty())
          ServiceRequis<IServiceContrainteMatiereClasse>(s.B)->SupprimerTableau(l, false, A);
      },
      // 7.14 availabilities.
      [](const TSuppression& s) {
        // Availabilities have their own enumeration of kinds, with GA_Classe for a class, so
        // DeRessource does not fit and the table's own listing is used.
        if (auto l = s.B->XiDisponibilite()->ListerDisponibilitesDArticle(
                s.K, TypeGenreArticleDispo::GA_Classe);
            !l.empty())
          ServiceRequis<IServiceDisponibilite>(s.B)->SupprimerTableau(l, A);
      },
      // 7.15 partitions.
      [](const TSuppression& s) {
        // The caller's forced data and statuses go along unchanged, as this deletion can meet
        // blocking data of its own.
        if (auto l = s.DeClasse(s.B->XiPartition()); !l.empty())
          ServiceRequis<IServicePartition>(s.B)->SupprimerTableau(l, s.Forcees, s.Statuts, A);
      },
      // 7.16 class parts, those of system partitions too.
      [](const TSuppression& s) {
        // Listed after the partitions of step 7.15 have gone, so only the parts that those
        // deletions left are found here.
        if (auto l = s.DeClasse(s.B->XiPartieDeClasse()); !l.empty()) {
          // A copy, because the flag added next is meant for this call alone. The consent held in
          // the shared TSuppression stays as the caller gave it.
          TypesForcageDonneesBloquantesSR f = s.Forcees;
          f.Inclure(FDBSR_PartitionSystem);
          ServiceRequis<IServicePartieDeClasse>(s.B)->SupprimerTableau(l, f, s.Statuts, A);
        }
      },
      // 7.17 relaxations, class-subject relations, class-MEF relations
      // (none left), meeting sessions.
      [](const TSuppression& s) {
        if (auto l = s.DeClasse(s.B->XiRelationClasseMatiere()); !l.empty())
          ServiceRequis<IServiceRelationClasseMatiere>(s.B)->SupprimerTableau(l, A);
        // Step 7.2 already deleted these rows, so the list is empty unless a step in between added
        // some. An empty list costs only the search.
        if (auto l = s.DeClasse(s.B->XiRelationClasseMEF()); !l.empty())
          ServiceRequis<IServiceRelationClasseMEF>(s.B)->SupprimerTableau(l, A);
        if (auto l = s.DeClasse(s.B->XiRelationClasseSessionRencontre()); !l.empty())
          ServiceRequis<IServiceRelationClasseSessionRencontre>(s.B)->SupprimerTableau(l, A);
      },
      // 7.18 violations, one by one.
      [](const TSuppression& s) {
        auto l = LignesDont(s.B->XiViolation(), [&](const TypeViolation& v) {
          // The resource of a violation sits in its nested identity, not directly in the row,
          // which is why DeRessource cannot be used.
          return v.FIdentite.FGenreRessource == TypeGenreRessource::Classe &&
                 v.FIdentite.FNumeroRessource == s.K;
        });
        if (l.empty()) return;
        IPtr<IServiceViolation> v = ServiceRequis<IServiceViolation>(s.B);
        // The list dates from before the first deletion, so each number is checked again at its
        // turn. With 3, 5 and 8 listed, if deleting 3 also removed 5, then 5 is skipped and 8 is
        // still deleted.
        for (uint32_t n : l)
          if (s.B->XiViolation()->ArticleExiste(n)) v->Supprimer(n);
      },
      // 7.19 publications, room-group priorities, absences, staff, optimisation
      // preferences, resource modifications.
      [](const TSuppression& s) {
        // Publications, like the resource modifications at the end of this step, record their kind
        // in GenreRessourceEx with its own value ClasseEx, so they need their own test in place of
        // DeRessource.
        if (auto l = LignesDont(s.B->XiPublication(),
                                [&](const TypePublication& x) {
                                  return x.GenreRessourceEx == ClasseEx && x.NumeroRessource == s.K;
                                });
            !l.empty())
          ServiceRequis<IServicePublication>(s.B)->SupprimerTableau(l, A);
        // Goes through ServiceOuRefus, so that a base without this service refuses with the
        // interface's name. As the lookup comes after the test for rows, a class with no such
        // priority is not refused.
        if (auto l = s.DeRessource(s.B->XiPrioriteRessourceGroupeDeSalles()); !l.empty())
          ServiceOuRefus<IServicePrioriteRessourceGroupeDeSalles>(
              s.B, u"IServicePrioriteRessourceGroupeDeSalles")
              ->SupprimerTableau(l, A);
        if (auto l = s.DeRessource(s.B->XiAbsenceRessource()); !l.empty())
          ServiceRequis<IServiceAbsenceRessource>(s.B)->SupprimerTableau(l, A);
        if (auto l = s.DeRessource(s.B->XiRelationPersonnelRessource()); !l.empty())
          ServiceRequis<IServiceRelationPersonnelRessource>(s.B)->SupprimerTableau(l, A);
        if (auto l = s.DeRessource(s.B->XiPrefsOptim()); !l.empty())
          ServiceRequis<IServicePrefsOptim>(s.B)->SupprimerTableau(l, A);
        auto m =
            LignesDont(s.B->XiModificationRessource(), [&](const TypeModificationRessource& x) {
              return x.GenreRessourceEx == ClasseEx && x.NumeroRessource == s.K;
            });
        if (!m.empty()) ServiceRequis<IServiceModificationRessource>(s.B)->SupprimerTableau(m, A);
      },
      // 7.20 appreciations, restricted outside-team records, main teachers.
      [](const TSuppression& s) {
        // DeClasse looks at NumeroClasse alone, so an appreciation goes whatever else it refers
        // to. The step is reached only once the analysis has let the class through.
        if (auto l = s.DeClasse(s.B->XiAppreciation()); !l.empty())
          ServiceRequis<IServiceAppreciation>(s.B)->SupprimerTableau(l, A);
        if (auto l = s.DeClasse(s.B->XiHorsEquipePedagogiqueRestreinte()); !l.empty())
          ServiceOuRefus<IServiceHorsEquipePedagogiqueRestreinte>(
              s.B, u"IServiceHorsEquipePedagogiqueRestreinte")
              ->SupprimerTableau(l, A);
        if (auto l = s.DeClasse(s.B->XiRelationClassePP()); !l.empty())
          ServiceRequis<IServiceRelationClassePP>(s.B)->SupprimerTableau(l, A);
      },
      // 7.21 digital-textbook relations, straight in their table.
      [](const TSuppression& s) {
        // No service stands between this loop and the table, so no service rule runs for these
        // rows. The numbers are already in a vector when the first row goes.
        for (uint32_t n : s.DeRessource(s.B->XiRelationIManuelRessource()))
          s.B->XiRelationIManuelRessource()->Supprimer(n);
      },
  };
  return LEtapes;
}

}  // namespace

void AvantSupprimerClasse(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  // The values follow the order of the members of TSuppression, so the two must change together.
  // The cast is unchecked: the call has to carry a TypeClasse. The two parameters are looked up by
  // name, which must match the names in the declared call.
  const TSuppression s{B, a.Numero, *static_cast<const TypeClasse*>(a.Enregistrement),
                       Parametre<TypesForcageDonneesBloquantesSR>(a, u"ADonneesBloquantesAForcer"),
                       Parametre<TypeEnsembleStatut>(a, u"AForcerSuppressionCoursDeStatut")};
  // The courses go with the class: none of their categories blocks it.
  TypeResultatAnalyseSuppression an;
  // The analysis takes a list of classes, hence an array of one. Its answer is then looked up for
  // this class.
  const uint32_t LListe[] = {s.K};
  AnalyserSuppressionClasses(
      *B, LListe, an,
      {.DonneesBloquantesAForcer = s.Forcees, .ForcerSuppressionCoursDeStatut = s.Statuts});
  // Nothing has been deleted yet at this point, so a refused class keeps its pupils, councils and
  // courses. If class 12 holds notes the caller did not force, 12 is missing from
  // RessourcesSupprimables and the call ends here.
  if (!an.RessourcesSupprimables.Contains(s.K))
    throw EErreurSuppressionClasseAvecNotes(Charger(RS_SuppressionClasseAvecNotes));
  SortirLesEleves(s);
  // This call and the next work from the analysis made above, which is not made again. A new step
  // that changes councils or courses must not come before them, or their lists would be out of
  // date.
  SupprimerLesConseils(s, an);
  SupprimerLesCours(s, an);
  // An exception from a step ends the loop, and the steps after it do not run.
  for (const TEtape& e : EtapesCascade()) e(s);
}

void ApresSupprimerClasse(TAppelDeclare& a) {
  // Read from the record the call carries, since the class is no longer in its table when this
  // hook runs.
  const uint32_t c = static_cast<const TypeClasse*>(a.Enregistrement)->NumeroContraintes;
  // A number that matches no existing record means there is nothing to delete, and this is not an
  // error. The class that referred to the record has already gone, so no class is left pointing at
  // a missing one.
  if (a.Base->XiContraintesClasse()->ArticleExiste(c)) a.Base->XiContraintesClasse()->Supprimer(c);
}

std::shared_ptr<void> GardeSuppressionClasses(TBaseXiSco* ABase) {
  // The caller sees only an opaque handle, but the shared pointer remembers the real type and
  // destroys it properly. The suspension lasts as long as a copy of the handle lives, so it must
  // be held until the last deletion of the array.
  return std::make_shared<TGardeFairePlace>(ABase);
}

}  // namespace service_classe

}  // namespace tessaron
