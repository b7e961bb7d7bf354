// A staff member's deletion, from one table of steps in the owners' order,
// with the historisation of his assessments; the historical staff service
// and the homonym's taking back. A visa of a text book that outlives its
// step would name no one: the deletion is then refused and undone. Main
// thread only.
#include "school/people/SuppressionPersonnel.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/grading/ServiceSco_ConvocationConseil.h"
#include "school/interfaces/grading/ServiceSco_Evaluation.h"
#include "school/interfaces/grading/ServiceSco_EvaluationHistorique.h"
#include "school/interfaces/grading/ServiceSco_IndisponibiliteConseil.h"
#include "school/interfaces/grading/ServiceSco_QCM.h"
#include "school/interfaces/grading/ServiceSco_RelationEleveCompetence.h"
#include "school/interfaces/grading/ServiceSco_RelationEleveSousItem.h"
#include "school/interfaces/grading/ServiceSco_VisaCahierDeTexte.h"
#include "school/interfaces/life/ServiceSco_Communication.h"
#include "school/interfaces/life/ServiceSco_ConvocationVieScolaire.h"
#include "school/interfaces/life/ServiceSco_DocJointEleve.h"
#include "school/interfaces/life/ServiceSco_Dossier.h"
#include "school/interfaces/life/ServiceSco_InternetEvenement.h"
#include "school/interfaces/life/ServiceSco_InternetInfosDiverses.h"
#include "school/interfaces/life/ServiceSco_InternetRelationActualitePublic.h"
#include "school/interfaces/life/ServiceSco_InternetRelationEvenementPublic.h"
#include "school/interfaces/life/ServiceSco_LettreEnvoyee.h"
#include "school/interfaces/life/ServiceSco_ObservationIndividuEleve.h"
#include "school/interfaces/life/ServiceSco_ProgrammationPunition.h"
#include "school/interfaces/life/ServiceSco_Punition.h"
#include "school/interfaces/life/ServiceSco_ReportPunition.h"
#include "school/interfaces/life/ServiceSco_SMSEnvoye.h"
#include "school/interfaces/life/ServiceSco_Sanction.h"
#include "school/interfaces/life/ServiceSco_SuiviAbsenceRetard.h"
#include "school/interfaces/life/ServiceSco_SuiviStage.h"
#include "school/interfaces/people/ServiceSco_Personnel.h"
#include "school/interfaces/people/ServiceSco_RelationPersonnelRessource.h"
#include "school/interfaces/people/ServiceSco_StatsUtilisateurInternet.h"
#include "school/interfaces/timetable/ServiceSco_ModificationRessource.h"
#include "school/interfaces/timetable/ServiceSco_Publication.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/grading/TablesScoHistoriques.h"
#include "school/model/grading/TablesScoQCM.h"
#include "school/model/life/TableSco_Communication.h"
#include "school/model/life/TableSco_ConvocationVieScolaire.h"
#include "school/model/life/TableSco_DocJointEleve.h"
#include "school/model/life/TableSco_Dossier.h"
#include "school/model/life/TableSco_LettreEnvoyee.h"
#include "school/model/life/TableSco_Observation.h"
#include "school/model/life/TableSco_ProgrammationPunition.h"
#include "school/model/life/TableSco_Punition.h"
#include "school/model/life/TableSco_ReportPunition.h"
#include "school/model/life/TableSco_SMSEnvoye.h"
#include "school/model/life/TableSco_Sanction.h"
#include "school/model/life/TableSco_SuiviAbsenceRetard.h"
#include "school/model/life/TableSco_SuiviStage.h"
#include "school/model/life/TablesScoInternet.h"
#include "school/model/people/TableSco_Authentifiant.h"
#include "school/model/people/TableSco_Civilite.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/people/TableSco_FonctionPersonnel.h"
#include "school/model/people/TableSco_RelationPersonnelRessource.h"
#include "school/model/people/TableSco_StatsUtilisateurInternet.h"
#include "school/model/people/TablesScoPersonnels.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/timetable/TableSco_ModificationRessource.h"
#include "school/model/timetable/TableSco_Publication.h"
#include "school/structure/EtapesSuppression.h"
#include "service/base/ResultatBase.h"

