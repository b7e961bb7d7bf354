// The journal of the SMS sent. Indexes, in this order: 1 MvSMID unique
// (the gateway's identifier; the empty one included, so a second SMS
// without identifier is refused); 2 DateEnvoi; 3 (CodeStatut, Erreur);
// 4 (_GenreDestinataire, DateEnvoi); 5 (_GenreDestinataire,
// NumeroDestinataire); 6 (ProduitEnvoyeur, DateEnvoi); 7
// (NumeroDestinataire, _GenreDestinataire); 8 (NumeroCible, _GenreCible);
// 9 NumeroSMSType. The model is optional; the school layer declares the
// recipient and the target by their kinds (TypeGenreIndividu held as an
// Integer; GI_Academie has no table: any number). Names, telephone and
// text are personal (a password model's text holds a password): masked in
// dumps.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "foundation/serialisation/TypeProduitCorvalis.h"
#include "school/model/core/ChampEntierEnumere.h"
#include "school/model/core/TableSco.h"
#include "valeurs/EnumeresModele.h"

namespace tessaron {

struct TypeSMSEnvoyeCP {
  uint32_t Ident = 0;
  UString MvSMID;
  TDateTime DateEnvoi;
  int32_t _GenreCible = 0;
  UString NomCible;
  UString NomClasseCible;
  uint32_t NumeroCible = 0;
  int32_t _GenreDestinataire = 0;
  UString NomDestinataire;
  UString TelDestinataire;
  uint32_t NumeroDestinataire = 0;
  UString LibelleSMSType;
  uint32_t NumeroSMSType = 0;
  UString Texte;
  int32_t CodeStatut = 0;
  UString Erreur;
  double Cout = 0;
  TypeProduitCorvalis ProduitEnvoyeur = PCV_NEBRIX;
  bool EstExtrait = false;
};
TS_DECRIRE_RECORD(TypeSMSEnvoyeCP,
                  (Ident, MvSMID, DateEnvoi, _GenreCible, NomCible, NomClasseCible, NumeroCible,
                   _GenreDestinataire, NomDestinataire, TelDestinataire, NumeroDestinataire,
                   LibelleSMSType, NumeroSMSType, Texte, CodeStatut, Erreur, Cout, ProduitEnvoyeur,
                   EstExtrait))
using TypeSMSEnvoye = TypeSMSEnvoyeCP;

class TXiSMSEnvoyeCP_Base : public TXiSco<TypeSMSEnvoyeCP> {
 public:
  TS_CLASSE(TXiSMSEnvoyeCP_Base, TXiSco<TypeSMSEnvoyeCP>)
  // The SMS models (none: not checked).
  explicit TXiSMSEnvoyeCP_Base(TXiClientServeur_* ASMSTypes = nullptr);
  void DeclarerReferencements() override;

  std::vector<uint32_t> ListerSMSDuModele(uint32_t ANumeroSMSType);
  std::vector<uint32_t> ListerSMSDuDestinataire(uint32_t ANumeroDestinataire,
                                                int32_t AGenreDestinataire);
  std::vector<uint32_t> ListerSMSDeLaCible(uint32_t ANumeroCible, int32_t AGenreCible);

  TIndexComparaison_* IndexMvSMID() const { return FIndex[0]; }
  TIndexComparaison_* IndexDateEnvoi() const { return FIndex[1]; }

 protected:
  ~TXiSMSEnvoyeCP_Base() override = default;

 private:
  TXiClientServeur_* FSMSTypes;
  TIndexComparaison_* FIndex[9];
};

class TXiSMSEnvoyeCP : public TXiSMSEnvoyeCP_Base {
 public:
  TS_CLASSE(TXiSMSEnvoyeCP, TXiSMSEnvoyeCP_Base)
  using TXiSMSEnvoyeCP_Base::TXiSMSEnvoyeCP_Base;

 protected:
  ~TXiSMSEnvoyeCP() override = default;
};

class TXiSMSEnvoye : public TXiSMSEnvoyeCP {
 public:
  TS_CLASSE(TXiSMSEnvoye, TXiSMSEnvoyeCP)
  explicit TXiSMSEnvoye(TXiClientServeur_* ASMSTypes = nullptr);
  void DeclarerReferencements() override;

  using TXiSMSEnvoyeCP_Base::ListerSMSDeLaCible;
  using TXiSMSEnvoyeCP_Base::ListerSMSDuDestinataire;
  std::vector<uint32_t> ListerSMSDuDestinataire(uint32_t ANumeroDestinataire,
                                                TypeGenreIndividu AGenre) {
    return ListerSMSDuDestinataire(ANumeroDestinataire, EntierDeEnumere(AGenre));
  }
  std::vector<uint32_t> ListerSMSDeLaCible(uint32_t ANumeroCible, TypeGenreIndividu AGenre) {
    return ListerSMSDeLaCible(ANumeroCible, EntierDeEnumere(AGenre));
  }
  // The kinds, from the fields' low byte.
  static TypeGenreIndividu GenreDestinataire(const TypeSMSEnvoyeCP& r) {
    return EnumereDeEntier<TypeGenreIndividu>(r._GenreDestinataire & 0xFF);
  }
  static TypeGenreIndividu GenreCible(const TypeSMSEnvoyeCP& r) {
    return EnumereDeEntier<TypeGenreIndividu>(r._GenreCible & 0xFF);
  }

 protected:
  ~TXiSMSEnvoye() override = default;
};

}  // namespace tessaron
