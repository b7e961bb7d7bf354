// The configuration retriever: each year's version of the server starts with
// no settings of its own and takes over those of the most recent earlier
// version. Every save of the main settings file is copied as this version's
// model ("<major>-<minor, width 2>.mxcfg", "24- 0.mxcfg") in the folder
// "Modeles" shared by all versions; an element missing from the settings is
// read from the newest model of an earlier version.
//
// The models hold the settings whole, encrypted messaging credentials
// included: the folder is 0700 (0770 when it goes to the administrators
// group), each model 0600, written beside and renamed. Without application
// information there is no models folder: no model is read or written.
//
// Given by the server's start to the main settings persistence
// (service/application/PersistanceParametresApplicatif.h). Nothing raises out of it.
#pragma once

#include "foundation/serialisation/InformationApplication.h"
#include "service/application/PersistanceParametresApplicatif.h"

namespace tessaron {

class TRecuperateurConfiguration : public TObjetInterfacable,
                                   public virtual IRecuperateurConfiguration {
 public:
  TS_CLASSE(TRecuperateurConfiguration, TObjetInterfacable)
  TS_INTERFACES(IRecuperateurConfiguration)
  // Keeps the information and moves the models left in the former folder
  // (the product's data folder) to the models folder.
  explicit TRecuperateurConfiguration(IPtr<IInformationApplication> AInformation);

  void SauverModele(const TDocumentXML& ADocument) override;
  bool ChargerModele(TDocumentXML& ADocument) override;

  // The models folder with its trailing separator, created when missing;
  // empty without application information or when it cannot be made.
  virtual UString GetRepertoireModeles();
  // This version's model file; empty when there is no models folder.
  virtual UString GetNomFichierModele();
  // The newest model of a version before this one; false when none (a
  // model of this very version is never chosen).
  virtual bool ChercherModele(UString& ANomFichier);

 private:
  void DeplacerAnciensModeles();
  IPtr<IInformationApplication> FInformation;
};

}  // namespace tessaron
