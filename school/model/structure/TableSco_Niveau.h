// The levels of classes, groups and MEF: ten predefined levels (the years
// of lower and upper secondary school, ULIS and the vocational years), the
// level not designated and the users' own, with what the orientation of
// pupils offers at each stage. Beside its rows the table keeps
// NiveauxDesignes, ten slots (1 to 10, one per predefined origin) each
// holding the level designated for that origin, from which a class name
// finds its level.
//
// Also: the tests of a class's level that the classes table answers, over
// the class's level number.
#pragma once

#include <cstdint>

#include "foundation/noyau/ChainesRessources.h"
#include "school/model/core/TableSco.h"
#include "school/model/structure/Type_OrigineCreationNiveau.h"

namespace tessaron {

TS_RESOURCESTRING(RS_NiveauULIS, u"ULIS");

// Slots of NiveauxDesignes: 1 to 10.
inline constexpr int32_t KNombreNiveauxDesignes = 10;
// A new level's largest number of requests of a family, at each stage.
inline constexpr int32_t KNombreMaxDemandeFamilleDefaut = 4;

struct TypeNiveau {
  uint32_t Ident = 0;
  TypeOrigineCreationNiveau OrigineCreation = OCN_Utilisateur;
  UString Libelle;  // unique
  UString TexteInformatif;
  bool PublierTexteInformatif = false;
  TypeOptionsDemandesFamille OptionsDemandeFamille;
  TypeOptionsDecisionsOrientation OptionsDecisionOrientation;
  TypeNombreDemandesFamille NombreMaxDemandeFamille;
};
TS_DECRIRE_RECORD(TypeNiveau,
                  (Ident, OrigineCreation, Libelle, TexteInformatif, PublierTexteInformatif,
                   OptionsDemandeFamille, OptionsDecisionOrientation, NombreMaxDemandeFamille))

class TXiNiveau_Base : public TXiSco<TypeNiveau> {
 public:
  TS_CLASSE(TXiNiveau_Base, TXiSco<TypeNiveau>)
  TXiNiveau_Base();
  // The mode of a row in the index of origins.
  virtual TypeModeIndexation FiltreIndexOrigineCreation(
      const TypeNiveau& AEnregistrement) const = 0;

  TIndexComparaison_* IndexLibelle() const { return FIndexLibelle; }
  TIndexComparaison_* IndexOrigineCreation() const { return FIndexOrigineCreation; }
  // The display order: the level not designated, the predefined levels by
  // origin, then the users' levels; equal origins by label (locale, case
  // ignored).
  TIndexComparaison_* IndexAffichage() const { return FIndexAffichage; }
  // The level not designated, then every other level by label.
  TIndexComparaison_* IndexAlphabetique() const { return FIndexAlphabetique; }

 protected:
  ~TXiNiveau_Base() override = default;

 private:
  TIndexComparaison_* FIndexLibelle;
  TIndexComparaison_* FIndexOrigineCreation;
  TIndexComparaison_* FIndexAffichage;
  TIndexComparaison_* FIndexAlphabetique;
};

class TXiNiveau : public TXiNiveau_Base {
 public:
  TS_CLASSE(TXiNiveau, TXiNiveau_Base)
  TXiNiveau() = default;

  // A user's level; every option of a family's request, the specialty,
  // options, host establishment and council comment of a decision, and 4
  // requests, at both stages.
  void ValeursParDefaut(TypeNiveau& AEnregistrement) override;
  // Origins 1 to 11 unique; a user's level left out.
  TypeModeIndexation FiltreIndexOrigineCreation(const TypeNiveau& AEnregistrement) const override;
  // Only a user's existing level.
  bool PeutModifier(uint32_t ANumero) override;
  // A user's existing level, or the level not designated.
  bool PeutSupprimer(uint32_t ANumero) override;

  // 0 when none.
  uint32_t ChercherParLibelle(UStringView ALibelle);
  // The level of empty label; 0 when none.
  uint32_t GetNumeroNiveauVide() { return ChercherParLibelle(u""); }
  // 0 when none, and at once for an empty label.
  uint32_t ChercherParLibelleExistant(UStringView ALibelle);
  // Exactly; or, approximately, the one level at or after the label through
  // the ANSI code page, when its label equals ALibelle trimmed, case and
  // accents ignored. 0 when none.
  uint32_t ChercherParLibelleApproche(UStringView ALibelle, bool AApproche);
  // The predefined level of that origin (GetNumeroStd); 0 when none, and
  // for a user's origin.
  uint32_t GetNumeroNiveauStd(TypeOrigineCreationNiveau AOrigine) { return GetNumeroStd(AOrigine); }
  // ANumero is the predefined level of origin 6EME to 3EME.
  bool EstNiveauCollege(uint32_t ANumero);
  // ANumero is the predefined level of origin 2ND to TERMINALE.
  bool EstNiveauLycee(uint32_t ANumero);

  // Puts ANumero in slot ARang (1 to 10; another slot is ignored).
  void DesignerNiveau(int32_t ARang, uint32_t ANumero);
  // The level of slot ARang; 0 when none or out of range.
  uint32_t NiveauDesigne(int32_t ARang) const;
  // The first slot holding ANumero; 0 when none, and for 0.
  int32_t GetRangNiveauDesigne(uint32_t ANumero) const;
  // The designated level that a class name points to (by its first
  // character, "SEC", or "ULIS" within it); 0 when none.
  uint32_t GetNumeroNiveauDuNomDeClasse(UStringView ANomClasse) const;
  // 0 when absent.
  int32_t GetNombreMaxDemandeFamille(uint32_t ANumero, TypeEtape AEtape) const;
  // The label, with " (slot)" when asked and designated; empty when absent.
  UString GetLibelleAvecRang(uint32_t ANumero, bool AAvecRang) const;

 protected:
  ~TXiNiveau() override = default;

 private:
  bool EstNiveauStdParmi(uint32_t ANumero, TypeOrigineCreationNiveau ADe,
                         TypeOrigineCreationNiveau AA);
};

// The class's level (its NumeroNiveau) is the predefined level of AOrigine;
// false for a class without level.
bool EstClasseDeNiveauPredefini(TXiNiveau* ANiveaux, uint32_t ANumeroNiveauClasse,
                                TypeOrigineCreationNiveau AOrigine);
bool EstClasseDeTroisieme(TXiNiveau* ANiveaux, uint32_t ANumeroNiveauClasse);
// The class's level is a predefined level of lower secondary school.
bool EstClasseDeCollege(TXiNiveau* ANiveaux, uint32_t ANumeroNiveauClasse);

}  // namespace tessaron
