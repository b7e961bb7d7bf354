// The labels of week A and week B: description and defaults.
#include "school/model/settings/ParametresLibelle.h"

namespace tessaron {

namespace {

const TypeDescriptionParametre CParametresLibelle[] = {
    {_TParametresLibelle::NoLibelleSemaineA, u"LibelleSemaineA", TypeGenreParametre::String},
    {_TParametresLibelle::NoLibelleSemaineB, u"LibelleSemaineB", TypeGenreParametre::String},
};

}  // namespace

const TypeDescriptionJeu& _TParametresLibelle::DescriptionLibelle() {
  static const TypeDescriptionJeu LDescription{CParametresLibelle};
  return LDescription;
}

void TParametresLibelle::InitialiserValeursParDefaut() {
  FLibelleSemaineA = u"Q1";
  FLibelleSemaineB = u"Q2";
}

TypeValeurParametre _TParametresLibelle::LireChamp(int32_t ANumero, const int32_t*) const {
  return ANumero == NoLibelleSemaineA ? FLibelleSemaineA : FLibelleSemaineB;
}

void _TParametresLibelle::EcrireChamp(int32_t ANumero, const int32_t*,
                                      const TypeValeurParametre& v) {
  (ANumero == NoLibelleSemaineA ? FLibelleSemaineA : FLibelleSemaineB) = std::get<UString>(v);
}

}  // namespace tessaron
