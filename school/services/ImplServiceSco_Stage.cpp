// The internships' service of a base (IServiceStage). An internship's
// periods follow its session's when it moves into it (those before the
// year's first date kept), and the pupil's planned meal absences follow the
// periods: one test (he takes that meal that day: his regime, his meals of
// the weekday, a worked day) decides both where absences are added and
// where they are taken away, so that nothing is left behind. An
// interruption cuts the periods at its date and takes away the absences
// after it; taking it back restores the last period's end to the session's
// and plans the days it gives back. A deletion takes its periods with their
// absences, its masters, teachers, follow-ups and grading periods, and
// tells the pupil's documents. Losing its last session, current or past,
// deletes the internship. Every failure goes back to the caller with
// nothing written; the array variants keep the elements done before a
// failure. Main thread only.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/Exceptions.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_AbsenceRepas.h"
#include "school/interfaces/life/ServiceSco_DocJointEleve.h"
#include "school/interfaces/life/ServiceSco_RelationSessionDeStageRessource.h"
#include "school/interfaces/life/ServiceSco_RelationStageMaitreDeStage.h"
#include "school/interfaces/life/ServiceSco_RelationStagePeriodeNotation.h"
#include "school/interfaces/life/ServiceSco_RelationStageProfesseur.h"
#include "school/interfaces/life/ServiceSco_Stage.h"
#include "school/interfaces/life/ServiceSco_SuiviStage.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TablesScoStages.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/queries/life/RequetesEleve.h"
#include "school/queries/life/RequetesRepasEleve.h"
#include "valeurs/IntervalDateTime.h"

