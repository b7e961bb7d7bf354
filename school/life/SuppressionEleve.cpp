/*
 * Deletes a pupil together with the records that refer to it, detaches responsible persons from a
 * pupil, and clears a delegate who is to stay. Most of the work is held in lists of steps, each
 * pairing a selector that returns article numbers with an action that hands them to the owning
 * service. ExecuterEtapes runs such a list in order and passes over steps that select nothing.
 * SupprimerEleve runs four lists with one-off treatments between them, inside one transaction
 * scope, and deletes the pupil's own article once the records pointing to it have been handled.
 * NettoyerDelegue reuses two of those lists, one of them filtered. The bulk functions give each
 * pupil its own nested scope and gather the outcome in a result object.
 */
#include "school/life/SuppressionEleve.h"

#include <algorithm>
#include <utility>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "invocation/Ressources.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ServicesAssociation.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/grading/ServiceSco_Appreciation.h"
#include "school/interfaces/grading/ServiceSco_AppreciationAnnuelle.h"
#include "school/interfaces/grading/ServiceSco_CorrespondanceLivretScolaire.h"
#include "school/interfaces/grading/ServiceSco_EleveHistorique.h"
#include "school/interfaces/grading/ServiceSco_EvaluationLivretScolaire.h"
#include "school/interfaces/grading/ServiceSco_Historique.h"
#include "school/interfaces/grading/ServiceSco_InfosBrevetEleve.h"
#include "school/interfaces/grading/ServiceSco_InfosLivretScolaireEleve.h"
#include "school/interfaces/grading/ServiceSco_NoteDEleve.h"
#include "school/interfaces/grading/ServiceSco_RelationEleveJeuCoefficient.h"
#include "school/interfaces/grading/ServiceSco_RelationElevePilierDeCompetence.h"
#include "school/interfaces/grading/ServiceSco_RelationEleveService.h"
#include "school/interfaces/grading/ServiceSco_RelationEleveSousItem.h"
#include "school/interfaces/grading/ServiceSco_RelationEvaluationEleve.h"
#include "school/interfaces/grading/ServiceSco_RelationExecutionQCMRepondant.h"
#include "school/interfaces/grading/ServiceSco_RelationMatiereEleve.h"
#include "school/interfaces/grading/ServiceSco_RelationMetaMatiereEleve.h"
#include "school/interfaces/grading/ServiceSco_RelationPeriodeNotationEleve.h"
#include "school/interfaces/grading/ServiceSco_RelationTravailAFaireEleve.h"
#include "school/interfaces/life/ServiceSco_AbsenceEleve.h"
#include "school/interfaces/life/ServiceSco_AbsenceInternat.h"
#include "school/interfaces/life/ServiceSco_AbsenceRepas.h"
#include "school/interfaces/life/ServiceSco_Communication.h"
#include "school/interfaces/life/ServiceSco_ConvocationVieScolaire.h"
#include "school/interfaces/life/ServiceSco_Dispense.h"
#include "school/interfaces/life/ServiceSco_DocJointEleve.h"
#include "school/interfaces/life/ServiceSco_Dossier.h"
#include "school/interfaces/life/ServiceSco_DossierMedical.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/life/ServiceSco_EleveGEP.h"
#include "school/interfaces/life/ServiceSco_GestionRessourcesDEleve.h"
#include "school/interfaces/life/ServiceSco_InternetRelationActualitePublic.h"
#include "school/interfaces/life/ServiceSco_InternetReponseQuest.h"
#include "school/interfaces/life/ServiceSco_LettreEnvoyee.h"
#include "school/interfaces/life/ServiceSco_MemoEleve.h"
#include "school/interfaces/life/ServiceSco_ObservationIndividuEleve.h"
#include "school/interfaces/life/ServiceSco_OrientationEleve.h"
#include "school/interfaces/life/ServiceSco_PassageInfirmerie.h"
#include "school/interfaces/life/ServiceSco_Punition.h"
#include "school/interfaces/life/ServiceSco_RelationRencontreResponsable.h"
#include "school/interfaces/life/ServiceSco_RencontreDirect.h"
#include "school/interfaces/life/ServiceSco_Retard.h"
#include "school/interfaces/life/ServiceSco_SMSEnvoye.h"
#include "school/interfaces/life/ServiceSco_Sanction.h"
#include "school/interfaces/life/ServiceSco_Stage.h"
#include "school/interfaces/people/ServiceSco_Authentifiant.h"
#include "school/interfaces/people/ServiceSco_Coordonnees.h"
#include "school/interfaces/people/ServiceSco_RelationEleveResponsable.h"
#include "school/interfaces/people/ServiceSco_Responsable.h"
#include "school/interfaces/people/ServiceSco_StatsUtilisateurInternet.h"
#include "school/interfaces/settings/ServiceSco_RelationFamille.h"
#include "school/interfaces/timetable/ServiceSco_ModificationRessource.h"
#include "school/interfaces/timetable/ServiceSco_Publication.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/grading/TablesScoHistoriques.h"
#include "school/model/grading/TablesScoLivretScolaire.h"
#include "school/model/grading/TablesScoQCM.h"
#include "school/model/life/TableSco_AbsenceEleve.h"
#include "school/model/life/TableSco_AbsenceInternat.h"
#include "school/model/life/TableSco_AbsenceRepas.h"
#include "school/model/life/TableSco_Communication.h"
#include "school/model/life/TableSco_ConvocationVieScolaire.h"
#include "school/model/life/TableSco_Dispense.h"
#include "school/model/life/TableSco_DocJointEleve.h"
#include "school/model/life/TableSco_Dossier.h"
#include "school/model/life/TableSco_DossierMedical.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_EleveGEP.h"
#include "school/model/life/TableSco_LettreEnvoyee.h"
#include "school/model/life/TableSco_MemoEleve.h"
#include "school/model/life/TableSco_Observation.h"
#include "school/model/life/TableSco_Punition.h"
#include "school/model/life/TableSco_RelationBourseEleve.h"
#include "school/model/life/TableSco_RelationRencontreResponsable.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/life/TableSco_Rencontre.h"
#include "school/model/life/TableSco_Retard.h"
#include "school/model/life/TableSco_SMSEnvoye.h"
#include "school/model/life/TableSco_Sanction.h"
#include "school/model/life/TableSco_Stage.h"
#include "school/model/life/TablesScoInfirmerie.h"
#include "school/model/life/TablesScoInternet.h"
#include "school/model/life/TablesScoOrientation.h"
#include "school/model/people/TableSco_RelationEleveResponsable.h"
#include "school/model/people/TableSco_Responsable.h"
#include "school/model/people/TableSco_StatsUtilisateurInternet.h"
#include "school/model/settings/TableSco_RelationFamille.h"
#include "school/model/timetable/TableSco_ModificationRessource.h"
#include "school/model/timetable/TableSco_Publication.h"
#include "school/queries/life/RequetesEleve.h"
#include "service/base/ResultatBase.h"

