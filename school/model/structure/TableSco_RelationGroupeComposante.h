// The components of groups: one row per class, class part or other resource
// that a group draws its pupils from. A component names the empty group
// never (forbidden value, declared once the groups table knows its empty
// group), and an existing row of the table of its kind.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "valeurs/EnsemblesRessources.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

struct TypeRelationGroupeComposante {
  uint32_t Ident = 0;
  uint32_t NumeroGroupe = 0;
  uint32_t NumeroComposante = 0;
  TypeGenreRessource GenreComposante = TypeGenreRessource::Professeur;
};
TS_DECRIRE_RECORD(TypeRelationGroupeComposante,
                  (Ident, NumeroGroupe, NumeroComposante, GenreComposante))

class TXiRelationGroupeComposante_Base : public TXiSco<TypeRelationGroupeComposante> {
 public:
  TS_CLASSE(TXiRelationGroupeComposante_Base, TXiSco<TypeRelationGroupeComposante>)
  explicit TXiRelationGroupeComposante_Base(TXiGroupe* AGroupes);
  // The group, and the component by its kind through the base's tables of
  // TypeGenreRessource.
  void DeclarerReferencements() override;
  // The empty group.
  void DeclarerValeursInterdites() override;

  // (NumeroGroupe, GenreComposante, NumeroComposante), unique.
  TIndexComparaison_* IndexGroupe() const { return FIndexGroupe; }
  // (GenreComposante, NumeroComposante, NumeroGroupe).
  TIndexComparaison_* IndexComposante() const { return FIndexComposante; }
  TXiGroupe* Groupes() const { return FGroupes; }

 protected:
  ~TXiRelationGroupeComposante_Base() override = default;

 private:
  TXiGroupe* FGroupes;
  TIndexComparaison_* FIndexGroupe;
  TIndexComparaison_* FIndexComposante;
};

class TXiRelationGroupeComposante : public TXiRelationGroupeComposante_Base {
 public:
  TS_CLASSE(TXiRelationGroupeComposante, TXiRelationGroupeComposante_Base)
  // AParties: the class parts, whose field NumeroClasse gives the class of
  // a part (none: parts have no class).
  TXiRelationGroupeComposante(TXiClientServeur_* AClasses, TXiGroupe* AGroupes,
                              TXiClientServeur_* AParties);

  // 0 when none.
  uint32_t ChercherComposante(uint32_t AGroupe, TypeGenreRessource AGenre, uint32_t AComposante);
  bool EstComposanteDuGroupe(uint32_t AGroupe, TypeGenreRessource AGenre, uint32_t AComposante);
  // Rows, in index order.
  std::vector<uint32_t> ListerRelationsDuGroupe(uint32_t AGroupe);
  int32_t NombreComposantes(uint32_t AGroupe);
  bool EstGroupeSansComposante(uint32_t AGroupe);
  std::vector<uint32_t> ListerRelationsDeComposante(uint32_t AComposante,
                                                    TypeGenreRessource AGenre);

  // The group's components by kind then number.
  std::vector<TypeGenreRessourceEtNumero> ListeComposantesDuGroupe(uint32_t AGroupe);
  // The same as a sorted set.
  TypeEnsembleGenreRessourceEtNumero EnsembleComposantesDuGroupe(uint32_t AGroupe);
  // The numbers of the group's components, one list per kind.
  TypeTableauNumerosRessourcesParGenre ListesComposantesDuGroupeParGenre(uint32_t AGroupe);
  // Numbers, increasing.
  std::vector<uint32_t> ListerComposantesDeGenre(TypeGenreRessource AGenre, uint32_t AGroupe);
  std::vector<uint32_t> ListerClassesDuGroupe(uint32_t AGroupe);
  std::vector<uint32_t> ListerPartiesDuGroupe(uint32_t AGroupe);
  // The class-part components whose class is AClasse.
  std::vector<uint32_t> ListerPartiesDuGroupeDansClasse(uint32_t AGroupe, uint32_t AClasse);
  // The class components and the class of each class-part component, as a
  // sorted set.
  std::vector<uint32_t> EnsembleClassesDuGroupe(uint32_t AGroupe);

  // The groups having that component, increasing.
  std::vector<uint32_t> ListerGroupesDeComposante(TypeGenreRessource AGenre, uint32_t AComposante);
  std::vector<TypeGenreRessourceEtNumero> ListeGroupesDeComposanteEnRessources(
      TypeGenreRessource AGenre, uint32_t AComposante);
  // The groups having one of the components (ATous false) or all of them
  // (ATous true), as a sorted set.
  std::vector<uint32_t> ListerGroupesDeComposantes(TypeGenreRessource AGenre,
                                                   std::span<const uint32_t> AComposantes,
                                                   bool ATous);
  // Every group sharing a component with AGroupe (itself included when it
  // has components), as a sorted set.
  std::vector<uint32_t> EnsembleGroupesLies(uint32_t AGroupe);
  bool GroupesPartagentComposante(uint32_t AGroupe1, uint32_t AGroupe2);
  // Removes from each kind's numbers the components of the groups listed
  // under Groupe.
  void RetirerComposantesDesGroupes(TypeEnsemblesRessources& AEnsembles);

  // The class of a class part; 0 when unknown.
  uint32_t ClasseDePartie(uint32_t APartie) const;

 protected:
  ~TXiRelationGroupeComposante() override = default;

 private:
  TXiClientServeur_* FParties;
  const TInfoChamp* FChampClassePartie = nullptr;
};

}  // namespace tessaron
