// The school-life tables of logins and staff rights: the logins of every
// population, the rights profiles of the staff (TableSco_AutorisationPersonnel.h),
// and the web users' statistics.
#pragma once

#include <array>
#include <cstdint>

#include "database/MotDePasseChiffre.h"
#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Guid.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/TableSco.h"
#include "school/model/core/TablesScoCommun.h"
#include "school/model/core/Type_GenreEspace.h"
#include "school/model/people/TableSco_AutorisationPersonnel.h"

namespace tessaron {

// The kind of a login, and the population it belongs to.
enum TypeGenreAuthentifiant : uint8_t {
  GAut_Nebrix,
  GAut_ENT,
  GAut_CAS,
  GAut_Tulvanex,
  GAut_IManuel,
  GAut_ImportENT
};
TS_DECRIRE_ENUM(TypeGenreAuthentifiant, GAut_Nebrix, GAut_ENT, GAut_CAS, GAut_Tulvanex,
                GAut_IManuel, GAut_ImportENT)
enum TypeGenreConnexion : uint8_t {
  GConnex_PersonnelProfs,
  GConnex_Resp,
  GConnex_Eleves,
  GConnex_MaitresStages,
  GConnex_Academie
};
TS_DECRIRE_ENUM(TypeGenreConnexion, GConnex_PersonnelProfs, GConnex_Resp, GConnex_Eleves,
                GConnex_MaitresStages, GConnex_Academie)

// How a login's password was last set.
enum TypeModificationMotDePasse : uint8_t { TMMDP_Initialisation, TMMDP_RecuperationKIV, TMMDP_Utilisateur };
TS_DECRIRE_ENUM(TypeModificationMotDePasse, TMMDP_Initialisation, TMMDP_RecuperationKIV, TMMDP_Utilisateur)

// One login of one person.
struct TypeAuthentifiant {
  uint32_t Ident = 0;
  TypeGenreAuthentifiant GenreAuthentifiant = GAut_Nebrix;
  TypeGenreConnexion GenreConnexion = GConnex_PersonnelProfs;
  TypeLoginChiffre Login;
  TypeMotDePasseChiffre MotDePasse;
  // The unsalted fingerprint that peers' files keep; never traced.
  TGUID MD5MotDePasse{};
  bool MasquerMDP = false;
  TypeModificationMotDePasse GenreModifMDP = TMMDP_Initialisation;
  TDateTime DateModifMDP;
};
TS_DECRIRE_RECORD(TypeAuthentifiant, (Ident, GenreAuthentifiant, GenreConnexion, Login, MotDePasse,
                                      MD5MotDePasse, MasquerMDP, GenreModifMDP, DateModifMDP))

class TXiAuthentifiant : public TXiSco<TypeAuthentifiant> {
 public:
  TS_CLASSE(TXiAuthentifiant, TXiSco<TypeAuthentifiant>)
  TXiAuthentifiant() = default;
  // The cleared record with the empty login and the empty password.
  void ValeursParDefaut(TypeAuthentifiant& AEnregistrement) override;

 protected:
  ~TXiAuthentifiant() override = default;
};

// The connections of one user of a web space, per month (January first).
struct TypeStatsUtilisateurInternet {
  uint32_t Ident = 0;
  TypeGenreEspace Espace = Espace_Commun;
  uint32_t NumeroUtilisateur = 0;
  uint32_t RangUtilisateur = 0;
  std::array<int32_t, 12> Connexion{};
};
TS_DECRIRE_RECORD(TypeStatsUtilisateurInternet,
                  (Ident, Espace, NumeroUtilisateur, RangUtilisateur, Connexion))
TS_TABLE_SCO_CHAMPS(StatsUtilisateurInternet)

}  // namespace tessaron
