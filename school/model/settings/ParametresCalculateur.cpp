// The calculator settings: their description, defaults, typed getters and
// setters, and the number form of the diagnostics not to apply.
#include "school/model/settings/ParametresCalculateur.h"

namespace tessaron {

namespace {

using GCalc = TypeGenreParametre;
// The second value is the number of positions. With no third value the index starts at 0, so the
// two positions are ttoProfs (0) and ttoClasses (1), the rows of FChoixOptim.
constexpr TypeIndiceParametre CTypeOptimCalc{u"ATypeOptim", 2};
// Orders run 1..3 and multi-calculation criteria 1..9.
constexpr TypeIndiceParametre COrdreCalc{u"AOrdre", 3, 1};
// Shared by the four relaxation parameters, so one constant sizes both this index and their
// arrays. It starts at 0, like the enumerators of TypeGenreAssouplissement.
constexpr TypeIndiceParametre CAssouplissementCalc{u"AGenre", KNombreAssouplissements};
// 11 is the number of enumerators in TypeGenreOption, Esthetique (0) to TrouQuinzaine (10). It is
// written out by hand, so it has to follow any change to that enumeration.
constexpr TypeIndiceParametre CGenreOptionCalc{u"AGenre", 11};
// Starts at 1 like AOrdre: criteria 1..9 are what callers pass, and slots 0..8 are what the three
// bounds arrays hold.
constexpr TypeIndiceParametre CCritereMultiCalc{u"AGenre", KNombreCriteresMultiCalcul, 1};

using TCalc = TParametresCalculateur;
// One row per parameter, in the order of the No... numbers: the number, the recorded name, the
// kind of value and, where there are any, the indices. The last two values of the longer rows are
// the accepted range, for example 0..127 for JourneesAIgnorer and tcoDJLibres..tcoAucun (0..3) for
// ChoixOptim. The kind has to match what LireChamp returns and EcrireChamp extracts: Booleen is
// bool, Integer int32_t, Cardinal uint32_t and Int64 int64_t.
const TypeDescriptionParametre CParametresCalculateur[] = {
    {TCalc::NoRegrouperAutourDemiPension, u"RegrouperAutourDemiPension", GCalc::Booleen},
    {TCalc::NoOptionsCalculQuinzaines,
     u"OptionsCalculQuinzaines",
     GCalc::Cardinal,
     {},
     false,
     nullptr,
     0,
     TMethodesOptionsCalculQuinzaines::Masque()},
    {TCalc::NoRepartitionServicesDP, u"RepartitionServicesDP", GCalc::Booleen},
    {TCalc::NoRegroupementRencontres,
     u"RegroupementRencontres",
     GCalc::Cardinal,
     {},
     false,
     nullptr,
     0,
     TMethodesRegroupementRencontre::Masque()},
    {TCalc::NoJourneesAIgnorer,
     u"JourneesAIgnorer",
     GCalc::Cardinal,
     {},
     false,
     nullptr,
     0,
     TMethodesJoursSemaine::Masque()},
    {TCalc::NoMaxContraintesParRessource, u"MaxContraintesParRessource", GCalc::Cardinal},
    {TCalc::NoIndispANePasAppliquer, u"IndispANePasAppliquer", GCalc::Int64},
    {TCalc::NoViolationsActives, u"ViolationsActives", GCalc::Booleen},
    {TCalc::NoEtalerCoursSurSemaineOptim, u"EtalerCoursSurSemaineOptim", GCalc::Booleen},
    {TCalc::NoAutoriserDepassementSeuils, u"AutoriserDepassementSeuils", GCalc::Booleen},
    {TCalc::NoChoixOptim,
     u"ChoixOptim",
     GCalc::Integer,
     {CTypeOptimCalc, COrdreCalc},
     false,
     nullptr,
     tcoDJLibres,
     tcoAucun},
    {TCalc::NoInfosPoidsLimiteMatin, u"InfosPoidsLimiteMatin", GCalc::Integer},
    {TCalc::NoInfosPoidsLimiteJournee, u"InfosPoidsLimiteJournee", GCalc::Integer},
    {TCalc::NoInfosPoidsLimiteApMidi, u"InfosPoidsLimiteApMidi", GCalc::Integer},
    {TCalc::NoAssouplissementActif,
     u"AssouplissementActif",
     GCalc::Booleen,
     {CAssouplissementCalc}},
    {TCalc::NoAssouplissementNbViolations,
     u"AssouplissementNbViolations",
     GCalc::Integer,
     {CAssouplissementCalc}},
    {TCalc::NoAssouplissementSeuil1,
     u"AssouplissementSeuil1",
     GCalc::Integer,
     {CAssouplissementCalc}},
    {TCalc::NoAssouplissementSeuil2,
     u"AssouplissementSeuil2",
     GCalc::Integer,
     {CAssouplissementCalc}},
    {TCalc::NoOptionsCalcul, u"OptionsCalcul", GCalc::Integer, {CGenreOptionCalc}},
    {TCalc::NoBornesMultiCalculDebut,
     u"BornesMultiCalculDebut",
     GCalc::Integer,
     {CCritereMultiCalc}},
    {TCalc::NoBornesMultiCalculFin, u"BornesMultiCalculFin", GCalc::Integer, {CCritereMultiCalc}},
    {TCalc::NoBornesMultiCalculPas, u"BornesMultiCalculPas", GCalc::Integer, {CCritereMultiCalc}},
    {TCalc::NoIncompatibiliteMatiere2jours, u"IncompatibiliteMatiere2jours", GCalc::Booleen},
};

// Bit k of the stored Int64 is KDiagnosticsStockes[k].
constexpr TypeDiagnostic KDiagnosticsStockes[] = {
    DiagIndisponibiliteSoupleClasse, DiagIndisponibiliteSoupleProf, DiagIndisponibiliteSoupleSalle,
    DiagIndisponibiliteSoupleCours, DiagRecreation};

}  // namespace

// Walks the table, not the set, so a member without a bit is dropped silently. A set of
// DiagIndisponibiliteSoupleProf, DiagRecreation and DiagOccupe gives 2 + 16 = 18.
int64_t TMethodesDiagnosticsANePasAppliquer::EnsembleEnInt64(const TypeDiagnostics& AEnsemble) {
  int64_t r = 0;
  // The position in the table decides the bit, not the enumerator's value:
  // DiagIndisponibiliteSoupleClasse is 29 and has bit 0, DiagRecreation is 20 and has bit 4.
  // Reordering the table would change the meaning of numbers already recorded.
  for (size_t k = 0; k < std::size(KDiagnosticsStockes); ++k)
    if (AEnsemble.Contient(KDiagnosticsStockes[k])) r |= int64_t(1) << k;
  // With five entries the mask removes nothing. A sixth entry would be lost here until Masque()
  // grew from 31 to 63.
  return r & Masque();
}

// Inverse of EnsembleEnInt64 for the storable members. 0 gives a set with none of them.
TypeDiagnostics TMethodesDiagnosticsANePasAppliquer::Int64EnEnsemble(int64_t AValeur) {
  // Bits above the fifth are ignored rather than refused: 50 (32 + 16 + 2) is read as 18, and -1
  // gives all five members.
  const int64_t v = AValeur & Masque();
  TypeDiagnostics r;
  for (size_t k = 0; k < std::size(KDiagnosticsStockes); ++k)
    if ((v >> k) & 1) r.Inclure(KDiagnosticsStockes[k]);
  return r;
}

// Built on the first call and shared by every set of this class. The local static lives until the
// program ends, so the returned reference can be kept.
const TypeDescriptionJeu& TParametresCalculateur::DescriptionCalculateur() {
  static const TypeDescriptionJeu LDescription{CParametresCalculateur};
  return LDescription;
}

// Reads through LireParametre rather than from FChoixOptim, so that both indices are checked
// against the description first. AOrdre is passed as the caller gave it, counted from 1.
TypeChoixOptim TParametresCalculateur::GetChoixOptim(TypeTypeOptim ATypeOptim,
                                                     TypeOrdreOptim AOrdre) const {
  // std::get needs the exact alternative and throws if the value holds another, hence int32_t
  // first and the enumeration afterwards.
  return static_cast<TypeChoixOptim>(
      std::get<int32_t>(LireParametre(NoChoixOptim, {static_cast<int32_t>(ATypeOptim), AOrdre})));
}
// The enumerator becomes a plain int32_t index because indices travel as numbers. The other
// relaxation getters follow the same path, each with its own parameter number.
bool TParametresCalculateur::GetAssouplissementActif(TypeGenreAssouplissement AGenre) const {
  return std::get<bool>(LireParametre(NoAssouplissementActif, {static_cast<int32_t>(AGenre)}));
}
int32_t TParametresCalculateur::GetAssouplissementNbViolations(
    TypeGenreAssouplissement AGenre) const {
  return std::get<int32_t>(
      LireParametre(NoAssouplissementNbViolations, {static_cast<int32_t>(AGenre)}));
}
int32_t TParametresCalculateur::GetAssouplissementSeuil1(TypeGenreAssouplissement AGenre) const {
  return std::get<int32_t>(LireParametre(NoAssouplissementSeuil1, {static_cast<int32_t>(AGenre)}));
}
int32_t TParametresCalculateur::GetAssouplissementSeuil2(TypeGenreAssouplissement AGenre) const {
  return std::get<int32_t>(LireParametre(NoAssouplissementSeuil2, {static_cast<int32_t>(AGenre)}));
}
// Reads one weight with the index checked. GetOptionsCalculTableau copies the whole table from the
// field instead.
int32_t TParametresCalculateur::GetOptionsCalcul(TypeGenreOption AGenre) const {
  return std::get<int32_t>(LireParametre(NoOptionsCalcul, {static_cast<int32_t>(AGenre)}));
}
// AGenre is already an int32_t counted from 1, so it goes through without a cast or a subtraction:
// criterion 9 is read from slot 8.
int32_t TParametresCalculateur::GetBornesMultiCalculDebut(
    TypeOrdreCriteresMultiCalcul AGenre) const {
  return std::get<int32_t>(LireParametre(NoBornesMultiCalculDebut, {AGenre}));
}
int32_t TParametresCalculateur::GetBornesMultiCalculFin(TypeOrdreCriteresMultiCalcul AGenre) const {
  return std::get<int32_t>(LireParametre(NoBornesMultiCalculFin, {AGenre}));
}
int32_t TParametresCalculateur::GetBornesMultiCalculPas(TypeOrdreCriteresMultiCalcul AGenre) const {
  return std::get<int32_t>(LireParametre(NoBornesMultiCalculPas, {AGenre}));
}

// Order o fills slot o - 1, so APriorites[0] is the first priority. An invalid ATypeOptim fails on
// the first read, before anything has been written to APriorites.
void TParametresCalculateur::GetPrioritesOptimisation(TypeTypeOptim ATypeOptim,
                                                      TypePrioritesOptimisation& APriorites) const {
  for (int32_t o = 1; o <= 3; ++o)
    APriorites[static_cast<size_t>(o - 1)] = GetChoixOptim(ATypeOptim, o);
}

// The value travels as int32_t, the alternative that EcrireChamp extracts for this parameter
// before casting it back to TypeChoixOptim.
void TParametresCalculateur::SetChoixOptim(TypeTypeOptim ATypeOptim, TypeOrdreOptim AOrdre,
                                           TypeChoixOptim A) {
  ModifierParametre(NoChoixOptim, {static_cast<int32_t>(ATypeOptim), AOrdre},
                    static_cast<int32_t>(A));
}
// The three bounds are independent parameters. Nothing in these setters compares the start with
// the end or looks at the step.
void TParametresCalculateur::SetBornesMultiCalculDebut(TypeOrdreCriteresMultiCalcul AGenre,
                                                       int32_t A) {
  ModifierParametre(NoBornesMultiCalculDebut, {AGenre}, A);
}
void TParametresCalculateur::SetBornesMultiCalculFin(TypeOrdreCriteresMultiCalcul AGenre,
                                                     int32_t A) {
  ModifierParametre(NoBornesMultiCalculFin, {AGenre}, A);
}
void TParametresCalculateur::SetBornesMultiCalculPas(TypeOrdreCriteresMultiCalcul AGenre,
                                                     int32_t A) {
  ModifierParametre(NoBornesMultiCalculPas, {AGenre}, A);
}

// Assigns the fields directly instead of calling ModifierParametre for each one. The country
// decides the weights, RegrouperAutourDemiPension and EtalerCoursSurSemaineOptim; the other values
// assigned here are the same for every country.
void TParametresCalculateur::InitialiserSelonPays(TypePaysDistribution APays) {
  TypeParametresSelonPays LPays;
  ValeursParDefautSelonPays(LPays, APays);
  FOptionsCalcul = LPays.OptionsCalculDef;
  // Must come after the copy of the country's table, which would otherwise bring its own value
  // back. This weight starts at 0 whatever the country.
  FOptionsCalcul[static_cast<size_t>(TypeGenreOption::DemiHeureStupide)] = 0;
  FRegrouperAutourDemiPension = LPays.RegrouperAutourDemiPensionDef;
  FEtalerCoursSurSemaineOptim = LPays.EtalerCoursSurSemaineDef;
  FOptionsCalculQuinzaines = {};
  FJourneesAIgnorer = 0;
  FRegroupementRencontres = {rrResponsables};
  FRepartitionServicesDP = true;
  FMaxContraintesParRessource = 0;
  FViolationsActives = false;
  FInfosPoidsLimiteMatin = 0;
  FInfosPoidsLimiteJournee = 0;
  FInfosPoidsLimiteApMidi = 0;
  // Empty braces reset all eleven entries: no relaxation is active, and the counts and thresholds
  // below return to 0.
  FAssouplissementActif = {};
  FAssouplissementNbViolations = {};
  FAssouplissementSeuil1 = {};
  FAssouplissementSeuil2 = {};
  // Professors and classes get the same three distinct priorities. Without this loop a new set
  // would hold tcoDJLibres three times, since that enumerator is 0.
  for (auto& LOrdres : FChoixOptim) LOrdres = {tcoDJLibres, tcoTrous, tcoIsoles};
}

// Only this parameter needs its own path: its row gives no range, and extra bits are to be dropped
// from the recorded number. A recorded 33 (32 + 1) is restored as 1.
void TParametresCalculateur::RestaurerParametre(int32_t ANumero,
                                                const TDictionnaireParametres& AParametres) {
  if (ANumero != NoIndispANePasAppliquer) {
    TParametresDecrits::RestaurerParametre(ANumero, AParametres);
    return;
  }
  // The pointer is dereferenced without a test because the number is known here and has a row in
  // the table.
  const auto& p = *DescriptionCalculateur().Parametre(ANumero);
  ModifierParametre(
      ANumero, {},
      AParametres.GetInt64(p.CleValeur()) & TMethodesDiagnosticsANePasAppliquer::Masque());
}

// Gives the raw value of one field by number. The indices in i are positions counted from 0,
// already reduced from the caller's 1..3 or 1..9, and are read only in the cases of indexed
// parameters. Each case must return the type its row announces, or the std::get of the callers
// throws.
TypeValeurParametre TParametresCalculateur::LireChamp(int32_t ANumero, const int32_t* i) const {
  const auto k = [&](int32_t n) { return static_cast<size_t>(i[n]); };
  switch (ANumero) {
    case NoRegrouperAutourDemiPension:
      return FRegrouperAutourDemiPension;
    case NoOptionsCalculQuinzaines:
      // Sets leave in their number form, because a parameter value holds numbers and booleans, not
      // sets.
      return TMethodesOptionsCalculQuinzaines::EnsembleEnCardinal(FOptionsCalculQuinzaines);
    case NoRepartitionServicesDP:
      return FRepartitionServicesDP;
    case NoRegroupementRencontres:
      return TMethodesRegroupementRencontre::EnsembleEnCardinal(FRegroupementRencontres);
    case NoJourneesAIgnorer:
      return TMethodesJoursSemaine::EnsembleEnCardinal(FJourneesAIgnorer);
    case NoMaxContraintesParRessource:
      return FMaxContraintesParRessource;
    case NoIndispANePasAppliquer:
      return TMethodesDiagnosticsANePasAppliquer::EnsembleEnInt64(FIndispANePasAppliquer);
    case NoViolationsActives:
      return FViolationsActives;
    case NoEtalerCoursSurSemaineOptim:
      return FEtalerCoursSurSemaineOptim;
    case NoAutoriserDepassementSeuils:
      return FAutoriserDepassementSeuils;
    case NoChoixOptim:
      // The one parameter with two indices. Order 3 for ttoClasses arrives as positions 1 and 2
      // and reads FChoixOptim[1][2].
      return static_cast<int32_t>(FChoixOptim[k(0)][k(1)]);
    case NoInfosPoidsLimiteMatin:
      return FInfosPoidsLimiteMatin;
    case NoInfosPoidsLimiteJournee:
      return FInfosPoidsLimiteJournee;
    case NoInfosPoidsLimiteApMidi:
      return FInfosPoidsLimiteApMidi;
    case NoAssouplissementActif:
      return FAssouplissementActif[k(0)];
    case NoAssouplissementNbViolations:
      return FAssouplissementNbViolations[k(0)];
    case NoAssouplissementSeuil1:
      return FAssouplissementSeuil1[k(0)];
    case NoAssouplissementSeuil2:
      return FAssouplissementSeuil2[k(0)];
    case NoOptionsCalcul:
      return FOptionsCalcul[k(0)];
    case NoBornesMultiCalculDebut:
      return FBornesMultiCalculDebut[k(0)];
    case NoBornesMultiCalculFin:
      return FBornesMultiCalculFin[k(0)];
    case NoBornesMultiCalculPas:
      return FBornesMultiCalculPas[k(0)];
    case NoIncompatibiliteMatiere2jours:
      return FIncompatibiliteMatiere2jours;
    default:
      // An unknown number reads as a boolean false, so a caller expecting a number gets an
      // exception from std::get, not a 0.
      return false;
  }
}

// Mirror of LireChamp, with the same numbers and the same positions counted from 0. A parameter
// added to one switch has to be added to the other.
void TParametresCalculateur::EcrireChamp(int32_t ANumero, const int32_t* i,
                                         const TypeValeurParametre& v) {
  const auto k = [&](int32_t n) { return static_cast<size_t>(i[n]); };
  // These are lambdas so that the value is extracted inside the chosen case. Extracting all three
  // types at the start would throw, since v holds a single one.
  const auto b = [&] { return std::get<bool>(v); };
  const auto n = [&] { return std::get<int32_t>(v); };
  const auto c = [&] { return std::get<uint32_t>(v); };
  switch (ANumero) {
    case NoRegrouperAutourDemiPension:
      FRegrouperAutourDemiPension = b();
      break;
    case NoOptionsCalculQuinzaines:
      FOptionsCalculQuinzaines = TMethodesOptionsCalculQuinzaines::CardinalEnEnsemble(c());
      break;
    case NoRepartitionServicesDP:
      FRepartitionServicesDP = b();
      break;
    case NoRegroupementRencontres:
      FRegroupementRencontres = TMethodesRegroupementRencontre::CardinalEnEnsemble(c());
      break;
    case NoJourneesAIgnorer:
      FJourneesAIgnorer = TMethodesJoursSemaine::CardinalEnEnsemble(c());
      break;
    case NoMaxContraintesParRessource:
      FMaxContraintesParRessource = c();
      break;
    case NoIndispANePasAppliquer:
      // The conversion masks the number again, so the field cannot receive a member that has no
      // bit, whichever way the value came.
      FIndispANePasAppliquer =
          TMethodesDiagnosticsANePasAppliquer::Int64EnEnsemble(std::get<int64_t>(v));
      break;
    case NoViolationsActives:
      FViolationsActives = b();
      break;
    case NoEtalerCoursSurSemaineOptim:
      FEtalerCoursSurSemaineOptim = b();
      break;
    case NoAutoriserDepassementSeuils:
      FAutoriserDepassementSeuils = b();
      break;
    case NoChoixOptim:
      // The cast checks nothing. It relies on the 0..3 range given in the row of ChoixOptim.
      FChoixOptim[k(0)][k(1)] = static_cast<TypeChoixOptim>(n());
      break;
    case NoInfosPoidsLimiteMatin:
      FInfosPoidsLimiteMatin = n();
      break;
    case NoInfosPoidsLimiteJournee:
      FInfosPoidsLimiteJournee = n();
      break;
    case NoInfosPoidsLimiteApMidi:
      FInfosPoidsLimiteApMidi = n();
      break;
    case NoAssouplissementActif:
      FAssouplissementActif[k(0)] = b();
      break;
    case NoAssouplissementNbViolations:
      FAssouplissementNbViolations[k(0)] = n();
      break;
    case NoAssouplissementSeuil1:
      FAssouplissementSeuil1[k(0)] = n();
      break;
    case NoAssouplissementSeuil2:
      FAssouplissementSeuil2[k(0)] = n();
      break;
    case NoOptionsCalcul:
      FOptionsCalcul[k(0)] = n();
      break;
    case NoBornesMultiCalculDebut:
      FBornesMultiCalculDebut[k(0)] = n();
      break;
    case NoBornesMultiCalculFin:
      FBornesMultiCalculFin[k(0)] = n();
      break;
    case NoBornesMultiCalculPas:
      FBornesMultiCalculPas[k(0)] = n();
      break;
    case NoIncompatibiliteMatiere2jours:
      FIncompatibiliteMatiere2jours = b();
      break;
    default:
      // An unknown number leaves all fields unchanged and raises no error.
      break;
  }
}

}  // namespace tessaron
