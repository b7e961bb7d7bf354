// The statistics settings: description and defaults.
#include "school/model/settings/ParametresStatistiques.h"

#include "school/model/settings/ParametresSelonPays.h"

namespace tessaron {

namespace {

// Supplies the described form of two Boolean settings: this table ties each parameter number to
// its name and kind, and DescriptionStatistiques hands it out. LireChamp and EcrireChamp switch on
// those same numbers, so a new parameter needs a table row and a case in both. The setters reach
// the fields through ModifierParametre with a number.
const TypeDescriptionParametre CParametresStatistiques[] = {
    {_TParametresStatistiques::NoCompterTrousAutourDPProf, u"CompterTrousAutourDPProf",
     TypeGenreParametre::Booleen},
    {_TParametresStatistiques::NoCompterTrousAutourDPClasse, u"CompterTrousAutourDPClasse",
     TypeGenreParametre::Booleen},
};

}  // namespace

const TypeDescriptionJeu& _TParametresStatistiques::DescriptionStatistiques() {
  static const TypeDescriptionJeu LDescription{CParametresStatistiques};
  return LDescription;
}

TypeValeurParametre _TParametresStatistiques::LireChamp(int32_t ANumero, const int32_t*) const {
  switch (ANumero) {
    case NoCompterTrousAutourDPProf:
      return FCompterTrousAutourDPProf;
    case NoCompterTrousAutourDPClasse:
      return FCompterTrousAutourDPClasse;
    default:
      // An unknown number reads as false rather than raising.
      return false;
  }
}

void _TParametresStatistiques::EcrireChamp(int32_t ANumero, const int32_t*,
                                           const TypeValeurParametre& v) {
  switch (ANumero) {
    case NoCompterTrousAutourDPProf:
      // std::get throws std::bad_variant_access if v holds anything but a bool, and the field is
      // then unchanged.
      FCompterTrousAutourDPProf = std::get<bool>(v);
      break;
    case NoCompterTrousAutourDPClasse:
      FCompterTrousAutourDPClasse = std::get<bool>(v);
      break;
    default:
      break;
  }
}

void TParametresStatistiques::InitialiserValeursParDefaut() {
  TypeParametresSelonPays LPays;
  ValeursParDefautSelonPays(LPays);
  FCompterTrousAutourDPProf = LPays.CompterTrousAutourDPProfDef;
  FCompterTrousAutourDPClasse = LPays.CompterTrousAutourDPClasseDef;
}

}  // namespace tessaron
