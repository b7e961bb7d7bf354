// The change of school year over a whole base, step by step.
#include "school/settings/ChangementAnneeScolaire.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "database/ActionsApresValidation.h"
#include "database/ActionsFinTransaction.h"
#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "invocation/InvocateurMultipleCS.h"
#include "journal/JournalException.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/GardesLot.h"
#include "school/interfaces/core/NotifSco_Cache.h"
#include "school/interfaces/grading/ServiceSco_Appreciation.h"
#include "school/interfaces/grading/ServiceSco_AppreciationAnnuelle.h"
#include "school/interfaces/grading/ServiceSco_BasesProfesseurs.h"
#include "school/interfaces/grading/ServiceSco_CahierDeTexte.h"
#include "school/interfaces/grading/ServiceSco_Devoir.h"
#include "school/interfaces/grading/ServiceSco_Evaluation.h"
#include "school/interfaces/grading/ServiceSco_EvaluationHistorique.h"
#include "school/interfaces/grading/ServiceSco_Historique.h"
#include "school/interfaces/grading/ServiceSco_PeriodeNotation.h"
#include "school/interfaces/grading/ServiceSco_RelationElevePilierDeCompetence.h"
#include "school/interfaces/grading/ServiceSco_RelationEleveService.h"
#include "school/interfaces/grading/ServiceSco_RelationPeriodeNotationEleve.h"
#include "school/interfaces/grading/ServiceSco_Service.h"
#include "school/interfaces/grading/ServiceSco_SessionConseil.h"
#include "school/interfaces/grading/ServiceSco_TravailAFaire.h"
#include "school/interfaces/life/ServiceSco_AbsenceEleve.h"
#include "school/interfaces/life/ServiceSco_AbsenceInternat.h"
#include "school/interfaces/life/ServiceSco_AbsenceRepas.h"
#include "school/interfaces/life/ServiceSco_AnneePrecedente.h"
#include "school/interfaces/life/ServiceSco_Communication.h"
#include "school/interfaces/life/ServiceSco_Dispense.h"
#include "school/interfaces/life/ServiceSco_Dossier.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/life/ServiceSco_GestionDEP.h"
#include "school/interfaces/life/ServiceSco_InternetEvenement.h"
#include "school/interfaces/life/ServiceSco_InternetInfosDiverses.h"
#include "school/interfaces/life/ServiceSco_InternetRelationActualitePublic.h"
#include "school/interfaces/life/ServiceSco_InternetRelationEvenementPublic.h"
#include "school/interfaces/life/ServiceSco_InternetRepas.h"
#include "school/interfaces/life/ServiceSco_InternetReponseQuest.h"
#include "school/interfaces/life/ServiceSco_LettreEnvoyeeCP.h"
#include "school/interfaces/life/ServiceSco_MemoEleve.h"
#include "school/interfaces/life/ServiceSco_OffreDeStage.h"
#include "school/interfaces/life/ServiceSco_OrientationEleve.h"
#include "school/interfaces/life/ServiceSco_PassageInfirmerie.h"
#include "school/interfaces/life/ServiceSco_Punition.h"
#include "school/interfaces/life/ServiceSco_RelationSanctionSanctionsPrecedentes.h"
#include "school/interfaces/life/ServiceSco_Retard.h"
#include "school/interfaces/life/ServiceSco_SMSEnvoye.h"
#include "school/interfaces/life/ServiceSco_Sanction.h"
#include "school/interfaces/life/ServiceSco_SessionDeStage.h"
#include "school/interfaces/life/ServiceSco_SessionRencontre.h"
#include "school/interfaces/life/ServiceSco_Stage.h"
#include "school/interfaces/life/ServiceSco_StatsPageInternet.h"
#include "school/interfaces/people/ServiceSco_Professeur.h"
#include "school/interfaces/people/ServiceSco_RelationClassePP.h"
#include "school/interfaces/people/ServiceSco_Responsable.h"
#include "school/interfaces/people/ServiceSco_StatsUtilisateurInternet.h"
#include "school/interfaces/settings/ServiceSco_InformationBase.h"
#include "school/interfaces/settings/ServiceSco_ParametresAnnee.h"
#include "school/interfaces/settings/ServiceSco_ParametresConfiguration.h"
#include "school/interfaces/settings/ServiceSco_ParametresGrille.h"
#include "school/interfaces/structure/ServiceSco_Classe.h"
#include "school/interfaces/structure/ServiceSco_Correspondance.h"
#include "school/interfaces/structure/ServiceSco_Groupe.h"
#include "school/interfaces/structure/ServiceSco_JourFerie.h"
#include "school/interfaces/structure/ServiceSco_PartieDeClasse.h"
#include "school/interfaces/structure/ServiceSco_PeriodeCalendrier.h"
#include "school/interfaces/timetable/ServiceSco_AbsenceRessource.h"
#include "school/interfaces/timetable/ServiceSco_AnnulationCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_ContrainteMatiereClasse.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_Disponibilite.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TableSco_RelationPeriodeNotationClasse.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/grading/TablesScoHistoriques.h"
#include "school/model/life/TableSco_AbsenceEleve.h"
#include "school/model/life/TableSco_AbsenceInternat.h"
#include "school/model/life/TableSco_AbsenceRepas.h"
#include "school/model/life/TableSco_AnneePrecedente.h"
#include "school/model/life/TableSco_Communication.h"
#include "school/model/life/TableSco_DemiJourneeFermeeDEP.h"
#include "school/model/life/TableSco_Dispense.h"
#include "school/model/life/TableSco_Dossier.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_LettreEnvoyee.h"
#include "school/model/life/TableSco_MemoEleve.h"
#include "school/model/life/TableSco_OffreDeStage.h"
#include "school/model/life/TableSco_Punition.h"
#include "school/model/life/TableSco_RelationSessionRencontreProfSalle.h"
#include "school/model/life/TableSco_Rencontre.h"
#include "school/model/life/TableSco_Retard.h"
#include "school/model/life/TableSco_SMSEnvoye.h"
#include "school/model/life/TableSco_Sanction.h"
#include "school/model/life/TableSco_SessionDeStage.h"
#include "school/model/life/TableSco_SessionRencontre.h"
#include "school/model/life/TableSco_Stage.h"
#include "school/model/life/TablesScoInfirmerie.h"
#include "school/model/life/TablesScoInternet.h"
#include "school/model/life/TablesScoOrientation.h"
#include "school/model/people/TableSco_RelationClassePP.h"
#include "school/model/people/TableSco_Responsable.h"
#include "school/model/people/TableSco_StatsUtilisateurInternet.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/settings/TableSco_InformationBase.h"
#include "school/model/settings/Type_InformationBase.h"
#include "school/model/structure/TableSco_Calendrier.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Correspondance.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_Disponibilite.h"
#include "school/model/timetable/TableSco_MemoCours.h"
#include "school/model/timetable/TableSco_RelationAbsenceRessourceProf.h"
#include "school/settings/DecalageAnnee.h"
#include "school/settings/DeplacementAnnee.h"
#include "school/structure/EtapesSuppression.h"
#include "valeurs/Calendrier.h"
#include "valeurs/EnumeresModele.h"

