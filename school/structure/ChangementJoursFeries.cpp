// The shared change of the public holidays. The rule, in its order: the
// locked weeks decide first whether the change runs (a caller that neither
// accepts nor forces a partial change gets none); the additions are clipped
// to the school year and, unless forced, the locked weeks are left out of
// both lists; the removals cut or delete the holidays they meet, the
// additions create the days no holiday starts or ends on; the holidays are
// merged and labelled; then the repercussion stage carries the new complete
// holiday weeks into the frequencies and the absences. The holiday table's
// first and last days are unique keys: each step lists the holidays it
// touches before changing them.
#include "school/structure/ChangementJoursFeries.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ComparaisonLocale.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/systeme/TraceSimple.h"
#include "invocation/InvocateurMultipleCS.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/GardesLot.h"
#include "school/interfaces/core/NotifSco_Cache.h"
#include "school/interfaces/life/ServiceSco_AbsenceEleve.h"
#include "school/interfaces/life/ServiceSco_AbsenceInternat.h"
#include "school/interfaces/life/ServiceSco_Retard.h"
#include "school/interfaces/structure/ServiceSco_GestionFrequences.h"
#include "school/interfaces/timetable/ServiceSco_AbsenceRessource.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresConfiguration.h"
#include "school/model/structure/TableSco_JourFerie.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/queries/core/RequetesDomaines.h"
#include "school/queries/timetable/RequetesSubstituts.h"
#include "valeurs/AssociationCardinalDomaine.h"

namespace tessaron {

namespace {

TS_RESOURCESTRING(RS_ChangementFeriesAbandonne,
                  u"Changement des jours fériés abandonné (semaines verrouillées) : %s");

constexpr const char16_t* KTraceFeries = u"JoursFeries";

// The days a date can name (years 1 to 9999); a value from outside is held
// within them before it becomes a day number.
constexpr double KPremierJour = -693593.0, KDernierJour = 2958465.0;

// The clamp must come before the cast, since converting a double outside the int32_t range is
// undefined in C++. NaN passes through std::clamp unchanged, so JoursEntiers drops it first.
int32_t JourDe(TDateTime ADate) {
  return int32_t(std::floor(std::clamp(ADate.Valeur, KPremierJour, KDernierJour)));
}
TDateTime DateDuJour(int32_t AJour) {
  return TDateTime(double(AJour));
}

// Brings the caller's intervals to whole days, so that the later steps can compare day numbers:
// 100.25 to 101.75 becomes 100 to 101. An interval with a NaN bound, or with its end before its
// start, is dropped without an error.
TIntervalDatetimeDynArray JoursEntiers(const TIntervalDatetimeDynArray& A) {
  TIntervalDatetimeDynArray r;
  for (const TypeIntervalDateTime& i : A)
    if (!std::isnan(i.DateDebut.Valeur) && !std::isnan(i.DateFin.Valeur) &&
        i.DateDebut <= i.DateFin)
      r.push_back({DateDuJour(JourDe(i.DateDebut)), DateDuJour(JourDe(i.DateFin))});
  return NormaliserIntervalles(r);
}

// The holidays' numbers, taken before the table changes.
std::vector<uint32_t> NumerosFeries(TXiJourFerie* T) {
  std::vector<uint32_t> r;
  for (uint32_t n : *T) r.push_back(n);
  return r;
}

UString TexteIntervallesFeries(const TIntervalDatetimeDynArray& A) {
  UString r;
  for (const TypeIntervalDateTime& i : A) {
    if (!r.empty()) r += u", ";
    r += FormaterDate(u"dd/mm/yyyy", i.DateDebut.Valeur) + u"-" +
         FormaterDate(u"dd/mm/yyyy", i.DateFin.Valeur);
  }
  return r;
}

// One object serves one change: Executer fills FVerrouillees, then FAjouts and FRetraits, and the
// later steps read them, so the steps cannot be reordered freely.
class TChangementJoursFeries {
 public:
  TChangementJoursFeries(TBaseXiSco* ABase, const TypeDrapeauxFeries& ADrapeaux,
                         const TypeTableauVacancesScolaires& ALibelles)
      : B(ABase), T(ABase->XiJourFerie()), D(ADrapeaux), FLibelles(ALibelles) {}

