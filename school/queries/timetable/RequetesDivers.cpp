// Small query objects of the establishment and national-structure tables.
#include "school/queries/timetable/RequetesDivers.h"

#include "school/queries/forecast/RequetesPrevisionnels.h"
#include "valeurs/Duree.h"

namespace tessaron {

// Answers questions that need several tables at once, by following numbers from one table's record
// to the next. The query classes are independent of one another and share no results. Their
// constructors only store pointers, and each call reads the tables again, so an answer follows the
// current data. A link number of 0 means there is no link, and a record that cannot be found is
// handled where it is met, usually by a negative or empty answer.
TRequetesContrat::TRequetesContrat(TXiClasse* AClasses, TXiContrat* AContrats,
                                   TXiDivisionGEP* ADivisionsGEP, TXiGroupe* AGroupes,
                                   TXiRelationGroupeComposante* AComposantes)
    : FContrats(AContrats),
      FGroupes(AGroupes),
      FComposantes(AComposantes),
      FClasses(AClasses),
      FDivisionsGEP(ADivisionsGEP) {}

// Works in two stages: the loop reduces the classes' divisions to one contract in AContrat, then
// the group's own contract is compared with it. AContrat is filled even when the answer is false,
// so a caller can still read what the divisions agreed on.
bool TRequetesContrat::ContratDeGroupeValide(uint32_t AGroupe, uint32_t& AContrat) {
  const TypeGroupe* g = FGroupes->TrouverArticle(AGroupe);
  if (!g) return false;
  const uint32_t LDefaut = FContrats->NumeroContratParDefaut();
  // The default contract also serves as the "nothing found yet" mark during the loop.
  AContrat = LDefaut;
  for (uint32_t c : FComposantes->EnsembleClassesDuGroupe(AGroupe)) {
    const TypeClasse* cl = FClasses->TrouverArticle(c);
    if (!cl || cl->NumeroDivisionGEP == 0) {
      // Discards what earlier classes gave, so that a partial result is not taken for an
      // agreement.
      AContrat = LDefaut;
      return false;
    }
    const TypeDivisionGEP* d = FDivisionsGEP->TrouverArticle(cl->NumeroDivisionGEP);
    // A division number without a record is skipped and does not end the search, unlike a class
    // with no division number.
    if (!d) continue;
    // With default 1 and divisions on 4 then 7, the first sets AContrat to 4 and the second resets
    // it to 1 and stops.
    if (AContrat != LDefaut && AContrat != d->NumeroContrat) {
      AContrat = LDefaut;
      return false;
    }
    if (AContrat == LDefaut) AContrat = d->NumeroContrat;
  }
  if (g->NumeroContrat != LDefaut && AContrat == g->NumeroContrat) return true;
  // The group and its classes have two real contracts: allowed when the
  // classes' one is the derogatory contract.
  if (AContrat == LDefaut || g->NumeroContrat == LDefaut) return false;
  // If the group has contract 4 and its divisions 7, the answer is true only when 7 is the number
  // found for the code. The test against 0 keeps an unset number from counting as a match.
  const uint32_t LDerogatoire = FContrats->GetNumeroParCode(KCodeContratDerogatoire);
  return LDerogatoire != 0 && AContrat == LDerogatoire;
}

TRequetesEtiquetteCours::TRequetesEtiquetteCours(TXiEtiquetteCours* AEtiquettes,
                                                 TXiRelationCoursEtiquette* ARelations,
                                                 TXiCours* ACours, TRequetesSubstituts* ASubstituts)
    : FEtiquettes(AEtiquettes), FRelations(ARelations), FCours(ACours), FSubstituts(ASubstituts) {}

TypeOrigineCreationEtiquetteCours TRequetesEtiquetteCours::OrigineEtiquetteDeCoursEnSemaine(
    uint32_t ACours, int32_t ASemaine) {
  const uint32_t LRelation = FRelations->RelationDuCoursEnSemaine(ACours, ASemaine);
  // Tested first, so that no label is looked up through relation 0.
  if (LRelation == 0) return OCEC_Utilisateur;
  return FEtiquettes->GetOrigineCreation(FRelations->GetNumeroEtiquette(LRelation));
}

TRequetesProfesseur::TRequetesProfesseur(TXiProfesseur* AProfesseurs,
                                         TXiRelationProfesseurDiscipline* ARelationsDiscipline,
                                         TXiRelationProfAHE* ARelationsAHE)
    : FProfesseurs(AProfesseurs),
      FRelationsDiscipline(ARelationsDiscipline),
      FRelationsAHE(ARelationsAHE) {}

// The discipline relations are tested before the teacher's record, so a number with no relation
// gives true even if no such teacher exists.
bool TRequetesProfesseur::EstQuotiteServiceCoherente(uint32_t AProfesseur) {
  if (FRelationsDiscipline->ListerRelationsDeProfesseur(AProfesseur).empty()) return true;
  const TypeProfesseur* p = FProfesseurs->TrouverArticle(AProfesseur);
  if (!p) return false;
  return TComparerDuree::ComparerDurees(FRelationsDiscipline->SommeApportsHoraires(AProfesseur),
                                        p->QuotiteService) == 0;
}

TRequetesRelationMatiereMEF::TRequetesRelationMatiereMEF(
    TXiRelationMatiereMEF* ARelations, TXiRelationRelationsMatiereMEF* ARelationsFilles,
    TXiMEF* AMEF, TRequetesPrevisionnels* APrevisionnels)
    : FRelations(ARelations),
      FRelationsFilles(ARelationsFilles),
      FMEF(AMEF),
      FPrevisionnels(APrevisionnels) {}

// The three durations are judged by their sum, so a relation with only a reduced duration can
// still qualify.
bool TRequetesRelationMatiereMEF::RelationDonneStructurePRV(uint32_t ARelation) {
  const TypeRelationMatiereMEF* r = FRelations->TrouverArticle(ARelation);
  if (!r || r->Desactivee) return false;
  const TypeDuree LTotal =
      r->DureeClasseEtablissement + r->DureeDedoubleeEtablissement + r->DureeReduiteEtablissement;
  if (TComparerDuree::ComparerDurees(LTotal, DureeNulle) <= 0) return false;
  const TypeMEF* m = FMEF->TrouverArticle(r->NumeroMEF);
  if (!m) return false;
  return m->NumeroNiveau != 0 && FRelationsFilles->NombreFilles(ARelation) == 0;
}

// Does not check RelationDonneStructurePRV first; a caller that needs both conditions must ask
// both.
bool TRequetesRelationMatiereMEF::StructurePRVDeRelation(uint32_t ARelation,
                                                         TypeGenreDureePrev AGenre,
                                                         uint32_t& AStructure) {
  return FPrevisionnels->StructurePRVDeRelationMatiereMEF(ARelation, AGenre, AStructure);
}

TRequetesServiceGEP::TRequetesServiceGEP(TXiRelationCoursServiceGEP* ARelationsCours,
                                         TXiServiceGEP* AServices, TXiGroupeGEP* AGroupes,
                                         TXiRelationCoursRessource* ARelationsCoursRessource,
                                         TXiRelationGroupeDivisionGEP* ARelationsGroupeDivision)
    : FRelationsCours(ARelationsCours),
      FServices(AServices),
      FGroupes(AGroupes),
      FRelationsCoursRessource(ARelationsCoursRessource),
      FRelationsGroupeDivision(ARelationsGroupeDivision) {}

// The order of ListerParCours decides which group wins when a course has several services.
UString TRequetesServiceGEP::NomGroupeGEPDeCours(uint32_t ACours) {
  for (uint32_t n : FRelationsCours->ListerParCours(ACours)) {
    const TypeServiceGEP* s =
        FServices->TrouverArticle(FRelationsCours->Article(n).NumeroServiceGEP);
    if (!s || !s->EstGroupeGEP()) continue;
    const TypeGroupeGEP* g = FGroupes->TrouverArticle(s->NumeroGroupe);
    // The search ends at the first group service even if its group record is missing: the name is
    // then empty and later services are not tried.
    return g ? g->Nom : UString();
  }
  return UString();
}

}  // namespace tessaron