namespace tessaron {
namespace service_personnel {

namespace {

// Raised by the visa step of the table below when visas of the member are still there after their
// deletion was asked.
TS_RESOURCESTRING(RS_PersonnelAvecVisas,
                  u"Suppression impossible : des visas de cahiers de textes du personnel "
                  u"sont conservés");

using TArticles = std::vector<uint32_t>;
using S = TSuppressionPersonnel;
using B_ = TBaseXiSco;

// The owner's service; when it is not served, the refusal naming it if it
// has records to take (ARequis), none otherwise.
template <class I>
IPtr<I> Proprietaire(TBaseXiSco* B, const char16_t* ANom, bool ARequis = true) {
  // With ARequis false the result may be null and the caller must test it. Callers that leave
  // ARequis at true use the pointer at once, so they count on the refusal not returning.
  IPtr<I> s = ServiceRecense<I>(B);
  if (!s && ARequis) RefuserServiceNonRecense(ANom);
  return s;
}

// The rows of a table whose author (GenreIndividu, NumeroIndividu) is that.
template <class TXi>
TArticles DeLAuteur(TXi* ATable, TypeGenreIndividuAuteur AGenre, uint32_t ANumero) {
  // Kind and number are compared together: the number alone does not say which sort of author it
  // belongs to.
  return LignesDont(ATable, [&](const auto& r) {
    return r.GenreIndividu == AGenre && r.NumeroIndividu == ANumero;
  });
}
template <class TXi>
std::function<TArticles(const S&)> Auteur(TXi* (B_::*ATable)() const) {
  // Captures the accessor of the table and not the table itself, because the steps are built once
  // and kept. The table is fetched from s.B at each call, so the same step serves whichever base
  // the deletion runs on.
  return [ATable](const S& s) { return DeLAuteur((s.B->*ATable)(), GIA_Personnel, s.P); };
}
template <class TXi>
std::function<TArticles(const S&)> ParChamp(TXi* (B_::*ATable)() const, const char16_t* AChamp) {
  // The field is designated by its name in text, so renaming it in the record is not caught by the
  // compiler here. The pointer is kept as it is, without copying the characters: pass a literal,
  // or a string that lives as long as the steps.
  return
      [ATable, AChamp](const S& s) { return ArticlesDontChampVaut((s.B->*ATable)(), AChamp, s.P); };
}

// The whole list in one array call of the owner, under AOption.
template <class I, auto AMethode = &I::SupprimerTableau>
auto ParTableau(const char16_t* ANom, TypeOptionOperationTableau AOption = OOT_AnnulerSiErreur) {
  // An empty list still goes to a served owner; it merely stops the owner from being required.
  // AMethode lets a step pick an array method with another name than SupprimerTableau, as the
  // observations and the school life convocations do.
  return [ANom, AOption](const S& s, const TArticles& v) {
    if (IPtr<I> p = Proprietaire<I>(s.B, ANom, !v.empty())) (p.get()->*AMethode)(v, AOption);
  };
}
// Each record through the owner's single call F(service, record).
template <class I, class F>
auto UnParUn(const char16_t* ANom, F AAppel) {
  // Returns before looking for the service, so that an owner that is not served does not block a
  // member of whom it holds nothing. The service is then looked up once for the whole list.
  return [ANom, AAppel](const S& s, const TArticles& v) {
    if (v.empty()) return;
    IPtr<I> p = Proprietaire<I>(s.B, ANom);
    for (uint32_t n : v) AAppel(*p, n);
  };
}

// Whether the day of ADate lies in the school year.
bool DeLAnnee(const TBaseXiSco* B, TDateTime ADate) {
  // The time of day is cut off so that the last day counts in full: if the year ends on day 45000,
  // an assessment at 45000.75 (six in the evening) becomes 45000 and is inside, whereas the raw
  // value would fall outside. Both bounds belong to the year.
  const double d = std::floor(ADate.Valeur);
  return d >= B->ParametresAnnee()->GetPremiereDate().Valeur &&
         d <= B->ParametresAnnee()->GetDerniereDate().Valeur;
}

// The member's assessments: this year's lose their author, older ones go to
// a historical member of his names, his evaluations are deleted.
void Historiser(const S& s, const TArticles&) {
  TBaseXiSco* B = s.B;
  // The results are sorted into these lists before any author is changed, since the changes below
  // alter the very relations that are being listed. A date outside the year on either side goes to
  // the CAnciennes or SAnciennes list.
  TArticles CAnnee, CAnciennes, SAnnee, SAnciennes;
  for (uint32_t n : B->XiRelationEleveCompetence()->ListerRelationsDeLIndividu(s.P, GIA_Personnel))
    (DeLAnnee(B, B->XiRelationEleveCompetence()->Article(n).DateEvaluation) ? CAnnee : CAnciennes)
        .push_back(n);
  for (uint32_t n : B->XiRelationEleveSousItem()->ListerRelationsDeLIndividu(s.P, GIA_Personnel))
    (DeLAnnee(B, B->XiRelationEleveSousItem()->Article(n).Date) ? SAnnee : SAnciennes).push_back(n);
  // Read before the historical member is made, because these evaluations are one of the three
  // reasons to make him. They change author at the end of the function and are not deleted.
  const TArticles EHist =
      B->XiEvaluationHistorique()->EvaluationsHistoriquesDAuteur(GIA_Personnel, s.P);
  // Stays 0 when there is nothing to hand to a historical member. That is harmless to the calls
  // below that pass H, since each of them is skipped when its list is empty, and the three lists
  // that use H are the three tested here.
  uint32_t H = 0;
  if (!CAnciennes.empty() || !SAnciennes.empty() || !EHist.empty())
    Proprietaire<IServicePersonnelHistorique>(B, u"IServicePersonnelHistorique")
        ->Creer(s.Personnel.Nom, s.Personnel.Prenom, s.Personnel.NumeroCivilite,
                s.Personnel.NumeroFonction, H);
  // These calls go on past a record in error, where ParTableau by default asks for the whole array
  // to be cancelled.
  constexpr auto C = OOT_ContinuerSiErreur;
  // The test on the list comes before the search for the service: with no competence result to
  // move, a service that is not served is not an obstacle.
  const auto Competences = [&](const TArticles& v, TypeGenreIndividuAuteur g, uint32_t i) {
    if (!v.empty())
      Proprietaire<IServiceRelationEleveCompetence>(B, u"IServiceRelationEleveCompetence")
          ->ModifierIndividuTableau(v, g, i, C);
  };
  const auto SousItems = [&](const TArticles& v, TypeGenreIndividuAuteur g, uint32_t i) {
    if (!v.empty())
      Proprietaire<IServiceRelationEleveSousItem>(B, u"IServiceRelationEleveSousItem")
          ->ModifierIndividuTableau(v, g, i, C);
  };
  // For instance, with a result from last year and one from this year, the first goes to the
  // historical member H and the second to GIA_Administratif with number 0, which names no person.
  Competences(CAnciennes, GIA_PersonnelHistorique, H);
  Competences(CAnnee, GIA_Administratif, 0);
  SousItems(SAnciennes, GIA_PersonnelHistorique, H);
  SousItems(SAnnee, GIA_Administratif, 0);
  // Looked for after the pupils' results have been handed on, so the deletion of his evaluations
  // comes once those results no longer carry his name.
  const TArticles LEvaluations =
      B->XiEvaluation()->ListerEvaluationsDeLIndividu(GIA_Personnel, s.P);
  if (!LEvaluations.empty())
    Proprietaire<IServiceEvaluation>(B, u"IServiceEvaluation")->SupprimerTableau(LEvaluations, C);
  if (!EHist.empty())
    Proprietaire<IServiceEvaluationHistorique>(B, u"IServiceEvaluationHistorique")
        ->ModifierNumeroIndividuTableau(EHist, H, GIA_PersonnelHistorique, C);
}

// The kind of convocation is fixed when the step is built, the member is read at each call. For
// GCC_President the answer is an empty list without reading the table when the member may not
// preside.
std::function<TArticles(const S&)> Convocations(TypeGenreConvocationConseil AGenre) {
  return [AGenre](const S& s) {
    if (AGenre == GCC_President && !s.Personnel.PresidentConseil) return TArticles{};
    return LignesDont(s.B->XiConvocationConseil(), [&](const TypeConvocationConseil& r) {
      return r.GenreConvoque == AGenre && r.NumeroConvoque == s.P;
    });
  };
}

// The list is built at the first call and shared by the later ones, so its functions must hold
// nothing of a particular deletion: the base, the number and the record all arrive through the
// TSuppressionPersonnel argument.
const std::vector<TEtapeSuppressionPersonnel>& Etapes() {
  // For tables whose rows name a public by kind and number. ATable is captured by value because
  // the parameter is gone by the time the step runs.
  const auto Public = [](auto ATable) {
    return [ATable](const S& s) {
      return LignesDont((s.B->*ATable)(), [&](const auto& r) {
        return r.GenrePublic == InternetPublic_Personnel && r.NumeroPublic == s.P;
      });
    };
  };
  // The same for rows that name a resource; the kind is compared too, so a resource of another
  // kind with the same number is left alone.
  const auto RessourceEx = [](auto ATable) {
    return [ATable](const S& s) {
      return LignesDont((s.B->*ATable)(), [&](const auto& r) {
        return r.GenreRessourceEx == PersonnelEx && r.NumeroRessource == s.P;
      });
    };
  };
  // AvantSupprimerPersonnel runs the steps from top to bottom. A new table that refers to staff
  // needs its own step here, placed with care, as a step sees the base as the ones above have left
  // it. The interface name is written twice, once for the step and once for the refusal message,
  // and the two should agree.
  static const std::vector<TEtapeSuppressionPersonnel> r = {
      {u"IServicePersonnel", nullptr,
       [](const S& s, const TArticles&) {
         // With no function for the records, the step runs once whatever the base holds.
         // ServiceRequis is used here in place of Proprietaire, as there is no list to decide
         // whether the owner is needed.
         ServiceRequis<IServicePersonnel>(s.B)->SupprimerPhoto(s.P);
       }},
      // A member who may not preside has no president convocation looked for.
      {u"IServiceConvocationConseil", Convocations(GCC_President),
       [](const S& s, const TArticles& v) {
         // The test is repeated because ParTableau hands even an empty array to a served owner;
         // for a member who may not preside the owner is thus not called at all.
         if (s.Personnel.PresidentConseil)
           ParTableau<IServiceConvocationConseil>(u"IServiceConvocationConseil")(s, v);
       }},
      {u"IServiceConvocationConseil", Convocations(GCC_AutrePersonnel),
       ParTableau<IServiceConvocationConseil>(u"IServiceConvocationConseil")},
      {u"IServiceObservationIndividuEleve", Auteur(&B_::XiObservationIndividuEleve),
       ParTableau<IServiceObservationIndividuEleve,
                  &IServiceObservationIndividuEleve::SupprimerTableauObsProfEleve>(
           u"IServiceObservationIndividuEleve")},
      {u"IServiceIndisponibiliteParticipantConseil",
       [](const S& s) {
         // Participants of other kinds may bear the same number, hence the test on PC_Personnel.
         return LignesDont(s.B->XiIndisponibiliteParticipantConseil(),
                           [&](const TypeIndisponibiliteParticipantConseil& r) {
                             return r.GenreParticipant == PC_Personnel &&
                                    r.NumeroParticipant == s.P;
                           });
       },
       ParTableau<IServiceIndisponibiliteParticipantConseil>(
           u"IServiceIndisponibiliteParticipantConseil")},
      {u"IServiceStatsUtilisateurInternet",
       [](const S& s) {
         return LignesDont(s.B->XiStatsUtilisateurInternet(),
                           [&](const TypeStatsUtilisateurInternet& r) {
                             // The user number is compared within Espace_Etablissement only, so
                             // the statistics of users of the other spaces stay.
                             return r.Espace == Espace_Etablissement && r.NumeroUtilisateur == s.P;
                           });
       },
       UnParUn<IServiceStatsUtilisateurInternet>(
           u"IServiceStatsUtilisateurInternet",
           [](IServiceStatsUtilisateurInternet& p, uint32_t n) { p.Supprimer(n); })},
      {u"IServiceVisaCahierDeTexte",
       [](const S& s) {
         return s.B->XiVisaCahierDeTexte()->ListerVisasDeLIndividu(s.P, GIA_Personnel);
       },
       [](const S& s, const TArticles& v) {
         // Without visas there is neither a search for the service nor a second reading of the
         // table.
         if (v.empty()) return;
         // The owner may go past a visa it cannot delete without failing the call, so the table is
         // read again afterwards. If four visas out of five go, the list still holds one and the
         // exception stops the deletion of the member.
         Proprietaire<IServiceVisaCahierDeTexte>(s.B, u"IServiceVisaCahierDeTexte")
             ->SupprimerTableau(v, OOT_ContinuerSiErreur);
         // A kept visa would name a deleted member.
         if (!s.B->XiVisaCahierDeTexte()->ListerVisasDeLIndividu(s.P, GIA_Personnel).empty())
           throw EOperationNonApplicable(Charger(RS_PersonnelAvecVisas));
       }},
      {u"IServiceCommunication", ParChamp(&B_::XiCommunication, u"NumeroPersonnel"),
       UnParUn<IServiceCommunication>(
           u"IServiceCommunication",
           [](IServiceCommunication& p, uint32_t n) { p.ModifierPersonnel(n, 0); })},
      {u"IServiceDossier", ParChamp(&B_::XiDossier, u"NumeroPersonnel"),
       UnParUn<IServiceDossier>(u"IServiceDossier",
                                [](IServiceDossier& p, uint32_t n) { p.ModifierPersonnel(n, 0); })},
      {u"IServiceProgrammationPunition",
       ParChamp(&B_::XiProgrammationPunition, u"NumeroPersonnelSurveillant"),
       [](const S& s, const TArticles& v) {
         // The punishments keep their place in the programme and lose only their supervisor, set
         // to 0. The service is required only when there are rows to change; if it is not served
         // and there are none, the pointer is null and the step does nothing.
         if (IPtr<IServiceProgrammationPunition> p = Proprietaire<IServiceProgrammationPunition>(
                 s.B, u"IServiceProgrammationPunition", !v.empty()))
           p->ModifierSurveillantsTableau(v, 0, 0, OOT_AnnulerSiErreur);
       }},
      {u"IServicePunition", ParChamp(&B_::XiPunition, u"NumeroPersonnelDemandeur"),
       UnParUn<IServicePunition>(
           u"IServicePunition",
           [](IServicePunition& p, uint32_t n) { p.ModifierDemandeurs(n, 0, 0); })},
      {u"IServiceQCM", [](const S& s) { return s.B->XiQCM()->QCMsDeAuteur(GPQ_Personnel, s.P); },
       ParTableau<IServiceQCM>(u"IServiceQCM")},
      {u"IServiceQCM",
       [](const S& s) { return s.B->XiQCM()->QCMsDeProprietaire(GPQ_Personnel, s.P); },
       ParTableau<IServiceQCM>(u"IServiceQCM")},
      {u"IServiceReportPunition", ParChamp(&B_::XiReportPunition, u"NumeroPersonnelSurveillant"),
       [](const S& s, const TArticles& v) {
         // Same handling as for the programmed punishments: the postponement stays, its supervisor
         // becomes 0.
         if (IPtr<IServiceReportPunition> p =
                 Proprietaire<IServiceReportPunition>(s.B, u"IServiceReportPunition", !v.empty()))
           p->ModifierSurveillantsTableau(v, 0, 0, OOT_AnnulerSiErreur);
       }},
      {u"IServiceSanction", ParChamp(&B_::XiSanction, u"NumeroPersonnel"),
       UnParUn<IServiceSanction>(
           u"IServiceSanction",
           [](IServiceSanction& p, uint32_t n) { p.ModifierPersonnel(n, 0); })},
      {u"IServiceSuiviAbsenceRetard", ParChamp(&B_::XiSuiviAbsenceRetard, u"Envoi.NumeroPersonnel"),
       UnParUn<IServiceSuiviAbsenceRetard>(
           u"IServiceSuiviAbsenceRetard",
           [](IServiceSuiviAbsenceRetard& p, uint32_t n) { p.ModifierPersonnel(n, 0); })},
      {u"IServiceSuiviAbsenceRetard",
       ParChamp(&B_::XiSuiviAbsenceRetard, u"Reponse.NumeroPersonnel"),
       UnParUn<IServiceSuiviAbsenceRetard>(
           u"IServiceSuiviAbsenceRetard",
           [](IServiceSuiviAbsenceRetard& p, uint32_t n) { p.ModifierPersonnelDeReponse(n, 0); })},
      {u"IServiceSuiviStage", Auteur(&B_::XiSuiviStage),
       UnParUn<IServiceSuiviStage>(
           u"IServiceSuiviStage",
           [](IServiceSuiviStage& p, uint32_t n) { p.ModifierIndividu(n, GIA_Personnel, 0); })},
      {u"IServiceRelationPersonnelRessource",
       ParChamp(&B_::XiRelationPersonnelRessource, u"NumeroPersonnel"),
       ParTableau<IServiceRelationPersonnelRessource>(u"IServiceRelationPersonnelRessource")},
      {u"IServicePublication", RessourceEx(&B_::XiPublication),
       ParTableau<IServicePublication>(u"IServicePublication")},
      {u"IServiceInternetRelationEvenementPublic", Public(&B_::XiInternetRelationEvenementPublic),
       ParTableau<IServiceInternetRelationEvenementPublic>(
           u"IServiceInternetRelationEvenementPublic")},
      {u"IServiceDocJointEleve",
       [](const S& s) {
         // Only documents whose owner is the member are taken; the owner is a kind and a number,
         // both compared.
         return LignesDont(s.B->XiDocJointEleve(), [&](const TypeDocJointEleve& r) {
           return r.GenreProprietaire == GPDJE_Personnel && r.NumeroProprietaire == s.P;
         });
       },
       ParTableau<IServiceDocJointEleve>(u"IServiceDocJointEleve")},
      {u"IServiceInternetRelationActualitePublic", Public(&B_::XiInternetRelationActualitePublic),
       ParTableau<IServiceInternetRelationActualitePublic>(
           u"IServiceInternetRelationActualitePublic")},
      {u"IServiceModificationRessource", RessourceEx(&B_::XiModificationRessource),
       ParTableau<IServiceModificationRessource>(u"IServiceModificationRessource")},
      {u"IServiceLettreEnvoyee",
       [](const S& s) {
         // The member may be the one the letter is about or the one it was sent to. A letter
         // matching on both sides is still listed once, as a single test decides for the row.
         return LignesDont(s.B->XiLettreEnvoyee(), [&](const TypeLettreEnvoyee& r) {
           return (r.GenreCible == GI_Personnel && r.NumeroCible == s.P) ||
                  (r.GenreDestinataire == GI_Personnel && r.NumeroDestinataire == s.P);
         });
       },
       [](const S& s, const TArticles& v) {
         // The list serves only to know whether the owner is required. The owner gets the member
         // himself and settles which side of each letter to treat, so a served owner is called
         // even when no letter was found.
         if (IPtr<IServiceLettreEnvoyee> p =
                 Proprietaire<IServiceLettreEnvoyee>(s.B, u"IServiceLettreEnvoyee", !v.empty()))
           p->GererSuppressionCibleOuDestinataire(GI_Personnel, s.P);
       }},
      {u"IServiceSMSEnvoye",
       [](const S& s) {
         // The kinds are stored as plain integers in this record, hence the casts of GI_Personnel;
         // the rule is otherwise that of the letters.
         return LignesDont(s.B->XiSMSEnvoye(), [&](const TypeSMSEnvoye& r) {
           return (r._GenreCible == int32_t(GI_Personnel) && r.NumeroCible == s.P) ||
                  (r._GenreDestinataire == int32_t(GI_Personnel) && r.NumeroDestinataire == s.P);
         });
       },
       [](const S& s, const TArticles& v) {
         // As for the letters, the call takes the member and not the list.
         if (IPtr<IServiceSMSEnvoye> p =
                 Proprietaire<IServiceSMSEnvoye>(s.B, u"IServiceSMSEnvoye", !v.empty()))
           p->GererSuppressionCibleOuDestinataire(GI_Personnel, s.P);
       }},
      {u"IServicePersonnelHistorique", nullptr, &Historiser},
      {u"IServiceInternetEvenement", Auteur(&B_::XiInternetEvenement),
       UnParUn<IServiceInternetEvenement>(u"IServiceInternetEvenement",
                                          [](IServiceInternetEvenement& p, uint32_t n) {
                                            // The event outlives its author: it passes to
                                            // GIA_Administratif with number 0, as this year's
                                            // assessments do in Historiser.
                                            p.ModifierIndividu(n, GIA_Administratif, 0);
                                          })},
      {u"IServiceInternetInfosDiverses", Auteur(&B_::XiInternetInfosDiverses),
       UnParUn<IServiceInternetInfosDiverses>(u"IServiceInternetInfosDiverses",
                                              [](IServiceInternetInfosDiverses& p, uint32_t n) {
                                                // Same transfer to the administration, the
                                                // information itself being kept.
                                                p.ModifierNumeroIndividu(n, GIA_Administratif, 0);
                                              })},
      {u"IServiceConvocationVieScolaire", Auteur(&B_::XiConvocationVieScolaire),
       ParTableau<IServiceConvocationVieScolaire,
                  &IServiceConvocationVieScolaire::SupprimerTableauVS>(
           u"IServiceConvocationVieScolaire")},
  };
  return r;
}

}  // namespace

const std::vector<TEtapeSuppressionPersonnel>& EtapesSuppressionPersonnel() {
  return Etapes();
}

void AvantSupprimerPersonnel(TAppelDeclare& a) {
  // A copy and not a reference, so that the steps work from the record as it stood even if one of
  // them changes the stored one. Historiser needs the names, and the president steps the flag.
  const TypePersonnel LPersonnel = *static_cast<const TypePersonnel*>(a.Enregistrement);
  // Holds a reference to the copy above, which must therefore live until the loop has ended.
  const S s{a.Base, a.Numero, LPersonnel};
  // The records of a step are looked for just before its call, not all in advance. A questionnaire
  // of which the member is both author and owner is thus deleted by the first questionnaire step
  // and no longer found by the second. An exception in one step leaves the following ones unrun.
  for (const TEtapeSuppressionPersonnel& e : Etapes())
    e.Appel(s, e.Articles ? e.Articles(s) : TArticles{a.Numero});
}

// Works from the record carried by the call, since the stored one has been deleted by now. Doing
// this earlier would leave a member naming contact details and logins that no longer exist.
void ApresSupprimerPersonnel(TAppelDeclare& a) {
  const TypePersonnel& p = *static_cast<const TypePersonnel*>(a.Enregistrement);
  // Zero means that the record names nothing. The existence test also covers two fields naming the
  // same login: with 12 in both, the first pass deletes 12 and the second finds it gone and does
  // nothing.
  const auto Effacer = [](TXiClientServeur_* t, uint32_t n) {
    if (n != 0 && t->ArticleExiste(n)) t->Supprimer(n);
  };
  Effacer(a.Base->XiCoordonnees(), p.NumeroCoordonnees);
  for (uint32_t n : {p.NumeroAuthentifiant, p.NumeroAuthentifiantENT, p.NumeroAuthentifiantCAS})
    Effacer(a.Base->XiAuthentifiant(), n);
}

void ReprendreHomonymeHistorique(TBaseXiSco* B, uint32_t P) {
  const TypePersonnel& r = B->XiPersonnel()->Article(P);
  // The match rests on the surname and first name alone; civility and function, though given to
  // Creer, are not compared.
  const uint32_t H = B->XiPersonnelHistorique()->ChercherPersonnelHistorique(r.Nom, r.Prenom);
  if (H == 0) return;
  TXiEvaluationHistorique* t = B->XiEvaluationHistorique();
  // The list is taken in full before the loop, because each change of author removes an evaluation
  // from those of the historical member.
  const TArticles LHistoriques = t->EvaluationsHistoriquesDAuteur(GIA_PersonnelHistorique, H);
  if (!LHistoriques.empty()) {
    IPtr<IServiceEvaluationHistorique> s =
        Proprietaire<IServiceEvaluationHistorique>(B, u"IServiceEvaluationHistorique");
    for (uint32_t n : LHistoriques) {
      // The record is read whole and written back with only its author changed, so the other
      // fields go through ModifierSurModele as they were.
      TypeEvaluationHistorique e;
      // A number that cannot be read any more is passed over, and the others are still taken back.
      if (!t->Lire(n, e)) continue;
      e.GenreIndividu = GIA_Personnel;
      e.NumeroIndividu = P;
      s->ModifierSurModele(n, e);
    }
  }
  // The reverse of what Historiser did for the older results: from the historical member to the
  // new one, again going on past a record in error.
  const TArticles LCompetences =
      B->XiRelationEleveCompetence()->ListerRelationsDeLIndividu(H, GIA_PersonnelHistorique);
  if (!LCompetences.empty())
    Proprietaire<IServiceRelationEleveCompetence>(B, u"IServiceRelationEleveCompetence")
        ->ModifierIndividuTableau(LCompetences, GIA_Personnel, P, OOT_ContinuerSiErreur);
  const TArticles LSousItems =
      B->XiRelationEleveSousItem()->ListerRelationsDeLIndividu(H, GIA_PersonnelHistorique);
  if (!LSousItems.empty())
    Proprietaire<IServiceRelationEleveSousItem>(B, u"IServiceRelationEleveSousItem")
        ->ModifierIndividuTableau(LSousItems, GIA_Personnel, P, OOT_ContinuerSiErreur);
  // Must stay last. This deletion runs AvantSupprimerHistorique, which deletes the historical
  // evaluations and gives the results to the administration for whatever still bears the number H;
  // called any earlier, it would take the assessments away before the new member received them.
  ServiceRequis<IServicePersonnelHistorique>(B)->Supprimer(H);
}

namespace {

// The historical member's assessments: the historical evaluations deleted,
// the pupils' results left to the administration.
void AvantSupprimerHistorique(TAppelDeclare& a) {
  // Named by both deletions of the declaration below, single and array, and treats the one member
  // given by a.Numero.
  TBaseXiSco* B = a.Base;
  constexpr auto C = OOT_ContinuerSiErreur;
  // These evaluations are deleted, whereas the competence and sub-item results further down are
  // kept under GIA_Administratif, number 0: they belong to pupils and must survive their assessor.
  const TArticles LHistoriques =
      B->XiEvaluationHistorique()->EvaluationsHistoriquesDAuteur(GIA_PersonnelHistorique, a.Numero);
  if (!LHistoriques.empty())
    Proprietaire<IServiceEvaluationHistorique>(B, u"IServiceEvaluationHistorique")
        ->SupprimerTableau(LHistoriques, C);
  const TArticles LCompetences =
      B->XiRelationEleveCompetence()->ListerRelationsDeLIndividu(a.Numero, GIA_PersonnelHistorique);
  if (!LCompetences.empty())
    Proprietaire<IServiceRelationEleveCompetence>(B, u"IServiceRelationEleveCompetence")
        ->ModifierIndividuTableau(LCompetences, GIA_Administratif, 0, C);
  const TArticles LSousItems =
      B->XiRelationEleveSousItem()->ListerRelationsDeLIndividu(a.Numero, GIA_PersonnelHistorique);
  if (!LSousItems.empty())
    Proprietaire<IServiceRelationEleveSousItem>(B, u"IServiceRelationEleveSousItem")
        ->ModifierIndividuTableau(LSousItems, GIA_Administratif, 0, C);
}

// Named references because the declaration below stores the addresses of these accessors.
constexpr auto& Historiques = TableSco<&TBaseXiSco::XiPersonnelHistorique>;
constexpr auto& CivilitesHistoriques = TableSco<&TBaseXiSco::XiCivilite>;
constexpr auto& FonctionsHistoriques = TableSco<&TBaseXiSco::XiFonctionPersonnel>;

}  // namespace
}  // namespace service_personnel

// Describes the service as data: its operations, the function to run before a deletion, and the
// checks on the numbers received. Creer accepts a civility or a function equal to 0 or naming an
// existing record, so a member who had none can still be made historical. The array deletion also
// links its elements to the table of historical members.
const TDeclarationService& DeclarationServicePersonnelHistorique() {
  using enum TypeOperationDeclaree;
  using namespace service_personnel;
  // Static, so the reference returned stays valid after the call.
  static const TDeclarationService d{
      .Nom = u"TServicePersonnelHistorique",
      .Interface = IServicePersonnelHistorique::IID,
      .Table = &Historiques,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .Avant = &AvantSupprimerHistorique},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .Avant = &AvantSupprimerHistorique}},
      .Liens = {{.Methode = u"Creer",
                 .Parametre = u"ANumeroCivilite",
                 .Table = &CivilitesHistoriques,
                 .Controle = TypeControleLien::ZeroOuExistant},
                {.Methode = u"Creer",
                 .Parametre = u"ANumeroFonction",
                 .Table = &FonctionsHistoriques,
                 .Controle = TypeControleLien::ZeroOuExistant},
                {.Methode = u"SupprimerTableau",
                 .Parametre = u"ATableauPersonnelsHistoriques.Elements",
                 .Table = &Historiques}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServicePersonnelHistorique);

}  // namespace tessaron
