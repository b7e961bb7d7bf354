// The external-file configuration of a school base: which kinds of external
// file exist and their folders, and the instanciator through which the
// external-files table creates it. The school base supplies the concrete
// instanciator; tests supply their own.
#pragma once

#include <cstdint>

#include "foundation/objets/ObjetInterfacable.h"
#include "school/model/settings/Type_GestionFichiersExternes.h"
#include "valeurs/AssociationCardinalObjet.h"

namespace tessaron {

struct IConfigurationFichierExterne : public virtual IInterface {
  TS_INTERFACE(IConfigurationFichierExterne, "{7593656A-2E11-4115-8FCD-9F8E02B1C904}");
  // The folders of kind AGenre, owned by the configuration; nil for a kind
  // that it does not hold.
  virtual TInfosGenreFichierExterne* InfosGenre(uint32_t AGenre) = 0;
  // Every kind's information by kind, owned by the configuration.
  virtual TAssociationCardinalObjet* InfosGenres() = 0;
  // Fills the information of every kind from the base's folder.
  virtual void Initialiser(const UString& ARepertoireBase) = 0;
  // The folder of the files of transactions in progress.
  virtual UString RepertoireTransaction() = 0;
};

struct IInstanciateurConfigurationFichierExterne : public virtual IInterface {
  TS_INTERFACE(IInstanciateurConfigurationFichierExterne, "{BF224183-B29F-4592-982E-F0E8ED7E8698}");
  // A new configuration, not yet initialised.
  virtual IPtr<IConfigurationFichierExterne> Instancier() = 0;
};

// The instanciator of a base: keeps the base object (not counted: the base
// outlives its tables); Instancier belongs to the concrete class.
class TInstanciateurConfigurationFichierExterne
    : public TObjetInterfacable,
      public virtual IInstanciateurConfigurationFichierExterne {
 public:
  TS_CLASSE(TInstanciateurConfigurationFichierExterne, TObjetInterfacable)
  TS_INTERFACES(IInstanciateurConfigurationFichierExterne)
  explicit TInstanciateurConfigurationFichierExterne(TObjetInterfacable* ABase,
                                                     bool ALibererSurDerniereReference = true)
      : TObjetInterfacable(ALibererSurDerniereReference), FBase(ABase) {}
  TObjetInterfacable* Base() const { return FBase; }

 private:
  TObjetInterfacable* FBase;
};

}  // namespace tessaron
