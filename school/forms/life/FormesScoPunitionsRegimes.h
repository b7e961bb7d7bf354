// Stored forms of origins, punishments and their schedules, the
// web-publication settings tree, pupils' and exit regimes, and the
// school-life association tables.
#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "database/DictionnaireConvertisseurs.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/settings/FormesScoPunitionsRegimesOutils.h"
#include "school/model/core/Type_GenreEspace.h"
#include "school/model/life/TablesScoAbsences.h"
#include "school/model/life/TablesScoCourriers.h"
#include "school/model/life/TablesScoEleves.h"
#include "school/model/life/TablesScoInfirmerie.h"
#include "school/model/life/TablesScoInternet.h"
#include "school/model/life/TablesScoOrientation.h"
#include "school/model/life/TablesScoPunitions.h"
#include "school/model/life/TablesScoRencontres.h"
#include "school/model/life/TablesScoStages.h"

namespace tessaron {

class TBaseXiSco;
class TListeProxiesServicesInvocables;
struct IServicePublicationSurInternet;
struct IServicePunition;
struct IServiceRegimeEleve;
struct IServiceRegimeSortie;

// The services, when the base (or the list) declares them; none otherwise.
IPtr<IServicePublicationSurInternet> GetServicePublicationSurInternet(const TBaseXi* ABase);
IPtr<IServicePublicationSurInternet> GetServicePublicationSurInternet(
    TListeProxiesServicesInvocables* AListe);
IPtr<IServicePunition> GetServicePunition(const TBaseXi* ABase);
IPtr<IServicePunition> GetServicePunition(TListeProxiesServicesInvocables* AListe);
IPtr<IServiceRegimeEleve> GetServiceRegimeEleve(const TBaseXi* ABase);
IPtr<IServiceRegimeEleve> GetServiceRegimeEleve(TListeProxiesServicesInvocables* AListe);
IPtr<IServiceRegimeSortie> GetServiceRegimeSortie(const TBaseXi* ABase);
IPtr<IServiceRegimeSortie> GetServiceRegimeSortie(TListeProxiesServicesInvocables* AListe);

// The web spaces, without (AAvecMobiles / AAvecCommun false) the mobile
// spaces and the common space; never the unused administration kinds.
std::vector<TypeGenreEspace> ListeEspacesWeb(bool AAvecMobiles, bool AAvecCommun);

// --- PROVENANCE, RAISONNONCOTISATIONMUTUELLE: every field copied.

struct TypeNetProvenance {
  uint32_t Ident = 0;
  UString LibelleLong;
  UString LibelleCourt;
  UString CodeSconet;
};
TS_DECRIRE_RECORD(TypeNetProvenance, (Ident, LibelleLong, LibelleCourt, CodeSconet))

struct TypeNetRaisonNonCotisationMutuelle {
  uint32_t Ident = 0;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeNetRaisonNonCotisationMutuelle, (Ident, Libelle))

// --- PROGRAMMATIONPUNITION: Etat is stored as a Cardinal.

struct TypeNetProgrammationPunition {
  uint32_t Ident = 0;
  uint32_t IdentPunition = 0;
  TDateTime DateExecution;
  uint32_t PlaceExecution = 0;
  TypeDuree DureeExecution{};
  uint32_t IdentLieuDossier = 0;
  uint32_t IdentPersonnelSurveillant = 0;
  uint32_t IdentProfesseurSurveillant = 0;
  TDateTime DateRealisation;
  uint32_t Etat = 0;
  UString Commentaire;
  uint32_t IdentReportPunition = 0;
};
TS_DECRIRE_RECORD(TypeNetProgrammationPunition,
                  (Ident, IdentPunition, DateExecution, PlaceExecution, DureeExecution,
                   IdentLieuDossier, IdentPersonnelSurveillant, IdentProfesseurSurveillant,
                   DateRealisation, Etat, Commentaire, IdentReportPunition))

// --- PUBLICATIONSURINTERNET: IdentPere is copied as a number, TypeVariable
// stored as a Cardinal.

struct TypeNetPublicationSurInternet {
  uint32_t Ident = 0;
  uint32_t IdentPere = 0;
  UString Nom;
  uint32_t Indice = 0;
  uint32_t TypeVariable = 0;
  UString Valeur;
  UString ValeurParDefaut;
  bool ValeurModifie = false;
  uint32_t Rang = 0;
  uint32_t RangParDefaut = 0;
  bool RangModifie = false;
  bool Publie = false;
  bool PublieParDefaut = false;
  bool PublieModifie = false;
};
TS_DECRIRE_RECORD(TypeNetPublicationSurInternet,
                  (Ident, IdentPere, Nom, Indice, TypeVariable, Valeur, ValeurParDefaut,
                   ValeurModifie, Rang, RangParDefaut, RangModifie, Publie, PublieParDefaut,
                   PublieModifie))

// --- PUNITION.

struct TypeNetPunition {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentNaturePunition = 0;
  TDateTime DateDemande;
  uint32_t PlaceDemandee = 0;
  bool HorsCours = false;
  uint32_t IdentPersonnelDemandeur = 0;
  uint32_t IdentProfesseurDemandeur = 0;
  uint32_t IdentObjetDossier = 0;
  UString Circonstance;
  UString CommentaireDemande;
  uint32_t IdentLettreType = 0;
  uint32_t IdentSMSType = 0;
  bool LettreEnvoyee = false;
  bool SMSEnvoye = false;
  bool PublicationWeb = false;
  uint32_t IdentMatiere = 0;
  uint32_t DureePunition = 0;
  bool RetenueMultiple = false;
};
TS_DECRIRE_RECORD(TypeNetPunition,
                  (Ident, IdentEleve, IdentNaturePunition, DateDemande, PlaceDemandee, HorsCours,
                   IdentPersonnelDemandeur, IdentProfesseurDemandeur, IdentObjetDossier,
                   Circonstance, CommentaireDemande, IdentLettreType, IdentSMSType, LettreEnvoyee,
                   SMSEnvoye, PublicationWeb, IdentMatiere, DureePunition, RetenueMultiple))

// Files below 22: no HorsCours, no PublicationWeb, the place near the end.
struct TypeNetPunitionAvant22_0_0 {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentNaturePunition = 0;
  TDateTime DateDemande;
  uint32_t IdentPersonnelDemandeur = 0;
  uint32_t IdentProfesseurDemandeur = 0;
  uint32_t IdentObjetDossier = 0;
  UString Circonstance;
  UString CommentaireDemande;
  uint32_t IdentLettreType = 0;
  uint32_t IdentSMSType = 0;
  bool LettreEnvoyee = false;
  bool SMSEnvoye = false;
  uint32_t PlaceDemandee = 0;
  uint32_t IdentMatiere = 0;
  uint32_t DureePunition = 0;
  bool RetenueMultiple = false;
};
TS_DECRIRE_RECORD(TypeNetPunitionAvant22_0_0,
                  (Ident, IdentEleve, IdentNaturePunition, DateDemande, IdentPersonnelDemandeur,
                   IdentProfesseurDemandeur, IdentObjetDossier, Circonstance, CommentaireDemande,
                   IdentLettreType, IdentSMSType, LettreEnvoyee, SMSEnvoye, PlaceDemandee,
                   IdentMatiere, DureePunition, RetenueMultiple))

// The name under which the older punishments' converter is registered.
inline constexpr const char16_t* KNomConvertisseurPunitions = u"ModificationDatePlaceDesPunitions";

// Completes, once every table is read, the date or the place of the
// punishments of an older file that held only one of them: a place beyond
// the school year's last date becomes 0 with HorsCours set.
class TConvertisseurPunitionQrvAvant22_0_0 : public TObjetInterfacable,
                                             public virtual IConvertisseurPostLecture {
 public:
  TS_CLASSE(TConvertisseurPunitionQrvAvant22_0_0, TObjetInterfacable)
  TS_INTERFACES(IConvertisseurPostLecture)
  explicit TConvertisseurPunitionQrvAvant22_0_0(TBaseXiSco* ABase)
      : TObjetInterfacable(true), FBase(ABase) {}
  void AjouterIdent(uint32_t AIdent) { FIdents.insert(AIdent); }
  const std::set<uint32_t>& Idents() const { return FIdents; }
  void Convertir(IPtr<IErreur>& AErreur) override;

 private:
  TBaseXiSco* FBase;
  std::set<uint32_t> FIdents;
};

// --- REGIMEELEVE, REGIMESORTIE.

struct TypeNetRegimeEleve {
  uint32_t Ident = 0;
  UString LibelleCourt;
  UString LibelleLong;
  TypeRepasEleve GenreRegime{};
  bool Internat = false;
  UString CodeSconet;
};
TS_DECRIRE_RECORD(TypeNetRegimeEleve,
                  (Ident, LibelleCourt, LibelleLong, GenreRegime, Internat, CodeSconet))

struct TypeNetRegimeSortie {
  uint32_t Ident = 0;
  UString Code;
  UString Description;
};
TS_DECRIRE_RECORD(TypeNetRegimeSortie, (Ident, Code, Description))

// --- Association tables: two references unless told.

TS_RECORD_RELATION_PR(RelationActeMedicalPassageInfirmerie, NumeroPassageInfirmerie,
                      NumeroActeMedical)
TS_RECORD_RELATION_PR(RelationBourseEleve, IdentBourse, IdentEleve)
TS_RECORD_RELATION_PR(RelationBourseEleveGEP, IdentBourse, IdentEleveGEP)
TS_RECORD_RELATION_PR(RelationClasseSessionRencontre, IdentClasse, IdentSession)
TS_RECORD_RELATION_PR(RelationEntrepriseMetier, IdentEntreprise, IdentMetier)
TS_RECORD_RELATION_PR(RelationEtablissementLV1, IdentEtablissement, IdentLV1)
TS_RECORD_RELATION_PR(RelationGroupeEleveGEP, IdentEleveGEP, IdentGroupeGEP)
TS_RECORD_RELATION_PR(RelationOptionEtablissement, IdentRelationSpecialiteOption,
                      IdentEtablissement)
TS_RECORD_RELATION_PR(RelationOrientationEtablissement, IdentOrientation, IdentEtablissement)
TS_RECORD_RELATION_PR(RelationRencontreResponsable, IdentRencontre, IdentResponsable)

struct TypeNetRelationDocJointEleveEvenementVS {
  uint32_t Ident = 0;
  uint32_t IdentDocJointEleve = 0;
  uint8_t GenreEvenementVS = 0;
  uint32_t IdentEvenementVS = 0;
};
TS_DECRIRE_RECORD(TypeNetRelationDocJointEleveEvenementVS,
                  (Ident, IdentDocJointEleve, GenreEvenementVS, IdentEvenementVS))

struct TypeNetRelationDossierInfoMedical {
  uint32_t Ident = 0;
  uint32_t IdentDossierMedical = 0;
  uint32_t IdentInfoMedicale = 0;
  TDateTime DateRappel;
  bool Confidentiel = false;
};
TS_DECRIRE_RECORD(TypeNetRelationDossierInfoMedical,
                  (Ident, IdentDossierMedical, IdentInfoMedicale, DateRappel, Confidentiel))

// Files below 24: no Confidentiel.
struct TypeNetRelationDossierInfoMedicalScoAvant24 {
  uint32_t Ident = 0;
  uint32_t IdentDossierMedical = 0;
  uint32_t IdentInfoMedicale = 0;
  TDateTime DateRappel;
};
TS_DECRIRE_RECORD(TypeNetRelationDossierInfoMedicalScoAvant24,
                  (Ident, IdentDossierMedical, IdentInfoMedicale, DateRappel))

struct TypeNetRelationMatiereEleveGEP {
  uint32_t Ident = 0;
  uint32_t Rang = 0;
  uint32_t IdentEleveGEP = 0;
  uint32_t IdentMatiereGEP = 0;
  uint8_t ModaliteDElection = 0;
};
TS_DECRIRE_RECORD(TypeNetRelationMatiereEleveGEP,
                  (Ident, Rang, IdentEleveGEP, IdentMatiereGEP, ModaliteDElection))

struct TypeNetRelationObservationIndividu {
  uint32_t Ident = 0;
  uint32_t IdentObservation = 0;
  uint8_t GenreIndividu = 0;
  uint32_t IdentIndividu = 0;
};
TS_DECRIRE_RECORD(TypeNetRelationObservationIndividu,
                  (Ident, IdentObservation, GenreIndividu, IdentIndividu))

struct TypeNetRelationOrientationNiveau {
  uint32_t Ident = 0;
  uint32_t IdentNiveau = 0;
  uint32_t IdentOrientation = 0;
  uint32_t IdentNature = 0;
};
TS_DECRIRE_RECORD(TypeNetRelationOrientationNiveau,
                  (Ident, IdentNiveau, IdentOrientation, IdentNature))

struct TypeNetRelationRencontreMatiere {
  uint32_t Ident = 0;
  uint32_t IdentRencontre = 0;
  uint32_t IdentMatiere = 0;
  uint32_t IdentMatiereUtilisateur = 0;
};
TS_DECRIRE_RECORD(TypeNetRelationRencontreMatiere,
                  (Ident, IdentRencontre, IdentMatiere, IdentMatiereUtilisateur))

// --- The form classes.

TS_FORME_PR(Provenance)
TS_FORME_PR(RaisonNonCotisationMutuelle)
TS_FORME_PR(RegimeEleve)
TS_FORME_PR(RegimeSortie)
TS_FORME_PR(RelationActeMedicalPassageInfirmerie)
TS_FORME_PR(RelationBourseEleve)
TS_FORME_PR(RelationBourseEleveGEP)
TS_FORME_PR(RelationClasseSessionRencontre)
TS_FORME_PR(RelationDossierInfoMedical)
TS_FORME_PR(RelationEntrepriseMetier)
TS_FORME_PR(RelationEtablissementLV1)
TS_FORME_PR(RelationGroupeEleveGEP)
TS_FORME_PR(RelationMatiereEleveGEP)
TS_FORME_PR(RelationOptionEtablissement)
TS_FORME_PR(RelationOrientationEtablissement)
TS_FORME_PR(RelationOrientationNiveau)
TS_FORME_PR(RelationRencontreMatiere)
TS_FORME_PR(RelationRencontreResponsable)

// Reads as the current form; Confidentiel keeps the memory record's value.
class TNetRelationDossierInfoMedicalScoAvant24
    : public TNetXiScoTypeAncien<TypeRelationDossierInfoMedical,
                                 TypeNetRelationDossierInfoMedicalScoAvant24> {
 public:
  TS_CLASSE(TNetRelationDossierInfoMedicalScoAvant24, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& ARefs) override;
};

class TNetProgrammationPunition
    : public TNetXiScoType<TypeProgrammationPunition, TypeNetProgrammationPunition> {
 public:
  TS_CLASSE(TNetProgrammationPunition, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& ARefs) override;
  void ApresConversionDepuisNet(const TypeNetProgrammationPunition& s, TypeProgrammationPunition& m,
                                IPtr<IErreur>& AErreur, int32_t AMode) override;
  void ApresConversionVersNet(const TypeProgrammationPunition& m, TypeNetProgrammationPunition& s,
                              IPtr<IErreur>&, uint32_t, int32_t) override {
    s.Etat = static_cast<uint32_t>(m.Etat);
  }
};

class TNetPublicationSurInternet
    : public TNetXiScoType<TypePublicationSurInternet, TypeNetPublicationSurInternet> {
 public:
  TS_CLASSE(TNetPublicationSurInternet, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void ApresConversionDepuisNet(const TypeNetPublicationSurInternet& s,
                                TypePublicationSurInternet& m, IPtr<IErreur>& AErreur,
                                int32_t AMode) override;
  void ApresConversionVersNet(const TypePublicationSurInternet& m, TypeNetPublicationSurInternet& s,
                              IPtr<IErreur>&, uint32_t, int32_t) override {
    s.TypeVariable = static_cast<uint32_t>(m.TypeVariable);
  }
};

class TNetPunition : public TNetXiScoType<TypePunition, TypeNetPunition> {
 public:
  TS_CLASSE(TNetPunition, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& ARefs) override;
};

// Hands each article's Ident to the converter of the older punishments
// (when the read's dictionary holds it); PublicationWeb is set exactly when
// the punishment has a dossier subject.
class TNetPunitionAvant22_0_0
    : public TNetXiScoTypeAncien<TypePunition, TypeNetPunitionAvant22_0_0> {
 public:
  TS_CLASSE(TNetPunitionAvant22_0_0, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;
  void ConvertirDepuisNet(const TypeNetPunitionAvant22_0_0& s, TypePunition& m,
                          IPtr<IErreur>& AErreur, int32_t AMode) override;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& ARefs) override;
  void ApresConversionDepuisNet(const TypeNetPunitionAvant22_0_0&, TypePunition& m, IPtr<IErreur>&,
                                int32_t) override {
    m.PublicationWeb = m.NumeroObjetDossier != 0;
  }
};

class TNetRelationDocJointEleveEvenementVS
    : public TNetReferenceParGenrePR<TypeRelationDocJointEleveEvenementVS,
                                     TypeNetRelationDocJointEleveEvenementVS,
                                     &TypeNetRelationDocJointEleveEvenementVS::GenreEvenementVS,
                                     &TypeNetRelationDocJointEleveEvenementVS::IdentEvenementVS,
                                     &TypeRelationDocJointEleveEvenementVS::GenreEvenementVS,
                                     &TypeRelationDocJointEleveEvenementVS::NumeroEvenementVS> {
 public:
  TS_CLASSE(TNetRelationDocJointEleveEvenementVS, TNetXiSco)
  using TNetReferenceParGenrePR::TNetReferenceParGenrePR;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& ARefs) override;
  TXiClientServeur_* TableDuGenre(int64_t AGenre, bool& ASansCible) override;
  UString MessageGenreInexistant() const override;
};

class TNetRelationObservationIndividu
    : public TNetReferenceParGenrePR<TypeRelationObservationIndividu,
                                     TypeNetRelationObservationIndividu,
                                     &TypeNetRelationObservationIndividu::GenreIndividu,
                                     &TypeNetRelationObservationIndividu::IdentIndividu,
                                     &TypeRelationObservationIndividu::GenreIndividu,
                                     &TypeRelationObservationIndividu::NumeroIndividu> {
 public:
  TS_CLASSE(TNetRelationObservationIndividu, TNetXiSco)
  using TNetReferenceParGenrePR::TNetReferenceParGenrePR;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& ARefs) override;
  TXiClientServeur_* TableDuGenre(int64_t AGenre, bool& ASansCible) override;
  UString MessageGenreInexistant() const override;
};