  TypeResultatChangementFeries Executer(const TIntervalDatetimeDynArray& ARetraits,
                                        const TIntervalDatetimeDynArray& AAjouts) {
    const TIntervalDatetimeDynArray R0 = JoursEntiers(ARetraits), A0 = JoursEntiers(AAjouts);
    if (!ToucheSemainesVerrouillees(R0, A0)) return FResultat;
    RetirerSemainesVerrouillees(R0, A0);
    // The old weeks are read before the table changes. They are compared with the new ones and
    // handed to the frequencies, so a later reading would hide the change.
    const TypeDomaine LAnciennes = B->RequetesDomaines()->DomaineSemainesChomees();
    // Declared before the transaction so as to be destroyed after it: on a failure the lock is
    // held until the rollback is done.
    TGardeFairePlace LFairePlace(B);
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    try {
      Retirer();
      Ajouter();
      // Merging comes before labelling: Ajouter may leave overlapping or adjacent holidays, and a
      // label is looked up for the whole merged period.
      RegrouperJoursFeries(B);
      Etiqueter();
      // The cached weeks still describe the old holidays; without this call LNouvelles could equal
      // LAnciennes and SemainesModifiees would stay false.
      B->RequetesDomaines()->InvaliderDomaineSemainesChomees();
      const TypeDomaine LNouvelles = B->RequetesDomaines()->DomaineSemainesChomees();
      FResultat.SemainesModifiees = LNouvelles != LAnciennes;
      if (D.Repercution) Repercuter(LAnciennes, LNouvelles);
      LPortee.Valider();
    } catch (...) {
      // The rollback gives the holidays back: the cached weeks must follow.
      B->RequetesDomaines()->InvaliderDomaineSemainesChomees();
      throw;
    }
    return FResultat;
  }

 private:
  // False when the change stops here: locked weeks touched, and the caller
  // neither accepts nor forces it.
  bool ToucheSemainesVerrouillees(const TIntervalDatetimeDynArray& R0,
                                  const TIntervalDatetimeDynArray& A0) {
    FVerrouillees = B->ParametresAnnee()->ListeIntervallesDeDomaine(
        B->ParametresConfiguration()->GetDomaineVerrouSemaines());
    // Judged on the lists before any clipping, and also under Forcer, when no locked week is left
    // out.
    FResultat.ModifPartielle = !IntersectionIntervalles(R0, FVerrouillees).empty() ||
                               !IntersectionIntervalles(A0, FVerrouillees).empty();
    if (!FResultat.ModifPartielle || D.Accepter || D.Forcer) return true;
    TTraceSimple::Tracer(KTraceFeries,
                         Format(RS_ChangementFeriesAbandonne,
                                {TexteIntervallesFeries(R0) + u" / " + TexteIntervallesFeries(A0)}),
                         1);
    return false;
  }

  void RetirerSemainesVerrouillees(const TIntervalDatetimeDynArray& R0,
                                   const TIntervalDatetimeDynArray& A0) {
    TParametresAnnee* a = B->ParametresAnnee();
    const TIntervalDatetimeDynArray LAnnee{
        {DateDuJour(JourDe(a->GetPremiereDate())), DateDuJour(JourDe(a->GetDerniereDate()))}};
    // Only the additions are clipped to the school year; a removal may still reach a holiday
    // outside it.
    FAjouts = IntersectionIntervalles(A0, LAnnee);
    FRetraits = R0;
    if (D.Forcer) return;
    FAjouts = DifferenceIntervalles(FAjouts, FVerrouillees);
    FRetraits = DifferenceIntervalles(FRetraits, FVerrouillees);
  }

