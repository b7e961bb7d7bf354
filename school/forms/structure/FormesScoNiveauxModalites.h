// The stored forms of the meta-subjects, modalities, post natures, levels,
// alternations, calendars and the obsolete grid sequences; their
// initial-record creators and the services those creators call.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/FormeStockeeArticlesInitiaux.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_MetaMatiere.h"
#include "school/model/structure/TableSco_Niveau.h"

namespace tessaron {

struct IServiceAlternance;
struct IServiceModalite;
struct IServiceModaliteAffectation;
struct IServiceModaliteService;
struct IServiceNatureSupport;
struct IServiceNiveau;

// The base's service of that interface (nil without a list of proxies);
// raise "Service non recensé" when the list lacks it.
IPtr<IServiceAlternance> GetServiceAlternance(const TBaseXi* ABase);
IPtr<IServiceModalite> GetServiceModalite(const TBaseXi* ABase);
IPtr<IServiceModaliteAffectation> GetServiceModaliteAffectation(const TBaseXi* ABase);
IPtr<IServiceModaliteService> GetServiceModaliteService(const TBaseXi* ABase);
IPtr<IServiceNatureSupport> GetServiceNatureSupport(const TBaseXi* ABase);

// --- Stored records (field order and widths as in the file).

struct TypeNetMetaMatiere {
  uint32_t Ident = 0;
  uint8_t OrigineCreation = 0;
  UString Libelle;
  UString LibelleLong;
  TColor CouleurMeta = 0;
  uint32_t IdentPilierDeCompetence = 0;
};
TS_DECRIRE_RECORD(TypeNetMetaMatiere, (Ident, OrigineCreation, Libelle, LibelleLong, CouleurMeta,
                                       IdentPilierDeCompetence))

struct TypeNetModalite {
  uint32_t Ident = 0;
  uint8_t OrigineCreation = 0;
  uint32_t IdentModaliteGEP = 0;
  UString Code;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeNetModalite, (Ident, OrigineCreation, IdentModaliteGEP, Code, Libelle))

// The shape of the assignment modalities, service modalities and post
// natures.
struct TypeNetReferencePoste {
  uint32_t Ident = 0;
  uint8_t OrigineCreation = 0;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeNetReferencePoste, (Ident, OrigineCreation, Libelle))

struct TypeNetModaliteGEP {
  uint32_t Ident = 0;
  UString Code;
  bool Traite = false;
  bool CoEns = false;
};
TS_DECRIRE_RECORD(TypeNetModaliteGEP, (Ident, Code, Traite, CoEns))

struct TypeNetNiveau {
  uint32_t Ident = 0;
  uint8_t OrigineCreation = 0;
  UString Libelle;
  UString TexteInformatif;
  bool PublierTexteInformatif = false;
  TypeOptionsDemandesFamille OptionsDemandeFamille;
  TypeOptionsDecisionsOrientation OptionsDecisionOrientation;
  TypeNombreDemandesFamille NombreMaxDemandeFamille;
};
TS_DECRIRE_RECORD(TypeNetNiveau,
                  (Ident, OrigineCreation, Libelle, TexteInformatif, PublierTexteInformatif,
                   OptionsDemandeFamille, OptionsDecisionOrientation, NombreMaxDemandeFamille))

// Below 24.0.5: the same fields, the origin in the older numbering.
using TypeNetNiveauNebrixAvant24_0_5 = TypeNetNiveau;

struct TypeNetNiveauNebrixAvant22_0_0 {
  uint32_t Ident = 0;
  uint8_t OrigineCreation = 0;
  UString Libelle;
  UString TexteInformatif;
  bool PublierTexteInformatif = false;
  TypeOptionsDemandeFamille OptionsDemandeFamille;
  TypeOptionsDecisionOrientation OptionsDecisionOrientation;
  int32_t NombreMaxDemandeFamille = 0;
};
TS_DECRIRE_RECORD(TypeNetNiveauNebrixAvant22_0_0,
                  (Ident, OrigineCreation, Libelle, TexteInformatif, PublierTexteInformatif,
                   OptionsDemandeFamille, OptionsDecisionOrientation, NombreMaxDemandeFamille))

struct TypeNetNiveauNebrixAvant21_0_0 {
  uint32_t Ident = 0;
  UString Libelle;
  uint32_t OrigineCreation = 0;
  UString TexteInformatif;
  bool PublierTexteInformatif = false;
};
TS_DECRIRE_RECORD(TypeNetNiveauNebrixAvant21_0_0,
                  (Ident, Libelle, OrigineCreation, TexteInformatif, PublierTexteInformatif))

struct TypeNetAlternance {
  uint32_t Ident = 0;
  uint8_t OrigineCreation = 0;
  UString Code;
  uint32_t Numerateur = 0;
  TypeChoixFrequencePlace ChoixFrequence;
  TypeDomaine DomaineAlternance;
};
TS_DECRIRE_RECORD(TypeNetAlternance,
                  (Ident, OrigineCreation, Code, Numerateur, ChoixFrequence, DomaineAlternance))

struct TypeNetCalendrier {
  uint32_t Ident = 0;
  UString Libelle;
  uint8_t ModeleCalendrier = 0;
  uint32_t Rang = 0;
};
TS_DECRIRE_RECORD(TypeNetCalendrier, (Ident, Libelle, ModeleCalendrier, Rang))

struct TypeNetSequenceGrille {
  uint32_t Ident = 0;
  UString Nom;
  std::array<bool, 2> AffichageSequence{};
};
TS_DECRIRE_RECORD(TypeNetSequenceGrille, (Ident, Nom, AffichageSequence))

// --- Helpers of the conversions (shared with the tests).

// The origin of a level read from a layout below 24.0.5: 1 to 8 kept, 9 (not
// designated) becomes OCN_Util_NonDesigne, any other OCN_Utilisateur.
TypeOrigineCreationNiveau OrigineNiveauAncien(uint32_t AOrigine);

// --- Forms that the tests reach.

class TNetMetaMatiere : public TNetXiScoType<TypeMetaMatiere, TypeNetMetaMatiere> {
 public:
  TS_CLASSE(TNetMetaMatiere, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

// Below 24: the not-designated meta-subject is recognised by its label.
class TNetMetaMatiereAvant2400 : public TNetMetaMatiere {
 public:
  TS_CLASSE(TNetMetaMatiereAvant2400, TNetMetaMatiere)
  using TNetMetaMatiere::TNetMetaMatiere;

 protected:
  void ApresConversionDepuisNet(const TypeNetMetaMatiere& s, TypeMetaMatiere& m, IPtr<IErreur>& e,
                                int32_t AMode) override;
};

class TNetNiveau : public TNetXiScoType<TypeNiveau, TypeNetNiveau> {
 public:
  TS_CLASSE(TNetNiveau, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

// The older level layouts convert their origin before the generic copy.
template <class TNet>
class TNetNiveauAncien : public TFormeStockeeAncienne<TypeNiveau, TNet, TNetXiSco> {
 public:
  using TFormeStockeeAncienne<TypeNiveau, TNet, TNetXiSco>::TFormeStockeeAncienne;
  void ConvertirDepuisNet(const TNet& s, TypeNiveau& m, IPtr<IErreur>& e, int32_t AMode) override {
    TNet LCopie = s;
    const uint32_t LAncienne = static_cast<uint32_t>(s.OrigineCreation) & 0xFF;
    LCopie.OrigineCreation = 0;
    TFormeStockeeAncienne<TypeNiveau, TNet, TNetXiSco>::ConvertirDepuisNet(LCopie, m, e, AMode);
    m.OrigineCreation = OrigineNiveauAncien(LAncienne);
  }
};
class TNetNiveauNebrixAvant24_0_5 : public TNetNiveauAncien<TypeNetNiveauNebrixAvant24_0_5> {
 public:
  TS_CLASSE(TNetNiveauNebrixAvant24_0_5, TNetXiSco)
  using TNetNiveauAncien::TNetNiveauAncien;
};
class TNetNiveauNebrixAvant22_0_0 : public TNetNiveauAncien<TypeNetNiveauNebrixAvant22_0_0> {
 public:
  TS_CLASSE(TNetNiveauNebrixAvant22_0_0, TNetXiSco)
  using TNetNiveauAncien::TNetNiveauAncien;
};
class TNetNiveauNebrixAvant21_0_0 : public TNetNiveauAncien<TypeNetNiveauNebrixAvant21_0_0> {
 public:
  TS_CLASSE(TNetNiveauNebrixAvant21_0_0, TNetXiSco)
  using TNetNiveauAncien::TNetNiveauAncien;
};

// The grid sequences of the school-life product's files below 23, turned
// into sequence times numbered in reading order; no article of its own.
class TNetSequenceGrilleAvant23
    : public TNetXiScoTypeAncien<TypeNetSequenceGrille, TypeNetSequenceGrille> {
 public:
  TS_CLASSE(TNetSequenceGrilleAvant23, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;
  uint32_t Compteur() const { return FCompteur; }

 protected:
  void ApresConversionDepuisNet(const TypeNetSequenceGrille& s, TypeNetSequenceGrille&,
                                IPtr<IErreur>&, int32_t) override;

 private:
  uint32_t FCompteur = 0;
};

// The ten predefined levels; with ARenommer, a level found by its origin
// takes the resource label back when creation is allowed.
class TGestionnaireArticlesInitiauxNiveau : public TGestionnaireArticlesInitiauxNebrix {
 public:
  TS_CLASSE(TGestionnaireArticlesInitiauxNiveau, TGestionnaireArticlesInitiauxNebrix)
  TGestionnaireArticlesInitiauxNiveau(TBaseXi* ABaseXi, bool ARenommer)
      : TGestionnaireArticlesInitiauxNebrix(ABaseXi), FRenommer(ARenommer) {}
  void CreerArticlesInitiaux(bool ARechercheSeule) override;

 private:
  bool FRenommer;
};

// --- Declarations.

const TDeclarationTableStockee& DeclarationMetaMatiere();
const TDeclarationTableStockee& DeclarationModalite();
const TDeclarationTableStockee& DeclarationModaliteAffectation();
const TDeclarationTableStockee& DeclarationModaliteGEP();
const TDeclarationTableStockee& DeclarationModaliteService();
const TDeclarationTableStockee& DeclarationNatureSupport();
const TDeclarationTableStockee& DeclarationNiveau();
const TDeclarationTableStockee& DeclarationAlternance();
const TDeclarationTableStockee& DeclarationCalendrier();
const TDeclarationTableStockee& DeclarationSequenceGrille();

// The stored tables of this unit, appended to AListe.
void AjouterDeclarationsNiveauxModalites(TListeDeclarationsTables& AListe);

}  // namespace tessaron
