// The general exceptions of the school services. Each crosses the
// client/server boundary (EExceptionSerialisable): its message and the fields
// it adds are written to the reply and read back on the calling side, which
// raises the same class again.
#pragma once

#include <cstdint>

#include "foundation/serialisation/Resultat.h"
#include "valeurs/Domaine.h"

namespace tessaron {

class TCustomXi;

// An argument the operation refuses; the message may be empty.
TS_DECLARER_EXCEPTION_SERIALISABLE(EArgumentInvalide, EExceptionSerialisable);

// An operation that cannot be applied in the present state (also a service
// method declared but not carried out: LeverOperationNonApplicable).
TS_DECLARER_EXCEPTION_SERIALISABLE(EOperationNonApplicable, EExceptionSerialisable);

// A step of a compound operation was refused.
TS_DECLARER_EXCEPTION_SERIALISABLE(EEtapeRefusee, EOperationNonApplicable);

// An internal inconsistency.
TS_DECLARER_EXCEPTION_SERIALISABLE(EErreurAnormale, EExceptionSerialisable);

// An arrangement refused because of public-holiday weeks, which it carries.
class EAmenagementDomaineFerie : public EOperationNonApplicable {
 public:
  TS_CLASSE_EXCEPTION(EAmenagementDomaineFerie, EOperationNonApplicable)
  explicit EAmenagementDomaineFerie(UString AMessage = {})
      : EOperationNonApplicable(std::move(AMessage)) {}
  // The message AMsg; the weeks of ADomaineConflit.
  static EAmenagementDomaineFerie CreateAvecDomaine(const TypeDomaine& ADomaineConflit,
                                                    UString AMsg);
  TypeDomaine DomaineConflit() const { return TypeDomaine(FSemainesConflit); }

  // The message, then the weeks (7 bytes).
  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;

 private:
  TypeDomaineHebdomadaire FSemainesConflit;
};

// An article whose references are invalid; carries the class of its table.
class EContenuArticleAvecRefInvalide : public EExceptionSerialisable {
 public:
  TS_CLASSE_EXCEPTION(EContenuArticleAvecRefInvalide, EExceptionSerialisable)
  // Message only (the exception rebuilt on the other side).
  explicit EContenuArticleAvecRefInvalide(UString AMessage = {})
      : EExceptionSerialisable(std::move(AMessage)) {}
  // "Article <class of ATableXi> spécifié avec références invalides".
  explicit EContenuArticleAvecRefInvalide(const TCustomXi* ATableXi);
  const TClasse* ClasseXi() const { return FClasseXi; }

  // The message, then the table's class as a class reference. A class read
  // must be a table's: any other is a read error.
  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;

 protected:
  const TClasse* FClasseXi = nullptr;
};

// A reference to an article that does not exist: the table's class and the
// number.
class EReferenceInvalide : public EExceptionSerialisable {
 public:
  TS_CLASSE_EXCEPTION(EReferenceInvalide, EExceptionSerialisable)
  // Message only; Numero 0.
  explicit EReferenceInvalide(UString AMessage = {})
      : EExceptionSerialisable(std::move(AMessage)) {}
  // "Référence <class> <number> invalide lors de : <APrefixe>" (the operation
  // in progress).
  EReferenceInvalide(const TCustomXi* ATableXi, uint32_t ANumero, UStringView APrefixe);
  const TClasse* ClasseXi() const { return FClasseXi; }
  uint32_t Numero() const { return FNumero; }

  // The message, the table's class (a class reference), then the number
  // (Cardinal).
  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;

 private:
  const TClasse* FClasseXi = nullptr;
  uint32_t FNumero = 0;
};

}  // namespace tessaron
