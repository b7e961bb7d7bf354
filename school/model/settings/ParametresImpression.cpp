// The print settings: option-set conversions, description and defaults.
#include "school/model/settings/ParametresImpression.h"

#include <cstring>

namespace tessaron {

namespace {

using GI = TypeGenreParametre;
// Service or sub-service.
constexpr TypeIndiceParametre CGenreImpression{u"AGenre", 2};

// Cardinals that a set of one, resp. two bytes can hold.
constexpr int64_t CMaxOptionsReleve = 0xFF;
constexpr int64_t CMaxOptionsBulletin = 0xFFFF;

const TypeDescriptionParametre CParametresImpression[] = {
    {_TParametresImpression::NoImprimerMoyenneGenerale, u"ImprimerMoyenneGenerale", GI::Booleen},
    {_TParametresImpression::NoAlarmeSurNombrePages, u"AlarmeSurNombrePages", GI::Booleen},
    {_TParametresImpression::NoSeuilAlarmeNombrePages, u"SeuilAlarmeNombrePages", GI::Cardinal},
    {_TParametresImpression::NoOptionsImpressionServiceReleve,
     u"OptionsImpressionServiceReleve",
     GI::Cardinal,
     {CGenreImpression},
     false,
     nullptr,
     0,
     CMaxOptionsReleve},
    {_TParametresImpression::NoImprimerAnnotationServiceReleve, u"ImprimerAnnotationServiceReleve",
     GI::Booleen},
    {_TParametresImpression::NoOptionsImpressionServiceBulletin,
     u"OptionsImpressionServiceBulletin",
     GI::Cardinal,
     {CGenreImpression},
     false,
     nullptr,
     0,
     CMaxOptionsBulletin},
    {_TParametresImpression::NoImprimerAnnotationServiceBulletin,
     u"ImprimerAnnotationServiceBulletin", GI::Booleen},
};

template <class E>
uint32_t EnsembleEnCardinalImpression(const E& AEnsemble) {
  uint8_t b[4] = {};
  std::memcpy(b, AEnsemble.Octets(), E::NombreOctets);
  return uint32_t{b[0]} | uint32_t{b[1]} << 8 | uint32_t{b[2]} << 16 | uint32_t{b[3]} << 24;
}

template <class E>
E CardinalEnEnsembleImpression(uint32_t AValeur) {
  E r;
  for (size_t k = 0; k < E::NombreOctets; ++k)
    r.Octets()[k] = static_cast<uint8_t>(AValeur >> (8 * k));
  return r;
}

}  // namespace

uint32_t TMethodesOptionsImpressionServiceReleve::EnsembleEnCardinal(
    const TypeOptionsImpressionServiceReleve& A) {
  return EnsembleEnCardinalImpression(A);
}
TypeOptionsImpressionServiceReleve TMethodesOptionsImpressionServiceReleve::CardinalEnEnsemble(
    uint32_t AValeur) {
  return CardinalEnEnsembleImpression<TypeOptionsImpressionServiceReleve>(AValeur);
}
uint32_t TMethodesOptionsImpressionServiceBulletin::EnsembleEnCardinal(
    const TypeOptionsImpressionServiceBulletin& A) {
  return EnsembleEnCardinalImpression(A);
}
TypeOptionsImpressionServiceBulletin TMethodesOptionsImpressionServiceBulletin::CardinalEnEnsemble(
    uint32_t AValeur) {
  return CardinalEnEnsembleImpression<TypeOptionsImpressionServiceBulletin>(AValeur);
}

const TypeDescriptionJeu& _TParametresImpression::DescriptionImpression() {
  static const TypeDescriptionJeu LDescription{CParametresImpression};
  return LDescription;
}

TypeOptionsImpressionServiceReleve _TParametresImpression::GetOptionsImpressionServiceReleve(
    TypeGenreServiceReleve AGenre) const {
  return TMethodesOptionsImpressionServiceReleve::CardinalEnEnsemble(std::get<uint32_t>(
      LireParametre(NoOptionsImpressionServiceReleve, {static_cast<int32_t>(AGenre)})));
}

TypeOptionsImpressionServiceBulletin _TParametresImpression::GetOptionsImpressionServiceBulletin(
    TypeGenreServiceBulletin AGenre) const {
  return TMethodesOptionsImpressionServiceBulletin::CardinalEnEnsemble(std::get<uint32_t>(
      LireParametre(NoOptionsImpressionServiceBulletin, {static_cast<int32_t>(AGenre)})));
}

void TParametresImpression::InitialiserOptionsReleve() {
  FImprimerAnnotationServiceReleve = true;
  TypeOptionsImpressionServiceReleve LToutes;
  for (int o = OISR_Absent; o <= OISR_CoeffNul; ++o)
    LToutes.Inclure(static_cast<TypeOptionImpressionServiceReleve>(o));
  FOptionsImpressionServiceReleve.fill(LToutes);
}

void TParametresImpression::InitialiserValeursParDefaut() {
  FImprimerMoyenneGenerale = true;
  FAlarmeSurNombrePages = false;
  FSeuilAlarmeNombrePages = 100;
  InitialiserOptionsReleve();
  FImprimerAnnotationServiceBulletin = true;
  TypeOptionsImpressionServiceBulletin LToutes;
  for (int o = OISB_Absent; o <= OISB_SansAppreciation; ++o)
    LToutes.Inclure(static_cast<TypeOptionImpressionServiceBulletin>(o));
  FOptionsImpressionServiceBulletin.fill(LToutes);
}

TypeValeurParametre _TParametresImpression::LireChamp(int32_t ANumero, const int32_t* i) const {
  switch (ANumero) {
    case NoImprimerMoyenneGenerale:
      return FImprimerMoyenneGenerale;
    case NoAlarmeSurNombrePages:
      return FAlarmeSurNombrePages;
    case NoSeuilAlarmeNombrePages:
      return FSeuilAlarmeNombrePages;
    case NoOptionsImpressionServiceReleve:
      return TMethodesOptionsImpressionServiceReleve::EnsembleEnCardinal(
          FOptionsImpressionServiceReleve[static_cast<size_t>(i[0])]);
    case NoImprimerAnnotationServiceReleve:
      return FImprimerAnnotationServiceReleve;
    case NoOptionsImpressionServiceBulletin:
      return TMethodesOptionsImpressionServiceBulletin::EnsembleEnCardinal(
          FOptionsImpressionServiceBulletin[static_cast<size_t>(i[0])]);
    case NoImprimerAnnotationServiceBulletin:
      return FImprimerAnnotationServiceBulletin;
    default:
      return false;
  }
}

void _TParametresImpression::EcrireChamp(int32_t ANumero, const int32_t* i,
                                         const TypeValeurParametre& v) {
  switch (ANumero) {
    case NoImprimerMoyenneGenerale:
      FImprimerMoyenneGenerale = std::get<bool>(v);
      break;
    case NoAlarmeSurNombrePages:
      FAlarmeSurNombrePages = std::get<bool>(v);
      break;
    case NoSeuilAlarmeNombrePages:
      FSeuilAlarmeNombrePages = std::get<uint32_t>(v);
      break;
    case NoOptionsImpressionServiceReleve:
      FOptionsImpressionServiceReleve[static_cast<size_t>(i[0])] =
          TMethodesOptionsImpressionServiceReleve::CardinalEnEnsemble(std::get<uint32_t>(v));
      break;
    case NoImprimerAnnotationServiceReleve:
      FImprimerAnnotationServiceReleve = std::get<bool>(v);
      break;
    case NoOptionsImpressionServiceBulletin:
      FOptionsImpressionServiceBulletin[static_cast<size_t>(i[0])] =
          TMethodesOptionsImpressionServiceBulletin::CardinalEnEnsemble(std::get<uint32_t>(v));
      break;
    case NoImprimerAnnotationServiceBulletin:
      FImprimerAnnotationServiceBulletin = std::get<bool>(v);
      break;
    default:
      break;
  }
}

}  // namespace tessaron
