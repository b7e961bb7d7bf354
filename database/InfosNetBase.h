// IInfosNetBase: what a stored base tells about itself to the stored data it
// owns (its versions, its state set, its number, its flags). A stored datum
// takes this view from its owner when the owner has it.
#pragma once

#include <cstdint>

#include "foundation/ObjetInterfacable.h"
#include "foundation/TypeVersion.h"

namespace tessaron {

struct IInfosNetBase : public virtual IInterface {
  TS_INTERFACE(IInfosNetBase, "{21D37BB4-E6E1-4725-A068-48BD8F5B9CF1}");
  // The second product byte of the base.
  virtual uint8_t GetProduitSecondaire() = 0;
  // The version read from the file.
  virtual TypeVersion GetVersionFichier() = 0;
  // The version of the stored forms in memory.
  virtual TypeVersion GetVersion() = 0;
  // The version of the running program.
  virtual TypeVersion GetVersionProgramme() = 0;
  // The 32-bit state set: state n is bit n.
  virtual uint32_t GetEtats() = 0;
  virtual int32_t GetNumeroBase() = 0;
  // State 11 without state 12: a partial stream read.
  virtual bool EstLectureFluxPartielle() = 0;
  // Flag bit 0, free for the callers.
  virtual bool GetDrapeau0() = 0;
  // Flag bit 1: a new base counts as an example base.
  virtual bool GetBaseCommeExemple() = 0;
  virtual void SetDrapeau0(bool AValeur) = 0;
  virtual void SetBaseCommeExemple(bool AValeur) = 0;
};

}  // namespace tessaron