namespace tessaron {

namespace suppression_eleve {

using TArticles = std::vector<uint32_t>;

// Being noreturn, it lets Proprietaire and ExecuterEtapes carry on after the call as if the
// service or the action were present, with no fallback branch.
[[noreturn]] void LeverNonRecense(const char16_t* AProprietaire) {
  throw EOperationNonApplicable(Format(Charger(RS_ServiceNonRecense), {UString(AProprietaire)}));
}

// Reads the whole table and gathers the matching numbers before returning, so a step never deletes
// while this scan is still running. It serves the tables where the pupil is identified by a kind
// plus a number, or by one of two fields.
template <class TXi, class F>
TArticles Selon(TXi* ATable, F&& AFiltre) {
  TArticles r;
  for (uint32_t n : ATable->GetNumerosArticles())
    if (AFiltre(ATable->Article(n))) r.push_back(n);
  return r;
}

// The articles whose NumeroEleve is the pupil: through the table's keyed
// look-up by pupil where it has one.
template <class TXi>
std::function<TArticles(TBaseXiSco*, uint32_t)> ParEleve(TXi* (TBaseXiSco::*ATable)() const) {
  // Only the pointer to the accessor is captured. The table is fetched from the base given at each
  // run, which is what lets one static list of steps serve any base.
  return [ATable](TBaseXiSco* B, uint32_t e) -> TArticles {
    TXi* t = (B->*ATable)();
    // Decided at compile time for each table type. The fallback passes the field name as a string,
    // so a table without ListerParEleve depends on that name matching its pupil field.
    if constexpr (requires { t->ListerParEleve(e); })
      return t->ListerParEleve(e);
    else
      return ArticlesDontChampVaut(t, u"NumeroEleve", e);
  };
}

// Turns a missing service into an exception carrying its name, so callers use the pointer without
// testing it. The look-up happens when the action runs, not when the lists are built: a base
// without a given service is refused only once there is work for that service.
template <class I>
IPtr<I> Proprietaire(TBaseXiSco* B, const char16_t* ANom) {
  IPtr<I> s = ServiceRecense<I>(B);
  if (!s) LeverNonRecense(ANom);
  return s;
}

// What a step does with the pupil's articles.
using TSuppression =
    std::function<void(TBaseXiSco*, uint32_t, const TArticles&, const TChoixSuppressionEleve&)>;

// The whole list in one call, the first refusal ending it.
template <class I, auto AMethode>
TSuppression EnUnAppel(const char16_t* ANom) {
  // For services whose list deletion has a name of its own, given as a template argument. The
  // lambda keeps the raw ANom pointer for as long as the static lists live, so the name must be a
  // string literal or something that lasts as long.
  return [ANom](TBaseXiSco* B, uint32_t, const TArticles& v, const TChoixSuppressionEleve&) {
    (Proprietaire<I>(B, ANom).get()->*AMethode)(v, OOT_AnnulerSiErreur);
  };
}

// The same shape as EnUnAppel for services that offer the usual SupprimerTableau with two
// arguments. A service whose method takes more, such as the competence ones, needs its own lambda
// in the list.
template <class I>
TSuppression ParTableau(const char16_t* ANom) {
  return [ANom](TBaseXiSco* B, uint32_t, const TArticles& v, const TChoixSuppressionEleve&) {
    Proprietaire<I>(B, ANom)->SupprimerTableau(v, OOT_AnnulerSiErreur);
  };
}

// For services called one article at a time. The service is looked up once, then an exception on
// one number leaves the following ones untouched and travels up to the caller, whose transaction
// scope then does not reach Valider.
template <class I>
TSuppression UnParUn(const char16_t* ANom) {
  return [ANom](TBaseXiSco* B, uint32_t, const TArticles& v, const TChoixSuppressionEleve&) {
    IPtr<I> s = Proprietaire<I>(B, ANom);
    for (uint32_t n : v) s->Supprimer(n);
  };
}

// A grade deleted with its assessment's aggregates brought up to date.
void SupprimerNotes(TBaseXiSco* B, uint32_t, const TArticles& v, const TChoixSuppressionEleve&) {
  IPtr<IServiceNoteDEleve> s = Proprietaire<IServiceNoteDEleve>(B, u"IServiceNoteDEleve");
  for (uint32_t n : v) s->Supprimer(n, true);
}

// The visits the pupil accompanied keep their patient, without companion.
void RetirerAccompagnateur(TBaseXiSco* B, uint32_t, const TArticles& v,
                           const TChoixSuppressionEleve&) {
  IPtr<IServicePassageInfirmerie> s =
      Proprietaire<IServicePassageInfirmerie>(B, u"IServicePassageInfirmerie");
  // Zero is the number for no companion, in line with the other zero tests on linked numbers in
  // this code. The visit itself is not deleted.
  for (uint32_t n : v) s->ModifierAccompagnateur(n, 0);
}

// The letters about or to the pupil, handled by their service at once.
void OterDesLettres(TBaseXiSco* B, uint32_t AEleve, const TArticles&,
                    const TChoixSuppressionEleve&) {
  // The list of articles is left unnamed because it only decides whether the step runs. The
  // service is given the pupil's kind and number and finds the letters itself.
  Proprietaire<IServiceLettreEnvoyee>(B, u"IServiceLettreEnvoyee")
      ->GererSuppressionCibleOuDestinataire(GI_Eleve, AEleve);
}

// Works as OterDesLettres does: the selected messages trigger the step, and the service receives
// the pupil rather than the list.
void OterDesSMS(TBaseXiSco* B, uint32_t AEleve, const TArticles&, const TChoixSuppressionEleve&) {
  Proprietaire<IServiceSMSEnvoye>(B, u"IServiceSMSEnvoye")
      ->GererSuppressionCibleOuDestinataire(GI_Eleve, AEleve);
}

// The report book.
const std::vector<TEtapeSuppressionEleve>& EtapesLivret() {
  using B_ = TBaseXiSco;
  // Built at the first call and shared afterwards. The steps hold neither a base nor a pupil, both
  // of which arrive as arguments, so keeping the list for the life of the program is sound. The
  // other lists follow the same pattern.
  static const std::vector<TEtapeSuppressionEleve> r = {
      // Report book.
      {u"IServiceCorrespondanceLivretScolaire", ParEleve(&B_::XiCorrespondanceLivretScolaire),
       UnParUn<IServiceCorrespondanceLivretScolaire>(u"IServiceCorrespondanceLivretScolaire")},
      {u"IServiceEvaluationLivretScolaire", ParEleve(&B_::XiEvaluationLivretScolaire),
       UnParUn<IServiceEvaluationLivretScolaire>(u"IServiceEvaluationLivretScolaire")},
      {u"IServiceInfosLivretScolaireEleve", ParEleve(&B_::XiInfosLivretScolaireEleve),
       UnParUn<IServiceInfosLivretScolaireEleve>(u"IServiceInfosLivretScolaireEleve")},
  };
  return r;
}

// Subject choices and families.
const std::vector<TEtapeSuppressionEleve>& EtapesChoixEtFamilles() {
  using B_ = TBaseXiSco;
  static const std::vector<TEtapeSuppressionEleve> r = {
      {u"IServiceRelationMatiereEleve", ParEleve(&B_::XiRelationMatiereEleve),
       ParTableau<IServiceRelationMatiereEleve>(u"IServiceRelationMatiereEleve")},
      {u"IServiceRelationFamille",
       [](B_* B, uint32_t e) {
         return Selon(B->XiRelationFamille(), [e](const TypeRelationFamille& x) {
           // The element number has a meaning only together with its kind. Without the first test,
           // deleting pupil 42 would also take the family link of an element of another kind that
           // happens to be numbered 42.
           return x.GenreFamilleElement == FAM_Eleve && x.NumeroElement == e;
         });
       },
       ParTableau<IServiceRelationFamille>(u"IServiceRelationFamille")},
  };
  return r;
}

// After the councils and the memberships: the meetings, the responsible
// persons, and the rest of what the school year built around the pupil.
const std::vector<TEtapeSuppressionEleve>& EtapesApresAppartenances() {
  using B_ = TBaseXiSco;
  // Builds a selector for tables that share the GenreRessourceEx and NumeroRessource fields. The
  // generic lambda lets the modification and publication tables use the same test although their
  // article types differ.
  auto RessourceEx = [](auto ATable) {
    return [ATable](B_* B, uint32_t e) {
      return Selon((B->*ATable)(), [e](const auto& x) {
        return x.GenreRessourceEx == EleveEx && x.NumeroRessource == e;
      });
    };
  };
  // Selects the statistics of one user in one space. User numbers are compared within a space, so
  // the list holds two steps for the same service, one for Espace_Eleve and one for Mobile_Eleve;
  // rows of other spaces bearing the same number stay.
  auto Espace = [](TypeGenreEspace AEspace) {
    return [AEspace](B_* B, uint32_t e) {
      return Selon(B->XiStatsUtilisateurInternet(), [=](const TypeStatsUtilisateurInternet& x) {
        return x.Espace == AEspace && x.NumeroUtilisateur == e;
      });
    };
  };
  // The order of the steps counts. The pupil's meetings are handed to their service before the
  // responsible persons are detached, so that detaching, which also looks through the meetings,
  // comes after that deletion. Likewise the visits where the pupil is the patient come before
  // those where it is the companion.
  static const std::vector<TEtapeSuppressionEleve> r = {
      {u"IServiceRencontreDirect", ParEleve(&B_::XiRencontre),
       ParTableau<IServiceRencontreDirect>(u"IServiceRencontreDirect")},
      {u"IServiceRelationEleveResponsable", ParEleve(&B_::XiRelationEleveResponsable),
       [](B_* B, uint32_t e, const TArticles&, const TChoixSuppressionEleve& AChoix) {
         // The selected relations only trigger the step: DetacherDeSesResponsables reads them
         // again, because the treatment depends on the legal rank. This is the one step that reads
         // AChoix, so a run without an explicit choice uses the default one here.
         DetacherDeSesResponsables(B, e, AChoix.SupprimerResponsablesIsoles);
       }},
      {u"IServiceModificationRessource", RessourceEx(&B_::XiModificationRessource),
       ParTableau<IServiceModificationRessource>(u"IServiceModificationRessource")},
      {u"IServicePublication", RessourceEx(&B_::XiPublication),
       ParTableau<IServicePublication>(u"IServicePublication")},
      {u"IServiceStatsUtilisateurInternet", Espace(Espace_Eleve),
       UnParUn<IServiceStatsUtilisateurInternet>(u"IServiceStatsUtilisateurInternet")},
      {u"IServiceStatsUtilisateurInternet", Espace(Mobile_Eleve),
       UnParUn<IServiceStatsUtilisateurInternet>(u"IServiceStatsUtilisateurInternet")},
      {u"IServiceInternetReponseQuest", ParEleve(&B_::XiInternetReponseQuest),
       ParTableau<IServiceInternetReponseQuest>(u"IServiceInternetReponseQuest")},
      {u"IServiceRelationEleveService", ParEleve(&B_::XiRelationEleveService),
       UnParUn<IServiceRelationEleveService>(u"IServiceRelationEleveService")},
      {u"IServiceAppreciation", ParEleve(&B_::XiAppreciation),
       ParTableau<IServiceAppreciation>(u"IServiceAppreciation")},
      {u"IServiceAppreciationAnnuelle", ParEleve(&B_::XiAppreciationAnnuelle),
       UnParUn<IServiceAppreciationAnnuelle>(u"IServiceAppreciationAnnuelle")},
      {u"IServiceRelationPeriodeNotationEleve", ParEleve(&B_::XiRelationPeriodeNotationEleve),
       ParTableau<IServiceRelationPeriodeNotationEleve>(u"IServiceRelationPeriodeNotationEleve")},
      {u"IServiceRelationEleveJeuCoefficient", ParEleve(&B_::XiRelationEleveJeuCoefficient),
       UnParUn<IServiceRelationEleveJeuCoefficient>(u"IServiceRelationEleveJeuCoefficient")},
      {u"IServiceInfosBrevetEleve", ParEleve(&B_::XiInfosBrevetEleve),
       UnParUn<IServiceInfosBrevetEleve>(u"IServiceInfosBrevetEleve")},
      {u"IServiceAbsenceEleve", ParEleve(&B_::XiAbsenceEleve),
       ParTableau<IServiceAbsenceEleve>(u"IServiceAbsenceEleve")},
      {u"IServiceAbsenceInternat", ParEleve(&B_::XiAbsenceInternat),
       ParTableau<IServiceAbsenceInternat>(u"IServiceAbsenceInternat")},
      {u"IServiceAbsenceRepas", ParEleve(&B_::XiAbsenceRepas),
       ParTableau<IServiceAbsenceRepas>(u"IServiceAbsenceRepas")},
      {u"IServiceCommunication", ParEleve(&B_::XiCommunication),
       ParTableau<IServiceCommunication>(u"IServiceCommunication")},
      {u"IServiceDispense", ParEleve(&B_::XiDispense),
       ParTableau<IServiceDispense>(u"IServiceDispense")},
      {u"IServiceDocJointEleve", ParEleve(&B_::XiDocJointEleve),
       ParTableau<IServiceDocJointEleve>(u"IServiceDocJointEleve")},
      {u"IServiceDossier", ParEleve(&B_::XiDossier),
       ParTableau<IServiceDossier>(u"IServiceDossier")},
      {u"IServiceNoteDEleve", ParEleve(&B_::XiNoteDEleve), &SupprimerNotes},
      {u"IServiceRelationExecutionQCMRepondant",
       [](B_* B, uint32_t e) {
         return Selon(B->XiRelationExecutionQCMRepondant(),
                      [e](const TypeRelationExecutionQCMRepondant& x) {
                        // Respondents of several kinds share the number field, so the kind must be
                        // tested with it.
                        return x.GenreRepondant == GRQ_Eleve && x.NumeroRepondant == e;
                      });
       },
       ParTableau<IServiceRelationExecutionQCMRepondant>(u"IServiceRelationExecutionQCMRepondant")},
      {u"IServiceObservationIndividuEleve", ParEleve(&B_::XiObservationIndividuEleve),
       EnUnAppel<IServiceObservationIndividuEleve,
                 &IServiceObservationIndividuEleve::SupprimerTableauObsProfEleve>(
           u"IServiceObservationIndividuEleve")},
      {u"IServiceOrientationEleve", ParEleve(&B_::XiOrientationEleve),
       UnParUn<IServiceOrientationEleve>(u"IServiceOrientationEleve")},
      {u"IServicePassageInfirmerie", ParEleve(&B_::XiPassageInfirmerie),
       ParTableau<IServicePassageInfirmerie>(u"IServicePassageInfirmerie")},
      {u"IServicePassageInfirmerie",
       [](B_* B, uint32_t e) {
         // Evaluated after the step above has run, since each selection is made just before its
         // action. A visit where the pupil is both patient and companion has therefore already
         // been submitted for deletion, and what remains belongs to other patients.
         return ArticlesDontChampVaut(B->XiPassageInfirmerie(), u"NumeroAccompagnateur", e);
       },
       &RetirerAccompagnateur},
      {u"IServicePunition", ParEleve(&B_::XiPunition),
       ParTableau<IServicePunition>(u"IServicePunition")},
      {u"IServiceRetard", ParEleve(&B_::XiRetard), ParTableau<IServiceRetard>(u"IServiceRetard")},
      {u"IServiceSanction", ParEleve(&B_::XiSanction),
       ParTableau<IServiceSanction>(u"IServiceSanction")},
      {u"IServiceStage", ParEleve(&B_::XiStage), ParTableau<IServiceStage>(u"IServiceStage")},
      {u"IServiceInternetRelationActualitePublic",
       [](B_* B, uint32_t e) {
         return Selon(B->XiInternetRelationActualitePublic(),
                      [e](const TypeInternetRelationActualitePublic& x) {
                        // As for the families, the kind is tested with the number so that another
                        // kind of public with the same number keeps its link to the news item.
                        return x.GenrePublic == InternetPublic_Eleve && x.NumeroPublic == e;
                      });
       },
       ParTableau<IServiceInternetRelationActualitePublic>(
           u"IServiceInternetRelationActualitePublic")},
      {u"IServiceRelationEvaluationEleve", ParEleve(&B_::XiRelationEvaluationEleve),
       ParTableau<IServiceRelationEvaluationEleve>(u"IServiceRelationEvaluationEleve")},
      {u"IServiceRelationElevePilierDeCompetence", ParEleve(&B_::XiRelationElevePilierDeCompetence),
       [](B_* B, uint32_t, const TArticles& v, const TChoixSuppressionEleve&) {
         // Written out because this SupprimerTableau takes one argument more than the call made by
         // ParTableau.
         Proprietaire<IServiceRelationElevePilierDeCompetence>(
             B, u"IServiceRelationElevePilierDeCompetence")
             ->SupprimerTableau(v, true, OOT_AnnulerSiErreur);
       }},
      {u"IServiceRelationEleveSousItem", ParEleve(&B_::XiRelationEleveSousItem),
       [](B_* B, uint32_t, const TArticles& v, const TChoixSuppressionEleve&) {
         // Written out for the same extra argument as the step before it.
         Proprietaire<IServiceRelationEleveSousItem>(B, u"IServiceRelationEleveSousItem")
             ->SupprimerTableau(v, true, OOT_AnnulerSiErreur);
       }},
      {u"IServiceRelationMetaMatiereEleve", ParEleve(&B_::XiRelationMetaMatiereEleve),
       ParTableau<IServiceRelationMetaMatiereEleve>(u"IServiceRelationMetaMatiereEleve")},
      {u"IServiceRelationTravailAFaireEleve", ParEleve(&B_::XiRelationTravailAFaireEleve),
       ParTableau<IServiceRelationTravailAFaireEleve>(u"IServiceRelationTravailAFaireEleve")},
      {u"IServiceMemoEleve", ParEleve(&B_::XiMemoEleve),
       ParTableau<IServiceMemoEleve>(u"IServiceMemoEleve")},
  };
  return r;
}

// The letters and text messages about or to the pupil, then its
// school-life convocations.
const std::vector<TEtapeSuppressionEleve>& EtapesApresHistorique() {
  using B_ = TBaseXiSco;
  // SupprimerEleve runs this list after the history has been moved and the medical file removed.
  // NettoyerDelegue does not run it, so a delegate who stays keeps its letters, messages and
  // convocations.
  static const std::vector<TEtapeSuppressionEleve> r = {
      {u"IServiceLettreEnvoyee",
       [](B_* B, uint32_t e) {
         return Selon(B->XiLettreEnvoyee(), [e](const TypeLettreEnvoyee& x) {
           // A letter counts when the pupil is its subject or its addressee, and each side tests
           // its own kind. A letter about pupil 7 sent to pupil 7 meets both conditions but is
           // listed once, because the two tests form a single filter.
           return (x.GenreCible == GI_Eleve && x.NumeroCible == e) ||
                  (x.GenreDestinataire == GI_Eleve && x.NumeroDestinataire == e);
         });
       },
       &OterDesLettres},
      {u"IServiceSMSEnvoye",
       [](B_* B, uint32_t e) {
         return Selon(B->XiSMSEnvoye(), [e](const TypeSMSEnvoye& x) {
           // These two kind fields are compared as integers, hence the casts, which the letters do
           // not need. The rule is otherwise the one used for the letters.
           return (x._GenreCible == int32_t(GI_Eleve) && x.NumeroCible == e) ||
                  (x._GenreDestinataire == int32_t(GI_Eleve) && x.NumeroDestinataire == e);
         });
       },
       &OterDesSMS},
      {u"IServiceConvocationVieScolaire", ParEleve(&B_::XiConvocationVieScolaire),
       EnUnAppel<IServiceConvocationVieScolaire,
                 &IServiceConvocationVieScolaire::SupprimerTableauVS>(
           u"IServiceConvocationVieScolaire")},
  };
  return r;
}

// Runs the steps strictly in the order of the list. It opens no transaction of its own, so keeping
// the steps together is up to the caller. An exception from one step stops the run there.
void ExecuterEtapes(TBaseXiSco* B, uint32_t AEleve,
                    const std::vector<TEtapeSuppressionEleve>& AEtapes,
                    const TChoixSuppressionEleve& AChoix = {}) {
  for (const TEtapeSuppressionEleve& s : AEtapes) {
    // Selected at the last moment, so each step sees the tables as the earlier steps left them and
    // is not given numbers that these have already removed.
    const TArticles v = s.Articles(B, AEleve);
    // This also keeps a missing service from blocking needless work: a pupil with no stage can be
    // deleted on a base that does not register IServiceStage, while one with a single stage makes
    // the look-up raise.
    if (v.empty()) continue;
    // An action left empty in the list is reported under the owner's name, rather than as the
    // standard library's error for calling an empty function.
    if (!s.Supprimer) LeverNonRecense(s.Proprietaire);
    s.Supprimer(B, AEleve, v, AChoix);
  }
}

// The memberships of the pupil, whatever the dates, its grades forced out.
void EnleverDeSesClasses(TBaseXiSco* B, uint32_t AEleve) {
  // When the service is registered it is called straight away, without first checking that there
  // are memberships, over the range from 0 to DateInfinie.
  if (IPtr<IServiceGestionRessourcesDeleve> s =
          ServiceRecense<IServiceGestionRessourcesDeleve>(B)) {
    s->EnleverLEleveDeSesClassesEntreLesDates(AEleve, 0, DateInfinie, false, true);
    return;
  }
  // Without the service, a pupil with no membership rows may still go; a single row is enough to
  // raise, since nothing here could remove it properly.
  if (!ArticlesDontChampVaut(B->XiRelationRessourceEleve(), u"NumeroEleve", AEleve).empty())
    LeverNonRecense(u"IServiceGestionRessourcesDeleve");
}

// The pupil's medical file, through its service, which leaves its pupils
// without one.
void SupprimerDossierMedical(TBaseXiSco* B, const TypeEleve& e) {
  // Two conditions guard the call: zero means no file, and a nonzero number may point to an
  // article that has gone. The second matters in SupprimerEleve, where e is a copy taken before
  // the other steps ran.
  if (e.NumeroDossierMedical != 0 && B->XiDossierMedical()->ArticleExiste(e.NumeroDossierMedical))
    Proprietaire<IServiceDossierMedical>(B, u"IServiceDossierMedical")
        ->Supprimer(e.NumeroDossierMedical);
}

// Every class part of the pupil left, whatever the dates, grades forced.
void EnleverDeSesParties(TBaseXiSco* B, uint32_t AEleve) {
  // Used for a delegate who stays: it goes part by part, where EnleverDeSesClasses makes one call
  // for the classes. The parts are listed in full before the first one is left, so the removals do
  // not alter the list being walked.
  TypeTableauNumeros LParties;
  B->RequetesEleve()->PartiesDeClasseDEleve(AEleve, TypeModeGAEV::mgTous, 0, DateInfinie, LParties);
  // Leaving before the look-up lets a pupil without parts through on a base that does not register
  // the service.
  if (LParties.empty()) return;
  IPtr<IServiceGestionRessourcesDeleve> s =
      Proprietaire<IServiceGestionRessourcesDeleve>(B, u"IServiceGestionRessourcesDeleve");
  for (uint32_t p : LParties)
    s->EnleverLEleveDeLaPartieEntreLesDates(AEleve, p, 0, DateInfinie, false, true);
}

// What a kept delegate keeps of the school year's records.
bool GardeParDelegue(const TEtapeSuppressionEleve& AEtape) {
  // Going through a view makes the comparisons bear on the text and not on pointers. The steps are
  // recognised by the owner's name alone, so a name changed in EtapesApresAppartenances must be
  // changed here too, or the delegate would lose those records. Two steps with the same owner
  // would be kept or dropped together.
  const UStringView p = AEtape.Proprietaire;
  return p == u"IServiceDocJointEleve" || p == u"IServiceRelationExecutionQCMRepondant" ||
         p == u"IServiceObservationIndividuEleve" || p == u"IServiceMemoEleve";
}

// The cancellation updates of the substitutes deferred while it lives, when
// the base serves them; released in every case.
class TVerrouAnnulations {
 public:
  // A base that does not register the service leaves FService null, and the whole object then does
  // nothing.
  explicit TVerrouAnnulations(TBaseXiSco* B) : FService(ServiceRecense<IServiceSubstitut>(B)) {
    if (FService) FService->VerrouillerMajAnnulationsPourFairePlace();
  }
  // Covers the way out by exception, when Liberer was not reached. An exception leaving a
  // destructor would end the program, so a failed release is swallowed here and the first failure
  // is the one the caller sees.
  ~TVerrouAnnulations() {
    if (!FService) return;
    try {
      FService->DeverrouillerMajAnnulationsPourFairePlace();
    } catch (const Exception&) {
      // The failure in flight stands.
    }
  }
  // The release whose failure goes to the caller.
  void Liberer() {
    // The pointer is moved out before the release, which leaves FService empty. If the release
    // throws, the destructor then finds nothing and does not release a second time.
    IPtr<IServiceSubstitut> s = std::move(FService);
    if (s) s->DeverrouillerMajAnnulationsPourFairePlace();
  }
  // A copy would share the lock and release it twice.
  TVerrouAnnulations(const TVerrouAnnulations&) = delete;
  TVerrouAnnulations& operator=(const TVerrouAnnulations&) = delete;

