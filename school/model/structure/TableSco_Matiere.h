// The subjects table: what a course teaches, with its code, labels, colour,
// meta-subject and discipline. Beside its rows the table keeps the article
// number of the empty subject (NumeroMatiereVide), which it protects from
// modification and deletion (advisory: PeutModifier, PeutSupprimer); the
// not-designated and room-reservation subjects are found by their origin.
// A new subject takes the forecast's default number of pupils per group.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/settings/ParametresPrevisionnel.h"
#include "school/model/structure/TableSco_MetaMatiere.h"
#include "school/model/structure/Type_OrigineCreationMatiere.h"

namespace tessaron {

// A new subject's colour: red, green and blue 192.
inline constexpr TColor CCouleurMatiereDefaut = 0xC0C0C0;

struct TypeMatiere {
  uint32_t Ident = 0;
  TypeOrigineCreationMatiere OrigineCreation = OCMa_Utilisateur;
  UString Code;
  UString Libelle;  // (Libelle, Code) unique
  UString LibelleLong;
  TColor CouleurMatiere = 0;
  uint32_t NumeroMetaMatiere = 0;
  uint32_t NumeroDiscipline = 0;
  uint32_t EffectifParGroupe = 0;
  bool EstExtraite = false;
  bool EstSpecialite = false;
  bool EstLVE = false;
};
TS_DECRIRE_RECORD(TypeMatiere, (Ident, OrigineCreation, Code, Libelle, LibelleLong, CouleurMatiere,
                                NumeroMetaMatiere, NumeroDiscipline, EffectifParGroupe, EstExtraite,
                                EstSpecialite, EstLVE))

class TXiMatiere_Base : public TXiSco<TypeMatiere> {
 public:
  TS_CLASSE(TXiMatiere_Base, TXiSco<TypeMatiere>)
  // The references' targets: the disciplines (none: not checked) and the
  // meta-subjects.
  TXiMatiere_Base(TXiClientServeur_* ADisciplines, TXiMetaMatiere* AMetaMatieres);
  void DeclarerReferencements() override;
  // The mode of a row in the index of origins.
  virtual TypeModeIndexation FiltreIndexOrigineCreation(
      const TypeMatiere& AEnregistrement) const = 0;

  TIndexComparaison_* IndexLibelleCode() const { return FIndexLibelleCode; }
  TIndexComparaison_* IndexCode() const { return FIndexCode; }
  TIndexComparaison_* IndexCouleur() const { return FIndexCouleur; }
  TIndexComparaison_* IndexExtraite() const { return FIndexExtraite; }
  TIndexComparaison_* IndexMetaMatiere() const { return FIndexMetaMatiere; }
  TIndexComparaison_* IndexOrigineCreation() const { return FIndexOrigineCreation; }
  TIndexComparaison_* IndexDiscipline() const { return FIndexDiscipline; }
  TXiMetaMatiere* MetaMatieres() const { return FMetaMatieres; }

  uint32_t GetNumeroMatiereNonDesignee() { return GetNumeroStd(OCMa_Util_NonDesignee); }
  uint32_t GetNumeroMatiereReservationSalle() { return GetNumeroStd(OCMa_Util_ReservationSalle); }
  bool EstMatiereNonDesigneeOuReservationSalle(uint32_t ANumero);
  uint32_t ChercherParLibelleEtCode(UStringView ALibelle, UStringView ACode);
  // Exactly, or approximately (AApproche) on both texts; 0 when none.
  uint32_t ChercherMatiere(UStringView ALibelle, UStringView ACode, bool AApproche);
  // The first subject of that label; 0 when none, and at once for an empty
  // label.
  uint32_t ChercherParLibelle(UStringView ALibelle);
  std::vector<uint32_t> ListerMatieresDeMetaMatiere(uint32_t AMetaMatiere);
  std::vector<uint32_t> ListerMatieresDeDiscipline(uint32_t ADiscipline);

 protected:
  ~TXiMatiere_Base() override = default;

 private:
  TXiClientServeur_* FDisciplines;
  TXiMetaMatiere* FMetaMatieres;
  TIndexComparaison_* FIndexLibelleCode;
  TIndexComparaison_* FIndexCode;
  TIndexComparaison_* FIndexCouleur;
  TIndexComparaison_* FIndexExtraite;
  TIndexComparaison_* FIndexMetaMatiere;
  TIndexComparaison_* FIndexOrigineCreation;
  TIndexComparaison_* FIndexDiscipline;
};

class TXiMatiere : public TXiMatiere_Base {
 public:
  TS_CLASSE(TXiMatiere, TXiMatiere_Base)
  // AParametres gives a new subject its pupils per group (none: 0).
  TXiMatiere(const IParametresPrevisionnel* AParametres, TXiClientServeur_* ADisciplines,
             TXiMetaMatiere* AMetaMatieres);

  // A user's row, grey, no meta-subject nor discipline, the forecast's
  // pupils per group, not extracted.
  void ValeursParDefaut(TypeMatiere& AEnregistrement) override;
  // A user's row is left out; every other origin is unique.
  TypeModeIndexation FiltreIndexOrigineCreation(const TypeMatiere& AEnregistrement) const override;
  // False for the empty subject.
  bool PeutModifier(uint32_t ANumero) override;
  bool PeutSupprimer(uint32_t ANumero) override;

  uint32_t NumeroMatiereVide() const { return NumeroDesigne(0); }
  void SetNumeroMatiereVide(uint32_t ANumero) { DesignerNumero(0, ANumero); }

  // The rows, less the empty subject when it is registered.
  int32_t NombreMatieresReelles() const;
  // Both texts empty.
  static bool EstMatiereVide(const TypeMatiere& AEnregistrement);
  // The empty text when absent.
  UString GetCode(uint32_t ANumero) const;
  UString GetLibelle(uint32_t ANumero) const;
  // 0 when absent.
  uint32_t GetNumeroMetaMatiere(uint32_t ANumero) const;
  // OCMa_Utilisateur when absent.
  TypeOrigineCreationMatiere GetOrigineCreation(uint32_t ANumero) const;
  // The origin of ANumero is one of AOrigines; false when absent.
  bool EstDOrigine(uint32_t ANumero,
                   std::initializer_list<TypeOrigineCreationMatiere> AOrigines) const;
  bool EstLVE(uint32_t ANumero) const;
  // The subject's meta-subject is an "LV1" of the meta-subjects table.
  bool EstMatiereLV1(uint32_t ANumero);

 protected:
  ~TXiMatiere() override = default;

 private:
  const IParametresPrevisionnel* FParametres;
};

}  // namespace tessaron
