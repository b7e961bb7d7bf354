/*
 * Creates, modifies and deletes rows of the table that FBaseXiSco->XiSaisiePrecision() returns.
 * The single-field changes share one path: Changer reads the stored row, a lambda overwrites one
 * field, and the row is written back. Their array forms run the single form over each number
 * through ModifierTableau, which gathers the exceptions in a result. Array deletion goes through
 * ExecuterSurTableau instead and opens a transaction under one option only. DeclarerProxies ties
 * the number and record parameters of these methods to the tables they belong to.
 */
#include "school/courses/ImplServiceSco_SaisiePrecision.h"

#include <vector>

#include "database/XiObj.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ServicesAssociation.h"
#include "school/base/ServicesInscrits.h"
#include "school/model/timetable/TableSco_SaisiePrecision.h"
#include "service/base/ResultatBase.h"
#include "service/base/SerialisateurArticle.h"
#include "service/base/SerialisateurNumeroArticle.h"
#include "service/base/ServiceBaseTransactionnel.h"

namespace tessaron {

TServiceSaisiePrecision::TServiceSaisiePrecision(TListeProxiesServicesInvocables* AListe,
                                                 TNetBase* ANetBase, TBaseXiSco* ABase)
    : TServiceNebrix(AListe, ANetBase, ABase), FBaseXiSco(ABase) {}

// The method and parameter names are plain strings that the compiler does not check. They follow
// the parameter names of the class declaration (ANumeroSaisiePrecision), not the shorter ones of
// the definitions below (ANumero), so a renamed or added method must be carried over here by hand.
void TServiceSaisiePrecision::DeclarerProxies() {
  // A local copy lets the lambda capture the base pointer by value rather than this.
  TBaseXiSco* B = FBaseXiSco;
  RecenserProxy(
      CreerProxyServiceAssociation(IServiceSaisiePrecision::IID, [B](IInfoServiceInvocable* i) {
        TXiClientServeur_* t = B->XiSaisiePrecision();
        DeclarerSerialisateurNumeroArticle(i, u"CreerSurModele", u"ANumeroCree", t);
        DeclarerSerialisateurArticle(i, u"CreerSurModele", u"ASaisiePrecision", t);
        DeclarerSerialisateurArticle(i, u"ModifierSurModele", u"ASaisiePrecision", t);
        for (const char16_t* m :
             {u"ModifierSurModele", u"ModifierFormePrecision", u"ModifierPartition",
              u"ModifierMatiere", u"ModifierAlternance", u"ModifierPonderation", u"Supprimer"})
          DeclarerSerialisateurNumeroArticle(i, m, u"ANumeroSaisiePrecision", t);
        // SupprimerToutes is in neither list because it takes no entry number.
        for (const char16_t* m :
             {u"ModifierPartitionTableau", u"ModifierMatiereTableau", u"ModifierAlternanceTableau",
              u"ModifierPonderationTableau", u"SupprimerTableau"})
          DeclarerSerialisateurNumeroArticle(i, m, u"ATableauSaisiePrecisions.Elements", t);
        // A reference is bound to the table it points into, not to the table of the entries; the
        // single and array forms use the same parameter name, so one loop serves both.
        for (const char16_t* m : {u"ModifierPartition", u"ModifierPartitionTableau"})
          DeclarerSerialisateurNumeroArticle(i, m, u"ANumeroPartitionImposee", B->XiPartition());
        for (const char16_t* m : {u"ModifierMatiere", u"ModifierMatiereTableau"})
          DeclarerSerialisateurNumeroArticle(i, m, u"ANumeroMatiere", B->XiMatiere());
        for (const char16_t* m : {u"ModifierAlternance", u"ModifierAlternanceTableau"})
          DeclarerSerialisateurNumeroArticle(i, m, u"ANumeroAlternance", B->XiAlternance());
        for (const char16_t* m : {u"ModifierPonderation", u"ModifierPonderationTableau"})
          DeclarerSerialisateurNumeroArticle(i, m, u"ANumeroPonderation", B->XiPonderation());
      }));
}

void TServiceSaisiePrecision::CreerSurModele(TypeSaisiePrecision& ASaisiePrecision,
                                             uint32_t& ANumeroCree) {
  // If the creation raises, ANumeroCree keeps the value the caller gave it.
  ANumeroCree = FBaseXiSco->XiSaisiePrecision()->CreerArticle(ASaisiePrecision);
}

void TServiceSaisiePrecision::ModifierSurModele(uint32_t ANumeroSaisiePrecision,
                                                TypeSaisiePrecision& ASaisiePrecision) {
  TXiSaisiePrecision* t = FBaseXiSco->XiSaisiePrecision();
  TypeSaisiePrecision LStockee;
  // Read before anything is written, so an absent number raises while the caller's record is still
  // untouched.
  t->LireExistant(ANumeroSaisiePrecision, LStockee);
  // This writes into the caller's record too: after the call it carries the stored Ident, whatever
  // it held before.
  ASaisiePrecision.Ident = LStockee.Ident;
  t->Modifier(ANumeroSaisiePrecision, ASaisiePrecision);
}

// Rewrites the whole row with one part changed: the fields AChanger leaves alone go back as they
// were read. If AChanger raises, nothing is written.
template <class F>
void TServiceSaisiePrecision::Changer(uint32_t ANumero, F&& AChanger) {
  TXiSaisiePrecision* t = FBaseXiSco->XiSaisiePrecision();
  TypeSaisiePrecision s;
  t->LireExistant(ANumero, s);
  AChanger(s);
  t->Modifier(ANumero, s);
}

// Each element's failure (an Exception) goes to the result under the
// option; successes are not counted.
template <class F>
IPtr<IResultat> TServiceSaisiePrecision::ModifierTableau(std::span<const uint32_t> ATableau,
                                                         const TypeOptionOperationTableau& AOption,
                                                         F&& AModifier) {
  IPtr<IResultat> LResultat = CreerResultatModificationTableauPartielle(0);
  IPtr<IEditionResultatOperationTableau> e = As<IEditionResultatOperationTableau>(LResultat);
  e->SetTable(FBaseXiSco->XiSaisiePrecision());
  // With {4, 9, 12} and 9 failing, an option that continues changes 4 and 12 and reports 9. Under
  // OOT_AnnulerSiErreur the loop is left at 9: 12 is not tried, and the change to 4 is the
  // caller's transaction to undo. An empty array goes straight to the result.
  for (uint32_t n : ATableau) {
    try {
      AModifier(n);
    } catch (const Exception& x) {
      e->AjouterException(x, n, AOption != OOT_AnnulerSiErreur);
    }
  }
  IPtr<IResultat> r;
  e->GetResultatSelonOption(r, AOption);
  return r;
}

void TServiceSaisiePrecision::ModifierFormePrecision(uint32_t ANumero,
                                                     const TypeFormePrecision& AFormePrecision) {
  Changer(ANumero, [&](TypeSaisiePrecision& s) { s.FormePrecision = AFormePrecision; });
}

void TServiceSaisiePrecision::ModifierPartition(uint32_t ANumero,
                                                uint32_t ANumeroPartitionImposee) {
  Changer(ANumero,
          [&](TypeSaisiePrecision& s) { s.NumeroPartitionImposee = ANumeroPartitionImposee; });
}

IPtr<IResultat> TServiceSaisiePrecision::ModifierPartitionTableau(
    std::span<const uint32_t> ATableau, uint32_t ANumeroPartitionImposee,
    const TypeOptionOperationTableau& AOption) {
  // Each number gets its own read and write through the single form, so both forms change a row in
  // the same way. The lambda may capture by reference because ModifierTableau has finished with it
  // on return.
  return ModifierTableau(ATableau, AOption,
                         [&](uint32_t n) { ModifierPartition(n, ANumeroPartitionImposee); });
}

void TServiceSaisiePrecision::ModifierMatiere(uint32_t ANumero, uint32_t ANumeroMatiere) {
  Changer(ANumero, [&](TypeSaisiePrecision& s) { s.NumeroMatierePrecisee = ANumeroMatiere; });
}

IPtr<IResultat> TServiceSaisiePrecision::ModifierMatiereTableau(
    std::span<const uint32_t> ATableau, uint32_t ANumeroMatiere,
    const TypeOptionOperationTableau& AOption) {
  return ModifierTableau(ATableau, AOption,
                         [&](uint32_t n) { ModifierMatiere(n, ANumeroMatiere); });
}

void TServiceSaisiePrecision::ModifierAlternance(uint32_t ANumero, uint32_t ANumeroAlternance) {
  Changer(ANumero, [&](TypeSaisiePrecision& s) { s.NumeroAlternancePrecisee = ANumeroAlternance; });
}

IPtr<IResultat> TServiceSaisiePrecision::ModifierAlternanceTableau(
    std::span<const uint32_t> ATableau, uint32_t ANumeroAlternance,
    const TypeOptionOperationTableau& AOption) {
  return ModifierTableau(ATableau, AOption,
                         [&](uint32_t n) { ModifierAlternance(n, ANumeroAlternance); });
}

void TServiceSaisiePrecision::ModifierPonderation(uint32_t ANumero, uint32_t ANumeroPonderation) {
  Changer(ANumero,
          [&](TypeSaisiePrecision& s) { s.NumeroPonderationPrecisee = ANumeroPonderation; });
}

IPtr<IResultat> TServiceSaisiePrecision::ModifierPonderationTableau(
    std::span<const uint32_t> ATableau, uint32_t ANumeroPonderation,
    const TypeOptionOperationTableau& AOption) {
  return ModifierTableau(ATableau, AOption,
                         [&](uint32_t n) { ModifierPonderation(n, ANumeroPonderation); });
}

void TServiceSaisiePrecision::Supprimer(uint32_t ANumeroSaisiePrecision) {
  TXiSaisiePrecision* t = FBaseXiSco->XiSaisiePrecision();
  // The check comes first so that an absent number raises instead of reaching the deletion. A
  // number listed twice in an array deletion therefore fails the second time.
  TCustomXi::VerifierArticleExiste(t, ANumeroSaisiePrecision, false);
  t->Supprimer(ANumeroSaisiePrecision);
}

IPtr<IResultat> TServiceSaisiePrecision::SupprimerTableau(
    std::span<const uint32_t> ATableau, const TypeOptionOperationTableau& AOption) {
  auto Supprimer1 = [this](uint32_t n) { Supprimer(n); };
  // With the other options the deletions that succeed must stand beside the failures, so no common
  // transaction is opened.
  if (AOption != OOT_AnnulerSiErreur)
    return ExecuterSurTableau(CreerResultatSuppressionTableauPartielle(0),
                              FBaseXiSco->XiSaisiePrecision(), ATableau, AOption, Supprimer1);
  TTransactionService LTransaction(*this);
  IPtr<IResultat> r =
      ExecuterSurTableau(CreerResultatSuppressionTableauPartielle(0),
                         FBaseXiSco->XiSaisiePrecision(), ATableau, AOption, Supprimer1);
  // Reached only when ExecuterSurTableau returns; if it raises, the transaction goes out of scope
  // unfinished and the deletions are undone.
  LTransaction.Terminer();
  return r;
}

IPtr<IResultat> TServiceSaisiePrecision::SupprimerToutes(
    const TypeOptionOperationTableau& AOption) {
  // The numbers are held in a vector of their own before the first deletion, so the loop does not
  // walk the index it is emptying.
  const std::vector<uint32_t> LToutes =
      FBaseXiSco->XiSaisiePrecision()->IndexCreation()->ListeNumeros();
  return SupprimerTableau(LToutes, AOption);
}

TS_INSCRIRE_SERVICE(TServiceSaisiePrecision);

}  // namespace tessaron
