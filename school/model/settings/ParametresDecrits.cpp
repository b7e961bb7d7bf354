// The description-driven steps shared by every parameter set.
#include "school/model/settings/ParametresDecrits.h"

#include <cmath>
#include <vector>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/Format.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/MethodesValeurs.h"
#include "valeurs/Duree.h"

namespace tessaron {

// Moves parameter values between fields, a formatter, a dictionary and recorded changes, with the
// description table deciding order, kind and checks. The helpers in the unnamed namespace walk
// index combinations and switch on the kind; the methods combine them with the derived class's
// LireChamp and EcrireChamp, which do the field access. A caller's indexes are checked, then
// turned into zero-based positions before a field is reached. Reading a body and changing one
// parameter both validate before they assign.
TS_RESOURCESTRING(RS_IndiceParametreHorsLimites, u"Paramètre %s : indice %s hors limites (%d)");
TS_RESOURCESTRING(RS_ValeurParametreHorsLimites, u"Paramètre %s : valeur hors limites (%d)");
TS_RESOURCESTRING(RS_ParametreInconnu, u"Paramètre %d inconnu");
TS_RESOURCESTRING(RS_TypeValeurParametre, u"Paramètre %s : type de valeur incorrect");
TS_RESOURCESTRING(RS_ValeurParametreNonNombre, u"Paramètre %s : valeur qui n'est pas un nombre");
TS_RESOURCESTRING(RS_NombreIndicesParametre, u"Paramètre %s : %d indice(s) attendu(s)");

namespace {

// Row-major walk of every index combination of a parameter, each index from
// its first: PremiersDecrits sets the start, SuivantDecrits steps.
void PremiersDecrits(const TypeDescriptionParametre& AParam, int32_t* AIndices) {
  for (int32_t k = 0; k < AParam.NbIndices(); ++k) AIndices[k] = AParam.Indices[k].Premier;
}

// Works like an odometer: the last index moves fastest, wraps to its first value and carries to
// the left. With counts 2 and 3 starting at 0 it goes (0,0), (0,1), (0,2), (1,0) up to (1,2), then
// returns false. Without indexes it returns false at once, so a do-while caller visits the single
// value once.
bool SuivantDecrits(const TypeDescriptionParametre& AParam, int32_t* AIndices) {
  for (int32_t k = AParam.NbIndices() - 1; k >= 0; --k) {
    const auto& LIndice = AParam.Indices[k];
    if (++AIndices[k] < LIndice.Premier + LIndice.Nombre) return true;
    AIndices[k] = LIndice.Premier;
  }
  return false;
}

// The storage positions of checked indexes (unused slots at 0).
void PositionsDecrites(const TypeDescriptionParametre& AParam, const int32_t* AIndices,
                       int32_t* APositions) {
  // Both slots are written whatever the index count, so APositions must have room for two. Index 3
  // with Premier 1 gives position 2.
  APositions[0] = APositions[1] = 0;
  for (int32_t k = 0; k < AParam.NbIndices(); ++k)
    APositions[k] = AIndices[k] - AParam.Indices[k].Premier;
}

// The alternative held by v must be the one AGenre stands for, otherwise std::get throws
// std::bad_variant_access. LireChamp overrides therefore have to return the exact type of their
// row, such as uint32_t for a Cardinal.
void EcrireValeurDecrite(TypeGenreParametre AGenre, const TypeValeurParametre& v, IFormatter* f,
                         TCustomFormatSerialisation* s) {
  switch (AGenre) {
    case TypeGenreParametre::Booleen:
      TMethodesBooleen::Serialiser(std::get<bool>(v), f, s);
      break;
    case TypeGenreParametre::Cardinal:
      TMethodesCardinal::Serialiser(std::get<uint32_t>(v), f, s);
      break;
    case TypeGenreParametre::Integer:
      TMethodesInteger::Serialiser(std::get<int32_t>(v), f, s);
      break;
    case TypeGenreParametre::Int64:
      TMethodesInt64::Serialiser(std::get<int64_t>(v), f, s);
      break;
    case TypeGenreParametre::Real:
    case TypeGenreParametre::Duree:
      TMethodesReal::Serialiser(std::get<double>(v), f, s);
      break;
    // The variant holds a date as a plain double; TDateTime is wrapped around it just for the
    // formatter.
    case TypeGenreParametre::DateTime:
      TMethodesDateTime::Serialiser(TDateTime(std::get<double>(v)), f, s);
      break;
    case TypeGenreParametre::String:
      TMethodesString::Serialiser(std::get<UString>(v), f, s);
      break;
  }
}

// Each case must read with the same method family that EcrireValeurDecrite writes with, or the
// rest of the body is read out of step.
TypeValeurParametre LireValeurDecrite(TypeGenreParametre AGenre, IFormatter* f,
                                      TCustomFormatSerialisation* s) {
  switch (AGenre) {
    case TypeGenreParametre::Booleen:
      return TMethodesBooleen::Deserialiser(f, s);
    case TypeGenreParametre::Cardinal:
      return TMethodesCardinal::Deserialiser(f, s);
    case TypeGenreParametre::Integer:
      return TMethodesInteger::Deserialiser(f, s);
    case TypeGenreParametre::Int64:
      return TMethodesInt64::Deserialiser(f, s);
    case TypeGenreParametre::Real:
    case TypeGenreParametre::Duree:
      return TMethodesReal::Deserialiser(f, s);
    case TypeGenreParametre::DateTime:
      return TMethodesDateTime::Deserialiser(f, s).Valeur;
    case TypeGenreParametre::String:
      return TMethodesString::Deserialiser(f, s);
  }
  // Reached when AGenre is none of the enumerators; the bool merely gives the function a result.
  return false;
}

// Picks the getter from the kind, because the value goes on to ModifierParametre, which refuses an
// alternative that does not match the row.
TypeValeurParametre LireCleDecrite(TypeGenreParametre AGenre, const TDictionnaireParametres& d,
                                   const UString& ACle) {
  switch (AGenre) {
    case TypeGenreParametre::Booleen:
      return d.GetBooleen(ACle);
    case TypeGenreParametre::Cardinal:
      return d.GetCardinal(ACle);
    case TypeGenreParametre::Integer:
      return d.GetInteger(ACle);
    case TypeGenreParametre::Int64:
      return d.GetInt64(ACle);
    case TypeGenreParametre::Real:
    case TypeGenreParametre::Duree:
      return d.GetReal(ACle);
    case TypeGenreParametre::DateTime:
      return d.GetDateTime(ACle).Valeur;
    case TypeGenreParametre::String:
      return d.GetString(ACle);
  }
  return false;
}

// Pairs kinds with parameter types as LireCleDecrite does, so a recorded value can be read back
// under the same key on replay.
IPtr<ICustomParametre> CreerParametreDecrit(TypeGenreParametre AGenre, const TypeValeurParametre& v,
                                            const UString& ACle) {
  switch (AGenre) {
    case TypeGenreParametre::Booleen:
      return CreerParametreBooleen(std::get<bool>(v), ACle);
    case TypeGenreParametre::Cardinal:
      return CreerParametreCardinal(std::get<uint32_t>(v), ACle);
    case TypeGenreParametre::Integer:
      return CreerParametreInteger(std::get<int32_t>(v), ACle);
    case TypeGenreParametre::Int64:
      return CreerParametreInt64(std::get<int64_t>(v), ACle);
    case TypeGenreParametre::Real:
    case TypeGenreParametre::Duree:
      return CreerParametreReal(std::get<double>(v), ACle);
    case TypeGenreParametre::DateTime:
      return CreerParametreDateTime(TDateTime(std::get<double>(v)), ACle);
    case TypeGenreParametre::String:
      return CreerParametreString(std::get<UString>(v), ACle);
  }
  return {};
}

// The value converted to the parameter's kind (a replayed Integer index or a
// caller's int for a Cardinal); EInvalidCast when it cannot be.
TypeValeurParametre ConvertirValeurDecrite(const TypeDescriptionParametre& p,
                                           const TypeValeurParametre& v) {
  // Each kind accepts exactly one alternative, and an accepted value is returned unchanged: an
  // int32_t 5 passed for a Cardinal throws EInvalidCast. Real, Duree and DateTime share double.
  const TypeGenreParametre g = p.Genre;
  const bool LBon = (g == TypeGenreParametre::Booleen && std::holds_alternative<bool>(v)) ||
                    (g == TypeGenreParametre::Cardinal && std::holds_alternative<uint32_t>(v)) ||
                    (g == TypeGenreParametre::Integer && std::holds_alternative<int32_t>(v)) ||
                    (g == TypeGenreParametre::Int64 && std::holds_alternative<int64_t>(v)) ||
                    ((g == TypeGenreParametre::Real || g == TypeGenreParametre::Duree ||
                      g == TypeGenreParametre::DateTime) &&
                     std::holds_alternative<double>(v)) ||
                    (g == TypeGenreParametre::String && std::holds_alternative<UString>(v));
  if (!LBon) throw EInvalidCast(Format(RS_TypeValeurParametre, {UString(p.Nom)}));
  return v;
}

void VerifierValeurDecrite(const TypeDescriptionParametre& p, const TypeValeurParametre& v) {
  // NaN is unequal even to itself, so an exact comparison could not recognise it as unchanged. It
  // is refused before the range test, which looks at integers alone.
  if (const auto* r = std::get_if<double>(&v); r && std::isnan(*r))
    throw ERangeError(Format(RS_ValeurParametreNonNombre, {UString(p.Nom)}));
  // The defaults Min 0 and Max -1 fall here, so a row that gives no range accepts all values of
  // its type.
  if (p.Min > p.Max) return;
  // 64 bits hold both the uint32_t and int32_t ranges, so 4294967295 stays positive when compared
  // with the bounds. Kinds other than Cardinal and Integer leave without a range check.
  int64_t x = 0;
  if (const auto* c = std::get_if<uint32_t>(&v))
    x = *c;
  else if (const auto* i = std::get_if<int32_t>(&v))
    x = *i;
  else
    return;
  if (x < p.Min || x > p.Max)
    throw ERangeError(Format(RS_ValeurParametreHorsLimites, {UString(p.Nom), x}));
}

void VerifierIndicesDecrits(const TypeDescriptionParametre& p,
                            std::initializer_list<int32_t> AIndices) {
  // The count is checked first because the loop below, and later PositionsDecrites, use k to reach
  // into arrays sized by the description.
  if (static_cast<int32_t>(AIndices.size()) != p.NbIndices())
    throw ERangeError(Format(RS_NombreIndicesParametre, {UString(p.Nom), p.NbIndices()}));
  int32_t k = 0;
  for (int32_t i : AIndices) {
    // The 64-bit type keeps Premier + Nombre from overflowing. With Premier 1 and Nombre 7,
    // indexes 1 to 7 pass and 8 throws.
    const int64_t LPremier = p.Indices[k].Premier;
    if (i < LPremier || i >= LPremier + p.Indices[k].Nombre)
      throw ERangeError(
          Format(RS_IndiceParametreHorsLimites, {UString(p.Nom), UString(p.Indices[k].Nom), i}));
    ++k;
  }
}

bool EgalesDecrites(TypeGenreParametre AGenre, const TypeValeurParametre& a,
                    const TypeValeurParametre& b) {
  // Durations are compared by the equality of TypeDuree instead of that of the raw doubles.
  if (AGenre == TypeGenreParametre::Duree)
    return TypeDuree(std::get<double>(a)) == TypeDuree(std::get<double>(b));
  return a == b;
}

}  // namespace

int32_t TypeDescriptionParametre::NbValeurs() const {
  // Starts at 1 so that a parameter without indexes counts as one value; counts 2 and 3 give 6.
  // The result must equal the number of steps made by SuivantDecrits, since Deserialiser reads
  // with one and assigns with the other.
  int32_t n = 1;
  for (int32_t k = 0; k < NbIndices(); ++k) n *= Indices[k].Nombre;
  return n;
}

UString TypeDescriptionParametre::CleValeur() const {
  return UString(u"A") + Nom;
}

UString TypeDescriptionParametre::CleIndice(int32_t AIndice) const {
  // For the index AGenre of SeuilAffectationMaitrise the key is "AGenreSeuilAffectationMaitrise",
  // distinct from the value key "ASeuilAffectationMaitrise".
  return UString(Indices[AIndice].Nom) + Nom;
}

const TypeDescriptionParametre* TypeDescriptionJeu::Parametre(int32_t ANumero) const {
  // Searches by Numero and not by row position, so numbers may have gaps and rows may stand in
  // another order than their numbers.
  for (const auto& p : Parametres)
    if (p.Numero == ANumero) return &p;
  return nullptr;
}

const TypeDescriptionParametre& TParametresDecrits::Decrire(int32_t ANumero) const {
  const auto* p = Description().Parametre(ANumero);
  // An unknown number is an error for direct reads and changes, unlike in RestaurerParametre,
  // which looks the row up itself and returns.
  if (!p) throw ERangeError(Format(RS_ParametreInconnu, {ANumero}));
  return *p;
}

void TParametresDecrits::Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) {
  // Values go out in row order with no number or name beside them, so moving, adding or removing a
  // row changes the layout of the body.
  for (const auto& p : Description().Parametres) {
    int32_t LIndices[2] = {0, 0};
    int32_t LPositions[2];
    PremiersDecrits(p, LIndices);
    do {
      PositionsDecrites(p, LIndices, LPositions);
      EcrireValeurDecrite(p.Genre, LireChamp(p.Numero, LPositions), AFormatter, AFormat);
    } while (SuivantDecrits(p, LIndices));
  }
}

