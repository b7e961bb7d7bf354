// The SMS models. The common layer stores its enumerations as Integers
// ("_" fields: TypeOrigineCreationSMSType, TypeGenreIndividu,
// TypeCategorieMessage, the bits of TypeOptionsVisibiliteMessage); the
// school layer reads and writes them typed, out of range raising
// "Valeur hors limites". Indexes, in this order: 1 (_GenreDestinataire,
// Libelle); 2 (_GenreDestinataire, Libelle, ProduitsUtilisateurs) unique;
// 3 (_Categorie, Libelle); 4 (_Categorie, Libelle, ProduitsUtilisateurs)
// unique, whatever the recipient kind; 5 (_GenreDestinataire, _Categorie,
// Libelle); 6 (_OrigineCreation). The predefined models (the school-life
// product's only) are protected by the initial rows: neither
// modified nor deleted until Vider.
#pragma once

#include <cstdint>
#include <span>

#include "foundation/noyau/Chaine.h"
#include "foundation/serialisation/TypeProduitCorvalis.h"
#include "school/model/core/ChampEntierEnumere.h"
#include "school/model/core/TableSco.h"
#include "school/model/core/TablesScoCommun.h"
#include "school/model/life/Type_OptionVisibiliteMessage.h"
#include "valeurs/EnumeresModele.h"

namespace tessaron {

// The origin of an SMS model: a user's, or a predefined one.
enum TypeOrigineCreationSMSType : uint8_t {
  OCSMST_Utilisateur,
  OCSMST_Pre_RespAbsenceEleve,
  OCSMST_Pre_RespAbsenceEleveOuverte,
  OCSMST_Pre_RespCoursManqueEleve,
  OCSMST_Pre_RespRetardEleve,
  OCSMST_Expl_ProfBonneRentree,
  OCSMST_Pre_RespRetenueEleve,
  OCSMST_Pre_RespTIGEleve,
  OCSMST_Pre_RespExclusionEleve,
  OCSMST_Pre_RespAlerteEleve,
  OCSMST_Pre_RespAbsenceRepasEleve,
  OCSMST_Pre_RespAbsenceInternatEleve,
  OCSMST_Pre_RespRetardEleveCours,
  OCSMST_Pre_ProfMotDePasse,
  OCSMST_Pre_RespMotDePasse,
  OCSMST_Pre_PersMotDePasse
};
TS_DECRIRE_ENUM(TypeOrigineCreationSMSType, OCSMST_Utilisateur, OCSMST_Pre_RespAbsenceEleve,
                OCSMST_Pre_RespAbsenceEleveOuverte, OCSMST_Pre_RespCoursManqueEleve,
                OCSMST_Pre_RespRetardEleve, OCSMST_Expl_ProfBonneRentree,
                OCSMST_Pre_RespRetenueEleve, OCSMST_Pre_RespTIGEleve, OCSMST_Pre_RespExclusionEleve,
                OCSMST_Pre_RespAlerteEleve, OCSMST_Pre_RespAbsenceRepasEleve,
                OCSMST_Pre_RespAbsenceInternatEleve, OCSMST_Pre_RespRetardEleveCours,
                OCSMST_Pre_ProfMotDePasse, OCSMST_Pre_RespMotDePasse, OCSMST_Pre_PersMotDePasse)

struct TypeSMSTypeCP {
  uint32_t Ident = 0;
  int32_t _OrigineCreation = 0;
  int32_t _GenreDestinataire = 0;
  int32_t _Categorie = 0;
  UString Libelle;
  UString Texte;
  bool ProposeParDefaut = false;
  TypeProduitsUtilisateurs ProduitsUtilisateurs;
  uint32_t _OptionsVisibilite = 0;
};
TS_DECRIRE_RECORD(TypeSMSTypeCP,
                  (Ident, _OrigineCreation, _GenreDestinataire, _Categorie, Libelle, Texte,
                   ProposeParDefaut, ProduitsUtilisateurs, _OptionsVisibilite))
using TypeSMSType = TypeSMSTypeCP;

// One predefined SMS model, as the initial rows make it (products
// {PCV_MALVERO}); a line break of a text is CR LF.
struct TSMSTypePredefini {
  TypeOrigineCreationSMSType Origine;
  const char16_t* Libelle;
  const char16_t* Texte;
  TypeCategorieMessage Categorie;
  TypeGenreIndividu Destinataire;
  TypeOptionsVisibiliteMessage Options;
};
// The predefined models of the running product: the thirteen for
// PCV_MALVERO, none for any other.
std::span<const TSMSTypePredefini> SMSTypesPredefinis(TypeProduitCorvalis AProduit);

class TXiSMSTypeCP_Base : public TXiScoPredefinis<TypeSMSTypeCP> {
 public:
  TS_CLASSE(TXiSMSTypeCP_Base, TXiScoPredefinis<TypeSMSTypeCP>)
  TXiSMSTypeCP_Base();

