// The forms of a person's name (TypeModeNomEtPrenom) as the responsibles,
// staff, teachers and inspectors word them: each mode is a row of
// CModesNomResponsable, a civility prefix or not and one of the forms built
// from the family name and the first names (TypeFormeNom). The small
// functions that build a form are shared so that the display queries of
// other kinds of person can word their own modes from them. The texts come
// out trimmed; a mode beyond the last one gives an empty text.
#pragma once

#include <cstdint>
#include <iterator>

#include "foundation/noyau/Chaine.h"
#include "foundation/serialisation/InfoType.h"

namespace tessaron {

// The forms of a person's name (one byte; a value above the last gives an
// empty text).
enum TypeModeNomEtPrenom : uint8_t {
  MNP_Nom,
  MNP_Civ_Nom,
  MNP_Prenom,
  MNP_Nom_Prenom,
  MNP_Civ_Nom_Prenom,
  MNP_Nom_IPrenom,
  MNP_Civ_Nom_IPrenom,
  MNP_INom_IPrenom,
  MNP_IPrenom_Nom,
  MNP_Civ_IPrenom_Nom,
  MNP_Prenom_Nom,
  MNP_Civ_Prenom_Nom,
  MNP_1er_Prenom,
  MNP_2eme_Prenom,
  MNP_3eme_Prenom,
  MNP_Prenoms,
  MNP_Nom_Prenoms,
  MNP_Civ_Nom_Prenoms,
  MNP_Nom_PremierPrenomFormatte,
  MNP_PremierPrenomFormatte_Nom,
  MNP_1er_PrenomFormatte
};
TS_DECRIRE_ENUM(TypeModeNomEtPrenom, MNP_Nom, MNP_Civ_Nom, MNP_Prenom, MNP_Nom_Prenom,
                MNP_Civ_Nom_Prenom, MNP_Nom_IPrenom, MNP_Civ_Nom_IPrenom, MNP_INom_IPrenom,
                MNP_IPrenom_Nom, MNP_Civ_IPrenom_Nom, MNP_Prenom_Nom, MNP_Civ_Prenom_Nom,
                MNP_1er_Prenom, MNP_2eme_Prenom, MNP_3eme_Prenom, MNP_Prenoms, MNP_Nom_Prenoms,
                MNP_Civ_Nom_Prenoms, MNP_Nom_PremierPrenomFormatte, MNP_PremierPrenomFormatte_Nom,
                MNP_1er_PrenomFormatte)

// The forms a name is built in, from the family name and the first names.
enum class TypeFormeNom : uint8_t {
  Vide,
  Nom,
  Prenom,
  NomPrenom,    // "Nom Prenom"
  NomIPrenom,   // "Nom P."
  INomIPrenom,  // "NP", or "N." from one of the two
  IPrenomNom,   // "P. Nom"
  PrenomNom     // "Prenom Nom"
};

// A mode: its form, after the civility and one space when AvecCivilite.
struct TypeModeNom {
  bool AvecCivilite;
  TypeFormeNom Forme;
};

// The responsibles' modes, in the order of TypeModeNomEtPrenom: the second
// and third first names are empty, the modes of all or first first names
// take the whole first names.
inline constexpr TypeModeNom CModesNomResponsable[] = {
    {false, TypeFormeNom::Nom},          // MNP_Nom
    {true, TypeFormeNom::Nom},           // MNP_Civ_Nom
    {false, TypeFormeNom::Prenom},       // MNP_Prenom
    {false, TypeFormeNom::NomPrenom},    // MNP_Nom_Prenom
    {true, TypeFormeNom::NomPrenom},     // MNP_Civ_Nom_Prenom
    {false, TypeFormeNom::NomIPrenom},   // MNP_Nom_IPrenom
    {true, TypeFormeNom::NomIPrenom},    // MNP_Civ_Nom_IPrenom
    {false, TypeFormeNom::INomIPrenom},  // MNP_INom_IPrenom
    {false, TypeFormeNom::IPrenomNom},   // MNP_IPrenom_Nom
    {true, TypeFormeNom::IPrenomNom},    // MNP_Civ_IPrenom_Nom
    {false, TypeFormeNom::PrenomNom},    // MNP_Prenom_Nom
    {true, TypeFormeNom::PrenomNom},     // MNP_Civ_Prenom_Nom
    {false, TypeFormeNom::Prenom},       // MNP_1er_Prenom
    {false, TypeFormeNom::Vide},         // MNP_2eme_Prenom
    {false, TypeFormeNom::Vide},         // MNP_3eme_Prenom
    {false, TypeFormeNom::Prenom},       // MNP_Prenoms
    {false, TypeFormeNom::NomPrenom},    // MNP_Nom_Prenoms
    {true, TypeFormeNom::NomPrenom},     // MNP_Civ_Nom_Prenoms
    {false, TypeFormeNom::NomPrenom},    // MNP_Nom_PremierPrenomFormatte
    {false, TypeFormeNom::PrenomNom},    // MNP_PremierPrenomFormatte_Nom
    {false, TypeFormeNom::Prenom},       // MNP_1er_PrenomFormatte
};
static_assert(std::size(CModesNomResponsable) == MNP_1er_PrenomFormatte + 1, "one row per mode");

// The first code point of the text in upper case; empty for an empty text.
UString InitialeNom(UStringView ATexte);
// A and B joined by one space, the space left out when either is empty.
UString JoindreNoms(UStringView A, UStringView B);
// The name in that form, not trimmed.
UString NomSelonForme(TypeFormeNom AForme, UStringView ANom, UStringView APrenom);
// The name in that mode: the form after the civility label (empty when
// none), trimmed.
UString NomSelonModeNom(TypeModeNom AMode, UStringView ANom, UStringView APrenom,
                        UStringView ACivilite);

// The name of a person in a mode of CModesNomResponsable, from the family
// name, the first names and the civility label (empty when none); the text
// trimmed, empty for a mode beyond the last. Initials are the first code
// point in upper case.
UString NomEtPrenomSelonMode(UStringView ANom, UStringView APrenom, UStringView ACivilite,
                             TypeModeNomEtPrenom AMode);

}  // namespace tessaron