  // Each holiday met by a removed interval is cut around it, or deleted.
  void Retirer() {
    // Days both removed and added are left alone: cutting a holiday and creating the same days
    // again could lose its number and its label.
    for (const TypeIntervalDateTime& i : DifferenceIntervalles(FRetraits, FAjouts)) {
      const int32_t b = JourDe(i.DateDebut), e = JourDe(i.DateFin);
      std::vector<uint32_t> LFeries;
      T->ListerJoursFeriesChevauchant(LFeries, i.DateDebut, i.DateFin);
      for (uint32_t n : LFeries) Couper(n, b, e);
    }
  }

  // N must meet the days b to e. For a holiday on days 10 to 20, removing 5 to 25 deletes it,
  // removing 5 to 12 leaves 13 to 20, removing 18 to 25 leaves 10 to 17, and removing 13 to 15
  // leaves 10 to 12 and creates 16 to 20.
  void Couper(uint32_t N, int32_t b, int32_t e) {
    TypeJourFerie f = T->Article(N);
    const int32_t LFin = JourDe(f.DateFin);
    if (JourDe(f.DateDebut) >= b) {
      if (LFin <= e) {
        T->Supprimer(N);
        return;
      }
      f.DateDebut = DateDuJour(e + 1);
      T->Modifier(N, f);
      return;
    }
    f.DateFin = DateDuJour(b - 1);
    // Written before the second part is created: until then this holiday still ends on LFin, and a
    // last day is a unique key.
    T->Modifier(N, f);
    // The part after the removed days keeps the holiday's label.
    if (LFin > e) Creer(e + 1, LFin, f.Libelle);
  }

  // The days of each added interval that no holiday starts or ends on.
  void Ajouter() {
    for (const TypeIntervalDateTime& i : FAjouts) {
      const int32_t b = JourDe(i.DateDebut), e = JourDe(i.DateFin);
      // x and y close in from both ends until neither is a key in use. With a holiday on days 10
      // to 12, adding 8 to 12 gives x = 8 and y = 11; the new 8 to 11 overlaps the old holiday,
      // and RegrouperJoursFeries then makes 8 to 12 of the two.
      int32_t x = b, y = e;
      while (x <= e && T->ChercherParDateDebut(DateDuJour(x))) ++x;
      while (y >= b && T->ChercherParDateFin(DateDuJour(y))) --y;
      // When x passes y, each day of the interval already starts or ends a holiday, so nothing is
      // left to create. Adding day 10 where a one-day holiday stands on 10 stops here with x = 11.
      if (x > e || y < b || x > y) continue;
      Creer(x, y, {});
      if (D.Repercution) LibererSubstituts(x, y);
    }
  }

  void Creer(int32_t ADebut, int32_t AFin, const UString& ALibelle) {
    TypeJourFerie f;
    T->ValeursParDefaut(f);
    f.DateDebut = DateDuJour(ADebut);
    f.DateFin = DateDuJour(AFin);
    f.Libelle = ALibelle;
    T->CreerArticle(f);
  }

  // The substitute courses on the new holiday, kept as exceptional courses
  // with Conserver, and the cancellations it makes pointless.
  void LibererSubstituts(int32_t x, int32_t y) {
    IPtr<IServiceSubstitut> s = ServiceRequis<IServiceSubstitut>(B);
    // The conversion must precede the deletion below, which would otherwise take the courses that
    // Conserver asks to keep.
    if (D.Conserver) {
      IPtr<TAssociationCardinalDomaine> LCours = Nouveau<TAssociationCardinalDomaine>();
      B->RequetesSubstituts()->CoursDeSubstitutionEntreLesDates(DateDuJour(x), DateDuJour(y),
                                                                LCours.get());
      const TAssociationCardinalDomaine* p = LCours.get();
      s->TransformerCoursDeSubstitutionEnExceptionnels(p);
    }
    s->SupprimerCoursDeSubstitutionEtAnnulationsEntreLesDates(
        DateDuJour(x), DateDuJour(y), TypeCausesAnnulationCours{cacAbsence, cacManuelle});
  }

