// The stored forms of holidays, hour labels, subjects, MEF and the national
// staging teachers, and the initial records of hour labels and subjects (the
// empty subject).
//
// The texts that an older file compares its labels with depend on the
// distribution country: they sit in one table indexed by country, and the
// rules take the country, the program's (GetPaysDistribution) by default.
#pragma once

#include <cstdint>
#include <vector>

#include "database/BaseXi.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/FormeStockeeArticlesInitiaux.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/structure/TableSco_JourFerie.h"
#include "school/model/structure/TableSco_LibelleHoraire.h"
#include "school/model/structure/TableSco_MEF.h"
#include "school/model/structure/TableSco_MEFGEP.h"
#include "school/model/structure/TableSco_MEFStat4GEP.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_MatiereGEP.h"
#include "school/model/structure/TableSco_ProfesseurGEP.h"

namespace tessaron {

class TBaseXiSco;
class TListeProxiesServicesInvocables;
struct IServiceVille;

// --- Texts and rules by distribution country.

// The label of the subject when none is designated, of the room-reservation
// subject, and the name of the not-yet-designated teacher.
UString TexteMatiereNonDesignee(TypePaysDistribution APays = GetPaysDistribution());
UString TexteReservationSalle(TypePaysDistribution APays = GetPaysDistribution());
UString TexteProfesseurNonDesigne(TypePaysDistribution APays = GetPaysDistribution());

// The origin of a subject of a file below 24: empty label and code give the
// empty subject; a label equal to a country's text (ASCII letters without
// regard to case) gives that predefined origin while the table has none.
TypeOrigineCreationMatiere OrigineMatiereAvant24(
    UStringView ALibelle, UStringView ACode, bool ANonDesigneeExiste, bool AReservationExiste,
    TypePaysDistribution APays = GetPaysDistribution());
// The origin of a teacher of a file below 24, from the name trimmed of
// blanks and control characters (ASCII letters without regard to case).
TypeOrigineCreationProfesseur OrigineProfesseurAvant24(
    UStringView ANom, TypePaysDistribution APays = GetPaysDistribution());

// "hh" the hour letter "nn" of the time of AHoraire rounded to the
// millisecond (one third of a day: 08h00); "00h00" for a value that is not
// finite.
UString StrHoraireStocke(TDateTime AHoraire);

// --- The services the forms and creators call: nil when the base holds no
// list of proxies or the list no proxy of the interface.
IPtr<IServiceVille> GetServiceVille(const TBaseXi* ABase);
IPtr<IServiceVille> GetServiceVille(const TListeProxiesServicesInvocables* AListe);

// --- Stored records, in the stored order. Enumerations are stored bytes.

struct TypeNetJourFerie {
  uint32_t Ident = 0;
  TDateTime DateDebut;
  TDateTime DateFin;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeNetJourFerie, (Ident, DateDebut, DateFin, Libelle))

struct TypeNetLibelleHoraire {
  uint32_t Ident = 0;
  uint32_t PlaceDansJour = 0;
  uint8_t PositionPlage = 0;
  TDateTime Horaire;
  bool AffichageEcran = false;
  bool AffichageImpression = false;
};
TS_DECRIRE_RECORD(TypeNetLibelleHoraire, (Ident, PlaceDansJour, PositionPlage, Horaire,
                                          AffichageEcran, AffichageImpression))

struct TypeNetMatiere {
  uint32_t Ident = 0;
  uint8_t OrigineCreation = 0;
  UString Code;
  UString Libelle;
  UString LibelleLong;
  TColor CouleurMatiere = 0;
  uint32_t EffectifParGroupe = 0;
  uint32_t IdentMetaMatiere = 0;
  uint32_t IdentDiscipline = 0;
  bool EstSpecialite = false;
  bool EstLVE = false;
};
TS_DECRIRE_RECORD(TypeNetMatiere,
                  (Ident, OrigineCreation, Code, Libelle, LibelleLong, CouleurMatiere,
                   EffectifParGroupe, IdentMetaMatiere, IdentDiscipline, EstSpecialite, EstLVE))

struct TypeNetMatiereAvant2400 {
  uint32_t Ident = 0;
  UString Code;
  UString Libelle;
  UString LibelleLong;
  TColor CouleurMatiere = 0;
  uint32_t EffectifParGroupe = 0;
  uint32_t IdentMetaMatiere = 0;
  uint32_t IdentDiscipline = 0;
  bool EstSpecialite = false;
  bool EstLVE = false;
};
TS_DECRIRE_RECORD(TypeNetMatiereAvant2400,
                  (Ident, Code, Libelle, LibelleLong, CouleurMatiere, EffectifParGroupe,
                   IdentMetaMatiere, IdentDiscipline, EstSpecialite, EstLVE))

struct TypeNetMatiereGEP {
  uint32_t Ident = 0;
  UString Matricule;
  UString Code;
  UString Libelle;
  UString LibelleLong;
  bool ETP = false;
  bool Traite = false;
  uint32_t IdentEtablissement = 0;
};
TS_DECRIRE_RECORD(TypeNetMatiereGEP,
                  (Ident, Matricule, Code, Libelle, LibelleLong, ETP, Traite, IdentEtablissement))

struct TypeNetMEF {
  uint32_t Ident = 0;
  UString Matricule;
  UString Code;
  UString Code2;
  UString Libelle;
  UString LibelleLong;
  uint32_t IdentNiveau = 0;
  uint32_t IdentMEFGEP = 0;
  uint32_t EffectifParClasse = 0;
  uint32_t EffectifMEF = 0;
  bool CreationManuelle = false;
};
TS_DECRIRE_RECORD(TypeNetMEF, (Ident, Matricule, Code, Code2, Libelle, LibelleLong, IdentNiveau,
                               IdentMEFGEP, EffectifParClasse, EffectifMEF, CreationManuelle))

struct TypeNetMEFGEP {
  uint32_t Ident = 0;
  UString Matricule;
  UString Code;
  UString Code2;
  UString Libelle;
  UString LibelleLong;
  uint32_t Effectif = 0;
  uint32_t IdentMEFStat4 = 0;
};
TS_DECRIRE_RECORD(TypeNetMEFGEP,
                  (Ident, Matricule, Code, Code2, Libelle, LibelleLong, Effectif, IdentMEFStat4))

struct TypeNetMEFStat4GEP {
  uint32_t Ident = 0;
  UString Code;
  bool IndemnitePP = false;
};
TS_DECRIRE_RECORD(TypeNetMEFStat4GEP, (Ident, Code, IndemnitePP))

struct TypeNetProfesseurGEP {
  uint32_t Ident = 0;
  UString NumeroIndividu;
  UString Nom;
  UString Prenom;
  UString Abreviation;
  uint32_t Sexe = 0;
  bool Traite = false;
  uint32_t IdentEtablissement = 0;
  uint8_t TypeRessourceProf = 0;
  UString Fonction;
};
TS_DECRIRE_RECORD(TypeNetProfesseurGEP, (Ident, NumeroIndividu, Nom, Prenom, Abreviation, Sexe,
                                         Traite, IdentEtablissement, TypeRessourceProf, Fonction))

struct TypeNetProfesseurGEPAvant2400 {
  uint32_t Ident = 0;
  UString NumeroIndividu;
  uint32_t IdentDiscipline = 0;
  UString Nom;
  UString Prenom;
  UString Abreviation;
  uint32_t Sexe = 0;
  bool Traite = false;
  uint32_t IdentEtablissement = 0;
  uint8_t TypeRessourceProf = 0;
  UString Fonction;
};
TS_DECRIRE_RECORD(TypeNetProfesseurGEPAvant2400,
                  (Ident, NumeroIndividu, IdentDiscipline, Nom, Prenom, Abreviation, Sexe, Traite,
                   IdentEtablissement, TypeRessourceProf, Fonction))

// --- Stored forms.

// The holidays: the end of their read invalidates the cached weeks without
// working day of the year.
class TNetJourFerie : public TNetXiScoType<TypeJourFerie, TypeNetJourFerie> {
 public:
  TS_CLASSE(TNetJourFerie, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
  void ConvertirPostTable(IPtr<IErreur>& AErreur) override;
};

// StrHoraire is computed from Horaire, never stored.
class TNetLibelleHoraire : public TNetXiScoType<TypeLibelleHoraire, TypeNetLibelleHoraire> {
 public:
  TS_CLASSE(TNetLibelleHoraire, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void ApresConversionDepuisNet(const TypeNetLibelleHoraire& s, TypeLibelleHoraire& m,
                                IPtr<IErreur>&, int32_t) override;
};

class TNetMatiere : public TNetXiScoType<TypeMatiere, TypeNetMatiere> {
 public:
  TS_CLASSE(TNetMatiere, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

// Files below 24: the origin follows from the label and code; a subject
// without meta-subject gets the not-designated one.
class TNetMatiereAvant2400 : public TNetXiScoTypeAncien<TypeMatiere, TypeNetMatiereAvant2400> {
 public:
  TS_CLASSE(TNetMatiereAvant2400, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;
  // The country of the texts compared (the program's by default).
  TypePaysDistribution Pays = GetPaysDistribution();

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
  void ApresConversionDepuisNet(const TypeNetMatiereAvant2400& s, TypeMatiere& m, IPtr<IErreur>& e,
                                int32_t) override;
};

class TNetMatiereGEP : public TNetXiScoType<TypeMatiereGEP, TypeNetMatiereGEP> {
 public:
  TS_CLASSE(TNetMatiereGEP, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

class TNetMEF : public TNetXiScoType<TypeMEF, TypeNetMEF> {
 public:
  TS_CLASSE(TNetMEF, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

class TNetMEFGEP : public TNetXiScoType<TypeMEFGEP, TypeNetMEFGEP> {
 public:
  TS_CLASSE(TNetMEFGEP, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

class TNetMEFStat4GEP : public TNetXiScoType<TypeMEFStat4GEP, TypeNetMEFStat4GEP> {
 public:
  TS_CLASSE(TNetMEFStat4GEP, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

class TNetProfesseurGEP : public TNetXiScoType<TypeProfesseurGEP, TypeNetProfesseurGEP> {
 public:
  TS_CLASSE(TNetProfesseurGEP, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

class TNetProfesseurGEPAvant2400
    : public TNetXiScoTypeAncien<TypeProfesseurGEP, TypeNetProfesseurGEPAvant2400> {
 public:
  TS_CLASSE(TNetProfesseurGEPAvant2400, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

// --- Creators of initial records.

// The default hour labels from 08:00 when the table is empty, also in a
// look-up only.
class TGestionnaireArticlesInitiauxLibelleHoraire : public TGestionnaireArticlesInitiauxNebrix {
 public:
  TS_CLASSE(TGestionnaireArticlesInitiauxLibelleHoraire, TGestionnaireArticlesInitiauxNebrix)
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  void CreerArticlesInitiaux(bool ARechercheSeule) override;
};

// The empty subject, before the other tables' initial records.
class TGestionnaireArticlesInitiauxMatiere : public TGestionnaireArticlesInitiauxNebrix {
 public:
  TS_CLASSE(TGestionnaireArticlesInitiauxMatiere, TGestionnaireArticlesInitiauxNebrix)
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  void PreparerArticlesInitiaux(bool ARechercheSeule) override;
};

// --- Declarations.

const TDeclarationTableStockee& DeclarationJourFerie();
const TDeclarationTableStockee& DeclarationLibelleHoraire();
const TDeclarationTableStockee& DeclarationMatiere();
const TDeclarationTableStockee& DeclarationMatiereGEP();
const TDeclarationTableStockee& DeclarationMEF();
const TDeclarationTableStockee& DeclarationMEFGEP();
const TDeclarationTableStockee& DeclarationMEFStat4GEP();
const TDeclarationTableStockee& DeclarationProfesseurGEP();

// The stored tables of this unit, appended to AListe.
void AjouterDeclarationsMatieres(TListeDeclarationsTables& AListe);

}  // namespace tessaron
