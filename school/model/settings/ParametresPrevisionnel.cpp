// The staffing-forecast settings: description and defaults.
#include "school/model/settings/ParametresPrevisionnel.h"

namespace tessaron {

namespace {

using GP = TypeGenreParametre;

// Each entry ties a number and a name to a value kind, which has to match the type used in
// LireChamp and EcrireChamp: DateTime and Real are both carried as a double, Cardinal as a
// uint32_t. No entry has an index.
const TypeDescriptionParametre CParametresPrevisionnel[] = {
    {_TParametresPrevisionnel::NoCalculParClassePrev, u"CalculParClassePrev", GP::Booleen},
    // The set is one byte.
    {_TParametresPrevisionnel::NoColsMasquees,
     u"ColsMasquees",
     GP::Cardinal,
     {},
     false,
     nullptr,
     0,
     0xFF},
    {_TParametresPrevisionnel::NoDateDerniereRecup, u"DateDerniereRecup", GP::DateTime},
    {_TParametresPrevisionnel::NoAffecterServicesSansDiscipline, u"AffecterServicesSansDiscipline",
     GP::Booleen},
    {_TParametresPrevisionnel::NoTenirCompteIndisposRepartition, u"TenirCompteIndisposRepartition",
     GP::Booleen},
    {_TParametresPrevisionnel::NoValeurTotalDGH, u"ValeurTotalDGH", GP::Real},
    {_TParametresPrevisionnel::NoValeurTotalHS, u"ValeurTotalHS", GP::Real},
    {_TParametresPrevisionnel::NoNombreElevesParClasseParDefaut, u"NombreElevesParClasseParDefaut",
     GP::Cardinal},
    {_TParametresPrevisionnel::NoNombreElevesParGroupeParDefaut, u"NombreElevesParGroupeParDefaut",
     GP::Cardinal},
};

}  // namespace

// Built once, on the first call, then shared; the returned reference remains valid until the
// program ends.
const TypeDescriptionJeu& _TParametresPrevisionnel::DescriptionPrevisionnel() {
  static const TypeDescriptionJeu LDescription{CParametresPrevisionnel};
  return LDescription;
}

// Assigns the fields directly, without going through numbers or variants.
void TParametresPrevisionnel::InitialiserValeursParDefaut() {
  FCalculParClassePrev = false;
  // The empty braces give an empty set, so no column starts out masked.
  FColsMasquees = {};
  FDateDerniereRecup = TDateTime(0.0);
  FAffecterServicesSansDiscipline = false;
  // The one Boolean of this set that starts as true.
  FTenirCompteIndisposRepartition = true;
  FValeurTotalDGH = 0;
  FValeurTotalHS = 0;
  FNombreElevesParClasseParDefaut = 30;
  FNombreElevesParGroupeParDefaut = 15;
}

// The index pointer has no name because no parameter here is indexed; a caller's indices are
// ignored.
TypeValeurParametre _TParametresPrevisionnel::LireChamp(int32_t ANumero, const int32_t*) const {
  switch (ANumero) {
    case NoCalculParClassePrev:
      return FCalculParClassePrev;
    case NoColsMasquees:
      // The variant receives the set as a number, in keeping with the Cardinal kind of its entry.
      // EcrireChamp makes the reverse conversion, and the two must stay paired.
      return TMethodesOptionsColService::EnsembleEnCardinal(FColsMasquees);
    case NoDateDerniereRecup:
      // The bare double is returned and not the TDateTime, as EcrireChamp extracts a double to
      // rebuild the date.
      return FDateDerniereRecup.Valeur;
    case NoAffecterServicesSansDiscipline:
      return FAffecterServicesSansDiscipline;
    case NoTenirCompteIndisposRepartition:
      return FTenirCompteIndisposRepartition;
    case NoValeurTotalDGH:
      return FValeurTotalDGH;
    case NoValeurTotalHS:
      return FValeurTotalHS;
    case NoNombreElevesParClasseParDefaut:
      return FNombreElevesParClasseParDefaut;
    case NoNombreElevesParGroupeParDefaut:
      return FNombreElevesParGroupeParDefaut;
    default:
      // An unknown number reads as a Boolean false and raises nothing.
      return false;
  }
}

// Mirrors LireChamp. Each std::get throws std::bad_variant_access when the variant holds another
// type, and the field then keeps its value: an int32_t 30 is refused for the class size, a
// uint32_t 30 is accepted.
void _TParametresPrevisionnel::EcrireChamp(int32_t ANumero, const int32_t*,
                                           const TypeValeurParametre& v) {
  switch (ANumero) {
    case NoCalculParClassePrev:
      FCalculParClassePrev = std::get<bool>(v);
      break;
    case NoColsMasquees:
      // The number should fit in the one byte of the set, hence the 0xFF in the table; this line
      // does not test it.
      FColsMasquees = TMethodesOptionsColService::CardinalEnEnsemble(std::get<uint32_t>(v));
      break;
    case NoDateDerniereRecup:
      FDateDerniereRecup = TDateTime(std::get<double>(v));
      break;
    case NoAffecterServicesSansDiscipline:
      FAffecterServicesSansDiscipline = std::get<bool>(v);
      break;
    case NoTenirCompteIndisposRepartition:
      FTenirCompteIndisposRepartition = std::get<bool>(v);
      break;
    case NoValeurTotalDGH:
      FValeurTotalDGH = std::get<double>(v);
      break;
    case NoValeurTotalHS:
      FValeurTotalHS = std::get<double>(v);
      break;
    case NoNombreElevesParClasseParDefaut:
      FNombreElevesParClasseParDefaut = std::get<uint32_t>(v);
      break;
    case NoNombreElevesParGroupeParDefaut:
      FNombreElevesParGroupeParDefaut = std::get<uint32_t>(v);
      break;
    // An unknown number changes nothing and raises nothing.
    default:
      break;
  }
}

}  // namespace tessaron
