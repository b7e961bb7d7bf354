// The event journals of the server as the layers below it see them: the
// interface of one journal (IJournalEvenements), of the set of journals that
// the server registers (IJournauxEvenements) and its accessor in the service
// locator. The journals themselves live above (journal/); a process without
// them simply has none registered.
//
// An event has a category (declared beforehand, with an activation level), a
// priority text ("Informations", "Avertissement", "Anomalie",
// "SuccesSecurite", "EchecSecurite"), an information text (where it comes
// from), a detail text (the message) and a level: it is written only when its
// level does not exceed its category's activation level. Writing never raises.
#pragma once

#include <cstdint>

#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

class TStream;

// One declared category of a journal.
struct TCategorie {
  UString FIdent;
  UString FNom;
  UString FDescription;
  bool FObligatoire = false;
  int32_t FIDMessages = 0;
  uint32_t FNiveauActivation = 0;
  uint32_t FNiveauActivationMax = 0;
};

struct IJournalEvenements : public virtual IInterface {
  TS_INTERFACE(IJournalEvenements, "{91A5C639-A2D4-4767-98FE-A8B2B1262DDB}");
  virtual void EcrireEvenement(const UString& ACategorie, const UString& APriorite,
                               const UString& AInformation, const UString& ADetail,
                               uint32_t ANiveau) = 0;
  // Creates the category, replacing one of the same key.
  virtual void DeclarerCategorie(const UString& AIdent, const UString& ANom,
                                 const UString& ADescription, int32_t AIDMessages,
                                 bool AObligatoire, uint32_t ANiveauMax, uint32_t ANiveau) = 0;
  // Shows the journal to the user (here: prepares what a viewer reads).
  virtual void Afficher() = 0;
  // The category with its new level, owned by the journal; nil when the key
  // is not declared.
  virtual const TCategorie* SetNiveauActivation(const UString& AIdent, uint32_t ANiveau) = 0;
};

// A journal kept in a file.
struct IJournalEvenementsFichier : public virtual IJournalEvenements {
  TS_INTERFACE(IJournalEvenementsFichier, "{FC23CF76-43F3-4C66-A7B3-79C0F3A9FE84}");
  virtual UString GetNomFichier() = 0;
  // The open stream of the journal file (opened when needed), owned by the
  // journal; nil when it cannot be opened.
  virtual TStream* GetFlux() = 0;
  virtual int32_t GetNbSauvegardesMax() = 0;
  virtual void SetNbSauvegardesMax(int32_t ANombre) = 0;
};

// The journals of the server: slot 0 the file journal, slot 1 the system log.
// A recorder of events (a test's) implements AjouterEvenement alone: the
// other operations answer nothing by default, and EcrireEvenement goes to
// AjouterEvenement.
struct IJournauxEvenements : public virtual IInterface {
  TS_INTERFACE(IJournauxEvenements, "{1BDF5D05-4FA1-4F53-8A36-8E61D8EABA88}");
  // Creates the journals and puts them in their slots.
  virtual void Initialiser() {}
  // To each present journal whose slot is active.
  virtual void EcrireEvenement(const UString& ACategorie, const UString& APriorite,
                               const UString& AInformation, const UString& ADetail,
                               uint32_t ANiveau) {
    AjouterEvenement(ACategorie, APriorite, static_cast<int32_t>(ANiveau), ADetail, AInformation);
  }
  // To each present journal, active or not.
  virtual void DeclarerCategorie(const UString&, const UString&, const UString&, int32_t, bool,
                                 uint32_t, uint32_t) {}
  virtual void SetNiveauActivation(const UString&, uint32_t) {}
  virtual void SetJournalActif(int32_t, bool) {}
  virtual IPtr<IJournalEvenements> GetJournal(int32_t) { return nullptr; }
  // The file of that slot's journal; empty when it has none.
  virtual UString GetNomFichier(int32_t) { return {}; }
  // Its open stream, owned by the journal; nil when it has no file.
  virtual TStream* GetFlux(int32_t) { return nullptr; }
  virtual void Afficher(int32_t) {}
  // EcrireEvenement with the arguments in the callers' older order: category,
  // priority (title), level, detail (text), information (origin).
  virtual void AjouterEvenement(const UString& ACategorie, const UString& ATitre, int32_t ANiveau,
                                const UString& ATexte, const UString& ATexte2) = 0;
};

// The journals registered in the service locator; nil when none.
IPtr<IJournauxEvenements> GetJournauxEvenements();
// The same, with whether they are registered.
bool JournauxEvenementsDisponibles(IPtr<IJournauxEvenements>& AJournaux);

}  // namespace tessaron
