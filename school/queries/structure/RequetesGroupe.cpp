// The query object over the make-up of groups.
#include "school/queries/structure/RequetesGroupe.h"

#include <algorithm>

#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/queries/core/ListesEnPlace.h"

namespace tessaron {

namespace {

// Sorting comes first because std::unique removes adjacent duplicates only: {5, 2, 5} becomes {2,
// 5, 5}, then {2, 5}. Callers rely on the increasing order as well as on the uniqueness, as the
// binary search in EstGroupeDeClasse does.
void TrierUniquesGroupe(TypeTableauNumeros& A) {
  std::sort(A.begin(), A.end());
  A.erase(std::unique(A.begin(), A.end()), A.end());
}

}  // namespace

// Two routes lead from a group to its classes: its components, through ClassesDuGroupe, and its
// pupils over a period, through FEleves. The level and grading methods come in pairs, one for each
// route, and both end in the same private helpers, NiveauxDeClasses and GenresNotationDeClasses. A
// change in a helper therefore reaches both variants.
TRequetesGroupe::TRequetesGroupe(TXiClasse* AClasses, TXiGroupe* AGroupes, TXiNiveau* ANiveaux,
                                 TXiPartieDeClasse* AParties,
                                 TXiRelationGroupeComposante* AComposantes, TRequetesEleve* AEleves)
    : FClasses(AClasses),
      FGroupes(AGroupes),
      FNiveaux(ANiveaux),
      FParties(AParties),
      FComposantes(AComposantes),
      FEleves(AEleves) {}

void TRequetesGroupe::ClassesDuGroupe(uint32_t AGroupe, TypeTableauNumeros& AClasses) {
  AClasses.clear();
  for (const TypeGenreRessourceEtNumero& c : FComposantes->ListeComposantesDuGroupe(AGroupe)) {
    if (c.Genre == TypeGenreRessource::Classe) {
      // A class component is taken without checking that its row exists, so users of the list test
      // ArticleExiste before reading the class. A part, by contrast, is dropped when its row is
      // missing or its class is 0.
      AClasses.push_back(c.Numero);
    } else if (c.Genre == TypeGenreRessource::PartieDivision && FParties->ArticleExiste(c.Numero)) {
      if (const uint32_t k = FParties->Article(c.Numero).NumeroClasse) AClasses.push_back(k);
    }
  }
  TrierUniquesGroupe(AClasses);
}

void TRequetesGroupe::GroupesDeClasse(uint32_t AClasse, TypeTableauNumeros& AGroupes) {
  // Read in place: the violation manager asks this at every relaxed forbid.
  AGroupes.clear();
  AjouterGroupesDeComposante(*FComposantes, TypeGenreRessource::Classe, AClasse, AGroupes);
  TTamponNumeros LParties;
  FParties->ListerPartiesDeClasse(AClasse, *LParties);
  // A group can hold both the class and one of its parts, or several parts, and would then be
  // listed more than once; the final sort removes the repeats.
  for (uint32_t p : *LParties)
    AjouterGroupesDeComposante(*FComposantes, TypeGenreRessource::PartieDivision, p, AGroupes);
  TrierUniquesGroupe(AGroupes);
}

bool TRequetesGroupe::EstGroupeDeClasse(uint32_t AGroupe, uint32_t AClasse) {
  if (AGroupe == 0 || AClasse == 0) return false;
  TypeTableauNumeros g;
  GroupesDeClasse(AClasse, g);
  // The binary search is valid because GroupesDeClasse returns its list sorted; an override of
  // that virtual method has to keep the order.
  return std::binary_search(g.begin(), g.end(), AGroupe);
}

void TRequetesGroupe::ClassesDesElevesDuGroupe(uint32_t AGroupe, TDateTime ADebut, TDateTime AFin,
                                               TypeTableauNumeros& AClasses) {
  // The wanted kind of resource comes first, then the kind that the given number belongs to.
  // GroupesDesElevesDeClasse makes the same call with the two kinds swapped.
  FEleves->RessourcesDesElevesDeRessource(TypeGenreRessource::Classe, TypeGenreRessource::Groupe,
                                          AGroupe, ADebut, AFin, AClasses);
}

void TRequetesGroupe::GroupesDesElevesDeClasse(uint32_t AClasse, TDateTime ADebut, TDateTime AFin,
                                               TypeTableauNumeros& AGroupes) {
  FEleves->RessourcesDesElevesDeRessource(TypeGenreRessource::Groupe, TypeGenreRessource::Classe,
                                          AClasse, ADebut, AFin, AGroupes);
}

void TRequetesGroupe::NiveauxDeClasses(const TypeTableauNumeros& AClasses,
                                       TypeTableauNumeros& ANiveaux) const {
  ANiveaux.clear();
  // An existing class without a level contributes 0, which stays in the list as a value of its
  // own. The callers treat it differently: NiveauDuGroupe skips it, NiveauDesElevesDuGroupe counts
  // it.
  for (uint32_t c : AClasses)
    if (FClasses->ArticleExiste(c)) ANiveaux.push_back(FClasses->Article(c).NumeroNiveau);
  TrierUniquesGroupe(ANiveaux);
}

void TRequetesGroupe::NiveauxDuGroupe(uint32_t AGroupe, TypeTableauNumeros& ANiveaux) {
  TypeTableauNumeros c;
  ClassesDuGroupe(AGroupe, c);
  NiveauxDeClasses(c, ANiveaux);
}

void TRequetesGroupe::NiveauxDesElevesDuGroupe(uint32_t AGroupe, TDateTime ADebut, TDateTime AFin,
                                               TypeTableauNumeros& ANiveaux) {
  TypeTableauNumeros c;
  ClassesDesElevesDuGroupe(AGroupe, ADebut, AFin, c);
  NiveauxDeClasses(c, ANiveaux);
}

uint32_t TRequetesGroupe::NiveauDesElevesDuGroupe(uint32_t AGroupe, TDateTime ADebut,
                                                  TDateTime AFin) {
  TypeTableauNumeros n;
  NiveauxDesElevesDuGroupe(AGroupe, ADebut, AFin, n);
  // A level 0 counts towards the size: {0, 3} has two entries and gives 0, although 3 is the only
  // real level in it.
  return n.size() == 1 ? n.front() : 0;
}

uint32_t TRequetesGroupe::NiveauDuGroupe(uint32_t AGroupe) {
  TypeTableauNumeros LNiveaux;
  NiveauxDuGroupe(AGroupe, LNiveaux);
  uint32_t r = 0;
  int32_t LRang = 0;
  for (uint32_t n : LNiveaux) {
    // Here 0 has to be skipped, since r == 0 also marks that no level has been chosen yet.
    if (n == 0) continue;
    const int32_t k = FNiveaux->GetRangNiveauDesigne(n);
    // The first real level is taken whatever its rank, and later ones must beat it strictly. As
    // the levels come in increasing order, a tie keeps the smaller number: levels 2, 5 and 7 with
    // ranks 1, 3 and 3 give 5.
    if (r == 0 || k > LRang) {
      r = n;
      LRang = k;
    }
  }
  return r;
}

TypeGenresNotation TRequetesGroupe::GenresNotationDeClasses(
    const TypeTableauNumeros& AClasses) const {
  TypeGenresNotation r;
  for (uint32_t c : AClasses)
    if (FClasses->ArticleExiste(c)) r.Inclure(FClasses->Article(c).GenreNotation);
  return r;
}

TypeGenresNotation TRequetesGroupe::GenresNotationDuGroupe(uint32_t AGroupe) {
  TypeTableauNumeros c;
  ClassesDuGroupe(AGroupe, c);
  return GenresNotationDeClasses(c);
}

TypeGenresNotation TRequetesGroupe::GenresNotationDesElevesDuGroupe(uint32_t AGroupe,
                                                                    TDateTime ADebut,
                                                                    TDateTime AFin) {
  TypeTableauNumeros c;
  ClassesDesElevesDuGroupe(AGroupe, ADebut, AFin, c);
  return GenresNotationDeClasses(c);
}

// Aucun counts as a mode like the others, so a set of Aucun and Trimestrielle gives Multiple. A
// set holding Aucun alone gives Aucun, the same answer as an empty set.
TypeGenreNotation TRequetesGroupe::GenreNotationUnique(const TypeGenresNotation& AGenres) {
  if (AGenres.Contient(TypeGenreNotation::Multiple)) return TypeGenreNotation::Multiple;
  TypeGenreNotation r = TypeGenreNotation::Aucun;
  int32_t n = 0;
  for (TypeGenreNotation g : {TypeGenreNotation::Aucun, TypeGenreNotation::Trimestrielle,
                              TypeGenreNotation::Semestrielle, TypeGenreNotation::Annuelle}) {
    if (!AGenres.Contient(g)) continue;
    r = g;
    ++n;
  }
  return n > 1 ? TypeGenreNotation::Multiple : r;
}

TypeGenreNotation TRequetesGroupe::GenreNotationDuGroupe(uint32_t AGroupe) {
  return GenreNotationUnique(GenresNotationDuGroupe(AGroupe));
}

bool TRequetesGroupe::EstGAEV(uint32_t AGroupe) {
  TypeTableauNumeros c;
  ClassesDuGroupe(AGroupe, c);
  // The list is also empty when the group has parts but none leads to a class, because their rows
  // are missing or their class is 0. The group's own flag decides then too, and a group without a
  // row is not GAEV.
  if (c.empty())
    return FGroupes->ArticleExiste(AGroupe) && FGroupes->Article(AGroupe).MAJAutoDepuisKIV;
  for (uint32_t p : FComposantes->ListerPartiesDuGroupe(AGroupe))
    if (FParties->ArticleExiste(p) && FParties->EstPartieGaev(p)) return true;
  return false;
}

void TRequetesGroupe::GroupesDesPartitionsDuGroupe(uint32_t AGroupe, bool ASansPartiesPropres,
                                                   TypeTableauNumeros& AGroupes) {
  // The search widens from the group's parts to their partitions, then to the parts of those
  // partitions, then to the groups using them. If the group holds part 11 and its partition
  // consists of 11 and 12, the groups of both are sought; with ASansPartiesPropres, those of 12
  // alone.
  const std::vector<uint32_t> LPropres = FComposantes->ListerPartiesDuGroupe(AGroupe);
  TypeTableauNumeros LPartitions, LParties;
  for (uint32_t p : LPropres)
    if (FParties->ArticleExiste(p)) LPartitions.push_back(FParties->Article(p).NumeroPartition);
  // Several parts of the group may share a partition; removing repeats here avoids listing that
  // partition's parts again for each of them.
  TrierUniquesGroupe(LPartitions);
  for (uint32_t k : LPartitions) {
    const std::vector<uint32_t> x = FParties->ListerPartiesDePartition(k);
    LParties.insert(LParties.end(), x.begin(), x.end());
  }
  TrierUniquesGroupe(LParties);
  if (ASansPartiesPropres)
    std::erase_if(LParties, [&](uint32_t p) {
      return std::find(LPropres.begin(), LPropres.end(), p) != LPropres.end();
    });
  AGroupes =
      FComposantes->ListerGroupesDeComposantes(TypeGenreRessource::PartieDivision, LParties, false);
  // The group's own parts normally bring the group itself back into the result, so it is taken out
  // last.
  std::erase(AGroupes, AGroupe);
}

// AEtablissement is compared with the class's NumeroEtablissementBase, so it must be the number of
// a base establishment. One matching class is enough, and a group without classes gives false.
bool TRequetesGroupe::EstGroupeDeLEtablissement(uint32_t AGroupe, uint32_t AEtablissement) {
  TypeTableauNumeros c;
  ClassesDuGroupe(AGroupe, c);
  return std::any_of(c.begin(), c.end(), [&](uint32_t k) {
    return FClasses->ArticleExiste(k) &&
           FClasses->Article(k).NumeroEtablissementBase == AEtablissement;
  });
}

}  // namespace tessaron