 private:
  // Null when the base has no such service, and again after Liberer: in both cases the destructor
  // has nothing to release.
  IPtr<IServiceSubstitut> FService;
};

// The pupil's history, when it has some, moved through the history
// service to a new historic pupil of its names, birth date and national
// number.
void GarderHistorique(TBaseXiSco* B, uint32_t AEleve, const TypeEleve& e) {
  // The history is read while it still bears the pupil's number, so this must come before the
  // pupil's article is deleted.
  const TArticles v = B->XiHistorique()->HistoriquesDEleve(EH_Eleve, AEleve, -1, true);
  if (v.empty()) return;
  // Filled in by Creer with the number of the new historic pupil, then used as the new owner
  // below. It is reached only when there is some history, so a pupil without any leaves no
  // historic pupil behind.
  uint32_t LHistorique = 0;
  Proprietaire<IServiceEleveHistorique>(B, u"IServiceEleveHistorique")
      ->Creer(e.Nom, e.Prenom, e.InfoNaissance.Date, e.NumeroNational, LHistorique);
  IPtr<IServiceHistorique> s = Proprietaire<IServiceHistorique>(B, u"IServiceHistorique");
  // The kind and the number of the owner change together, since a number is read within its kind.
  // Leaving EH_Eleve with the historic number would attach the history to an unrelated pupil.
  for (uint32_t n : v) s->ModifierNumeroEleve(n, EH_EleveHistorique, LHistorique);
}

// The ownerships of digital textbooks and the grants, at table level.
void SupprimerRelationsDirectes(TBaseXiSco* B, uint32_t AEleve) {
  TXiRelationIManuelProprietaire* m = B->XiRelationIManuelProprietaire();
  // Selon returns a finished list, which the loop keeps alive, so deleting in the body does not
  // disturb the search. The kind of owner is tested as well, because other owners may bear the
  // same number.
  for (uint32_t n : Selon(m, [AEleve](const TypeRelationIManuelProprietaire& x) {
         return x.GenreProprietaire == PIM_Eleve && x.NumeroProprietaire == AEleve;
       }))
    m->Supprimer(n);
  TXiRelationBourseEleve* b = B->XiRelationBourseEleve();
  for (uint32_t n : ArticlesDontChampVaut(b, u"NumeroEleve", AEleve)) {
    TCustomXi::VerifierArticleExiste(b, n, false);
    b->Supprimer(n);
  }
}

// Called after the pupil's article has gone, hence the numbers come from the copy passed in. Zero
// means that the pupil has no such credential.
void SupprimerAuthentifiants(TBaseXiSco* B, const TypeEleve& e) {
  IPtr<IServiceAuthentifiant> s = ServiceRequis<IServiceAuthentifiant>(B);
  for (uint32_t n : {e.NumeroAuthentifiant, e.NumeroAuthentifiantENT, e.NumeroAuthentifiantCAS})
    if (n != 0) s->Supprimer(n);
  // Checked for existence at its turn, after the three others were deleted. If it held the same
  // number as one of them, say 12 in both, the article would already be gone and no second
  // deletion would be asked for.
  if (e.NumeroAuthentifiantIManuel != 0 &&
      B->XiAuthentifiant()->ArticleExiste(e.NumeroAuthentifiantIManuel))
    s->Supprimer(e.NumeroAuthentifiantIManuel);
}

}  // namespace suppression_eleve

namespace {

// The person whose only pupil this is goes whole (its own cascade takes the
// link) when asked.
bool SupprimerSiSeulEleve(TBaseXiSco* B, uint32_t AResponsable, bool ASupprimerSiSansEleve) {
  // Counts the person's links to pupils. The caller must already know that the person is linked to
  // this pupil, otherwise the single link could be to another one. With one link and the option
  // set, the person is deleted and true is returned, which tells the caller that the relation is
  // dealt with and must not be used again. With two links, or without the option, nothing changes
  // and false is returned.
  if (!ASupprimerSiSansEleve ||
      B->XiRelationEleveResponsable()->ListerParResponsable(AResponsable).size() != 1)
    return false;
  ServiceRequis<IServiceResponsable>(B)->Supprimer(AResponsable);
  return true;
}

// The person's meetings with the pupil: a meeting it alone attends goes,
// otherwise only its link to it.
void DetacherDesRencontresDeLEleve(TBaseXiSco* B, uint32_t AEleve, uint32_t AResponsable) {
  TXiRelationRencontreResponsable* t = B->XiRelationRencontreResponsable();
  for (uint32_t l : t->ListerParResponsable(AResponsable)) {
    const uint32_t LRencontre = t->Article(l).NumeroRencontre;
    // Passes over links whose meeting no longer exists, which must be tested before the meeting is
    // read, and those about another pupil, which the person continues to attend.
    if (!B->XiRencontre()->ArticleExiste(LRencontre) ||
        B->XiRencontre()->Article(LRencontre).NumeroEleve != AEleve)
      continue;
    // The link l is itself in this list, so a size of 1 means that this person is the only one
    // attending. With three links, the meeting stays for the two others and only l goes.
    if (t->ListerParRencontre(LRencontre).size() == 1)
      ServiceRequis<IServiceRencontreDirect>(B)->Supprimer(LRencontre);
    else
      ServiceRequis<IServiceRelationRencontreResponsable>(B)->Supprimer(l);
  }
}

}  // namespace

// Detaches the person holding legal rank 1 or 2. Any other rank returns at once without an error.
void DetacherDeSonResponsableLegal(TBaseXiSco* ABase, uint32_t AEleve, uint32_t ARang,
                                   bool ASupprimerSiSansEleve) {
  if (ARang != 1 && ARang != 2) return;
  TCustomXi::VerifierArticleExiste(ABase->XiEleve(), AEleve, false);
  TXiRelationEleveResponsable* t = ABase->XiRelationEleveResponsable();
  const uint32_t LRelation = t->TrouverParRangLegal(AEleve, ARang);
  // A vacant rank is not an error, which lets DetacherDeSesResponsables ask for both ranks without
  // checking first.
  if (LRelation == 0) return;
  const uint32_t LResponsable = t->Article(LRelation).NumeroResponsable;
  TCustomXi::VerifierArticleExiste(ABase->XiResponsable(), LResponsable, false);
  // Tried before anything is detached: when the person goes, its relation goes with it and the
  // lines below would work on a deleted link.
  if (SupprimerSiSeulEleve(ABase, LResponsable, ASupprimerSiSansEleve)) return;
  // Groups the meetings and the relation, so that a failure between the two does not reach
  // Valider. When called from another function here, it nests inside that one's scope.
  TPorteeTransaction LPortee(ABase, 0, TypeRepliTransaction::Tables);
  DetacherDesRencontresDeLEleve(ABase, AEleve, LResponsable);
  ServiceRequis<IServiceRelationEleveResponsable>(ABase)->Supprimer(LRelation);
  LPortee.Valider();
}

// Detaches one named person whatever its rank. No relation between the two means nothing to do and
// no error.
void DetacherDuResponsable(TBaseXiSco* ABase, uint32_t AEleve, uint32_t AResponsable,
                           bool ASupprimerSiSansEleve) {
  TXiRelationEleveResponsable* t = ABase->XiRelationEleveResponsable();
  const uint32_t LRelation = t->TrouverRelation(AEleve, AResponsable);
  if (LRelation == 0) return;
  TCustomXi::VerifierArticleExiste(t, LRelation, false);
  if (SupprimerSiSeulEleve(ABase, AResponsable, ASupprimerSiSansEleve)) return;
  const uint32_t LRang = t->Article(LRelation).ResponsableLegal;
  // Ranks 1 and 2 go through the legal path, which also detaches the person from the pupil's
  // meetings; with another rank, such as 0, only the relation is deleted. The legal path tests
  // again for a single pupil and gets the same negative answer, since nothing has changed in
  // between.
  if (LRang == 1 || LRang == 2)
    DetacherDeSonResponsableLegal(ABase, AEleve, LRang, ASupprimerSiSansEleve);
  else
    ServiceRequis<IServiceRelationEleveResponsable>(ABase)->Supprimer(LRelation);
}

// The two legal ranks are handled first, then the relations without rank. The enclosing scope
// makes them succeed or fail as a whole.
void DetacherDeSesResponsables(TBaseXiSco* ABase, uint32_t AEleve, bool ASupprimerSiSansEleve) {
  TPorteeTransaction LPortee(ABase, 0, TypeRepliTransaction::Tables);
  DetacherDeSonResponsableLegal(ABase, AEleve, 1, ASupprimerSiSansEleve);
  DetacherDeSonResponsableLegal(ABase, AEleve, 2, ASupprimerSiSansEleve);
  TXiRelationEleveResponsable* t = ABase->XiRelationEleveResponsable();
  for (uint32_t LRelation : t->ListerParEleve(AEleve)) {
    // The list is set when the loop starts, while deleting a person can take links with it, so
    // each one is looked for again before being read. Ranks 1 and 2 were dealt with above and are
    // not taken here.
    if (!t->ArticleExiste(LRelation) || t->Article(LRelation).ResponsableLegal != 0) continue;
    if (!SupprimerSiSeulEleve(ABase, t->Article(LRelation).NumeroResponsable,
                              ASupprimerSiSansEleve))
      ServiceRequis<IServiceRelationEleveResponsable>(ABase)->Supprimer(LRelation);
  }
  LPortee.Valider();
}

// The main path. Everything is done inside LPortee, and an exception at any stage leaves before
// Valider.
void SupprimerEleve(TBaseXiSco* ABase, uint32_t AEleve, bool ASupprimerResponsablesIsoles) {
  using namespace suppression_eleve;
  const TChoixSuppressionEleve LChoix{.SupprimerResponsablesIsoles = ASupprimerResponsablesIsoles};
  TPorteeTransaction LPortee(ABase, 0, TypeRepliTransaction::Tables);
  TCustomXi::VerifierArticleExiste(ABase->XiEleve(), AEleve, false);
  // A copy rather than a reference, because the article is deleted below while its numbers are
  // still needed for the GEP record, the credentials and the contact details.
  const TypeEleve e = ABase->XiEleve()->Article(AEleve);
  IPtr<IServiceEleve> LEleves = ServiceRequis<IServiceEleve>(ABase);
  LEleves->SupprimerPhoto(AEleve);
  ExecuterEtapes(ABase, AEleve, EtapesLivret());
  ExecuterEtapes(ABase, AEleve, EtapesChoixEtFamilles());
  LEleves->EnleverContraintesDelegue(AEleve, false, 1.0);
  EnleverDeSesClasses(ABase, AEleve);
  // The only list given the caller's choice, since it holds the step that detaches the responsible
  // persons.
  ExecuterEtapes(ABase, AEleve, EtapesApresAppartenances(), LChoix);
  // Must come before the pupil's article is deleted, as the history is found through the pupil's
  // number.
  GarderHistorique(ABase, AEleve, e);
  SupprimerDossierMedical(ABase, e);
  ExecuterEtapes(ABase, AEleve, EtapesApresHistorique());
  SupprimerRelationsDirectes(ABase, AEleve);
  // Done at table level, once the records pointing to the pupil have been dealt with. What follows
  // concerns records that the pupil pointed to, which can go now that its article no longer refers
  // to them.
  ABase->XiEleve()->Supprimer(AEleve);
  if (e.NumeroEleveGEP != 0 && ABase->XiEleveGEP()->ArticleExiste(e.NumeroEleveGEP))
    Proprietaire<IServiceEleveGEP>(ABase, u"IServiceEleveGEP")->Supprimer(e.NumeroEleveGEP);
  SupprimerAuthentifiants(ABase, e);
  // Zero means no contact details, and a number whose article is already gone is passed over.
  if (e.NumeroCoordonnees != 0 && ABase->XiCoordonnees()->ArticleExiste(e.NumeroCoordonnees))
    ServiceRequis<IServiceCoordonnees>(ABase)->Supprimer(e.NumeroCoordonnees);
  LPortee.Valider();
}

// Joins the four lists in the order in which SupprimerEleve runs them. The treatments it performs
// between the lists, such as the memberships or the history, are not steps and so do not appear
// here.
const std::vector<TEtapeSuppressionEleve>& EtapesSuppressionEleve() {
  using namespace suppression_eleve;
  static const std::vector<TEtapeSuppressionEleve> r = [] {
    std::vector<TEtapeSuppressionEleve> v = EtapesLivret();
    // The addresses stay valid because each function returns a reference to its own static list.
    // The steps themselves are copied.
    for (const auto* l :
         {&EtapesChoixEtFamilles(), &EtapesApresAppartenances(), &EtapesApresHistorique()})
      v.insert(v.end(), l->begin(), l->end());
    return v;
  }();
  return r;
}

// Runs the steps of one owner, in catalogue order. A name may match several:
// IServicePassageInfirmerie gives two, the deletion of the visits and then the removal of the
// companion. An unknown name matches none and nothing happens. The default choice applies, and no
// transaction is opened here.
void ExecuterEtapeSuppressionEleve(TBaseXiSco* ABase, uint32_t AEleve, UStringView AProprietaire) {
  std::vector<TEtapeSuppressionEleve> LEtapes;
  for (const TEtapeSuppressionEleve& s : EtapesSuppressionEleve())
    if (AProprietaire == s.Proprietaire) LEtapes.push_back(s);
  suppression_eleve::ExecuterEtapes(ABase, AEleve, LEtapes);
}

// Clears a pupil whose article remains. The report book, the history, the letters and the
// credentials are not touched, and the pupil leaves its class parts through EnleverDeSesParties
// instead of the call made for its classes.
void NettoyerDelegue(TBaseXiSco* ABase, uint32_t AEleve, bool ASupprimerResponsablesIsoles) {
  using namespace suppression_eleve;
  const TChoixSuppressionEleve LChoix{.SupprimerResponsablesIsoles = ASupprimerResponsablesIsoles};
  TPorteeTransaction LPortee(ABase, 0, TypeRepliTransaction::Tables);
  TCustomXi::VerifierArticleExiste(ABase->XiEleve(), AEleve, false);
  ExecuterEtapes(ABase, AEleve, EtapesChoixEtFamilles());
  EnleverDeSesParties(ABase, AEleve);
  std::vector<TEtapeSuppressionEleve> LEtapes;
  // The order of the remaining steps is kept, which matters for the meetings and the infirmary
  // visits.
  for (const TEtapeSuppressionEleve& s : EtapesApresAppartenances())
    if (!GardeParDelegue(s)) LEtapes.push_back(s);
  ExecuterEtapes(ABase, AEleve, LEtapes, LChoix);
  // Read after the steps have run, which is possible because the pupil's article is still there,
  // so no earlier copy is needed.
  SupprimerDossierMedical(ABase, ABase->XiEleve()->Article(AEleve));
  LPortee.Valider();
}

IPtr<IResultat> SupprimerElevesTableau(TBaseXiSco* ABase, std::span<const uint32_t> AEleves,
                                       bool ASupprimerResponsablesIsoles,
                                       TypeOptionOperationTableau AOption) {
  TPorteeTransaction LPortee(ABase, 0, TypeRepliTransaction::Tables);
  // Declared after LPortee and therefore destroyed before it: on an exception the lock is released
  // while the outer scope still stands.
  suppression_eleve::TVerrouAnnulations LVerrou(ABase);
  IPtr<IResultat> r = ExecuterSurTableau(
      CreerResultatSuppressionTableauPartielle(0), ABase->XiEleve(), AEleves, AOption,
      [&](uint32_t n) {
        // A scope for each pupil: when one fails, its own changes are not validated, apart from
        // those of the pupils already done. How the run goes on after a failure depends on
        // AOption.
        TPorteeTransaction LElement(ABase, 0, TypeRepliTransaction::Tables);
        ServiceRequis<IServiceEleve>(ABase)->Supprimer(n, ASupprimerResponsablesIsoles);
        LElement.Valider();
      },
      false);
  // Released explicitly before validating, so that a failure of the deferred updates reaches the
  // caller and LPortee is not validated. The destructor would have swallowed it.
  LVerrou.Liberer();
  LPortee.Valider();
  return r;
}

IPtr<IResultat> SupprimerTousLesEleves(TBaseXiSco* ABase, bool ASupprimerResponsablesIsoles,
                                       bool ALaisserDelegues, TypeOptionOperationTableau AOption) {
  TXiEleve* t = ABase->XiEleve();
  std::vector<uint32_t> LASupprimer, LDelegues;
  // Sorts the pupils before anything is deleted. With pupils 3 and 4, 4 being a delegate, keeping
  // the delegates gives 3 to delete and 4 to clear; otherwise both are to delete and LDelegues
  // stays empty.
  for (uint32_t n : t->GetNumerosArticles())
    (ALaisserDelegues && t->Article(n).EstDelegue ? LDelegues : LASupprimer).push_back(n);
  // Encloses both passes, so the deletions and the clearing of the delegates are validated
  // together at the end.
  TPorteeTransaction LPortee(ABase, 0, TypeRepliTransaction::Tables);
  IPtr<IResultat> r =
      SupprimerElevesTableau(ABase, LASupprimer, ASupprimerResponsablesIsoles, AOption);
  IPtr<IResultat> LNettoyage = ExecuterSurTableau(
      CreerResultatSuppressionTableauPartielle(0), t, LDelegues, AOption,
      [&](uint32_t n) {
        // Nested around the scope that NettoyerDelegue opens itself, giving each delegate the same
        // separate treatment as each deleted pupil.
        TPorteeTransaction LElement(ABase, 0, TypeRepliTransaction::Tables);
        NettoyerDelegue(ABase, n, ASupprimerResponsablesIsoles);
        LElement.Valider();
      },
      false);
  // When both passes give a result, the second is added to the first. When only one does, that one
  // is returned, and null is returned when neither does.
  if (r && LNettoyage)
    r->AjouterResultat(LNettoyage);
  else if (!r)
    r = LNettoyage;
  LPortee.Valider();
  return r;
}

}  // namespace tessaron
