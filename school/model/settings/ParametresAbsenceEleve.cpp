// The pupil-absence rules: their description and defaults.
#include "school/model/settings/ParametresAbsenceEleve.h"

#include "school/model/settings/OptionsNebrix.h"

namespace tessaron {

namespace {

using GAbs = TypeGenreParametre;
using TAbs = TParametresAbsenceEleve;
// Ties the numbered pupil-absence parameters to their names and kinds, gives them starting values,
// and moves each one between its field and a TypeValeurParametre. The table feeds
// DescriptionAbsenceEleve, while LireChamp and EcrireChamp switch on the same numbers, so a
// parameter is complete only when it appears in the table, in both switches and in the defaults.
// The kind given here has to match the alternative used by the switches: Booleen goes with bool,
// Cardinal with uint32_t and Integer with int32_t. PrendreEnCompteAbsencesEnStage stands apart, as
// it combines a stored parameter with an option held outside the object.
const TypeDescriptionParametre CParametresAbsenceEleve[] = {
    {TAbs::NoDemiJourneeBruteBulletin, u"DemiJourneeBruteBulletin", GAbs::Booleen},
    {TAbs::NoReglementAbsenceAuto, u"ReglementAbsenceAuto", GAbs::Booleen},
    {TAbs::NoPriseEnCompteCoursCalculDansDJ, u"PriseEnCompteCoursCalculDansDJ", GAbs::Booleen},
    {TAbs::NoSaisieAbsOuverteAutorisee, u"SaisieAbsOuverteAutorisee", GAbs::Booleen},
    {TAbs::NoDureeRetardDefaut, u"DureeRetardDefaut", GAbs::Cardinal},
    {TAbs::NoAutorisationProfASupprimerAbsenceVS, u"AutorisationProfASupprimerAbsenceVS",
     GAbs::Booleen},
    {TAbs::NoSaisieAbsDElevesEnStageAutorise, u"SaisieAbsDElevesEnStageAutorise", GAbs::Booleen},
    {TAbs::NoPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ,
     u"PriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ", GAbs::Booleen},
    {TAbs::NoConvocationAutomatiqueSurAbsence, u"ConvocationAutomatiqueSurAbsence", GAbs::Booleen},
    {TAbs::NoConvocationDossierVieScolaire, u"ConvocationDossierVieScolaire", GAbs::Booleen},
    {TAbs::NoMesureAbsenteismeSelonNonJustifie, u"MesureAbsenteismeSelonNonJustifie",
     GAbs::Booleen},
    {TAbs::NoSeuilAlerteFamille, u"SeuilAlerteFamille", GAbs::Integer},
    {TAbs::NoSeuilAlerteAcademie, u"SeuilAlerteAcademie", GAbs::Integer},
    {TAbs::NoReglerAdminAbsDElevesSortis, u"ReglerAdminAbsDElevesSortis", GAbs::Booleen},
    {TAbs::NoDureeDAlerteMemoEleve, u"DureeDAlerteMemoEleve", GAbs::Integer},
};

}  // namespace

const TypeDescriptionJeu& TParametresAbsenceEleve::DescriptionAbsenceEleve() {
  // Built once, on the first call, and shared by every instance; the language makes that first
  // initialisation thread-safe. The returned reference stays valid until the program ends.
  static const TypeDescriptionJeu LDescription{CParametresAbsenceEleve};
  return LDescription;
}

bool TParametresAbsenceEleve::PrendreEnCompteAbsencesEnStage() const {
  // The option is read again at each call, so the answer can change while this object does not.
  // With the option off the result is true whatever the parameter says; with it on, the default
  // parameter value of false gives false.
  return !OptionsNebrix().EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences ||
         FPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ;
}

// Assigns the fields directly, not through the setters, so ModifierParametre is not involved.
// Until this has run, a new object holds the zeros and false values of its member initialisers,
// for instance a family threshold of 0 instead of 3.
void TParametresAbsenceEleve::InitialiserValeursParDefaut() {
  FDemiJourneeBruteBulletin = true;
  FReglementAbsenceAuto = false;
  FPriseEnCompteCoursCalculDansDJ = false;
  FSaisieAbsOuverteAutorisee = false;
  FDureeRetardDefaut = 5;
  FAutorisationProfASupprimerAbsenceVS = false;
  FSaisieAbsDElevesEnStageAutorise = false;
  FPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ = false;
  FConvocationAutomatiqueSurAbsence = false;
  FConvocationDossierVieScolaire = true;
  FMesureAbsenteismeSelonNonJustifie = true;
  FSeuilAlerteFamille = 3;
  FSeuilAlerteAcademie = 4;
  FReglerAdminAbsDElevesSortis = false;
  FDureeDAlerteMemoEleve = 3;
}

// The second argument stays unnamed because no parameter here is indexed. The type of the field
// returned selects the alternative in the result, so changing a field's type also changes what
// callers must extract.
TypeValeurParametre TParametresAbsenceEleve::LireChamp(int32_t ANumero, const int32_t*) const {
  switch (ANumero) {
    case NoDemiJourneeBruteBulletin:
      return FDemiJourneeBruteBulletin;
    case NoReglementAbsenceAuto:
      return FReglementAbsenceAuto;
    case NoPriseEnCompteCoursCalculDansDJ:
      return FPriseEnCompteCoursCalculDansDJ;
    case NoSaisieAbsOuverteAutorisee:
      return FSaisieAbsOuverteAutorisee;
    case NoDureeRetardDefaut:
      return FDureeRetardDefaut;
    case NoAutorisationProfASupprimerAbsenceVS:
      return FAutorisationProfASupprimerAbsenceVS;
    case NoSaisieAbsDElevesEnStageAutorise:
      return FSaisieAbsDElevesEnStageAutorise;
    case NoPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ:
      return FPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ;
    case NoConvocationAutomatiqueSurAbsence:
      return FConvocationAutomatiqueSurAbsence;
    case NoConvocationDossierVieScolaire:
      return FConvocationDossierVieScolaire;
    case NoMesureAbsenteismeSelonNonJustifie:
      return FMesureAbsenteismeSelonNonJustifie;
    case NoSeuilAlerteFamille:
      return FSeuilAlerteFamille;
    case NoSeuilAlerteAcademie:
      return FSeuilAlerteAcademie;
    case NoReglerAdminAbsDElevesSortis:
      return FReglerAdminAbsDElevesSortis;
    case NoDureeDAlerteMemoEleve:
      return FDureeDAlerteMemoEleve;
    default:
      // A number without a case, such as the retired 2, yields the bool false rather than an
      // error, so a caller expecting an integer alternative cannot extract one from it.
      return false;
  }
}

void TParametresAbsenceEleve::EcrireChamp(int32_t ANumero, const int32_t*,
                                          const TypeValeurParametre& v) {
  // std::get throws std::bad_variant_access when the value does not hold a bool. The extraction
  // happens before the assignment, so the field keeps its old value in that case.
  const auto b = [&] { return std::get<bool>(v); };
  switch (ANumero) {
    case NoDemiJourneeBruteBulletin:
      FDemiJourneeBruteBulletin = b();
      break;
    case NoReglementAbsenceAuto:
      FReglementAbsenceAuto = b();
      break;
    case NoPriseEnCompteCoursCalculDansDJ:
      FPriseEnCompteCoursCalculDansDJ = b();
      break;
    case NoSaisieAbsOuverteAutorisee:
      FSaisieAbsOuverteAutorisee = b();
      break;
    case NoDureeRetardDefaut:
      // This is the one unsigned field: the value must hold uint32_t exactly. An int32_t of 5
      // would throw, since std::get does not convert between alternatives.
      FDureeRetardDefaut = std::get<uint32_t>(v);
      break;
    case NoAutorisationProfASupprimerAbsenceVS:
      FAutorisationProfASupprimerAbsenceVS = b();
      break;
    case NoSaisieAbsDElevesEnStageAutorise:
      FSaisieAbsDElevesEnStageAutorise = b();
      break;
    case NoPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ:
      FPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ = b();
      break;
    case NoConvocationAutomatiqueSurAbsence:
      FConvocationAutomatiqueSurAbsence = b();
      break;
    case NoConvocationDossierVieScolaire:
      FConvocationDossierVieScolaire = b();
      break;
    case NoMesureAbsenteismeSelonNonJustifie:
      FMesureAbsenteismeSelonNonJustifie = b();
      break;
    case NoSeuilAlerteFamille:
      FSeuilAlerteFamille = std::get<int32_t>(v);
      break;
    case NoSeuilAlerteAcademie:
      FSeuilAlerteAcademie = std::get<int32_t>(v);
      break;
    case NoReglerAdminAbsDElevesSortis:
      FReglerAdminAbsDElevesSortis = b();
      break;
    case NoDureeDAlerteMemoEleve:
      FDureeDAlerteMemoEleve = std::get<int32_t>(v);
      break;
    default:
      break;
  }
}

}  // namespace tessaron
