/*
 * Keeps the sums of a teacher's aggregate row in step with single assessments, without adding up
 * all the assessments again. A service gives the key, a scan of the table finds the row, and the
 * share functions then change the record passed to them in place; they do not touch the table
 * themselves. A share is undone by subtracting the products that were once added, so the caller
 * must pass the statistics and the coefficient that the row already counts.
 */
#include "school/model/grading/CumulsProfesseur.h"

#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Groupe.h"

namespace tessaron::note {

namespace {

void Vider(TypeRelationProfMetaMatiere& A) {
  A.Moyennes = A.EcartsSup = A.EcartsInf = A.Coefficients = 0;
}

// Each sum less the old product plus the new one.
void Remplacer(uint32_t& ASomme, uint16_t AAncien, uint16_t KAncien, uint16_t ANouveau,
               uint16_t KNouveau) {
  // The old product must already be in the sum, because EcartNotes gives an absolute difference
  // and would turn a shortfall into a positive amount. With a sum of 30.00, 12.50 x 2.00 replaced
  // by 14.00 x 2.00 gives 30.00 - 25.00 + 28.00 = 33.00.
  ASomme = AjouterNotes(EcartNotes(ASomme, MultiplierQuantites(AAncien, KAncien)),
                        MultiplierQuantites(ANouveau, KNouveau));
}

}  // namespace

uint32_t NiveauDuService(TXiService* S, TXiClasse* C, TXiGroupe* G, uint32_t AService) {
  const TypeService* s = S->TrouverArticle(AService);
  if (!s) return 0;
  // A non-zero class number marks a class service. If that class is missing the level is 0; the
  // group is not tried.
  if (s->NumeroClasse) {
    const TypeClasse* c = C->TrouverArticle(s->NumeroClasse);
    return c ? c->NumeroNiveau : 0;
  }
  const TypeGroupe* g = G->TrouverArticle(s->NumeroGroupe);
  return g ? g->NumeroNiveau : 0;
}

TCleAgregat CleAgregatDuService(TXiService* S, TXiClasse* C, TXiGroupe* G, uint32_t AService) {
  return {S->GetNumeroProfesseur(AService), S->GetNumeroMetaMatiere(AService),
          NiveauDuService(S, C, G, AService)};
}

// A walk of the rows: the table has no index on the key yet.
uint32_t ChercherAgregat(TXiRelationProfMetaMatiere* T, const TCleAgregat& K) {
  for (uint32_t n : T->GetNumerosArticles()) {
    const TypeRelationProfMetaMatiere* r = T->TrouverArticle(n);
    if (r && r->NumeroProfesseur == K.Professeur && r->NumeroMetaMatiere == K.MetaMatiere &&
        r->NumeroNiveau == K.Niveau)
      return n;
  }
  return 0;
}

void AjouterPartDevoir(TypeRelationProfMetaMatiere& A, const TStatistiquesDevoir& D, uint16_t K) {
  // Leaving here skips the coefficient too, so Coefficients counts only assessments that have an
  // average.
  if (!EstUneNote(D.Moyenne)) return;
  A.Moyennes = AjouterNotes(A.Moyennes, MultiplierQuantites(D.Moyenne, K));
  A.EcartsSup = AjouterNotes(A.EcartsSup, MultiplierQuantites(D.EcartSup, K));
  A.EcartsInf = AjouterNotes(A.EcartsInf, MultiplierQuantites(D.EcartInf, K));
  // K already has the layout of a long value (2.50 is 2 x 256 + 50 = 562), so it is added without
  // conversion.
  A.Coefficients = AjouterNotes(A.Coefficients, K);
}

void RetirerPartDevoir(TypeRelationProfMetaMatiere& A, const TStatistiquesDevoir& D, uint16_t K) {
  if (!EstUneNote(D.Moyenne)) return;
  // Tested before any subtraction. Other assessments of coefficient 0 may remain, but their
  // products are 0, so zeroing loses nothing.
  if (K == A.Coefficients) return Vider(A);
  A.Moyennes = EcartNotes(A.Moyennes, MultiplierQuantites(D.Moyenne, K));
  A.EcartsSup = EcartNotes(A.EcartsSup, MultiplierQuantites(D.EcartSup, K));
  A.EcartsInf = EcartNotes(A.EcartsInf, MultiplierQuantites(D.EcartInf, K));
  // The cast selects the 32-bit overload; with mixed widths the call would be ambiguous.
  A.Coefficients = EcartNotes(A.Coefficients, uint32_t(K));
}

bool DeplacerPartDevoir(TypeRelationProfMetaMatiere& A, const TStatistiquesDevoir& AAvant,
                        const TStatistiquesDevoir& AApres, uint16_t K) {
  if (AAvant == AApres || (!EstUneNote(AAvant.Moyenne) && !EstUneNote(AApres.Moyenne)))
    return false;
  if (!EstUneNote(AAvant.Moyenne)) {
    AjouterPartDevoir(A, AApres, K);
  } else if (!EstUneNote(AApres.Moyenne)) {
    RetirerPartDevoir(A, AAvant, K);
  } else if (K == A.Coefficients) {
    // The whole row is this share, so the new products replace the sums; Coefficients stays, as K
    // has not changed.
    A.Moyennes = MultiplierQuantites(AApres.Moyenne, K);
    A.EcartsSup = MultiplierQuantites(AApres.EcartSup, K);
    A.EcartsInf = MultiplierQuantites(AApres.EcartInf, K);
  } else {
    Remplacer(A.Moyennes, AAvant.Moyenne, K, AApres.Moyenne, K);
    Remplacer(A.EcartsSup, AAvant.EcartSup, K, AApres.EcartSup, K);
    Remplacer(A.EcartsInf, AAvant.EcartInf, K, AApres.EcartInf, K);
  }
  return true;
}

void ChangerCoefficientDevoir(TypeRelationProfMetaMatiere& A, const TStatistiquesDevoir& D,
                              uint16_t K, uint16_t KNouveau) {
  if (!EstUneNote(D.Moyenne)) return;
  if (K == A.Coefficients) {
    A.Moyennes = MultiplierQuantites(D.Moyenne, KNouveau);
    A.EcartsSup = MultiplierQuantites(D.EcartSup, KNouveau);
    A.EcartsInf = MultiplierQuantites(D.EcartInf, KNouveau);
    A.Coefficients = KNouveau;
    return;
  }
  Remplacer(A.Moyennes, D.Moyenne, K, D.Moyenne, KNouveau);
  Remplacer(A.EcartsSup, D.EcartSup, K, D.EcartSup, KNouveau);
  Remplacer(A.EcartsInf, D.EcartInf, K, D.EcartInf, KNouveau);
  A.Coefficients = AjouterNotes(EcartNotes(A.Coefficients, uint32_t(K)), KNouveau);
}

}  // namespace tessaron::note
