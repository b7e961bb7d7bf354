/*
 * Creates, edits and deletes records that bind a class and an ordered pair of subjects to one kind
 * of constraint, and keeps the record with swapped subjects in step. The free functions hold the
 * rules on kinds and values, and the service methods consult them before writing. Creer is the
 * central path: Initialiser and InitialiserDeLaClasse loop over it, and Reinitialiser empties the
 * table, then calls Initialiser for each subject. Deletions end in DoSupprimer, which removes a
 * record's violations before the record itself.
 */
#include "school/courses/ImplServiceSco_ContrainteMatiereClasse.h"

#include <algorithm>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ProxyServiceCoursTransactionnel.h"
#include "school/base/ServicesAssociation.h"
#include "school/base/ServicesInscrits.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/timetable/ServiceSco_Violation.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/timetable/TableSco_ContrainteMatiereClasse.h"
#include "school/model/timetable/TableSco_Violation.h"
#include "service/base/ResultatBase.h"
#include "service/base/SerialisateurArticle.h"
#include "service/base/SerialisateurNumeroArticle.h"

namespace tessaron {

namespace impl_contrainte_matiere_classe {

TS_RESOURCESTRING(RS_ValeurIncompatible,
                  u"Valeur de la contrainte incompatible avec le type de contrainte");
TS_RESOURCESTRING(RS_OrdreHebdoMemeMatiere,
                  u"OrdreHebdo ne peut s'appliquer qu'à deux matières distinctes");
TS_RESOURCESTRING(RS_SuccessionImposeeMatieresDistinctes,
                  u"SuccessionImposee s'applique nécessairement à des matières identiques");

// Turns the answer of ValeurCompatible into an exception, so that creation and modification refuse
// a misfit with the same text.
void ControlerValeur(TypeIncompatibiliteMatiereClasse AIncompatibilite, uint32_t AMaxHeures,
                     TypeGenreSuccessionImposee AGenreSuccessionImposee) {
  if (!ValeurCompatible(AIncompatibilite, AMaxHeures, AGenreSuccessionImposee))
    throw EArgumentInvalide(Charger(RS_ValeurIncompatible));
}

}  // namespace impl_contrainte_matiere_classe

bool IncompatibiliteAvecMaximum(TypeIncompatibiliteMatiereClasse AIncompatibilite) {
  return CIncompatibilitesAvecMaximum.Contient(AIncompatibilite);
}

bool IncompatibiliteOrientee(TypeIncompatibiliteMatiereClasse AIncompatibilite) {
  return CIncompatibilitesOrientees.Contient(AIncompatibilite);
}

bool AvecSymetrique(uint32_t AMatiere1, uint32_t AMatiere2,
                    TypeIncompatibiliteMatiereClasse AIncompatibilite) {
  // Identical subjects are their own mirror, and an oriented kind changes meaning when the
  // subjects are swapped; neither has a second record to keep.
  return AMatiere1 != AMatiere2 && !IncompatibiliteOrientee(AIncompatibilite);
}

bool ValeurCompatible(TypeIncompatibiliteMatiereClasse AIncompatibilite, uint32_t AMaxHeures,
                      TypeGenreSuccessionImposee AGenreSuccessionImposee) {
  // Rien and gsiJplus1 act as inclusive upper bounds of the known enumerators, so a number beyond
  // them is refused before the other tests use it. An enumerator added after either one would be
  // refused until the bound here moves.
  if (AIncompatibilite > Rien || AGenreSuccessionImposee > gsiJplus1) return false;
  // Zero stands for no maximum and passes with every known kind; a value such as 3 passes only
  // with a kind of CIncompatibilitesAvecMaximum.
  if (AMaxHeures != 0 && !IncompatibiliteAvecMaximum(AIncompatibilite)) return false;
  return AGenreSuccessionImposee == gsiAucune || AIncompatibilite == SuccessionImposee;
}

TServiceContrainteMatiereClasse::TServiceContrainteMatiereClasse(
    TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXiSco* ABase)
    : TServiceNebrix(AListe, ANetBase, ABase), FBaseXiSco(ABase) {}

// Ties each parameter that carries a record number to the table it refers to. Methods and
// parameters are named by strings, which the compiler does not compare with the interface, so a
// renaming there has to be repeated here.
void TServiceContrainteMatiereClasse::DeclarerProxies() {
  TBaseXiSco* B = FBaseXiSco;
  RecenserProxy(CreerProxyServiceCoursTransactionnel(
      IServiceContrainteMatiereClasse::IID, B, [B](IInfoServiceInvocable* i) {
        TXiClientServeur_* t = B->XiContrainteMatiereClasse();
        DeclarerSerialisateurArticle(i, u"CreerSurModele", u"AContrainteMatiereClasse", t);
        for (const char16_t* m : {u"CreerSurModele", u"Creer"})
          DeclarerSerialisateurNumeroArticle(i, m, u"ANumeroCree", t);
        for (const char16_t* m : {u"Creer", u"InitialiserDeLaClasse"})
          DeclarerSerialisateurNumeroArticle(i, m, u"ANumeroClasse", B->XiClasse());
        for (const char16_t* m : {u"Creer", u"Initialiser"})
          for (const char16_t* p : {u"ANumeroMatiere1", u"ANumeroMatiere2"})
            DeclarerSerialisateurNumeroArticle(i, m, p, B->XiMatiere());
        for (const char16_t* m :
             {u"ModifierMaxHeures", u"ModifierGenreSuccessionImposee", u"Supprimer"})
          DeclarerSerialisateurNumeroArticle(i, m, u"ANumeroContrainteMatiereClasse", t);
        DeclarerSerialisateurNumeroArticle(i, u"SupprimerTableau", u"ATableauContraintes.Elements",
                                           t);
      }));
}

void TServiceContrainteMatiereClasse::CreerSurModele(
    TypeContrainteMatiereClasse& AContrainteMatiereClasse, uint32_t& ANumeroCree) {
  // Cleared before the check, so a refused call leaves 0 and not the caller's earlier value.
  ANumeroCree = 0;
  impl_contrainte_matiere_classe::ControlerValeur(AContrainteMatiereClasse.Incompatibilite,
                                                  AContrainteMatiereClasse.MaxHeures,
                                                  AContrainteMatiereClasse.GenreSuccessionImposee);
  ANumeroCree = FBaseXiSco->XiContrainteMatiereClasse()->CreerArticle(AContrainteMatiereClasse);
}

void TServiceContrainteMatiereClasse::Creer(
    uint32_t ANumeroClasse, uint32_t ANumeroMatiere1, uint32_t ANumeroMatiere2,
    const TypeIncompatibiliteMatiereClasse& AIncompatibilite, uint32_t AMaxHeures,
    const TypeGenreSuccessionImposee& AGenreSuccessionImposee, bool ASupprimerIncoherence,
    bool AUniquementSiPossible, uint32_t& ANumeroCree) {
  namespace I = impl_contrainte_matiere_classe;
  ANumeroCree = 0;
  TXiContrainteMatiereClasse* t = FBaseXiSco->XiContrainteMatiereClasse();
  // A forbidden succession already set on this ordered pair wins over the optional rule. Leaving
  // here, before the transaction and the value checks, writes nothing and reports 0.
  if (AUniquementSiPossible &&
      t->ExisteContrainte(ANumeroClasse, ANumeroMatiere1, ANumeroMatiere2, SuccessionInterdite))
    return;
  TTransactionService LTransaction(*this);
  I::ControlerValeur(AIncompatibilite, AMaxHeures, AGenreSuccessionImposee);
  if (AIncompatibilite == OrdreHebdo && ANumeroMatiere1 == ANumeroMatiere2)
    throw EArgumentInvalide(Charger(I::RS_OrdreHebdoMemeMatiere));
  if (AIncompatibilite == SuccessionImposee && ANumeroMatiere1 != ANumeroMatiere2)
    throw EArgumentInvalide(Charger(I::RS_SuccessionImposeeMatieresDistinctes));
  // The excluded constraints go before the insertion, in the same transaction, so a failure
  // further down also brings them back.
  if (ASupprimerIncoherence)
    SupprimerIncoherences(ANumeroClasse, ANumeroMatiere1, ANumeroMatiere2, AIncompatibilite);
  // An existing constraint is left as it is: the maximum and succession passed in are not applied
  // to it, and ANumeroCree stays 0. The mirror is still examined afterwards.
  if (!t->ExisteContrainte(ANumeroClasse, ANumeroMatiere1, ANumeroMatiere2, AIncompatibilite)) {
    TypeContrainteMatiereClasse r;
    t->ValeursParDefaut(r);
    r.NumeroClasse = ANumeroClasse;
    r.NumeroMatiere1 = ANumeroMatiere1;
    r.NumeroMatiere2 = ANumeroMatiere2;
    r.Incompatibilite = AIncompatibilite;
    r.MaxHeures = AMaxHeures;
    r.GenreSuccessionImposee = AGenreSuccessionImposee;
    ANumeroCree = t->CreerArticle(r);
  }
  // The call with swapped subjects stops after one level. For subjects 5 and 8, the outer call
  // inserts (5, 8), the inner one inserts (8, 5), then finds (5, 8) present and does not call
  // again. The insertion above must therefore come first. The mirror's number is not reported to
  // the caller.
  if (AvecSymetrique(ANumeroMatiere1, ANumeroMatiere2, AIncompatibilite) &&
      !t->ExisteContrainte(ANumeroClasse, ANumeroMatiere2, ANumeroMatiere1, AIncompatibilite)) {
    uint32_t LSymetrique = 0;
    Creer(ANumeroClasse, ANumeroMatiere2, ANumeroMatiere1, AIncompatibilite, AMaxHeures,
          AGenreSuccessionImposee, ASupprimerIncoherence, AUniquementSiPossible, LSymetrique);
  }
  LTransaction.Terminer();
}

void TServiceContrainteMatiereClasse::SupprimerIncoherences(
    uint32_t AClasse, uint32_t AMatiere1, uint32_t AMatiere2,
    TypeIncompatibiliteMatiereClasse AIncompatibilite) {
  TXiContrainteMatiereClasse* t = FBaseXiSco->XiContrainteMatiereClasse();
  std::vector<uint32_t> LMemesMatieres;
  t->ContraintesDeClasseEtMatieres(AClasse, AMatiere1, AMatiere2, true, LMemesMatieres);
  std::vector<uint32_t> LIncoherentes;
  for (uint32_t n : LMemesMatieres)
    if (IncompatibiliteExclut(AIncompatibilite, t->Article(n).Incompatibilite))
      LIncoherentes.push_back(n);
  // Two weekly orders of the same subjects in both directions contradict
  // each other.
  uint32_t LInverse = 0;
  // For a new weekly order of subject 5 before 8, this adds an existing OrdreHebdo on (8, 5) to
  // the list. The search swaps the subjects because the kind depends on their order.
  if (AIncompatibilite == OrdreHebdo &&
      t->ChercherContrainte(AClasse, AMatiere2, AMatiere1, OrdreHebdo, LInverse))
    LIncoherentes.push_back(LInverse);
  if (LIncoherentes.empty()) return;
  // The mirrors are deleted too. A mirror that also stands in the list is no error, since
  // SupprimerTableau remembers the ones it removed along the way.
  SupprimerTableau(LIncoherentes, true, OOT_AnnulerSiErreur);
}

template <class F>
void TServiceContrainteMatiereClasse::ModifierAvecSymetrique(uint32_t ANumero, F&& AModifier) {
  // The change is tried on a copy and checked before the transaction opens, so a refused value
  // leaves the table untouched. AModifier may run twice, once for each record of the pair, and
  // must not use up what it captures.
  TXiContrainteMatiereClasse* t = FBaseXiSco->XiContrainteMatiereClasse();
  TypeContrainteMatiereClasse r;
  t->LireExistant(ANumero, r);
  AModifier(r);
  impl_contrainte_matiere_classe::ControlerValeur(r.Incompatibilite, r.MaxHeures,
                                                  r.GenreSuccessionImposee);
  TTransactionService LTransaction(*this);
  t->Modifier(ANumero, r);
  uint32_t LSymetrique = 0;
  // The result is used as "a mirror was found", with its number in LSymetrique. Both writes share
  // the transaction, so the pair cannot end up with one side changed.
  if (t->Incompatibilite(r, LSymetrique)) {
    TypeContrainteMatiereClasse s;
    t->LireExistant(LSymetrique, s);
    AModifier(s);
    t->Modifier(LSymetrique, s);
  }
  LTransaction.Terminer();
}

void TServiceContrainteMatiereClasse::ModifierMaxHeures(uint32_t ANumeroContrainteMatiereClasse,
                                                        uint32_t AMaxHeures) {
  ModifierAvecSymetrique(ANumeroContrainteMatiereClasse,
                         [&](TypeContrainteMatiereClasse& r) { r.MaxHeures = AMaxHeures; });
}

void TServiceContrainteMatiereClasse::ModifierGenreSuccessionImposee(
    uint32_t ANumeroContrainteMatiereClasse,
    const TypeGenreSuccessionImposee& AGenreSuccessionImposee) {
  ModifierAvecSymetrique(ANumeroContrainteMatiereClasse, [&](TypeContrainteMatiereClasse& r) {
    r.GenreSuccessionImposee = AGenreSuccessionImposee;
  });
}

void TServiceContrainteMatiereClasse::Initialiser(
    uint32_t ANumeroMatiere1, uint32_t ANumeroMatiere2,
    const TypeIncompatibiliteMatiereClasse& AIncompatibilite) {
  const uint32_t LMatiereVide = FBaseXiSco->XiMatiere()->NumeroMatiereVide();
  // Reinitialiser relies on this exit: its loop passes every subject with itself, the default one
  // included.
  if (ANumeroMatiere1 == LMatiereVide && ANumeroMatiere2 == LMatiereVide) return;
  TypeContrainteMatiereClasse LVide;
  FBaseXiSco->XiContrainteMatiereClasse()->ValeursParDefaut(LVide);
  TXiClasse* tc = FBaseXiSco->XiClasse();
  TTransactionService LTransaction(*this);
  uint32_t n = 0;
  // The general rule of class 0 is created without deleting anything and without looking for a
  // forbidden succession. The classes below get the opposite flags: contradicting constraints are
  // removed first, and a class that forbids the succession is skipped.
  Creer(0, ANumeroMatiere1, ANumeroMatiere2, AIncompatibilite, LVide.MaxHeures,
        LVide.GenreSuccessionImposee, false, false, n);
  for (uint32_t c : tc->GetNumerosArticles())
    if (c != tc->NumeroClasseVide())
      Creer(c, ANumeroMatiere1, ANumeroMatiere2, AIncompatibilite, LVide.MaxHeures,
            LVide.GenreSuccessionImposee, true, true, n);
  LTransaction.Terminer();
}

void TServiceContrainteMatiereClasse::Reinitialiser() {
  // The outer transaction joins the deletion and the rebuilding, so a failure while recreating the
  // rules does not leave an empty table.
  TTransactionService LTransaction(*this);
  SupprimerToutes(OOT_AnnulerSiErreur);
  for (uint32_t m : FBaseXiSco->XiMatiere()->GetNumerosArticles()) Initialiser(m, m, MemeJournee);
  LTransaction.Terminer();
}

void TServiceContrainteMatiereClasse::InitialiserDeLaClasse(uint32_t ANumeroClasse) {
  TXiClasse* tc = FBaseXiSco->XiClasse();
  TCustomXi::VerifierArticleExiste(tc, ANumeroClasse, false);
  // Existence is tested first, so an unknown number gets its own error and only a real default
  // class reaches this refusal.
  if (ANumeroClasse == tc->NumeroClasseVide()) LeverArticleParDefaut(tc);
  TXiContrainteMatiereClasse* t = FBaseXiSco->XiContrainteMatiereClasse();
  TTransactionService LTransaction(*this);
  for (uint32_t g : t->ListerContraintesDeClasse(0)) {
    // A copy: the creations below move the table's records.
    const TypeContrainteMatiereClasse r = t->Article(g);
    uint32_t n = 0;
    // General rules may hold both records of a pair. Copying (5, 8) already creates (8, 5) for the
    // class; when the loop reaches the general (8, 5), Creer finds it and inserts nothing.
    Creer(ANumeroClasse, r.NumeroMatiere1, r.NumeroMatiere2, r.Incompatibilite, r.MaxHeures,
          r.GenreSuccessionImposee, true, true, n);
  }
  LTransaction.Terminer();
}

uint32_t TServiceContrainteMatiereClasse::DoSupprimer(uint32_t ANumero, bool ASupprimerSymetrique) {
  TXiContrainteMatiereClasse* t = FBaseXiSco->XiContrainteMatiereClasse();
  TypeContrainteMatiereClasse r;
  t->LireExistant(ANumero, r);
  TTransactionService LTransaction(*this);
  uint32_t LSymetrique = 0;
  // The inner call passes false because the mirror's own mirror is this record, still present;
  // with true the two calls would follow each other without end. The number is reset to 0
  // otherwise, so the return value names only a record really deleted.
  if (ASupprimerSymetrique && t->Incompatibilite(r, LSymetrique))
    DoSupprimer(LSymetrique, false);
  else
    LSymetrique = 0;
  // The violations refer to the constraint by its number, so they are removed while the constraint
  // still exists.
  for (uint32_t v : FBaseXiSco->XiViolation()->ListerViolationsDeContrainteMatiere(ANumero))
    ServiceRequis<IServiceViolation>(FBaseXiSco)->Supprimer(v);
  t->Supprimer(ANumero);
  LTransaction.Terminer();
  return LSymetrique;
}

void TServiceContrainteMatiereClasse::Supprimer(uint32_t ANumeroContrainteMatiereClasse,
                                                bool ASupprimerSymetrique) {
  DoSupprimer(ANumeroContrainteMatiereClasse, ASupprimerSymetrique);
}

IPtr<IResultat> TServiceContrainteMatiereClasse::SupprimerTableau(
    std::span<const uint32_t> ATableauContraintes, bool ASupprimerSymetrique,
    const TypeOptionOperationTableau& AOption) {
  TXiContrainteMatiereClasse* t = FBaseXiSco->XiContrainteMatiereClasse();
  std::vector<uint32_t> LSymetriquesSupprimees;
  TTransactionService LTransaction(*this);
  IPtr<IResultat> r =
      ExecuterSurTableau(CreerResultatSuppressionTableauPartielle(0), t, ATableauContraintes,
                         AOption, [&](uint32_t n) {
                           // Both conditions are needed to skip an element. With mirrors 12 and 13
                           // in the list, deleting 12 removes 13 and records it, so 13 counts as
                           // done. A number missing for another reason still reaches DoSupprimer,
                           // where LireExistant deals with it.
                           if (!t->ArticleExiste(n) && std::find(LSymetriquesSupprimees.begin(),
                                                                 LSymetriquesSupprimees.end(),
                                                                 n) != LSymetriquesSupprimees.end())
                             return;
                           if (const uint32_t s = DoSupprimer(n, ASupprimerSymetrique))
                             LSymetriquesSupprimees.push_back(s);
                         });
  // Under the continuing options the failed elements rolled back alone.
  LTransaction.Terminer();
  return r;
}

IPtr<IResultat> TServiceContrainteMatiereClasse::SupprimerToutes(
    const TypeOptionOperationTableau& AOption) {
  const std::vector<uint32_t> LToutes =
      FBaseXiSco->XiContrainteMatiereClasse()->GetNumerosArticles();
  // The list is a copy taken before the first deletion, and it already holds both records of each
  // pair, so the mirrors need no separate removal.
  return SupprimerTableau(LToutes, false, AOption);
}

TS_INSCRIRE_SERVICE(TServiceContrainteMatiereClasse);

}  // namespace tessaron
