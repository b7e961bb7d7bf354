/*
 * Applies changes in a pupil's membership of classes, groups and other resources, together with
 * their consequences. The membership rows are read as day intervals, a plan turns them into steps,
 * and Appliquer carries the steps out in order, checking marks where the plan says so. The other
 * methods then bring internships, school-record data, generated class parts and timetable marks
 * into line. All work for the one pupil Eleve on the base B, reading from tables and writing
 * through services, and a refusal leaves as an exception.
 */
#include "school/life/AppartenancesEleve.h"

#include <algorithm>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/grading/ServiceSco_CorrespondanceLivretScolaire.h"
#include "school/interfaces/grading/ServiceSco_EvaluationLivretScolaire.h"
#include "school/interfaces/grading/ServiceSco_NoteDEleve.h"
#include "school/interfaces/grading/ServiceSco_RelationEvaluationEleve.h"
#include "school/interfaces/life/ServiceSco_RelationRessourceEleveSco.h"
#include "school/interfaces/life/ServiceSco_RelationSessionDeStageRessource.h"
#include "school/interfaces/life/ServiceSco_Stage.h"
#include "school/interfaces/structure/ServiceSco_PartieDeClasse.h"
#include "school/interfaces/timetable/ServiceSco_ModificationRessource.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/grading/TablesScoLivretScolaire.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/life/TableSco_RelationSessionDeStageRessource.h"
#include "school/model/life/TableSco_Stage.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/queries/grading/RequetesNotesDEleve.h"
#include "school/queries/grading/RequetesServiceNotation.h"
#include "school/queries/life/RequetesEleve.h"
#include "school/queries/life/RequetesStage.h"
#include "service/base/NotificationChgtKIV.h"

