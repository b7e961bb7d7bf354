/*
 * Deletes a teacher together with the rows that refer to him. A planning pass first decides
 * whether he may go and which courses and class councils go with him, then a fixed table of steps
 * is walked in order, each step finding its rows and passing them to the service that owns them.
 * The steps share one read-only context: the base, the teacher's number, his record and the plan.
 * Each list is drawn up only when its step's turn comes, so a step sees what the earlier ones
 * left, and the order of the table matters. Once the steps are done, a second hook erases the
 * constraint, contact and login rows that his record pointed to.
 */
#include "school/people/SuppressionProfesseur.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "invocation/Ressources.h"
#include "school/administration/DonneesBloquantesSuppression.h"
#include "school/base/AnalyseSuppressionRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/base/DonneesBloquantes.h"
#include "school/courses/AuxServiceRessourceCoursDirect.h"
#include "school/frame/GardesLot.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/forecast/ServiceSco_ProfesseurPrevisionnel.h"
#include "school/interfaces/forecast/ServiceSco_RelationProfAHE.h"
#include "school/interfaces/grading/ServiceSco_AppreciationGenerique.h"
#include "school/interfaces/grading/ServiceSco_BasesProfesseurs.h"
#include "school/interfaces/grading/ServiceSco_ConseilDeClasse.h"
#include "school/interfaces/grading/ServiceSco_Devoir.h"
#include "school/interfaces/grading/ServiceSco_DocumentJoint.h"
#include "school/interfaces/grading/ServiceSco_Evaluation.h"
#include "school/interfaces/grading/ServiceSco_FamilleGenerique.h"
#include "school/interfaces/grading/ServiceSco_IManuel.h"
#include "school/interfaces/grading/ServiceSco_IndisponibiliteConseil.h"
#include "school/interfaces/grading/ServiceSco_ModeleTravailAFaire.h"
#include "school/interfaces/grading/ServiceSco_Progression.h"
#include "school/interfaces/grading/ServiceSco_QCM.h"
#include "school/interfaces/grading/ServiceSco_RelationProfMetaMatiere.h"
#include "school/interfaces/grading/ServiceSco_Service.h"
#include "school/interfaces/grading/ServiceSco_Simulation.h"
#include "school/interfaces/life/ServiceSco_AbsenceEleve.h"
#include "school/interfaces/life/ServiceSco_DisponibiliteRencontre.h"
#include "school/interfaces/life/ServiceSco_Dossier.h"
#include "school/interfaces/life/ServiceSco_InternetEvenement.h"
#include "school/interfaces/life/ServiceSco_InternetInfosDiverses.h"
#include "school/interfaces/life/ServiceSco_InternetRelationActualitePublic.h"
#include "school/interfaces/life/ServiceSco_InternetRelationEvenementPublic.h"
#include "school/interfaces/life/ServiceSco_LettreEnvoyee.h"
#include "school/interfaces/life/ServiceSco_ObservationIndividuEleve.h"
#include "school/interfaces/life/ServiceSco_ProgrammationPunition.h"
#include "school/interfaces/life/ServiceSco_Punition.h"
#include "school/interfaces/life/ServiceSco_RelationObservationIndividu.h"
#include "school/interfaces/life/ServiceSco_RelationSessionRencontreProfSalle.h"
#include "school/interfaces/life/ServiceSco_RelationStageProfesseur.h"
#include "school/interfaces/life/ServiceSco_RencontreDirect.h"
#include "school/interfaces/life/ServiceSco_ReportPunition.h"
#include "school/interfaces/life/ServiceSco_Retard.h"
#include "school/interfaces/life/ServiceSco_SMSEnvoye.h"
#include "school/interfaces/life/ServiceSco_Sanction.h"
#include "school/interfaces/life/ServiceSco_SuiviStage.h"
#include "school/interfaces/people/ServiceSco_HorsEquipePedagogiqueRestreinte.h"
#include "school/interfaces/people/ServiceSco_PoleDisciplinaire.h"
#include "school/interfaces/people/ServiceSco_Professeur.h"
#include "school/interfaces/people/ServiceSco_RelationClassePP.h"
#include "school/interfaces/people/ServiceSco_RelationPersonnelRessource.h"
#include "school/interfaces/people/ServiceSco_RelationProfMatiere.h"
#include "school/interfaces/people/ServiceSco_RelationProfNiveau.h"
#include "school/interfaces/people/ServiceSco_RelationProfPoleDisciplinaire.h"
#include "school/interfaces/people/ServiceSco_RelationProfesseurEtablissementVS.h"
#include "school/interfaces/people/ServiceSco_RelationProfsIncompatibles.h"
#include "school/interfaces/people/ServiceSco_RelationRemplacantMatiere.h"
#include "school/interfaces/people/ServiceSco_StatsUtilisateurInternet.h"
#include "school/interfaces/settings/ServiceSco_RelationFamille.h"
#include "school/interfaces/structure/ServiceSco_Correspondance.h"
#include "school/interfaces/structure/ServiceSco_RelationProfesseurProfesseurGEP.h"
#include "school/interfaces/timetable/ServiceSco_AbsenceRessource.h"
#include "school/interfaces/timetable/ServiceSco_CoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_Disponibilite.h"
#include "school/interfaces/timetable/ServiceSco_InfosDemandeRemplacement.h"
#include "school/interfaces/timetable/ServiceSco_ModificationRessource.h"
#include "school/interfaces/timetable/ServiceSco_PrecisionDroit.h"
#include "school/interfaces/timetable/ServiceSco_PrefsOptim.h"
#include "school/interfaces/timetable/ServiceSco_PrioriteRessourceGroupeDeSalles.h"
#include "school/interfaces/timetable/ServiceSco_Publication.h"
#include "school/interfaces/timetable/ServiceSco_RelationAbsenceRessourceProf.h"
#include "school/interfaces/timetable/ServiceSco_Violation.h"
#include "school/model/forecast/TableSco_RelationProfAHE.h"
#include "school/model/forecast/TableSco_RelationProfesseurPrevisionnel.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/grading/TablesScoHistoriques.h"
#include "school/model/grading/TablesScoQCM.h"
#include "school/model/life/TableSco_AbsenceEleve.h"
#include "school/model/life/TableSco_DisponibiliteRencontre.h"
#include "school/model/life/TableSco_Dossier.h"
#include "school/model/life/TableSco_LettreEnvoyee.h"
#include "school/model/life/TableSco_Observation.h"
#include "school/model/life/TableSco_ProgrammationPunition.h"
#include "school/model/life/TableSco_Punition.h"
#include "school/model/life/TableSco_RelationSessionRencontreProfSalle.h"
#include "school/model/life/TableSco_RelationStageProfesseur.h"
#include "school/model/life/TableSco_Rencontre.h"
#include "school/model/life/TableSco_ReportPunition.h"
#include "school/model/life/TableSco_Retard.h"
#include "school/model/life/TableSco_SMSEnvoye.h"
#include "school/model/life/TableSco_Sanction.h"
#include "school/model/life/TableSco_SuiviStage.h"
#include "school/model/life/TablesScoInternet.h"
#include "school/model/people/TableSco_Authentifiant.h"
#include "school/model/people/TableSco_ContraintesProfesseur.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/people/TableSco_HorsEquipePedagogiqueRestreinte.h"
#include "school/model/people/TableSco_PoleDisciplinaire.h"
#include "school/model/people/TableSco_RelationClassePP.h"
#include "school/model/people/TableSco_RelationPersonnelRessource.h"
#include "school/model/people/TableSco_RelationProfMatiere.h"
#include "school/model/people/TableSco_RelationProfNiveau.h"
#include "school/model/people/TableSco_RelationProfPoleDisciplinaire.h"
#include "school/model/people/TableSco_RelationProfesseurDiscipline.h"
#include "school/model/people/TableSco_RelationProfesseurEtablissementVS.h"
#include "school/model/people/TableSco_RelationProfsIncompatibles.h"
#include "school/model/people/TableSco_RelationRemplacantMatiere.h"
#include "school/model/people/TableSco_StatsUtilisateurInternet.h"
#include "school/model/settings/OptionsNebrix.h"
#include "school/model/settings/TableSco_RelationFamille.h"
#include "school/model/structure/TableSco_Correspondance.h"
#include "school/model/structure/TableSco_RelationProfesseurProfesseurGEP.h"
#include "school/model/timetable/TableSco_AbsenceRessource.h"
#include "school/model/timetable/TableSco_Disponibilite.h"
#include "school/model/timetable/TableSco_InfosDemandeRemplacement.h"
#include "school/model/timetable/TableSco_ModificationRessource.h"
#include "school/model/timetable/TableSco_PrecisionDroit.h"
#include "school/model/timetable/TableSco_PrefsOptim.h"
#include "school/model/timetable/TableSco_PrioriteRessourceGroupeDeSalles.h"
#include "school/model/timetable/TableSco_Publication.h"
#include "school/model/timetable/TableSco_RelationAbsenceRessourceProf.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/model/timetable/TableSco_Violation.h"
#include "school/people/HooksProfesseur.h"
#include "school/people/PassationProfesseurHistorique.h"
#include "school/structure/EtapesSuppression.h"
#include "service/base/ResultatBase.h"