void TParametresDecrits::Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) {
  // Values wait here until the last one has been read and checked; an exception in this pass
  // leaves the fields as they were.
  std::vector<TypeValeurParametre> LValeurs;
  for (const auto& p : Description().Parametres)
    for (int32_t k = 0; k < p.NbValeurs(); ++k) {
      LValeurs.push_back(LireValeurDecrite(p.Genre, AFormatter, AFormat));
      VerifierValeurDecrite(p, LValeurs.back());
    }
  // Runs on across all parameters, which works because this pass visits rows and indexes in the
  // order in which LValeurs was filled.
  size_t n = 0;
  for (const auto& p : Description().Parametres) {
    int32_t LIndices[2] = {0, 0};
    int32_t LPositions[2];
    PremiersDecrits(p, LIndices);
    do {
      PositionsDecrites(p, LIndices, LPositions);
      EcrireChamp(p.Numero, LPositions, LValeurs[n++]);
    } while (SuivantDecrits(p, LIndices));
  }
}

void TParametresDecrits::DeserialiserDepuisBase(IFormatter* AFormatter,
                                                TCustomFormatSerialisation* AFormat) {
  // Holds the body and the derived values from before the read, for the catch block.
  TMemoryStream LAvant;
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LAvant);
  SerialiserPourRollback(f.get(), nullptr);
  try {
    Deserialiser(AFormatter, AFormat);
    CalculerValeursDerivees();
  } catch (...) {
    // Values that the derived values cannot be computed from: back as it was.
    LAvant.SetPosition(0);
    // The same formatter wrote the snapshot, so the stream has to be rewound before it is read.
    // Derived values come from the snapshot too, which avoids calling the computation that may
    // just have failed.
    DeserialiserPourRollback(f.get(), nullptr);
    throw;
  }
}

