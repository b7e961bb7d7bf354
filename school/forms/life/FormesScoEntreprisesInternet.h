// Stored forms of the school-life tables of enterprises, enterprise
// functions and medical information items.
#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "database/DictionnaireConvertisseurs.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/model/life/TablesScoInfirmerie.h"
#include "school/model/life/TablesScoStages.h"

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

// The contact of enterprise AEntreprise whose name and first names are ANom
// and APrenom trimmed, case ignored (TXiMaitreDeStage.ChercherDansEntreprise,
// exact); 0 when none.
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

// --- FONCTIONENTREPRISE: every field copied.

class TNetFonctionEntreprise
    : public TNetXiScoType<TypeFonctionEntreprise, TypeFonctionEntreprise> {
 public:
  TS_CLASSE(TNetFonctionEntreprise, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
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
const TDeclarationTableStockee& DeclarationFonctionEntreprise();
const TDeclarationTableStockee& DeclarationInfoMedicale();

struct TInfoMedicalePredefinie {
  TypeOrigineCreationInfoMedicale Origine;
  const char16_t* Libelle;
  TypeGenreInfoMedicale Genre;
  bool Alimentaire;
};
extern const TInfoMedicalePredefinie KInfosMedicalesPredefinies[23];

// The stored tables of this unit, appended to AListe.
void AjouterDeclarationsEntreprisesInternet(TListeDeclarationsTables& AListe);

}  // namespace tessaron
