// The logins table: one login of one person per record, for every kind of
// login and every population. Logins are held enciphered (TypeLoginChiffre);
// the unique index 1 compares them deciphered by the French collation,
// case and accents ignored, so "Élodie" and "elodie" cannot share a kind and
// a population. Each login's collation key is kept in memory by its
// enciphered bytes (the clear text is not kept), dropped when its article
// changes or is deleted and forgotten whole at a rollback and when the table
// empties; the index keeps a copy per article and compares those. Keys are never
// traced nor dumped, and the login, password and fingerprint fields are
// masked in dumps.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "database/MotDePasseChiffre.h"
#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Guid.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/TableSco.h"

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
enum TypeModificationMotDePasse : uint8_t {
  TMMDP_Initialisation,
  TMMDP_RecuperationKIV,
  TMMDP_Utilisateur
};
TS_DECRIRE_ENUM(TypeModificationMotDePasse, TMMDP_Initialisation, TMMDP_RecuperationKIV,
                TMMDP_Utilisateur)

// How a login is built from a person's names.
enum TypeModeCalculLogin : uint8_t {
  MCL_Nom,
  MCL_3LettresNomEt2LettresPrenom,
  MCL_Aleatoire,
  MCL_InitialeNomEtPrenomEntier
};
TS_DECRIRE_ENUM(TypeModeCalculLogin, MCL_Nom, MCL_3LettresNomEt2LettresPrenom, MCL_Aleatoire,
                MCL_InitialeNomEtPrenomEntier)

// One login of one person.
struct TypeAuthentifiant {
  uint32_t Ident = 0;
  TypeGenreAuthentifiant GenreAuthentifiant = GAut_Nebrix;
  TypeGenreConnexion GenreConnexion = GConnex_PersonnelProfs;
  TypeLoginChiffre Login;  // (Login, GenreAuthentifiant, GenreConnexion) unique
  TypeMotDePasseChiffre MotDePasse;
  // The unsalted fingerprint that peers' files keep; never traced.
  TGUID MD5MotDePasse{};
  bool MasquerMDP = false;
  TypeModificationMotDePasse GenreModifMDP = TMMDP_Initialisation;
  TDateTime DateModifMDP;
};
TS_DECRIRE_RECORD(TypeAuthentifiant, (Ident, GenreAuthentifiant, GenreConnexion, Login, MotDePasse,
                                      MD5MotDePasse, MasquerMDP, GenreModifMDP, DateModifMDP))

class TXiAuthentifiant_Base : public TXiSco<TypeAuthentifiant> {
 public:
  TS_CLASSE(TXiAuthentifiant_Base, TXiSco<TypeAuthentifiant>)
  // The comparison flags of logins: case and accents ignored.
  static constexpr uint32_t KFlagsLogin = 3;

  TXiAuthentifiant_Base();

  void Vider() override;
  uint32_t DoCreer(const void* AEnregistrement) override;
  // The records still holding a load's empty values get their own first,
  // as DoCreer gives them.
  uint32_t DoCreerEnBlocDeplace(std::span<void* const> AEnregistrements) override;
  bool DoModifier(uint32_t ANumero, const void* AEnregistrement) override;
  bool DoSupprimer(uint32_t ANumero) override;
  // The collation keys held (for tests and benchmarks).
  size_t NbClesLogins() const { return FClesLogins.size(); }

 protected:
  ~TXiAuthentifiant_Base() override = default;
  void AssignerEtat(const TEtatXi& AEtat) override;

  // The numbers of index 1 equal to the clear login on its first ANiveau
  // fields (1: the login; 2: and the kind; 0 or 3: and the population) of
  // the key ACle. The login of ACle is not read.
  std::vector<uint32_t> ChercherParLoginEnClair(UStringView ALogin, const TypeAuthentifiant& ACle,
                                                int ANiveau);
  // The same for an enciphered login (ACle.Login); raises "Erreur de
  // déchiffrement." when it cannot be deciphered.
  std::vector<uint32_t> ChercherParLogin(const TypeAuthentifiant& ACle, int ANiveau);

  TIndexComparaison_* FIndexLogin;   // (Login, GenreAuthentifiant, GenreConnexion) unique
  TIndexComparaison_* FIndexGenres;  // (GenreAuthentifiant, GenreConnexion)

 private:
  static int ComparerArticles(const void* AContexte, const void* A, const void* B, int ANiveau);
  // The key of a login field for index 1 (the probe's, for the login searched).
  static void AjouterCleLogin(const void* AContexte, const void* AChamp, std::string& AOctets);
  int ComparerLogins(const TypeLoginChiffre& A, const TypeLoginChiffre& B) const;
  // The key of an enciphered login, computed at its first use.
  const std::string& CleLogin(const TypeLoginChiffre& ALogin) const;
  void OublierCle(const TypeLoginChiffre& ALogin);
  std::vector<uint32_t> ChercherSonde(const TypeAuthentifiant& ACle, int ANiveau);

  // Looked up by the bytes in place, without a copy.
  struct THachageOctets {
    using is_transparent = void;
    size_t operator()(std::string_view AOctets) const {
      return std::hash<std::string_view>()(AOctets);
    }
  };
  // Collation keys by enciphered bytes.
  mutable std::unordered_map<std::string, std::string, THachageOctets, std::equal_to<>> FClesLogins;
  // The login searched and its key: compared without entering the map.
  const TypeLoginChiffre* FSonde = nullptr;
  std::string FCleSonde;
};

class TXiAuthentifiant : public TXiAuthentifiant_Base {
 public:
  TS_CLASSE(TXiAuthentifiant, TXiAuthentifiant_Base)
  TXiAuthentifiant() = default;
  // The cleared record with the empty login (mode 1), the empty password
  // (mode 0), the password set at the login's creation, now.
  void ValeursParDefaut(TypeAuthentifiant& AEnregistrement) override;

  // The login record equal to the key on index 1, 0 when none.
  uint32_t TrouverParLogin(const TypeLoginChiffre& ALogin, TypeGenreAuthentifiant AGenre,
                           TypeGenreConnexion AConnexion);
  uint32_t TrouverParLoginEnClair(UStringView ALogin, TypeGenreAuthentifiant AGenre,
                                  TypeGenreConnexion AConnexion);
  // The login records equal on (Login, GenreAuthentifiant), whatever their
  // population, in index order.
  std::vector<uint32_t> ListerParLoginEtGenre(const TypeLoginChiffre& ALogin,
                                              TypeGenreAuthentifiant AGenre);
  std::vector<uint32_t> ListerParLoginEnClairEtGenre(UStringView ALogin,
                                                     TypeGenreAuthentifiant AGenre);

 protected:
  ~TXiAuthentifiant() override = default;
};

}  // namespace tessaron
