// Verification of one table of a base: the checks run on each article
// (TVerificationArticle) and on the table as a whole (TVerificationTable), the
// correctors of broken references field by field (ICorrecteurArticle), and
// the table verifier (TVerificateurTable) that runs them in two passes: the
// reference pass and the pass of the checks. A pass answers an error whose
// text lists the faults found and the repairs made, or nothing.
//
// Every correction runs inside a transaction opened on the base (through its
// stored form when one is attached, else on every table of the base): it is
// committed when the correction returns and rolled back when it raises, so a
// correction that fails half-way leaves nothing half-done.
//
// Passes run on the thread that owns the base.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "database/OptionsVerification.h"
#include "database/XiCS.h"
#include "foundation/serialisation/Resultat.h"

namespace tessaron {

class TBaseXi;

// Corrections tried at most on one article by one check (or on the table by
// one table check): a check whose correction neither repairs the fault nor
// stops would otherwise run for ever. The report says when the cap is hit.
inline constexpr uint32_t CNbMaxCorrectionsVerification = 100;

// Whether user input waits in the calling thread's queue: passes that neither
// correct nor are manual give way then. A server has no user input, so the
// default detector answers false; a program with a user interface installs
// its own. Returns the previous detector.
using TDetecteurEntreeEnAttente = bool (*)();
TDetecteurEntreeEnAttente SetDetecteurEntreeEnAttente(TDetecteurEntreeEnAttente ADetecteur);
bool EntreeEnAttente();

// The text of an error with the texts of its results, each after CR LF,
// each result with its own results.
UString TexteCompletErreur(const IPtr<IResultat>& AErreur);

// --- Correctors of references.

struct ICorrecteurArticle : public virtual IInterface {
  TS_INTERFACE(ICorrecteurArticle, "{1B70617B-2852-42DA-A995-C0658DFC5CBD}");
  // The reference field corrected (known once Initialiser answered true).
  virtual const TInfoChamp* GetChamp() = 0;
  // True when the table has the field and it is an unsigned 32-bit field.
  virtual bool Initialiser(TBaseXi* ABase, TXiClientServeur_* ATable) = 0;
  // Repairs the article; AErreur receives the text of what was done.
  virtual void Corriger(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) = 0;
};

class TCorrecteurArticle : public TObjetInterfacable, public virtual ICorrecteurArticle {
 public:
  TS_CLASSE(TCorrecteurArticle, TObjetInterfacable)
  TS_INTERFACES(ICorrecteurArticle)
  explicit TCorrecteurArticle(UString ANomChamp)
      : TObjetInterfacable(true), FNomChamp(std::move(ANomChamp)) {}
  const TInfoChamp* GetChamp() override { return FChamp; }
  bool Initialiser(TBaseXi* ABase, TXiClientServeur_* ATable) override;
  // Answers no error.
  void Corriger(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) override;
  // "<text> (Table <class of the table> ArticleNumero <number>)".
  IPtr<IErreur> GenererErreurCorrection(const UString& ATexte, uint32_t ANumeroArticle);

 protected:
  UString FNomChamp;
  TBaseXi* FBaseXi = nullptr;
  TXiClientServeur_* FXiObj = nullptr;
  const TInfoChamp* FChamp = nullptr;
};

// Deletes the article (checked deletion).
class TCorrecteurSuppression : public TCorrecteurArticle {
 public:
  TS_CLASSE(TCorrecteurSuppression, TCorrecteurArticle)
  using TCorrecteurArticle::TCorrecteurArticle;
  void Corriger(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) override;
};

// Sets the field to a value (checked modification).
class TCorrecteurModification : public TCorrecteurArticle {
 public:
  TS_CLASSE(TCorrecteurModification, TCorrecteurArticle)
  TCorrecteurModification(UString ANomChamp, uint32_t AValeur)
      : TCorrecteurArticle(std::move(ANomChamp)), FValeur(AValeur) {}
  void Corriger(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) override;

 private:
  uint32_t FValeur;
};

// --- Checks. The table verifier owns its checks and frees them.

class TVerificationUnitaire : public TObjetInterfacable {
 public:
  TS_CLASSE(TVerificationUnitaire, TObjetInterfacable)
  TVerificationUnitaire() : TObjetInterfacable(false) {}
  // An error whose text is AInfos.
  virtual IPtr<IErreur> GenerationErreurStandard(const UString& AInfos, uint32_t ANumeroArticle);
  // Keeps the base and the table.
  virtual void Init(TBaseXi* ABaseXi, TXiClientServeur_* AXi);
  // At the start of each pass of the checks: a check that keeps state
  // between articles clears it here.
  virtual void DebutPasse() {}

  // Appends to AStrErreur (after CR LF when not empty) the full text of
  // AErreurFille, and releases it.
  static void ChainerErreurEtDetruireErreurFille(UString& AStrErreur, IPtr<IErreur>& AErreurFille);
  // Checked deletion / modification of an article of the table; the text of
  // what was done.
  UString SuppressionArticle(uint32_t ANumeroArticle);
  UString ModificationArticle(uint32_t ANumeroArticle, void* AEnregistrement);

  TBaseXi* BaseXi() const { return FBaseXi; }
  TXiClientServeur_* XiObj() const { return FXiObj; }
  // Milliseconds spent in this check during the current timed pass.
  uint32_t FDureeCumulee = 0;