namespace tessaron {

namespace service_stage {

// These references name the tables that the declaration at the end of the file points to, as its
// own table and as the targets of its link checks.
constexpr auto& Stages = TableSco<&TBaseXiSco::XiStage>;
constexpr auto& Sessions = TableSco<&TBaseXiSco::XiSessionDeStage>;
constexpr auto& SessionsHistoriques = TableSco<&TBaseXiSco::XiSessionDeStageHistorique>;
constexpr auto& Eleves = TableSco<&TBaseXiSco::XiEleve>;
constexpr auto& Entreprises = TableSco<&TBaseXiSco::XiEntreprise>;
constexpr auto& Sujets = TableSco<&TBaseXiSco::XiSujetDeStage>;
constexpr auto& Offres = TableSco<&TBaseXiSco::XiOffreDeStage>;

// Drops the time of day: 45000.75 gives 45000. The meal loops and the "day after" computations
// rest on whole days, so a period that starts in the afternoon still counts its first day.
double Jour(TDateTime ADate) {
  return std::trunc(ADate.Valeur);
}

// The pupil's planned absences at each meal he takes, from the day of
// ADebut to the day of AFin, added or taken away.
void PlanifierRepas(TBaseXiSco* B, uint32_t AEleve, TDateTime ADebut, TDateTime AFin,
                    TypeGenreActionEtatAbsenceRepas AAction) {
  // Both bounds are included and the hours ignored: from 45000.75 to 45002.25 the days 45000,
  // 45001 and 45002 are visited, for the midday meal and then the evening one. If the end's day
  // precedes the start's, the loop does nothing.
  TRequetesRegimeEleve* q = B->RequetesRegimeEleve();
  IPtr<IServiceAbsenceRepas> s;
  for (TypeGenreRepasEleve g : {RepasMidi, RepasSoir})
    for (double d = Jour(ADebut); d <= Jour(AFin); d += 1) {
      // The same test filters additions and removals, so a removal reaches the days an addition
      // reached as long as the pupil's meal data has not changed in between.
      if (!q->PrendRepas(AEleve, g, TDateTime(d))) continue;
      // The service is requested at the first meal to handle and then reused; a pupil who takes
      // none of these meals never needs it.
      if (!s) s = ServiceRequis<IServiceAbsenceRepas>(B);
      s->CreerSupprimerOuModifierPourEleveNumeroALaDate(AEleve, TDateTime(d), g, EAR_Prevue,
                                                        AAction, true);
    }
}

// Gives the internship's pupil, or throws when the record no longer exists. Replacing periods
// needs a pupil to plan meals for, whereas interruption and deletion go on without one and just
// leave the meals alone.
uint32_t EleveExistant(TBaseXiSco* B, const TypeStage& AStage) {
  if (!B->XiEleve()->ArticleExiste(AStage.NumeroEleve))
    throw EExceptionArticleInexistant(B->XiEleve(), AStage.NumeroEleve);
  return AStage.NumeroEleve;
}

// Refused before anything is written.
void ControlerPeriodes(const TIntervalDatetimeDynArray& ADates) {
  // Compares days, so a period starting and ending on the same day is accepted, and so is an empty
  // list. One bad period rejects the whole list.
  for (const TypeIntervalDateTime& i : ADates)
    if (ComparerParJour(i.DateDebut, i.DateFin) > 0)
      throw Exception(u"Le début d'une période de stage est après sa fin");
}

// The internship's periods starting before ADateReferente (0: none) kept,
// the others and their absences replaced by ADates and theirs.
void RemplacerDates(TBaseXiSco* B, uint32_t AStage, const TIntervalDatetimeDynArray& ADates,
                    TDateTime ADateReferente) {
  // Both checks, on the periods and on the pupil, come before the first deletion, so a refusal
  // here leaves the old periods and absences as they were.
  ControlerPeriodes(ADates);
  const uint32_t e = EleveExistant(B, B->XiStage()->Article(AStage));
  TXiDatesStage* t = B->XiDatesStage();
  // The old periods are all cleared before any new one is planned. In the other order, a day
  // common to an old and a new period would have its fresh absence taken away again.
  for (uint32_t n : t->ListerParStage(AStage)) {
    const TypeDatesStage p = t->Article(n);
    // The start alone decides. With a reference of 45000, a period from 44990 to 45010 is kept
    // whole with its absences, while one starting exactly at 45000 is replaced.
    if (ADateReferente.Valeur != 0 && p.DateDebut.Valeur < ADateReferente.Valeur) continue;
    PlanifierRepas(B, e, p.DateDebut, p.DateFin, tGEAR_Enleve);
    t->Supprimer(n);
  }
  // With an empty list nothing is created, and the internship is left with just the periods kept
  // above.
  for (const TypeIntervalDateTime& i : ADates) {
    TypeDatesStage p;
    // The defaults are set first because they would otherwise overwrite the three fields filled in
    // next.
    t->ValeursParDefaut(p);
    p.NumeroStage = AStage;
    p.DateDebut = i.DateDebut;
    p.DateFin = i.DateFin;
    t->CreerArticle(p);
    PlanifierRepas(B, e, i.DateDebut, i.DateFin, tGEAR_Ajoute);
  }
}

// The caller chooses the reference date here; zero replaces every period. A change of session goes
// through the same replacement but passes the year's first date.
void ModifierDates(TAppelDeclare& a) {
  RemplacerDates(a.Base, a.Numero, Parametre<TIntervalDatetimeDynArray>(a, u"ADates"),
                 Parametre<TDateTime>(a, u"ADateReferente"));
}

// The session's periods, the earliest end first.
TIntervalDatetimeDynArray PeriodesDeSession(TBaseXiSco* B, uint32_t ASession) {
  // Session 0 means no session and gives an empty list, so moving an internship to it removes its
  // periods from the reference date on and creates none.
  TIntervalDatetimeDynArray r;
  if (ASession == 0) return r;
  TXiDatesSession* t = B->XiDatesSession();
  for (uint32_t n : t->ListerParSession(ASession)) {
    const TypeDatesSession& d = t->Article(n);
    r.push_back({d.DateDebut, d.DateFin});
  }
  // Periods with the same end keep the order in which the table listed them. RemplacerDates
  // creates the internship's periods in this order.
  std::stable_sort(r.begin(), r.end(), [](const auto& x, const auto& y) {
    return x.DateFin.Valeur < y.DateFin.Valeur;
  });
  return r;
}

// The session tied to each class the pupil is in during the year.
void LierClassesDeLEleve(TBaseXiSco* B, uint32_t ASession, uint32_t AEleve) {
  if (ASession == 0) return;
  // The whole school year is searched, so a pupil who changed class during the year gets the
  // session tied to the old class as well as the new one.
  const IParametresAnnee* an = B->ParametresAnnee();
  TypeTableauNumeros LClasses;
  B->RequetesEleve()->ClassesDEleve(AEleve, an->GetPremiereDate(), an->GetDerniereDate(), LClasses);
  TXiRelationSessionDeStageRessource* r = B->XiRelationSessionDeStageRessource();
  for (uint32_t k : LClasses) {
    // A class already tied to the session is skipped, which avoids a duplicate link when several
    // pupils of one class join the same session.
    if (r->Chercher(ASession, TypeGenreRessource::Classe, k) != 0) continue;
    uint32_t LCree = 0;
    ServiceRequis<IServiceRelationSessionDeStageRessource>(B)->Creer(
        ASession, TypeGenreRessource::Classe, k, LCree);
  }
}

// Serves both the single and the array operation, working on the internship in a.Numero. The
// periods are replaced first, so a refused period or a missing pupil stops the move before the
// session number is written.
void ModifierNumeroSessionDeStage(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t s = Parametre<uint32_t>(a, u"ANumeroSessionDeStage");
  RemplacerDates(B, a.Numero, PeriodesDeSession(B, s), B->ParametresAnnee()->GetPremiereDate());
  TypeStage r = B->XiStage()->Article(a.Numero);
  r.NumeroSessionDeStage = s;
  B->XiStage()->Modifier(a.Numero, r);
  // Linking the classes is the caller's choice and comes last, using the pupil read from the
  // internship. With session 0 it does nothing.
  if (Parametre<bool>(a, u"AAvecGestionRelationsRessources"))
    LierClassesDeLEleve(B, s, r.NumeroEleve);
}

// A positive date cuts the periods; any other value takes the interruption back. In both cases the
// absences are adjusted before the period's dates are overwritten, since the old end is needed to
// know which days to handle.
void ModifierDateInterruption(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const TDateTime LDate = Parametre<TDateTime>(a, u"ADateInterruption");
  TypeStage r = B->XiStage()->Article(a.Numero);
  TXiDatesStage* t = B->XiDatesStage();
  // Without a pupil record the periods are still cut or extended, but no meal is touched.
  const bool LPupilleConnu = B->XiEleve()->ArticleExiste(r.NumeroEleve);
  if (LDate.Valeur > 0) {
    // Take an interruption on day 45000. A period from 44998 to 45003 loses its absences of 45001
    // to 45003 and now ends on 45000. A period from 45002 to 45005 loses all its absences and is
    // deleted. Periods already finished by that date are not listed.
    for (uint32_t n : t->ListerFinissantApres(a.Numero, LDate)) {
      TypeDatesStage p = t->Article(n);
      // The days after the interruption's lose their absences.
      const TDateTime LPremierCoupe =
          ComparerParJour(p.DateDebut, LDate) > 0 ? p.DateDebut : TDateTime(Jour(LDate) + 1);
      if (LPupilleConnu) PlanifierRepas(B, r.NumeroEleve, LPremierCoupe, p.DateFin, tGEAR_Enleve);
      if (ComparerParJour(p.DateDebut, LDate) > 0) {
        t->Supprimer(n);
      } else {
        // The day of the interruption stays in the period and keeps its absences, which is why the
        // removal above starts on the following day.
        p.DateFin = LDate;
        t->Modifier(n, p);
      }
    }
  } else {
    // The last period of the internship is matched with the last one of its session. If either is
    // missing there is no end to restore, and just the interruption date is written.
    const uint32_t LDernier = t->GetDernieresDates(a.Numero);
    const uint32_t LSession = B->XiDatesSession()->GetDernieresDates(r.NumeroSessionDeStage);
    if (LDernier != 0 && LSession != 0) {
      TypeDatesStage p = t->Article(LDernier);
      const TDateTime LFin = B->XiDatesSession()->Article(LSession).DateFin;
      // The period is lengthened, not shortened: one already ending on or after the session's last
      // day is left alone. If it was cut at 45000 and the session ends on 45003, the days 45001 to
      // 45003 are planned and the end becomes 45003.
      if (ComparerParJour(p.DateFin, LFin) < 0) {
        // The days given back are planned again.
        if (LPupilleConnu)
          PlanifierRepas(B, r.NumeroEleve, TDateTime(Jour(p.DateFin) + 1), LFin, tGEAR_Ajoute);
        p.DateFin = LFin;
        t->Modifier(LDernier, p);
      }
    }
  }
  r.DateInterruption = LDate;
  B->XiStage()->Modifier(a.Numero, r);
}

// Cleared when set, else nothing written.
THookDeclare Enlever(uint32_t TypeStage::*AChamp) {
  // The member pointer is captured by value, so the hook stays valid after Enlever has returned.
  // One body thus serves both the company and the subject.
  return [=](TAppelDeclare& a) {
    TypeStage r = a.Base->XiStage()->Article(a.Numero);
    if (r.*AChamp == 0) {
      // The field is already 0, so the operation is marked as having nothing to do and the record
      // is not rewritten.
      a.Ignorer = true;
      return;
    }
    r.*AChamp = 0;
    a.Base->XiStage()->Modifier(a.Numero, r);
  };
}

// The internship loses one session; with no other one left, it goes.
THookDeclare EnleverSession(uint32_t TypeStage::*AChamp, uint32_t TypeStage::*AAutre) {
  // The other session field decides. With current session 12 and past session 0, removing the
  // current one deletes the internship; with past session 5, the current field becomes 0 and the
  // record stays.
  return [=](TAppelDeclare& a) {
    TypeStage r = a.Base->XiStage()->Article(a.Numero);
    if (r.*AAutre == 0) {
      // Going through the service's own deletion runs AvantSuppression, so periods, absences and
      // links go too. The return matters: the record must not be modified once it is deleted.
      ServiceRequis<IServiceStage>(a.Base)->Supprimer(a.Numero);
      return;
    }
    r.*AChamp = 0;
    a.Base->XiStage()->Modifier(a.Numero, r);
  };
}

// What hangs on the internship, before it goes.
void AvantSuppression(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t n = a.Numero;
  // The pupil is taken from the record supplied with the call, while the attached rows are found
  // by the internship's number.
  const TypeStage& r = *static_cast<const TypeStage*>(a.Enregistrement);
  const bool LPupilleConnu = B->XiEleve()->ArticleExiste(r.NumeroEleve);
  TXiDatesStage* t = B->XiDatesStage();
  for (uint32_t d : t->ListerParStage(n)) {
    const TypeDatesStage p = t->Article(d);
    // The absences are removed while the period's dates are at hand; once the period is deleted
    // nothing here would tell which days to clear.
    if (LPupilleConnu) PlanifierRepas(B, r.NumeroEleve, p.DateDebut, p.DateFin, tGEAR_Enleve);
    t->Supprimer(d);
  }
  // Each kind of link goes through its own service, so that service's rules apply. An empty list
  // skips the call, and OOT_AnnulerSiErreur is passed for each group.
  if (auto l = B->XiRelationStageMaitreDeStage()->ListerParStage(n); !l.empty())
    ServiceRequis<IServiceRelationStageMaitreDeStage>(B)->SupprimerTableau(l, OOT_AnnulerSiErreur);
  if (auto l = B->XiRelationStageProfesseur()->ListerParStage(n); !l.empty())
    ServiceRequis<IServiceRelationStageProfesseur>(B)->SupprimerTableau(l, OOT_AnnulerSiErreur);
  if (auto l = B->XiSuiviStage()->ListerParStage(n); !l.empty())
    ServiceRequis<IServiceSuiviStage>(B)->SupprimerTableau(l, OOT_AnnulerSiErreur);
  if (auto l = B->XiRelationStagePeriodeNotation()->ListerParStage(n); !l.empty())
    ServiceRequis<IServiceRelationStagePeriodeNotation>(B)->SupprimerTableau(l,
                                                                             OOT_AnnulerSiErreur);
  // The documents are told last, after the periods and links have been removed without an error.
  ServiceRequis<IServiceDocJointEleve>(B)->MAJSurSuppressionEvenementVS(GEVS_Stage, n);
}

}  // namespace service_stage

// Builds the service's description at the first call and returns the same object afterwards. The
// small helpers below merely shorten the table of operations.
const TDeclarationService& DeclarationServiceStage() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace service_stage;
  auto Champ = [](const char16_t* AMethode) {
    return TOperationDeclaree{.Methode = AMethode, .Genre = Modification};
  };
  // For setters whose field is named explicitly and whose default check is turned off, unlike
  // those built by Champ.
  auto SansControle = [](const char16_t* AMethode, const char16_t* AChamp) {
    return TOperationDeclaree{
        .Methode = AMethode, .Genre = Modification, .Champ = AChamp, .ControlerParDefaut = false};
  };
  // For operations carried out entirely by a hook of this file. ATableau sets two options
  // together: the array form and the keeping of the elements done before a failure.
  auto Remplacee = [](const char16_t* AMethode, THookDeclare AHook, bool ATableau = false,
                      bool AControler = true) {
    return TOperationDeclaree{.Methode = AMethode,
                              .Genre = Modification,
                              .Tableau = ATableau,
                              .GarderPrecedents = ATableau,
                              .ControlerParDefaut = AControler,
                              .Remplacer = std::move(AHook)};
  };
  // The two hooks mirror each other, each clearing one session field and testing the other. Each
  // serves a single and an array operation, so both forms decide on deletion in the same way.
  const THookDeclare LEnleverSession =
      EnleverSession(&TypeStage::NumeroSessionDeStage, &TypeStage::NumeroSessionStageHistorique);
  const THookDeclare LEnleverHistorique =
      EnleverSession(&TypeStage::NumeroSessionStageHistorique, &TypeStage::NumeroSessionDeStage);
  // The subject and company setters declare their link as Existant, so emptying these fields has
  // its own operations, built with Enlever. Session and offer links are ZeroOuExistant and accept
  // 0 directly.
  static const TDeclarationService d{
      .Nom = u"TServiceStage",
      .Interface = IServiceStage::IID,
      .Table = &Stages,
      .Operations =
          {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
           {.Methode = u"Creer", .Genre = Creation},
           Remplacee(u"ModifierNumeroSessionDeStage", &ModifierNumeroSessionDeStage),
           Remplacee(u"ModifierNumerosSessionDeStageTableau", &ModifierNumeroSessionDeStage, true),
           Remplacee(u"ModifierDates", &ModifierDates),
           Champ(u"ModifierSujetDetaille"),
           Champ(u"ModifierModalitesConcertation"),
           Champ(u"ModifierObjectifs"),
           Champ(u"ModifierActivitesPrevues"),
           Champ(u"ModifierCompetencesVisees"),
           Champ(u"ModifierModalitesEvaluation"),
           Champ(u"ModifierCommentaire"),
           SansControle(u"ModifierSignatureConvention", u"SignatureConvention"),
           SansControle(u"ModifierOffreDeStage", u"NumeroOffreDeStage"),
           SansControle(u"ModifierSujetDeStage", u"NumeroSujetDeStage"),
           SansControle(u"ModifierEntreprise", u"NumeroEntreprise"),
           Remplacee(u"ModifierDateInterruption", &ModifierDateInterruption, false, false),
           {.Methode = u"ModifierSujetDeStageTableau",
            .Genre = Modification,
            .Champ = u"NumeroSujetDeStage",
            .Tableau = true,
            .GarderPrecedents = true,
            .ControlerParDefaut = false},
           Champ(u"ModifierNumeroSessionStageHistorique"),
           {.Methode = u"ModifierNumeroSessionStageHistoriqueTableau",
            .Genre = Modification,
            .Champ = u"NumeroSessionStageHistorique",
            .Tableau = true,
            .GarderPrecedents = true},
           Remplacee(u"EnleverEntrepriseDeStage", Enlever(&TypeStage::NumeroEntreprise)),
           Remplacee(u"EnleverSujetDeStage", Enlever(&TypeStage::NumeroSujetDeStage)),
           Remplacee(u"EnleverSessionDeStage", LEnleverSession),
           Remplacee(u"EnleverSessionDeTableauStages", LEnleverSession, true),
           Remplacee(u"EnleverSessionDeStageHistorique", LEnleverHistorique),
           Remplacee(u"EnleverSessionHistoriqueDeTableauStages", LEnleverHistorique, true),
           {.Methode = u"Supprimer",
            .Genre = Suppression,
            .ControlerParDefaut = false,
            .Avant = &AvantSuppression},
           {.Methode = u"SupprimerTableau",
            .Genre = Suppression,
            .Tableau = true,
            .GarderPrecedents = true,
            .ControlerParDefaut = false,
            .Avant = &AvantSuppression}},
      .Liens = {{u"Creer", u"ANumeroSessionDeStage", &Sessions, ZeroOuExistant},
                {u"Creer", u"ANumeroEleve", &Eleves, Existant},
                {u"Creer", u"ANumeroEntreprise", &Entreprises, ZeroOuExistant},
                {u"Creer", u"ANumeroSujetDeStage", &Sujets, ZeroOuExistant},
                {u"ModifierNumeroSessionDeStage", u"ANumeroSessionDeStage", &Sessions,
                 ZeroOuExistant},
                {u"ModifierNumerosSessionDeStageTableau", u"ANumeroSessionDeStage", &Sessions,
                 ZeroOuExistant},
                {u"ModifierOffreDeStage", u"ANumeroOffreDeStage", &Offres, ZeroOuExistant},
                {u"ModifierSujetDeStage", u"ANumeroSujetDeStage", &Sujets, Existant},
                {u"ModifierSujetDeStageTableau", u"ANumeroSujetDeStage", &Sujets, Existant},
                {u"ModifierEntreprise", u"ANumeroEntreprise", &Entreprises, Existant},
                {u"ModifierNumeroSessionStageHistorique", u"ANumeroSessionStageHistorique",
                 &SessionsHistoriques, ZeroOuExistant},
                {u"ModifierNumeroSessionStageHistoriqueTableau", u"ANumeroSessionStageHistorique",
                 &SessionsHistoriques, ZeroOuExistant},
                {.Methode = u"CreerSurModele",
                 .Parametre = u"AStage",
                 .Table = &Stages,
                 .Enregistrement = true}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceStage);

}  // namespace tessaron
