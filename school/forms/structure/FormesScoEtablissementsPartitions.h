// The stored forms of the establishments, streams, kinds of establishment,
// groups and national groups, class parts, partitions, calendar periods and
// weightings: their stored records (the file's byte layout, field by field),
// their current and older forms, and the declarations that the catalogue of
// the school base's stored tables gathers (FormesStockeesSco.h).
//
// Stored enumerations are kept as raw bytes (or Cardinals) and checked on
// reading: a value out of range is an error of the article, which keeps the
// field's initial value. The secrets of the base's establishments (the
// synchronisation certificate and password) are copied enciphered, never
// deciphered.
#pragma once

#include <cstdint>
#include <vector>

#include "database/DictionnaireConvertisseurs.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/settings/FormesScoEtablissementsGroupesOutils.h"
#include "school/model/structure/TableSco_Etablissement.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/model/structure/TableSco_Filiere.h"
#include "school/model/structure/TableSco_GenreEtablissement.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_GroupeGEP.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Partition.h"
#include "school/model/structure/TableSco_PeriodeCalendrier.h"
#include "school/model/structure/TableSco_Ponderation.h"

namespace tessaron {

struct TDeclarationTableStockee;
class TBaseXiSco;
struct IServiceFiliere;
struct IServiceGroupe;
struct IServiceGenreEtablissement;
struct IServiceLivretScolaire;
struct IServicePartieDeClasse;
struct IServicePeriodeCalendrier;
struct IServicePonderation;

// --- The base's services, from its list of service proxies; none when the
// base has no list or no proxy of the interface.
IPtr<IServiceFiliere> GetServiceFiliere(const TBaseXi* ABase);
IPtr<IServiceGroupe> GetServiceGroupe(const TBaseXi* ABase);
IPtr<IServiceGenreEtablissement> GetServiceGenreEtablissement(const TBaseXi* ABase);
IPtr<IServiceLivretScolaire> GetServiceLivretScolaire(const TBaseXi* ABase);
IPtr<IServicePartieDeClasse> GetServicePartieDeClasse(const TBaseXi* ABase);
IPtr<IServicePeriodeCalendrier> GetServicePeriodeCalendrier(const TBaseXi* ABase);
IPtr<IServicePonderation> GetServicePonderation(const TBaseXi* ABase);

// The workspace partners that the stored byte may name (TSEP_Aucun is 0).
inline constexpr uint8_t KNombrePartenairesSocleEnt = 15;

// ============================ Stored records ==============================

struct TypeNetEtablissement {
  uint32_t Ident = 0;
  UString Nom;
  UString Abreviation;
  UString Sigle;
  uint32_t IdentCoordonnees = 0;
  uint32_t IdentGenreEtablissement = 0;
  TypeUtilisationsEtablissement Utilisation;
  UString NumeroRNE;
  UString Academie;
  uint32_t IdentZone = 0;
  uint32_t Statut = 0;  // TypeStatutEtablissement
};
TS_DECRIRE_RECORD(TypeNetEtablissement,
                  (Ident, Nom, Abreviation, Sigle, IdentCoordonnees, IdentGenreEtablissement,
                   Utilisation, NumeroRNE, Academie, IdentZone, Statut))

struct TypeNetEtablissementBase {
  uint32_t Ident = 0;
  uint32_t Rang = 0;  // TypeRangEtablissement
  uint32_t IdentEtablissement = 0;
  bool Sensible = false;
  TDateTime DateFichiersSconet = 0;
  UString NumeroRNESconet;
  int32_t AnneeScolaireSconet = 0;
  std::vector<uint8_t> CertificatSynchroSconetChiffre;
  TypeMotDePasseChiffre MotDePasseSynchroSconet;
  UString ReferenceClient;
  uint32_t OrigineConstruction = 0;  // TypeOrigineConstruction
  UString CheminExportationMalvero;
  UString NumeroHebergement;
  uint32_t IdentEnteteParDefaut = 0;
  TypeExportationSocleEnt ExportationSocleENT;
};
TS_DECRIRE_RECORD(TypeNetEtablissementBase,
                  (Ident, Rang, IdentEtablissement, Sensible, DateFichiersSconet, NumeroRNESconet,
                   AnneeScolaireSconet, CertificatSynchroSconetChiffre, MotDePasseSynchroSconet,
                   ReferenceClient, OrigineConstruction, CheminExportationMalvero,
                   NumeroHebergement, IdentEnteteParDefaut, ExportationSocleENT))

// Files from 22 and below 23: the establishment after the hosting number,
// one export path and no partner.
struct TypeNetEtablissementBaseScoAvant2300 {
  uint32_t Ident = 0;
  uint32_t Rang = 0;
  bool Sensible = false;
  TDateTime DateFichiersSconet = 0;
  UString NumeroRNESconet;
  int32_t AnneeScolaireSconet = 0;
  std::vector<uint8_t> CertificatSynchroSconetChiffre;
  TypeMotDePasseChiffre MotDePasseSynchroSconet;
  UString ReferenceClient;
  uint32_t OrigineConstruction = 0;
  UString CheminExportationMalvero;
  UString NumeroHebergement;
  uint32_t IdentEtablissement = 0;
  UString CheminExportationSocleEnt;
  uint32_t IdentEnteteParDefaut = 0;
};
TS_DECRIRE_RECORD(TypeNetEtablissementBaseScoAvant2300,
                  (Ident, Rang, Sensible, DateFichiersSconet, NumeroRNESconet, AnneeScolaireSconet,
                   CertificatSynchroSconetChiffre, MotDePasseSynchroSconet, ReferenceClient,
                   OrigineConstruction, CheminExportationMalvero, NumeroHebergement,
                   IdentEtablissement, CheminExportationSocleEnt, IdentEnteteParDefaut))

// Files below 22: as above without certificate, password or client
// reference.
struct TypeNetEtablissementBaseScoAvant2200 {
  uint32_t Ident = 0;
  uint32_t Rang = 0;
  bool Sensible = false;
  TDateTime DateFichiersSconet = 0;
  UString NumeroRNESconet;
  int32_t AnneeScolaireSconet = 0;
  uint32_t OrigineConstruction = 0;
  UString CheminExportationMalvero;
  UString NumeroHebergement;
  uint32_t IdentEtablissement = 0;
  UString CheminExportationSocleEnt;
  uint32_t IdentEnteteParDefaut = 0;
};
TS_DECRIRE_RECORD(TypeNetEtablissementBaseScoAvant2200,
                  (Ident, Rang, Sensible, DateFichiersSconet, NumeroRNESconet, AnneeScolaireSconet,
                   OrigineConstruction, CheminExportationMalvero, NumeroHebergement,
                   IdentEtablissement, CheminExportationSocleEnt, IdentEnteteParDefaut))

// The stream origins of files below 24: the current ones without the two
// last (the STMG streams).
enum TypeOrigineCreationFiliere_ScoAvant24 : uint8_t {
  OCF_Utilisateur_ScoAvant24,
  OCF_Pre_College_6eme_ScoAvant24,
  OCF_Pre_College_5eme_ScoAvant24,
  OCF_Pre_College_4eme_ScoAvant24,
  OCF_Pre_College_3eme_ScoAvant24,
  OCF_Pre_College_Autres_ScoAvant24,
  OCF_Pre_College_Segpa_ScoAvant24,
  OCF_Pre_Lycee_2ndDetermination_ScoAvant24,
  OCF_Pre_Lycee_Autres2nd_ScoAvant24,
  OCF_Pre_Lycee_1ereS_ScoAvant24,
  OCF_Pre_Lycee_1ereL_ScoAvant24,
  OCF_Pre_Lycee_1ereES_ScoAvant24,
  OCF_Pre_Lycee_1ereSTI2D_ScoAvant24,
  OCF_Pre_Lycee_1ereSTL_ScoAvant24,
  OCF_Pre_Lycee_1ereST2S_ScoAvant24,
  OCF_Pre_Lycee_1ereSTD2A_ScoAvant24,
  OCF_Pre_Lycee_Autres1ereTechno_ScoAvant24,
  OCF_Pre_Lycee_1ereAdaptation_ScoAvant24,
  OCF_Pre_Lycee_TerS_ScoAvant24,
  OCF_Pre_Lycee_TerL_ScoAvant24,
  OCF_Pre_Lycee_TerES_ScoAvant24,
  OCF_Pre_Lycee_TerSTI2D_ScoAvant24,
  OCF_Pre_Lycee_TerSTL_ScoAvant24,
  OCF_Pre_Lycee_TerST2S_ScoAvant24,
  OCF_Pre_Lycee_TerST2DA_ScoAvant24,
  OCF_Pre_Lycee_AutresTerTechno_ScoAvant24,
  OCF_Pre_Pro_CAP1Production_ScoAvant24,
  OCF_Pre_Pro_CAP1Services_ScoAvant24,
  OCF_Pre_Pro_CAP2Production_ScoAvant24,
  OCF_Pre_Pro_CAP2Services_ScoAvant24,
  OCF_Pre_Pro_2ndProBEPProduction_ScoAvant24,
  OCF_Pre_Pro_2ndProBEPServices_ScoAvant24,
  OCF_Pre_Pro_TerProBEPProduction_ScoAvant24,
  OCF_Pre_Pro_TerProBEPServices_ScoAvant24,
  OCF_Pre_Pro_1ereProBacProduction_ScoAvant24,
  OCF_Pre_Pro_1ereProBacServices_ScoAvant24,
  OCF_Pre_Pro_TerProBacProproduction_ScoAvant24,
  OCF_Pre_Pro_TerProBacServices_ScoAvant24,
  OCF_Pre_Pro_4emeTechno_ScoAvant24,
  OCF_Pre_Pro_3emeTechno_ScoAvant24,
  OCF_Pre_Pro_AutresPro_ScoAvant24
};
TS_DECRIRE_ENUM(
    TypeOrigineCreationFiliere_ScoAvant24, OCF_Utilisateur_ScoAvant24,
    OCF_Pre_College_6eme_ScoAvant24, OCF_Pre_College_5eme_ScoAvant24,
    OCF_Pre_College_4eme_ScoAvant24, OCF_Pre_College_3eme_ScoAvant24,
    OCF_Pre_College_Autres_ScoAvant24, OCF_Pre_College_Segpa_ScoAvant24,
    OCF_Pre_Lycee_2ndDetermination_ScoAvant24, OCF_Pre_Lycee_Autres2nd_ScoAvant24,
    OCF_Pre_Lycee_1ereS_ScoAvant24, OCF_Pre_Lycee_1ereL_ScoAvant24, OCF_Pre_Lycee_1ereES_ScoAvant24,
    OCF_Pre_Lycee_1ereSTI2D_ScoAvant24, OCF_Pre_Lycee_1ereSTL_ScoAvant24,
    OCF_Pre_Lycee_1ereST2S_ScoAvant24, OCF_Pre_Lycee_1ereSTD2A_ScoAvant24,
    OCF_Pre_Lycee_Autres1ereTechno_ScoAvant24, OCF_Pre_Lycee_1ereAdaptation_ScoAvant24,
    OCF_Pre_Lycee_TerS_ScoAvant24, OCF_Pre_Lycee_TerL_ScoAvant24, OCF_Pre_Lycee_TerES_ScoAvant24,
    OCF_Pre_Lycee_TerSTI2D_ScoAvant24, OCF_Pre_Lycee_TerSTL_ScoAvant24,
    OCF_Pre_Lycee_TerST2S_ScoAvant24, OCF_Pre_Lycee_TerST2DA_ScoAvant24,
    OCF_Pre_Lycee_AutresTerTechno_ScoAvant24, OCF_Pre_Pro_CAP1Production_ScoAvant24,
    OCF_Pre_Pro_CAP1Services_ScoAvant24, OCF_Pre_Pro_CAP2Production_ScoAvant24,
    OCF_Pre_Pro_CAP2Services_ScoAvant24, OCF_Pre_Pro_2ndProBEPProduction_ScoAvant24,
    OCF_Pre_Pro_2ndProBEPServices_ScoAvant24, OCF_Pre_Pro_TerProBEPProduction_ScoAvant24,
    OCF_Pre_Pro_TerProBEPServices_ScoAvant24, OCF_Pre_Pro_1ereProBacProduction_ScoAvant24,
    OCF_Pre_Pro_1ereProBacServices_ScoAvant24, OCF_Pre_Pro_TerProBacProproduction_ScoAvant24,
    OCF_Pre_Pro_TerProBacServices_ScoAvant24, OCF_Pre_Pro_4emeTechno_ScoAvant24,
    OCF_Pre_Pro_3emeTechno_ScoAvant24, OCF_Pre_Pro_AutresPro_ScoAvant24)
static_assert(OCF_Pre_Pro_AutresPro_ScoAvant24 == 40);

struct TypeNetFiliere {
  uint32_t Ident = 0;
  uint8_t OrigineCreation = 0;  // TypeOrigineCreationFiliere
  uint8_t Genre = 0;            // TypeGenreFiliere
  UString LibelleCourt;
  UString LibelleLong;
  bool Visible = false;
};
TS_DECRIRE_RECORD(TypeNetFiliere,
                  (Ident, OrigineCreation, Genre, LibelleCourt, LibelleLong, Visible))

struct TypeNetFiliereScoAvant24 {
  uint32_t Ident = 0;
  uint8_t OrigineCreation = 0;  // TypeOrigineCreationFiliere_ScoAvant24
  uint8_t Genre = 0;
  UString LibelleCourt;
  UString LibelleLong;
  bool Visible = false;
};
TS_DECRIRE_RECORD(TypeNetFiliereScoAvant24,
                  (Ident, OrigineCreation, Genre, LibelleCourt, LibelleLong, Visible))

struct TypeNetGenreEtablissement {
  uint32_t Ident = 0;
  uint8_t OrigineCreation = 0;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeNetGenreEtablissement, (Ident, OrigineCreation, Libelle))

struct TypeNetGroupe {
  uint32_t Ident = 0;
  uint8_t OrigineCreation = 0;
  UString NomKIV;
  UString NomMALVERO;
  bool CreeDansKIV = false;
  uint32_t Effectif = 0;
  bool CreeParRepartition = false;
  uint32_t IdentNiveau = 0;
  uint32_t IdentContrat = 0;
  uint8_t GenreNotation = 0;
  uint32_t IdentGroupeGEP = 0;
  UString NomGroupeGEP;
  bool MAJAutoDepuisKIV = false;
};
TS_DECRIRE_RECORD(TypeNetGroupe, (Ident, OrigineCreation, NomKIV, NomMALVERO, CreeDansKIV, Effectif,
                                  CreeParRepartition, IdentNiveau, IdentContrat, GenreNotation,
                                  IdentGroupeGEP, NomGroupeGEP, MAJAutoDepuisKIV))

// Files below 21: without MAJAutoDepuisKIV.
struct TypeNetGroupeAvant21 {
  uint32_t Ident = 0;
  uint8_t OrigineCreation = 0;
  UString NomKIV;
  UString NomMALVERO;
  bool CreeDansKIV = false;
  uint32_t Effectif = 0;
  bool CreeParRepartition = false;
  uint32_t IdentNiveau = 0;
  uint32_t IdentContrat = 0;
  uint8_t GenreNotation = 0;
  uint32_t IdentGroupeGEP = 0;
  UString NomGroupeGEP;
};
TS_DECRIRE_RECORD(TypeNetGroupeAvant21, (Ident, OrigineCreation, NomKIV, NomMALVERO, CreeDansKIV,
                                         Effectif, CreeParRepartition, IdentNiveau, IdentContrat,
                                         GenreNotation, IdentGroupeGEP, NomGroupeGEP))

struct TypeNetGroupeGEP {
  uint32_t Ident = 0;
  UString Nom;
  uint32_t Effectif = 0;
  bool Traite = false;
  UString ANFF;
  uint32_t IdentEtablissementBase = 0;
  uint32_t IdentContrat = 0;
};
TS_DECRIRE_RECORD(TypeNetGroupeGEP,
                  (Ident, Nom, Effectif, Traite, ANFF, IdentEtablissementBase, IdentContrat))

struct TypeNetPartieDeClasse {
  uint32_t Ident = 0;
  UString Nom;
  uint32_t Effectif = 0;
  bool HorsEnseignement = false;
  uint32_t IdentClasse = 0;
  uint32_t IdentPartition = 0;
  uint32_t IdentDivisionGEP = 0;
  UString NomDivisionGEP;
  uint8_t GenerationAutomatique = 0;  // TypeGenreGenerationAutomatiquePartie
  uint32_t ValeurGeneration = 0;      // GAPMatiere: the subject's Ident
};
TS_DECRIRE_RECORD(TypeNetPartieDeClasse,
                  (Ident, Nom, Effectif, HorsEnseignement, IdentClasse, IdentPartition,
                   IdentDivisionGEP, NomDivisionGEP, GenerationAutomatique, ValeurGeneration))

struct TypeNetPartition {
  uint32_t Ident = 0;
  UString Nom;
  uint32_t IdentClasse = 0;
  TColor CouleurParties = 0;
  uint8_t GenerationAutomatique = 0;
  bool GAEV = false;
};
TS_DECRIRE_RECORD(TypeNetPartition,
                  (Ident, Nom, IdentClasse, CouleurParties, GenerationAutomatique, GAEV))

struct TypeNetPeriodeCalendrier {
  uint32_t Ident = 0;
  uint8_t OrigineCreation = 0;
  UString Libelle;
  TypeDomaine DomainePeriode;
  UString Abreviation;
  UString LibelleRacine;
  TColor Couleur = 0;
  bool EstCloturee = false;
};
TS_DECRIRE_RECORD(TypeNetPeriodeCalendrier, (Ident, OrigineCreation, Libelle, DomainePeriode,
                                             Abreviation, LibelleRacine, Couleur, EstCloturee))

struct TypeNetPonderation {
  uint32_t Ident = 0;
  double Numerateur = 0;
  double Denominateur = 0;
  bool DepuisSTSWEB = false;
};
TS_DECRIRE_RECORD(TypeNetPonderation, (Ident, Numerateur, Denominateur, DepuisSTSWEB))

TS_FORME_SCO_EG_ECRITURE(TNetEtablissement, TypeEtablissement, TypeNetEtablissement)
TS_FORME_SCO_EG_ECRITURE(TNetEtablissementBase, TypeEtablissementBase, TypeNetEtablissementBase)
TS_FORME_SCO_EG(TNetEtablissementBaseScoAvant2300, TypeEtablissementBase,
                TypeNetEtablissementBaseScoAvant2300)
TS_FORME_SCO_EG(TNetEtablissementBaseScoAvant2200, TypeEtablissementBase,
                TypeNetEtablissementBaseScoAvant2200)
TS_FORME_SCO_EG_SIMPLE(TNetFiliere, TypeFiliere, TypeNetFiliere)
TS_FORME_SCO_EG_SIMPLE(TNetGenreEtablissement, TypeGenreEtablissement, TypeNetGenreEtablissement)
TS_FORME_SCO_EG_SIMPLE(TNetGroupe, TypeGroupe, TypeNetGroupe)
TS_FORME_SCO_EG(TNetGroupeAvant21, TypeGroupe, TypeNetGroupeAvant21)
TS_FORME_SCO_EG_SIMPLE(TNetGroupeGEP, TypeGroupeGEP, TypeNetGroupeGEP)
TS_FORME_SCO_EG_ECRITURE(TNetPartieDeClasse, TypePartieDeClasse, TypeNetPartieDeClasse)
TS_FORME_SCO_EG_ECRITURE(TNetPartition, TypePartition, TypeNetPartition)
TS_FORME_SCO_EG_SIMPLE(TNetPeriodeCalendrier, TypePeriodeCalendrier, TypeNetPeriodeCalendrier)
TS_FORME_SCO_EG_SIMPLE(TNetPonderation, TypePonderation, TypeNetPonderation)

// Gives back their labels to the predefined technological streams (STI2D,
// ST2S, STD2A, first and final years) of an article that the older stream
// form read and activated the action for.
class TActionRenommageLibelleArticleInitiaux : public TActionPostLectureArticleSco {
 public:
  using TActionPostLectureArticleSco::TActionPostLectureArticleSco;
  void Executer(uint32_t ANumero, IPtr<IErreur>& AErreur) override;
};

// Files below 24: origins of the older enumeration, copied by value; each
// article read activates the renaming action (when the form has one).
class TNetFiliereScoAvant24 : public TNetXiScoTypeAncien<TypeFiliere, TypeNetFiliereScoAvant24> {
 public:
  TS_CLASSE(TNetFiliereScoAvant24, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;
  // Not owned: the form's list of post-read actions owns it.
  void SetActionRenommage(TActionRenommageLibelleArticleInitiaux* AAction) { FAction = AAction; }
  void ConvertirDepuisNet(const TypeNetFiliereScoAvant24& AStocke, TypeFiliere& AMemoire,
                          IPtr<IErreur>& AErreur, int32_t AMode) override;

 protected:
 private:
  TActionRenommageLibelleArticleInitiaux* FAction = nullptr;
};

// The post-read converter "Cvt_EnseignementLivretScolaire": when the
// report-book teachings are empty, asks the report-book service to fill
// them from the official data. A failure of the service is swallowed.
class TLecteurFilieresOfficielles : public TObjetInterfacable,
                                    public virtual IConvertisseurPostLecture {
 public:
  TS_CLASSE(TLecteurFilieresOfficielles, TObjetInterfacable)
  TS_INTERFACES(IConvertisseurPostLecture)
  explicit TLecteurFilieresOfficielles(TBaseXi* ABase) : TObjetInterfacable(true), FBase(ABase) {}
  void Convertir(IPtr<IErreur>& AErreur) override;

 private:
  TBaseXi* FBase;
};
inline constexpr char16_t KNomConvertisseurFilieres[] = u"Cvt_EnseignementLivretScolaire";

// The label of a predefined stream (origin 1 to 42); empty otherwise.
UString LibelleFiliereStd(TypeOrigineCreationFiliere AOrigine);

// ============================== Declarations ===============================

const TDeclarationTableStockee& DeclarationEtablissement();
const TDeclarationTableStockee& DeclarationEtablissementBase();
const TDeclarationTableStockee& DeclarationFiliere();
const TDeclarationTableStockee& DeclarationGenreEtablissement();
const TDeclarationTableStockee& DeclarationGroupe();
const TDeclarationTableStockee& DeclarationGroupeGEP();
const TDeclarationTableStockee& DeclarationPartieDeClasse();
const TDeclarationTableStockee& DeclarationPartition();
const TDeclarationTableStockee& DeclarationPeriodeCalendrier();
const TDeclarationTableStockee& DeclarationPonderation();

// The stored tables of this unit, appended to AListe.
void AjouterDeclarationsEtablissementsPartitions(TListeDeclarationsTables& AListe);

}  // namespace tessaron