 protected:
  TBaseXi* FBaseXi = nullptr;
  TXiClientServeur_* FXiObj = nullptr;
};

class TVerificationArticle : public TVerificationUnitaire {
 public:
  TS_CLASSE(TVerificationArticle, TVerificationUnitaire)
  // No error for article 0.
  IPtr<IErreur> GenerationErreurStandard(const UString& AInfos, uint32_t ANumeroArticle) override;
  // The fault of the article, none by default.
  virtual void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                      IPtr<IErreur>& AErreur);
  // Repairs the fault, or sets AOptions.Continuer false; by default the
  // latter, with no error.
  virtual void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                        IPtr<IErreur>& AErreur);
};

class TVerificationTable : public TVerificationUnitaire {
 public:
  TS_CLASSE(TVerificationTable, TVerificationUnitaire)
  virtual void Tester(TOptionsVerificationArticle& AOptions, IPtr<IErreur>& AErreur);
  virtual void Corriger(TOptionsVerificationArticle& AOptions, IPtr<IErreur>& AErreur);
};

class TVerificationArticles : public TClasseNonInstanciable {
 public:
  // Runs one article check on one article (testing and, with bit 1,
  // correcting until the fault is gone or the check stops) and appends its
  // block "<check>><table>><number>> <faults>¤" to AStrErreur.
  static void VerifierLArticleNumero(TVerificationArticle* AVerificateur, uint32_t ANumeroArticle,
                                     TOptionsVerificationArticle* AOptions, UString& AStrErreur);
};

// Article numbers by class name of their table.
using TDictionnaireArticlesEnErreur = std::map<UString, std::vector<uint32_t>>;

class TVerificateurTable : public TObjetInterfacable {
 public:
  TS_CLASSE(TVerificateurTable, TObjetInterfacable)
  // With AAvecInit, Initialiser runs once the object is built.
  TVerificateurTable(TBaseXi* ABaseXi, TXiClientServeur_* AXi, bool AAvecInit = true);
  void AfterConstruction() override;

  // Frees the checks and the correctors; subclasses call it, then declare theirs.
  virtual void Initialiser();
  // Registers the corrector under its field when its Initialiser answers
  // true, else drops it. EListError for a second corrector of a field.
  void DeclarerCorrecteurReference(const IPtr<ICorrecteurArticle>& ACorrecteur);
  // The verifier owns the check from then on and calls its Init.
  void AjouterVerificationArticle(TVerificationArticle* AVerification);
  void AjouterVerificationTable(TVerificationTable* AVerification);
  // One of the two by the check's class; a check of neither is freed.
  void AjouterVerificationUnitaire(TVerificationUnitaire* AVerification);

  // The class name of the verified table.
  UString GetNomTableVerifiee() const;
  // The reference pass; AArticlesEnErreur (optional) receives the articles
  // with broken references under the table's class name.
  IPtr<IErreur> VerifierReferencements(const IPtr<IOptionsVerification>& AOptions,
                                       TDictionnaireArticlesEnErreur* AArticlesEnErreur);
  // The pass of the checks; the articles listed in ANumerosAIgnorer are not
  // checked (reported as such).
  IPtr<IErreur> VerifierSpecifiques(const IPtr<IOptionsVerification>& AOptions,
                                    const std::vector<uint32_t>* ANumerosAIgnorer);
  // Repairs one table with a verifier of class TV (built for the occasion,
  // declaring its own checks when AVerifications is empty, else taking
  // those); the answer is added to AErreurMere, created titled
  // "RÉSUMÉ CORRECTIONS" when nil.
  template <class TV>
  static void CorrigerUnitaire(TBaseXi* ABaseXi, TXiClientServeur_* AXi,
                               const std::vector<TVerificationUnitaire*>& AVerifications,
                               IPtr<IErreur>& AErreurMere) {
    CorrigerUnitaireAvec(Nouveau<TV>(ABaseXi, AXi, AVerifications.empty()), AVerifications,
                         AErreurMere);
  }
  // The same with a verifier built by the caller (a declared verifier).
  static void CorrigerUnitaireAvec(const IPtr<TVerificateurTable>& AVerificateur,
                                   const std::vector<TVerificationUnitaire*>& AVerifications,
                                   IPtr<IErreur>& AErreurMere);
  // The article check whose FDureeCumulee exceeds AMaximum the most, with
  // its position in the list; unchanged when none exceeds it.
  void ChercherCoutMaximum(TVerificationArticle*& AVerification, uint32_t& AMaximum,
                           int32_t& ARang) const;

  TBaseXi* BaseXi() const { return FBaseXi; }
  TXiClientServeur_* XiObj() const { return FXiObj; }
  const std::vector<TVerificationArticle*>& VerificateursArticles() const {
    return FVerificateursArticles;
  }
  const std::vector<TVerificationTable*>& VerificateursTable() const { return FVerificateursTable; }
  const std::map<const TInfoChamp*, IPtr<ICorrecteurArticle>>& CorrecteursArticles() const {
    return FCorrecteursArticles;
  }

 protected:
  ~TVerificateurTable() override;

 private:
  void LibererVerifications();
  // Runs the table checks; false when the pass must end (bit 2 interrupted).
  bool VerifierTable(TOptionsVerificationArticle& AOptions, UString& ATexte);

  TBaseXi* FBaseXi;
  TXiClientServeur_* FXiObj;
  bool FAvecInit;
  std::map<const TInfoChamp*, IPtr<ICorrecteurArticle>> FCorrecteursArticles;
  std::vector<TVerificationArticle*> FVerificateursArticles;
  std::vector<TVerificationTable*> FVerificateursTable;
};

}  // namespace tessaron