  void Etiqueter() {
    if (FLibelles.empty()) return;
    for (uint32_t n : NumerosFeries(T)) {
      TypeJourFerie f = T->Article(n);
      const UString l = TUtilitaireTableauVacancesScolaires::GetLibelleDePeriode(
          FLibelles, {f.DateDebut, f.DateFin});
      // A label that differs only by accents or case is left as it stands, and so is that of a
      // period for which the national table gives no label.
      if (l.empty() || ComparerSansAccentsNiCasse(l, f.Libelle) == 0) continue;
      f.Libelle = l;
      T->Modifier(n, f);
    }
  }

  void Repercuter(const TypeDomaine& AAnciennes, const TypeDomaine& ANouvelles) {
    // A single holiday inside a week that stays partly taught changes no complete week, so the
    // frequencies are left alone; the absence conversions below run in either case.
    if (FResultat.SemainesModifiees) {
      B->GestionnaireInvocateurs()
          ->GetInvocateurMultipleType<INotifieurCSCache>()
          ->GetInvocateur()
          ->ApresChamboulementBase();
      ServiceRequis<IServiceGestionFrequences>(B)->MajDomainesFrequencesApresModifSemainesFeriees(
          AAnciennes, ANouvelles, D.Repercuter, D.SupprimerCours, FResultat.DesCoursDepositionnes);
    }
    ServiceRequis<IServiceAbsenceEleve>(B)->ConvertirSuivantJoursOuvresEtFeries(true);
    ServiceRequis<IServiceRetard>(B)->ConvertirSuivantJoursOuvresEtFeries();
    ServiceRequis<IServiceAbsenceInternat>(B)->ConvertirSuivantJoursOuvresEtFeries();
    // Days given back by a removal can be taught again, so missing cancellations may fall due.
    // FRetraits is the list after the locked weeks were taken out, unless forced.
    if (!FRetraits.empty())
      ServiceRequis<IServiceAbsenceRessource>(B)->CreerLesAnnulationsCoursManquantesDues();
  }