namespace tessaron {

// Carries a whole base from one school year to the next inside one transaction.
// ChangerAnneeScolaire checks the dates, keeps the old year in a TChangement, then runs the
// ordered table of steps, each a function that reads and fills this shared state. Most steps list
// the records of a table first and hand the list to the service that owns them. Their order
// matters, since later steps use the dates, week sets and locks set by earlier ones. An exception
// that leaves a step undoes everything, and a failure entry is written afterwards.
// PurgerLesDonneesMALVERO reuses many of the steps, with some of its own, without touching the
// dates.
TDateTime DerniereDateForcee(TDateTime ADateDebut, uint32_t APremierJour) {
  // Adding 364 days spans 52 full weeks and the minus one brings the result back to the last day
  // of the 52nd. With a start on day 1002 in a week that begins on day 1000, the result is 1363,
  // whatever day of that week the year starts on.
  return TDateTime(DebutSemaineDe(ADateDebut, APremierJour).Valeur + 364 - 1);
}

// Gives three sets by index: every week of the year, then the weeks taken in turn by the two
// alternating frequencies. The turn passes on weeks that belong to the year, not on even and odd
// numbers: for weeks 1, 2, 4 and 5, index 1 gets 1 and 4, index 2 gets 2 and 5.
std::vector<TypeDomaine> DomainesFrequencesNouvelleAnnee(const TypeDomaine& ASemainesAnnee) {
  TypeDomaine LToutes;
  LToutes.AjouterIntervalle(KPremiereSemaineDomaine, KDerniereSemaineDomaine);
  // The double difference is an intersection: what is left are the requested weeks that lie within
  // the allowed range, so a week outside it cannot enter any of the three sets.
  const TypeDomaine Y = LToutes - (LToutes - ASemainesAnnee);
  std::vector<TypeDomaine> r(3);
  r[0] = Y;
  bool LSemaineA = true;
  for (int32_t s = 1; s <= 55; ++s) {
    if (!Y.Contient(s)) continue;
    r[LSemaineA ? 1 : 2].AjouterSemaine(s);
    LSemaineA = !LSemaineA;
  }
  return r;
}

void ControlerChangementAnneeScolaire(TBaseXiSco* ABase, const TypeChangementAnneeScolaire& A) {
  const uint32_t j = ABase->ParametresGrille()->GetPremierJourSemaine();
  // Must be the same end date as the one ChangerAnneeScolaire puts in L1, or the range checked
  // would not be the range written. DateFin is ignored when the end is forced. Nothing is
  // returned, so a refusal can reach the caller only as an exception.
  const TDateTime L = A.ForcerDateFin ? DerniereDateForcee(A.DateDebut, j) : A.DateFin;
  ControlerPlageAnnee(A.DateDebut, L, DebutSemaineDe(A.DateDebut, j));
}

TS_RESOURCESTRING(RS_CoursNonSupprime,
                  u"Changement d'année impossible : un cours ne peut pas être supprimé");

namespace {

// A sorted copy of the record numbers. The loops that use it may delete from the table while they
// go through it, and the ascending order makes two runs over the same base work in the same order.
template <class T>
std::vector<uint32_t> Tous(T* ATable) {
  std::vector<uint32_t> r = ATable->GetNumerosArticles();
  std::sort(r.begin(), r.end());
  return r;
}

// The four statuses that mark a course as an arrangement made during the year; courses that hold
// one of them have their substitutes cleared below.
bool EstAmenagement(TypeStatutCours AStatut) {
  using enum TypeStatutCours;
  return AStatut == EnseignementRemplacement || AStatut == EnseignementAnnule ||
         AStatut == EnseignementPermanence || AStatut == EnseignementHistorique;
}

}  // namespace

// Substitutes cleared, cancellations and memos deleted; a failure of one
// substitute or of the cancellations' batch is ignored.
void SupprimerAmenagementsDesCours(TBaseXiSco* B) {
  TXiCours* t = B->XiCours();
  std::vector<uint32_t> LSubstituts;
  for (uint32_t n : Tous(t))
    if (EstAmenagement(t->Article(n).StatutCours)) LSubstituts.push_back(n);
  // Used only to learn whether there is work to do. The list is read again further down, after the
  // substitutes have been cleared, because that clearing may already have removed some
  // cancellations.
  const std::vector<uint32_t> LAnnulations = Tous(B->XiAnnulationCours());
  // Leaves before the lock and the services are asked for, so a base without arrangements needs
  // neither.
  if (LSubstituts.empty() && LAnnulations.empty() && B->XiMemoCours()->NbArticles() == 0) return;
  // Held until the end of the function, on exceptions too. During the change of year the lock of
  // step 7 is already held on the same base, so this guard has to bear being nested.
  TGardeFairePlace LVerrou(B);
  if (!LSubstituts.empty()) {
    // Obtained outside the try blocks: not getting this service stops the caller, whereas a
    // failure on a single course is passed over.
    IPtr<IServiceSubstitut> s = ServiceRequis<IServiceSubstitut>(B);
    TypeDomaine LToutes;
    LToutes.AjouterIntervalle(KPremiereSemaineDomaine, KDerniereSemaineDomaine);
    for (uint32_t n : LSubstituts) {
      // Clearing one course may have removed another that is still in the list.
      if (!t->ArticleExiste(n)) continue;
      try {
        s->EnleverDomaineSubstitutMemeVerrouille(n, LToutes, 0);
      } catch (const Exception&) {
      }
    }
  }
  if (!LAnnulations.empty()) {
    // The service is obtained inside the try here, so a failure to get it is ignored just like a
    // failure of the batch. Exceptions of other types still go through.
    try {
      ServiceRequis<IServiceAnnulationCoursDirect>(B)->SupprimerTableau(
          Tous(B->XiAnnulationCours()), OOT_ContinuerSiErreur);
    } catch (const Exception&) {
    }
  }
  // Memos have no such tolerance: a failure to delete one leaves the function and, within the
  // change, undoes the whole of it.
  TXiMemoCours* m = B->XiMemoCours();
  for (uint32_t n : Tous(m))
    if (m->ArticleExiste(n)) m->Supprimer(n);
}

namespace changement_annee {

// Compaction held back from step 35 to step 42; on a failure the courses
// are let go and recompacted without hiding the first exception.
class TGardeCompactage {
 public:
  // If the suspension itself throws, the object was never built and its destructor does not run,
  // so nothing is resumed that was not suspended.
  explicit TGardeCompactage(TBaseXiSco* ABase) : FCours(ServiceRequis<IServiceCours>(ABase)) {
    FCours->SuspendreCompactage();
  }
  // An empty FCours means that Liberer has already been called, and then nothing is left to do.
  // Exceptions are swallowed because this may run while another one is on its way out.
  ~TGardeCompactage() {
    if (!FCours) return;
    try {
      Liberer();
    } catch (...) {
      // Leaving already: the first failure goes on.
    }
  }
  // Step 42 on the way through: its failures are the change's.
  void Liberer() {
    // The reference is taken out of the guard before the calls. If one of them throws, the
    // destructor finds FCours empty and does not try the release a second time; this relies on the
    // move leaving the pointer null.
    IPtr<IServiceCours> c = std::move(FCours);
    // The suspension is lifted first, so that the full compaction on the next line does not run
    // under it.
    c->ReprendreCompactage();
    c->CompacterTout(true);
  }
  TGardeCompactage(const TGardeCompactage&) = delete;
  TGardeCompactage& operator=(const TGardeCompactage&) = delete;

