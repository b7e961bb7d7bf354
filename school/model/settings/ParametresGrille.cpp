// The weekly grid: its description, defaults, derived values and the day and
// place arithmetic.
#include "school/model/settings/ParametresGrille.h"

#include <cmath>
#include <limits>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/noyau/Listes.h"
#include "foundation/serialisation/Mathematique.h"
#include "foundation/serialisation/MethodesValeurs.h"

namespace tessaron {

// The single %d receives the rejected value of FPremierJourSemaine when PremierJour throws.
TS_RESOURCESTRING(RS_PremierJourSemaineIncorrect, u"Premier jour de la semaine incorrect (%d)");
TS_RESOURCESTRING(RS_AucunJourOuvre, u"Aucun jour ouvré dans la grille");

namespace {

using G = TypeGenreParametre;
// LireChamp and EcrireChamp index the arrays directly, so these counts must stay equal to the
// array extents: 7 days, 4 lunch services, 2 half-days.
constexpr TypeIndiceParametre CIndiceJoursOuvresGrille{u"AIndiceJoursOuvres", 7};
constexpr TypeIndiceParametre CIndiceServiceDPGrille{u"AIndiceServiceDP", 4};
constexpr TypeIndiceParametre CJourSemaineGrille{u"AJourSemaine", 7};
constexpr TypeIndiceParametre CDemiJourneeGrille{u"ADemiJournee", 2};

// A row's kind must agree with the type used by LireChamp and EcrireChamp for the same number:
// Cardinal goes with uint32_t, Duree with double, Booleen with bool. The index list gives the
// order of the subscripts, so JoursLibres takes the half-day first, then the day. The closing 1
// and 7 of PremierJourSemaine are its accepted range.
const TypeDescriptionParametre CParametresGrille[] = {
    {_TParametresGrille::NoPlacesParSequence, u"PlacesParSequence", G::Cardinal, {}, true},
    {_TParametresGrille::NoSequencesParJour, u"SequencesParJour", G::Cardinal, {}, true},
    {_TParametresGrille::NoDureeSequence, u"DureeSequence", G::Duree, {}, true},
    {_TParametresGrille::NoPremierJourSemaine,
     u"PremierJourSemaine",
     G::Cardinal,
     {},
     false,
     u"PremierJourSemaine",
     1,
     7},
    {_TParametresGrille::NoJoursOuvres,
     u"JoursOuvres",
     G::Booleen,
     {CIndiceJoursOuvresGrille},
     true,
     u"JOURSOUVRES"},
    {_TParametresGrille::NoActivationDemiPension, u"ActivationDemiPension", G::Booleen},
    {_TParametresGrille::NoActivationRepartitionDemiPension, u"ActivationRepartitionDemiPension",
     G::Booleen},
    {_TParametresGrille::NoDebutDemiPension, u"DebutDemiPension", G::Cardinal},
    {_TParametresGrille::NoFinDemiPension, u"FinDemiPension", G::Cardinal},
    {_TParametresGrille::NoDebutServiceDemiPension,
     u"DebutServiceDemiPension",
     G::Cardinal,
     {CIndiceServiceDPGrille}},
    {_TParametresGrille::NoFinServiceDemiPension,
     u"FinServiceDemiPension",
     G::Cardinal,
     {CIndiceServiceDPGrille}},
    {_TParametresGrille::NoEffectifServiceDemiPension,
     u"EffectifServiceDemiPension",
     G::Cardinal,
     {CIndiceServiceDPGrille}},
    {_TParametresGrille::NoServiceDemiPensionActif,
     u"ServiceDemiPensionActif",
     G::Booleen,
     {CIndiceServiceDPGrille}},
    {_TParametresGrille::NoJoursConcernesDemiPension,
     u"JoursConcernesDemiPension",
     G::Booleen,
     {CJourSemaineGrille}},
    {_TParametresGrille::NoJourneeContinue, u"JourneeContinue", G::Booleen},
    {_TParametresGrille::NoJoursLibres,
     u"JoursLibres",
     G::Booleen,
     {CDemiJourneeGrille, CJourSemaineGrille}},
    {_TParametresGrille::NoAvecHeuresPleinesApresMidi, u"AvecHeuresPleinesApresMidi", G::Booleen},
    {_TParametresGrille::NoGrilleImposeeparKIV, u"GrilleImposeeparKIV", G::Booleen},
    {_TParametresGrille::NoPlaceDemiJourneeAbsence, u"PlaceDemiJourneeAbsence", G::Cardinal},
};

// A duration is a fraction of a day, so 1440 turns it into minutes: 1/24 gives 60 and 1/48 gives
// 30. Rounding to the nearest matters because 1/24 has no exact binary form and truncation could
// lose a minute.
uint32_t MinutesGrille(TypeDuree ADuree) {
  return static_cast<uint32_t>(
      TMethodesMathematique::ReelEnEntier(ArrondiAuPlusProche, static_cast<double>(ADuree) * 1440));
}

}  // namespace

// Resets the whole object before filling it, so nothing from an earlier use survives.
void TypeParametresGrilleNouvelleBase::InitSelonPays(TypePaysDistribution APays) {
  *this = TypeParametresGrilleNouvelleBase{};
  // Only the two counts, sequences per day and places per sequence, are taken from the country's
  // values here; the length, first day and worked days below are the same for any country.
  TypeParametresSelonPays LPays;
  ValeursParDefautSelonPays(LPays, APays);
  SequencesParJour = LPays.SequencesParJourDef;
  PlacesParSequence = LPays.PlacesParSequenceDef;
  // One twenty-fourth of a day, that is 60 minutes.
  DureeSequence = TypeDuree(1.0 / 24);
  PremierJourSemaine = 2;
  // Entries count from the first day of the week, not from Sunday. With PremierJourSemaine at 2,
  // entry 0 is Monday and the false entry 6 is Sunday; another first day would shift the meaning
  // of the whole list.
  JoursOuvres = {true, true, true, true, true, true, false};
}

// The description is built from the table on the first call and then shared by all instances,
// which is why a reference can be returned.
const TypeDescriptionJeu& _TParametresGrille::DescriptionGrille() {
  static const TypeDescriptionJeu LDescription{CParametresGrille};
  return LDescription;
}

// Reads through the numbered parameter instead of touching FJoursOuvres. The type given to
// std::get must be the one LireChamp returns for that number, otherwise std::bad_variant_access is
// thrown.
bool _TParametresGrille::GetJoursOuvres(int32_t AIndiceJoursOuvres) const {
  return std::get<bool>(LireParametre(NoJoursOuvres, {AIndiceJoursOuvres}));
}
uint32_t _TParametresGrille::GetDebutServiceDemiPension(int32_t AIndiceServiceDP) const {
  return std::get<uint32_t>(LireParametre(NoDebutServiceDemiPension, {AIndiceServiceDP}));
}
uint32_t _TParametresGrille::GetFinServiceDemiPension(int32_t AIndiceServiceDP) const {
  return std::get<uint32_t>(LireParametre(NoFinServiceDemiPension, {AIndiceServiceDP}));
}
uint32_t _TParametresGrille::GetEffectifServiceDemiPension(int32_t AIndiceServiceDP) const {
  return std::get<uint32_t>(LireParametre(NoEffectifServiceDemiPension, {AIndiceServiceDP}));
}
bool _TParametresGrille::GetServiceDemiPensionActif(int32_t AIndiceServiceDP) const {
  return std::get<bool>(LireParametre(NoServiceDemiPensionActif, {AIndiceServiceDP}));
}
bool _TParametresGrille::GetJoursConcernesDemiPension(int32_t AJourSemaine) const {
  return std::get<bool>(LireParametre(NoJoursConcernesDemiPension, {AJourSemaine}));
}
// The subscripts go half-day first, then day, in the order of the description row and of
// FJoursLibres[i[0]][i[1]]. Swapping them would still compile.
bool _TParametresGrille::GetJoursLibres(int32_t ADemiJournee, int32_t AJourSemaine) const {
  return std::get<bool>(LireParametre(NoJoursLibres, {ADemiJournee, AJourSemaine}));
}

// Returns one stored field as a variant. The subscripts in i are read only for array parameters,
// and without a bounds check here, so they must already be in range.
TypeValeurParametre _TParametresGrille::LireChamp(int32_t ANumero, const int32_t* i) const {
  switch (ANumero) {
    case NoPlacesParSequence:
      return FPlacesParSequence;
    case NoSequencesParJour:
      return FSequencesParJour;
    // A duration travels as a plain double; EcrireChamp rebuilds the TypeDuree from it.
    case NoDureeSequence:
      return static_cast<double>(FDureeSequence);
    case NoPremierJourSemaine:
      return FPremierJourSemaine;
    case NoJoursOuvres:
      return FJoursOuvres[i[0]];
    case NoActivationDemiPension:
      return FActivationDemiPension;
    case NoActivationRepartitionDemiPension:
      return FActivationRepartitionDemiPension;
    case NoDebutDemiPension:
      return FDebutDemiPension;
    case NoFinDemiPension:
      return FFinDemiPension;
    case NoDebutServiceDemiPension:
      return FDebutServiceDemiPension[i[0]];
    case NoFinServiceDemiPension:
      return FFinServiceDemiPension[i[0]];
    case NoEffectifServiceDemiPension:
      return FEffectifServiceDemiPension[i[0]];
    case NoServiceDemiPensionActif:
      return FServiceDemiPensionActif[i[0]];
    case NoJoursConcernesDemiPension:
      return FJoursConcernesDemiPension[i[0]];
    case NoJourneeContinue:
      return FJourneeContinue;
    case NoJoursLibres:
      return FJoursLibres[i[0]][i[1]];
    case NoAvecHeuresPleinesApresMidi:
      return FAvecHeuresPleinesApresMidi;
    case NoGrilleImposeeparKIV:
      return FGrilleImposeeparKIV;
    case NoPlaceDemiJourneeAbsence:
      return FPlaceDemiJourneeAbsence;
    // An unknown number yields a bool, so a caller asking std::get for another type would get an
    // exception.
    default:
      return false;
  }
}

// Counterpart of LireChamp: a new parameter needs a case in both, with the same type. A value of
// the wrong type makes std::get throw before the field is assigned. Derived values are not
// refreshed here; that is the work of CalculerValeursDerivees.
void _TParametresGrille::EcrireChamp(int32_t ANumero, const int32_t* i,
                                     const TypeValeurParametre& v) {
  switch (ANumero) {
    case NoPlacesParSequence:
      FPlacesParSequence = std::get<uint32_t>(v);
      break;
    case NoSequencesParJour:
      FSequencesParJour = std::get<uint32_t>(v);
      break;
    case NoDureeSequence:
      FDureeSequence = TypeDuree(std::get<double>(v));
      break;
    case NoPremierJourSemaine:
      FPremierJourSemaine = std::get<uint32_t>(v);
      break;
    case NoJoursOuvres:
      FJoursOuvres[i[0]] = std::get<bool>(v);
      break;
    case NoActivationDemiPension:
      FActivationDemiPension = std::get<bool>(v);
      break;
    case NoActivationRepartitionDemiPension:
      FActivationRepartitionDemiPension = std::get<bool>(v);
      break;
    case NoDebutDemiPension:
      FDebutDemiPension = std::get<uint32_t>(v);
      break;
    case NoFinDemiPension:
      FFinDemiPension = std::get<uint32_t>(v);
      break;
    case NoDebutServiceDemiPension:
      FDebutServiceDemiPension[i[0]] = std::get<uint32_t>(v);
      break;
    case NoFinServiceDemiPension:
      FFinServiceDemiPension[i[0]] = std::get<uint32_t>(v);
      break;
    case NoEffectifServiceDemiPension:
      FEffectifServiceDemiPension[i[0]] = std::get<uint32_t>(v);
      break;
    case NoServiceDemiPensionActif:
      FServiceDemiPensionActif[i[0]] = std::get<bool>(v);
      break;
    case NoJoursConcernesDemiPension:
      FJoursConcernesDemiPension[i[0]] = std::get<bool>(v);
      break;
    case NoJourneeContinue:
      FJourneeContinue = std::get<bool>(v);
      break;
    case NoJoursLibres:
      FJoursLibres[i[0]][i[1]] = std::get<bool>(v);
      break;
    case NoAvecHeuresPleinesApresMidi:
      FAvecHeuresPleinesApresMidi = std::get<bool>(v);
      break;
    case NoGrilleImposeeparKIV:
      FGrilleImposeeparKIV = std::get<bool>(v);
      break;
    case NoPlaceDemiJourneeAbsence:
      FPlaceDemiJourneeAbsence = std::get<uint32_t>(v);
      break;
    // An unknown number leaves the object unchanged.
    default:
      break;
  }
}

// Writes the twelve derived values without names or count, so their position alone identifies
// them. DeserialiserDerivees must read them in exactly this order.
void _TParametresGrille::SerialiserDerivees(IFormatter* f, TCustomFormatSerialisation* s) {
  const auto& d = FDerivees;
  for (uint32_t v : {d.JoursParSemaine, d.PlacesParJour, d.PlacesParJourMoins1})
    TMethodesCardinal::Serialiser(v, f, s);
  // The place length is the one real among cardinals and sits in fourth position, which is why the
  // cardinals are written in two groups.
  TMethodesReal::Serialiser(static_cast<double>(d.DureePlace), f, s);
  for (uint32_t v : {d.JoursParSemaineMoins1, d.PlacesParSemaine, d.PlacesParSemaineMoins1,
                     d.BitsetsParSemaineMoins1, d.BitsetsParSemaine, d.DureeSequenceEnMinutes,
                     d.DureePlaceEnMinutes, d.PlacesParSemaineComplete})
    TMethodesCardinal::Serialiser(v, f, s);
}

// Reads into a local structure first. If a read throws halfway, FDerivees keeps its previous,
// coherent content.
void _TParametresGrille::DeserialiserDerivees(IFormatter* f, TCustomFormatSerialisation* s) {
  TypeDeriveesGrille d;
  // The list holds pointers so that the loop can fill the members in the order in which they were
  // written.
  for (uint32_t* v : {&d.JoursParSemaine, &d.PlacesParJour, &d.PlacesParJourMoins1})
    *v = TMethodesCardinal::Deserialiser(f, s);
  d.DureePlace = TypeDuree(TMethodesReal::Deserialiser(f, s));
  for (uint32_t* v : {&d.JoursParSemaineMoins1, &d.PlacesParSemaine, &d.PlacesParSemaineMoins1,
                      &d.BitsetsParSemaineMoins1, &d.BitsetsParSemaine, &d.DureeSequenceEnMinutes,
                      &d.DureePlaceEnMinutes, &d.PlacesParSemaineComplete})
    *v = TMethodesCardinal::Deserialiser(f, s);
  FDerivees = d;
}

// Recomputes the derived values from the stored ones. For example, 10 sequences of 2 places over 5
// worked days give 20 places per day and 100 per week; with one-hour sequences a place lasts 30
// minutes.
void TParametresGrille::CalculerValeursDerivees() {
  // Starts from the current values because the block below may be skipped; what it does not
  // compute then stays as it was.
  TypeDeriveesGrille d = FDerivees;
  d.JoursParSemaine = 0;
  for (bool b : FJoursOuvres) d.JoursParSemaine += b ? 1 : 0;
  // The three factors must be non-zero: a zero would divide by zero for DureePlace, or wrap the
  // unsigned "minus 1" values round to 4294967295. In that case only JoursParSemaine is updated.
  if (FSequencesParJour != 0 && FPlacesParSequence != 0 && d.JoursParSemaine != 0) {
    d.PlacesParJour = FSequencesParJour * FPlacesParSequence;
    d.PlacesParJourMoins1 = d.PlacesParJour - 1;
    d.DureePlace = FDureeSequence / static_cast<double>(FPlacesParSequence);
    d.JoursParSemaineMoins1 = d.JoursParSemaine - 1;
    d.PlacesParSemaine = d.PlacesParJour * d.JoursParSemaine;
    d.PlacesParSemaineMoins1 = d.PlacesParSemaine - 1;
    // Index of the 32-bit word that holds bit number PlacesParSemaine: 100 places give 100 / 32 =
    // 3, hence 4 words in the next line.
    d.BitsetsParSemaineMoins1 =
        static_cast<uint32_t>(static_cast<int32_t>(d.PlacesParSemaine) / 32);
    d.BitsetsParSemaine = d.BitsetsParSemaineMoins1 + 1;
    d.DureeSequenceEnMinutes = MinutesGrille(FDureeSequence);
    d.DureePlaceEnMinutes = MinutesGrille(d.DureePlace);
    // Counts all seven days, worked or not: 20 places per day give 140 here against 100 for a
    // five-day week.
    d.PlacesParSemaineComplete = d.PlacesParJour * 7;
  }
  // An unchanged result leaves without calling DebuterModification, so recalculating twice in a
  // row does not open a modification for nothing. When something did change, the call comes before
  // the assignment.
  if (d == FDerivees) return;
  DebuterModification();
  FDerivees = d;
}

void TParametresGrille::InitialiserValeursParDefaut() {
  TypeParametresGrilleNouvelleBase LGrille;
  // Without an argument the country is the one returned by GetPaysDistribution.
  LGrille.InitSelonPays();
  InitialiserDepuisGrille(LGrille);
}

// The order of the steps matters: the lunch break needs the derived place length, and the absence
// boundary needs the lunch break.
void TParametresGrille::InitialiserDepuisGrille(const TypeParametresGrilleNouvelleBase& AGrille) {
  FSequencesParJour = AGrille.SequencesParJour;
  FPlacesParSequence = AGrille.PlacesParSequence;
  FDureeSequence = AGrille.DureeSequence;
  FPremierJourSemaine = AGrille.PremierJourSemaine;
  FJoursOuvres = AGrille.JoursOuvres;
  // Must come after the five assignments above and before the lines below, which read
  // JoursParSemaine, PlacesParJour and DureePlace from FDerivees.
  CalculerValeursDerivees();
  // These flags go by rank among the worked days, not by day index: six worked days set ranks 0 to
  // 5 and clear rank 6, wherever the day off lies.
  for (uint32_t i = 0; i < 7; ++i) FJoursConcernesDemiPension[i] = i < FDerivees.JoursParSemaine;
  // Cleared before InitialiserDemiPension, which tests it first and would otherwise place no
  // break. That call may set it to true again.
  FJourneeContinue = false;
  InitialiserDemiPension(true);
  // The afternoon begins, for absences, at the first place after the break. On a continuous day
  // this equals PlacesParJour, so no place of the day reaches it.
  FPlaceDemiJourneeAbsence = FFinDemiPension;
  TypeParametresSelonPays LPays;
  ValeursParDefautSelonPays(LPays);
  FJoursLibres = LPays.JoursLibresDef;
  FAvecHeuresPleinesApresMidi = false;
  FGrilleImposeeparKIV = false;
}

// Places a break of one sequence about four hours after the start of the day, then resets the four
// services around it. On a continuous day, start and end are both PlacesParJour, an empty break
// after the last place.
void TParametresGrille::InitialiserDemiPension(bool APremiereTentative) {
  const uint32_t LPlacesParJour = FDerivees.PlacesParJour;
  if (FJourneeContinue) {
    FDebutDemiPension = FFinDemiPension = LPlacesParJour;
  } else if (!(FDerivees.DureePlace > 0)) {
    // No place length yet: the break cannot be placed.
    FJourneeContinue = true;
    FDebutDemiPension = FFinDemiPension = LPlacesParJour;
  } else {
    // One sixth of a day is four hours, so x is the number of places in four hours. With 90-minute
    // places x is about 2.67.
    const double x = (1.0 / 6) / static_cast<double>(FDerivees.DureePlace);
    const double LEntier = std::trunc(x);
    // Rounds up to a whole place, so the break never starts before the four hours are over: 2.67
    // becomes 3.
    FDebutDemiPension = static_cast<uint32_t>(LEntier) + (x > LEntier ? 1 : 0);
    // The break would start after the last place. The first attempt switches to a continuous day
    // and runs again; the second call takes the first branch, so the recursion stops there.
    if (FDebutDemiPension >= LPlacesParJour) {
      if (APremiereTentative) {
        FJourneeContinue = true;
        InitialiserDemiPension(false);
        // The nested call has already filled the break and the services, so nothing is left to do.
        return;
      }
      // Reached when the caller passed false: the break is put on the last sequence of the day
      // instead. With 8 places per day and 2 per sequence it starts at place 6.
      FDebutDemiPension = LPlacesParJour - FPlacesParSequence;
    }
    // The end is exclusive, the first place after the break: a start of 4 with 2 places per
    // sequence gives 6.
    FFinDemiPension = FDebutDemiPension + FPlacesParSequence;
  }
  FActivationDemiPension = FActivationRepartitionDemiPension = false;
  // All four services start with the break, last one place, and are empty and inactive.
  for (size_t i = 0; i < 4; ++i) {
    FDebutServiceDemiPension[i] = FDebutDemiPension;
    FFinServiceDemiPension[i] = FDebutDemiPension + 1;
    FEffectifServiceDemiPension[i] = 0;
    FServiceDemiPensionActif[i] = false;
  }
}

// The braces fill AInfo by position, and all its members are uint32_t. A change of order in
// TypeInfoGrilleCalcul would compile and silently mix up the values.
void TParametresGrille::GetInfoGrilleCalcul(TypeInfoGrilleCalcul& AInfo) const {
  const auto& d = FDerivees;
  AInfo = {d.JoursParSemaine,  d.JoursParSemaineMoins1,  FSequencesParJour,
           FPlacesParSequence, d.PlacesParJour,          d.PlacesParJourMoins1,
           d.PlacesParSemaine, d.PlacesParSemaineMoins1, d.BitsetsParSemaineMoins1,
           d.BitsetsParSemaine};
}

const TypeServiceDemiPension& TypeInfosDemiPension::Service(int32_t AService) const {
  // The negative test comes first because the cast to size_t below would turn -1 into a huge
  // index.
  if (AService < 0 || AService >= static_cast<int32_t>(Services.size()))
    ErreurVerificationEtendue();
  return Services[static_cast<size_t>(AService)];
}

void TParametresGrille::GetParametresDemiPension(TypeInfosDemiPension& AInfos) const {
  // Clears whatever the caller's structure held before it is filled.
  AInfos = TypeInfosDemiPension{};
  AInfos.ActivationDemiPension = FActivationDemiPension;
  AInfos.ActivationRepartitionDemiPension = FActivationRepartitionDemiPension;
  AInfos.DebutDemiPension = FDebutDemiPension;
  AInfos.FinDemiPension = FFinDemiPension;
  for (size_t i = 0; i < 4; ++i)
    AInfos.Services[i] = {FDebutServiceDemiPension[i], FFinServiceDemiPension[i],
                          FEffectifServiceDemiPension[i], FServiceDemiPensionActif[i]};
}

// The field is 0 until defaults or stored values are set, and the modular arithmetic of the
// callers would then give plausible but wrong days. An exception is raised instead.
int32_t TParametresGrille::PremierJour() const {
  if (FPremierJourSemaine < 1 || FPremierJourSemaine > 7)
    throw ERangeError(Format(RS_PremierJourSemaineIncorrect, {FPremierJourSemaine}));
  return static_cast<int32_t>(FPremierJourSemaine);
}

// With Monday first (p = 2), Monday 2 gives 0 and Sunday 1 gives 1 - 2 + 7 = 6.
int32_t TParametresGrille::IndiceJourDeJourSemaine(int32_t AJourSemaine) const {
  const int32_t p = PremierJour();
  return AJourSemaine < p ? AJourSemaine - p + 7 : AJourSemaine - p;
}

// Inverse of IndiceJourDeJourSemaine for indexes 0 to 6. With Monday first, index 5 gives 7
// (Saturday) and index 6 gives 8, brought back to 1 (Sunday).
int32_t TParametresGrille::JourSemaineDIndice(int32_t AIndice) const {
  const int32_t j = AIndice + PremierJour();
  return j >= 8 ? j - 7 : j;
}

int32_t TParametresGrille::IndiceJourDeDate(TDateTime ADate) const {
  return IndiceJourDeJourSemaine(JourDeLaSemaine(ADate));
}

bool TParametresGrille::EstJourOuvreDate(TDateTime ADate) const {
  const int32_t i = IndiceJourDeDate(ADate);
  return i >= 0 && i < 7 && FJoursOuvres[static_cast<size_t>(i)];
}

// Counts worked days strictly after ADate. With Monday to Saturday worked, Saturday plus 1 skips
// Sunday and gives Monday. Whole days are added, so the time of day is kept.
TDateTime TParametresGrille::AjouterJoursOuvres(TDateTime ADate, int32_t ANombre) const {
  // Zero or a negative number returns the date as it is, even when it falls on a day off.
  if (ANombre <= 0) return ADate;
  bool LUnOuvre = false;
  for (bool b : FJoursOuvres) LUnOuvre = LUnOuvre || b;
  // With no worked day the inner while below would never end.
  if (!LUnOuvre) throw ERangeError(Format(RS_AucunJourOuvre, {}));
  double d = ADate;
  for (int32_t k = 0; k < ANombre; ++k) {
    d += 1;
    while (!EstJourOuvreDate(d)) d += 1;
  }
  return d;
}

TDateTime TParametresGrille::DebutSemaineDeDate(TDateTime ADate) const {
  // The difference may go down to -6, and % keeps the sign in C++, hence the + 7. With Monday
  // first, a Sunday gives (1 - 2 + 7) % 7 = 6 days back.
  const int32_t LEcart = (JourDeLaSemaine(ADate) - PremierJour() + 7) % 7;
  return ADate - LEcart;
}

TDateTime TParametresGrille::FinSemaineDeDate(TDateTime ADate) const {
  // The last day is the one before the first, with 7 standing in for 0 when the week starts on
  // Sunday.
  const int32_t LDernier = PremierJour() == 1 ? 7 : PremierJour() - 1;
  // With Monday first, a Wednesday (4) gives (1 - 4 + 7) % 7 = 4 days forward, to Sunday.
  const int32_t LEcart = (LDernier - JourDeLaSemaine(ADate) + 7) % 7;
  return ADate + LEcart;
}

int32_t TParametresGrille::DernierIndiceJourOuvre() const {
  for (int32_t i = 6; i >= 0; --i)
    if (FJoursOuvres[static_cast<size_t>(i)]) return i;
  return -1;
}

// Index 0 is not examined, so the result is the zero-based rank of a worked day when the first day
// of the week is itself worked. With only index 2 off, index 4 gives 4 - 1 = 3. The i < 7 test
// keeps a larger argument inside the array.
int32_t TParametresGrille::NombreJoursOuvresAvant(int32_t ANombre) const {
  int32_t r = ANombre;
  for (int32_t i = 1; i <= ANombre && i < 7; ++i)
    if (!FJoursOuvres[static_cast<size_t>(i)]) --r;
  return r;
}

int32_t TParametresGrille::RangJourOuvre(int32_t AIndice, bool& AOuvre) const {
  AOuvre = AIndice >= 0 && AIndice < 7 && FJoursOuvres[static_cast<size_t>(AIndice)];
  return AOuvre ? NombreJoursOuvresAvant(AIndice) : -1;
}

int32_t TParametresGrille::RangJourOuvreDeDate(TDateTime ADate) const {
  return NombreJoursOuvresAvant(IndiceJourDeDate(ADate));
}

// Ranks start at 0. With index 2 off, rank 2 is found at index 3.
int32_t TParametresGrille::IndiceNiemeJourOuvre(int32_t ANieme) const {
  int32_t n = -1;
  // The && matters: n advances on worked days alone, because ++n is not evaluated for the others.
  for (int32_t i = 0; i < 7; ++i)
    if (FJoursOuvres[static_cast<size_t>(i)] && ++n == ANieme) return i;
  // Fallback when the rank is negative or past the last worked day.
  return static_cast<int32_t>(FDerivees.JoursParSemaine);
}

int32_t TParametresGrille::JourSemaineNiemeJourOuvre(int32_t ANieme) const {
  return JourSemaineDIndice(IndiceNiemeJourOuvre(ANieme));
}

// Counts both end dates. Whole weeks are counted by multiplication, so the loop runs over at most
// the last seven days, however long the period.
int32_t TParametresGrille::NombreJoursOuvresEntreDates(TDateTime APremiere,
                                                       TDateTime ADerniere) const {
  if (APremiere > ADerniere) return 0;
  const int32_t w = (static_cast<int32_t>(std::trunc(ADerniere.Valeur)) -
                     static_cast<int32_t>(std::trunc(APremiere.Valeur))) /
                    7;
  // Any seven consecutive days hold JoursParSemaine worked days, whatever the day they start on.
  // This relies on FDerivees being up to date.
  int32_t r = w * static_cast<int32_t>(FDerivees.JoursParSemaine);
  // From day 1 to day 10 the gap is 9, so w is 1: days 1 to 7 are covered above and the loop tests
  // days 8, 9 and 10.
  for (double d = APremiere + 7.0 * w; d <= ADerniere; d += 1)
    if (EstJourOuvreDate(d)) ++r;
  return r;
}

// The quotient is the day and the remainder the place in that day. With 8 places per day, place 21
// is day 2, place 5; if FPlaceDemiJourneeAbsence is 5, the afternoon flag of day 2 is read.
bool TParametresGrille::EstDemiJourneeLibrePlace(uint32_t APlace) const {
  const uint32_t ppj = FDerivees.PlacesParJour;
  if (ppj == 0 || APlace / ppj >= 7) return false;
  const uint32_t q = APlace % ppj;
  return FJoursLibres[q >= FPlaceDemiJourneeAbsence
                          ? RangDemiJournee(TypeDemiJournee::ApresMidi)
                          : RangDemiJournee(TypeDemiJournee::Matin)][APlace / ppj];
}

// Splits the day by the lunch break, not by FPlaceDemiJourneeAbsence. With a break on places 4 and
// 5 and the morning alone free, places 0 to 3 are free and the rest are not; the break itself is
// free when both halves are.
bool TParametresGrille::EstPlaceLibre(uint32_t APlace) const {
  const uint32_t ppj = FDerivees.PlacesParJour;
  if (ppj == 0 || APlace / ppj >= 7) return false;
  const uint32_t d = APlace / ppj;
  const uint32_t q = APlace % ppj;
  const bool LMatin = FJoursLibres[RangDemiJournee(TypeDemiJournee::Matin)][d];
  const bool LApresMidi = FJoursLibres[RangDemiJournee(TypeDemiJournee::ApresMidi)][d];
  return (q < FDebutDemiPension && LMatin) || (q >= FFinDemiPension && LApresMidi) ||
         (LMatin && LApresMidi);
}

int32_t TParametresGrille::NombrePlacesDansDuree(TypeDuree ADuree) const {
  // A zero place length would be a zero divisor; the answer is then the largest int32_t.
  if (FDerivees.DureePlace == 0.0) return std::numeric_limits<int32_t>::max();
  return TypeDuree::Div(ADuree, FDerivees.DureePlace);
}

// Stops at the number of worked days, so flags beyond the last rank are ignored even if set. Six
// worked days, all concerned, give bits 0 to 5, that is 63.
TypeJoursSemaine TParametresGrille::JoursConcernesDemiPensionEnEnsemble() const {
  TypeJoursSemaine r = 0;
  for (uint32_t i = 0; i < FDerivees.JoursParSemaine && i < 7; ++i)
    if (FJoursConcernesDemiPension[i]) r = static_cast<TypeJoursSemaine>(r | (1u << i));
  return r;
}

}  // namespace tessaron
