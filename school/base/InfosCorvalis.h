// The maker's contact record that the system shows where it sends a user to
// the maker (a base written by a later version names its web site). Which
// office's details it holds follows the edition code of the application;
// every value comes from the key store (HKEY_LOCAL_MACHINE,
// "Software\Tessaron\Editeur\<office>", values named after the fields), with
// neutral placeholders of our own when absent.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "foundation/serialisation/TypeProduitCorvalis.h"

namespace tessaron {

inline constexpr const char16_t* CCleEditeur = u"Software\\Tessaron\\Editeur";
// The edition code of the application: the value "CodeEdition" of
// "Software\Tessaron\Options" (0 when absent); its low 7 bits count.
inline constexpr const char16_t* CCleOptionsEdition = u"Software\\Tessaron\\Options";
inline constexpr const char16_t* CValeurCodeEdition = u"CodeEdition";

struct TypeInfosCorvalis {
  UString Nom;
  UString Adresse1;
  UString Adresse2;
  UString SiteWEB;
  UString Telephone;
  UString Fax;
  UString FaxCode;
  // The support address of each product; only the timetable, school-life
  // and university planning products have one.
  std::array<UString, PCV_OUTIL + 1> AdresseMailSAV;
};

// Clears AInfos, then fills it for the edition code: 0 the head
// office with national numbers, 1 the branch, 2 and 4 the two distributors,
// 3, 5, 6 and 7 the head office with international numbers; empty otherwise.
void RemplirInfosCorvalis(int32_t ACodeEdition, TypeInfosCorvalis& AInfos);
// The edition code of the application, from the key store.
int32_t CodeEditionApplication();
// The record of the application's edition.
TypeInfosCorvalis InfosCorvalis();

}  // namespace tessaron