void TParametresDecrits::SerialiserPourRollback(IFormatter* AFormatter,
                                                TCustomFormatSerialisation* AFormat) {
  // The body goes first; DeserialiserPourRollback reads the two parts in the same order.
  Serialiser(AFormatter, AFormat);
  SerialiserDerivees(AFormatter, AFormat);
}

void TParametresDecrits::DeserialiserPourRollback(IFormatter* AFormatter,
                                                  TCustomFormatSerialisation* AFormat) {
  Deserialiser(AFormatter, AFormat);
  DeserialiserDerivees(AFormatter, AFormat);
}

void TParametresDecrits::RestaurerParametre(int32_t ANumero,
                                            const TDictionnaireParametres& AParametres) {
  const auto* p = Description().Parametre(ANumero);
  if (!p) return;
  int32_t LIndices[2] = {0, 0};
  // These are the indexes as the caller gave them, counted from Premier, not storage positions;
  // ModifierParametre checks and converts them again.
  for (int32_t k = 0; k < p->NbIndices(); ++k)
    LIndices[k] = AParametres.GetInteger(p->CleIndice(k));
  const TypeValeurParametre v = LireCleDecrite(p->Genre, AParametres, p->CleValeur());
  // The length of a braced list is fixed where it is written, so each index count needs its own
  // call. Passing two indexes for a parameter that has none would fail the count check.
  switch (p->NbIndices()) {
    case 0:
      ModifierParametre(ANumero, {}, v);
      break;
    case 1:
      ModifierParametre(ANumero, {LIndices[0]}, v);
      break;
    default:
      ModifierParametre(ANumero, {LIndices[0], LIndices[1]}, v);
      break;
  }
}

