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
#include "school/model/structure/Type_Entete.h"
#include "valeurs/EnumeresModele.h"

namespace tessaron {

// Who may see a message template (bit n = value n).
enum TypeOptionVisibiliteMessage : uint8_t { OVM_Administrateur, OVM_Client, OVM_Eleves, OVM_HTTP, OVM_Stages, OVM_VS };
TS_DECRIRE_ENUM(TypeOptionVisibiliteMessage, OVM_Administrateur, OVM_Client, OVM_Eleves, OVM_HTTP, OVM_Stages,
                OVM_VS)
using TypeOptionsVisibiliteMessage = TEnsemble<TypeOptionVisibiliteMessage, OVM_Administrateur, OVM_VS>;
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
TS_DECRIRE_RECORD(TypeMailType,
                  (Ident, OrigineCreation, Categorie, Libelle, Objet, Texte, ProduitsUtilisateurs, OptionsVisibilite))
TS_TABLE_SCO_CHAMPS(MailType)

enum TypeOrigineCreationMedia : uint8_t {
  OCM_Utilisateur,
  OCM_Pre_Telephone,
  OCM_Pre_Lettre,
  OCM_Pre_Fax,
  OCM_Pre_Mail,
  OCM_Pre_Entretien,
  OCM_Pre_SMS
};
TS_DECRIRE_ENUM(TypeOrigineCreationMedia, OCM_Utilisateur, OCM_Pre_Telephone, OCM_Pre_Lettre, OCM_Pre_Fax,
                OCM_Pre_Mail, OCM_Pre_Entretien, OCM_Pre_SMS)
struct TypeMedia {
  uint32_t Ident = 0;
  TypeOrigineCreationMedia OrigineCreation = OCM_Utilisateur;
  UString Code;
  UString Libelle;
  bool Envoi = false;
  int32_t Ordre = 0;
};
TS_DECRIRE_RECORD(TypeMedia, (Ident, OrigineCreation, Code, Libelle, Envoi, Ordre))
TS_TABLE_SCO_CHAMPS(Media)

// A signature: a label and its image. TXiSignature is the school's table.
struct TypeSignatureCP {
  uint32_t Ident = 0;
  TypeOrigineCreationEntete OrigineCreation = OCE_Utilisateur;
  UString Libelle;
  std::vector<uint8_t> Logo;
};
TS_DECRIRE_RECORD(TypeSignatureCP, (Ident, OrigineCreation, Libelle, Logo))
using TypeSignature = TypeSignatureCP;
class TXiSignatureCP : public TXiSco<TypeSignatureCP> {
 public:
  TS_CLASSE(TXiSignatureCP, TXiSco<TypeSignatureCP>)
  // The first signature of that label (0: none).
  uint32_t ChercherParLibelle(const UString& ALibelle) {
    TypeSignatureCP r;
    for (int32_t i = 1; i <= this->NbArticles(); ++i) {
      const uint32_t n = this->NumeroDeRang(i);
      if (this->Lire(n, r) && r.Libelle == ALibelle) return n;
    }
    return 0;
  }

 protected:
  ~TXiSignatureCP() override = default;
};
class TXiSignature : public TXiSignatureCP {
 public:
  TS_CLASSE(TXiSignature, TXiSignatureCP)

 protected:
  ~TXiSignature() override = default;
};

// A letter template; its document is an external file.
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
  TEnsemble<TypeProduitCorvalis, PCV_NEBRIX, PCV_QT> ProduitsUtilisateurs;
  TypeOptionsVisibiliteMessage OptionsVisibilite;
  bool FichierPresent = false;
  uint32_t NumeroEntete = 0;
  bool EstExtrait = false;
};
TS_DECRIRE_RECORD(TypeLettreType,
                  (Ident, OrigineCreation, Libelle, Categorie, IdentLettreTypeSuivante, DelaiLettreTypeSuivante,
                   NumeroFichierExterne, DateCreation, GenreDestinataire, GenreCible, ProposeeParDefaut,
                   ProduitsUtilisateurs, OptionsVisibilite, FichierPresent, NumeroEntete, EstExtrait))
// The predefined models can be modified but not deleted.
class TXiLettreType : public TXiScoPredefinis<TypeLettreType> {
 public:
  TS_CLASSE(TXiLettreType, TXiSco<TypeLettreType>)
  TXiLettreType() { ProtegerSuppressionSeulement(); }

