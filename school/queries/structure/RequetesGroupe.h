// The query object over the make-up of groups: the classes a group draws on
// and the groups a class feeds, the classes and groups of their pupils over
// a period, the levels and grading modes behind a group, whether a group
// has variable membership (GAEV) and the groups sharing partitions with it.
#pragma once

#include <cstdint>

#include "database/BaseXi.h"
#include "foundation/serialisation/InfoType.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/queries/life/RequetesEleve.h"
#include "valeurs/EnumeresModele.h"

namespace tessaron {

// A set of grading modes: one byte, bit n for value n.
using TypeGenresNotation = TEnsemble<TypeGenreNotation, 0, 7>;

class TRequetesGroupe : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesGroupe, TRequetesXi)
  TRequetesGroupe(TXiClasse* AClasses, TXiGroupe* AGroupes, TXiNiveau* ANiveaux,
                  TXiPartieDeClasse* AParties, TXiRelationGroupeComposante* AComposantes,
                  TRequetesEleve* AEleves);

  // Its class components and the class of each class-part component.
  virtual void ClassesDuGroupe(uint32_t AGroupe, TypeTableauNumeros& AClasses);
  // The groups having the class, or one of its parts, as a component.
  virtual void GroupesDeClasse(uint32_t AClasse, TypeTableauNumeros& AGroupes);
  // False when either is 0.
  bool EstGroupeDeClasse(uint32_t AGroupe, uint32_t AClasse);
  // The classes of the group's pupils while they are in the group.
  void ClassesDesElevesDuGroupe(uint32_t AGroupe, TDateTime ADebut, TDateTime AFin,
                                TypeTableauNumeros& AClasses);
  // The groups of the class's pupils while they are in the class.
  void GroupesDesElevesDeClasse(uint32_t AClasse, TDateTime ADebut, TDateTime AFin,
                                TypeTableauNumeros& AGroupes);
  // The levels of the existing classes, 0 included.
  void NiveauxDuGroupe(uint32_t AGroupe, TypeTableauNumeros& ANiveaux);
  void NiveauxDesElevesDuGroupe(uint32_t AGroupe, TDateTime ADebut, TDateTime AFin,
                                TypeTableauNumeros& ANiveaux);
  // The only level of the pupils' classes; 0 when there is none or several.
  uint32_t NiveauDesElevesDuGroupe(uint32_t AGroupe, TDateTime ADebut, TDateTime AFin);
  // The level of highest standard rank, the smallest on a tie; 0 when none.
  uint32_t NiveauDuGroupe(uint32_t AGroupe);
  TypeGenresNotation GenresNotationDuGroupe(uint32_t AGroupe);
  TypeGenresNotation GenresNotationDesElevesDuGroupe(uint32_t AGroupe, TDateTime ADebut,
                                                     TDateTime AFin);
  // Aucun for none, Multiple for several (or Multiple itself).
  static TypeGenreNotation GenreNotationUnique(const TypeGenresNotation& AGenres);
  TypeGenreNotation GenreNotationDuGroupe(uint32_t AGroupe);
  // A group drawing on classes is GAEV when one of its class-part
  // components is; one drawing on none, when its flag MAJAutoDepuisKIV is
  // set.
  bool EstGAEV(uint32_t AGroupe);
  // The other groups having a part of the partitions of the group's parts;
  // with ASansPartiesPropres, not through the group's own parts.
  void GroupesDesPartitionsDuGroupe(uint32_t AGroupe, bool ASansPartiesPropres,
                                    TypeTableauNumeros& AGroupes);
  bool EstGroupeDeLEtablissement(uint32_t AGroupe, uint32_t AEtablissement);

 protected:
  ~TRequetesGroupe() override = default;

 private:
  TypeGenresNotation GenresNotationDeClasses(const TypeTableauNumeros& AClasses) const;
  void NiveauxDeClasses(const TypeTableauNumeros& AClasses, TypeTableauNumeros& ANiveaux) const;

  TXiClasse* FClasses;
  TXiGroupe* FGroupes;
  TXiNiveau* FNiveaux;
  TXiPartieDeClasse* FParties;
  TXiRelationGroupeComposante* FComposantes;
  TRequetesEleve* FEleves;
};

}  // namespace tessaron
