// The messaging tables: mail, letter and text-message templates, the letters
// and text messages sent, media, signatures and communications with families.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "foundation/serialisation/TypeProduitCorvalis.h"
#include "school/model/core/TableSco.h"
#include "school/model/core/TablesScoCommun.h"
#include "school/model/life/TableSco_Communication.h"
#include "school/model/life/TableSco_LettreEnvoyee.h"
#include "school/model/life/TableSco_LettreType.h"
#include "school/model/life/TableSco_Media.h"
#include "school/model/life/TableSco_SMSEnvoye.h"
#include "school/model/life/TableSco_SMSType.h"
#include "school/model/life/Type_OptionVisibiliteMessage.h"
#include "school/model/structure/Type_Entete.h"
#include "valeurs/EnumeresModele.h"

namespace tessaron {

// The categories of the e-mail models, and their only origin.
enum TypeCategorieModeleMail : uint8_t {
  CMM_FicheCours,
  CMM_FicheAbsences,
  CMM_FicheConseils,
  CMM_FicheCoursSemaine,
  CMM_Divers
};
TS_DECRIRE_ENUM(TypeCategorieModeleMail, CMM_FicheCours, CMM_FicheAbsences, CMM_FicheConseils,
                CMM_FicheCoursSemaine, CMM_Divers)
enum TypeOrigineCreationMailType : uint8_t { OCMT_Utilisateur };
TS_DECRIRE_ENUM(TypeOrigineCreationMailType, OCMT_Utilisateur)

// The e-mail models; (Categorie, Libelle) is unique. No predefined row.
struct TypeMailType {
  uint32_t Ident = 0;
  int32_t OrigineCreation = 0;
  TypeCategorieMessage Categorie = CM_AbsenceEtRetard;
  UString Libelle;
  UString Objet;
  UString Texte;
  TEnsemble<TypeProduitCorvalis, PCV_NEBRIX, PCV_QT> ProduitsUtilisateurs;
  TypeOptionsVisibiliteMessage OptionsVisibilite;
};
TS_DECRIRE_RECORD(TypeMailType, (Ident, OrigineCreation, Categorie, Libelle, Objet, Texte,
                                 ProduitsUtilisateurs, OptionsVisibilite))
class TXiMailType : public TXiSco<TypeMailType> {
 public:
  TS_CLASSE(TXiMailType, TXiSco<TypeMailType>)
  TXiMailType() { FIndexCategorieLibelle = CreerIndex(true, {u"Categorie", u"Libelle"}); }

  TIndexComparaison_* IndexCategorieLibelle() const { return FIndexCategorieLibelle; }
  // The stored category as an e-mail model's (its ordinal); out of range
  // raises "Valeur hors limites".
  static TypeCategorieModeleMail CategorieModele(const TypeMailType& r) {
    return EnumereDeEntier<TypeCategorieModeleMail>(static_cast<uint8_t>(r.Categorie));
  }
  static TypeOrigineCreationMailType OrigineCreationModele(const TypeMailType& r) {
    return EnumereDeEntier<TypeOrigineCreationMailType>(r.OrigineCreation);
  }

 protected:
  ~TXiMailType() override = default;

 private:
  TIndexComparaison_* FIndexCategorieLibelle;
};

// A signature: a label and its image. Indexes: Libelle unique once set;
// OrigineCreation holding the principal one only, unique. TXiSignature is
// the school's table.
struct TypeSignatureCP {
  uint32_t Ident = 0;
  TypeOrigineCreationEntete OrigineCreation = OCE_Utilisateur;
  UString Libelle;
  std::vector<uint8_t> Logo;
};
TS_DECRIRE_RECORD(TypeSignatureCP, (Ident, OrigineCreation, Libelle, Logo))
using TypeSignature = TypeSignatureCP;
class TXiSignatureCP_Base : public TXiSco<TypeSignatureCP> {
 public:
  TS_CLASSE(TXiSignatureCP_Base, TXiSco<TypeSignatureCP>)
  TXiSignatureCP_Base() {
    FIndexLibelle = CreerIndexDeclare({u"Libelle"}, &TXiSignatureCP_Base::FiltreIndexLibelle);
    FIndexOrigine =
        CreerIndexDeclare({u"OrigineCreation"}, &TXiSignatureCP_Base::FiltreIndexOrigineCreation);
    DeclarerIndexOrigine(FIndexOrigine);
  }
  TypeModeIndexation FiltreIndexOrigineCreation(const TypeSignatureCP& r) const {
    return r.OrigineCreation == OCE_Pre_Principal ? modeUnique : modeNonIndexe;
  }
  // A name is unique; unnamed signatures, which older files and blocks
  // make, may repeat.
  TypeModeIndexation FiltreIndexLibelle(const TypeSignatureCP& r) const {
    return r.Libelle.empty() ? modeNonUnique : modeUnique;
  }
  TIndexComparaison_* IndexLibelle() const { return FIndexLibelle; }

 protected:
  ~TXiSignatureCP_Base() override = default;

 private:
  TIndexComparaison_* FIndexLibelle;
  TIndexComparaison_* FIndexOrigine;
};
class TXiSignatureCP : public TXiSignatureCP_Base {
 public:
  TS_CLASSE(TXiSignatureCP, TXiSignatureCP_Base)
  // The signature of that label by the Libelle index; 0 when none.
  uint32_t TrouverParLibelle(const UString& ALibelle) {
    TypeSignatureCP LCle;
    LCle.Libelle = ALibelle;
    return IndexLibelle()->Chercher(&LCle, 1);
  }
  uint32_t ChercherParLibelle(const UString& ALibelle) { return TrouverParLibelle(ALibelle); }

 protected:
  ~TXiSignatureCP() override = default;
};
class TXiSignature : public TXiSignatureCP {
 public:
  TS_CLASSE(TXiSignature, TXiSignatureCP)

 protected:
  ~TXiSignature() override = default;
};

}  // namespace tessaron
