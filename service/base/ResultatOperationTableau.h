// The result of one operation applied to an array of records of one table:
// the count of elements that succeeded, the numbers of the elements that
// failed and of those that were cancelled (in the order added, duplicates
// kept), the results of the failures as sub-results, and the caller's error
// policy (TypeOptionOperationTableau). It crosses processes with the stored
// name of the table and the records' Idents, so that the receiving process
// reads its own record numbers (the partial-array results of the service
// bases derive from it).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "foundation/serialisation/Resultat.h"

namespace tessaron {

class TXiClientServeur_;

enum TypeOptionOperationTableau : uint8_t {
  OOT_AnnulerSiErreur,
  OOT_ContinuerSiErreur,
  OOT_ContinuerSiErreurRetourSucces
};
TS_DECRIRE_ENUM(TypeOptionOperationTableau, OOT_AnnulerSiErreur, OOT_ContinuerSiErreur,
                OOT_ContinuerSiErreurRetourSucces)

struct IResultatOperationTableau : public virtual IResultat {
  TS_INTERFACE(IResultatOperationTableau, "{6B0E2D4F-93A1-4C57-B8E2-1F7C5A3D9E40}");
  virtual int32_t GetNbSucces() = 0;
  virtual void GetNumerosEnErreur(std::vector<uint32_t>& ANumeros) = 0;
  virtual void GetNumerosAnnules(std::vector<uint32_t>& ANumeros) = 0;
  virtual int32_t GetNbErreurs() = 0;
};

struct IEditionResultatOperationTableau : public virtual IInterface {
  TS_INTERFACE(IEditionResultatOperationTableau, "{D24F7A19-5C8E-4B03-A6D1-8E39B0C72F5A}");
  // Always true; an exception carrying a result gives that result, any other
  // a new TErreur with its message (AjouterResultatElement).
  virtual bool AjouterException(const Exception& E, uint32_t ANumero, bool AContinuer) = 0;
  // Nil counts a success. An error puts ANumero among the failures and, unless
  // AContinuer, raises this whole result at once; a cancellation puts it among
  // the cancelled. True for a success.
  virtual bool AjouterResultatElement(const IPtr<IResultat>& AResultat, uint32_t ANumero,
                                      bool AContinuer) = 0;
  // This result under OOT_ContinuerSiErreurRetourSucces or when it holds a
  // sub-result; nil (and false) otherwise.
  virtual bool GetResultatSelonOption(IPtr<IResultat>& AResultat,
                                      TypeOptionOperationTableau AOption) = 0;
  virtual void IncrementerSucces() = 0;
  virtual void AjouterNumeroEnErreur(uint32_t ANumero) = 0;
  virtual void AjouterNumeroAnnule(uint32_t ANumero) = 0;
  virtual void AjouterResultat(const IPtr<IResultat>& AResultat) = 0;
  virtual void SetTolererArticlesInexistants(bool AValeur) = 0;
  virtual void SetTable(TXiClientServeur_* ATable) = 0;
  // Keeps the Idents the records of ANumeros bear now: one of them added
  // later, after an earlier element of the same call deleted its record,
  // is still named by it.
  virtual void RetenirIdents(std::span<const uint32_t> ANumeros) = 0;
};

class TResultatOperationTableau : public TResultat,
                                  public virtual IResultatOperationTableau,
                                  public virtual IEditionResultatOperationTableau {
 public:
  TS_CLASSE(TResultatOperationTableau, TResultat)
  TS_INTERFACES(IResultatOperationTableau, IEditionResultatOperationTableau)
  explicit TResultatOperationTableau(bool = true) : TResultat(true) {}

  // --- IResultat.
  // Some number failed.
  bool EstErreur() override { return !FNumerosEnErreur.empty(); }
  // Nothing succeeded, something was cancelled, and every failed number was cancelled.
  bool EstAnnulation() override;
  void AjouterResultat(const IPtr<IResultat>& AResultat) override {
    TResultat::AjouterResultat(AResultat);
  }

  // --- IResultatOperationTableau.
  int32_t GetNbSucces() override { return FNbSucces; }
  void GetNumerosEnErreur(std::vector<uint32_t>& ANumeros) override { ANumeros = FNumerosEnErreur; }
  void GetNumerosAnnules(std::vector<uint32_t>& ANumeros) override { ANumeros = FNumerosAnnules; }
  int32_t GetNbErreurs() override { return static_cast<int32_t>(FNumerosEnErreur.size()); }

  // --- IEditionResultatOperationTableau.
  bool AjouterException(const Exception& E, uint32_t ANumero, bool AContinuer) override;
  bool AjouterResultatElement(const IPtr<IResultat>& AResultat, uint32_t ANumero,
                              bool AContinuer) override;
  bool GetResultatSelonOption(IPtr<IResultat>& AResultat,
                              TypeOptionOperationTableau AOption) override;
  void IncrementerSucces() override { ++FNbSucces; }
  void AjouterNumeroEnErreur(uint32_t ANumero) override;
  void AjouterNumeroAnnule(uint32_t ANumero) override;
  void SetTolererArticlesInexistants(bool AValeur) override {
    FTolererArticlesInexistants = AValeur;
  }
  void SetTable(TXiClientServeur_* ATable) override;
  void RetenirIdents(std::span<const uint32_t> ANumeros) override;

  // The content of TResultat, the stored name of the table (empty without
  // one), the count of successes, then each list (failed, cancelled): its
  // length and the Idents of its records. A record's Ident is the one it
  // bore when its number was added (or the table set): a record the same
  // call deleted afterwards is still named. A number whose record was
  // missing then gives 0 for number 0 and when tolerated, otherwise
  // EExceptionArticleInexistant.
  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  // Reads the same; the table is found by name in the formatter's context
  // (ContexteSerialisationNetBase.h). A length larger than what the stream
  // holds raises the read error before anything is allocated; an Ident that
  // no record bears raises EExceptionArticleInexistant.
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;

  int32_t FNbSucces = 0;
  TXiClientServeur_* FTable = nullptr;  // not owned
  bool FTolererArticlesInexistants = false;
  std::vector<uint32_t> FNumerosEnErreur;
  std::vector<uint32_t> FNumerosAnnules;

 private:
  // The Ident of ANumero's record when the table holds it, none otherwise.
  std::optional<uint32_t> IdentRetenu(uint32_t ANumero) const;
  // Completes AIdents (one per number of ANumeros) for the numbers not yet retained.
  void Retenir(const std::vector<uint32_t>& ANumeros,
               std::vector<std::optional<uint32_t>>& AIdents) const;
  // Beside each list, the Ident each element bore when added.
  std::vector<std::optional<uint32_t>> FIdentsEnErreur;
  std::vector<std::optional<uint32_t>> FIdentsAnnules;
  // Idents kept ahead (RetenirIdents), by number.
  std::map<uint32_t, uint32_t> FIdentsConnus;
};

// The numbers in error of a TResultatOperationTableau; empty for any other
// result and for nil.
void NumerosEnErreurDeResultat(const IPtr<IResultat>& AResultat, std::vector<uint32_t>& ANumeros);

// The loop of the operations on arrays of articles: the single operation
// run on each element in order, each failure, an Exception, handed to the
// array result under the caller's policy, which raises at once under
// OOT_AnnulerSiErreur; anything else raised goes up unchanged.
// AResultat: a new partial-array result (CreerResultat*TableauPartielle),
// listing articles of ATable. Answers the result when the policy returns it
// (OOT_ContinuerSiErreurRetourSucces, or some element left a result), nil
// otherwise. Without ACompterSucces (the loop's second form) the result
// reports no success, whatever passed.
template <class F>
IPtr<IResultat> ExecuterSurTableau(const IPtr<IResultat>& AResultat, TXiClientServeur_* ATable,
                                   std::span<const uint32_t> AElements,
                                   TypeOptionOperationTableau AOption, F&& AOperation,
                                   bool ACompterSucces = true) {
  IPtr<IEditionResultatOperationTableau> e = As<IEditionResultatOperationTableau>(AResultat);
  e->SetTable(ATable);
  // An element an earlier one deleted is still named by its Ident.
  e->RetenirIdents(AElements);
  const bool LContinuer = AOption != OOT_AnnulerSiErreur;
  for (uint32_t n : AElements) {
    try {
      AOperation(n);
    } catch (const Exception& x) {
      e->AjouterException(x, n, LContinuer);
      continue;
    }
    if (ACompterSucces) e->IncrementerSucces();
  }
  IPtr<IResultat> r;
  e->GetResultatSelonOption(r, AOption);
  return r;
}

}  // namespace tessaron
