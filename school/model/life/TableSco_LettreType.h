// The letter models: each a word-processing document stored as an external
// file, with its recipient and target kinds, its category, its header and
// the model of the letter that follows it. Indexes, in this order: 1
// Libelle; 2 (Libelle, GenreDestinataire); 3 (Libelle, GenreDestinataire,
// ProduitsUtilisateurs) unique, so a name is shared only across recipient
// kinds or products (models without a name, as older bases hold, are any
// number); 4 (Categorie, Libelle); 5 (GenreDestinataire,
// Categorie, Libelle); 6 (GenreDestinataire, OrigineCreation); 7
// OrigineCreation; 8 NumeroEntete; 9 NumeroFichierExterne; 10
// IdentLettreTypeSuivante. A header and a following model (by its Ident)
// that do not exist are refused; the file is not checked, as the initial
// rows keep a user's model whose document is missing. The initial rows protect the predefined
// models: modified, never deleted, until Vider.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "foundation/serialisation/TypeProduitCorvalis.h"
#include "school/model/core/TableSco.h"
#include "school/model/core/TablesScoCommun.h"
#include "school/model/life/Type_OptionVisibiliteMessage.h"
#include "valeurs/EnumeresModele.h"

namespace tessaron {

class TXiFichierExterne;

// The kinds of external files of the letter models and of the program's
// folder (where the delivered models are looked for second).
inline constexpr uint32_t CGenreFichierLettresTypes = 2;
inline constexpr uint32_t CGenreFichierProgramme = 11;

struct TypeLettreType {
  uint32_t Ident = 0;
  TypeOrigineCreationLettreType OrigineCreation = OCLT_Utilisateur;
  UString Libelle;
  TypeCategorieMessage Categorie = CM_AbsenceEtRetard;
  // The next template of a reminder chain, by its Ident.
  uint32_t IdentLettreTypeSuivante = 0;
  uint32_t DelaiLettreTypeSuivante = 0;
  uint32_t NumeroFichierExterne = 0;
  TDateTime DateCreation;
  TypeGenreIndividu GenreDestinataire = GI_Professeur;
  TypeGenreIndividu GenreCible = GI_Professeur;
  bool ProposeeParDefaut = false;
  TypeProduitsUtilisateurs ProduitsUtilisateurs;
  TypeOptionsVisibiliteMessage OptionsVisibilite;
  bool FichierPresent = false;
  uint32_t NumeroEntete = 0;
  bool EstExtrait = false;
};
TS_DECRIRE_RECORD(TypeLettreType,
                  (Ident, OrigineCreation, Libelle, Categorie, IdentLettreTypeSuivante,
                   DelaiLettreTypeSuivante, NumeroFichierExterne, DateCreation, GenreDestinataire,
                   GenreCible, ProposeeParDefaut, ProduitsUtilisateurs, OptionsVisibilite,
                   FichierPresent, NumeroEntete, EstExtrait))
using TypeLettreTypeCP = TypeLettreType;

// One predefined letter model: origin, label, delivered file, category,
// target and recipient kinds, options; offered first.
struct TLettreTypePredefinie {
  TypeOrigineCreationLettreType Origine;
  const char16_t* Libelle;
  const char16_t* Fichier;
  TypeCategorieMessage Categorie;
  TypeGenreIndividu Cible;
  TypeGenreIndividu Destinataire;
  TypeOptionsVisibiliteMessage Options;
};
// The nine models of PCV_KIV and PCV_MALVERO (products {PCV_KIV}), then the
// 35 of PCV_MALVERO only (products {PCV_MALVERO}).
std::span<const TLettreTypePredefinie> LettresTypesPredefiniesCommunes();
std::span<const TLettreTypePredefinie> LettresTypesPredefiniesMalvero();

// The targets: the headers (none: not checked) and the external files
// whose folders the school layer gives.
struct TCiblesLettreType {
  TXiClientServeur_* Entetes = nullptr;
  TXiFichierExterne* FichiersExternes = nullptr;
};

class TXiLettreTypeCP_Base : public TXiScoPredefinis<TypeLettreType> {
 public:
  TS_CLASSE(TXiLettreTypeCP_Base, TXiScoPredefinis<TypeLettreType>)
  explicit TXiLettreTypeCP_Base(TCiblesLettreType ACibles = {});
  void DeclarerReferencements() override;

  TypeModeIndexation FiltreIndexLibelleGenreProduits(const TypeLettreType& r) const {
    return r.Libelle.empty() ? modeNonUnique : modeUnique;
  }
  TIndexComparaison_* IndexLibelleGenreProduits() const { return FIndex[2]; }
  TIndexComparaison_* IndexOrigineCreation() const { return FIndex[6]; }
  TIndexComparaison_* IndexSuivante() const { return FIndex[9]; }

 protected:
  ~TXiLettreTypeCP_Base() override = default;
  TXiFichierExterne* FichiersExternes() const { return FCibles.FichiersExternes; }

 private:
  TCiblesLettreType FCibles;
  TIndexComparaison_* FIndex[10];
};

class TXiLettreTypeCP : public TXiLettreTypeCP_Base {
 public:
  TS_CLASSE(TXiLettreTypeCP, TXiLettreTypeCP_Base)
  explicit TXiLettreTypeCP(TCiblesLettreType ACibles = {}) : TXiLettreTypeCP_Base(ACibles) {
    ProtegerSuppressionSeulement();
  }

  // The models whose following letter is that Ident, in increasing number.
  std::vector<uint32_t> ListerModelesPrecedents(uint32_t AIdent);
  // The name under which a model's file is stored: unchanged.
  static UString NomFichierStocke(const UString& ANomFichier) { return ANomFichier; }

 protected:
  ~TXiLettreTypeCP() override = default;
};

class TXiLettreType : public TXiLettreTypeCP {
 public:
  TS_CLASSE(TXiLettreType, TXiLettreTypeCP)
  TXiLettreType(TXiClientServeur_* AEntetes = nullptr,
                TXiFichierExterne* AFichiersExternes = nullptr)
      : TXiLettreTypeCP(TCiblesLettreType{AEntetes, AFichiersExternes}) {}

  // The root folders of the letter models' files and of the program; empty
  // without the external files.
  UString RepertoireModeles();
  UString RepertoireProgramme();
  // The file name of a model: the product's prefix ("KIV_", "MALV_" or
  // none), the recipient's code, "_", the name made one file name
  // (NomFichierDeLibelle), ".COU". A kind out of range raises "Valeur hors
  // limites".
  static UString NomFichierModele(UStringView ANom, TypeGenreIndividu AGenre,
                                  TypeProduitCorvalis AProduit);

 protected:
  ~TXiLettreType() override = default;
};

}  // namespace tessaron