 protected:
  ~TXiLettreType() override = default;
};

enum TypeMediaMessage : uint8_t { MLE_Lettre, MLE_Courriel, MLE_MailevaEnvoye, MLE_MailevaDelivre, MLE_MailevaErreur };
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
TS_DECRIRE_RECORD(TypeLettreEnvoyee,
                  (Ident, GenreDestinataire, NomDestinataire, NumeroDestinataire, GenreCible, NomCible,
                   NomClasseCible, NumeroCible, Categorie, DateEnvoi, NumeroFichierExterne, LibelleLettreType,
                   NumeroLettreType, ProduitEnvoyeur, NumeroEntete, Media))
TS_TABLE_SCO_CHAMPS(LettreEnvoyee)

// The origin of a text-message template: a user's, or a predefined one.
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
                OCSMST_Pre_RespRetardEleve, OCSMST_Expl_ProfBonneRentree, OCSMST_Pre_RespRetenueEleve,
                OCSMST_Pre_RespTIGEleve, OCSMST_Pre_RespExclusionEleve, OCSMST_Pre_RespAlerteEleve,
                OCSMST_Pre_RespAbsenceRepasEleve, OCSMST_Pre_RespAbsenceInternatEleve,
                OCSMST_Pre_RespRetardEleveCours, OCSMST_Pre_ProfMotDePasse, OCSMST_Pre_RespMotDePasse,
                OCSMST_Pre_PersMotDePasse)
// TypeOptionsVisibiliteMessage: declared above, with the mail templates.
// A text-message template; the Integers hold the ordinals of
// TypeOrigineCreationSMSType, TypeGenreIndividu and TypeCategorieMessage, and
// _OptionsVisibilite a TypeOptionsVisibiliteMessage. Texte may hold merge
// fields of passwords: it is personal, never traced.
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
TS_DECRIRE_RECORD(TypeSMSTypeCP, (Ident, _OrigineCreation, _GenreDestinataire, _Categorie, Libelle, Texte,
                                  ProposeParDefaut, ProduitsUtilisateurs, _OptionsVisibilite))
using TypeSMSType = TypeSMSTypeCP;
// The templates; the predefined ones can be neither modified nor deleted.
class TXiSMSTypeCP : public TXiScoPredefinis<TypeSMSTypeCP> {
 public:
  TS_CLASSE(TXiSMSTypeCP, TXiSco<TypeSMSTypeCP>)
  bool EstPredefini(uint32_t ANumero) const { return EstProtege(ANumero); }

 protected:
  ~TXiSMSTypeCP() override = default;
};
class TXiSMSType : public TXiSMSTypeCP {
 public:
  TS_CLASSE(TXiSMSType, TXiSMSTypeCP)

 protected:
  ~TXiSMSType() override = default;
};
struct TypeCommunication {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  TDateTime Date;
  uint32_t NumeroMedia = 0;
  uint32_t NumeroPersonnel = 0;
  uint32_t NumeroLettreEnvoyee = 0;
  uint32_t NumeroSMSType = 0;
  UString Interlocuteur;
  UString Commentaire;
  bool PublicationWeb = false;
};
TS_DECRIRE_RECORD(TypeCommunication,
                  (Ident, NumeroEleve, Date, NumeroMedia, NumeroPersonnel, NumeroLettreEnvoyee,
                   NumeroSMSType, Interlocuteur, Commentaire, PublicationWeb))
TS_TABLE_SCO_CHAMPS(Communication)

// One text message sent; its target and recipient are articles of the
// tables of their kinds (TypeGenreIndividu held as an Integer).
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
  // Personal: never traced.
  UString TelDestinataire;
  uint32_t NumeroDestinataire = 0;
  UString LibelleSMSType;
  uint32_t NumeroSMSType = 0;
  // Personal (it may hold a password): never traced.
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
class TXiSMSEnvoyeCP : public TXiSco<TypeSMSEnvoyeCP> {
 public:
  TS_CLASSE(TXiSMSEnvoyeCP, TXiSco<TypeSMSEnvoyeCP>)

 protected:
  ~TXiSMSEnvoyeCP() override = default;
};
class TXiSMSEnvoye : public TXiSMSEnvoyeCP {
 public:
  TS_CLASSE(TXiSMSEnvoye, TXiSMSEnvoyeCP)

 protected:
  ~TXiSMSEnvoye() override = default;
};

}  // namespace tessaron
