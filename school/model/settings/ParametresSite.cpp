// The multi-site settings: description, getters and defaults.
#include "school/model/settings/ParametresSite.h"

#include <algorithm>

namespace tessaron {

namespace {

using GSi = TypeGenreParametre;
// These counts are also the sizes of the member arrays, so an index below the count is valid in
// LireChamp and EcrireChamp.
constexpr TypeIndiceParametre CIndicePauseSite{u"AGenre", CNombrePausesSite};
constexpr TypeIndiceParametre CIndiceRessourceSite{u"AGenre", CNombreRessourcesSite};

// Only the activation row spells out its last two values, 0 and 2, the first and last ranks of
// TypeGenreActivation; an activation kind added after SurPauses needs the upper one moved. The
// other rows leave their trailing members to the defaults.
const TypeDescriptionParametre CParametresSite[] = {
    {_TParametresSite::NoGenreActivation,
     u"GenreActivation",
     GSi::Integer,
     {},
     false,
     nullptr,
     0,
     static_cast<int64_t>(TypeGenreActivation::SurPauses)},
    {_TParametresSite::NoActivationPause, u"ActivationPause", GSi::Booleen, {CIndicePauseSite}},
    {_TParametresSite::NoPositionPause, u"PositionPause", GSi::Integer, {CIndicePauseSite}},
    {_TParametresSite::NoMaxChangements, u"MaxChangements", GSi::Integer, {CIndiceRessourceSite}},
    {_TParametresSite::NoMaxChangementsHebdo,
     u"MaxChangementsHebdo",
     GSi::Integer,
     {CIndiceRessourceSite}},
};

}  // namespace

const TypeDescriptionJeu& _TParametresSite::DescriptionSite() {
  static const TypeDescriptionJeu LDescription{CParametresSite};
  return LDescription;
}

// i[0] must already lie within the count declared in the table, since the arrays are indexed
// directly. The activation has no index and i is not read for it.
TypeValeurParametre _TParametresSite::LireChamp(int32_t ANumero, const int32_t* i) const {
  switch (ANumero) {
    case NoGenreActivation:
      return static_cast<int32_t>(FGenreActivation);
    case NoActivationPause:
      return FActivationPause[static_cast<size_t>(i[0])];
    case NoPositionPause:
      return FPositionPause[static_cast<size_t>(i[0])];
    case NoMaxChangements:
      return FMaxChangements[static_cast<size_t>(i[0])];
    case NoMaxChangementsHebdo:
      return FMaxChangementsHebdo[static_cast<size_t>(i[0])];
    default:
      return false;
  }
}

void _TParametresSite::EcrireChamp(int32_t ANumero, const int32_t* i,
                                   const TypeValeurParametre& v) {
  switch (ANumero) {
    case NoGenreActivation:
      // The activation is stored in a byte-sized enum but travels as an int32_t, the mirror of the
      // cast in LireChamp.
      FGenreActivation = static_cast<TypeGenreActivation>(std::get<int32_t>(v));
      break;
    case NoActivationPause:
      FActivationPause[static_cast<size_t>(i[0])] = std::get<bool>(v);
      break;
    case NoPositionPause:
      FPositionPause[static_cast<size_t>(i[0])] = std::get<int32_t>(v);
      break;
    case NoMaxChangements:
      FMaxChangements[static_cast<size_t>(i[0])] = std::get<int32_t>(v);
      break;
    case NoMaxChangementsHebdo:
      FMaxChangementsHebdo[static_cast<size_t>(i[0])] = std::get<int32_t>(v);
      break;
    default:
      break;
  }
}

// The indexed getters go through LireParametre instead of reading the array, which is where a kind
// out of range is refused. gpsPause3, for example, asks for index 2.
bool TParametresCPSite::GetActivationPause(TypeGenrePauseSite AGenre) const {
  return std::get<bool>(LireParametre(NoActivationPause, {static_cast<int32_t>(AGenre)}));
}

int32_t TParametresCPSite::GetPositionPause(TypeGenrePauseSite AGenre) const {
  return std::get<int32_t>(LireParametre(NoPositionPause, {static_cast<int32_t>(AGenre)}));
}

int32_t TParametresCPSite::GetMaxChangements(TypeGenreRessourceSite AGenre) const {
  return std::get<int32_t>(LireParametre(NoMaxChangements, {static_cast<int32_t>(AGenre)}));
}

int32_t TParametresCPSite::GetMaxChangementsHebdo(TypeGenreRessourceSite AGenre) const {
  return std::get<int32_t>(LireParametre(NoMaxChangementsHebdo, {static_cast<int32_t>(AGenre)}));
}

void TParametresSite::AppliquerParametresParDefaut(uint32_t APlacesParJour) {
  // The cap at 2^30 keeps the conversion to int32_t positive; 0xFFFFFFFF would otherwise become -1
  // and be treated as a day of less than two places.
  const int32_t n = static_cast<int32_t>(std::min<uint32_t>(APlacesParJour, 1u << 30));
  FGenreActivation = TypeGenreActivation::Aucune;
  FActivationPause.fill(false);
  FPositionPause[0] = 1;
  int32_t LParJour = 3;
  // With 0 or 1 place, n - 1 would give -1 or 0, so both later pauses are set to 1 and the daily
  // limit keeps its initial 3.
  if (n < 2) {
    FPositionPause[1] = 1;
    FPositionPause[2] = 1;
  } else {
    FPositionPause[1] = n / 2;
    FPositionPause[2] = n - 1;
    // Eight places give pauses at 1, 4 and 7, with min(7, 3) = 3 changes a day and 9 a week. Two
    // places put all three pauses at 1, with 1 change a day and 3 a week.
    LParJour = std::min(n - 1, 3);
  }
  // Teachers and pupils receive the same limits, and the weekly one follows the daily one only
  // here: a later change to one leaves the other as it is.
  FMaxChangements.fill(LParJour);
  FMaxChangementsHebdo.fill(3 * LParJour);
}

}  // namespace tessaron