  TBaseXiSco* B;
  TXiJourFerie* T;
  const TypeDrapeauxFeries D;
  const TypeTableauVacancesScolaires& FLibelles;
  TIntervalDatetimeDynArray FVerrouillees, FRetraits, FAjouts;
  TypeResultatChangementFeries FResultat;
};

bool ValeurDrapeau(TypeSourceDrapeau ASource, bool ADonne) {
  return ASource == TypeSourceDrapeau::Donne ? ADonne : ASource == TypeSourceDrapeau::Vrai;
}

}  // namespace

namespace changement_jours_feries {

// The rows must follow the order of TypeAppelantFeries: DrapeauxDeLAppelant uses the enumerator's
// value as the index and does not read Appelant. A row out of place would give one caller the
// flags of another.
std::array<TLigneAppelantFeries, 4> Lignes() {
  using enum TypeSourceDrapeau;
  using enum TypeAppelantFeries;
  // Conserver, SupprimerCours, Repercuter, Repercution, Accepter, Forcer.
  return {{{ModifierLesDatesFeriees, Donne, Donne, Donne, Vrai, Donne, Faux},
           {SansRepercutionBase, Faux, Faux, Faux, Faux, Vrai, Donne},
           {AjouterUnFerie, Faux, Donne, Donne, Vrai, Faux, Faux},
           {AjouterUnFerieSansRepercutionCours, Faux, Donne, Vrai, Faux, Faux, Faux}}};
}

}  // namespace changement_jours_feries

const std::array<TLigneAppelantFeries, 4> CAppelantsFeries = changement_jours_feries::Lignes();

// For AjouterUnFerie only SupprimerCours and Repercuter come from ADonnes; a Forcer set there is
// ignored, as the row fixes it to false.
TypeDrapeauxFeries DrapeauxDeLAppelant(TypeAppelantFeries AAppelant,
                                       const TypeDrapeauxFeries& ADonnes) {
  const TLigneAppelantFeries& l = CAppelantsFeries[size_t(AAppelant)];
  return {.Conserver = ValeurDrapeau(l.Conserver, ADonnes.Conserver),
          .SupprimerCours = ValeurDrapeau(l.SupprimerCours, ADonnes.SupprimerCours),
          .Repercuter = ValeurDrapeau(l.Repercuter, ADonnes.Repercuter),
          .Repercution = ValeurDrapeau(l.Repercution, ADonnes.Repercution),
          .Accepter = ValeurDrapeau(l.Accepter, ADonnes.Accepter),
          .Forcer = ValeurDrapeau(l.Forcer, ADonnes.Forcer)};
}

TypeResultatChangementFeries ChangerJoursFeries(TBaseXiSco* ABase,
                                                const TIntervalDatetimeDynArray& ARetraits,
                                                const TIntervalDatetimeDynArray& AAjouts,
                                                const TypeDrapeauxFeries& ADrapeaux,
                                                const TypeTableauVacancesScolaires& ALibelles) {
  return TChangementJoursFeries(ABase, ADrapeaux, ALibelles).Executer(ARetraits, AAjouts);
}

void RegrouperJoursFeries(TBaseXiSco* ABase) {
  TXiJourFerie* t = ABase->XiJourFerie();
  std::vector<uint32_t> LFeries = NumerosFeries(t);
  std::sort(LFeries.begin(), LFeries.end(), [t](uint32_t x, uint32_t y) {
    return t->Article(x).DateDebut.Valeur < t->Article(y).DateDebut.Valeur;
  });
  uint32_t C = 0;
  for (uint32_t n : LFeries) {
    const TypeJourFerie h = t->Article(n);
    // With holidays on days 1 to 3, 4 to 5 and 7, day 4 is not above 3 + 1, so the second joins
    // the first, which becomes 1 to 5; day 7 is above 5 + 1 and starts a new group. The last day
    // of C is read again each time because a merge may have moved it.
    if (!C || JourDe(h.DateDebut) > JourDe(t->Article(C).DateFin) + 1) {
      C = n;
      continue;
    }
    // Deleted before C is extended, as the two would otherwise share a last day, which is a unique
    // key. h is a copy, so its values remain usable.
    t->Supprimer(n);
    TypeJourFerie c = t->Article(C);
    bool LModifie = false;
    // A holiday lying inside C must not shorten it: 1 to 10 followed by 3 to 4 stays 1 to 10.
    if (h.DateFin.Valeur > c.DateFin.Valeur) {
      c.DateFin = h.DateFin;
      LModifie = true;
    }
    if (c.Libelle.empty() && !h.Libelle.empty()) {
      c.Libelle = h.Libelle;
      LModifie = true;
    }
    if (LModifie) t->Modifier(C, c);
  }
}

void BornerJoursFeriesALAnnee(TBaseXiSco* ABase) {
  TXiJourFerie* t = ABase->XiJourFerie();
  const TDateTime LPremiere = DateDuJour(JourDe(ABase->ParametresAnnee()->GetPremiereDate()));
  const TDateTime LDerniere = DateDuJour(JourDe(ABase->ParametresAnnee()->GetDerniereDate()));
  for (uint32_t n : NumerosFeries(t)) {
    TypeJourFerie f = t->Article(n);
    // This test comes first: clipping a holiday wholly outside the year would put its first day
    // after its last.
    if (f.DateFin < LPremiere || f.DateDebut > LDerniere) {
      t->Supprimer(n);
      continue;
    }
    if (f.DateDebut >= LPremiere && f.DateFin <= LDerniere) continue;
    if (f.DateDebut < LPremiere) f.DateDebut = LPremiere;
    if (f.DateFin > LDerniere) f.DateFin = LDerniere;
    t->Modifier(n, f);
  }
}

}  // namespace tessaron
