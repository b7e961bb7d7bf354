// The stored form of the report-card templates (current and older layouts,
// their aesthetics and the post-read replacement of their tags): its stored
// records, forms and declaration.
#pragma once

#include <cstdint>
#include <vector>

#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/model/structure/TableSco_MaquetteReleve.h"

namespace tessaron {

// --- MAQUETTERELEVE.

using TypeNetEsthetiqueReleve = TypeEsthetiqueReleve;
using TypeNetParamEsthetiqueReleve = TypeParamEsthetiqueReleve;

struct TypeNetMaquetteReleve {
  uint32_t Ident = 0;
  uint8_t OrigineCreation = 0;
  UString Libelle;
  UString TitreReleve;
  UString TitreDevoirBareme;
  TypeMaquetteReleveEntete Entete;
  bool AfficherVilleEtabPrecedent = false;
  TypeMaquetteReleveEleve Eleve;
  bool AfficherCadreAdresse = false;
  uint8_t AfficherDestinataire = 0;
  TypeMaquetteReleveDestinataire Destinataire;
  bool AfficherMoyenneGenerale = false;
  bool AfficherMoyenneClasse = false;
  bool AfficherClassement = false;
  TypeMaquetteReleveMoyennes Moyennes;
  bool AfficherNomSignataire = false;
  bool OrientationPortrait = false;
  UString NomSignataire;
  TypeNetParamEsthetiqueReleve EsthetiqueReleve{};
  TypeMaquetteReleveComplements Complements;
  uint32_t IdentEntete = 0;
};
TS_DECRIRE_RECORD(TypeNetMaquetteReleve,
                  (Ident, OrigineCreation, Libelle, TitreReleve, TitreDevoirBareme, Entete,
                   AfficherVilleEtabPrecedent, Eleve, AfficherCadreAdresse, AfficherDestinataire,
                   Destinataire, AfficherMoyenneGenerale, AfficherMoyenneClasse, AfficherClassement,
                   Moyennes, AfficherNomSignataire, OrientationPortrait, NomSignataire,
                   EsthetiqueReleve, Complements, IdentEntete))

// Files from 21 below 22: no scale title, no city of the previous school;
// the origin is not read (it follows from the label).
struct TypeNetMaquetteReleveQrvAvant22_0_0 {
  uint32_t Ident = 0;
  uint8_t OrigineCreationNonLue = 0;
  UString Libelle;
  UString TitreReleve;
  TypeMaquetteReleveEntete Entete;
  TypeMaquetteReleveEleve Eleve;
  bool AfficherCadreAdresse = false;
  uint8_t AfficherDestinataire = 0;
  TypeMaquetteReleveDestinataire Destinataire;
  bool AfficherMoyenneGenerale = false;
  bool AfficherMoyenneClasse = false;
  bool AfficherClassement = false;
  TypeMaquetteReleveMoyennes Moyennes;
  bool AfficherNomSignataire = false;
  bool OrientationPortrait = false;
  UString NomSignataire;
  TypeNetParamEsthetiqueReleve EsthetiqueReleve{};
  TypeMaquetteReleveComplements Complements;
  uint32_t IdentEntete = 0;
};
TS_DECRIRE_RECORD(TypeNetMaquetteReleveQrvAvant22_0_0,
                  (Ident, OrigineCreationNonLue, Libelle, TitreReleve, Entete, Eleve,
                   AfficherCadreAdresse, AfficherDestinataire, Destinataire,
                   AfficherMoyenneGenerale, AfficherMoyenneClasse, AfficherClassement, Moyennes,
                   AfficherNomSignataire, OrientationPortrait, NomSignataire, EsthetiqueReleve,
                   Complements, IdentEntete))

// Files below 21: up to the colours. The fields named ...NonLu are in the
// file but not read: the table's initial values stay.
struct TypeNetMaquetteReleveQrvAvant21_0_0 {
  uint32_t Ident = 0;
  uint8_t OrigineCreationNonLue = 0;
  UString Libelle;
  UString TitreReleve;
  TypeMaquetteReleveEntete Entete;
  TypeMaquetteReleveEleve Eleve;
  bool AfficherCadreAdresseNonLu = false;
  uint8_t AfficherDestinataire = 0;
  TypeMaquetteReleveDestinataire Destinataire;
  bool AfficherMoyenneGeneraleNonLu = false;
  bool AfficherMoyenneClasseNonLu = false;
  bool AfficherClassementNonLu = false;
  TypeMaquetteReleveMoyennes Moyennes;
  bool AfficherNomSignataireNonLu = false;
  bool OrientationPortrait = false;
  UString NomSignataireNonLu;
  TypeNetParamEsthetiqueReleve EsthetiqueReleve{};
};
TS_DECRIRE_RECORD(TypeNetMaquetteReleveQrvAvant21_0_0,
                  (Ident, OrigineCreationNonLue, Libelle, TitreReleve, Entete, Eleve,
                   AfficherCadreAdresseNonLu, AfficherDestinataire, Destinataire,
                   AfficherMoyenneGeneraleNonLu, AfficherMoyenneClasseNonLu,
                   AfficherClassementNonLu, Moyennes, AfficherNomSignataireNonLu,
                   OrientationPortrait, NomSignataireNonLu, EsthetiqueReleve))

// The origin of a template of an older file: OCMR_Pre_Standard when the
// label, without its leading and trailing characters of code 32 or below, is
// "Standard" whatever its case; OCMR_Utilisateur otherwise.
TypeOrigineCreationMaquetteReleve OrigineMaquetteReleveDepuisLibelle(UStringView ALibelle);

class TActionRemplacementBalisesMaquetteReleve;

class TNetMaquetteReleve : public TNetXiScoType<TypeMaquetteReleve, TypeNetMaquetteReleve> {
 public:
  TS_CLASSE(TNetMaquetteReleve, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

// Files from 22 below 24: the current layout; each article read has its
// scale-title tag rewritten after its creation.
class TNetMaquetteReleveAvant24_0_0_
    : public TNetXiScoTypeAncien<TypeMaquetteReleve, TypeNetMaquetteReleve> {
 public:
  TS_CLASSE(TNetMaquetteReleveAvant24_0_0_, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;
  // The action that rewrites the tag (owned by the form's action list).
  TActionRemplacementBalisesMaquetteReleve* ActionBalises = nullptr;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
  void ApresConversionDepuisNet(const TypeNetMaquetteReleve&, TypeMaquetteReleve&, IPtr<IErreur>&,
                                int32_t) override;
};

class TNetMaquetteReleveQrvAvant22_0_0_
    : public TNetXiScoTypeAncien<TypeMaquetteReleve, TypeNetMaquetteReleveQrvAvant22_0_0> {
 public:
  TS_CLASSE(TNetMaquetteReleveQrvAvant22_0_0_, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
  void ApresConversionDepuisNet(const TypeNetMaquetteReleveQrvAvant22_0_0& s, TypeMaquetteReleve& m,
                                IPtr<IErreur>&, int32_t) override {
    m.OrigineCreation = OrigineMaquetteReleveDepuisLibelle(s.Libelle);
  }
};

class TNetMaquetteReleveQrvAvant21_0_0_
    : public TNetXiScoTypeAncien<TypeMaquetteReleve, TypeNetMaquetteReleveQrvAvant21_0_0> {
 public:
  TS_CLASSE(TNetMaquetteReleveQrvAvant21_0_0_, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;

 protected:
  void ApresConversionDepuisNet(const TypeNetMaquetteReleveQrvAvant21_0_0& s, TypeMaquetteReleve& m,
                                IPtr<IErreur>&, int32_t) override {
    m.OrigineCreation = OrigineMaquetteReleveDepuisLibelle(s.Libelle);
  }
};

// After an article of the form below 24 is created: a scale title holding
// "<<BarèmeGénéral>>" (case-sensitive) becomes "/<<Barème>>" as a whole.
// Does nothing unless activated for that article.
class TActionRemplacementBalisesMaquetteReleve : public TActionPostLectureArticleSco {
 public:
  using TActionPostLectureArticleSco::TActionPostLectureArticleSco;
  void SetInfos() { Activer(); }
  void Executer(uint32_t ANumero, IPtr<IErreur>& AErreur) override;
};

// --- Declarations.

const TDeclarationTableStockee& DeclarationMaquetteReleve();

// The stored tables of this unit, appended to AListe.
void AjouterDeclarationsMaquettesReleves(TListeDeclarationsTables& AListe);

}  // namespace tessaron