namespace tessaron {

namespace service_professeur {

namespace {

using TArticles = std::vector<uint32_t>;
using S = TSuppressionProfesseur;
using B_ = TBaseXiSco;

// Copies any range into the list type that the steps exchange, for look-ups that return another
// container, such as the items of a TypeEnsembleCardinal. The copy stands apart from its source,
// so a step can delete rows while it walks the list.
template <class R>
TArticles Vecteur(const R& AListe) {
  return TArticles(std::begin(AListe), std::end(AListe));
}

// The owner's service, or the refusal naming it.
template <class I>
IPtr<I> Proprietaire(TBaseXiSco* B, const char16_t* ANom) {
  // Callers use the result without testing it, so they rely on RefuserServiceNonRecense not
  // returning when the service is absent.
  IPtr<I> s = ServiceRecense<I>(B);
  if (!s) RefuserServiceNonRecense(ANom);
  return s;
}

// The rows whose Cardinal field AChamp names the teacher.
template <class TXi>
std::function<TArticles(const S&)> ParChamp(TXi* (B_::*ATable)() const, const char16_t* AChamp) {
  // The lambda keeps the pointer AChamp and not the text, so the field name must outlive the step
  // table; a string literal does. The table is reached through a member pointer because no base
  // exists yet when the steps are built: it comes with s at each run.
  return
      [ATable, AChamp](const S& s) { return ArticlesDontChampVaut((s.B->*ATable)(), AChamp, s.P); };
}

// The rows of ATable whose record satisfies AFiltre (a table without a
// look-up by teacher).
template <class TXi, class F>
std::function<TArticles(const S&)> Selon(TXi* (B_::*ATable)() const, F AFiltre) {
  // AFiltre is kept by value, since the step outlives this call. It receives the row and the
  // teacher's number, and it runs at the step's turn, so rows removed by earlier steps are no
  // longer tested.
  return [ATable, AFiltre](const S& s) {
    return LignesDont((s.B->*ATable)(), [&](const auto& r) { return AFiltre(r, s.P); });
  };
}

// The whole list in one array call of the owner.
template <class I>
auto ParTableau(const char16_t* ANom) {
  // The service is looked up when the step runs and not when the table is built. As
  // AvantSupprimerProfesseur skips a step whose list is empty, a base without this service is
  // refused only if it has rows for it.
  return [ANom](const S& s, const TArticles& v, TypeOptionOperationTableau o) {
    Proprietaire<I>(s.B, ANom)->SupprimerTableau(v, o);
  };
}

// One Supprimer call per row, for owners used here without an array call. The option parameter is
// ignored, so a step built on this gains nothing from OOT_ContinuerSiErreur: an exception on one
// row ends the loop, with the rows before it already deleted.
template <class I>
auto UnParUn(const char16_t* ANom) {
  // The service is fetched once and kept for the whole loop.
  return [ANom](const S& s, const TArticles& v, TypeOptionOperationTableau) {
    IPtr<I> p = Proprietaire<I>(s.B, ANom);
    for (uint32_t n : v) p->Supprimer(n);
  };
}

// --- The steps before the records' table.

// The timetable under the emptied week lock and the suspended make-room
// updates, both given back on every exit, the make-room first.
void RetirerDuTemps(const S& s, const TArticles&, TypeOptionOperationTableau) {
  const TGardeSemainesVerrouillees LSemaines(s.B);
  const TGardeFairePlace LFairePlace(s.B);
  // The co-teaching change comes before the course look-up below, which therefore reads the
  // relations as this change left them. With no co-teaching course in the plan, the service is not
  // even looked up.
  if (!s.Plan.CoursCoEnseignement.empty()) {
    TypeDomaineHebdomadaire LAnnee;
    // Weeks 1 to 52 inclusive are put in the domain, so the change applies to that whole range and
    // not just to the current week.
    for (uint8_t w = 1; w <= 52; ++w) LAnnee.Inclure(w);
    Proprietaire<IServiceCoursDirect>(s.B, u"IServiceCoursDirect")
        ->ModifierCoEnseignementAvecHistorisation(TypeDateEffet::MakeAnnuelAction(),
                                                  s.Plan.CoursCoEnseignement, LAnnee, false);
  }
  // A teacher in no course leaves the courses alone.
  if (s.Plan.CoursSupprimes.empty() && s.Plan.CoursHistoriques.empty() &&
      s.Plan.CoursSubstituts.empty() &&
      s.B->XiRelationCoursRessource()
          ->ListerRelationsParRessource(s.P, TypeGenreRessource::Professeur)
          .empty())
    return;
  // Reached as soon as one planned list holds a course, even if the teacher has no course relation
  // left. The lists go in the order normal, historical, substitute, which is not the order in
  // which the planning code fills them. They hold the same kind of numbers, so a swap could go
  // unnoticed by the compiler.
  DetacherRessourceDesCours(s.B, TypeGenreRessource::Professeur, s.P, cForcerNon, {},
                            s.Plan.CoursSupprimes, s.Plan.CoursHistoriques, s.Plan.CoursSubstituts);
}

// The grading services the teacher teaches in co-teaching, a co-teaching
// sub-service standing for its father.
TArticles ServicesEnCoEnseignement(const S& s) {
  // A set and not a list gathers the result, because several sub-services can lead to the same
  // father. With sub-services 11 and 12 of father 10, both taught by him, the result is 10 once,
  // and the group is handled a single time.
  TXiService* t = s.B->XiService();
  TypeEnsembleCardinal r;
  for (uint32_t n : t->ListerServicesDuProfesseur(s.P)) {
    // The sub-service test comes first, so a sub-service is never added under its own number, even
    // if the second test would accept it too.
    if (t->EstSousServiceDeCoEnseignement(n)) {
      // The father is known by its identifier and has to be turned into a row number. The result 0
      // means that no such row was found, and the sub-service is then passed over.
      if (const uint32_t p = t->GetNumeroParIdent(t->Article(n).IdentServicePere); p != 0) r.Add(p);
    } else if (t->EstEnCoEnseignement(n)) {
      r.Add(n);
    }
  }
  return Vecteur(r.GetItems());
}

// The teacher leaves each co-teaching group; the smallest teacher left
// takes the service, the others stay its co-teachers. A group he leaves
// alone is the grading services' step's.
void OterDuCoEnseignement(const S& s, const TArticles& v, TypeOptionOperationTableau) {
  // Works on the fathers and plain co-taught services gathered by ServicesEnCoEnseignement. It
  // runs before the steps that delete tests and services, so that a service with other teachers is
  // handed to them first.
  IPtr<IServiceService> p = Proprietaire<IServiceService>(s.B, u"IServiceService");
  for (uint32_t n : v) {
    TypeEnsembleCardinal LProfesseurs;
    s.B->XiService()->EnsembleProfesseursCoEnseignants(n, true, LProfesseurs);
    std::vector<uint32_t> LRestants;
    // The teacher himself is filtered out here; what remains decides both the new holder and the
    // co-teachers.
    for (uint32_t q : LProfesseurs.GetItems())
      if (q != s.P) LRestants.push_back(q);
    // Besides leaving the lone teacher's service to the later step, this keeps the two uses of
    // LRestants below valid: front() and subspan(1) both need at least one element.
    if (LRestants.empty()) continue;
    // The sort is what makes front() the smallest number, so the choice does not depend on the
    // order of the set. If teacher 7 leaves the group 7, 9, 3, the rest becomes 3, 9: teacher 3
    // takes the service and 9 stays co-teacher.
    std::ranges::sort(LRestants);
    // The span only views LRestants, without its first element, and is valid as long as the vector
    // lives in this iteration. With a single teacher left it is empty, and the service then has a
    // holder and no co-teacher.
    p->ModifierLesProfesseurs(n, LRestants.front(),
                              std::span<const uint32_t>(LRestants).subspan(1));
  }
}

// The teacher's grading services less those a father among them takes
// with it.
TArticles ServicesDuProfesseur(const S& s) {
  // The services are listed again at this step's turn, after the co-teaching groups have been
  // changed, and not taken from an earlier list.
  TXiService* t = s.B->XiService();
  TypeEnsembleCardinal LServices, LReduits;
  for (uint32_t n : t->ListerServicesDuProfesseur(s.P)) LServices.Add(n);
  // Without the reduction a sub-service could be asked for again after its father had already
  // taken it away. If he has service 10 and its sub-service 11, only 10 is passed on.
  t->ReduireEnsembleServices(LServices, LReduits);
  return Vecteur(LReduits.GetItems());
}

// Collects the tests of his services, service after service. This step must stay before the one
// that deletes the services, since the tests are reached through them. Numbers are not
// deduplicated, so it relies on a test being listed under one service only.
TArticles DevoirsDuProfesseur(const S& s) {
  TArticles r;
  for (uint32_t n : s.B->XiService()->ListerServicesDuProfesseur(s.P))
    for (uint32_t d : s.B->XiDevoir()->DevoirsDuService(n)) r.push_back(d);
  return r;
}

// The teacher's photo goes through his own service.
void SupprimerLaPhoto(const S& s, const TArticles&, TypeOptionOperationTableau) {
  // The list is not read: the step's look-up returns the teacher's own number when he has a photo
  // and nothing otherwise, which only decides whether this runs.
  ServiceRequis<IServiceProfesseur>(s.B)->SupprimerPhoto(s.P);
}

// --- The records' tables.

// A punishment keeps its record, without requester.
void OterDemandeurs(const S& s, const TArticles& v, TypeOptionOperationTableau) {
  // The rows are read from the table but written through the service, so the change follows the
  // owner's path like the deletions do.
  IPtr<IServicePunition> p = Proprietaire<IServicePunition>(s.B, u"IServicePunition");
  for (uint32_t n : v) {
    // Modifier takes a whole record, so the row is read first and its other fields go back as they
    // were. Reading inside the loop also picks up whatever the previous Modifier may have changed.
    TypePunition r = s.B->XiPunition()->Article(n);
    // Both requester fields are cleared, not just the teacher's, so the punishment designates
    // neither a teacher nor a staff member afterwards.
    r.NumeroProfesseurDemandeur = 0;
    r.NumeroPersonnelDemandeur = 0;
    p->Modifier(n, r);
  }
}

// A lateness keeps its record, without teacher.
void OterDesRetards(const S& s, const TArticles& v, TypeOptionOperationTableau) {
  // Same read, clear and write back as for punishments, but here one field alone names the
  // teacher. Once it is 0, the look-up on NumeroProfesseur no longer finds the row for him.
  IPtr<IServiceRetard> p = Proprietaire<IServiceRetard>(s.B, u"IServiceRetard");
  for (uint32_t n : v) {
    TypeRetard r = s.B->XiRetard()->Article(n);
    r.NumeroProfesseur = 0;
    p->Modifier(n, r);
  }
}

// A pupil's absence outlives the teacher who is named in it: the record is kept and only its
// teacher number is set to 0, which stands for nobody.
void OterDesAbsencesEleves(const S& s, const TArticles& v, TypeOptionOperationTableau) {
  IPtr<IServiceAbsenceEleve> p = Proprietaire<IServiceAbsenceEleve>(s.B, u"IServiceAbsenceEleve");
  for (uint32_t n : v) {
    TypeAbsenceEleve r = s.B->XiAbsenceEleve()->Article(n);
    r.NumeroProfesseur = 0;
    p->Modifier(n, r);
  }
}

// Holds the ordered table of steps. An entry names the owning service, gives a look-up that
// returns the rows, the call that handles them, and possibly an option. A null look-up means that
// the step runs every time, with the teacher's number as its list. A new entry must be placed with
// care: whatever it needs to read must not have been changed or deleted by an entry above it.
const std::vector<TEtapeSuppressionProfesseur>& Etapes() {
  // Entries that end with C ask their owner to go on after a row fails; the others use the default
  // option of the step type.
  constexpr auto C = OOT_ContinuerSiErreur;
  // For tables that store an individual as a kind and a number. The number alone is not enough:
  // for teacher 12, a row with number 12 but another kind designates someone else and must be left
  // alone.
  auto GenreIndividu = [](auto ATable) {
    return Selon(ATable, [](const auto& r, uint32_t p) {
      return r.GenreIndividu == GIA_Professeur && r.NumeroIndividu == p;
    });
  };
  // The same pair of tests for tables that store a resource, with GenreRessourceEx as the kind.
  auto RessourceEx = [](auto ATable) {
    return Selon(ATable, [](const auto& r, uint32_t p) {
      return r.GenreRessourceEx == ProfesseurEx && r.NumeroRessource == p;
    });
  };
  // AEspace is captured by value because the filter runs long after this helper has returned. The
  // table uses it twice, once for Espace_Professeur and once for Mobile_Professeur, so that his
  // statistics are removed in both.
  auto Espace = [](TypeGenreEspace AEspace) {
    return Selon(&B_::XiStatsUtilisateurInternet,
                 [AEspace](const TypeStatsUtilisateurInternet& r, uint32_t p) {
                   return r.Espace == AEspace && r.NumeroUtilisateur == p;
                 });
  };
  // Built once, on the first call, and shared by every deletion after it. Nothing about a given
  // teacher or base may therefore be captured in an entry; it has to come through s. Since
  // look-ups run in turn, overlapping steps do not collide: a questionnaire he both wrote and owns
  // goes in the first IServiceQCM step, and the second no longer lists it.
  static const std::vector<TEtapeSuppressionProfesseur> r = {
      // Class councils of the planner, then the teacher out of every session.
      {u"IServiceConseilDeClasse", [](const S& s) { return s.Plan.Conseils; },
       ParTableau<IServiceConseilDeClasse>(u"IServiceConseilDeClasse")},
      {u"IServiceConseilDeClasse",
       [](const S& s) { return s.B->XiSessionConseil()->GetNumerosArticles(); },
       [](const S& s, const TArticles& v, TypeOptionOperationTableau) {
         // The look-up returns all the sessions, not just his, and EnleverProfesseur is called on
         // each of them. They are listed after the planned councils have been deleted. Note the
         // argument order: the teacher comes first, then the session.
         IPtr<IServiceConseilDeClasse> c =
             Proprietaire<IServiceConseilDeClasse>(s.B, u"IServiceConseilDeClasse");
         for (uint32_t n : v) c->EnleverProfesseur(s.P, n);
       }},
      // Timetable.
      {u"IServiceCoursDirect", nullptr, &RetirerDuTemps},
      // Grading services: co-teaching, tests, the services themselves.
      {u"IServiceService", &ServicesEnCoEnseignement, &OterDuCoEnseignement},
      {u"IServiceDevoir", &DevoirsDuProfesseur, UnParUn<IServiceDevoir>(u"IServiceDevoir")},
      {u"IServiceService", &ServicesDuProfesseur,
       [](const S& s, const TArticles& v, TypeOptionOperationTableau o) {
         // This SupprimerTableau takes an extra argument before the option, so ParTableau does not
         // fit and the call is written out.
         Proprietaire<IServiceService>(s.B, u"IServiceService")->SupprimerTableau(v, false, o);
       },
       C},
      {u"IServiceProfesseur",
       [](const S& s) {
         // Read from the record passed in the context. Without an external photo file the list is
         // empty, and the step is skipped.
         return s.Professeur.NumeroFichierExternePhoto != 0 ? TArticles{s.P} : TArticles{};
       },
       &SupprimerLaPhoto},
      // The records that designate the teacher.
      {u"IServiceRelationObservationIndividu", GenreIndividu(&B_::XiRelationObservationIndividu),
       ParTableau<IServiceRelationObservationIndividu>(u"IServiceRelationObservationIndividu")},
      {u"IServiceObservationIndividuEleve",
       [](const S& s) {
         return s.B->XiObservationIndividuEleve()->ListerParIndividu(s.P, GIA_Professeur);
       },
       [](const S& s, const TArticles& v, TypeOptionOperationTableau o) {
         // The owner has a dedicated method for these observations, which is why the generic
         // ParTableau is not used.
         Proprietaire<IServiceObservationIndividuEleve>(s.B, u"IServiceObservationIndividuEleve")
             ->SupprimerTableauObsProfEleve(v, o);
       }},
      {u"IServiceAbsenceRessource",
       [](const S& s) {
         // The kind goes along with the number, as the same number can belong to a resource that
         // is not a teacher.
         return s.B->XiAbsenceRessource()->ListerAbsencesDeRessource(
             s.P, TypeGenreRessource::Professeur);
       },
       ParTableau<IServiceAbsenceRessource>(u"IServiceAbsenceRessource")},
      {u"IServiceDisponibilite",
       [](const S& s) {
         return s.B->XiDisponibilite()->ListerDisponibilitesDArticle(
             s.P, TypeGenreArticleDispo::GA_Professeur);
       },
       ParTableau<IServiceDisponibilite>(u"IServiceDisponibilite")},
      {u"IServiceIndisponibiliteParticipantConseil",
       Selon(&B_::XiIndisponibiliteParticipantConseil,
             [](const TypeIndisponibiliteParticipantConseil& r, uint32_t p) {
               // Tables have their own enumerations for the kind of person: PC_Professeur here,
               // FAM_Professeur, GR_Professeur or GIA_Professeur elsewhere. When copying a filter,
               // take the constant that belongs to the table.
               return r.GenreParticipant == PC_Professeur && r.NumeroParticipant == p;
             }),
       ParTableau<IServiceIndisponibiliteParticipantConseil>(
           u"IServiceIndisponibiliteParticipantConseil")},
      {u"IServiceRelationFamille",
       Selon(&B_::XiRelationFamille,
             [](const TypeRelationFamille& r, uint32_t p) {
               return r.GenreFamilleElement == FAM_Professeur && r.NumeroElement == p;
             }),
       ParTableau<IServiceRelationFamille>(u"IServiceRelationFamille")},
      {u"IServiceProfesseurPrevisionnel",
       [](const S& s) {
         return Vecteur(s.B->XiRelationProfesseurPrevisionnel()->ListerParProfSouhaite(s.P, true));
       },
       [](const S& s, const TArticles& v, TypeOptionOperationTableau o) {
         // The forecast row stays and its wished teacher becomes 0. A row can name him both as
         // wished and as proposed, hence two steps on the same table, each clearing its own field.
         Proprietaire<IServiceProfesseurPrevisionnel>(s.B, u"IServiceProfesseurPrevisionnel")
             ->ModifierProfSouhaiteTableau(v, 0, o);
       }},
      {u"IServiceProfesseurPrevisionnel",
       [](const S& s) {
         return Vecteur(s.B->XiRelationProfesseurPrevisionnel()->ListerParProfPropose(s.P, true));
       },
       [](const S& s, const TArticles& v, TypeOptionOperationTableau o) {
         Proprietaire<IServiceProfesseurPrevisionnel>(s.B, u"IServiceProfesseurPrevisionnel")
             ->ModifierProfProposeTableau(v, 0, o);
       }},
      {u"IServiceCahierDeTexte", nullptr,
       [](const S& s, const TArticles&, TypeOptionOperationTableau) {
         // The look-up is null, so this runs for every teacher. The function called receives the
         // kind and number of the resource and finds the textbooks itself.
         DetacherCahiersDeTextesDeRessource(s.B, TypeGenreRessource::Professeur, s.P);
       }},
      {u"IServiceRelationProfAHE",
       [](const S& s) { return Vecteur(s.B->XiRelationProfAHE()->ListerParProfesseur(s.P)); },
       ParTableau<IServiceRelationProfAHE>(u"IServiceRelationProfAHE")},
      {u"IServiceRelationProfNiveau",
       [](const S& s) { return s.B->XiRelationProfNiveau()->ListerParProf(s.P); },
       ParTableau<IServiceRelationProfNiveau>(u"IServiceRelationProfNiveau")},
      {u"IServiceRelationProfMatiere", ParChamp(&B_::XiRelationProfMatiere, u"NumeroProf"),
       ParTableau<IServiceRelationProfMatiere>(u"IServiceRelationProfMatiere")},
      {u"IServiceRelationProfsIncompatibles",
       Selon(&B_::XiRelationProfsIncompatibles,
             [](const TypeRelationProfsIncompatibles& r, uint32_t p) {
               // An incompatible pair has no fixed order, so both sides are tested. For teacher
               // 12, the rows (12, 30) and (4, 12) are both found.
               return r.NumeroProf1 == p || r.NumeroProf2 == p;
             }),
       ParTableau<IServiceRelationProfsIncompatibles>(u"IServiceRelationProfsIncompatibles")},
      {u"IServiceRelationRemplacantMatiere",
       ParChamp(&B_::XiRelationRemplacantMatiere, u"NumeroRemplacant"),
       ParTableau<IServiceRelationRemplacantMatiere>(u"IServiceRelationRemplacantMatiere")},
      {u"IServiceDisponibiliteRencontre",
       Selon(&B_::XiDisponibiliteRencontre,
             [](const TypeDisponibiliteRencontre& r, uint32_t p) {
               return r.GenreElement == GR_Professeur && r.NumeroElement == p;
             }),
       ParTableau<IServiceDisponibiliteRencontre>(u"IServiceDisponibiliteRencontre")},
      {u"IServiceRencontreDirect",
       [](const S& s) { return s.B->XiRencontre()->ListerParProfesseur(s.P); },
       ParTableau<IServiceRencontreDirect>(u"IServiceRencontreDirect")},
      {u"IServiceRelationSessionRencontreProfSalle",
       [](const S& s) {
         return s.B->XiRelationSessionRencontreProfSalle()->ListerParProfesseur(s.P);
       },
       ParTableau<IServiceRelationSessionRencontreProfSalle>(
           u"IServiceRelationSessionRencontreProfSalle")},
      {u"IServiceViolation",
       [](const S& s) {
         return s.B->XiViolation()->ListerViolationsDeRessource(s.P,
                                                                TypeGenreRessource::Professeur);
       },
       UnParUn<IServiceViolation>(u"IServiceViolation")},
      {u"IServiceRelationProfesseurProfesseurGEP",
       [](const S& s) {
         return Vecteur(s.B->XiRelationProfesseurProfesseurGEP()->ListerParProfesseur(s.P));
       },
       ParTableau<IServiceRelationProfesseurProfesseurGEP>(
           u"IServiceRelationProfesseurProfesseurGEP")},
      {u"IServiceRelationProfPoleDisciplinaire",
       [](const S& s) {
         return s.B->XiRelationProfPoleDisciplinaire()->ListerRelationsDeProf(s.P);
       },
       ParTableau<IServiceRelationProfPoleDisciplinaire>(u"IServiceRelationProfPoleDisciplinaire")},
      // The poles stay, coordinated by the empty teacher.
      {u"IServicePoleDisciplinaire",
       [](const S& s) { return s.B->XiPoleDisciplinaire()->ListerPolesDeCoordinateur(s.P); },
       [](const S& s, const TArticles& v, TypeOptionOperationTableau o) {
         // Unlike the steps that write 0, this one puts a real teacher number, the one that
         // NumeroProfesseurVide returns, as coordinator of the poles.
         Proprietaire<IServicePoleDisciplinaire>(s.B, u"IServicePoleDisciplinaire")
             ->ModifierCoordinateurTableau(v, s.B->XiProfesseur()->NumeroProfesseurVide(), o);
       }},
      {u"IServiceModificationRessource", RessourceEx(&B_::XiModificationRessource),
       ParTableau<IServiceModificationRessource>(u"IServiceModificationRessource")},
      {u"IServicePublication", RessourceEx(&B_::XiPublication),
       ParTableau<IServicePublication>(u"IServicePublication")},
      {u"IServiceDossier", [](const S& s) { return s.B->XiDossier()->ListerParProfesseur(s.P); },
       [](const S& s, const TArticles& v, TypeOptionOperationTableau) {
         // The file is kept and loses only its teacher. The service can change that field by
         // itself, so no record has to be read and written back as for punishments.
         IPtr<IServiceDossier> d = Proprietaire<IServiceDossier>(s.B, u"IServiceDossier");
         for (uint32_t n : v) d->ModifierProfesseur(n, 0);
       }},
      {u"IServicePrioriteRessourceGroupeDeSalles",
       [](const S& s) {
         return s.B->XiPrioriteRessourceGroupeDeSalles()->ListerPrioritesDeRessource(
             s.P, TypeGenreRessource::Professeur);
       },
       ParTableau<IServicePrioriteRessourceGroupeDeSalles>(
           u"IServicePrioriteRessourceGroupeDeSalles")},
      {u"IServicePrefsOptim",
       Selon(&B_::XiPrefsOptim,
             [](const TypePrefsOptim& r, uint32_t p) {
               return r.GenreRessource == TypeGenreRessource::Professeur && r.NumeroRessource == p;
             }),
       ParTableau<IServicePrefsOptim>(u"IServicePrefsOptim")},
      {u"IServiceRelationAbsenceRessourceProf",
       ParChamp(&B_::XiRelationAbsenceRessourceProf, u"NumeroProf"),
       ParTableau<IServiceRelationAbsenceRessourceProf>(u"IServiceRelationAbsenceRessourceProf")},
      {u"IServiceRelationPersonnelRessource",
       Selon(&B_::XiRelationPersonnelRessource,
             [](const TypeRelationPersonnelRessource& r, uint32_t p) {
               return r.GenreRessource == TypeGenreRessource::Professeur && r.NumeroRessource == p;
             }),
       ParTableau<IServiceRelationPersonnelRessource>(u"IServiceRelationPersonnelRessource")},
      {u"IServiceStatsUtilisateurInternet", Espace(Espace_Professeur),
       UnParUn<IServiceStatsUtilisateurInternet>(u"IServiceStatsUtilisateurInternet")},
      {u"IServiceStatsUtilisateurInternet", Espace(Mobile_Professeur),
       UnParUn<IServiceStatsUtilisateurInternet>(u"IServiceStatsUtilisateurInternet")},
      {u"IServiceBasesProfesseurs",
       [](const S& s) { return s.B->XiBasesProfesseurs()->BasesDuProfesseur(s.P); },
       [](const S& s, const TArticles& v, TypeOptionOperationTableau o) {
         Proprietaire<IServiceBasesProfesseurs>(s.B, u"IServiceBasesProfesseurs")
             ->SupprimerTableauInfosBaseProf(v, o);
       }},
      {u"IServiceCorrespondance",
       [](const S& s) {
         // These rows are tied to the teacher by his Ident and not by his number, which is one
         // reason why the context carries his record as well as s.P.
         return s.B->XiCorrespondance()->ListerParRessource(ProfKiV, s.Professeur.Ident);
       },
       ParTableau<IServiceCorrespondance>(u"IServiceCorrespondance")},
      {u"IServicePunition",
       [](const S& s) { return s.B->XiPunition()->ListerParProfesseurDemandeur(s.P); },
       &OterDemandeurs},
      {u"IServiceProgrammationPunition",
       [](const S& s) {
         return s.B->XiProgrammationPunition()->ListerParProfesseurSurveillant(s.P);
       },
       [](const S& s, const TArticles& v, TypeOptionOperationTableau o) {
         // The planned punishments stay, with 0 for both supervisor arguments. The rows are chosen
         // by their supervising teacher, so they stop matching him after the change.
         Proprietaire<IServiceProgrammationPunition>(s.B, u"IServiceProgrammationPunition")
             ->ModifierSurveillantsTableau(v, 0, 0, o);
       },
       C},
      {u"IServiceReportPunition", ParChamp(&B_::XiReportPunition, u"NumeroProfesseurSurveillant"),
       [](const S& s, const TArticles& v, TypeOptionOperationTableau o) {
         Proprietaire<IServiceReportPunition>(s.B, u"IServiceReportPunition")
             ->ModifierSurveillantsTableau(v, 0, 0, o);
       },
       C},
      {u"IServiceQCM", [](const S& s) { return s.B->XiQCM()->QCMsDeAuteur(GPQ_Professeur, s.P); },
       ParTableau<IServiceQCM>(u"IServiceQCM")},
      {u"IServiceQCM",
       [](const S& s) { return s.B->XiQCM()->QCMsDeProprietaire(GPQ_Professeur, s.P); },
       ParTableau<IServiceQCM>(u"IServiceQCM")},
      {u"IServiceInternetRelationActualitePublic",
       Selon(&B_::XiInternetRelationActualitePublic,
             [](const TypeInternetRelationActualitePublic& r, uint32_t p) {
               // Only the link between a news item and this teacher as its public is deleted here;
               // the step does not touch the news item.
               return r.GenrePublic == InternetPublic_Professeur && r.NumeroPublic == p;
             }),
       ParTableau<IServiceInternetRelationActualitePublic>(
           u"IServiceInternetRelationActualitePublic")},
      {u"IServiceInternetRelationEvenementPublic",
       Selon(&B_::XiInternetRelationEvenementPublic,
             [](const TypeInternetRelationEvenementPublic& r, uint32_t p) {
               return r.GenrePublic == InternetPublic_Professeur && r.NumeroPublic == p;
             }),
       ParTableau<IServiceInternetRelationEvenementPublic>(
           u"IServiceInternetRelationEvenementPublic")},
      {u"IServiceAbsenceEleve",
       [](const S& s) { return s.B->XiAbsenceEleve()->ListerParProfesseur(s.P); },
       &OterDesAbsencesEleves},
      {u"IServiceDocumentJoint",
       [](const S& s) { return s.B->XiDocumentJoint()->ListerDocumentsDuProfesseur(s.P); },
       [](const S& s, const TArticles& v, TypeOptionOperationTableau o) {
         // Two extra arguments stand between the list and the option, so the call cannot go
         // through ParTableau.
         Proprietaire<IServiceDocumentJoint>(s.B, u"IServiceDocumentJoint")
             ->SupprimerTableau(v, true, true, o);
       }},
      {u"IServiceModeleTravailAFaire",
       [](const S& s) { return s.B->XiModeleTravailAFaire()->ListerModelesDuProfesseur(s.P); },
       ParTableau<IServiceModeleTravailAFaire>(u"IServiceModeleTravailAFaire")},
      {u"IServiceProgression",
       [](const S& s) {
         // The numbers come from the relation table but are those of progressions, not of relation
         // rows. That is why the call below goes to the progressions' service and also names the
         // teacher.
         return s.B->XiRelationProgressionProfesseur()->ListerProgressionsDuProfesseur(s.P);
       },
       [](const S& s, const TArticles& v, TypeOptionOperationTableau o) {
         Proprietaire<IServiceProgression>(s.B, u"IServiceProgression")
             ->SupprimerTableauPourLeProfesseur(v, s.P, true, o);
       }},
      {u"IServiceRelationProfMetaMatiere",
       [](const S& s) {
         return s.B->XiRelationProfMetaMatiere()->ListerRelationsDuProfesseur(s.P);
       },
       ParTableau<IServiceRelationProfMetaMatiere>(u"IServiceRelationProfMetaMatiere"), C},
      {u"IServiceRelationStageProfesseur",
       [](const S& s) { return s.B->XiRelationStageProfesseur()->ListerParProfesseur(s.P); },
       ParTableau<IServiceRelationStageProfesseur>(u"IServiceRelationStageProfesseur")},
      // The follow-ups he wrote stay, a teacher's without a name.
      {u"IServiceSuiviStage", GenreIndividu(&B_::XiSuiviStage),
       [](const S& s, const TArticles& v, TypeOptionOperationTableau) {
         // The kind stays GIA_Professeur while the number becomes 0, so a follow-up still shows
         // that a teacher wrote it. Other steps further down switch the kind as well.
         IPtr<IServiceSuiviStage> e = Proprietaire<IServiceSuiviStage>(s.B, u"IServiceSuiviStage");
         for (uint32_t n : v) e->ModifierIndividu(n, GIA_Professeur, 0);
       }},
      {u"IServiceRetard", ParChamp(&B_::XiRetard, u"NumeroProfesseur"), &OterDesRetards},
      {u"IServiceAppreciationGenerique",
       [](const S& s) { return s.B->XiAppreciationGenerique()->AppreciationsDuProfesseur(s.P); },
       ParTableau<IServiceAppreciationGenerique>(u"IServiceAppreciationGenerique")},
      {u"IServiceFamilleGenerique",
       [](const S& s) { return s.B->XiFamilleGenerique()->FamillesDuProfesseur(s.P); },
       UnParUn<IServiceFamilleGenerique>(u"IServiceFamilleGenerique")},
      {u"IServiceSimulation",
       [](const S& s) { return s.B->XiSimulation()->SimulationsDuProfesseur(s.P); },
       ParTableau<IServiceSimulation>(u"IServiceSimulation")},
      // History: handed over to a historical teacher of his name.
      {u"IServiceProfesseurHistorique",
       [](const S& s) {
         // Evaluations and history rows are put in one list although their numbers come from two
         // tables, so a number here does not tell which table it belongs to. The list serves only
         // to decide whether there is something to hand over.
         TArticles r = s.B->XiEvaluation()->ListerEvaluationsDeLIndividu(GIA_Professeur, s.P);
         for (uint32_t n : s.B->XiHistorique()->HistoriquesDeProfesseur(s.P, PH_Professeur))
           r.push_back(n);
         return r;
       },
       [](const S& s, const TArticles&, TypeOptionOperationTableau) {
         // The list is ignored: the handover receives the teacher and finds his history itself. It
         // has to come before the step that deletes evaluations, or there would be none left to
         // hand over.
         PasserHistoriqueALaSuppression(s.B, s.P);
       }},
      // Letters and text messages.
      {u"IServiceLettreEnvoyee",
       Selon(&B_::XiLettreEnvoyee,
             [](const TypeLettreEnvoyee& r, uint32_t p) {
               // A letter concerns the teacher either as its subject or as its addressee, and the
               // kind has to be checked separately on each side. For teacher 12, a letter about
               // pupil 12 sent to another teacher does not match.
               return (r.GenreCible == GI_Professeur && r.NumeroCible == p) ||
                      (r.GenreDestinataire == GI_Professeur && r.NumeroDestinataire == p);
             }),
       [](const S& s, const TArticles&, TypeOptionOperationTableau) {
         // One call covers all the letters, since the service gets the kind and number and not the
         // list. The look-up above spares that call when no letter mentions him.
         Proprietaire<IServiceLettreEnvoyee>(s.B, u"IServiceLettreEnvoyee")
             ->GererSuppressionCibleOuDestinataire(GI_Professeur, s.P);
       }},
      {u"IServiceSMSEnvoye",
       Selon(&B_::XiSMSEnvoye,
             [](const TypeSMSEnvoye& r, uint32_t p) {
               // In this table the kinds are stored as plain integers, so the enumeration value is
               // cast before it is compared.
               return (r._GenreCible == int32_t(GI_Professeur) && r.NumeroCible == p) ||
                      (r._GenreDestinataire == int32_t(GI_Professeur) && r.NumeroDestinataire == p);
             }),
       [](const S& s, const TArticles&, TypeOptionOperationTableau) {
         Proprietaire<IServiceSMSEnvoye>(s.B, u"IServiceSMSEnvoye")
             ->GererSuppressionCibleOuDestinataire(GI_Professeur, s.P);
       }},
      // The last records.
      {u"IServiceEvaluation",
       [](const S& s) {
         // The same look-up as in the handover step, run again later: it finds the evaluations
         // that are still under the teacher's number at this point, and those are deleted.
         return s.B->XiEvaluation()->ListerEvaluationsDeLIndividu(GIA_Professeur, s.P);
       },
       ParTableau<IServiceEvaluation>(u"IServiceEvaluation"), C},
      {u"IServiceInternetEvenement", GenreIndividu(&B_::XiInternetEvenement),
       [](const S& s, const TArticles& v, TypeOptionOperationTableau) {
         IPtr<IServiceInternetEvenement> e =
             Proprietaire<IServiceInternetEvenement>(s.B, u"IServiceInternetEvenement");
         // The event is kept, but both its kind and its number change: it passes to
         // GIA_Administratif with number 0. The teacher filter then no longer matches it on either
         // test.
         for (uint32_t n : v) e->ModifierIndividu(n, GIA_Administratif, 0);
       }},
      {u"IServicePrecisionDroit",
       [](const S& s) { return s.B->XiPrecisionDroit()->ListerParPour(s.P, GPDP_Professeur); },
       ParTableau<IServicePrecisionDroit>(u"IServicePrecisionDroit")},
      {u"IServiceInfosDemandeRemplacement",
       [](const S& s) {
         return s.B->XiInfosDemandeRemplacement()->ListerDemandesDeProfesseur(s.P);
       },
       ParTableau<IServiceInfosDemandeRemplacement>(u"IServiceInfosDemandeRemplacement"), C},
      {u"IServiceInternetInfosDiverses", GenreIndividu(&B_::XiInternetInfosDiverses),
       [](const S& s, const TArticles& v, TypeOptionOperationTableau) {
         IPtr<IServiceInternetInfosDiverses> e =
             Proprietaire<IServiceInternetInfosDiverses>(s.B, u"IServiceInternetInfosDiverses");
         // Same change of kind and number as for the events, through a method that bears another
         // name in this service.
         for (uint32_t n : v) e->ModifierNumeroIndividu(n, GIA_Administratif, 0);
       }},
      {u"IServiceRelationProfesseurEtablissementVS",
       ParChamp(&B_::XiRelationProfesseurEtablissementVS, u"NumeroProfesseur"),
       ParTableau<IServiceRelationProfesseurEtablissementVS>(
           u"IServiceRelationProfesseurEtablissementVS")},
      {u"IServiceHorsEquipePedagogiqueRestreinte",
       [](const S& s) {
         return s.B->XiHorsEquipePedagogiqueRestreinte()->ListerHorsEquipeDeProfesseur(s.P);
       },
       ParTableau<IServiceHorsEquipePedagogiqueRestreinte>(
           u"IServiceHorsEquipePedagogiqueRestreinte")},
      {u"IServiceIManuel",
       [](const S& s) { return s.B->XiIManuel()->ListerManuelsDuProfesseur(s.P); },
       UnParUn<IServiceIManuel>(u"IServiceIManuel")},
      {u"IServiceSanction", GenreIndividu(&B_::XiSanction),
       [](const S& s, const TArticles& v, TypeOptionOperationTableau) {
         IPtr<IServiceSanction> e = Proprietaire<IServiceSanction>(s.B, u"IServiceSanction");
         // A sanction is kept too and no longer designates a teacher, contrary to the stage
         // follow-ups, which keep the teacher kind.
         for (uint32_t n : v) e->ModifierIndividu(n, GIA_Administratif, 0);
       }},
      {u"IServiceRelationClassePP",
       [](const S& s) { return s.B->XiRelationClassePP()->ListerRelationsDeProfesseur(s.P); },
       ParTableau<IServiceRelationClassePP>(u"IServiceRelationClassePP")},
      // Disciplines, through this service.
      {u"IServiceProfesseur",
       [](const S& s) {
         // The list holds discipline numbers and not the rows of the relation table, so it means
         // nothing without the teacher.
         return Vecteur(s.B->XiRelationProfesseurDiscipline()->ListerDisciplinesDeProfesseur(s.P));
       },
       [](const S& s, const TArticles& v, TypeOptionOperationTableau o) {
         // For that reason the teacher's number is passed with the disciplines. The call goes
         // through the teachers' own service, which therefore has to be available while the
         // deletion is still running.
         ServiceRequis<IServiceProfesseur>(s.B)->OterDisciplines(s.P, v, o);
       }},
  };
  return r;
}

}  // namespace

// Gives code outside the unnamed namespace the very table that the deletion walks, so both see the
// same steps in the same order. The reference stays valid, as the table is static.
const std::vector<TEtapeSuppressionProfesseur>& EtapesSuppressionProfesseur() {
  return Etapes();
}

// Only analyses and fills the plan; it deletes nothing. An option picks one of two analyses, and
// both branches must fill the same six fields, because the steps do not know which one ran.
// AForcees and AStatuts carry what the caller agrees to force.
TPlanSuppressionProfesseur PlanifierSuppressionProfesseur(TBaseXiSco* B, uint32_t P,
                                                          TypesForcageDonneesBloquantesSR AForcees,
                                                          TypeEnsembleStatut AStatuts) {
  TPlanSuppressionProfesseur r;
  // Both analyses take a list of teachers, so the single number is wrapped in an array of one.
  const uint32_t LListe[] = {P};
  if (OptionsNebrix().NouvelleSuppressionRessource) {
    using namespace suppression_ressources;
    // The courses that stay without the teacher block nothing.
    constexpr TypesDonneesBloquantesSR LIgnorees =
        BitSR(DBSR_CoursNormalModifie) | BitSR(DBSR_CoursRemplacementModifie) |
        BitSR(DBSR_CoursHistoriqueModifie) | BitSR(DBSR_ConseilModifie);
    TCardinalDynArray LSupprimables, LInterdites, LCoEnseignement;
    TypeListesDonneesBloquantesSR l;
    // The results come back through the last four arguments. The caller's forcings are converted
    // by DonneesProtegeesSR for this analysis, while the other branch passes them as they are.
    AnalyserSuppressionProfesseurs(*B, LListe, LIgnorees, DonneesProtegeesSR(AForcees), AStatuts,
                                   false, LSupprimables, l, LInterdites, LCoEnseignement);
    // The teacher may be deleted only if his number comes back among the deletable ones. The lists
    // below are filled in either case, so a caller must look at Supprimable before using them.
    r.Supprimable = std::ranges::find(LSupprimables, P) != LSupprimables.end();
    r.CoursCoEnseignement = LCoEnseignement;
    // The plan receives only the courses and councils that disappear. Those that merely lose the
    // teacher, the kinds set aside in LIgnorees, are not listed: the timetable step reaches such
    // courses through its own look-up, and the council step goes through all sessions.
    r.CoursSupprimes = l[DBSR_CoursNormalSupprime];
    r.CoursSubstituts = l[DBSR_CoursRemplacementSupprime];
    r.CoursHistoriques = l[DBSR_CoursHistoriqueSupprime];
    r.Conseils = l[DBSR_ConseilSupprime];
    return r;
  }
  TypeResultatAnalyseSuppression an;
  // This analysis gives its result as one structure of sets, which are copied into the plan's
  // lists one by one.
  AnalyserSuppressionProfesseurs(
      *B, LListe, an,
      {.DonneesBloquantesAForcer = AForcees, .ForcerSuppressionCoursDeStatut = AStatuts});
  r.Supprimable = an.RessourcesSupprimables.Contains(P);
  r.CoursCoEnseignement = Vecteur(an.CoursCoEnseignementPerdu.GetItems());
  r.CoursSupprimes = Vecteur(an.CoursNormauxSupprimes.GetItems());
  r.CoursSubstituts = Vecteur(an.CoursRemplacementSupprimes.GetItems());
  r.CoursHistoriques = Vecteur(an.CoursHistoriquesSupprimes.GetItems());
  r.Conseils = Vecteur(an.ConseilsSupprimes.GetItems());
  return r;
}

// Checks first, then clears everything around the teacher by running the steps in table order. The
// two forcing parameters are read by name from the intercepted call, so these names must match
// those under which the call declares them.
void AvantSupprimerProfesseur(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const TPlanSuppressionProfesseur LPlan = PlanifierSuppressionProfesseur(
      B, a.Numero, Parametre<TypesForcageDonneesBloquantesSR>(a, u"ADonneesBloquantesAForcer"),
      Parametre<TypeEnsembleStatut>(a, u"AForcerSuppressionCoursDeStatut"));
  // Thrown before the first step, so a refused deletion has changed nothing.
  if (!LPlan.Supprimable) throw EErreurSuppressionProfesseurAvecNotes();
  // The cast relies on the call carrying a TypeProfesseur record. The record is copied, so the
  // steps go on reading the values from before the deletion, such as the photo's number, whatever
  // happens to the original meanwhile.
  const TypeProfesseur LProfesseur = *static_cast<const TypeProfesseur*>(a.Enregistrement);
  const S s{B, a.Numero, LProfesseur, LPlan};
  for (const TEtapeSuppressionProfesseur& e : Etapes()) {
    // The look-up runs here, right before its step and not for all steps in advance. A null
    // look-up gives a list of one, the teacher's number, which passes the empty test below.
    const TArticles v = e.Articles ? e.Articles(s) : TArticles{a.Numero};
    // This test has to precede the next one: a step that has no call refuses the deletion only
    // when there really are rows to handle.
    if (v.empty()) continue;
    if (!e.Appel) RefuserServiceNonRecense(e.Proprietaire);
    // An exception from a step goes straight to the caller, and the steps after it do not run.
    e.Appel(s, v, e.Option);
  }
}

// Erases what the teacher's record pointed to. The row numbers are known only from the record
// carried by the call, and the rows are deleted directly in their tables, without going through a
// service as the steps do.
void ApresSupprimerProfesseur(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const TypeProfesseur& p = *static_cast<const TypeProfesseur*>(a.Enregistrement);
  // The number 0 means that there is no such row. The existence test also covers a number that
  // appears twice: if two of the login fields hold 40, the first pass deletes row 40 and the
  // second finds nothing to do.
  const auto Effacer = [](TXiClientServeur_* t, uint32_t n) {
    if (n != 0 && t->ArticleExiste(n)) t->Supprimer(n);
  };
  Effacer(B->XiContraintesProfesseur(), p.NumeroContraintes);
  Effacer(B->XiCoordonnees(), p.NumeroCoordonnees);
  // The import login too: no login is left without its holder.
  for (uint32_t n : {p.NumeroAuthentifiant, p.NumeroAuthentifiantCAS, p.NumeroAuthentifiantENT,
                     p.NumeroAuthentifiantTulvanex, p.NumeroAuthentifiantIManuel,
                     p.NumeroAuthentifiantImportENT})
    Effacer(B->XiAuthentifiant(), n);
}

// Returned as shared_ptr<void> so that the holder needs no knowledge of the guard's type;
// make_shared remembers the right destructor, and the guard ends when the last copy is released.
// The timetable step opens a guard of the same type for each teacher, so while this one is held
// the two are nested.
std::shared_ptr<void> GardeSuppressionProfesseurs(TBaseXiSco* ABase) {
  return std::make_shared<TGardeFairePlace>(ABase);
}

// Deletes through the service's array call, with the same forcings for every teacher.
IPtr<IResultat> SupprimerTousLesProfesseurs(TBaseXiSco* ABase,
                                            const TypesForcageDonneesBloquantesSR& AForcees,
                                            const TypeEnsembleStatut& AStatuts,
                                            TypeOptionOperationTableau AOption) {
  // The numbers are copied before the first deletion, so the list does not change while teachers
  // disappear from the table.
  const std::vector<uint32_t> LTous = ABase->XiProfesseur()->GetNumerosArticles();
  return ServiceRequis<IServiceProfesseur>(ABase)->SupprimerTableau(LTous, AForcees, AStatuts,
                                                                    AOption);
}

}  // namespace service_professeur
}  // namespace tessaron
