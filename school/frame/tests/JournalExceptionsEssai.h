// An exception journal for the tests, registered for the life of the object
// in the service locator in place of the server's: each entry written, by
// context, class and message (EcrireMessage leaves the class empty).
#pragma once

#include <string>
#include <vector>

#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "journal/JournalException.h"

namespace tessaron {

class TJournalExceptionsEssai : public TObjetInterfacable, public virtual IJournalException {
 public:
  TS_CLASSE(TJournalExceptionsEssai, TObjetInterfacable)
  TS_INTERFACES(IJournalException)

  struct TEntree {
    std::string Contexte;
    std::string Classe;
    std::string Message;
    bool operator==(const TEntree&) const = default;
  };

  TJournalExceptionsEssai() : TObjetInterfacable(true) {}
  void EcrireException(const UString& ANomClasse, const UString& AMessage, const UString& AContexte,
                       uint32_t) override {
    Entrees.push_back({VersUtf8(AContexte), VersUtf8(ANomClasse), VersUtf8(AMessage)});
  }
  void EcrireMessage(const UString& AContexte, const UString& AMessage) override {
    Entrees.push_back({VersUtf8(AContexte), std::string(), VersUtf8(AMessage)});
  }

  std::vector<TEntree> Entrees;
};

// The journal above, registered while the object lives.
class TJournalExceptionsInscrit {
 public:
  TJournalExceptionsInscrit()
      : FJournal(Nouveau<TJournalExceptionsEssai>()),
        FInscription(IJournalException::IID, IPtr<IInterface>(FJournal)) {}
  std::vector<TJournalExceptionsEssai::TEntree>& Entrees() { return FJournal->Entrees; }

 private:
  IPtr<TJournalExceptionsEssai> FJournal;
  TInscriptionExtensions FInscription;
};

}  // namespace tessaron
