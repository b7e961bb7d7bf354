// Stored forms of the school-life tables of enterprises, families of
// records, files kept beside the base, enterprise and staff functions and
// medical information items.
#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "database/DictionnaireConvertisseurs.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/core/StructureTable.h"
#include "school/model/life/TablesScoDossiersEleves.h"
#include "school/model/life/TablesScoEleves.h"
#include "school/model/life/TablesScoInfirmerie.h"
#include "school/model/life/TablesScoStages.h"
#include "school/model/people/TablesScoPersonnels.h"
#include "school/model/settings/TableCP_FichierExterne.h"
#include "school/model/settings/TablesScoAdministration.h"

namespace tessaron {

class TBaseXiSco;

// --- ENTREPRISE.

struct TypeNetEntreprise {
  uint32_t Ident = 0;
  uint32_t IdentCoordonnees = 0;
  UString Raisonsociale;
  uint32_t IdentDomaineProfessionnel = 0;
  UString Commentaire;
  UString NoSIRET;
  UString NoURSSAF;
  UString NoAPE;
  uint32_t IdentCompagnieAssurance = 0;
  UString PoliceAssurance;
  bool Hebergement = false;
  // Always written empty, ignored on reading.
  UString IndicatifMobileResponsable;
  uint32_t IdentSiegeSocial = 0;
};
TS_DECRIRE_RECORD(TypeNetEntreprise,
                  (Ident, IdentCoordonnees, Raisonsociale, IdentDomaineProfessionnel, Commentaire,
                   NoSIRET, NoURSSAF, NoAPE, IdentCompagnieAssurance, PoliceAssurance, Hebergement,
                   IndicatifMobileResponsable, IdentSiegeSocial))

// Files below 22: the enterprise's responsible person was held by the
// enterprise.
struct TypeNetEntrepriseQRVAvant22_0_0 {
  uint32_t Ident = 0;
  uint32_t IdentCoordonnees = 0;
  UString Raisonsociale;
  uint32_t IdentDomaineProfessionnel = 0;
  uint32_t IdentCiviliteResponsable = 0;
  UString NomResponsable;
  UString PrenomResponsable;
  uint32_t IdentFonctionResponsable = 0;
  UString TelephoneFixeResponsable;
  UString FaxResponsable;
  UString EmailResponsable;
  UString Commentaire;
  UString NoSIRET;
  UString NoURSSAF;
  UString NoAPE;
  uint32_t IdentCompagnieAssurance = 0;
  UString PoliceAssurance;
  bool Hebergement = false;
  UString NumeroMobileReponsable;
  UString IndicatifMobileResponsable;
  uint32_t IdentSiegeSocial = 0;
};
TS_DECRIRE_RECORD(TypeNetEntrepriseQRVAvant22_0_0,
                  (Ident, IdentCoordonnees, Raisonsociale, IdentDomaineProfessionnel,
                   IdentCiviliteResponsable, NomResponsable, PrenomResponsable,
                   IdentFonctionResponsable, TelephoneFixeResponsable, FaxResponsable,
                   EmailResponsable, Commentaire, NoSIRET, NoURSSAF, NoAPE, IdentCompagnieAssurance,
                   PoliceAssurance, Hebergement, NumeroMobileReponsable, IndicatifMobileResponsable,
                   IdentSiegeSocial))

// The contact of enterprise AEntreprise whose name and first names, trimmed,
// are ANom and APrenom trimmed; 0 when none.
uint32_t ChercherContactEntreprise(TXiMaitreDeStage* ATable, uint32_t AEntreprise, UStringView ANom,
                                   UStringView APrenom);

// The enterprise's references, all optional.
void ReferencesEntreprise(std::vector<TReferenceStockee>& ARefs);

class TNetEntreprise : public TNetXiScoType<TypeEntreprise, TypeNetEntreprise> {
 public:
  TS_CLASSE(TNetEntreprise, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override { ReferencesEntreprise(r); }
  void ApresConversionDepuisNet(const TypeNetEntreprise& s, TypeEntreprise& m, IPtr<IErreur>&,
                                int32_t AMode) override;
  void ApresConversionVersNet(const TypeEntreprise& m, TypeNetEntreprise& s, IPtr<IErreur>&,
                              uint32_t, int32_t) override {
    s.Raisonsociale = m.RaisonSociale;
  }
};

// The responsible person that an older enterprise record held, kept for the
// converter below.
struct TypeInfosResponsableEntreprise {
  uint32_t NumeroCiviliteResponsable = 0;
  uint32_t NumeroFonctionResponsable = 0;
  uint32_t NumeroCoordonnees = 0;
  UString Nom;
  UString Prenom;
  UString TelephoneFixeResponsable;
  UString EmailResponsable;
  UString IndicatifMobileResponsable;
  UString NumeroMobileReponsable;
  UString FaxResponsable;
  // No item given (texts blank, no civility, no function).
  bool EstVide() const;
};

inline constexpr const char16_t* KNomConvertisseurResponsableEntreprise =
    u"TransfertResponsableEntrepriseVersMaitreDeStage";

// After the read of a file below 22: each enterprise's responsible person
// becomes a contact of the enterprise (the one of that name, else a new one)
// and its responsible. A failure is traced and the next enterprise handled.
class TConvertisseurEntrepriseQrvAvant22_0_0 : public TObjetInterfacable,
                                               public virtual IConvertisseurPostLecture {
 public:
  TS_CLASSE(TConvertisseurEntrepriseQrvAvant22_0_0, TObjetInterfacable)
  TS_INTERFACES(IConvertisseurPostLecture)
  explicit TConvertisseurEntrepriseQrvAvant22_0_0(TBaseXiSco* ABase)
      : TObjetInterfacable(true), FBase(ABase) {}
  // Keyed by the enterprise's stored Ident (the last one given wins).
  void Ajouter(uint32_t AIdentEntreprise, TypeInfosResponsableEntreprise AInfos) {
    FInfos[AIdentEntreprise] = std::move(AInfos);
  }
  void Convertir(IPtr<IErreur>& AErreur) override;
  size_t NombreResponsables() const { return FInfos.size(); }

 private:
  void Transferer(uint32_t AEntreprise, const TypeInfosResponsableEntreprise& AInfos);
  TBaseXiSco* FBase;
  std::map<uint32_t, TypeInfosResponsableEntreprise> FInfos;
};

// Reads the enterprise as the current form; the responsible person's data
// go to the converter above when the read has one, else are dropped.
class TNetEntrepriseQRVAvant22_0_0
    : public TNetXiScoTypeAncien<TypeEntreprise, TypeNetEntrepriseQRVAvant22_0_0> {
 public:
  TS_CLASSE(TNetEntrepriseQRVAvant22_0_0, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override { ReferencesEntreprise(r); }
  void ApresConversionDepuisNet(const TypeNetEntrepriseQRVAvant22_0_0& s, TypeEntreprise& m,
                                IPtr<IErreur>&, int32_t AMode) override;
};

// --- FAMILLE, FONCTIONENTREPRISE: every field copied.

class TNetFamille : public TNetXiScoType<TypeFamille, TypeFamille> {
 public:
  TS_CLASSE(TNetFamille, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

class TNetFonctionEntreprise
    : public TNetXiScoType<TypeFonctionEntreprise, TypeFonctionEntreprise> {
 public:
  TS_CLASSE(TNetFonctionEntreprise, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

// --- FICHIEREXTERNE.

struct TypeNetFichierExterneCP {
  uint32_t Ident = 0;
  uint32_t Genre = 0;
  UString CheminRelatif;
  int64_t Taille = 0;
  UString Checksum;
};
TS_DECRIRE_RECORD(TypeNetFichierExterneCP, (Ident, Genre, CheminRelatif, Taille, Checksum))

// Undoes the file operations left pending beside the base after reading a
// file of the program's version, forgets them after writing, and describes
// its table as "QTS_FICHIEREXTERNE".
class TNetFichierExterneCP : public TNetXiScoType<TypeFichierExterne, TypeNetFichierExterneCP>,
                             public virtual IGestionStructure {
 public:
  TS_CLASSE(TNetFichierExterneCP, TNetXiSco)
  TS_INTERFACES(IGestionStructure)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
  void ConvertirPostTable(IPtr<IErreur>& AErreur) override;
  void ApresEcriture(IPtr<IErreur>& AErreur) override;
  bool DeclarerStructure(int32_t AOption, TStructureTable& ATable) override;
  void RemplirLigne(TStructureLigne& ALigne, const void* AEnregistrementStocke) override;
};
using TNetFichierExterne = TNetFichierExterneCP;

// Gives the table of external files the folder of the base's file (its
// configuration of the files kept beside the base); creates no article. A
// base without a file (a new one in memory) is left alone. The stored base
// outlives its managers.
class TGestionnaireArticlesInitiauxFichiersExternes : public TGestionnaireArticlesInitiaux {
 public:
  TS_CLASSE(TGestionnaireArticlesInitiauxFichiersExternes, TGestionnaireArticlesInitiaux)
  explicit TGestionnaireArticlesInitiauxFichiersExternes(TNetBase* ABase)
      : TGestionnaireArticlesInitiaux(true), FBase(ABase) {}
  void CreerArticlesInitiaux(bool ADepuisBase) override;

 private:
  TNetBase* FBase;
};

// --- FONCTIONPERSONNEL.

struct TypeNetFonctionPersonnel {
  uint32_t Ident = 0;
  TypeOrigineCreationFonctionPersonnel OrigineCreation = OCFP_Utilisateur;
  UString Nom;
  TypeGenreFonctionPersonnel GenreFonction = FP_Aucune;
};
TS_DECRIRE_RECORD(TypeNetFonctionPersonnel, (Ident, OrigineCreation, Nom, GenreFonction))

// The kind held as its stored byte, translated by the form.
struct TypeNetFonctionPersonnelScoAvant2100 {
  uint32_t Ident = 0;
  TypeOrigineCreationFonctionPersonnel OrigineCreation = OCFP_Utilisateur;
  UString Nom;
  uint8_t GenreFonctionAvant21 = 0;
};
TS_DECRIRE_RECORD(TypeNetFonctionPersonnelScoAvant2100,
                  (Ident, OrigineCreation, Nom, GenreFonctionAvant21))

class TNetFonctionPersonnel
    : public TNetXiScoType<TypeFonctionPersonnel, TypeNetFonctionPersonnel> {
 public:
  TS_CLASSE(TNetFonctionPersonnel, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

class TNetFonctionPersonnelScoAvant2100
    : public TNetXiScoTypeAncien<TypeFonctionPersonnel, TypeNetFonctionPersonnelScoAvant2100> {
 public:
  TS_CLASSE(TNetFonctionPersonnelScoAvant2100, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;

 protected:
  void ApresConversionDepuisNet(const TypeNetFonctionPersonnelScoAvant2100& s,
                                TypeFonctionPersonnel& m, IPtr<IErreur>& AErreur,
                                int32_t AMode) override;
};

// --- INFOMEDICALE.

struct TypeNetInfoMedicale {
  uint32_t Ident = 0;
  uint32_t OrigineCreation = 0;
  UString Libelle;
  uint32_t TypeInfo = 0;
  bool Alimentaire = false;
};
TS_DECRIRE_RECORD(TypeNetInfoMedicale, (Ident, OrigineCreation, Libelle, TypeInfo, Alimentaire))

class TNetInfoMedicale : public TNetXiScoType<TypeInfoMedicale, TypeNetInfoMedicale> {
 public:
  TS_CLASSE(TNetInfoMedicale, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void ApresConversionDepuisNet(const TypeNetInfoMedicale& s, TypeInfoMedicale& m,
                                IPtr<IErreur>& AErreur, int32_t AMode) override;
  void ApresConversionVersNet(const TypeInfoMedicale& m, TypeNetInfoMedicale& s, IPtr<IErreur>&,
                              uint32_t, int32_t) override {
    s.OrigineCreation = m.OrigineCreation;
    s.TypeInfo = m.TypeInfo;
  }
};

// The declarations.
const TDeclarationTableStockee& DeclarationEntreprise();
const TDeclarationTableStockee& DeclarationFamille();
const TDeclarationTableStockee& DeclarationFichierExterne();
const TDeclarationTableStockee& DeclarationFonctionEntreprise();
const TDeclarationTableStockee& DeclarationFonctionPersonnel();
const TDeclarationTableStockee& DeclarationInfoMedicale();

// The predefined staff functions and medical items: (origin, label, kind[,
// alimentary]) in the order of their origins.
struct TFonctionPersonnelPredefinie {
  TypeOrigineCreationFonctionPersonnel Origine;
  const char16_t* Nom;
  TypeGenreFonctionPersonnel Genre;
};
extern const TFonctionPersonnelPredefinie KFonctionsPersonnelPredefinies[5];
struct TInfoMedicalePredefinie {
  TypeOrigineCreationInfoMedicale Origine;
  const char16_t* Libelle;
  TypeGenreInfoMedicale Genre;
  bool Alimentaire;
};
extern const TInfoMedicalePredefinie KInfosMedicalesPredefinies[23];

// The stored tables of this group, appended to AListe.
// Enterprises, families of records, files beside the base, enterprise and
// staff functions, medical items.
void AjouterDeclarationsEntreprisesInternet(TListeDeclarationsTables& AListe);

}  // namespace tessaron
