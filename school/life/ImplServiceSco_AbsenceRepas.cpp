// The meal absences' service of a base (IServiceAbsenceRepas): one record
// per pupil and date, each meal with its states; a record left without any
// state goes. The half-board control hears of every change of a meal's
// states; a meal absence both effective and validated gets its follow-up.
// The planning follows the pupils' absences over the meals of their weekly
// regime, walked within the school year; a reversed range and a meal other
// than midday or evening are refused.
#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/LeverSiErreur.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/life/ServiceSco_AbsenceRepas.h"
#include "school/interfaces/life/ServiceSco_ControleDemiPension.h"
#include "school/interfaces/life/ServiceSco_SuiviAbsenceRetard.h"
#include "school/life/EtatsAbsenceRepas.h"
#include "school/life/SuppressionEvenementVS.h"
#include "school/model/life/TableSco_AbsenceEleve.h"
#include "school/model/life/TableSco_AbsenceRepas.h"
#include "school/model/life/TableSco_ControleDemiPension.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_LettreType.h"
#include "school/model/life/TableSco_MotifAbsenceEleve.h"
#include "school/model/life/TableSco_RegimeEleve.h"
#include "school/model/life/TableSco_SMSType.h"
#include "school/model/life/TableSco_SuiviAbsenceRetard.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresConfiguration.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/queries/core/RequetesPlaces.h"
#include "school/queries/life/RequetesRepasEleve.h"
#include "service/base/ResultatBase.h"

