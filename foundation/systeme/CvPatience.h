// How a long operation reports its progress and learns that the user
// interrupted it. The console's wait screen implements IProgression; lower
// layers (folder copies, archives) only receive one, possibly nil.
#pragma once

#include <cstdint>

#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TCvPatienceOption {
  CvPOAvecInterruption,
  CvPOInfinie,
  CvPODecroissant,
  CvPOInfoSecondaire,
  CvPOPourcentageProgression,
  CvPOChiffreProgression,
  CvPOAfficherRestant,
  CvPOForcerProcessMessage
};
TS_DECRIRE_ENUM(TCvPatienceOption, CvPOAvecInterruption, CvPOInfinie, CvPODecroissant,
                CvPOInfoSecondaire, CvPOPourcentageProgression, CvPOChiffreProgression,
                CvPOAfficherRestant, CvPOForcerProcessMessage)
using TCvPatienceOptions = TEnsemble<TCvPatienceOption, 0, 7>;
// The same set under the name that service declarations (.itf) take as a value.
using TypeOptionsCvPatience = TCvPatienceOptions;

struct IProgression : public virtual IInterface {
  TS_INTERFACE(IProgression, "{6690DAC9-3298-4B0B-85A8-3BD4688EC613}");
  virtual bool EstInterrompu() = 0;
  virtual void SetChangeTitre(const UString& ATitre) = 0;
  virtual void SetTexteInfoProgression(const UString& ATexte) = 0;
  virtual uint32_t GetValeur() = 0;
  virtual void SetValeur(uint32_t AValeur) = 0;
  virtual uint32_t GetValeurMin() = 0;
  virtual void SetValeurMin(uint32_t AValeur) = 0;
  virtual uint32_t GetValeurMax() = 0;
  virtual void SetValeurMax(uint32_t AValeur) = 0;
  virtual void Progresser(uint32_t ADelta) = 0;
  virtual void SetOptions(TCvPatienceOptions AOptions) = 0;
  virtual TCvPatienceOptions GetOptions() = 0;
  virtual bool EstVisible() = 0;
  virtual void Afficher() = 0;
  virtual void Masquer() = 0;
};

}  // namespace tessaron