 private:
  IPtr<IServiceCours> FCours;
};

// The change's state: the request, the old year kept at step 2, the new
// year as the steps compute it, and the two locks.
struct TChangement {
  TBaseXiSco* B;
  // A reference, not a copy: the request has to outlive this state. An action that may run after
  // the call has returned needs its own copy.
  const TypeChangementAnneeScolaire& P;
  std::vector<TypePartiesAvecDatesDEleve> ElevesEnErreur{};
  // The purge fills only B, P and Option. A step shared with it must therefore not read the dates,
  // week sets or week counts, which stay empty there.
  TDateTime F0{}, L0{};
  // Copied before step 12 replaces the frequencies; once that is done the base no longer holds
  // them, and steps 13 and 40 need both the old and the new sets.
  std::vector<TypeDomaine> AnciensDomaines{};
  int32_t AncienneDerniereSemaine = 0;
  TDateTime F1{}, L1{};
  std::vector<TypeDomaine> NouveauxDomaines{};
  // Zero until step 9 has written the new dates; the steps on calendar periods, courses and
  // availabilities read it afterwards.
  int32_t NouvelleDerniereSemaine = 0;
  // Optional because each lock is taken by a step, not when the state is built. Declared in the
  // order they are taken, they would be destroyed in reverse, compaction first, which is also the
  // order of the explicit release.
  std::optional<TGardeFairePlace> FairePlace{};
  std::optional<TGardeCompactage> Compactage{};
  // Step 36: the periods of each calendar, by position.
  std::vector<int32_t> PeriodesParCalendrier{};
  // The option of the school-life deletions: the purge's own, else 0.
  TypeOptionOperationTableau Option = OOT_AnnulerSiErreur;
};

namespace {

TParametresAnnee* Annee(TChangement& c) {
  return c.B->ParametresAnnee();
}

// The three frequency sets by index, copied out of the year's parameters so that they keep their
// content when the parameters change.
std::vector<TypeDomaine> Domaines(TParametresAnnee* AAnnee) {
  std::vector<TypeDomaine> r;
  for (int32_t i = 0; i < 3; ++i) r.push_back(AAnnee->GetDomaineFrequence(i));
  return r;
}

// The same sorted snapshot as in the outer namespace; the steps below find this one first.
template <class T>
std::vector<uint32_t> Tous(T* ATable) {
  std::vector<uint32_t> r = ATable->GetNumerosArticles();
  std::sort(r.begin(), r.end());
  return r;
}

// A batch call under option 1: its result unread but for its failures,
// which go to the server's exception journal.
void JournaliserEchecs(const IPtr<IResultat>& AResultat, const char16_t* AAppel) {
  // No result object, or one without error, means nothing to report.
  if (!AResultat || !AResultat->EstErreur()) return;
  const IPtr<IJournalException> j = GetExtensionTypee<IJournalException>();
  // Without a journal the failures are dropped silently: logging must not make a step fail that
  // was meant to go on.
  if (!j) return;
  // Only failing results without sub-results are written. A batch of three records with one
  // failure gives one entry, and the enclosing result, which is in error as well, does not add a
  // second.
  for (const IPtr<IResultat>& r : AResultat->GetTousLesResultats())
    if (r && r->EstErreur() && r->GetResultats().empty())
      j->EcrireException(u"EErreur", r->GetMessage(), AAppel);
}

// The owner's batch deletion of every record of ATable, called only when
// there is something to hand over.
template <class I, class T, class... A>
void SupprimerTous(TChangement& c, T* ATable, IPtr<IResultat> (I::*AMethode)(A...),
                   auto&&... AArguments) {
  // The method given need not delete: councils, teachers and classes pass through here to be
  // treated or reset. The result object is dropped, so a failure reaches the caller only when the
  // method throws.
  const std::vector<uint32_t> l = Tous(ATable);
  if (l.empty()) return;
  (ServiceRequis<I>(c.B).get()->*AMethode)(l, AArguments...);
}

// The same, one record at a time.
template <class I, class T, class R>
void SupprimerUnParUn(TChangement& c, T* ATable, R (I::*AMethode)(uint32_t)) {
  // No exception is caught, so the first refusal ends the whole change or purge. Each number is
  // checked again before the call, as deleting one record may take others with it.
  const std::vector<uint32_t> l = Tous(ATable);
  if (l.empty()) return;
  IPtr<I> s = ServiceRequis<I>(c.B);
  for (uint32_t n : l)
    if (ATable->ArticleExiste(n)) (s.get()->*AMethode)(n);
}

// The periods of each calendar in Rang order, the whole-year one left out.
std::vector<int32_t> PeriodesParCalendrier(TBaseXiSco* B) {
  // Positions start at 1 while the result starts at 0: the calendar at position 3 is counted in
  // r[2]. Steps 36 and 41 compare two such lists index by index, which supposes that the calendars
  // keep their positions in between.
  TXiCalendrier* k = B->XiCalendrier();
  std::vector<int32_t> r;
  for (uint32_t i = 1; i <= uint32_t(k->NbArticles()); ++i)
    r.push_back(B->XiRelationAlternancePeriodeCalendrierCalendrier()->NbPeriodesDuCalendrier(
        k->GetNumeroALaPosition(i), 1));
  return r;
}

// --- Steps 3 to 13: the grid, the dates and the week sets.

void GrilleNonImposee(TChangement& c) {
  ServiceRequis<IServiceParametresGrille>(c.B)->ModifierGrilleImposeeparKIV(false);
}

// Every grading service of a class's group that is not a subject service.
void SupprimerServicesDeGroupe(TChangement& c) {
  TXiService* t = c.B->XiService();
  // The numbers are gathered before the call, since s refers into the table that the deletion is
  // about to change. A service the batch cannot delete is logged and left in place.
  std::vector<uint32_t> l;
  for (uint32_t n : Tous(t)) {
    const TypeService& s = t->Article(n);
    if (s.GenreService != GS_Matiere && s.NumeroClasse != 0 && s.NumeroGroupe != 0) l.push_back(n);
  }
  if (l.empty()) return;
  JournaliserEchecs(
      ServiceRequis<IServiceService>(c.B)->SupprimerTableau(l, false, OOT_ContinuerSiErreur),
      u"IServiceService.SupprimerTableau");
}

void VerrouillerFairePlace(TChangement& c) {
  // The guard is stored in the shared state, so it outlives this step and holds until
  // ChangerAnneeScolaire resets it, on success as on failure.
  c.FairePlace.emplace(c.B);
}

void AucuneSemaineVerrouillee(TChangement& c) {
  // An empty set leaves no week locked, so the later steps on courses and availabilities do not
  // run into weeks closed by the old year.
  ServiceRequis<IServiceParametresConfiguration>(c.B)->ModifierDomaineVerrouillageSemaines(
      TypeDomaine());
}

void NouvellesDates(TChangement& c) {
  // The order counts: the dates are written first, and the number of the last week is read back
  // from the year's parameters once they reflect the new dates. Reading it earlier would give the
  // old year's count.
  IPtr<IServiceParametresAnnee> s = ServiceRequis<IServiceParametresAnnee>(c.B);
  s->ModifierPremiereEtDerniereDate(c.F1, c.L1);
  s->ModifierAnneeScolaire(TMethodesCalendrier::StrAnneeScolaire(c.F1));
  c.NouvelleDerniereSemaine = static_cast<int32_t>(Annee(c)->GetNumeroDerniereSemaine());
}

void SansJoursFeries(TChangement& c) {
  // One interval from 0 to an end far beyond any school year takes in every public holiday at
  // once. The two flags are required by the call and are not read afterwards.
  TypeIntervalDateTime LTout;
  LTout.DateDebut = 0;
  LTout.DateFin = 9.223372036854776e18;
  bool LPartielle = false, LModifiees = false;
  ServiceRequis<IServiceJourFerie>(c.B)->ModifierLesDatesFerieesSansRepercutionBase(
      {LTout}, {}, true, LPartielle, LModifiees);
}

// Told once the change is for good: a rollback drops it.
void ChamboulementBase(TChangement& c) {
  // The action captures the base pointer and not c: it may run when an enclosing transaction is
  // validated, after the state on the caller's stack has gone.
  TBaseXiSco* B = c.B;
  AjouterActionApresValidation(B, [B] {
    B->GestionnaireInvocateurs()
        ->GetInvocateurMultipleType<INotifieurCSCache>()
        ->GetInvocateur()
        ->ApresChamboulementBase();
  });
}

void NouvellesFrequences(TChangement& c) {
  // Works from the year's week set as step 9 left it; run before the new dates were written, it
  // would share out the weeks of the old year.
  const std::vector<TypeDomaine> d =
      DomainesFrequencesNouvelleAnnee(Annee(c)->GetDomaineAnneeScolaire());
  IPtr<IServiceParametresAnnee> s = ServiceRequis<IServiceParametresAnnee>(c.B);
  using enum TypeFrequencePlace;
  s->ModifierDomainesFrequences(H, d[0], false);
  s->ModifierDomainesFrequences(QZ1, d[1], false);
  s->ModifierDomainesFrequences(QZ2, d[2], false);
  // Read back from the parameters rather than taken from d, so that the following steps compare
  // with what the base now really holds.
  c.NouveauxDomaines = Domaines(Annee(c));
}

void IndisponibilitesSurFrequences(TChangement& c) {
  // The old sets come from the state and the new ones from step 12, so this cannot move ahead of
  // that step.
  ServiceRequis<IServiceDisponibilite>(c.B)
      ->MettreAJourIndisponibilitesSurChangementDomainesFrequences(c.AnciensDomaines,
                                                                   c.NouveauxDomaines);
}

// --- Steps 14 and 15: grading closings and principal teachers.

// Each relation written straight into its table, as the year's reset does.
void ReinitialiserCloturesPeriodesNotation(TChangement& c) {
  // Every relation is reopened and marked as published, with dates that depend on its period. A
  // predefined period gives its end date to all three dates; another existing period gives it to
  // the two publication dates only and leaves DateClotureVS at 0; a missing period gives 0
  // everywhere.
  TXiRelationPeriodeNotationClasse* t = c.B->XiRelationPeriodeNotationClasse();
  TXiPeriodeNotation* p = c.B->XiPeriodeNotation();
  for (uint32_t n : Tous(t)) {
    TypeRelationPeriodeNotationClasse r = t->Article(n);
    const uint32_t LPeriode = r.NumeroPeriodeNotation;
    // Checked before the period is read: a relation may point to a period that is no longer there,
    // and its end then counts as 0.
    const bool LExiste = p->ArticleExiste(LPeriode);
    // Read after step 9 has set the new year and before step 51 clears the dates of the user's own
    // periods.
    const TDateTime LFin = LExiste ? p->GetDateFin(LPeriode) : TDateTime(0);
    // Tests a range of the enumeration, so the predefined origins have to stay together between
    // these two bounds; an origin added outside them would be treated as not predefined.
    const bool LPredefinie = LExiste &&
                             p->Article(LPeriode).OrigineCreation >= OCPN_Pre_Trimestre1 &&
                             p->Article(LPeriode).OrigineCreation <= OCPN_Pre_Annuelle;
    r.NoteCloturee = r.AppCloturee = r.B2ICloture = false;
    r.DateClotureVS = LPredefinie ? LFin : TDateTime(0);
    r.DatePublicationReleve = r.DatePublicationBulletin = LFin;
    r.BulletinPublie = r.RelevePublie = true;
    r.DateConseilSaisie = 0;
    t->Modifier(n, r);
  }
}

// Class by class, the standard class left out; each class's failures go
// to the exception journal.
void SupprimerProfesseursPrincipaux(TChangement& c) {
  if (!c.P.SuppressionProfsPrincipaux || c.B->XiRelationClassePP()->NbArticles() == 0) return;
  TXiRelationClassePP* t = c.B->XiRelationClassePP();
  IPtr<IServiceRelationClassePP> s = ServiceRequis<IServiceRelationClassePP>(c.B);
  // The standard class is a model, not a real class, so its relations are left alone even when the
  // principal teachers are removed.
  const uint32_t LStandard = c.B->XiClasse()->NumeroClasseVide();
  for (uint32_t k : Tous(c.B->XiClasse())) {
    if (k == LStandard) continue;
    const std::vector<uint32_t> l = t->ListerRelationsDeClasse(k);
    if (!l.empty())
      JournaliserEchecs(s->SupprimerTableau(l, OOT_ContinuerSiErreur),
                        u"IServiceRelationClassePP.SupprimerTableau");
  }
}

// --- Steps 16 to 31: the year's school life and grading.

void Devoirs(TChangement& c) {
  // Like the other deletions shared with the purge, takes its option from the state: cancel on
  // error during the change, the caller's choice during the purge.
  SupprimerTous(c, c.B->XiDevoir(), &IServiceDevoir::SupprimerTableau, c.Option);
}
void AbsencesRessources(TChangement& c) {
  // Not among the purge's steps, hence an option written here instead of the one in the state.
  if (c.B->XiAbsenceRessource()->NbArticles() == 0) return;
  ServiceRequis<IServiceAbsenceRessource>(c.B)->SupprimerToutes(OOT_AnnulerSiErreur);
}
void AbsencesEleves(TChangement& c) {
  SupprimerTous(c, c.B->XiAbsenceEleve(), &IServiceAbsenceEleve::SupprimerTableau, c.Option);
}
void AbsencesInternat(TChangement& c) {
  SupprimerTous(c, c.B->XiAbsenceInternat(), &IServiceAbsenceInternat::SupprimerTableau, c.Option);
}
void AbsencesRepas(TChangement& c) {
  SupprimerUnParUn(c, c.B->XiAbsenceRepas(), &IServiceAbsenceRepas::Supprimer);
}
void Retards(TChangement& c) {
  SupprimerTous(c, c.B->XiRetard(), &IServiceRetard::SupprimerTableau, c.Option);
}
void Dispenses(TChangement& c) {
  SupprimerTous(c, c.B->XiDispense(), &IServiceDispense::SupprimerTableau, c.Option);
}
void PassagesInfirmerie(TChangement& c) {
  SupprimerTous(c, c.B->XiPassageInfirmerie(), &IServicePassageInfirmerie::SupprimerTableau,
                c.Option);
}
void Punitions(TChangement& c) {
  // SupprimerToutes takes no list, so the emptiness test that SupprimerTous makes elsewhere is
  // done here; without it the service would be needed even for an empty table.
  if (c.B->XiPunition()->NbArticles() == 0) return;
  ServiceRequis<IServicePunition>(c.B)->SupprimerToutes(c.Option);
}
void Sanctions(TChangement& c) {
  if (c.B->XiSanction()->NbArticles() == 0) return;
  ServiceRequis<IServiceSanction>(c.B)->SupprimerToutes(c.Option);
}
void Dossiers(TChangement& c) {
  SupprimerTous(c, c.B->XiDossier(), &IServiceDossier::SupprimerTableau, c.Option);
}
void Communications(TChangement& c) {
  if (c.B->XiCommunication()->NbArticles() == 0) return;
  ServiceRequis<IServiceCommunication>(c.B)->SupprimerToutes(c.Option);
}
void CahiersDeTexteNonVises(TChangement& c) {
  // Has to run before CahiersDeTexte, as it does in both lists: the lock on endorsed notebooks is
  // lifted first so that it does not stand in the way of their deletion.
  ServiceRequis<IServiceParametresConfiguration>(c.B)->ModifierVerrouillerCDTVises(false);
}
void CahiersDeTexte(TChangement& c) {
  SupprimerTous(c, c.B->XiCahierDeTexte(), &IServiceCahierDeTexte::SupprimerTableau, false,
                c.Option);
}

// The letters' own files kept while they go; the previous mode given back
// on every exit.
void LettresEnvoyees(TChangement& c) {
  if (c.P.ConserverLettresEnvoyes || c.B->XiLettreEnvoyee()->NbArticles() == 0) return;
  IPtr<IServiceLettreEnvoyeeCP> s = ServiceRequis<IServiceLettreEnvoyeeCP>(c.B);
  bool LPrecedent = false;
  // Returns the mode in force through LPrecedent, which both exits below give back; it may differ
  // from the default, so it must not be assumed.
  s->ChangeModeSuppressionFichierExterne(false, LPrecedent);
  try {
    s->SupprimerToutesAvant(c.P.DateLimiteSuppressionLettresEnvoyes, c.Option);
  } catch (...) {
    // A failure to restore the mode is ignored here, because the exception of the deletion itself
    // is the one that must go on.
    try {
      bool LIgnore = false;
      s->ChangeModeSuppressionFichierExterne(LPrecedent, LIgnore);
    } catch (...) {
    }
    throw;
  }
  bool LIgnore = false;
  // On the normal way out nothing else is pending, so a failure to restore the mode is let through
  // and undoes the change.
  s->ChangeModeSuppressionFichierExterne(LPrecedent, LIgnore);
}

void SMSEnvoyes(TChangement& c) {
  if (c.P.ConserverSMSEnvoyes || c.B->XiSMSEnvoye()->NbArticles() == 0) return;
  ServiceRequis<IServiceSMSEnvoye>(c.B)->SupprimerTous(c.Option);
}
void Stages(TChangement& c) {
  SupprimerTous(c, c.B->XiStage(), &IServiceStage::SupprimerTableau, c.Option);
}
void OffresDeStage(TChangement& c) {
  SupprimerTous(c, c.B->XiOffreDeStage(), &IServiceOffreDeStage::SupprimerTableau, c.Option);
}
void SessionsDeStage(TChangement& c) {
  SupprimerTous(c, c.B->XiSessionDeStage(), &IServiceSessionDeStage::SupprimerTableau, c.Option);
}
void PiliersEleves(TChangement& c) {
  SupprimerTous(c, c.B->XiRelationElevePilierDeCompetence(),
                &IServiceRelationElevePilierDeCompetence::SupprimerTableau, true, c.Option);
}
void Evaluations(TChangement& c) {
  SupprimerTous(c, c.B->XiEvaluation(), &IServiceEvaluation::SupprimerTableau, c.Option);
}
void EvaluationsHistoriques(TChangement& c) {
  SupprimerTous(c, c.B->XiEvaluationHistorique(), &IServiceEvaluationHistorique::SupprimerTableau,
                c.Option);
}
void AnneesPrecedentes(TChangement& c) {
  SupprimerUnParUn(c, c.B->XiAnneePrecedente(), &IServiceAnneePrecedente::Supprimer);
}
void OrientationsEleves(TChangement& c) {
  SupprimerUnParUn(c, c.B->XiOrientationEleve(), &IServiceOrientationEleve::Supprimer);
}
void ResponsablesNonDelegues(TChangement& c) {
  // Takes the delegate status from every responsible. One that cannot be changed is logged and the
  // others are still treated.
  const std::vector<uint32_t> l = Tous(c.B->XiResponsable());
  if (l.empty()) return;
  JournaliserEchecs(ServiceRequis<IServiceResponsable>(c.B)->ChangerStatutDelegueTableau(
                        l, false, false, OOT_ContinuerSiErreur),
                    u"IServiceResponsable.ChangerStatutDelegueTableau");
}
void Appreciations(TChangement& c) {
  SupprimerTous(c, c.B->XiAppreciation(), &IServiceAppreciation::SupprimerTableau, c.Option);
}
void PeriodesEleves(TChangement& c) {
  SupprimerUnParUn(c, c.B->XiRelationPeriodeNotationEleve(),
                   &IServiceRelationPeriodeNotationEleve::Supprimer);
}
void AppreciationsAnnuelles(TChangement& c) {
  SupprimerUnParUn(c, c.B->XiAppreciationAnnuelle(), &IServiceAppreciationAnnuelle::Supprimer);
}
void BasesProfesseurs(TChangement& c) {
  SupprimerTous(c, c.B->XiBasesProfesseurs(),
                &IServiceBasesProfesseurs::SupprimerTableauInfosBaseProf, c.Option);
}
void ServicesEleves(TChangement& c) {
  SupprimerTous(c, c.B->XiRelationEleveService(), &IServiceRelationEleveService::SupprimerTableau,
                c.Option);
}
void Correspondances(TChangement& c) {
  SupprimerTous(c, c.B->XiCorrespondance(), &IServiceCorrespondance::SupprimerTableau, c.Option);
}

// --- Steps 32 to 34: councils, meetings and the courses' arrangements.

void SessionsConseil(TChangement& c) {
  // A treatment and not a plain deletion: the request says whether the councils are kept and
  // whether they lose their place. The old year's first date is passed along because the new one
  // has already replaced it in the base.
  SupprimerTous(c, c.B->XiSessionConseil(),
                &IServiceSessionConseil::TraiterTableauSurChangementAnneeScolaire,
                c.P.ConserverLesConseils, c.P.DepositionnerLesConseils, c.F0, OOT_AnnulerSiErreur);
}

// The sessions whose day lies outside the new year, dates truncated.
void SessionsRencontre(TChangement& c) {
  // Truncation drops the time of day, and both bounds are included. With a last day of 1363, a
  // session at 1363.67 becomes 1363 and is kept; without it, an afternoon meeting on the last day
  // would count as outside the year.
  const double F = std::trunc(c.F1.Valeur), L = std::trunc(c.L1.Valeur);
  TXiSessionRencontre* t = c.B->XiSessionRencontre();
  std::vector<uint32_t> l;
  for (uint32_t n : Tous(t)) {
    const double j = std::trunc(t->GetJour(n).Valeur);
    if (j < F || j > L) l.push_back(n);
  }
  if (l.empty()) return;
  ServiceRequis<IServiceSessionRencontre>(c.B)->SupprimerTableau(l, OOT_AnnulerSiErreur);
}

void Amenagements(TChangement& c) {
  tessaron::SupprimerAmenagementsDesCours(c.B);
}

// --- Steps 35 to 42: courses and calendar periods, compaction held back.

void VerrouillerCompactage(TChangement& c) {
  // From here to step 42 the courses are changed without being compacted each time; the guard sits
  // in the state so that it survives this step.
  c.Compactage.emplace(c.B);
}

void NoterPeriodesCalendriers(TChangement& c) {
  // Must come before step 37, which may change the periods: these counts are the reference against
  // which step 41 decides which calendars to treat.
  c.PeriodesParCalendrier = PeriodesParCalendrier(c.B);
}

void PeriodesCalendrier(TChangement& c) {
  ServiceRequis<IServicePeriodeCalendrier>(c.B)->MettreAJourSurChangementAnneeScolaire(
      c.P.ConserverLesPeriodes, c.NouvelleDerniereSemaine, c.AncienneDerniereSemaine, c.F1, c.L1,
      c.NouveauxDomaines);
}

bool CoursNormalPere(const TypeCours& ACours) {
  // Despite the name, this accepts every normal course that is not a son, simple courses included,
  // and not fathers alone.
  return ACours.StatutCours == TypeStatutCours::EnseignementNormal &&
         ACours.Parente != TypeParenteCours::CoursFils;
}

// The courses deleted or carried to the new numbering. A course that is
// to go for not being kept and that the course service refuses to delete
// would keep the old year's weeks: the change fails.
void AdapterCoursANouvelleAnnee(TChangement& c) {
  TXiCours* t = c.B->XiCours();
  // Holds the courses that must be gone at the end. When no course is kept, that is every normal
  // course except the sons; when only simple ones are kept, just the fathers. When courses are
  // kept without restriction it stays empty and the closing check has nothing to look for.
  std::vector<uint32_t> LIdents;
  for (uint32_t n : Tous(t)) {
    const TypeCours& r = t->Article(n);
    if (CoursNormalPere(r) &&
        (!c.P.ConserverLesCours ||
         (c.P.ConserverUniquementCoursSimples && r.Parente == TypeParenteCours::CoursPere)))
      LIdents.push_back(r.Ident);
  }
  TArgumentsAdaptationCours A;
  A.ConserverLesCours = c.P.ConserverLesCours;
  A.ConserverUniquementCoursSimples = c.P.ConserverUniquementCoursSimples;
  A.DepositionnerLesCours = c.P.DepositionnerLesCours;
  A.EnleverLesSalles = c.P.EnleverLesSalles;
  A.DepersonnaliserCoursComplexes = c.P.DepersonnaliserCoursComplexes;
  A.ConserverLesPeriodes = c.P.ConserverLesPeriodes;
  A.DomaineReferenceCalendrier1 = c.P.DomaineReferenceCalendrier1;
  A.DomaineReferenceCalendrier2 = c.P.DomaineReferenceCalendrier2;
  // The week counts and frequencies come from earlier steps, so this call needs steps 2, 9 and 12
  // behind it.
  A.NombreSemaines = c.NouvelleDerniereSemaine;
  A.AncienNombreSemaines = c.AncienneDerniereSemaine;
  A.Frequences = c.NouveauxDomaines;
  A.SupprimerCoursDeDomaineVide = c.P.SupprimerCoursDeDomaineVide;
  // The qualified name picks the function that works on the base, not this step of the same name.
  // The check after it throws on the first course still present, which rolls back the whole
  // change.
  tessaron::AdapterCoursANouvelleAnnee(c.B, A);
  // By ident: a freed number may already hold another course.
  for (uint32_t i : LIdents)
    if (t->GetNumeroParIdent(i) != 0) throw EOperationNonApplicable(Charger(RS_CoursNonSupprime));
}

void VolumesHorairesNuls(TChangement& c) {
  // Volumes are kept along with the courses; when the courses go, each service is set back to an
  // empty duration.
  if (c.P.ConserverLesCours) return;
  const std::vector<uint32_t> l = Tous(c.B->XiService());
  if (l.empty()) return;
  IPtr<IServiceService> s = ServiceRequis<IServiceService>(c.B);
  for (uint32_t n : l) s->ModifierVolumeHoraire(n, TypeDuree());
}

void CoursSurFrequences(TChangement& c) {
  // Comes after the courses have been carried to the new year: it applies the passage from the old
  // to the new frequencies to those that remain.
  TraiterCoursSurModificationFrequences(c.B, c.AnciensDomaines, c.NouveauxDomaines,
                                        c.P.SupprimerCoursDeDomaineVide);
}

// With the periods kept, the automatic alternations of each calendar whose
// number of periods changed since step 36; otherwise every alternation of
// calendar 0.
void ReappliquerAlternances(TChangement& c) {
  TypeDomaine LAnnee;
  LAnnee.AjouterIntervalle(KPremiereSemaineDomaine, KDerniereSemaineDomaine);
  IPtr<IServiceCours> s = ServiceRequis<IServiceCours>(c.B);
  if (!c.P.ConserverLesPeriodes) {
    // Without kept periods there is nothing to compare, so one call covers the full range of
    // weeks.
    s->MajAlternancesAutomatiquesCalendrier(LAnnee, 0, false);
    return;
  }
  // Counts of 3 and 2 at step 36 against 3 and 4 now leave the first calendar alone and treat the
  // one at position 2. A calendar with no earlier count is treated as changed.
  const std::vector<int32_t> n = PeriodesParCalendrier(c.B);
  for (size_t i = 0; i < n.size(); ++i)
    if (i >= c.PeriodesParCalendrier.size() || n[i] != c.PeriodesParCalendrier[i])
      s->MajAlternancesAutomatiquesCalendrier(
          LAnnee, c.B->XiCalendrier()->GetNumeroALaPosition(uint32_t(i + 1)), true);
}

void RecompacterCours(TChangement& c) {
  // Released by an explicit call and not by the destructor alone, since the destructor would
  // swallow a failure that has to undo the change. The reset that follows finds the guard already
  // empty.
  if (!c.Compactage) return;
  c.Compactage->Liberer();
  c.Compactage.reset();
}

// --- Steps 43 to 52: pupils, constraints, grading services, the journal.

void Eleves(TChangement& c) {
  // Uses the old year's dates, kept in the state since the base already carries the new ones. The
  // pupils in error are gathered in the state and reach the caller only if the change is
  // validated.
  const std::vector<uint32_t> l = Tous(c.B->XiEleve());
  if (l.empty()) return;
  JournaliserEchecs(
      ServiceRequis<IServiceEleve>(c.B)->TtTableauSurChangementAnneeScolaire(
          l, c.P.ConserverLesEleves, c.P.TransfererInfosScolariteEleves, c.P.SupprimerOptionsEleves,
          c.P.IgnorerElevesSortisDEtablissement, c.P.SupprimerResponsablesIsoles, c.F0, c.L0,
          c.ElevesEnErreur, OOT_ContinuerSiErreur),
      u"IServiceEleve.TtTableauSurChangementAnneeScolaire");
}

void DisposRessources(TChangement& c) {
  ServiceRequis<IServiceDisponibilite>(c.B)->MAJDisposRessourcesSurChangementAnneeScolaire(
      c.P.ConserverLesPeriodes, c.P.DomaineReferenceCalendrier1, c.P.DomaineReferenceCalendrier2,
      c.NouvelleDerniereSemaine, c.AncienneDerniereSemaine, c.NouveauxDomaines);
}

void ContraintesMatieres(TChangement& c) {
  if (!c.P.ConserverContraintesMatieres)
    ServiceRequis<IServiceContrainteMatiereClasse>(c.B)->Reinitialiser();
}

}  // namespace

// The unavailability rows of one kind, the kind's standard ones kept.
void SupprimerIndisponibilitesDeGenre(TBaseXiSco* B, TypeGenreArticleDispo AGenre) {
  // The number of the kind's standard record, whose rows serve as the model for the others and
  // must survive. A kind without such a record is refused before anything is read or deleted.
  uint32_t LStandard = 0;
  switch (AGenre) {
    case TypeGenreArticleDispo::GA_Professeur:
      LStandard = B->XiProfesseur()->NumeroProfesseurVide();
      break;
    case TypeGenreArticleDispo::GA_Classe:
      LStandard = B->XiClasse()->NumeroClasseVide();
      break;
    case TypeGenreArticleDispo::GA_Salle:
      LStandard = B->XiSalle()->NumeroSalleVide();
      break;
    default:
      throw EArgumentInvalide(u"Type de ressource qui ne peut pas avoir d'indispos");
  }
  TXiDisponibilite* t = B->XiDisponibilite();
  // Gathered before the call because the rows are read from the very table the deletion changes;
  // when only standard rows exist the service is not asked for.
  std::vector<uint32_t> l;
  for (uint32_t n : t->ListerDisponibilitesDeGenreArticle(AGenre))
    if (t->Article(n).NumeroArticle != LStandard) l.push_back(n);
  if (l.empty()) return;
  ServiceRequis<IServiceDisponibilite>(B)->SupprimerTableau(l, OOT_AnnulerSiErreur);
}

namespace {

void Indisponibilites(TChangement& c, TypeEnumereDisponibilites ASort,
                      TypeGenreArticleDispo AGenre) {
  // The request has more than two answers: a value that asks neither for a reset nor for a
  // deletion leaves the unavailabilities as they are.
  if (ASort == dis_Reinitialiser)
    ServiceRequis<IServiceDisponibilite>(c.B)->AffecterStandardsATousLesArticles(AGenre);
  else if (ASort == dis_Supprimer)
    SupprimerIndisponibilitesDeGenre(c.B, AGenre);
}
void IndisponibilitesProfesseurs(TChangement& c) {
  Indisponibilites(c, c.P.IndisponibilitesProfesseurs, TypeGenreArticleDispo::GA_Professeur);
}
void IndisponibilitesClasses(TChangement& c) {
  Indisponibilites(c, c.P.IndisponibilitesClasses, TypeGenreArticleDispo::GA_Classe);
}
void IndisponibilitesSalles(TChangement& c) {
  if (!c.P.ConserverLesSalles)
    SupprimerIndisponibilitesDeGenre(c.B, TypeGenreArticleDispo::GA_Salle);
}
void ContraintesProfesseurs(TChangement& c) {
  if (c.P.ConserverLesContraintesDesProfesseurs) return;
  // No teacher is deleted here: the helper only hands the full list to a method that resets their
  // constraints.
  SupprimerTous(c, c.B->XiProfesseur(), &IServiceProfesseur::ReInitialiserContraintesTableau,
                OOT_AnnulerSiErreur);
}
void ContraintesClasses(TChangement& c) {
  if (c.P.ConserverLesContraintesDesClasses) return;
  // As for the teachers, the helper passes the classes to a reset and removes none of them.
  SupprimerTous(c, c.B->XiClasse(), &IServiceClasse::ReInitialiserContraintesTableau,
                OOT_AnnulerSiErreur);
}

// A sub-subject service counts as co-taught when its father is, even if its own flag is off. The
// father is found by ident, and one that no longer exists counts as not co-taught.
bool EnCoEnseignement(TXiService* t, const TypeService& s) {
  if (s.EstEnCoEnseignement) return true;
  if (s.GenreService != GS_SousMatiere) return false;
  const uint32_t p = t->GetNumeroParIdent(s.IdentServicePere);
  return p != 0 && t->Article(p).EstEnCoEnseignement;
}

// With SupprimerService, every root service; otherwise, with
// SupprimerSousService, the plain sub-subject services.
void ServicesNotation(TChangement& c) {
  // Both options may be set together; the first then wins, as the selection below looks at
  // SupprimerService before anything else.
  if (!c.P.SupprimerService && !c.P.SupprimerSousService) return;
  TXiService* t = c.B->XiService();
  std::vector<uint32_t> l;
  for (uint32_t n : Tous(t)) {
    const TypeService& s = t->Article(n);
    // A root service is its own father, so comparing the two idents finds it. In the other case a
    // service with both a class and a group is left out: class 4 with group 7, for example, is not
    // taken here, being of the sort step 4 deals with.
    if (c.P.SupprimerService ? s.IdentServicePere == s.Ident
                             : s.GenreService != GS_Matiere && !EnCoEnseignement(t, s) &&
                                   !(s.NumeroClasse != 0 && s.NumeroGroupe != 0))
      l.push_back(n);
  }
  if (l.empty()) return;
  IPtr<IServiceService> s = ServiceRequis<IServiceService>(c.B);
  for (uint32_t n : l) {
    // Deleting a root may have taken along other services of the list.
    if (!t->ArticleExiste(n)) continue;
    // The co-teaching status is removed first, so the service is no longer tied to it when its
    // deletion is asked for.
    if (c.P.SupprimerService && t->Article(n).EstEnCoEnseignement)
      s->ModifierStatutCoEnseignement(n, false);
    s->Supprimer(n, false);
  }
}

// The blocking data that must not stop the deletion of a group or of a part of a class; both
// halves of step 47 share this one set.
const TypesForcageDonneesBloquantesSR KForcagesGroupes{
    FDBSR_Notes,          FDBSR_Appreciations,          FDBSR_Evaluations,
    FDBSR_Historiques,    FDBSR_EvaluationsHistoriques, FDBSR_Exercices,
    FDBSR_PartitionSystem};

void Groupes(TChangement& c) {
  if (!c.P.SupprimerGroupes) return;
  const std::vector<uint32_t> l = Tous(c.B->XiGroupe());
  if (l.empty()) return;
  JournaliserEchecs(ServiceRequis<IServiceGroupe>(c.B)->SupprimerTableau(l, KForcagesGroupes, {},
                                                                         OOT_ContinuerSiErreur),
                    u"IServiceGroupe.SupprimerTableau");
}
void PartiesDeClasse(TChangement& c) {
  if (!c.P.SupprimerGroupes) return;
  // Listed after the groups have been treated, so parts that went with their group are not handed
  // over again.
  const std::vector<uint32_t> l = Tous(c.B->XiPartieDeClasse());
  if (l.empty()) return;
  JournaliserEchecs(ServiceRequis<IServicePartieDeClasse>(c.B)->SupprimerTableau(
                        l, KForcagesGroupes, {}, OOT_ContinuerSiErreur),
                    u"IServicePartieDeClasse.SupprimerTableau");
}

// The web space's news, answers, statistics, menus and agenda; the class
// councils' events stay.
void PurgerDonneesInternet(TChangement& c) {
  // Shared by the change and the purge, yet the options below are fixed: the one chosen by the
  // purge's caller does not apply to the web space.
  SupprimerUnParUn(c, c.B->XiInternetInfosDiverses(), &IServiceInternetInfosDiverses::Supprimer);
  SupprimerTous(c, c.B->XiInternetReponseQuest(), &IServiceInternetReponseQuest::SupprimerTableau,
                OOT_AnnulerSiErreur);
  SupprimerTous(c, c.B->XiInternetRelationActualitePublic(),
                &IServiceInternetRelationActualitePublic::SupprimerTableau, OOT_AnnulerSiErreur);
  SupprimerUnParUn(c, c.B->XiStatsUtilisateurInternet(),
                   &IServiceStatsUtilisateurInternet::Supprimer);
  SupprimerUnParUn(c, c.B->XiStatsPageInternet(), &IServiceStatsPageInternet::Supprimer);
  SupprimerUnParUn(c, c.B->XiInternetRepas(), &IServiceInternetRepas::Supprimer);
  SupprimerUnParUn(c, c.B->XiInternetRelationRepasAliment(),
                   &IServiceInternetRelationRepasAliment::Supprimer);
  TXiInternetEvenement* e = c.B->XiInternetEvenement();
  // Events are filtered by kind before the batch call, which is skipped when only class councils'
  // events are present.
  std::vector<uint32_t> l;
  for (uint32_t n : Tous(e))
    if (e->Article(n).Genre != GIE_ConseilDeClasse) l.push_back(n);
  if (!l.empty())
    ServiceRequis<IServiceInternetEvenement>(c.B)->SupprimerTableau(l, OOT_AnnulerSiErreur);
  SupprimerTous(c, c.B->XiInternetRelationEvenementPublic(),
                &IServiceInternetRelationEvenementPublic::SupprimerTableau, OOT_AnnulerSiErreur);
}

// --- The purge's own deletions.

// The fathers of the averages' history; the sons go with them.
void HistoriqueMoyennes(TChangement& c) {
  TXiHistorique* t = c.B->XiHistorique();
  std::vector<uint32_t> l;
  for (uint32_t n : Tous(t))
    if (t->Article(n).EstPere) l.push_back(n);
  if (l.empty()) return;
  ServiceRequis<IServiceHistorique>(c.B)->SupprimerTableau(l, OOT_ContinuerSiErreur);
}
void SanctionsPrecedentes(TChangement& c) {
  // Runs before Sanctions in the purge, so the links between sanctions go before the sanctions
  // they join.
  const std::vector<uint32_t> l = Tous(c.B->XiRelationSanctionSanctionsPrecedentes());
  if (l.empty()) return;
  ServiceRequis<IServiceRelationSanctionSanctionsPrecedentes>(c.B)->SupprimerTableau(l, c.Option);
}
void MemosEleves(TChangement& c) {
  SupprimerTous(c, c.B->XiMemoEleve(), &IServiceMemoEleve::SupprimerTableau, c.Option);
}
void TravauxAFaire(TChangement& c) {
  SupprimerTous(c, c.B->XiTravailAFaire(), &IServiceTravailAFaire::SupprimerTableau, false,
                c.Option);
}

// Success and failure entries both take their operation from here, so a failed creation of a new
// base is not recorded as an ordinary change of year.
TypeInfoBaseOperation OperationJournal(const TypeChangementAnneeScolaire& P) {
  return P.PourNouvelleBase ? IBO_CreationDepuisAncienneBase : IBO_ChangementAnneeScolaire;
}

void ViderJournal(TChangement& c) {
  // Stands before Journaliser in the table of steps: in the reverse order, emptying the journal
  // would erase the entry of the change itself.
  if (!c.P.AForcerSuppressionInformationsBase) return;
  SupprimerUnParUn(c, c.B->XiInformationBase(), &IServiceInformationBase::Supprimer);
}
void Journaliser(TChangement& c) {
  // Required as an output; the number of the new entry is not used. Written inside the
  // transaction, the entry disappears if a later step fails.
  uint32_t n = 0;
  ServiceRequis<IServiceInformationBase>(c.B)->Creer(OperationJournal(c.P), n);
}

// The user and exercise periods lose their dates; the predefined ones
// follow the year's parameters.
void PeriodesNotation(TChangement& c) {
  TXiPeriodeNotation* t = c.B->XiPeriodeNotation();
  std::vector<uint32_t> l;
  for (uint32_t n : Tous(t)) {
    const TypeOrigineCreationPeriodeNotation o = t->Article(n).OrigineCreation;
    if (o == OCPN_Utilisateur || o == OCPN_Expl_BacBlanc || o == OCPN_Expl_BrevetBlanc ||
        o == OCPN_Expl_HorsPeriode)
      l.push_back(n);
  }
  if (l.empty()) return;
  IPtr<IServicePeriodeNotation> s = ServiceRequis<IServicePeriodeNotation>(c.B);
  // Start and end are cleared by two separate batches that go on past errors, so a period refused
  // by one is still offered to the other, and each failure is logged under the name of its own
  // call.
  JournaliserEchecs(s->ModifierDateDebutTableau(l, TDateTime(0), OOT_ContinuerSiErreur),
                    u"IServicePeriodeNotation.ModifierDateDebutTableau");
  JournaliserEchecs(s->ModifierDateFinTableau(l, TDateTime(0), OOT_ContinuerSiErreur),
                    u"IServicePeriodeNotation.ModifierDateFinTableau");
}

void DemiJourneesFermees(TChangement& c) {
  // The new year's bounds decide which closed half-days stay; those that cannot be deleted are
  // logged without stopping the change.
  if (c.B->XiDemiJourneeFermeeDEP()->NbArticles() == 0) return;
  JournaliserEchecs(ServiceRequis<IServiceGestionDEP>(c.B)->SupprimerDemiJourneesFermeesHorsDates(
                        c.F1, c.L1, OOT_ContinuerSiErreur),
                    u"IServiceGestionDEP.SupprimerDemiJourneesFermeesHorsDates");
}

}  // namespace
}  // namespace changement_annee

// The table is the order of execution, built once on first use. Several functions may share a step
// number, as the three kinds of absence at 18, and then run in the order listed.
const std::vector<TEtapeChangementAnnee>& EtapesChangementAnneeScolaire() {
  using namespace changement_annee;
  // Some places are fixed by data: 9 before 12, as the week sets come from the new dates; 12
  // before 13, 37, 38 and 40; 36 before 37 and 41; 35 and 42 around the work on courses; 49 before
  // 50. The third column mirrors the option used inside the function: 1 to go on after an error, 0
  // to cancel, -1 for none. Changing it here does not change what the function passes.
  static const std::vector<TEtapeChangementAnnee> r{
      {3, u"IServiceParametresGrille.ModifierGrilleImposeeparKIV", -1, &GrilleNonImposee},
      {4, u"IServiceService.SupprimerTableau", 1, &SupprimerServicesDeGroupe},
      {7, u"IServiceSubstitut.VerrouillerMajAnnulationsPourFairePlace", -1, &VerrouillerFairePlace},
      {8, u"IServiceParametresConfiguration.ModifierDomaineVerrouillageSemaines", -1,
       &AucuneSemaineVerrouillee},
      {9, u"IServiceParametresAnnee.ModifierPremiereEtDerniereDate", -1, &NouvellesDates},
      {10, u"IServiceJourFerie.ModifierLesDatesFerieesSansRepercutionBase", -1, &SansJoursFeries},
      {11, u"INotifieurCSCache.ApresChamboulementBase", -1, &ChamboulementBase},
      {12, u"IServiceParametresAnnee.ModifierDomainesFrequences", -1, &NouvellesFrequences},
      {13, u"IServiceDisponibilite.MettreAJourIndisponibilitesSurChangementDomainesFrequences", -1,
       &IndisponibilitesSurFrequences},
      {14, u"ReinitialiserCloturesPeriodesNotation", -1, &ReinitialiserCloturesPeriodesNotation},
      {15, u"SupprimerProfesseursPrincipaux", 1, &SupprimerProfesseursPrincipaux},
      {16, u"IServiceDevoir.SupprimerTableau", 0, &Devoirs},
      {17, u"IServiceAbsenceRessource.SupprimerToutes", 0, &AbsencesRessources},
      {18, u"IServiceAbsenceEleve.SupprimerTableau", 0, &AbsencesEleves},
      {18, u"IServiceAbsenceInternat.SupprimerTableau", 0, &AbsencesInternat},
      {18, u"IServiceAbsenceRepas.Supprimer", -1, &AbsencesRepas},
      {19, u"IServiceRetard.SupprimerTableau", 0, &Retards},
      {19, u"IServiceDispense.SupprimerTableau", 0, &Dispenses},
      {19, u"IServicePassageInfirmerie.SupprimerTableau", 0, &PassagesInfirmerie},
      {20, u"IServicePunition.SupprimerToutes", 0, &Punitions},
      {20, u"IServiceSanction.SupprimerToutes", 0, &Sanctions},
      {21, u"IServiceDossier.SupprimerTableau", 0, &Dossiers},
      {21, u"IServiceCommunication.SupprimerToutes", 0, &Communications},
      {22, u"IServiceParametresConfiguration.ModifierVerrouillerCDTVises", -1,
       &CahiersDeTexteNonVises},
      {22, u"IServiceCahierDeTexte.SupprimerTableau", 0, &CahiersDeTexte},
      {23, u"IServiceLettreEnvoyeeCP.SupprimerToutesAvant", 0, &LettresEnvoyees},
      {24, u"IServiceSMSEnvoye.SupprimerTous", 0, &SMSEnvoyes},
      {25, u"IServiceStage.SupprimerTableau", 0, &Stages},
      {25, u"IServiceOffreDeStage.SupprimerTableau", 0, &OffresDeStage},
      {25, u"IServiceSessionDeStage.SupprimerTableau", 0, &SessionsDeStage},
      {26, u"IServiceRelationElevePilierDeCompetence.SupprimerTableau", 0, &PiliersEleves},
      {27, u"IServiceEvaluation.SupprimerTableau", 0, &Evaluations},
      {27, u"IServiceEvaluationHistorique.SupprimerTableau", 0, &EvaluationsHistoriques},
      {28, u"IServiceAnneePrecedente.Supprimer", -1, &AnneesPrecedentes},
      {28, u"IServiceOrientationEleve.Supprimer", -1, &OrientationsEleves},
      {29, u"IServiceResponsable.ChangerStatutDelegueTableau", 1, &ResponsablesNonDelegues},
      {30, u"IServiceAppreciation.SupprimerTableau", 0, &Appreciations},
      {30, u"IServiceRelationPeriodeNotationEleve.Supprimer", -1, &PeriodesEleves},
      {30, u"IServiceAppreciationAnnuelle.Supprimer", -1, &AppreciationsAnnuelles},
      {31, u"IServiceBasesProfesseurs.SupprimerTableauInfosBaseProf", 0, &BasesProfesseurs},
      {31, u"IServiceRelationEleveService.SupprimerTableau", 0, &ServicesEleves},
      {31, u"IServiceCorrespondance.SupprimerTableau", 0, &Correspondances},
      {32, u"IServiceSessionConseil.TraiterTableauSurChangementAnneeScolaire", 0, &SessionsConseil},
      {33, u"IServiceSessionRencontre.SupprimerTableau", 0, &SessionsRencontre},
      {34, u"SupprimerAmenagementsDesCours", -1, &Amenagements},
      {35, u"IServiceCours.VerrouillerCompactageCours", -1, &VerrouillerCompactage},
      {36, u"NbPeriodesDuCalendrier", -1, &NoterPeriodesCalendriers},
      {37, u"IServicePeriodeCalendrier.MettreAJourSurChangementAnneeScolaire", -1,
       &PeriodesCalendrier},
      {38, u"AdapterCoursANouvelleAnnee", -1, &AdapterCoursANouvelleAnnee},
      {39, u"IServiceService.ModifierVolumeHoraire", -1, &VolumesHorairesNuls},
      {40, u"TraiterCoursSurModificationFrequences", -1, &CoursSurFrequences},
      {41, u"IServiceCours.MajAlternancesAutomatiquesCalendrier", -1, &ReappliquerAlternances},
      {42, u"IServiceCours.RecompacterCours", -1, &RecompacterCours},
      {43, u"IServiceEleve.TtTableauSurChangementAnneeScolaire", 1, &Eleves},
      {44, u"IServiceDisponibilite.MAJDisposRessourcesSurChangementAnneeScolaire", -1,
       &DisposRessources},
      {45, u"IServiceContrainteMatiereClasse.Reinitialiser", -1, &ContraintesMatieres},
      {45, u"IndisponibilitesProfesseurs", 0, &IndisponibilitesProfesseurs},
      {45, u"IndisponibilitesClasses", 0, &IndisponibilitesClasses},
      {45, u"SupprimerIndisponibilitesDeGenre(Salle)", 0, &IndisponibilitesSalles},
      {45, u"IServiceProfesseur.ReInitialiserContraintesTableau", 0, &ContraintesProfesseurs},
      {45, u"IServiceClasse.ReInitialiserContraintesTableau", 0, &ContraintesClasses},
      {46, u"IServiceService.Supprimer", -1, &ServicesNotation},
      {47, u"IServiceGroupe.SupprimerTableau", 1, &Groupes},
      {47, u"IServicePartieDeClasse.SupprimerTableau", 1, &PartiesDeClasse},
      {48, u"PurgerDonneesInternet", 0, &PurgerDonneesInternet},
      {49, u"IServiceInformationBase.Supprimer", -1, &ViderJournal},
      {50, u"IServiceInformationBase.Creer", -1, &Journaliser},
      {51, u"IServicePeriodeNotation.ModifierDateDebutTableau", 1, &PeriodesNotation},
      {52, u"IServiceGestionDEP.SupprimerDemiJourneesFermeesHorsDates", 1, &DemiJourneesFermees},
  };
  return r;
}

void PurgerLesDonneesMALVERO(TBaseXiSco* ABase, const TypeChangementAnneeScolaire& AParametres,
                             TypeOptionOperationTableau AOption) {
  using namespace changement_annee;
  // The dates and week sets are left empty on purpose: none of the steps listed below reads them.
  // A step added to this list has to respect that, and has no lock to rely on.
  TChangement c{.B = ABase, .P = AParametres, .Option = AOption};
  // Being in this list does not mean that a deletion takes place: letters, messages and grading
  // services still obey the flags of the request.
  static constexpr void (*KEtapes[])(TChangement&) = {&HistoriqueMoyennes,
                                                      &Devoirs,
                                                      &AbsencesEleves,
                                                      &AbsencesInternat,
                                                      &AbsencesRepas,
                                                      &Retards,
                                                      &Dispenses,
                                                      &PassagesInfirmerie,
                                                      &Punitions,
                                                      &SanctionsPrecedentes,
                                                      &Sanctions,
                                                      &Dossiers,
                                                      &MemosEleves,
                                                      &Communications,
                                                      &CahiersDeTexteNonVises,
                                                      &CahiersDeTexte,
                                                      &TravauxAFaire,
                                                      &Stages,
                                                      &OffresDeStage,
                                                      &SessionsDeStage,
                                                      &PiliersEleves,
                                                      &Evaluations,
                                                      &EvaluationsHistoriques,
                                                      &AnneesPrecedentes,
                                                      &OrientationsEleves,
                                                      &Appreciations,
                                                      &PeriodesEleves,
                                                      &AppreciationsAnnuelles,
                                                      &BasesProfesseurs,
                                                      &ServicesEleves,
                                                      &Correspondances,
                                                      &LettresEnvoyees,
                                                      &SMSEnvoyes,
                                                      &ServicesNotation,
                                                      &PurgerDonneesInternet};
  TPorteeTransaction LTransaction(ABase, 0, TypeRepliTransaction::Tables);
  // Nothing is caught: an exception leaves with the transaction not validated, so the deletions
  // already made are undone. Unlike the change of year, no failure entry is written.
  for (auto e : KEtapes) e(c);
  LTransaction.Valider();
}

namespace {

// After the rollback of every open level, in a transaction of its own; its
// own failure never hides the change's.
void JournaliserEchec(TBaseXiSco* ABase, const TypeChangementAnneeScolaire& P) noexcept {
  // Catches everything, including the failure to get the service: the function is noexcept, so an
  // exception let through would end the program.
  try {
    uint32_t n = 0;
    ServiceRequis<IServiceInformationBase>(ABase)->CreerEnErreur(
        changement_annee::OperationJournal(P), n);
  } catch (...) {
  }
}

}  // namespace

void ChangerAnneeScolaire(TBaseXiSco* ABase, const TypeChangementAnneeScolaire& AParametres,
                          std::vector<TypePartiesAvecDatesDEleve>& AElevesEnErreur) {
  // Emptied before the checks, so that after any failure the caller finds an empty list and not
  // that of an earlier call.
  AElevesEnErreur.clear();
  // Stands outside the try below: a request with refused dates changes nothing and leaves no
  // failure entry in the base's journal.
  ControlerChangementAnneeScolaire(ABase, AParametres);
  TParametresAnnee* a = ABase->ParametresAnnee();
  // Step 2: the old dates, frequencies and last week are read now because steps 9 and 12 overwrite
  // them. The new end date follows the same rule as the check just made.
  changement_annee::TChangement c{
      .B = ABase,
      .P = AParametres,
      .F0 = a->GetPremiereDate(),
      .L0 = a->GetDerniereDate(),
      .AnciensDomaines = changement_annee::Domaines(a),
      .AncienneDerniereSemaine = static_cast<int32_t>(a->GetNumeroDerniereSemaine()),
      .F1 = AParametres.DateDebut,
      .L1 = AParametres.ForcerDateFin
                ? DerniereDateForcee(AParametres.DateDebut,
                                     ABase->ParametresGrille()->GetPremierJourSemaine())
                : AParametres.DateFin};
  // Two levels of try: the inner one releases the locks while the transaction is open, the outer
  // one acts once it has been left and undone. The action registered there copies the request,
  // since it may run after this function has returned and the caller's object has gone.
  try {
    TPorteeTransaction LTransaction(ABase, 0, TypeRepliTransaction::Tables);
    try {
      // The first exception stops the sequence. Failures that a step only logs do not come this
      // far.
      for (const TEtapeChangementAnnee& e : EtapesChangementAnneeScolaire()) e.Executer(c);
    } catch (...) {
      // Step 53 before the rollback, so that it undoes what the locks'
      // release writes too.
      c.Compactage.reset();
      // Let go after the compaction guard, in the reverse of the order in which steps 7 and 35
      // took them. A guard that was not yet taken is simply empty.
      c.FairePlace.reset();
      throw;
    }
    // Released before validation, so that whatever the release writes belongs to the same
    // transaction. The compaction guard needs no mention, step 42 having emptied it.
    c.FairePlace.reset();
    LTransaction.Valider();
  } catch (...) {
    // A remote call's own transaction is still open and rolls back after
    // this: the entry waits for its end.
    AjouterActionApresTransaction(ABase, u"ChangementAnneeScolaire.Echec",
                                  [ABase, P = AParametres] { JournaliserEchec(ABase, P); });
    // The caller receives the original exception; the failure entry is only an addition to it.
    throw;
  }
  // Reached only once the transaction has been validated, so the caller never gets pupils in error
  // from a change that was undone.
  AElevesEnErreur = std::move(c.ElevesEnErreur);
}

}  // namespace tessaron