namespace tessaron {

namespace service_absence_repas {

// References to the tables that the declaration at the end points to: Repas is the one its
// operations work on, and the other four serve the checks on pupil, motive, letter type and SMS
// type numbers.
constexpr auto& Repas = TableSco<&TBaseXiSco::XiAbsenceRepas>;
constexpr auto& Eleves = TableSco<&TBaseXiSco::XiEleve>;
constexpr auto& Motifs = TableSco<&TBaseXiSco::XiMotifAbsenceEleve>;
constexpr auto& LettresTypes = TableSco<&TBaseXiSco::XiLettreType>;
constexpr auto& SMSTypes = TableSco<&TBaseXiSco::XiSMSType>;

// The hand-written methods come back through this registered service instead of writing the table
// themselves, so the hooks of the declaration take part: a Supprimer requested from here passes
// through AvantSuppression, and a Creer through PreparerCreation and ApresCreation.
IPtr<IServiceAbsenceRepas> Service(TBaseXiSco* B) {
  return ServiceRequis<IServiceAbsenceRepas>(B);
}

// Turns a meal into its index in GenreAbsenceRepas, where midday is 0 and evening is 1. The test
// must come before the cast, because the result indexes the array directly and is also used as 1 -
// g to reach the other meal.
size_t RangRepas(TypeGenreRepasEleve g) {
  if (g > RepasSoir) throw EArgumentInvalide(u"Repas inconnu");
  return static_cast<size_t>(g);
}

// The follow-up of a meal absence both effective and validated (once), and
// the control told of the meal's change.
void ApresChangement(TBaseXiSco* B, uint32_t R, TypeGenreRepasEleve G,
                     const TypeSetEtatAbsenceRepas& M, TDateTime D,
                     const TypeSetEtatAbsenceRepas& O) {
  // The record is looked up again by number, and a record that cannot be found just skips the
  // follow-up; the control is still told below.
  if (const TypeAbsenceRepas* r = B->XiAbsenceRepas()->TrouverArticle(R)) {
    const auto& s = r->GenreAbsenceRepas;
    // The two states are looked for across both meals, not within one. With midday holding
    // EAR_Effective and evening holding EAR_Validee, both flags are true and the follow-up is
    // created. The test for an empty list below stops a second one when the states change again
    // later.
    const bool LEffective = s[0].Contient(EAR_Effective) || s[1].Contient(EAR_Effective);
    const bool LValidee = s[0].Contient(EAR_Validee) || s[1].Contient(EAR_Validee);
    if (LEffective && LValidee &&
        B->XiSuiviAbsenceRetard()->ListerParElement(R, GAR_AbsenceRepas).empty()) {
      TypeSuiviAbsenceRetard f;
      B->XiSuiviAbsenceRetard()->ValeursParDefaut(f);
      f.GenreAbsenceRetard = GAR_AbsenceRepas;
      f.NumeroElement = R;
      uint32_t LCree = 0;
      ServiceRequis<IServiceSuiviAbsenceRetard>(B)->Creer(f, LCree);
    }
  }
  // The control takes the former states before the new ones, whereas this function receives the
  // new set M before the former set O. Swapping them would announce the reverse change, for
  // instance a meal being emptied when it has just been filled.
  ServiceRequis<IServiceControleDemiPension>(B)->GererSurModificationGenreAbsenceRepasALaDate(G, D,
                                                                                              O, M);
}

// The meal and its states are not fields of the record, which is why the declaration lists them in
// ParametresHorsChamps; they are copied into the right slot here, before the record is written.
void PreparerCreation(TAppelDeclare& a) {
  auto& r = *static_cast<TypeAbsenceRepas*>(a.Enregistrement);
  r.GenreAbsenceRepas[RangRepas(Parametre<TypeGenreRepasEleve>(a, u"AGenreRepas"))] =
      Parametre<TypeSetEtatAbsenceRepas>(a, u"ASetEtatRepas");
}

void ApresCreation(TAppelDeclare& a) {
  // The states are read back from the record just written. The former states are passed as an
  // empty set, since the record did not exist before, so the control sees a change from nothing to
  // the created states.
  const TypeAbsenceRepas r = a.Base->XiAbsenceRepas()->Article(a.Numero);
  const auto g = Parametre<TypeGenreRepasEleve>(a, u"AGenreRepas");
  ApresChangement(a.Base, a.Numero, g, r.GenreAbsenceRepas[RangRepas(g)], r.DateRepas, {});
}

void MotifParDefaut(TAppelDeclare& a) {
  auto& r = *static_cast<TypeAbsenceRepas*>(a.Enregistrement);
  // A motive of 0 in the model given to Modifier becomes the motive meaning not yet known, so this
  // path does not store 0. Any other number is left as it came.
  if (r.NumeroMotif == 0)
    r.NumeroMotif = a.Base->XiMotifAbsenceEleve()->GetNumeroMotifNonEncoreConnu();
}

void ModifierGenresRepas(TAppelDeclare& a) {
  TypeAbsenceRepas r = a.Base->XiAbsenceRepas()->Article(a.Numero);
  // Replaces the whole state set of one meal and leaves the other meal as read. This hook does not
  // call ApresChangement itself: CreerSupprimerOuModifierPourEleveNumeroALaDate does so after it,
  // because it still holds the former states needed for the announcement.
  r.GenreAbsenceRepas[RangRepas(Parametre<TypeGenreRepasEleve>(a, u"AGenreRepas"))] =
      Parametre<TypeSetEtatAbsenceRepas>(a, u"ASetEtatRepas");
  a.Base->XiAbsenceRepas()->Modifier(a.Numero, r);
}

void ModifierGenreRepas(TAppelDeclare& a) {
  TypeAbsenceRepas r = a.Base->XiAbsenceRepas()->Article(a.Numero);
  // Starts from an empty set, so the given state replaces whatever the meal held instead of
  // joining it: a meal with two states ends up with this one alone.
  TypeSetEtatAbsenceRepas e;
  e.Inclure(Parametre<TypeEtatAbsenceRepas>(a, u"AEtatRepas"));
  r.GenreAbsenceRepas[RangRepas(Parametre<TypeGenreRepasEleve>(a, u"AGenreRepas"))] = e;
  a.Base->XiAbsenceRepas()->Modifier(a.Numero, r);
}

void ModifierPourPublipostage(TAppelDeclare& a) {
  // The three mailing fields are changed on one copy and written once, so the letter type, the due
  // date and the sending flag cannot be stored separately from one another.
  TypeAbsenceRepas r = a.Base->XiAbsenceRepas()->Article(a.Numero);
  r.NumeroLettreType = Parametre<uint32_t>(a, u"ANumeroLettreType");
  r.DateEcheance = Parametre<TDateTime>(a, u"ADateEcheance");
  r.EnvoyerLettre = Parametre<bool>(a, u"AEnvoyerLettre");
  a.Base->XiAbsenceRepas()->Modifier(a.Numero, r);
}

// The dossier elements and follow-ups go, and the control hears of both
// meals emptied.
void AvantSuppression(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  SupprimerElementsDossierDeLEvenement(B, GE_AbsenceRepas, a.Numero);
  // The follow-ups point at this record by its number, so they are removed while it still exists.
  // LeverSiErreur turns a failed result into an exception, which stops the deletion before the
  // record itself goes.
  const std::vector<uint32_t> LSuivis =
      B->XiSuiviAbsenceRetard()->ListerParElement(a.Numero, GAR_AbsenceRepas);
  if (!LSuivis.empty()) {
    LeverSiErreur(ServiceRequis<IServiceSuiviAbsenceRetard>(B)->SupprimerTableau(
        LSuivis, OOT_AnnulerSiErreur));
  }
  // The date and states must be read now, since this hook runs before the deletion. Both meals are
  // announced even when one was already empty: a record with midday alone also gives an evening
  // call going from empty to empty.
  const TypeAbsenceRepas r = B->XiAbsenceRepas()->Article(a.Numero);
  IPtr<IServiceControleDemiPension> c = ServiceRequis<IServiceControleDemiPension>(B);
  c->GererSurModificationGenreAbsenceRepasALaDate(RepasMidi, r.DateRepas, r.GenreAbsenceRepas[0],
                                                  {});
  c->GererSurModificationGenreAbsenceRepasALaDate(RepasSoir, r.DateRepas, r.GenreAbsenceRepas[1],
                                                  {});
}

// Holds the operations that the declaration cannot express as a field change or a hook. The
// planning methods and the array methods all end in calls to the service itself, so one pupil
// handled alone and one handled in an array follow the same path.
class TMethodesAbsenceRepas : public TObjetInterfacable,
                              public TNonApplicable_IServiceAbsenceRepas {
 public:
  TS_CLASSE(TMethodesAbsenceRepas, TObjetInterfacable)
  TS_INTERFACES(IServiceAbsenceRepas)
  explicit TMethodesAbsenceRepas(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  void CreerSupprimerOuModifierPourEleveNumeroALaDate(uint32_t P, TDateTime D,
                                                      const TypeGenreRepasEleve& G,
                                                      const TypeEtatAbsenceRepas& E,
                                                      const TypeGenreActionEtatAbsenceRepas& A,
                                                      bool T) override;
  void CreationOuSuppressionEntreLesPlacesPourEleveNumeroEntraineModificationPrevision(
      uint32_t P, uint32_t ADebut, uint32_t AFin, bool APourCreation) override;
  IPtr<IResultat> CreerPourTableauEleves(std::span<const uint32_t> ATableauEleves,
                                         TDateTime ADateRepas,
                                         const TypeGenreRepasEleve& AGenreRepas,
                                         const TypeSetEtatAbsenceRepas& ASetEtatRepas,
                                         const TypeOptionOperationTableau& AOption) override {
    IPtr<IServiceAbsenceRepas> s = Service(B);
    // The walk is over pupils, not meal absences, hence the pupil table. Each pupil goes through
    // the declared Creer, and AOption decides what a failing pupil does to the rest of the array.
    return ExecuterSurTableauEnNiveaux(B, CreerResultatCreationTableauPartielle(0), B->XiEleve(),
                                       ATableauEleves, AOption, [&](uint32_t P) {
                                         uint32_t LCree = 0;
                                         s->Creer(P, ADateRepas, AGenreRepas, ASetEtatRepas, LCree);
                                       });
  }
  IPtr<IResultat> CreerSupprimerOuModifierPourTableauElevesALaDate(
      std::span<const uint32_t> ATableauEleves, TDateTime ADate, const TypeGenreRepasEleve& G,
      const TypeEtatAbsenceRepas& E, const TypeGenreActionEtatAbsenceRepas& A, bool T,
      const TypeOptionOperationTableau& AOption) override {
    IPtr<IServiceAbsenceRepas> s = Service(B);
    return ExecuterSurTableauEnNiveaux(B, CreerResultatModificationTableauPartielle(0),
                                       B->XiEleve(), ATableauEleves, AOption, [&](uint32_t P) {
                                         s->CreerSupprimerOuModifierPourEleveNumeroALaDate(
                                             P, ADate, G, E, A, T);
                                       });
  }
  // Those dated before a year ago.
  void SupprimerToutesLesAbsencesRepasDePlusDUnAn() override {
    const std::vector<uint32_t> L = B->XiAbsenceRepas()->ListerAnciennes();
    // Going through SupprimerTableau runs AvantSuppression for each record, so follow-ups and
    // dossier elements leave with it. The continue option keeps one refused record from holding
    // back the others.
    if (!L.empty()) Service(B)->SupprimerTableau(L, OOT_ContinuerSiErreur);
  }

 private:
  void AjouterPrevision(uint32_t P, TDateTime D, TypeGenreRepasEleve G, uint32_t APlace);
  void RetirerPrevision(uint32_t P, TDateTime D, TypeGenreRepasEleve G);
  bool EstVerrouille(TypeGenreRepasEleve G, TDateTime D) {
    return B->XiControleDemiPension()->EstVerrouille(G, D);
  }

  TBaseXiSco* B;
};

void TMethodesAbsenceRepas::CreerSupprimerOuModifierPourEleveNumeroALaDate(
    uint32_t P, TDateTime D, const TypeGenreRepasEleve& G, const TypeEtatAbsenceRepas& E,
    const TypeGenreActionEtatAbsenceRepas& A, bool T) {
  const size_t g = RangRepas(G);
  // These refusals are silent and come before the transaction level is opened. A locked meal
  // blocks the planned state alone; other states can still be changed on it. A meal whose
  // half-board management is not active accepts no change here.
  if ((E == EAR_Prevue && EstVerrouille(G, D)) ||
      !B->ParametresConfiguration()->GetActivationGestionDemiPension(G))
    return;
  if (A > tGEAR_Ajoute) return;
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  TXiAbsenceRepas* t = B->XiAbsenceRepas();
  const uint32_t R = t->TrouverParEleveEtDate(P, D);
  // The states of the meal before the action, empty when the pupil has no record for that date.
  // They feed both the computation of the new set and the announcement made by ApresChangement.
  const TypeSetEtatAbsenceRepas C =
      R ? t->Article(R).GenreAbsenceRepas[g] : TypeSetEtatAbsenceRepas{};
  const TypeSetEtatAbsenceRepas M =
      EtatAbsenceRepasApresAction(C, E, A, B->RequetesAbsenceRepas()->EstRepasModifiable(G, D), T);
  IPtr<IServiceAbsenceRepas> s = Service(B);
  // The new set M selects the write. Non-empty with a record: modify it. Non-empty without one:
  // create it, on a worked day only. Empty with a record: clear the meal or delete the record.
  // Empty without one: nothing to do.
  if (!M.EstVide()) {
    if (R) {
      // ApresChangement is called by hand after a modification, because ModifierGenresRepas has no
      // hook after it. The create and delete branches omit the call since ApresCreation and
      // AvantSuppression already tell the control; adding it there would announce the same change
      // twice.
      s->ModifierGenresRepas(R, G, M);
      ApresChangement(B, R, G, M, D, C);
    } else if (B->RequetesPlaces()->EstJourTravaille(true, D)) {
      uint32_t LCree = 0;
      s->Creer(P, D, G, M, LCree);
    }
  } else if (R) {
    // Since g is 0 or 1, 1 - g is the other meal. When midday is emptied but evening still has a
    // state, the record stays with an empty midday; when evening is empty too, the whole record is
    // deleted.
    if (!t->Article(R).GenreAbsenceRepas[1 - g].EstVide()) {
      s->ModifierGenresRepas(R, G, M);
      ApresChangement(B, R, G, M, D, C);
    } else {
      s->Supprimer(R);
    }
  }
  LPortee.Valider();
}

// A newly planned meal takes the motive of the absence over its place,
// unless that is the motive yet to be given.
void TMethodesAbsenceRepas::AjouterPrevision(uint32_t P, TDateTime D, TypeGenreRepasEleve G,
                                             uint32_t APlace) {
  TXiAbsenceRepas* t = B->XiAbsenceRepas();
  const uint32_t R = t->TrouverParEleveEtDate(P, D);
  // A meal already planned is left alone. RetirerPrevision makes the very same call with
  // tGEAR_Change, so this test and its opposite there are what make one method add the planned
  // state and the other take it away.
  if (R && t->Article(R).GenreAbsenceRepas[RangRepas(G)].Contient(EAR_Prevue)) return;
  Service(B)->CreerSupprimerOuModifierPourEleveNumeroALaDate(P, D, G, EAR_Prevue, tGEAR_Change,
                                                             true);
  // A record that existed before keeps its own motive; the motive is looked up for a record
  // created by the call above.
  if (R) return;
  // The call above returns no number and may have created nothing, for example on a day that is
  // not worked or for a meal whose management is inactive, so the record is searched for again.
  const uint32_t LNouveau = t->TrouverParEleveEtDate(P, D);
  if (!LNouveau) return;
  const std::vector<uint32_t> L = B->XiAbsenceEleve()->ListerDEleveEntrePlaces(P, APlace, APlace);
  if (L.empty()) return;
  const uint32_t m = B->XiAbsenceEleve()->GetNumeroMotif(L.front());
  if (m != 0 && m != B->XiMotifAbsenceEleve()->GetNumeroMotifNonEncoreConnu())
    Service(B)->ModifierMotif(LNouveau, m);
}

void TMethodesAbsenceRepas::RetirerPrevision(uint32_t P, TDateTime D, TypeGenreRepasEleve G) {
  TXiAbsenceRepas* t = B->XiAbsenceRepas();
  const uint32_t R = t->TrouverParEleveEtDate(P, D);
  // Without a planned state there is nothing to withdraw, and calling with tGEAR_Change anyway
  // would not be a withdrawal. Other states of the meal are left to the shared method.
  if (!R || !t->Article(R).GenreAbsenceRepas[RangRepas(G)].Contient(EAR_Prevue)) return;
  Service(B)->CreerSupprimerOuModifierPourEleveNumeroALaDate(P, D, G, EAR_Prevue, tGEAR_Change,
                                                             true);
}

void TMethodesAbsenceRepas::
    CreationOuSuppressionEntreLesPlacesPourEleveNumeroEntraineModificationPrevision(
        uint32_t P, uint32_t ADebut, uint32_t AFin, bool APourCreation) {
  if (ADebut > AFin) throw EArgumentInvalide(u"Le début des places est après leur fin");
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  const TypeEleve* e = B->XiEleve()->TrouverArticle(P);
  const TypeRegimeEleve* LRegime =
      e ? B->XiRegimeEleve()->TrouverArticle(e->ScolariteActive.NumeroRegimeEleve) : nullptr;
  // An unknown pupil, a missing regime or a regime without any genre means there are no meals to
  // plan, so the level is closed normally with nothing written.
  if (!LRegime || LRegime->GenreRegime.EstVide()) {
    LPortee.Valider();
    return;
  }
  TRequetesPlaces* q = B->RequetesPlaces();
  TParametresGrille* gr = B->ParametresGrille();
  const int64_t ppj = gr->Derivees().PlacesParJour;
  const int64_t LDemi = gr->GetPlaceDemiJourneeAbsence();
  // Leaves before the divisions below, which would otherwise divide by zero on a grid with no
  // places.
  if (ppj <= 0) return;
  const int64_t LMaintenant = q->PlaceAbsolueDeDateHeure(HeureCouranteModele());
  // The walk stays within the year's days.
  const int64_t LPremierJour = std::max<int64_t>(
      0, q->PremierePlaceAbsolueDeDate(B->ParametresAnnee()->GetPremiereDate()) / ppj);
  const int64_t LDernierJour =
      q->PremierePlaceAbsolueDeDate(B->ParametresAnnee()->GetDerniereDate()) / ppj;
  // First and last day numbers of the span. With 10 places a day, a half-day limit of 5 and a span
  // from 23 to 47, the days are 2 to 4. On day 2, F is 20, PM 24, PL 29, S 23 and T 29; on day 4,
  // F is 40, PM 44, PL 49 and T 47.
  const int64_t jd = ADebut / ppj, jf = AFin / ppj;
  for (int64_t j = std::max(jd, LPremierJour); j <= std::min(jf, LDernierJour); ++j) {
    const int64_t F = j * ppj, PM = F + LDemi - 1, PL = F + ppj - 1;
    const int64_t S = j == jd ? ADebut : F;
    const int64_t T = j == jf ? AFin : PL;
    const TDateTime D = q->DateDePlaceAbsolue(static_cast<int32_t>(F));
    // The pupil's regular meals for that weekday; the modulo keeps the index between 0 and 6. A
    // meal missing from this regime is neither planned nor withdrawn.
    const TypeRepasEleve LJour =
        e->RegimeHebdomadaire[static_cast<size_t>(gr->IndiceJourDeDate(D)) % 7];
    // Midday depends on PM, the last place before the half-day limit: it must lie within the
    // absence and still be to come. In the example above, day 2 counts because 24 is between 23
    // and 29. The time condition applies to withdrawing as well as to planning.
    if (LMaintenant < PM && S <= PM && PM <= T && LJour.Contient(RepasMidi) &&
        !EstVerrouille(RepasMidi, D)) {
      if (APourCreation)
        AjouterPrevision(P, D, RepasMidi, static_cast<uint32_t>(PM));
      else
        RetirerPrevision(P, D, RepasMidi);
    }
    // Evening is handled on the day whose last place is exactly the end of the span, so on one day
    // at most. A span ending at 49 reaches the evening of day 4; one ending at 47 does not.
    if (static_cast<int64_t>(AFin) == PL && LJour.Contient(RepasSoir) &&
        !EstVerrouille(RepasSoir, D)) {
      // Withdrawing an evening does not look at the current time, while planning one requires that
      // the last place is still ahead.
      if (!APourCreation)
        RetirerPrevision(P, D, RepasSoir);
      else if (LMaintenant < T)
        AjouterPrevision(P, D, RepasSoir, static_cast<uint32_t>(PL));
    }
  }
  LPortee.Valider();
}

}  // namespace service_absence_repas

const TDeclarationService& DeclarationServiceAbsenceRepas() {
  using enum TypeOperationDeclaree;
  using namespace service_absence_repas;
  auto Champ = [](const char16_t* AMethode, const char16_t* AChamp) {
    return TOperationDeclaree{.Methode = AMethode, .Genre = Modification, .Champ = AChamp};
  };
  // Same as Champ but marked as an array operation, so each field has a single and an array method
  // working on the same column.
  auto ChampTableau = [](const char16_t* AMethode, const char16_t* AChamp) {
    return TOperationDeclaree{
        .Methode = AMethode, .Genre = Modification, .Champ = AChamp, .Tableau = true};
  };
  // Built once at the first call and then shared. Operations with a Champ write that field; those
  // with Remplacer run the hook instead. Supprimer and SupprimerTableau share AvantSuppression, so
  // neither leaves follow-ups behind. In the links, a letter or SMS type may be 0 or an existing
  // number, whereas a motive, or the pupil of Creer, must exist.
  static const TDeclarationService d{
      .Nom = u"TServiceAbsenceRepas",
      .Interface = IServiceAbsenceRepas::IID,
      .Table = &Repas,
      .Operations = {{.Methode = u"Creer",
                      .Genre = Creation,
                      .ParametresHorsChamps = {u"AGenreRepas", u"ASetEtatRepas"},
                      .Avant = &PreparerCreation,
                      .Apres = &ApresCreation},
                     {.Methode = u"Modifier",
                      .Genre = ModificationSurModele,
                      .Avant = &MotifParDefaut},
                     {.Methode = u"ModifierGenreRepas",
                      .Genre = Modification,
                      .Remplacer = &ModifierGenreRepas},
                     {.Methode = u"ModifierGenresRepas",
                      .Genre = Modification,
                      .Remplacer = &ModifierGenresRepas},
                     {.Methode = u"ModifierGenresRepasTableau",
                      .Genre = Modification,
                      .Tableau = true,
                      .Remplacer = &ModifierGenresRepas},
                     Champ(u"ModifierReglement", u"Reglee"),
                     ChampTableau(u"ModifierReglementTableau", u"Reglee"),
                     Champ(u"ModifierLettreType", u"NumeroLettreType"),
                     ChampTableau(u"ModifierLettreTypeTableau", u"NumeroLettreType"),
                     Champ(u"ModifierSMSType", u"NumeroSMSType"),
                     ChampTableau(u"ModifierSMSTypeTableau", u"NumeroSMSType"),
                     Champ(u"ModifierEnvoyerSMS", u"EnvoyerSMS"),
                     ChampTableau(u"ModifierEnvoyerSMSTableau", u"EnvoyerSMS"),
                     Champ(u"ModifierDateEcheance", u"DateEcheance"),
                     ChampTableau(u"ModifierDateEcheanceTableau", u"DateEcheance"),
                     Champ(u"ModifierEnvoyerLettre", u"EnvoyerLettre"),
                     ChampTableau(u"ModifierEnvoyerLettreTableau", u"EnvoyerLettre"),
                     {.Methode = u"ModifierPourPublipostage",
                      .Genre = Modification,
                      .Remplacer = &ModifierPourPublipostage},
                     {.Methode = u"ModifierMotif", .Genre = Modification, .Champ = u"NumeroMotif"},
                     {.Methode = u"ModifierMotifTableau",
                      .Genre = Modification,
                      .Champ = u"NumeroMotif",
                      .Tableau = true},
                     {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &AvantSuppression},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .Avant = &AvantSuppression}},
      .Liens = {{u"Creer", u"ANumeroEleve", &Eleves, TypeControleLien::Existant},
                {u"ModifierMotif", u"ANumeroMotif", &Motifs, TypeControleLien::Existant},
                {u"ModifierLettreType", u"ANumeroLettreType", &LettresTypes,
                 TypeControleLien::ZeroOuExistant},
                {u"ModifierLettreTypeTableau", u"ANumeroLettreType", &LettresTypes,
                 TypeControleLien::ZeroOuExistant},
                {u"ModifierPourPublipostage", u"ANumeroLettreType", &LettresTypes,
                 TypeControleLien::ZeroOuExistant},
                {u"ModifierSMSType", u"ANumeroSMSType", &SMSTypes,
                 TypeControleLien::ZeroOuExistant},
                {u"ModifierSMSTypeTableau", u"ANumeroSMSType", &SMSTypes,
                 TypeControleLien::ZeroOuExistant},
                {u"ModifierMotifTableau", u"ANumeroMotif", &Motifs, TypeControleLien::Existant},
                {u"CreerSupprimerOuModifierPourEleveNumeroALaDate", u"ANumeroEleve", &Eleves},
                {u"CreerPourTableauEleves", u"ATableauEleves.Elements", &Eleves},
                {u"CreerSupprimerOuModifierPourTableauElevesALaDate", u"ATableauEleves.Elements",
                 &Eleves},
                {u"CreationOuSuppressionEntreLesPlacesPourEleveNumeroEntraineModificationPrevision",
                 u"ANumeroEleve", &Eleves},
                {.Methode = u"Modifier",
                 .Parametre = u"AAbsenceRepas",
                 .Table = &Repas,
                 .Enregistrement = true}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesAbsenceRepas>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceAbsenceRepas);

}  // namespace tessaron
