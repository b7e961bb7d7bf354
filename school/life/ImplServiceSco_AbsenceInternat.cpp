// The boarding absences' service of a base (IServiceAbsenceInternat): a
// run of nights from DateDebut to DateFin, entered night by night (the
// same motive again removes the night, another one cuts it out, adjacent
// nights of one motive merge). A start set after the end, or an end before
// the start, is refused; the conversion deletes an absence left without a
// school night. Main thread only.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/LeverSiErreur.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/life/ServiceSco_AbsenceInternat.h"
#include "school/interfaces/life/ServiceSco_SuiviAbsenceRetard.h"
#include "school/life/SuppressionEvenementVS.h"
#include "school/model/life/DateUnAnAvant.h"
#include "school/model/life/TableSco_AbsenceInternat.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_MotifAbsenceEleve.h"
#include "school/model/life/TableSco_SuiviAbsenceRetard.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_JourFerie.h"
#include "school/queries/core/RequetesPlaces.h"

namespace tessaron {

namespace service_absence_internat {

// Serves a base's boarding absences through two routes: simple operations are described in a
// declaration table with hooks run around them, while the night-by-night edit, the conversion and
// the yearly purge are written out in a class. That class changes absences by calling back into
// the service, so its creations, date changes and deletions pass through the same hooks. Creation
// ties a follow-up record to the absence, and deletion removes the follow-ups first. Dates are
// doubles whose whole part is the day, and number 0 means no absence.
constexpr auto& Absences = TableSco<&TBaseXiSco::XiAbsenceInternat>;
constexpr auto& Eleves = TableSco<&TBaseXiSco::XiEleve>;
constexpr auto& Motifs = TableSco<&TBaseXiSco::XiMotifAbsenceEleve>;

TypeAbsenceInternat& Absence(TAppelDeclare& a) {
  return *static_cast<TypeAbsenceInternat*>(a.Enregistrement);
}

// The two dates arrive as parameters outside the record's fields, as ParametresHorsChamps
// declares, so they are copied in here by name. Equal dates pass and make a one-night absence.
void PreparerCreation(TAppelDeclare& a) {
  TypeAbsenceInternat& r = Absence(a);
  r.DateDebut = Parametre<TDateTime>(a, u"ADateDebutAbsence");
  r.DateFin = Parametre<TDateTime>(a, u"ADateFinAbsence");
  if (r.DateDebut.Valeur > r.DateFin.Valeur)
    throw EArgumentInvalide(u"La première nuit est après la dernière");
}

// Runs after the creation because the follow-up needs the new absence's number. Genre and number
// together form the link that AvantSuppression later searches by.
void ApresCreation(TAppelDeclare& a) {
  TypeSuiviAbsenceRetard s;
  a.Base->XiSuiviAbsenceRetard()->ValeursParDefaut(s);
  s.GenreAbsenceRetard = GAR_AbsenceInternat;
  s.NumeroElement = a.Numero;
  uint32_t LCree = 0;
  ServiceRequis<IServiceSuiviAbsenceRetard>(a.Base)->Creer(s, LCree);
}

// Compares the two dates held by the record and reads no parameter, so the new date must already
// be in it when this hook runs. A caller moving both ends must order its calls so that the start
// never passes the end in between.
void ControlerDates(TAppelDeclare& a) {
  if (Absence(a).DateDebut.Valeur > Absence(a).DateFin.Valeur)
    throw EArgumentInvalide(u"La première nuit est après la dernière");
}

// Clears what hangs on the absence while its number still exists. An absence without follow-ups
// stops at the empty list; otherwise the result of the grouped deletion goes through
// LeverSiErreur.
void AvantSuppression(TAppelDeclare& a) {
  SupprimerElementsDossierDeLEvenement(a.Base, GE_AbsenceInternat, a.Numero);
  const std::vector<uint32_t> L =
      a.Base->XiSuiviAbsenceRetard()->ListerParElement(a.Numero, GAR_AbsenceInternat);
  if (L.empty()) return;
  LeverSiErreur(
      ServiceRequis<IServiceSuiviAbsenceRetard>(a.Base)->SupprimerTableau(L, OOT_AnnulerSiErreur));
}

class TMethodesAbsenceInternat : public TObjetInterfacable,
                                 public TNonApplicable_IServiceAbsenceInternat {
 public:
  TS_CLASSE(TMethodesAbsenceInternat, TObjetInterfacable)
  TS_INTERFACES(IServiceAbsenceInternat)
  explicit TMethodesAbsenceInternat(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  void AjouterModifierOuSupprimerPourEleveALaDate(uint32_t P, TDateTime D, uint32_t M) override;
  void ConvertirSuivantJoursOuvresEtFeries() override;
  void SupprimerToutesLesAbsencesInternatDePlusDUnAn() override;

 private:
  // The pupil's first absence whose nights hold ADate; 0 when none.
  uint32_t Couvrant(uint32_t P, double ADate) {
    // ADate must be a whole day. Times are dropped from both ends, so an absence from 10.75 to
    // 12.25 holds days 10, 11 and 12. If several absences hold the day, the first one listed wins.
    for (uint32_t n : B->XiAbsenceInternat()->ListerParEleve(P)) {
      const TypeAbsenceInternat& r = B->XiAbsenceInternat()->Article(n);
      if (std::floor(r.DateDebut.Valeur) <= ADate && ADate <= std::floor(r.DateFin.Valeur))
        return n;
    }
    return 0;
  }
  // Gives a reference, so callers copy the dates or the motive they still need before changing or
  // deleting the record.
  const TypeAbsenceInternat& A(uint32_t n) { return B->XiAbsenceInternat()->Article(n); }
  // Only pupil, dates and motive are passed on: when an absence is split, the new part gets its
  // own follow-up from ApresCreation and does not take over the other settings of the first part.
  uint32_t CreerNuits(uint32_t P, double d, double f, uint32_t m) {
    uint32_t n = 0;
    S()->Creer(P, TDateTime(d), TDateTime(f), m, n);
    return n;
  }
  // Y's follow-ups go to X, then Y.
  void Absorber(uint32_t X, uint32_t Y) {
    // The copy has to come before the deletion, since AvantSuppression removes the follow-ups
    // still tied to Y. X's dates are left alone, so callers read Y's dates beforehand and extend X
    // themselves.
    ServiceRequis<IServiceSuiviAbsenceRetard>(B)->DupliquerFils(GAR_AbsenceInternat, Y, X);
    S()->Supprimer(Y);
  }
  bool EstNuitSansEcole(double d) {
    return !B->ParametresGrille()->EstJourOuvreDate(TDateTime(d)) ||
           B->XiJourFerie()->EstFerie(TDateTime(d));
  }
  IPtr<IServiceAbsenceInternat> S() { return ServiceRequis<IServiceAbsenceInternat>(B); }

  TBaseXiSco* B;
};

void TMethodesAbsenceInternat::AjouterModifierOuSupprimerPourEleveALaDate(uint32_t P, TDateTime AD,
                                                                          uint32_t M) {
  // Both numbers are checked before the transaction opens; the links declared for this method do
  // not ask for TypeControleLien::Existant, unlike those of Creer.
  TCustomXi::VerifierArticleExiste(B->XiEleve(), P, false);
  TCustomXi::VerifierArticleExiste(B->XiMotifAbsenceEleve(), M, false);
  // One entry can take several service calls, such as shortening an absence and creating two
  // others. An exception on the way leaves before Valider is reached.
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  TRequetesPlaces* q = B->RequetesPlaces();
  const double D = std::floor(AD.Valeur);
  // Neighbours are open days, not calendar days, so a closed weekend does not separate Friday from
  // Monday.
  double Dm = std::floor(q->DateJoursOuvresAvant(1, TDateTime(D)).Valeur);
  double Dp = std::floor(q->DateJoursOuvresApres(1, TDateTime(D)).Valeur);
  // When no other open day comes back, the calendar neighbour is used; otherwise the search around
  // D would look at D itself.
  if (Dm == D) Dm = D - 1;
  if (Dp == D) Dp = D + 1;
  const uint32_t s = Couvrant(P, D), b = Couvrant(P, Dm), a = Couvrant(P, Dp);
  IPtr<IServiceAbsenceInternat> v = S();
  if (s && A(s).NumeroMotif == M) {
    // The same absence holds both neighbours, so D lies inside it and it splits. With nights 10 to
    // 14 and D = 12, the first part ends on 11 and a new one runs from 13 to 14.
    if (b && b == a) {
      // A copy, not a reference: the old end is needed after ModifierDateFin has changed the
      // record.
      const TypeAbsenceInternat x = A(b);
      v->ModifierDateFin(b, TDateTime(Dm));
      CreerNuits(P, Dp, x.DateFin.Valeur, x.NumeroMotif);
    } else if (b && A(b).NumeroMotif == M) {
      v->ModifierDateFin(b, TDateTime(Dm));
    } else if (a && A(a).NumeroMotif == M) {
      v->ModifierDateDebut(a, TDateTime(Dp));
    } else {
      v->Supprimer(s);
    }
  } else if (s) {
    // No neighbouring night is covered, so the absence can change motive whole, keeping its number
    // and follow-ups.
    if (!b && !a) {
      v->ModifierMotif(s, M);
    } else if (b && b == a) {
      // Three absences result: nights 10 to 14 with D = 12 become 10 to 11 and 13 to 14 under the
      // old motive, and 12 alone under M.
      const TypeAbsenceInternat x = A(b);
      v->ModifierDateFin(b, TDateTime(Dm));
      CreerNuits(P, Dp, x.DateFin.Valeur, x.NumeroMotif);
      CreerNuits(P, D, D, M);
    } else if (b == s) {
      v->ModifierDateFin(s, TDateTime(Dm));
      CreerNuits(P, D, D, M);
    } else if (a == s) {
      v->ModifierDateDebut(s, TDateTime(Dp));
      CreerNuits(P, D, D, M);
    } else {
      // Here s reaches neither neighbour, so it changes motive whole and takes in the adjacent
      // absences that already have M. It is s that survives, with its number.
      const bool LAvant = b && A(b).NumeroMotif == M;
      const bool LApres = a && A(a).NumeroMotif == M;
      if (LAvant) {
        // Copied first because Absorber deletes b.
        const TDateTime d = A(b).DateDebut;
        Absorber(s, b);
        v->ModifierDateDebut(s, d);
      }
      if (LApres) {
        const TDateTime f = A(a).DateFin;
        Absorber(s, a);
        v->ModifierDateFin(s, f);
      }
      v->ModifierMotif(s, M);
    }
  } else if (!b && !a) {
    CreerNuits(P, D, D, M);
  } else if (b && a && A(b).NumeroMotif == M && A(a).NumeroMotif == M) {
    const TDateTime f = A(a).DateFin;
    // The new night joins two absences of the same motive: 10 to 11 and 13 to 14 with D = 12
    // become 10 to 14 under b's number. The end of a was saved above, before its deletion.
    v->ModifierDateFin(b, f);
    Absorber(b, a);
  } else if (b && A(b).NumeroMotif == M) {
    // Extending up to D also takes in closed nights in between: an absence ending on Friday 10
    // ends on Monday 13 when D is that Monday.
    v->ModifierDateFin(b, TDateTime(D));
  } else if (a && A(a).NumeroMotif == M) {
    v->ModifierDateDebut(a, TDateTime(D));
  } else {
    CreerNuits(P, D, D, M);
  }
  LPortee.Valider();
}

// Each absence's nights brought onto school nights; one left without any
// goes.
void TMethodesAbsenceInternat::ConvertirSuivantJoursOuvresEtFeries() {
  TXiAbsenceInternat* t = B->XiAbsenceInternat();
  std::vector<uint32_t> L = t->GetNumerosArticles();
  std::sort(L.begin(), L.end());
  IPtr<IServiceAbsenceInternat> v = S();
  for (uint32_t n : L) {
    // The list is a snapshot of numbers, so each is looked up again before its record is read.
    if (!t->TrouverArticle(n)) continue;
    const double d0 = std::floor(A(n).DateDebut.Valeur), f0 = std::floor(A(n).DateFin.Valeur);
    // Only the ends are trimmed; closed nights inside stay. With 10 and 14 closed, 10 to 14
    // becomes 11 to 13. If 10 to 12 are all closed, d reaches 13 while f stays at 12, and d > f
    // marks the absence for deletion.
    double d = d0, f = f0;
    while (d <= f0 && EstNuitSansEcole(d)) d += 1;
    while (f >= d && EstNuitSansEcole(f)) f -= 1;
    if (d > f) {
      v->Supprimer(n);
      continue;
    }
    // Moving the start first is valid because d never exceeds f, nor f the old end, so
    // ControlerDates passes at both steps. An end that does not move keeps its stored value.
    if (d != d0) v->ModifierDateDebut(n, TDateTime(d));
    if (f != f0) v->ModifierDateFin(n, TDateTime(f));
  }
}

void TMethodesAbsenceInternat::SupprimerToutesLesAbsencesInternatDePlusDUnAn() {
  const double LLimite = DateUnAnAvantAujourdhui().Valeur - 1;
  TXiAbsenceInternat* t = B->XiAbsenceInternat();
  std::vector<uint32_t> L;
  // The start alone decides, whatever the end. If the year-ago date is day 1000, the limit is 999:
  // a start on 999 goes, one on 1000 stays.
  for (uint32_t n : t->GetNumerosArticles())
    if (A(n).DateDebut.Valeur <= LLimite) L.push_back(n);
  if (L.empty()) return;
  std::sort(L.begin(), L.end());
  S()->SupprimerTableau(L, OOT_ContinuerSiErreur);
}

}  // namespace service_absence_internat

const TDeclarationService& DeclarationServiceAbsenceInternat() {
  using enum TypeOperationDeclaree;
  using namespace service_absence_internat;
  // Shorthand for operations that write one field and need no hook.
  auto Champ = [](const char16_t* AMethode, const char16_t* AChamp) {
    return TOperationDeclaree{.Methode = AMethode, .Genre = Modification, .Champ = AChamp};
  };
  auto ChampTableau = [](const char16_t* AMethode, const char16_t* AChamp) {
    return TOperationDeclaree{
        .Methode = AMethode, .Genre = Modification, .Champ = AChamp, .Tableau = true};
  };
  // Built on the first call and kept, so each caller gets the same declaration. Both deletion
  // forms carry AvantSuppression, and both date changes carry ControlerDates; a new operation
  // touching dates or deleting needs the same hook.
  static const TDeclarationService d{
      .Nom = u"TServiceAbsenceInternat",
      .Interface = IServiceAbsenceInternat::IID,
      .Table = &Absences,
      .Operations =
          {{.Methode = u"Creer",
            .Genre = Creation,
            .ParametresHorsChamps = {u"ADateDebutAbsence", u"ADateFinAbsence"},
            .Avant = &PreparerCreation,
            .Apres = &ApresCreation},
           {.Methode = u"ModifierDateDebut", .Genre = Modification, .Avant = &ControlerDates},
           {.Methode = u"ModifierDateFin", .Genre = Modification, .Avant = &ControlerDates},
           {.Methode = u"ModifierMotif", .Genre = Modification, .Champ = u"NumeroMotif"},
           {.Methode = u"ModifierMotifTableau",
            .Genre = Modification,
            .Champ = u"NumeroMotif",
            .Tableau = true},
           Champ(u"ModifierReglement", u"Reglee"),
           ChampTableau(u"ModifierReglementTableau", u"Reglee"),
           Champ(u"ModifierDateEcheance", u"DateEcheance"),
           ChampTableau(u"ModifierDateEcheanceTableau", u"DateEcheance"),
           Champ(u"ModifierLettreType", u"NumeroLettreType"),
           ChampTableau(u"ModifierLettreTypeTableau", u"NumeroLettreType"),
           Champ(u"ModifierSMSType", u"NumeroSMSType"),
           ChampTableau(u"ModifierSMSTypeTableau", u"NumeroSMSType"),
           Champ(u"ModifierEnvoyerLettre", u"EnvoyerLettre"),
           ChampTableau(u"ModifierEnvoyerLettreTableau", u"EnvoyerLettre"),
           Champ(u"ModifierEnvoyerSMS", u"EnvoyerSMS"),
           ChampTableau(u"ModifierEnvoyerSMSTableau", u"EnvoyerSMS"),
           {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &AvantSuppression},
           {.Methode = u"SupprimerTableau",
            .Genre = Suppression,
            .Tableau = true,
            .Avant = &AvantSuppression}},
      .Liens = {{u"Creer", u"ANumeroEleve", &Eleves, TypeControleLien::Existant},
                {u"Creer", u"ANumeroMotif", &Motifs, TypeControleLien::Existant},
                {u"ModifierMotif", u"ANumeroMotif", &Motifs, TypeControleLien::Existant},
                {u"ModifierMotifTableau", u"ANumeroMotif", &Motifs, TypeControleLien::Existant},
                {u"AjouterModifierOuSupprimerPourEleveALaDate", u"ANumeroEleve", &Eleves},
                {u"AjouterModifierOuSupprimerPourEleveALaDate", u"ANumeroMotif", &Motifs}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesAbsenceInternat>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceAbsenceInternat);

}  // namespace tessaron
