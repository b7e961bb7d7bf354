// The journal of the letters sent (printed, e-mailed or posted). Indexes,
// in this order, none unique: 1 NumeroLettreType; 2 (GenreDestinataire,
// DateEnvoi); 3 (GenreDestinataire, NumeroDestinataire); 4
// (ProduitEnvoyeur, DateEnvoi); 5 (NumeroDestinataire, GenreDestinataire);
// 6 (NumeroCible, GenreCible); 7 NumeroEntete; 8 NumeroFichierExterne.
// The header, the file and the model are optional; the school layer
// declares the recipient and the target by their kinds (GI_Academie has no
// table: any number). The names are personal: masked in dumps.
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

enum TypeMediaMessage : uint8_t {
  MLE_Lettre,
  MLE_Courriel,
  MLE_MailevaEnvoye,
  MLE_MailevaDelivre,
  MLE_MailevaErreur
};
TS_DECRIRE_ENUM(TypeMediaMessage, MLE_Lettre, MLE_Courriel, MLE_MailevaEnvoye, MLE_MailevaDelivre,
                MLE_MailevaErreur)
using TypeMediaLettreEnvoyee = TEnsemble<TypeMediaMessage, MLE_Lettre, MLE_MailevaErreur>;
// A letter sent to a person of some kind about a target of some kind.
struct TypeLettreEnvoyee {
  uint32_t Ident = 0;
  TypeGenreIndividu GenreDestinataire = GI_Professeur;
  UString NomDestinataire;
  uint32_t NumeroDestinataire = 0;
  TypeGenreIndividu GenreCible = GI_Professeur;
  UString NomCible;
  UString NomClasseCible;
  uint32_t NumeroCible = 0;
  TypeCategorieMessage Categorie = CM_AbsenceEtRetard;
  TDateTime DateEnvoi;
  uint32_t NumeroFichierExterne = 0;
  UString LibelleLettreType;
  uint32_t NumeroLettreType = 0;
  TypeProduitCorvalis ProduitEnvoyeur = PCV_NONASSIGNE;
  uint32_t NumeroEntete = 0;
  TypeMediaLettreEnvoyee Media;
};
TS_DECRIRE_RECORD(TypeLettreEnvoyee, (Ident, GenreDestinataire, NomDestinataire, NumeroDestinataire,
                                      GenreCible, NomCible, NomClasseCible, NumeroCible, Categorie,
                                      DateEnvoi, NumeroFichierExterne, LibelleLettreType,
                                      NumeroLettreType, ProduitEnvoyeur, NumeroEntete, Media))
using TypeLettreEnvoyeeCP = TypeLettreEnvoyee;

// The targets of the common layer (none: not checked).
struct TCiblesLettreEnvoyee {
  TXiClientServeur_* Entetes = nullptr;
  TXiClientServeur_* FichiersExternes = nullptr;
  TXiClientServeur_* LettresTypes = nullptr;
};

class TXiLettreEnvoyeeCP_Base : public TXiSco<TypeLettreEnvoyee> {
 public:
  TS_CLASSE(TXiLettreEnvoyeeCP_Base, TXiSco<TypeLettreEnvoyee>)
  explicit TXiLettreEnvoyeeCP_Base(TCiblesLettreEnvoyee ACibles = {});
  void DeclarerReferencements() override;

  std::vector<uint32_t> ListerLettresDuModele(uint32_t ANumeroLettreType);
  // The kind given as its ordinal; one out of range raises "Valeur hors
  // limites".
  std::vector<uint32_t> ListerLettresDuDestinataire(uint32_t ANumeroDestinataire,
                                                    int32_t AGenreDestinataire);
  std::vector<uint32_t> ListerLettresDeLaCible(uint32_t ANumeroCible, int32_t AGenreCible);
  // The name under which a letter's file is stored: unchanged.
  static UString NomFichierStocke(const UString& ANomFichier) { return ANomFichier; }

 protected:
  ~TXiLettreEnvoyeeCP_Base() override = default;

 private:
  TCiblesLettreEnvoyee FCibles;
  TIndexComparaison_* FIndex[8];
};

class TXiLettreEnvoyeeCP : public TXiLettreEnvoyeeCP_Base {
 public:
  TS_CLASSE(TXiLettreEnvoyeeCP, TXiLettreEnvoyeeCP_Base)
  using TXiLettreEnvoyeeCP_Base::TXiLettreEnvoyeeCP_Base;

 protected:
  ~TXiLettreEnvoyeeCP() override = default;
};

class TXiLettreEnvoyee : public TXiLettreEnvoyeeCP {
 public:
  TS_CLASSE(TXiLettreEnvoyee, TXiLettreEnvoyeeCP)
  TXiLettreEnvoyee(TXiClientServeur_* AEntetes = nullptr,
                   TXiClientServeur_* AFichiersExternes = nullptr,
                   TXiClientServeur_* ALettresTypes = nullptr);
  void DeclarerReferencements() override;

  using TXiLettreEnvoyeeCP_Base::ListerLettresDeLaCible;
  using TXiLettreEnvoyeeCP_Base::ListerLettresDuDestinataire;
  std::vector<uint32_t> ListerLettresDuDestinataire(uint32_t ANumeroDestinataire,
                                                    TypeGenreIndividu AGenre) {
    return ListerLettresDuDestinataire(ANumeroDestinataire, EntierDeEnumere(AGenre));
  }
  std::vector<uint32_t> ListerLettresDeLaCible(uint32_t ANumeroCible, TypeGenreIndividu AGenre) {
    return ListerLettresDeLaCible(ANumeroCible, EntierDeEnumere(AGenre));
  }
  static TypeGenreIndividu GenreDestinataire(const TypeLettreEnvoyee& r) {
    return EnumereDeEntier<TypeGenreIndividu>(static_cast<uint8_t>(r.GenreDestinataire));
  }
  static TypeGenreIndividu GenreCible(const TypeLettreEnvoyee& r) {
    return EnumereDeEntier<TypeGenreIndividu>(static_cast<uint8_t>(r.GenreCible));
  }

 protected:
  ~TXiLettreEnvoyee() override = default;
};

}  // namespace tessaron
