// The meeting settings: description, legends and defaults.
#include "school/model/settings/ParametresRencontres.h"

#include "foundation/noyau/ChainesRessources.h"

namespace tessaron {

// Holds the rules and legends of parent-teacher meetings, with one legend per wish for each side.
// The legends are two indexed parameters: the getters turn the wish into an index, and LireChamp
// and EcrireChamp use it as a position in the arrays. The numeric value of a wish therefore
// decides which text it gets, and the default lists must follow that order. Defaults are loaded
// from the resource strings below and then live as ordinary, editable fields.
TS_RESOURCESTRING(RS_RencontreSiProfesseurSouhaite,
                  u"La rencontre aura lieu uniquement si le professeur le souhaite");
TS_RESOURCESTRING(RS_RencontreSiResponsableSouhaite,
                  u"La rencontre aura lieu uniquement si le responsable le souhaite");
TS_RESOURCESTRING(RS_RencontreDansLaMesureDuPossible,
                  u"La rencontre aura lieu dans la mesure du possible");
TS_RESOURCESTRING(RS_RencontreEnPriorite, u"La rencontre aura lieu en priorité");
TS_RESOURCESTRING(RS_RencontreNAuraPasLieu, u"La rencontre n'aura pas lieu");

namespace {

using GRe = TypeGenreParametre;
// One index description serves both legend parameters. Its bound, 4, is also the size of the two
// arrays, so the two must change together.
constexpr TypeIndiceParametre CIndiceVoeuParent{u"AVoeuRencontre", CNombreVoeuxRencontre};

// Numbers, kinds and indices here must agree with the switches of LireChamp and EcrireChamp: a new
// parameter needs an entry in the table and a case in both.
const TypeDescriptionParametre CParametresRencontres[] = {
    {_TParametresRencontres::NoAutoriserPasDeRencontreParent, u"AutoriserPasDeRencontreParent",
     GRe::Booleen},
    {_TParametresRencontres::NoAutoriserPasDeRencontreProf, u"AutoriserPasDeRencontreProf",
     GRe::Booleen},
    {_TParametresRencontres::NoLegendesParent, u"LegendesParent", GRe::String, {CIndiceVoeuParent}},
    {_TParametresRencontres::NoLegendesProf, u"LegendesProf", GRe::String, {CIndiceVoeuParent}},
};

}  // namespace

const TypeDescriptionJeu& _TParametresRencontres::DescriptionRencontres() {
  static const TypeDescriptionJeu LDescription{CParametresRencontres};
  return LDescription;
}

UString _TParametresRencontres::GetLegendesParent(TypeVoeuRencontre AVoeu) const {
  // Reads through LireParametre and not straight from the array, because LireChamp does no range
  // check of its own. std::get relies on the String kind given in the table.
  return std::get<UString>(LireParametre(NoLegendesParent, {static_cast<int32_t>(AVoeu)}));
}

UString _TParametresRencontres::GetLegendesProf(TypeVoeuRencontre AVoeu) const {
  return std::get<UString>(LireParametre(NoLegendesProf, {static_cast<int32_t>(AVoeu)}));
}

TypeValeurParametre _TParametresRencontres::LireChamp(int32_t ANumero, const int32_t* i) const {
  switch (ANumero) {
    case NoAutoriserPasDeRencontreParent:
      return FAutoriserPasDeRencontreParent;
    case NoAutoriserPasDeRencontreProf:
      return FAutoriserPasDeRencontreProf;
    case NoLegendesParent:
      // i is read only for the legends; the Booleans have no index and must not touch it.
      return FLegendesParent[static_cast<size_t>(i[0])];
    case NoLegendesProf:
      return FLegendesProf[static_cast<size_t>(i[0])];
    default:
      return false;
  }
}

void _TParametresRencontres::EcrireChamp(int32_t ANumero, const int32_t* i,
                                         const TypeValeurParametre& v) {
  // Each std::get names the type of its field and throws on a value of another type before
  // anything is assigned.
  switch (ANumero) {
    case NoAutoriserPasDeRencontreParent:
      FAutoriserPasDeRencontreParent = std::get<bool>(v);
      break;
    case NoAutoriserPasDeRencontreProf:
      FAutoriserPasDeRencontreProf = std::get<bool>(v);
      break;
    case NoLegendesParent:
      FLegendesParent[static_cast<size_t>(i[0])] = std::get<UString>(v);
      break;
    case NoLegendesProf:
      FLegendesProf[static_cast<size_t>(i[0])] = std::get<UString>(v);
      break;
    default:
      break;
  }
}

void TParametresRencontres::InitialiserValeursParDefaut() {
  FAutoriserPasDeRencontreParent = false;
  FAutoriserPasDeRencontreProf = false;
  // Position is the numeric value of the wish: value 0 gets the text about the teacher's wish,
  // value 2 the priority text, value 3 the refusal.
  FLegendesParent = {Charger(RS_RencontreSiProfesseurSouhaite),
                     Charger(RS_RencontreDansLaMesureDuPossible), Charger(RS_RencontreEnPriorite),
                     Charger(RS_RencontreNAuraPasLieu)};
  // Only the first legend differs from the parents' list: each side is told that the meeting
  // depends on the other side's wish.
  FLegendesProf = {Charger(RS_RencontreSiResponsableSouhaite),
                   Charger(RS_RencontreDansLaMesureDuPossible), Charger(RS_RencontreEnPriorite),
                   Charger(RS_RencontreNAuraPasLieu)};
}

}  // namespace tessaron
