// The start-up base of the server: whether a base is loaded at start-up and
// its path, kept in the application settings (element
// "ParametresBaseDemarrage") and following the server's base by themselves
// (a base loaded at rank 0, or saved there under a new name, becomes the
// remembered path). Also the exceptions that the base-file operations raise
// and that the SOAP administration turns into faults.
//
// Main thread only.
#pragma once

#include <memory>

#include "foundation/noyau/TypesNumeriques.h"
#include "foundation/serialisation/Resultat.h"
#include "school/files/ListeNetBases.h"
#include "service/application/PersistanceParametresApplicatif.h"

namespace tessaron {

struct IGestionBaseDemarrageServeur : public virtual IInterface {
  TS_INTERFACE(IGestionBaseDemarrageServeur, "{9F8147BC-A583-42BF-9209-CFBB12CDE5E9}");
  virtual bool GetChargementBase() = 0;
  // A different value is stored and written (Ecrire); an equal one changes nothing.
  virtual void SetChargementBase(bool AValeur) = 0;
  virtual void GetNomBase(UString& ANomBase) = 0;
  // A different path (compared exactly, case included) is stored and
  // written; an equal one changes nothing.
  virtual void SetNomBase(const UString& ANomBase) = 0;
  // Reads both settings; a missing or malformed element keeps the values.
  // A path relative to the data root is read as lying under it.
  virtual void Lire() = 0;
  // Replaces the element by one holding both settings, as the root's last
  // child, and saves the settings. A base under the data root is written
  // relative to it.
  virtual void Ecrire() = 0;
};

class TImplGestionBaseDemarrageServeur : public TObjetInterfacable,
                                         public virtual IGestionBaseDemarrageServeur {
 public:
  TS_CLASSE(TImplGestionBaseDemarrageServeur, TObjetInterfacable)
  TS_INTERFACES(IGestionBaseDemarrageServeur)
  // Follows the base of rank 0 of AListe. Raises Exception "Mauvais ordre
  // d'initialisation" without list. Without settings nothing is read or written.
  TImplGestionBaseDemarrageServeur(IPtr<IPersistanceParametresApplicatif> AParametres,
                                   IPtr<IListeNetBasesEtendue> AListe);
  ~TImplGestionBaseDemarrageServeur() override;

  bool GetChargementBase() override { return FChargementBase; }
  void SetChargementBase(bool AValeur) override;
  void GetNomBase(UString& ANomBase) override { ANomBase = FNomBase; }
  void SetNomBase(const UString& ANomBase) override;
  // A base to load that lies outside the data root is said on standard
  // error and in the administration journal.
  void Lire() override;
  void Ecrire() override;

 private:
  void SurEvenementNetBase(TNetBase* ABase, TypeEvenementNetBase AEvenement);

  bool FChargementBase = false;
  UString FNomBase;
  IPtr<IPersistanceParametresApplicatif> FParametres;
  std::unique_ptr<TAbonneurEvenementListeNetBase> FAbonneur;
};

// The instance registered in the service locator; nil when none.
IPtr<IGestionBaseDemarrageServeur> ExtensionGestionBaseDemarrageServeur();

// A file that exists already, with its last write time.
class TExceptionFichierExistant : public EExceptionSerialisable {
 public:
  TS_CLASSE_EXCEPTION(TExceptionFichierExistant, EExceptionSerialisable)
  explicit TExceptionFichierExistant(UString AMessage = {}, TDateTime ADateFichier = 0)
      : EExceptionSerialisable(std::move(AMessage)), FDateFichier(ADateFichier) {}
  TDateTime DateFichier() const { return FDateFichier; }
  // The message, then the date as an 8-byte real.
  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;

 private:
  TDateTime FDateFichier;
};

// No base is loaded where a published one is needed.
class TExceptionBasePublieeNonChargee : public Exception {
 public:
  TExceptionBasePublieeNonChargee(UString AMessage, UString ACodeErreur)
      : Exception(std::move(AMessage)), FCodeErreur(std::move(ACodeErreur)) {}
  const UString& CodeErreur() const { return FCodeErreur; }
  const char16_t* NomClasse() const noexcept override { return u"TExceptionBasePublieeNonChargee"; }

 private:
  UString FCodeErreur;
};

// The next year is prepared on a base without grades nor appreciations.
class TExceptionPreparationAnneeSuivanteSurBaseVide : public EExceptionSerialisable {
 public:
  TS_CLASSE_EXCEPTION(TExceptionPreparationAnneeSuivanteSurBaseVide, EExceptionSerialisable)
  TExceptionPreparationAnneeSuivanteSurBaseVide() : EExceptionSerialisable(UString()) {}
};

}  // namespace tessaron
