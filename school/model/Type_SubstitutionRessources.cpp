/*
 * Keeps replacement resources per relation and week, and works out a resource's presence in a
 * course with them applied. Each method first cuts its weeks to FDomaineFiltre, so the filter has
 * to be set before anything is stored or asked. A relation without an entry and a week valued 0
 * both leave the relation's own resource in place.
 */
#include "school/model/Type_SubstitutionRessources.h"

#include "school/model/TableSco_Cours.h"
#include "school/model/TableSco_RelationCoursRessource.h"

namespace tessaron {

void TSubstitutionRessources::SetSubstitution(uint32_t ANumeroRelation, const TypeDomaine& ADomaine,
                                              uint32_t AValeur) {
  const TypeDomaine D = ADomaine * FDomaineFiltre;
  // Leaving before operator[] keeps a call with no effective week from creating an entry.
  if (D.EstVide()) return;
  Substitutions[ANumeroRelation].SetValeurs(D, AValeur);
}

// 0 means no replacement; UINT32_MAX reports weeks with differing values, so callers must not use
// it as a resource number.
uint32_t TSubstitutionRessources::GetSubstitution(uint32_t ANumeroRelation, const TypeDomaine& ADomaine) const {
  const auto it = Substitutions.find(ANumeroRelation);
  const TypeDomaine D = ADomaine * FDomaineFiltre;
  if (it == Substitutions.end() || D.EstVide()) return 0;
  uint32_t v = 0;
  return it->second.ValeurHomogene(D, v) ? v : UINT32_MAX;
}

void TSubstitutionRessources::AjouterNumerosSubstituesPar(uint32_t AValeur, const TypeDomaine& ADomaine,
                                                          TypeEnsembleCardinal& ATab) const {
  const TypeDomaine D = ADomaine * FDomaineFiltre;
  if (D.EstVide()) return;
  for (const auto& [LRelation, LVecteur] : Substitutions)
    if (!(TypeDomaine(LVecteur.OuEstEgal(AValeur)) * D).EstVide()) ATab.Add(LRelation);
}

TypeDomaine TSubstitutionRessources::DomainePresence(TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                                                     uint32_t ANumeroCours) const {
  TypeDomaine r;
  if (!FRelations) return r;
  const TypeDomaine LDomaineCours = FRelations->Cours()->Article(ANumeroCours).DomaineCours * FDomaineFiltre;
  for (const uint32_t n : FRelations->ListerRelationsDuCoursDeGenre(ANumeroCours, AGenre)) {
    const TypeRelationCoursRessource& LRelation = FRelations->Article(n);
    const bool LSienne = LRelation.NumeroRessource == ANumeroRessource;
    const auto it = Substitutions.find(n);
    if (it == Substitutions.end()) {
      if (LSienne) r.AjouterDomaine(LRelation.DomaineRelation * LDomaineCours);
      continue;
    }
    // If 8 replaces resource 5 in weeks 3 and 4 of 1 to 6, asking for 5 gives weeks 1, 2, 5 and 6,
    // and asking for 8 gives 3 and 4.
    ParGroupesDeValeur(it->second, LDomaineCours, [&](uint32_t v, const TypeDomaine& W) {
      if (v == ANumeroRessource)
        r.AjouterDomaine(W);
      else if (v == 0 && LSienne)
        r.AjouterDomaine(LRelation.DomaineRelation * W);
    });
  }
  return r;
}

}  // namespace tessaron
