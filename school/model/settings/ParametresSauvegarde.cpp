// The backup sets.
#include "school/model/settings/ParametresSauvegarde.h"

#include "foundation/systeme/CvPath.h"

namespace tessaron {

namespace {

using GS = TypeGenreParametre;

// Each row ties a parameter number to the kind of value it carries, and that kind must agree with
// the type LireChamp returns and EcrireChamp extracts for the same number. The rows stand in the
// order of the stored body, so inserting or moving one changes the layout of the block.
const TypeDescriptionParametre CParametresSauvegarde[] = {
    {TParametresCPSauvegarde::NoSauvegardeActive,
     u"SauvegardeActive",
     GS::Booleen,
     {},
     false,
     u"SAUVEGARDEACTIVE"},
    {TParametresCPSauvegarde::NoFrequenceSauvegarde,
     u"FrequenceSauvegarde",
     GS::Integer,
     {},
     false,
     u"FREQUENCESAUVEGARDE"},
    {TParametresCPSauvegarde::NoRepertoireSauvegarde,
     u"RepertoireSauvegarde",
     GS::String,
     {},
     false,
     u"REPERTOIRESAUVEGARDE"},
    {TParametresCPSauvegarde::NoCompteurDerniereSauvegarde,
     u"CompteurDerniereSauvegarde",
     GS::Integer,
     {},
     false,
     u"COMPTEURDERNIERESAUVEGARDE"},
    {TParametresCPSauvegarde::NoDateDerniereSauvegarde,
     u"DateDerniereSauvegarde",
     GS::DateTime,
     {},
     false,
     u"DATEDERNIERESAUVEGARDE"},
};

}  // namespace

// Only the sub-folder is kept here. The five values stay at their member initialisers (inactive,
// 0, empty) until InitialiserValeursParDefaut or a write fills them.
TParametresCPSauvegarde::TParametresCPSauvegarde(const UString& ASousRepertoire,
                                                 bool ALibererSurDerniereReference)
    : TParametresDecrits(ALibererSurDerniereReference), FSousRepertoire(ASousRepertoire) {}

// The description is built once, at the first call, and shared by the server and single-user sets,
// which differ only in their sub-folder.
const TypeDescriptionJeu& TParametresCPSauvegarde::DescriptionSauvegarde() {
  static const TypeDescriptionJeu LDescription{CParametresSauvegarde};
  return LDescription;
}

// The folder can come out empty, when RepertoireParDefaut finds no root; the other four values are
// fixed.
void TParametresCPSauvegarde::ParametresParDefaut(TypeParametresSauvegarde& AParametres) {
  AParametres.SauvegardeActive = true;
  AParametres.FrequenceSauvegarde = 24;
  AParametres.RepertoireSauvegarde = RepertoireParDefaut();
  AParametres.CompteurDerniereSauvegarde = 0;
  AParametres.DateDerniereSauvegarde = 0.0;
}

// The values pass through the record because ParametresParDefaut is virtual: a class that
// overrides it changes the defaults here too. A field added to the record must also be copied here
// and in LireParametres.
void TParametresCPSauvegarde::InitialiserValeursParDefaut() {
  TypeParametresSauvegarde p;
  ParametresParDefaut(p);
  FSauvegardeActive = p.SauvegardeActive;
  FFrequenceSauvegarde = p.FrequenceSauvegarde;
  FRepertoireSauvegarde = p.RepertoireSauvegarde;
  FCompteurDerniereSauvegarde = p.CompteurDerniereSauvegarde;
  FDateDerniereSauvegarde = p.DateDerniereSauvegarde;
}

void TParametresCPSauvegarde::LireParametres(TypeParametresSauvegarde& AParametres) const {
  AParametres.SauvegardeActive = GetSauvegardeActive();
  AParametres.FrequenceSauvegarde = GetFrequenceSauvegarde();
  AParametres.RepertoireSauvegarde = GetRepertoireSauvegarde();
  AParametres.CompteurDerniereSauvegarde = GetCompteurDerniereSauvegarde();
  AParametres.DateDerniereSauvegarde = GetDateDerniereSauvegarde();
}

bool TParametresCPSauvegarde::CompleterRepertoireSauvegarde() {
  // The field itself is handed over, so a replacement folder lands in it without passing through
  // SetRepertoireSauvegarde. The lambda leaves the search for the default folder to the callee, to
  // be run only if it calls it.
  return CompleterRepertoireParametres(FRepertoireSauvegarde,
                                       [this] { return RepertoireParDefaut(); });
}

UString TParametresCPSauvegarde::RepertoireParDefaut() {
  const UString LRacine = RepertoireRacineParametres(*this, u"SAUVEGARDE");
  // Without a root the result stays empty, rather than a path made of the sub-folder alone.
  if (LRacine.empty()) return {};
  return TPath::Make(LRacine, FSousRepertoire, true);
}

TypeValeurParametre TParametresCPSauvegarde::LireChamp(int32_t ANumero, const int32_t*) const {
  switch (ANumero) {
    case NoSauvegardeActive:
      return FSauvegardeActive;
    case NoFrequenceSauvegarde:
      return FFrequenceSauvegarde;
    case NoRepertoireSauvegarde:
      return FRepertoireSauvegarde;
    case NoCompteurDerniereSauvegarde:
      return FCompteurDerniereSauvegarde;
    case NoDateDerniereSauvegarde:
      // The date travels as its underlying double; EcrireChamp extracts a double for the same
      // number.
      return FDateDerniereSauvegarde.Valeur;
    default:
      return false;
  }
}

// std::get throws std::bad_variant_access when the value holds another type, before the
// assignment, so the field then keeps its old value. An unknown number changes nothing.
void TParametresCPSauvegarde::EcrireChamp(int32_t ANumero, const int32_t*,
                                          const TypeValeurParametre& v) {
  switch (ANumero) {
    case NoSauvegardeActive:
      FSauvegardeActive = std::get<bool>(v);
      break;
    case NoFrequenceSauvegarde:
      FFrequenceSauvegarde = std::get<int32_t>(v);
      break;
    case NoRepertoireSauvegarde:
      FRepertoireSauvegarde = std::get<UString>(v);
      break;
    case NoCompteurDerniereSauvegarde:
      FCompteurDerniereSauvegarde = std::get<int32_t>(v);
      break;
    case NoDateDerniereSauvegarde:
      FDateDerniereSauvegarde = std::get<double>(v);
      break;
    default:
      break;
  }
}

}  // namespace tessaron