TypeValeurParametre TParametresDecrits::LireParametre(
    int32_t ANumero, std::initializer_list<int32_t> AIndices) const {
  const auto& p = Decrire(ANumero);
  VerifierIndicesDecrits(p, AIndices);
  int32_t LPositions[2];
  // Taking the list's begin() is sound here because its length has just been matched with
  // NbIndices.
  PositionsDecrites(p, AIndices.begin(), LPositions);
  return LireChamp(ANumero, LPositions);
}

void TParametresDecrits::ModifierParametre(int32_t ANumero, std::initializer_list<int32_t> AIndices,
                                           const TypeValeurParametre& AValeur) {
  const auto& p = Decrire(ANumero);
  VerifierIndicesDecrits(p, AIndices);
  const TypeValeurParametre v = ConvertirValeurDecrite(p, AValeur);
  VerifierValeurDecrite(p, v);
  int32_t LPositions[2];
  PositionsDecrites(p, AIndices.begin(), LPositions);
  // Setting the current value again ends here: no modification is started, recorded or notified.
  if (EgalesDecrites(p.Genre, LireChamp(ANumero, LPositions), v)) return;
  // Has to come before EcrireChamp, so that the state from before the change is still in the
  // fields.
  DebuterModification();
  const TypeValeurParametre LAncienne = LireChamp(ANumero, LPositions);
  EcrireChamp(ANumero, LPositions, v);
  if (p.Recalcule) {
    try {
      CalculerValeursDerivees();
    } catch (...) {
      // Puts the field back before rethrowing, so a value that the derived values cannot be
      // computed from is neither kept nor recorded.
      EcrireChamp(ANumero, LPositions, LAncienne);
      throw;
    }
  }
  // Records the caller's indexes and not LPositions, under the keys that RestaurerParametre looks
  // up.
  if (!EnregistrementInhibe()) {
    TypeTableauParametres t;
    const int32_t* LIndices = AIndices.begin();
    for (int32_t k = 0; k < p.NbIndices(); ++k)
      t.push_back(CreerParametreInteger(LIndices[k], p.CleIndice(k)));
    t.push_back(CreerParametreDecrit(p.Genre, v, p.CleValeur()));
    EnregistrerModification(ANumero, t);
  }
  // Comes last, so a listener finds the field assigned and the derived values recomputed; rows
  // without a name skip it.
  if (p.Notification) NotifierModification(v, p.Notification);
}

}  // namespace tessaron