namespace tessaron {

TS_RESOURCESTRING(RS_NotesNonAbsentesPresentes,
                  u"Notes non absentes et notées présentes et suppression de notes interdites");
TS_RESOURCESTRING(RS_EvaluationsNonAbsentesPresentes,
                  u"Évaluations non absentes présentes et suppression d'évaluations interdites");

namespace {

using TEtape = TypeEtapeAppartenance;

// The tables fill the structure by position, so their order must follow its fields.
TTablesNotesDEleve TablesNotesAppartenances(TBaseXiSco* B) {
  return {B->XiNoteDEleve(),
          B->XiDevoir(),
          B->XiService(),
          B->XiRelationEvaluationEleve(),
          B->XiRelationEvaluationSousItem(),
          B->XiEvaluation(),
          B->XiNiveauDAcquisition()};
}

std::vector<TLigneAppartenance> LignesAppartenances(TBaseXiSco* B,
                                                    const std::vector<uint32_t>& ANumeros) {
  TXiRelationRessourceEleve* t = B->XiRelationRessourceEleve();
  std::vector<TLigneAppartenance> r;
  for (uint32_t n : ANumeros) {
    const TypeRelationRessourceEleve& x = t->Article(n);
    r.push_back(
        {n, x.NumeroRessource, TJour::DepuisDate(x.DateDebut), TJour::DepuisDate(x.DateFin)});
  }
  // The tables' order is not relied on: the rows leave here by first day. Two rows with the same
  // first day come in no fixed order.
  std::sort(r.begin(), r.end(), [](const TLigneAppartenance& a, const TLigneAppartenance& b) {
    return a.Debut < b.Debut;
  });
  return r;
}

}  // namespace

// Sweeps the covered intervals by start, with t as the first day not yet accounted for. For days 1
// to 10 covered by 3-4 and 4-6: the gap 1-2 is noted, t goes to 5 and then 7, and the rest 7-10 is
// added at the end. A period that ends before it starts gives no gap.
std::vector<TypeIntervalDateTime> JoursNonCouverts(
    TJour ADebut, TJour AFin, const std::vector<TypeIntervalDateTime>& ACouverts) {
  std::vector<std::pair<TJour, TJour>> c;
  for (const TypeIntervalDateTime& i : ACouverts)
    c.push_back({TJour::DepuisDate(i.DateDebut), TJour::DepuisDate(i.DateFin)});
  // The sweep needs the intervals by first day; a later start met too early would record a gap
  // that another interval covers.
  std::sort(c.begin(), c.end());
  std::vector<TypeIntervalDateTime> r;
  int64_t t = ADebut.Rang();
  for (const auto& [a, b] : c) {
    // A gap is cut at the end of the period: with days 1 to 10 and a covered interval 15-20, the
    // gap is 1-10 and not 1-14. Once t is past the end, nothing more is added.
    if (a.Rang() > t && t <= AFin.Rang())
      r.push_back({TJour::DuRang(t).VersDate(),
                   TJour::DuRang(std::min(a.Rang() - 1, AFin.Rang())).VersDate()});
    // The maximum keeps t from moving back on an interval inside an earlier one: after 1-10, the
    // interval 3-4 leaves it at 11.
    t = std::max(t, b.Rang() + 1);
  }
  if (t <= AFin.Rang()) r.push_back({TJour::DuRang(t).VersDate(), AFin.VersDate()});
  return r;
}

TJour TAppartenancesEleve::PremierJourAnnee() const {
  return TJour::DepuisDate(B->ParametresAnnee()->GetPremiereDate());
}
TJour TAppartenancesEleve::DernierJourAnnee() const {
  return TJour::DepuisDate(B->ParametresAnnee()->GetDerniereDate());
}

// Adjusts both days in place from the bounds of the school year and the pupil's entry into and
// exit from the school.
void TAppartenancesEleve::NormaliserDates(bool ASansClasse, TJour& ADebut, TJour& AFin) const {
  const TypeEleve& e = B->XiEleve()->Article(Eleve);
  const TBornesPresence LBornes{PremierJourAnnee(), DernierJourAnnee(),
                                TJour::DepuisDate(e.DateEntreeEtablissement),
                                TJour::DepuisDate(e.DateSortieEtablissement)};
  NormaliserDatesPresence(LBornes, ASansClasse, ADebut, AFin);
}

std::vector<TLigneAppartenance> TAppartenancesEleve::Lignes(TypeGenreRessource AGenre,
                                                            uint32_t ARessource, TJour ADebut,
                                                            TJour AFin) const {
  // The period only selects the rows; each keeps its own first and last day, which may lie outside
  // it.
  return LignesAppartenances(B,
                             B->XiRelationRessourceEleve()->ListerRelationsEleveRessourceSurPeriode(
                                 Eleve, AGenre, ADebut.VersDate(), AFin.VersDate(), ARessource));
}

std::vector<TLigneAppartenance> TAppartenancesEleve::LignesDuGenre(TypeGenreRessource AGenre,
                                                                   TJour ADebut, TJour AFin) const {
  return LignesAppartenances(B, B->XiRelationRessourceEleve()->ListerRelationsDEleveSurPeriode(
                                    Eleve, AGenre, ADebut.VersDate(), AFin.VersDate()));
}

TJour TAppartenancesEleve::DerniereNoteOuEvaluation(TypeGenreRessource AGenre,
                                                    std::span<const uint32_t> ARessources,
                                                    TJour ADebut, TJour AFin) const {
  const TTablesNotesDEleve LTables = TablesNotesAppartenances(B);
  // The starting value is also the answer when nothing is found, and any dated mark replaces it
  // through the maximum.
  TJour o = TJour::SansDebut();
  for (uint32_t k : ARessources) {
    // Absent marks and evaluations are left out, as they do not stand in the way of a change:
    // ControlerEtSupprimerNotes deletes them even without ForcerNotes.
    for (const auto& n :
         NotesDEleveDansRessource(LTables, Eleve, AGenre, k, ADebut.VersDate(), AFin.VersDate()))
      if (!n.Absente) o = std::max(o, TJour::DepuisDate(n.Date));
    for (const auto& n : EvaluationsDEleveDansRessource(LTables, Eleve, AGenre, k,
                                                        ADebut.VersDate(), AFin.VersDate()))
      if (!n.Absente) o = std::max(o, TJour::DepuisDate(n.Date));
  }
  return o;
}

void TAppartenancesEleve::ControlerEtSupprimerNotes(TypeGenreRessource AGenre, uint32_t ARessource,
                                                    TJour ADebut, TJour AFin) const {
  // One by one: a refusal after some deletions is undone with the caller's
  // transaction.
  const TTablesNotesDEleve LTables = TablesNotesAppartenances(B);
  for (const auto& n : NotesDEleveDansRessource(LTables, Eleve, AGenre, ARessource,
                                                ADebut.VersDate(), AFin.VersDate())) {
    // Only a real mark blocks, and only when ForcerNotes is not set; an absent one goes straight
    // to the deletion.
    if (!n.Absente && !ForcerNotes)
      throw EOperationNonApplicable(Charger(RS_NotesNonAbsentesPresentes));
    ServiceRequis<IServiceNoteDEleve>(B)->Supprimer(n.Numero, true);
  }
  for (const auto& n : EvaluationsDEleveDansRessource(LTables, Eleve, AGenre, ARessource,
                                                      ADebut.VersDate(), AFin.VersDate())) {
    if (!n.Absente && !ForcerNotes)
      throw EOperationNonApplicable(Charger(RS_EvaluationsNonAbsentesPresentes));
    ServiceRequis<IServiceRelationEvaluationEleve>(B)->Supprimer(n.Numero);
  }
}

// The steps are carried out strictly in the order of the plan. An exception from one of them ends
// the run, leaving the earlier steps done until the caller's transaction undoes them.
void TAppartenancesEleve::Appliquer(TypeGenreRessource AGenre,
                                    const std::vector<TEtapeAppartenance>& AEtapes) const {
  IPtr<IServiceRelationRessourceEleveSco> s = ServiceRequis<IServiceRelationRessourceEleveSco>(B);
  for (const TEtapeAppartenance& e : AEtapes) {
    switch (e.Genre) {
      case TEtape::Creer: {
        uint32_t n = 0;
        s->CreerAvecDates(e.Ressource, AGenre, Eleve, e.Debut.VersDate(), e.Fin.VersDate(), n);
        break;
      }
      case TEtape::Modifier:
      case TEtape::ModifierDebut: {
        // Works on a copy of the row, so the fields that are not assigned go back to the service
        // unchanged. Modifier sets the resource and both dates, ModifierDebut the first day alone.
        TypeRelationRessourceEleve r = B->XiRelationRessourceEleve()->Article(e.Numero);
        if (e.Genre == TEtape::Modifier) {
          r.NumeroRessource = e.Ressource;
          r.DateFin = e.Fin.VersDate();
        }
        r.DateDebut = e.Debut.VersDate();
        s->Modifier(e.Numero, r);
        break;
      }
      case TEtape::Detruire:
        s->Detruire(e.Numero);
        break;
      // This step touches no membership: it clears the marks of a period, or refuses.
      case TEtape::ControlerNotes:
        ControlerEtSupprimerNotes(AGenre, e.Ressource, e.Debut, e.Fin);
        break;
    }
  }
}

void TAppartenancesEleve::FusionnerAppartenancesContigues(TypeGenreRessource AGenre,
                                                          uint32_t ARessource, TJour ADebut,
                                                          TJour AFin) const {
  // The search is one day wider on each side, to find the rows that merely touch the period: for
  // days 10 to 20, a row ending on day 9 or starting on day 21 is read too and can be joined.
  Appliquer(AGenre,
            PlanFusionContigues(Lignes(AGenre, ARessource, ADebut.Veille(), AFin.Lendemain())));
}

void TAppartenancesEleve::MarquerEmploiDuTempsEleveModifie(bool AGAEV, TJour ADebut,
                                                           TJour AFin) const {
  TParametresAnnee* an = B->ParametresAnnee();
  // The period is cut to the school year; if nothing remains, no week is marked.
  const TDateTime S = std::max(ADebut.VersDate().Valeur, an->GetPremiereDate().Valeur);
  const TDateTime E = std::min(AFin.VersDate().Valeur, an->GetDerniereDate().Valeur);
  if (S.Valeur > E.Valeur) return;
  IPtr<IServiceModificationRessource> s = ServiceRecense<IServiceModificationRessource>(B);
  // This service is optional: where it is not registered, the change goes on without a mark.
  if (!s) return;
  // With AGAEV only the second kind of mark is set, otherwise both.
  const TypeGenresModificationRessource LGenres =
      AGAEV ? TypeGenresModificationRessource{gmrKivActualise}
            : TypeGenresModificationRessource{gmrKiv, gmrKivActualise};
  s->MarquerModifieeALaDateRessourceDuGenre(EleveEx, Eleve, LGenres, an->DomaineDepuisDates(S, E));
}

// Two separate paths. If the pupil joins an existing resource, the internship sessions tied to the
// resources left are linked to it as well. Otherwise the internships whose session no longer
// concerns the pupil are linked to the pupil's class or deleted.
void TAppartenancesEleve::MettreAJourStagesApresChangement(
    TypeGenreRessource AGenre, const std::vector<TypeIntervalDateTime>& AIntervalles,
    std::span<const uint32_t> AQuittees, uint32_t AJointe) const {
  TXiRelationSessionDeStageRessource* r = B->XiRelationSessionDeStageRessource();
  TXiClientServeur_* LTable = B->GetTableDeGenreRessource(AGenre);
  // The number 0, a kind without a table and a row that no longer exists all lead to the second
  // path.
  if (AJointe != 0 && LTable && LTable->ArticleExiste(AJointe)) {
    const TypeEnsembleCardinal LSessions =
        B->RequetesStage()->SessionsDEleveAvecRessources(Eleve, AGenre, AQuittees, AIntervalles);
    for (int32_t i = 0; i < LSessions.Count(); ++i) {
      // A session already linked to the joined resource is skipped, so no second relation is
      // created.
      if (r->Chercher(LSessions[i], AGenre, AJointe)) continue;
      uint32_t n = 0;
      ServiceRequis<IServiceRelationSessionDeStageRessource>(B)->Creer(LSessions[i], AGenre,
                                                                       AJointe, n);
    }
    return;
  }
  TParametresAnnee* an = B->ParametresAnnee();
  TRequetesEleve* q = B->RequetesEleve();
  // True as soon as the pupil belongs, at some time in the school year, to one group or class of
  // the session.
  const auto LSuivie = [&](uint32_t ASession) {
    for (TypeGenreRessource g : {TypeGenreRessource::Groupe, TypeGenreRessource::Classe})
      for (uint32_t k : r->ListerRessourcesDeSession(ASession, g))
        if (q->EstEleveDansRessource(Eleve, g, k, an->GetPremiereDate(), an->GetDerniereDate(),
                                     TypeModeGAEV::mgTous))
          return true;
    return false;
  };
  const uint32_t Y = q->ClasseDEleveSurAnnee(Eleve);
  std::vector<uint32_t> LSupprimes;
  for (uint32_t n : B->XiStage()->ListerParEleve(Eleve)) {
    const TypeStage& x = B->XiStage()->Article(n);
    // An internship tied only to a past session is kept without further checks.
    if (x.NumeroSessionDeStage == 0 && x.NumeroSessionStageHistorique != 0) continue;
    if (LSuivie(x.NumeroSessionDeStage)) continue;
    if (Y != 0) {
      try {
        // Each attempt has its own transaction scope, so a failed link does not spoil the work
        // already done for the other internships.
        TPorteeTransaction LLien(B, 0, TypeRepliTransaction::Tables);
        uint32_t c = 0;
        ServiceRequis<IServiceRelationSessionDeStageRessource>(B)->Creer(
            x.NumeroSessionDeStage, TypeGenreRessource::Classe, Y, c);
        // Reached only when the link was created; the internship is then kept and does not enter
        // the list of deletions.
        LLien.Valider();
        continue;
      } catch (const Exception&) {
        // Not related to the class: the internship goes.
      }
    }
    // The numbers are gathered first and deleted together after the loop, so no internship
    // disappears while the others are being examined.
    LSupprimes.push_back(n);
  }
  if (!LSupprimes.empty())
    ServiceRequis<IServiceStage>(B)->SupprimerTableau(LSupprimes, OOT_ContinuerSiErreur);
}

void TAppartenancesEleve::SupprimerDonneesLivretScolaire() const {
  const std::vector<uint32_t> LCorrespondances =
      B->XiCorrespondanceLivretScolaire()->ListerCorrespondancesDeLEleve(Eleve);
  if (!LCorrespondances.empty())
    ServiceRequis<IServiceCorrespondanceLivretScolaire>(B)->SupprimerTableau(LCorrespondances,
                                                                             OOT_ContinuerSiErreur);
  const std::vector<uint32_t> LEvaluations =
      B->XiEvaluationLivretScolaire()->ListerEvaluationsDeLEleve(Eleve);
  if (LEvaluations.empty()) return;
  IPtr<IServiceEvaluationLivretScolaire> s = ServiceRequis<IServiceEvaluationLivretScolaire>(B);
  // The list was read before the first deletion, so each number is checked again in case an
  // earlier deletion also took that row away.
  for (uint32_t n : LEvaluations)
    if (B->XiEvaluationLivretScolaire()->ArticleExiste(n)) s->Supprimer(n);
}

void TAppartenancesEleve::PurgerCorrespondancesLivretHorsService() const {
  TXiCorrespondanceLivretScolaire* t = B->XiCorrespondanceLivretScolaire();
  TParametresAnnee* an = B->ParametresAnnee();
  std::vector<uint32_t> LHors;
  // A correspondence stays if its service was the pupil's at some point between the first and last
  // day of the year.
  for (uint32_t n : t->ListerCorrespondancesDeLEleve(Eleve))
    if (!B->RequetesServiceNotation()->EstServiceDeLEleve(t->Article(n).NumeroService, Eleve, true,
                                                          false, an->GetPremiereDate(),
                                                          an->GetDerniereDate()))
      LHors.push_back(n);
  if (!LHors.empty())
    ServiceRequis<IServiceCorrespondanceLivretScolaire>(B)->SupprimerTableau(LHors,
                                                                             OOT_ContinuerSiErreur);
}

void TAppartenancesEleve::CreerCorrespondancesLivretSuiteChangementClasse(
    uint32_t ANouvelle, uint32_t AAncienne) const {
  TXiClasse* k = B->XiClasse();
  const uint32_t LFiliere = k->Article(ANouvelle).NumeroFiliere;
  // A pupil without a former class counts as coming from stream 0. Going from 3 to 3 keeps the
  // existing data, going from 3 to 5 deletes it, and so does going from no class to 5.
  if (LFiliere != (AAncienne ? k->Article(AAncienne).NumeroFiliere : 0))
    SupprimerDonneesLivretScolaire();
  // Done in both cases, and after the deletion, which would otherwise remove the new
  // correspondences as well.
  ServiceRequis<IServiceCorrespondanceLivretScolaire>(B)
      ->CreerPourFiliereNumeroEleveNumeroClasseNumeroPourTableauMetaMatiere(
          LFiliere, Eleve, ANouvelle,
          B->XiEnseignementLivretScolaire()->ListerMetaMatieresDeLaFiliere(LFiliere));
}

void TAppartenancesEleve::SupprimerCorrespondancesLivretDeGroupes(
    std::span<const uint32_t> AGroupes) const {
  if (AGroupes.empty()) return;
  TXiCorrespondanceLivretScolaire* t = B->XiCorrespondanceLivretScolaire();
  std::vector<uint32_t> LDeGroupes;
  for (uint32_t n : t->ListerCorrespondancesDeLEleve(Eleve)) {
    // A service without a group gives 0 and is kept, even if 0 were in the list received.
    const uint32_t g = B->XiService()->GetNumeroGroupe(t->Article(n).NumeroService);
    if (g != 0 && std::find(AGroupes.begin(), AGroupes.end(), g) != AGroupes.end())
      LDeGroupes.push_back(n);
  }
  if (!LDeGroupes.empty())
    ServiceRequis<IServiceCorrespondanceLivretScolaire>(B)->SupprimerTableau(LDeGroupes,
                                                                             OOT_ContinuerSiErreur);
}

// Answers true only when the part was really deleted: it must have been generated and have no
// pupil left. A part made otherwise stays, even empty.
bool TAppartenancesEleve::SupprimerPartieMalveroVide(uint32_t APartie) const {
  if (!B->XiPartieDeClasse()->EstPartieGenereeMalvero(APartie) ||
      !B->RequetesEleve()->EstPartieDeClasseSansEleve(APartie))
    return false;
  // The deletion is asked for with the forcing value for system partitions and no other.
  ServiceRequis<IServicePartieDeClasse>(B)->Supprimer(
      APartie, TypesForcageDonneesBloquantesSR{FDBSR_PartitionSystem}, TypeEnsembleStatut{});
  return true;
}

void TAppartenancesEleve::NotifierChangement(uint8_t ACode) {
  // The extension is optional: without one, the change is not announced and nothing fails.
  if (IPtr<INotificationChgtKIV> n = ExtensionNotificationChgtKIV()) n->MarquerChangement(ACode);
}

}  // namespace tessaron