// --- The default web-publication tree.

// One node: its parent's index in the tree (-1 for a root), its key (name,
// Indice), kind, default value (JoursOuvres: the grid's working days), rank
// and published flag. Parents come before their children.
struct TNoeudPublicationDefaut {
  int32_t Pere = -1;
  UString Nom;
  uint32_t Indice = 0;
  TypeHttpVariable Type = TypeHttpCategorie;
  UString Valeur;
  bool JoursOuvres = false;
  uint32_t Rang = 0;
  bool Publie = true;
};
// The default tree, built once.
const std::vector<TNoeudPublicationDefaut>& ArbrePublicationDefaut();
// The tab nodes ("Onglet") under the tab root of the space AEspace, at any
// depth, each before its children (siblings in the table's order); empty when
// the space or its tab root is missing.
std::vector<uint32_t> OngletsDeLEspace(TXiPublicationSurInternet* ATable, TypeGenreEspace AEspace);

const TDeclarationTableStockee& DeclarationProgrammationPunition();
const TDeclarationTableStockee& DeclarationProvenance();
const TDeclarationTableStockee& DeclarationPublicationSurInternet();
const TDeclarationTableStockee& DeclarationPunition();
const TDeclarationTableStockee& DeclarationRaisonNonCotisationMutuelle();
const TDeclarationTableStockee& DeclarationRegimeEleve();
const TDeclarationTableStockee& DeclarationRegimeSortie();
const TDeclarationTableStockee& DeclarationRelationActeMedicalPassageInfirmerie();
const TDeclarationTableStockee& DeclarationRelationBourseEleve();
const TDeclarationTableStockee& DeclarationRelationBourseEleveGEP();
const TDeclarationTableStockee& DeclarationRelationClasseSessionRencontre();
const TDeclarationTableStockee& DeclarationRelationDocJointEleveEvenementVS();
const TDeclarationTableStockee& DeclarationRelationDossierInfoMedical();
const TDeclarationTableStockee& DeclarationRelationEntrepriseMetier();
const TDeclarationTableStockee& DeclarationRelationEtablissementLV1();
const TDeclarationTableStockee& DeclarationRelationGroupeEleveGEP();
const TDeclarationTableStockee& DeclarationRelationMatiereEleveGEP();
const TDeclarationTableStockee& DeclarationRelationObservationIndividu();
const TDeclarationTableStockee& DeclarationRelationOptionEtablissement();
const TDeclarationTableStockee& DeclarationRelationOrientationEtablissement();
const TDeclarationTableStockee& DeclarationRelationOrientationNiveau();
const TDeclarationTableStockee& DeclarationRelationRencontreMatiere();
const TDeclarationTableStockee& DeclarationRelationRencontreResponsable();

// The stored tables of this unit, appended to AListe.
void AjouterDeclarationsPunitionsRegimes(TListeDeclarationsTables& AListe);

}  // namespace tessaron
