// The least journals of the server: the administration journal, the event
// journals and the exception journal append one dated line per entry to a
// file of the folder "Journaux/" of the data folder ("Administration.log",
// "Evenements.log", "Exceptions.log").
// Reading them back is not available in this version (EExceptionNonDisponible).
// Writing never raises: an entry that cannot be written is lost.
#pragma once

#include "foundation/objets/AdminJournal.h"
#include "foundation/objets/JournauxEvenements.h"

namespace tessaron {

// Appends "yyyy-mm-dd hh:mm:ss" and the fields, separated by tabs, to
// AFichier (created with mode 0600, its folder 0700); a tab, a line break or
// a "\" inside a field is written "\t", "\n", "\r" or "\\", so that one
// entry is always one line.
void AjouterLigneJournal(const UString& AFichier, std::initializer_list<UString> AChamps);

class TJournalAdminServeur : public TObjetInterfacable, public virtual IAdminJournalEvenement {
 public:
  TS_CLASSE(TJournalAdminServeur, TObjetInterfacable)
  TS_INTERFACES(IAdminJournalEvenement)
  // ARepertoireDonnees ends with "/".
  explicit TJournalAdminServeur(const UString& ARepertoireDonnees);
  void AjouterEvenement(const UString& ACategorie, int32_t AStatut,
                        const UString& AMessage) override;
  void AjouterEvenementObjet(const UString& ACategorie, int32_t AStatut,
                             const IPtr<IInterface>& AObjet) override;
  UString GetJournalXML(const std::vector<UString>& ACategories, int32_t AIndiceJournal) override;
  UString GetJournal(const std::vector<UString>& ACategories, int32_t AIndiceJournal) override;
  UString MarquerTexte(const UString& ATexte) override { return u"<*" + ATexte + u"*>"; }
  const UString& Fichier() const { return FFichier; }

 private:
  UString FFichier;
};

class TJournauxServeur : public TObjetInterfacable, public virtual IJournauxEvenements {
 public:
  TS_CLASSE(TJournauxServeur, TObjetInterfacable)
  TS_INTERFACES(IJournauxEvenements)
  explicit TJournauxServeur(const UString& ARepertoireDonnees);
  void AjouterEvenement(const UString& ACategorie, const UString& ATitre, int32_t ANiveau,
                        const UString& ATexte, const UString& ATexte2) override;
  const UString& Fichier() const { return FFichier; }

 private:
  UString FFichier;
};

// The journal of the exceptions that the server catches and records.
struct IJournalException : public virtual IInterface {
  TS_INTERFACE(IJournalException, "{9E99DC7B-4BF8-40F8-926A-439D857866D3}");
  virtual void EcrireException(const UString& ANomClasse, const UString& AMessage,
                               const UString& AContexte) = 0;
  virtual void EcrireMessage(const UString& AContexte, const UString& AMessage) = 0;
};

class TJournalExceptionServeur : public TObjetInterfacable, public virtual IJournalException {
 public:
  TS_CLASSE(TJournalExceptionServeur, TObjetInterfacable)
  TS_INTERFACES(IJournalException)
  explicit TJournalExceptionServeur(const UString& ARepertoireDonnees);
  void EcrireException(const UString& ANomClasse, const UString& AMessage,
                       const UString& AContexte) override;
  void EcrireMessage(const UString& AContexte, const UString& AMessage) override;
  const UString& Fichier() const { return FFichier; }

 private:
  UString FFichier;
};

}  // namespace tessaron
