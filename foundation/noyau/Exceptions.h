// Root of the system's exceptions. Every failure carries its French message as
// UTF-16 text and the original name of its class, which travels with serialised
// exceptions and appears in journals.
#pragma once

#include <exception>
#include <string>

#include "foundation/noyau/Chaine.h"

namespace tessaron {

class Exception : public std::exception {
 public:
  explicit Exception(UString AMessage) : FMessage(std::move(AMessage)) {}
  Exception(const Exception&) = default;
  Exception& operator=(const Exception&) = default;
  ~Exception() override = default;

  const UString& Message() const noexcept { return FMessage; }
  void SetMessage(UString AMessage) {
    FMessage = std::move(AMessage);
    FUtf8.clear();
  }
  const char* what() const noexcept override;

  // Original class name ("EListError", "EExceptionSerialisable" ...).
  virtual const char16_t* NomClasse() const noexcept { return u"Exception"; }

 private:
  UString FMessage;
  mutable std::string FUtf8;
};

// The message of a caught exception: the system's own text, else what().
UString MessageDe(const std::exception& AException);
// The same for a held exception (std::current_exception() in a catch (...)):
// AInconnue when it is not an std::exception, or when there is none.
UString MessageDe(std::exception_ptr AException, UStringView AInconnue = {});

// The system's text of an error number (errno).
UString TexteErreurSysteme(int AErreur);

// Declares an exception class with its original name and its base.
#define TS_DECLARER_EXCEPTION(ENom, EBase)                                    \
  class ENom : public EBase {                                                 \
   public:                                                                    \
    using EBase::EBase;                                                       \
    const char16_t* NomClasse() const noexcept override { return u## #ENom; } \
  }

TS_DECLARER_EXCEPTION(EAbort, Exception);              // silent abort
TS_DECLARER_EXCEPTION(EListError, Exception);          // list and dictionary errors
TS_DECLARER_EXCEPTION(EStreamError, Exception);        // stream failures
TS_DECLARER_EXCEPTION(EReadError, EStreamError);       // "Erreur de lecture du flux"
TS_DECLARER_EXCEPTION(EWriteError, EStreamError);      // "Erreur d'écriture dans le flux"
TS_DECLARER_EXCEPTION(EConvertError, Exception);       // conversions and format strings
TS_DECLARER_EXCEPTION(ERangeError, Exception);         // values out of their type's range
TS_DECLARER_EXCEPTION(EInvalidOperation, Exception);   // operation not allowed in this state
TS_DECLARER_EXCEPTION(EInvalidCast, Exception);        // an interface or class cast that fails
TS_DECLARER_EXCEPTION(EArgumentException, Exception);  // arguments an operation cannot take
TS_DECLARER_EXCEPTION(EIntOverflow, Exception);        // integer overflow
TS_DECLARER_EXCEPTION(EZeroDivide, Exception);         // division by zero
TS_DECLARER_EXCEPTION(EInvalidOp, Exception);          // invalid floating-point operation
TS_DECLARER_EXCEPTION(EOSError, Exception);            // a platform call failed

}  // namespace tessaron
