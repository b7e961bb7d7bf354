// The connection days of the web users. Indexes: (Espace, NumeroUtilisateur,
// RangUtilisateur) unique, Espace.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/core/Type_GenreEspace.h"

namespace tessaron {

// One set of days per month (index 0 January), bit d for day d (1 to 31).
// A month index outside 0 to 11 reads 0 and is not written; a day above 31
// reads false and is not written.
struct TypeTableauFixeDeDomaineJour {
  std::array<uint32_t, 12> FValeurs{};

  TypeTableauFixeDeDomaineJour() = default;
  // From and to the stored form of a record (one signed word a month).
  explicit TypeTableauFixeDeDomaineJour(const std::array<int32_t, 12>& AStocke);
  std::array<int32_t, 12> Stocke() const;

  uint32_t GetValeur(int32_t AIndice) const;
  void SetValeur(int32_t AIndice, uint32_t AValeur);
  void Vider() { FValeurs.fill(0); }
  // AMois 1 to 12.
  bool GetJourDuMois(int32_t AMois, int32_t AJour) const;
  void AjouterJour(int32_t AMois, int32_t AJour);
  void EnleverJour(int32_t AMois, int32_t AJour);
  void Assign(const TypeTableauFixeDeDomaineJour& ASource) { FValeurs = ASource.FValeurs; }
  bool operator==(const TypeTableauFixeDeDomaineJour&) const = default;
};
// Travels as its twelve words, January first.
TS_DECRIRE_RECORD(TypeTableauFixeDeDomaineJour, (FValeurs))

// The connections of one user of a web space, per month (January first),
// stored as TypeTableauFixeDeDomaineJour::Stocke.
struct TypeStatsUtilisateurInternet {
  uint32_t Ident = 0;
  TypeGenreEspace Espace = Espace_Commun;
  uint32_t NumeroUtilisateur = 0;
  uint32_t RangUtilisateur = 0;
  std::array<int32_t, 12> Connexion{};
};
TS_DECRIRE_RECORD(TypeStatsUtilisateurInternet,
                  (Ident, Espace, NumeroUtilisateur, RangUtilisateur, Connexion))

// The user is required in the table of its space; a space without table
// (the common, mobile and administration ones) takes any number.
class TXiStatsUtilisateurInternet_Base : public TXiSco<TypeStatsUtilisateurInternet> {
 public:
  TS_CLASSE(TXiStatsUtilisateurInternet_Base, TXiSco<TypeStatsUtilisateurInternet>)
  TXiStatsUtilisateurInternet_Base();
  void DeclarerReferencements() override;

  // The records of the user in the space, in increasing record number,
  // from the unique index (the table holds tens of thousands of records).
  std::vector<uint32_t> ListerStatsUtilisateur(TypeGenreEspace AEspace, uint32_t AUtilisateur);

 protected:
  ~TXiStatsUtilisateurInternet_Base() override = default;
  TIndexComparaison_* FIndexUtilisateur;
  TIndexComparaison_* FIndexEspace;
};

class TXiStatsUtilisateurInternet : public TXiStatsUtilisateurInternet_Base {
 public:
  TS_CLASSE(TXiStatsUtilisateurInternet, TXiStatsUtilisateurInternet_Base)
  TXiStatsUtilisateurInternet() = default;

 protected:
  ~TXiStatsUtilisateurInternet() override = default;
};

}  // namespace tessaron
