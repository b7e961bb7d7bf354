// The groups table: pupils gathered across classes or class parts for some
// courses. A group has two names, one per product (NomKIV for the timetable,
// NomMALVERO for school life), each unique. Beside its rows the table keeps
// the article number of the empty group (NumeroGroupeVide), which it
// protects from modification and deletion (advisory: PeutModifier,
// PeutSupprimer). A new group takes the default contract and the grading
// parameters' default rhythm.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/settings/ParametresNotation.h"
#include "school/model/structure/Type_OrigineCreationGroupe.h"
#include "valeurs/EnumeresModele.h"

namespace tessaron {

struct TypeGroupe {
  uint32_t Ident = 0;
  TypeOrigineCreationGroupe OrigineCreation = OCGr_Utilisateur;
  UString NomKIV;      // unique
  UString NomMALVERO;  // unique
  bool CreeDansKIV = false;
  uint32_t Effectif = 0;
  bool CreeParRepartition = false;
  uint32_t NumeroNiveau = 0;
  uint32_t NumeroContrat = 0;
  TypeGenreNotation GenreNotation = TypeGenreNotation::Aucun;
  uint32_t NumeroGroupeGEP = 0;
  UString NomGroupeGEP;
  bool EstExtrait = false;
  bool Visible = false;
  bool MAJAutoDepuisKIV = false;
};
TS_DECRIRE_RECORD(TypeGroupe,
                  (Ident, OrigineCreation, NomKIV, NomMALVERO, CreeDansKIV, Effectif,
                   CreeParRepartition, NumeroNiveau, NumeroContrat, GenreNotation, NumeroGroupeGEP,
                   NomGroupeGEP, EstExtrait, Visible, MAJAutoDepuisKIV))

// The longest school-life name that NomMALVEROUnique makes.
inline constexpr size_t CLongueurMaxNomMALVERO = 20;

class TXiGroupe_Base : public TXiSco<TypeGroupe> {
 public:
  TS_CLASSE(TXiGroupe_Base, TXiSco<TypeGroupe>)
  // The references' targets (none: not checked).
  TXiGroupe_Base(TXiClientServeur_* AContrats, TXiClientServeur_* AGroupesGEP,
                 TXiClientServeur_* ANiveaux);
  void DeclarerReferencements() override;
  // The mode of a row in the index of origins.
  virtual TypeModeIndexation FiltreIndexOrigineCreation(
      const TypeGroupe& AEnregistrement) const = 0;

  TIndexComparaison_* IndexNomKIV() const { return FIndexNomKIV; }
  TIndexComparaison_* IndexNomMALVERO() const { return FIndexNomMALVERO; }
  TIndexComparaison_* IndexOrigineCreation() const { return FIndexOrigineCreation; }
  // Extracted first, then by NomKIV.
  TIndexComparaison_* IndexExtraitNomKIV() const { return FIndexExtraitNomKIV; }
  // Visible first, then extracted first, then by NomMALVERO.
  TIndexComparaison_* IndexVisibleExtraitNomMALVERO() const {
    return FIndexVisibleExtraitNomMALVERO;
  }
  TIndexComparaison_* IndexGroupeGEP() const { return FIndexGroupeGEP; }
  TIndexComparaison_* IndexContrat() const { return FIndexContrat; }
  TIndexComparaison_* IndexNiveau() const { return FIndexNiveau; }

 protected:
  ~TXiGroupe_Base() override = default;

 private:
  TXiClientServeur_* FContrats;
  TXiClientServeur_* FGroupesGEP;
  TXiClientServeur_* FNiveaux;
  TIndexComparaison_* FIndexNomKIV;
  TIndexComparaison_* FIndexNomMALVERO;
  TIndexComparaison_* FIndexOrigineCreation;
  TIndexComparaison_* FIndexExtraitNomKIV;
  TIndexComparaison_* FIndexVisibleExtraitNomMALVERO;
  TIndexComparaison_* FIndexGroupeGEP;
  TIndexComparaison_* FIndexContrat;
  TIndexComparaison_* FIndexNiveau;
};

class TXiGroupe : public TXiGroupe_Base {
 public:
  TS_CLASSE(TXiGroupe, TXiGroupe_Base)
  // ANotation gives a new group its grading rhythm (none: Aucun);
  // AContratParDefaut its contract, read at each creation (none: 0).
  TXiGroupe(const IParametresNotation* ANotation, TXiClientServeur_* AContrats,
            TXiClientServeur_* AGroupesGEP, TXiClientServeur_* ANiveaux,
            std::function<uint32_t()> AContratParDefaut = {});

  // A user's row, visible, not extracted, no level nor national group.
  void ValeursParDefaut(TypeGroupe& AEnregistrement) override;
  // The empty group and the history groups are unique; users' rows are
  // left out.
  TypeModeIndexation FiltreIndexOrigineCreation(const TypeGroupe& AEnregistrement) const override;
  // False for the empty group.
  bool PeutModifier(uint32_t ANumero) override;
  bool PeutSupprimer(uint32_t ANumero) override;

  uint32_t NumeroGroupeVide() const { return NumeroDesigne(0); }
  void SetNumeroGroupeVide(uint32_t ANumero) { DesignerNumero(0, ANumero); }

  // 0 when none.
  uint32_t ChercherParNomKIV(UStringView ANom);
  uint32_t ChercherParNomMALVERO(UStringView ANom);
  std::vector<uint32_t> ListerGroupesDeContrat(uint32_t AContrat);
  std::vector<uint32_t> ListerGroupesDeGroupeGEP(uint32_t AGroupeGEP);
  uint32_t PremierGroupeDeGroupeGEP(uint32_t AGroupeGEP);
  std::vector<uint32_t> ListerGroupesDeNiveau(uint32_t ANiveau);

  // The empty text, false or 0 when absent.
  UString GetNom(uint32_t ANumero, bool ANomKIV) const;
  bool EstGroupeVisible(uint32_t ANumero) const;
  bool EstCreeParRepartition(uint32_t ANumero) const;
  uint32_t GetNumeroGroupeGEP(uint32_t ANumero) const;
  bool EstMAJAutoDepuisKIV(uint32_t ANumero) const;

  // ABase, with "_" put in front while a group other than ANumero holds it.
  UString NomKIVUnique(UStringView ABase, uint32_t ANumero);
  // A school-life name of at most 20 characters that no group other than
  // ANumero holds; when every candidate is taken, the last one tried (whose
  // creation then fails on the unique index).
  UString NomMALVEROUnique(UStringView ABase, uint32_t ANumero);

  // Sets EstExtrait of the group; false for the empty group, an absent row or
  // a value already set.
  bool ModifierEstExtrait(uint32_t ANumero, bool AValeur);
  // Sets EstExtrait of every visible group but the empty one; true when any
  // changed.
  bool ModifierEstExtraitDesGroupesVisibles(bool AValeur);
  // With true, the given groups become the only extracted visible groups;
  // with false, they are no longer extracted. True when any changed.
  bool ModifierEstExtraitTableau(std::span<const uint32_t> AGroupes, bool AValeur);

 protected:
  ~TXiGroupe() override = default;

 private:
  const IParametresNotation* FNotation;
  std::function<uint32_t()> FContratParDefaut;
};

}  // namespace tessaron
