// The stored form of the teachers' rights profiles, current and older
// layouts, with their initial profiles and the services their creator
// calls.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/model/people/I_ConversionDroitProfDeKIV.h"
#include "school/model/people/TableSco_AutorisationProfesseur.h"

namespace tessaron {

struct IServiceAutorisationProfesseur;

// The rights a profile of its origin starts with, and gets back on a
// reset: the table's, and for the second predefined profile the services
// of other teachers, every report, the appreciations shown and the
// principal teacher's defaults in the three clients. Ident,
// OrigineCreation and Libelle are kept.
void InitialiserAutorisationsDOrigine(TypeAutorisationProfesseur& AProfil);

// --- Stored records (field order and widths as in the file).

struct TypeNetAutorisationProfesseur {
  uint32_t Ident = 0;
  uint32_t OrigineCreation = 0;
  UString Libelle;
  TypeAutorisationTulvanex AutTulvanex;
  TypeAutorisationModeEnseignant AutModeEnseignant;
  TypeAutorisationModeEnseignant AutInternet;
  std::vector<uint8_t> AutKiv;
  bool AutKivActif = false;
  bool DeconnexionAuto = false;
  uint32_t DelaiDeconnexion = 0;
};
TS_DECRIRE_RECORD(TypeNetAutorisationProfesseur,
                  (Ident, OrigineCreation, Libelle, AutTulvanex, AutModeEnseignant, AutInternet,
                   AutKiv, AutKivActif, DeconnexionAuto, DelaiDeconnexion))

struct TypeNetAutorisationProfesseurSCOAvant24_0_0 {
  uint32_t Ident = 0;
  uint32_t OrigineCreation = 0;
  UString Libelle;
  TypeAutorisationTulvanexAvant24 AutTulvanex;
  TypeAutorisationModeEnseignantAvant24 AutModeEnseignant;
  TypeAutorisationModeEnseignantAvant24 AutInternet;
  std::vector<uint8_t> AutKiv;
  bool DeconnexionAuto = false;
  uint32_t DelaiDeconnexion = 0;
};
TS_DECRIRE_RECORD(TypeNetAutorisationProfesseurSCOAvant24_0_0,
                  (Ident, OrigineCreation, Libelle, AutTulvanex, AutModeEnseignant, AutInternet,
                   AutKiv, DeconnexionAuto, DelaiDeconnexion))

// The published web tabs of the older layouts, never read: 79 values in 10
// bytes, 72 in 9 below 21.
using TypeGenresOngletInternetAvant23_0_0 = std::array<uint8_t, 10>;
using TypeGenresOngletInternetAvant21 = std::array<uint8_t, 9>;

// Before 23, and before 22.0.1.1 (the same layout).
struct TypeNetAutorisationProfesseurSCOAvant23_0_0 {
  uint32_t Ident = 0;
  uint32_t OrigineCreation = 0;
  UString Libelle;
  TypeAutorisationTulvanexAvant24 AutTulvanex;
  TypeAutorisationModeEnseignantAvant23 AutModeEnseignant;
  TypeAutorisationModeEnseignantAvant23 AutInternet;
  std::vector<uint8_t> AutKiv;
  bool DeconnexionAuto = false;
  uint32_t DelaiDeconnexion = 0;
  TypeGenresOngletInternetAvant23_0_0 OngletsPublies{};
};
TS_DECRIRE_RECORD(TypeNetAutorisationProfesseurSCOAvant23_0_0,
                  (Ident, OrigineCreation, Libelle, AutTulvanex, AutModeEnseignant, AutInternet,
                   AutKiv, DeconnexionAuto, DelaiDeconnexion, OngletsPublies))
using TypeNetAutorisationProfesseurSCOAvant22_0_1_1 = TypeNetAutorisationProfesseurSCOAvant23_0_0;

struct TypeNetAutorisationProfesseurSCOAvant22_0_0 {
  uint32_t Ident = 0;
  uint32_t OrigineCreation = 0;
  UString Libelle;
  TypeAutorisationTulvanexAvant24 AutTulvanex;
  TypeAutorisationModeEnseignantAvant22 AutModeEnseignant;
  TypeAutorisationModeEnseignantAvant22 AutInternet;
  std::vector<uint8_t> AutKiv;
  bool DeconnexionAuto = false;
  uint32_t DelaiDeconnexion = 0;
  TypeGenresOngletInternetAvant23_0_0 OngletsPublies{};
};
TS_DECRIRE_RECORD(TypeNetAutorisationProfesseurSCOAvant22_0_0,
                  (Ident, OrigineCreation, Libelle, AutTulvanex, AutModeEnseignant, AutInternet,
                   AutKiv, DeconnexionAuto, DelaiDeconnexion, OngletsPublies))

struct TypeNetAutorisationProfesseurAvant21_0_0 {
  uint32_t Ident = 0;
  uint32_t OrigineCreation = 0;
  UString Libelle;
  TypeAutorisationTulvanexAvant24 AutTulvanex;
  TypeNetAutorisationModeEnseignantAvant21 AutModeEnseignant;
  TypeNetAutorisationModeEnseignantAvant21 AutInternet;
  std::vector<uint8_t> AutKiv;
  bool DeconnexionAuto = false;
  uint32_t DelaiDeconnexion = 0;
  TypeGenresOngletInternetAvant21 OngletsPublies{};
};
TS_DECRIRE_RECORD(TypeNetAutorisationProfesseurAvant21_0_0,
                  (Ident, OrigineCreation, Libelle, AutTulvanex, AutModeEnseignant, AutInternet,
                   AutKiv, DeconnexionAuto, DelaiDeconnexion, OngletsPublies))

// --- Helpers of the conversions (shared with the tests).

// The number that IConversionDroitProfDeKIV takes for the version a.b.c.d:
// one byte per number, the first the highest.
constexpr uint32_t VersionDroitsKIV(uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
  return (uint32_t{a} << 24) | (uint32_t{b} << 16) | (uint32_t{c} << 8) | d;
}

// --- Forms that the tests reach.

class TNetAutorisationProfesseur
    : public TNetXiScoType<TypeAutorisationProfesseur, TypeNetAutorisationProfesseur> {
 public:
  TS_CLASSE(TNetAutorisationProfesseur, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void ApresConversionDepuisNet(const TypeNetAutorisationProfesseur& s,
                                TypeAutorisationProfesseur& m, IPtr<IErreur>& e,
                                int32_t AMode) override;
  void ApresConversionVersNet(const TypeAutorisationProfesseur& m, TypeNetAutorisationProfesseur& s,
                              IPtr<IErreur>& e, uint32_t ANumero, int32_t AMode) override;
};

// The stored origin of a profile (a Cardinal) as the memory enumeration;
// out of range: OCAPr_Utilisateur and a read error.
TypeOrigineCreationAutorisationProfesseur OrigineAutorisationProfesseur(TNetXi& AForme,
                                                                        uint32_t AOrigine,
                                                                        IPtr<IErreur>& AErreur);

// An older rights layout: its rights records converted to the current ones,
// the timetable-product rights converted from AVersionDroits (unchanged
// without converter), AutKivActif set, the web tabs ignored.
template <class TNet, uint32_t AVersionDroits>
class TNetAutorisationProfesseurAncienne
    : public TFormeStockeeAncienne<TypeAutorisationProfesseur, TNet, TNetXiSco> {
 public:
  using TFormeStockeeAncienne<TypeAutorisationProfesseur, TNet, TNetXiSco>::TFormeStockeeAncienne;

 protected:
  void ApresConversionDepuisNet(const TNet& s, TypeAutorisationProfesseur& m, IPtr<IErreur>& e,
                                int32_t) override {
    m.OrigineCreation = OrigineAutorisationProfesseur(*this, s.OrigineCreation, e);
    m.AutTulvanex = s.AutTulvanex.Convert();
    m.AutModeEnseignant = s.AutModeEnseignant.Convert();
    m.AutInternet = s.AutInternet.Convert();
    m.AutKivActif = true;
    const IPtr<IConversionDroitProfDeKIV> LConversion = GetConversionDroitProfDeKIV();
    m.AutKiv = LConversion ? LConversion->ConvertirDroits(AVersionDroits, s.AutKiv) : s.AutKiv;
  }
};
class TNetAutorisationProfesseurSCOAvant24_0_0
    : public TNetAutorisationProfesseurAncienne<TypeNetAutorisationProfesseurSCOAvant24_0_0,
                                                VersionDroitsKIV(24, 0, 0, 0)> {
 public:
  TS_CLASSE(TNetAutorisationProfesseurSCOAvant24_0_0, TNetXiSco)
  using TNetAutorisationProfesseurAncienne::TNetAutorisationProfesseurAncienne;
};
class TNetAutorisationProfesseurSCOAvant23_0_0
    : public TNetAutorisationProfesseurAncienne<TypeNetAutorisationProfesseurSCOAvant23_0_0,
                                                VersionDroitsKIV(24, 0, 0, 0)> {
 public:
  TS_CLASSE(TNetAutorisationProfesseurSCOAvant23_0_0, TNetXiSco)
  using TNetAutorisationProfesseurAncienne::TNetAutorisationProfesseurAncienne;
};
class TNetAutorisationProfesseurSCOAvant22_0_1_1
    : public TNetAutorisationProfesseurAncienne<TypeNetAutorisationProfesseurSCOAvant22_0_1_1,
                                                VersionDroitsKIV(22, 0, 1, 0)> {
 public:
  TS_CLASSE(TNetAutorisationProfesseurSCOAvant22_0_1_1, TNetXiSco)
  using TNetAutorisationProfesseurAncienne::TNetAutorisationProfesseurAncienne;
};
class TNetAutorisationProfesseurSCOAvant22_0_0
    : public TNetAutorisationProfesseurAncienne<TypeNetAutorisationProfesseurSCOAvant22_0_0,
                                                VersionDroitsKIV(22, 0, 0, 0)> {
 public:
  TS_CLASSE(TNetAutorisationProfesseurSCOAvant22_0_0, TNetXiSco)
  using TNetAutorisationProfesseurAncienne::TNetAutorisationProfesseurAncienne;
};
class TNetAutorisationProfesseurAvant21_0_0
    : public TNetAutorisationProfesseurAncienne<TypeNetAutorisationProfesseurAvant21_0_0,
                                                VersionDroitsKIV(22, 0, 0, 0)> {
 public:
  TS_CLASSE(TNetAutorisationProfesseurAvant21_0_0, TNetXiSco)
  using TNetAutorisationProfesseurAncienne::TNetAutorisationProfesseurAncienne;
};

// --- Declarations.

const TDeclarationTableStockee& DeclarationAutorisationProfesseur();

// The stored tables of this unit, appended to AListe.
void AjouterDeclarationsAutorisationsProfesseurs(TListeDeclarationsTables& AListe);

}  // namespace tessaron
