// The contact settings: description and defaults.
#include "school/model/settings/ParametresContact.h"

#include "school/model/settings/ParametresSelonPays.h"

namespace tessaron {

namespace {

// Ties one string field to the description-driven base: the row gives its number, name and kind,
// and LireChamp and EcrireChamp map that number to the field. The setter goes through
// ModifierParametre, while the defaults are assigned directly.
const TypeDescriptionParametre CParametresContact[] = {
    {_TParametresContact::NoIndicatifTelephonique, u"IndicatifTelephonique",
     TypeGenreParametre::String},
};

}  // namespace

const TypeDescriptionJeu& _TParametresContact::DescriptionContact() {
  static const TypeDescriptionJeu LDescription{CParametresContact};
  return LDescription;
}

TypeValeurParametre _TParametresContact::LireChamp(int32_t ANumero, const int32_t*) const {
  // The UString returned must match the String kind of the row, because the base extracts it with
  // std::get.
  if (ANumero == NoIndicatifTelephonique) return FIndicatifTelephonique;
  return false;
}

void _TParametresContact::EcrireChamp(int32_t ANumero, const int32_t*,
                                      const TypeValeurParametre& v) {
  if (ANumero == NoIndicatifTelephonique) FIndicatifTelephonique = std::get<UString>(v);
}

void TParametresContact::InitialiserValeursParDefaut() {
  TypeParametresSelonPays LPays;
  ValeursParDefautSelonPays(LPays);
  FIndicatifTelephonique = LPays.IndicatifTelephoniqueDef;
}

}  // namespace tessaron
