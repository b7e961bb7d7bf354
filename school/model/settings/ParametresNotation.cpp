// The grading settings: description and defaults.
#include "school/model/settings/ParametresNotation.h"

namespace tessaron {

namespace {

using GN = TypeGenreParametre;
// Describes the one index used in this set: its name and its count of 7, which makes kinds 0 to 6
// valid.
constexpr TypeIndiceParametre CGenreAppreciationNotation{u"AGenreAppreciation",
                                                         CNombreGenresAppreciation};

// One entry per parameter number, with its name and value kind. The kind has to agree with the
// type handled in LireChamp and EcrireChamp: Integer with int32_t, Cardinal with uint32_t, Booleen
// with bool. Enumerations travel as Integer. With 4 bytes for each of the 13 numbers (the seven
// sizes included) and 1 for each of the 8 Booleans, the body is 52 + 8 = 60 bytes, so a new entry
// changes the stored size.
const TypeDescriptionParametre CParametresNotation[] = {
    {_TParametresNotation::NoGenreVorlankisParDefaut,
     u"GenreVorlankisParDefaut",
     GN::Integer,
     {},
     false,
     nullptr,
     0,
     static_cast<int64_t>(TypeGenreVorlankis::SurLEtablissement)},
    {_TParametresNotation::NoEcartVorlankisHaut, u"EcartVorlankisHaut", GN::Cardinal},
    {_TParametresNotation::NoEcartVorlankisBas, u"EcartVorlankisBas", GN::Cardinal},
    {_TParametresNotation::NoAfficherMoyenneGenerale, u"AfficherMoyenneGenerale", GN::Booleen},
    {_TParametresNotation::NoResultatAfficherRegroupement, u"ResultatAfficherRegroupement",
     GN::Booleen},
    {_TParametresNotation::NoNotationParDefaut,
     u"NotationParDefaut",
     GN::Integer,
     {},
     false,
     nullptr,
     0,
     static_cast<int64_t>(TypeGenreNotation::Multiple)},
    {_TParametresNotation::NoBaremeServiceNotation, u"BaremeServiceNotation", GN::Cardinal},
    {_TParametresNotation::NoTailleMaxAppreciation,
     u"TailleMaxAppreciation",
     GN::Cardinal,
     {CGenreAppreciationNotation}},
    {_TParametresNotation::NoAfficherMoyenneAnnuelleDesServices,
     u"AfficherMoyenneAnnuelleDesServices", GN::Booleen},
    {_TParametresNotation::NoAfficherMoyenneGeneraleSuiviPluriannuel,
     u"AfficherMoyenneGeneraleSuiviPluriannuel", GN::Booleen},
    {_TParametresNotation::NoAfficherAbbreviationNiveauDAcquisition,
     u"AfficherAbbreviationNiveauDAcquisition", GN::Booleen},
    {_TParametresNotation::NoVerrouValidationsAnneesPrecedentes,
     u"VerrouValidationsAnneesPrecedentes", GN::Booleen},
    {_TParametresNotation::NoVerrouValidationsAnneesEnCours, u"VerrouValidationsAnneesEnCours",
     GN::Booleen},
    {_TParametresNotation::NoVerrouApresNbJours, u"VerrouApresNbJours", GN::Integer},
    {_TParametresNotation::NoGestionLPCSimplifie, u"GestionLPCSimplifie", GN::Booleen},
};

}  // namespace

// The local static is built on the first call and then shared by the instances; the reference
// stays valid until the program ends.
const TypeDescriptionJeu& _TParametresNotation::DescriptionNotation() {
  static const TypeDescriptionJeu LDescription{CParametresNotation};
  return LDescription;
}

// Goes through LireParametre and not straight to the array, because a plain array access would not
// check the kind. The std::get relies on LireChamp returning a uint32_t for this number; another
// alternative would throw std::bad_variant_access.
uint32_t _TParametresNotation::GetTailleMaxAppreciation(
    TypeGenreAppreciation AGenreAppreciation) const {
  return std::get<uint32_t>(
      LireParametre(NoTailleMaxAppreciation, {static_cast<int32_t>(AGenreAppreciation)}));
}

// Writes the fields directly and not through the setters, so ModifierParametre is not involved.
void TParametresNotation::InitialiserValeursParDefaut() {
  FGenreVorlankisParDefaut = TypeGenreVorlankis::SurLEtablissement;
  FEcartVorlankisHaut = 2;
  FEcartVorlankisBas = 2;
  FAfficherMoyenneGenerale = true;
  FResultatAfficherRegroupement = false;
  FNotationParDefaut = TypeGenreNotation::Trimestrielle;
  FBaremeServiceNotation = 5120;
  // Gives the same limit to the seven kinds of appraisal, whatever the length of the array.
  FTailleMaxAppreciation.fill(255);
  FAfficherMoyenneAnnuelleDesServices = false;
  FAfficherMoyenneGeneraleSuiviPluriannuel = true;
  FAfficherAbbreviationNiveauDAcquisition = false;
  FVerrouValidationsAnneesPrecedentes = false;
  FVerrouValidationsAnneesEnCours = false;
  FVerrouApresNbJours = 1;
}

// Maps a parameter number to its field. The type of the returned expression chooses the variant's
// alternative, so changing a field's type also changes what callers must extract and what the
// table must declare.
TypeValeurParametre _TParametresNotation::LireChamp(int32_t ANumero, const int32_t* i) const {
  switch (ANumero) {
    case NoGenreVorlankisParDefaut:
      // The cast yields the int32_t that the table's Integer kind calls for; SurLEtablissement
      // comes out as 2.
      return static_cast<int32_t>(FGenreVorlankisParDefaut);
    case NoEcartVorlankisHaut:
      return FEcartVorlankisHaut;
    case NoEcartVorlankisBas:
      return FEcartVorlankisBas;
    case NoAfficherMoyenneGenerale:
      return FAfficherMoyenneGenerale;
    case NoResultatAfficherRegroupement:
      return FResultatAfficherRegroupement;
    case NoNotationParDefaut:
      return static_cast<int32_t>(FNotationParDefaut);
    case NoBaremeServiceNotation:
      return FBaremeServiceNotation;
    case NoTailleMaxAppreciation:
      // The single case that reads the index pointer, so i must point to at least one value here.
      // No check is made at this point: i[0] must already be between 0 and 6. GA_Releve_Generale,
      // for instance, reads element 4.
      return FTailleMaxAppreciation[static_cast<size_t>(i[0])];
    case NoAfficherMoyenneAnnuelleDesServices:
      return FAfficherMoyenneAnnuelleDesServices;
    case NoAfficherMoyenneGeneraleSuiviPluriannuel:
      return FAfficherMoyenneGeneraleSuiviPluriannuel;
    case NoAfficherAbbreviationNiveauDAcquisition:
      return FAfficherAbbreviationNiveauDAcquisition;
    case NoVerrouValidationsAnneesPrecedentes:
      return FVerrouValidationsAnneesPrecedentes;
    case NoVerrouValidationsAnneesEnCours:
      return FVerrouValidationsAnneesEnCours;
    case NoVerrouApresNbJours:
      return FVerrouApresNbJours;
    case NoGestionLPCSimplifie:
      return FGestionLPCSimplifie;
    default:
      // An unknown number gives a Boolean false and no exception, so the result alone does not
      // tell it from a real Boolean parameter.
      return false;
  }
}

// Counterpart of LireChamp, case for case. Each std::get demands the exact alternative: a uint32_t
// offered to a Boolean parameter throws std::bad_variant_access and leaves the field as it was.
void _TParametresNotation::EcrireChamp(int32_t ANumero, const int32_t* i,
                                       const TypeValeurParametre& v) {
  switch (ANumero) {
    case NoGenreVorlankisParDefaut:
      // The value must be in range beforehand. The enumeration is stored in a uint8_t, so the cast
      // keeps the low byte: 258 would turn into 2.
      FGenreVorlankisParDefaut = static_cast<TypeGenreVorlankis>(std::get<int32_t>(v));
      break;
    case NoEcartVorlankisHaut:
      FEcartVorlankisHaut = std::get<uint32_t>(v);
      break;
    case NoEcartVorlankisBas:
      FEcartVorlankisBas = std::get<uint32_t>(v);
      break;
    case NoAfficherMoyenneGenerale:
      FAfficherMoyenneGenerale = std::get<bool>(v);
      break;
    case NoResultatAfficherRegroupement:
      FResultatAfficherRegroupement = std::get<bool>(v);
      break;
    case NoNotationParDefaut:
      FNotationParDefaut = static_cast<TypeGenreNotation>(std::get<int32_t>(v));
      break;
    case NoBaremeServiceNotation:
      FBaremeServiceNotation = std::get<uint32_t>(v);
      break;
    case NoTailleMaxAppreciation:
      // As in LireChamp, the index must have been validated before the call, since operator[] does
      // not check it.
      FTailleMaxAppreciation[static_cast<size_t>(i[0])] = std::get<uint32_t>(v);
      break;
    case NoAfficherMoyenneAnnuelleDesServices:
      FAfficherMoyenneAnnuelleDesServices = std::get<bool>(v);
      break;
    case NoAfficherMoyenneGeneraleSuiviPluriannuel:
      FAfficherMoyenneGeneraleSuiviPluriannuel = std::get<bool>(v);
      break;
    case NoAfficherAbbreviationNiveauDAcquisition:
      FAfficherAbbreviationNiveauDAcquisition = std::get<bool>(v);
      break;
    case NoVerrouValidationsAnneesPrecedentes:
      FVerrouValidationsAnneesPrecedentes = std::get<bool>(v);
      break;
    case NoVerrouValidationsAnneesEnCours:
      FVerrouValidationsAnneesEnCours = std::get<bool>(v);
      break;
    case NoVerrouApresNbJours:
      FVerrouApresNbJours = std::get<int32_t>(v);
      break;
    case NoGestionLPCSimplifie:
      FGestionLPCSimplifie = std::get<bool>(v);
      break;
    // A number without a case is ignored, with no exception and no field changed.
    default:
      break;
  }
}

}  // namespace tessaron
