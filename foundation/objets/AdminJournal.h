// The administration journal as the foundation sees it: its interface and its
// accessor in the service locator. The journal itself belongs to the server.
#pragma once

#include <vector>

#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

struct IAdminJournalEvenement : public virtual IInterface {
  TS_INTERFACE(IAdminJournalEvenement, "{24A6FF4A-5EB8-4B68-8A9A-7972CABB2CAF}");
  // Records an event: category ("HIST", "TRACE"), status (0 information, 2 failure), message.
  virtual void AjouterEvenement(const UString& ACategorie, int32_t AStatut,
                                const UString& AMessage) = 0;
  // Records an event whose message is the object's text and which carries the object.
  virtual void AjouterEvenementObjet(const UString& ACategorie, int32_t AStatut,
                                     const IPtr<IInterface>& AObjet) = 0;
  // The XML text of the journal of those categories (0 = current journal).
  virtual UString GetJournalXML(const std::vector<UString>& ACategories,
                                int32_t AIndiceJournal) = 0;
  // The same journal as an element (XML text of the element).
  virtual UString GetJournal(const std::vector<UString>& ACategories, int32_t AIndiceJournal) = 0;
  // "<*" + text + "*>": marks a file name inside a message.
  virtual UString MarquerTexte(const UString& ATexte) = 0;
};

// The journal registered in the service locator; nil before registration,
// after removal, or off the main thread.
IPtr<IAdminJournalEvenement> GetAdminJournalEvenement();

}  // namespace tessaron
