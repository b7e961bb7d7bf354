// The subject-resource relaxations: a diagnostic of the constraint engine
// relaxed for one resource and one subject. Beside its rows the table keeps
// the article number of the empty relaxation (NumeroRelationVide), which
// cannot be deleted; no relaxation can be modified.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/timetable/Type_Diagnostic.h"
#include "school/model/timetable/Type_OrigineCreationRelationAssouplissementMatiereRessource.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

struct TypeRelationAssouplissementMatiereRessource {
  uint32_t Ident = 0;
  TypeOrigineCreationRelationAssouplissementMatiereRessource OrigineCreation = OCRAMR_Utilisateur;
  TypeDiagnostic Diagnostic = DiagAucun;
  TypeGenreRessource GenreRessource = TypeGenreRessource::Professeur;
  uint32_t NumeroRessource = 0;
  uint32_t NumeroMatiere =
      0;  // (Diagnostic, GenreRessource, NumeroRessource, NumeroMatiere) unique
};
TS_DECRIRE_RECORD(TypeRelationAssouplissementMatiereRessource,
                  (Ident, OrigineCreation, Diagnostic, GenreRessource, NumeroRessource,
                   NumeroMatiere))

class TXiRelationAssouplissementMatiereRessource_Base
    : public TXiSco<TypeRelationAssouplissementMatiereRessource> {
 public:
  TS_CLASSE(TXiRelationAssouplissementMatiereRessource_Base,
            TXiSco<TypeRelationAssouplissementMatiereRessource>)
  // AClasses is kept, not declared: the resource is checked by its kind.
  TXiRelationAssouplissementMatiereRessource_Base(TXiClientServeur_* AClasses,
                                                  TXiMatiere* AMatieres);
  void DeclarerReferencements() override;
  // The mode of a row in the index of origins.
  virtual TypeModeIndexation FiltreIndexOrigineCreation(
      const TypeRelationAssouplissementMatiereRessource& AEnregistrement) const = 0;

  // 0 when none.
  uint32_t ChercherRelaxation(TypeDiagnostic ADiagnostic, TypeGenreRessource AGenre,
                              uint32_t ANumeroRessource, uint32_t AMatiere);
  bool ExisteRelaxation(TypeDiagnostic ADiagnostic, TypeGenreRessource AGenre,
                        uint32_t ANumeroRessource, uint32_t AMatiere) {
    return ChercherRelaxation(ADiagnostic, AGenre, ANumeroRessource, AMatiere) != 0;
  }
  // The relaxations of the resource (Classe, AClasse).
  std::vector<uint32_t> ListerRelaxationsDeClasse(uint32_t AClasse);
  std::vector<uint32_t> ListerRelaxationsDeMatiere(uint32_t AMatiere);
  TXiClientServeur_* Classes() const { return FClasses; }

 protected:
  ~TXiRelationAssouplissementMatiereRessource_Base() override = default;

 private:
  TXiClientServeur_* FClasses;
  TXiMatiere* FMatieres;
  TIndexComparaison_* FIndexRelaxation;
  TIndexComparaison_* FIndexOrigineCreation;
  TIndexComparaison_* FIndexRessource;
  TIndexComparaison_* FIndexMatiere;
};

class TXiRelationAssouplissementMatiereRessource
    : public TXiRelationAssouplissementMatiereRessource_Base {
 public:
  TS_CLASSE(TXiRelationAssouplissementMatiereRessource,
            TXiRelationAssouplissementMatiereRessource_Base)
  using TXiRelationAssouplissementMatiereRessource_Base::
      TXiRelationAssouplissementMatiereRessource_Base;

  void ValeursParDefaut(TypeRelationAssouplissementMatiereRessource& AEnregistrement) override;
  // The empty relaxation is unique; a user's is left out.
  TypeModeIndexation FiltreIndexOrigineCreation(
      const TypeRelationAssouplissementMatiereRessource& AEnregistrement) const override;
  // A relaxation is created and deleted, never modified.
  bool PeutModifier(uint32_t ANumero) override;
  // False for the empty relaxation.
  bool PeutSupprimer(uint32_t ANumero) override;

  uint32_t NumeroRelationVide() const { return NumeroDesigne(0); }
  void SetNumeroRelationVide(uint32_t ANumero) { DesignerNumero(0, ANumero); }

 protected:
  ~TXiRelationAssouplissementMatiereRessource() override = default;
};

}  // namespace tessaron