  TIndexComparaison_* IndexGenreLibelle() const { return FIndexGenreLibelle; }
  TIndexComparaison_* IndexGenreLibelleProduits() const { return FIndexGenreLibelleProduits; }
  TIndexComparaison_* IndexCategorieLibelle() const { return FIndexCategorieLibelle; }
  TIndexComparaison_* IndexCategorieLibelleProduits() const {
    return FIndexCategorieLibelleProduits;
  }
  TIndexComparaison_* IndexGenreCategorieLibelle() const { return FIndexGenreCategorieLibelle; }
  TIndexComparaison_* IndexOrigineCreation() const { return FIndexOrigineCreation; }

 protected:
  ~TXiSMSTypeCP_Base() override = default;

 private:
  TIndexComparaison_* FIndexGenreLibelle;
  TIndexComparaison_* FIndexGenreLibelleProduits;
  TIndexComparaison_* FIndexCategorieLibelle;
  TIndexComparaison_* FIndexCategorieLibelleProduits;
  TIndexComparaison_* FIndexGenreCategorieLibelle;
  TIndexComparaison_* FIndexOrigineCreation;
};

class TXiSMSTypeCP : public TXiSMSTypeCP_Base {
 public:
  TS_CLASSE(TXiSMSTypeCP, TXiSMSTypeCP_Base)
  TXiSMSTypeCP() = default;
  bool EstPredefini(uint32_t ANumero) const { return EstProtege(ANumero); }
  // The model of exactly that recipient kind, name and products; 0 when none.
  uint32_t TrouverModele(int32_t AGenreDestinataire, const UString& ALibelle,
                         const TypeProduitsUtilisateurs& AProduits);

 protected:
  ~TXiSMSTypeCP() override = default;
};

class TXiSMSType : public TXiSMSTypeCP {
 public:
  TS_CLASSE(TXiSMSType, TXiSMSTypeCP)
  TXiSMSType() = default;

  static TypeOrigineCreationSMSType OrigineCreation(const TypeSMSTypeCP& r) {
    return EnumereDeEntier<TypeOrigineCreationSMSType>(r._OrigineCreation);
  }
  static TypeGenreIndividu GenreDestinataire(const TypeSMSTypeCP& r) {
    return EnumereDeEntier<TypeGenreIndividu>(r._GenreDestinataire);
  }
  static TypeCategorieMessage Categorie(const TypeSMSTypeCP& r) {
    return EnumereDeEntier<TypeCategorieMessage>(r._Categorie);
  }
  static TypeOptionsVisibiliteMessage OptionsVisibilite(const TypeSMSTypeCP& r) {
    return EnsembleDeEntier<TypeOptionsVisibiliteMessage>(r._OptionsVisibilite);
  }
  // The record of a predefined model (its fields converted), for the
  // initial rows.
  static void RemplirPredefini(const TSMSTypePredefini& AModele, TypeSMSTypeCP& r);
  using TXiSMSTypeCP::TrouverModele;
  uint32_t TrouverModele(TypeGenreIndividu AGenreDestinataire, const UString& ALibelle,
                         const TypeProduitsUtilisateurs& AProduits) {
    return TXiSMSTypeCP::TrouverModele(EntierDeEnumere(AGenreDestinataire), ALibelle, AProduits);
  }

 protected:
  ~TXiSMSType() override = default;
};

}  // namespace tessaron
