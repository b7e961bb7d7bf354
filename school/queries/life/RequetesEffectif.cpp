// The query object over head counts. One count serves the count at today
// and the count over a week domain: they differ only in the pupils they
// take of a class, a class part and a group's component.
#include "school/queries/life/RequetesEffectif.h"

#include <algorithm>
#include <functional>

#include "school/model/settings/HorlogeModele.h"

namespace tessaron {

// The pupils that a class, a class part or a group's component of either
// kind brings to a count.
struct TRequetesEffectif::TComptage {
  // Fills the table with the pupils of the class or class part that is itself being counted.
  // Compter passes it its own result table, and asks only for the kinds Classe and PartieDivision.
  std::function<void(TypeGenreRessource, uint32_t, TypeTableauNumeros&)> ElevesDeRessource;
  // Fills the table with the pupils of one component of a group. Compter reuses a single table
  // from one component to the next, so an implementation must replace the content and not append
  // to it.
  std::function<void(TypeGenreRessource, uint32_t, TypeTableauNumeros&)> ElevesDeComposante;
};

TRequetesEffectif::TRequetesEffectif(TParametresAnnee* AParametresAnnee, TXiGroupe* AGroupes,
                                     TXiClasse* AClasses, TXiPartieDeClasse* AParties,
                                     TXiRelationGroupeComposante* AComposantes,
                                     TXiRelationRessourceEleve* ARelations,
                                     TXiRelationCoursRessource* ARelationsCours,
                                     TRequetesEleve* AEleves)
    : FParametresAnnee(AParametresAnnee),
      FGroupes(AGroupes),
      FClasses(AClasses),
      FParties(AParties),
      FComposantes(AComposantes),
      FRelations(ARelations),
      FRelationsCours(ARelationsCours),
      FEleves(AEleves) {}

// Bounding the clock keeps EffectifReel inside the year even when today falls before its start or
// after its end.
TDateTime TRequetesEffectif::AujourdhuiDansAnnee() const {
  return FParametresAnnee->BornerDateDansAnnee(AujourdhuiModele());
}

// Callers read three cases from the result: below 0 ends the count, 0 means that pupils have to be
// counted, and above 0 stands in place of counting.
int32_t TRequetesEffectif::EffectifDeclare(TypeGenreRessource AGenre, uint32_t ARessource) const {
  switch (AGenre) {
    case TypeGenreRessource::Groupe:
      return FGroupes->ArticleExiste(ARessource)
                 ? static_cast<int32_t>(FGroupes->Article(ARessource).Effectif)
                 : 0;
    case TypeGenreRessource::Classe:
      return FClasses->ArticleExiste(ARessource)
                 ? static_cast<int32_t>(FClasses->Article(ARessource).Effectif)
                 : 0;
    case TypeGenreRessource::PartieDivision:
      return FParties->ArticleExiste(ARessource)
                 ? static_cast<int32_t>(FParties->Article(ARessource).Effectif)
                 : 0;
    default:
      return -1;
  }
}

// Returns the declared counts of components plus the pupils that AElevesComptes did not hold yet.
// AElevesComptes must come in sorted and leaves sorted, so several calls can share it. Example: a
// declared component of 12, counted pupils 3, 5, 9 and a table already holding 5 give 12 + 2 = 14.
// On -1 ATotalDeclare may already have grown, so a caller has to drop its totals.
int32_t TRequetesEffectif::Compter(TypeGenreRessource AGenre, uint32_t ARessource,
                                   const TComptage& AComptage, int32_t& ATotalDeclare,
                                   TypeTableauNumeros& AElevesComptes) {
  TypeTableauNumeros P;
  int32_t S = 0;
  switch (AGenre) {
    case TypeGenreRessource::Groupe: {
      TypeTableauNumeros c;
      for (const TypeGenreRessourceEtNumero& x :
           FComposantes->ListeComposantesDuGroupe(ARessource)) {
        const int32_t D = EffectifDeclare(x.Genre, x.Numero);
        if (D < 0) return -1;
        if (D > 0) {
          // A declared component adds a bare number. Its pupils are not known here, so they cannot
          // be matched against pupils counted through another component.
          S += D;
          ATotalDeclare += D;
          continue;
        }
        // A GAEV part without a declared count makes the whole group unknown, where an ordinary
        // part would have its pupils counted.
        if (x.Genre == TypeGenreRessource::PartieDivision && FEleves->EstPartieGAEV(x.Numero))
          return -1;
        AComptage.ElevesDeComposante(x.Genre, x.Numero, c);
        P.insert(P.end(), c.begin(), c.end());
      }
      std::sort(P.begin(), P.end());
      P.erase(std::unique(P.begin(), P.end()), P.end());
      break;
    }
    case TypeGenreRessource::Classe:
      AComptage.ElevesDeRessource(AGenre, ARessource, P);
      break;
    case TypeGenreRessource::PartieDivision:
      if (FEleves->EstPartieGAEV(ARessource)) return -1;
      AComptage.ElevesDeRessource(AGenre, ARessource, P);
      break;
    default:
      return -1;
  }
  int32_t LAjoutes = 0;
  for (uint32_t e : P) {
    // The one search serves twice: it tells whether the pupil is already there, and otherwise
    // gives the place where inserting keeps the table sorted for the next search.
    const auto i = std::lower_bound(AElevesComptes.begin(), AElevesComptes.end(), e);
    if (i != AElevesComptes.end() && *i == e) continue;
    AElevesComptes.insert(i, e);
    ++LAjoutes;
  }
  return S + LAjoutes;
}

// Counts from memberships even when the class or part itself has a declared count, since Compter
// does not look at that one. Declared counts of a group's components still replace their pupils.
// The total and the table start empty, so the result stands for this resource alone.
int32_t TRequetesEffectif::EffectifReel(TypeGenreRessource AGenre, uint32_t ARessource) {
  const TDateTime LAujourdhui = AujourdhuiDansAnnee();
  TComptage c;
  c.ElevesDeRessource = [&](TypeGenreRessource g, uint32_t n, TypeTableauNumeros& e) {
    // Compter calls this for a class or a class part, so the other branch is the class part.
    if (g == TypeGenreRessource::Classe)
      FEleves->ElevesDeClasseALaDate(n, LAujourdhui, e);
    else
      FEleves->ElevesDePartieDeClasseALaDate(n, TypeModeGAEV::mgTous, LAujourdhui, e);
  };
  c.ElevesDeComposante = [&](TypeGenreRessource g, uint32_t n, TypeTableauNumeros& e) {
    // The same date as start and end makes a period of one day.
    e = FRelations->EnsembleElevesDeRessourceSurPeriode(n, g, LAujourdhui, LAujourdhui);
  };
  int32_t LTotal = 0;
  TypeTableauNumeros LComptes;
  return Compter(AGenre, ARessource, c, LTotal, LComptes);
}

int32_t TRequetesEffectif::Effectif(TypeGenreRessource AGenre, uint32_t ARessource) {
  const int32_t D = EffectifDeclare(AGenre, ARessource);
  // The test is against 0 and not above 0, so that -1 for an uncountable kind is returned without
  // trying to count.
  return D != 0 ? D : EffectifReel(AGenre, ARessource);
}

// The return value is what this resource adds, while ATotalDeclare and AElevesComptes run on from
// call to call. A second resource sharing pupils with the first thus returns a smaller number than
// it would alone.
int32_t TRequetesEffectif::EffectifSurDomaine(TypeGenreRessource AGenre, uint32_t ARessource,
                                              const TypeDomaine& ADomaine, TDateTime ADateReference,
                                              int32_t& ATotalDeclare,
                                              TypeTableauNumeros& AElevesComptes) {
  const int32_t D = EffectifDeclare(AGenre, ARessource);
  if (D < 0) return -1;
  if (D > 0) {
    ATotalDeclare += D;
    return D;
  }
  TComptage c;
  // The last branch empties the table because Compter reuses it: without that, a component of
  // another kind would bring the pupils of the component before it.
  c.ElevesDeRessource = [&](TypeGenreRessource g, uint32_t n, TypeTableauNumeros& e) {
    if (g == TypeGenreRessource::Classe)
      FEleves->ElevesDeClassePrincipaleSurDomaine(n, ADomaine, ADateReference, e);
    else if (g == TypeGenreRessource::PartieDivision)
      FEleves->ElevesDePartieDeClassePrincipaleSurDomaine(n, ADomaine, ADateReference,
                                                          TypeModeGAEV::mgTous, e);
    else
      e.clear();
  };
  // A component of kind Groupe brings no pupil.
  c.ElevesDeComposante = c.ElevesDeRessource;
  return Compter(AGenre, ARessource, c, ATotalDeclare, AElevesComptes);
}

// Groups come first, then classes, then parts, because each step takes out what the next would
// count again. A single unknown head count makes the whole course -1.
int32_t TRequetesEffectif::EffectifDuCoursSurDomaine(uint32_t ACours, const TypeDomaine& ADomaine) {
  TypeEnsemblesRessources LRessources;
  FRelationsCours->EnsemblesRessourcesDuCoursSurDomaine(ACours, ADomaine, LRessources);
  const TDateTime LReference = AujourdhuiModele();
  int32_t LTotal = 0, r = 0;
  TypeTableauNumeros LComptes, LClassesComptees;
  // Adds one resource to the course. LComptes is shared by the calls: a group bringing pupils 1,
  // 2, 3 and then a class bringing 3, 4 give 3 + 1 = 4.
  const auto Ajouter = [&](TypeGenreRessource g, uint32_t n) {
    const int32_t k = EffectifSurDomaine(g, n, ADomaine, LReference, LTotal, LComptes);
    if (k < 0) return false;
    r += k;
    return true;
  };
  TypeEnsembleCardinal& LClasses = LRessources[TypeGenreRessource::Classe];
  TypeEnsembleCardinal& LParties = LRessources[TypeGenreRessource::PartieDivision];
  // A copy, because the loop removes components from LRessources by kind, and a component may
  // itself be a group. The walk must not run over a set that shrinks under it.
  const TypeEnsembleCardinal LGroupes = LRessources[TypeGenreRessource::Groupe];
  for (int32_t i = 0; i < LGroupes.Count(); ++i) {
    const uint32_t g = LGroupes[i];
    if (!Ajouter(TypeGenreRessource::Groupe, g)) return -1;
    for (const TypeGenreRessourceEtNumero& x : FComposantes->ListeComposantesDuGroupe(g)) {
      LRessources[x.Genre].Remove(x.Numero);
      // A class counted through a group is remembered so that its parts, when the course lists
      // them too, are skipped below.
      if (x.Genre == TypeGenreRessource::Classe) LClassesComptees.push_back(x.Numero);
    }
  }
  for (int32_t i = 0; i < LClasses.Count(); ++i) {
    if (!Ajouter(TypeGenreRessource::Classe, LClasses[i])) return -1;
    LClassesComptees.push_back(LClasses[i]);
  }
  // The binary search in the loop over parts needs this order.
  std::sort(LClassesComptees.begin(), LClassesComptees.end());
  for (int32_t i = 0; i < LParties.Count(); ++i) {
    const uint32_t p = LParties[i];
    // A part belongs to one class, so when that class is already counted its pupils are in the
    // result. An absent part gives class 0.
    const uint32_t k = FParties->ArticleExiste(p) ? FParties->Article(p).NumeroClasse : 0;
    if (std::binary_search(LClassesComptees.begin(), LClassesComptees.end(), k)) continue;
    if (!Ajouter(TypeGenreRessource::PartieDivision, p)) return -1;
  }
  return r;
}

}  // namespace tessaron
