// A small base for the verification tests: mothers, and daughters whose
// NumeroMere refers to a mother (0 accepted) and whose Valeur must not be
// negative (the two records serve the base-object tests too). Broken references are forced with the
// unchecked deletion of a mother. Checks and correctors of the test verifier come from a function
// the test installs.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "database/BaseXi.h"
#include "database/VerificateurBase.h"
#include "database/Xi.h"

namespace tessaron {

struct TypeMereVerif {
  uint32_t Ident = 0;
  UString Nom;
};
TS_DECRIRE_RECORD(TypeMereVerif, (Ident, Nom))

struct TypeFilleVerif {
  uint32_t Ident = 0;
  uint32_t NumeroMere = 0;
  int32_t Valeur = 0;
  UString Nom;
};
TS_DECRIRE_RECORD(TypeFilleVerif, (Ident, NumeroMere, Valeur, Nom))

namespace essai_verif {

class TXiMeresVerif : public TXiClientServeur<TypeMereVerif> {
 public:
  TS_CLASSE(TXiMeresVerif, TXiClientServeur<TypeMereVerif>)
};

class TXiFillesVerif : public TXiClientServeur<TypeFilleVerif> {
 public:
  TS_CLASSE(TXiFillesVerif, TXiClientServeur<TypeFilleVerif>)
  TXiMeresVerif* Meres = nullptr;
  void DeclarerReferencements() override { DeclarerReference({u"NumeroMere"}, Meres, true); }
};

class TBaseVerifEssai : public TBaseXi {
 public:
  TS_CLASSE(TBaseVerifEssai, TBaseXi)
  using TBaseXi::TBaseXi;
  TXiMeresVerif* Meres = nullptr;
  TXiFillesVerif* Filles = nullptr;
  void CreerTables() override {
    Meres = CreerNonCompte<TXiMeresVerif>();
    Filles = CreerNonCompte<TXiFillesVerif>();
    Filles->Meres = Meres;
    AjouterTable(Meres);
    AjouterTable(Filles);
  }

  uint32_t Mere() {
    TypeMereVerif m;
    return Meres->CreerArticle(m);
  }
  uint32_t Fille(int32_t AValeur, uint32_t AMere = 0) {
    TypeFilleVerif f;
    f.Valeur = AValeur;
    f.NumeroMere = AMere;
    return Filles->CreerArticle(f);
  }
  // A daughter whose mother was deleted without the reference check.
  uint32_t FilleCassee(int32_t AValeur = 1) {
    const uint32_t m = Mere();
    const uint32_t f = Fille(AValeur, m);
    Meres->DoSupprimer(m);
    return f;
  }
  const TypeFilleVerif& LireFille(uint32_t n) { return Filles->Article(n); }
};

// What the checks did, shared by the test.
struct TJournalVerif {
  int Tests = 0;
  int Corrections = 0;
  int TestsTable = 0;
};
inline TJournalVerif* GJournal = nullptr;

// Fault: a negative value; correction: the value becomes 0.
class TVerifValeurNegative : public TVerificationArticle {
 public:
  TS_CLASSE(TVerifValeurNegative, TVerificationArticle)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    ++GJournal->Tests;
    const auto* f = static_cast<const TypeFilleVerif*>(FXiObj->Enregistrement(n));
    AErreur = f->Valeur < 0 ? GenerationErreurStandard(u"Valeur négative", n) : nullptr;
  }
  void Corriger(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    ++GJournal->Corrections;
    TypeFilleVerif f = *static_cast<const TypeFilleVerif*>(FXiObj->Enregistrement(n));
    f.Valeur = 0;
    AErreur = GenerationErreurStandard(ModificationArticle(n, &f), n);
  }
};

// Fault: more than two daughters; correction: the last one goes.
class TVerifTropDeFilles : public TVerificationTable {
 public:
  TS_CLASSE(TVerifTropDeFilles, TVerificationTable)
  void Tester(TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    ++GJournal->TestsTable;
    AErreur = FXiObj->NbArticles() > 2 ? GenerationErreurStandard(u"Trop de filles", 0) : nullptr;
  }
  void Corriger(TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    ++GJournal->Corrections;
    AErreur = GenerationErreurStandard(SuppressionArticle(FXiObj->GetNumerosArticles().back()), 0);
  }
};

// The checks and correctors of the test verifier.
inline std::function<void(TVerificateurTable&)> GDeclarations;

class TVerificateurEssai : public TVerificateurTable {
 public:
  TS_CLASSE(TVerificateurEssai, TVerificateurTable)
  using TVerificateurTable::TVerificateurTable;
  void Initialiser() override {
    TVerificateurTable::Initialiser();
    if (GDeclarations) GDeclarations(*this);
  }
};

// One test verifier per table; daughters get the declarations.
class TVerificateurBaseEssai : public TVerificateurBase {
 public:
  TS_CLASSE(TVerificateurBaseEssai, TVerificateurBase)
  using TVerificateurBase::TVerificateurBase;
  void CreerVerificateursTables() override {
    auto* b = static_cast<TBaseVerifEssai*>(Base());
    AjouterVerificateurTable(CreerNonCompte<TVerificateurTable>(b, b->Meres, true));
    AjouterVerificateurTable(CreerNonCompte<TVerificateurEssai>(b, b->Filles, true));
  }
};

}  // namespace essai_verif
}  // namespace tessaron
