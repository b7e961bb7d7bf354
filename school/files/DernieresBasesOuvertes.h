// The last opened bases: the paths of the base files that the server last
// read or saved under a new name, most recent first, kept in the application
// settings (section "DernieresBasesLues") between runs, relative to the data
// root when under it (absolute paths of older files are read as such). One
// instance lives in the server process, registered in the service locator
// under IGestionDernieresBasesOuvertes; the file-information and base-file
// administration services read it. Used from the main thread.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/services/InvocateurMultiple.h"
#include "service/application/PersistanceParametresApplicatif.h"

namespace tessaron {

enum TypeEvenementBasesOuvertes : uint8_t { evt_ChangementOrdre, evt_ChangementNbBases };

using TEvenementBasesOuvertes = TPtrMethode<TypeEvenementBasesOuvertes>;
using IInvocateurMultipleBasesOuvertes = IInvocateurMultiple<TEvenementBasesOuvertes>;

struct IGestionDernieresBasesOuvertes : public virtual IInterface {
  TS_INTERFACE(IGestionDernieresBasesOuvertes, "{3B41BAAA-565D-4993-88D8-17DA76E853AB}");
  // The number of paths to show.
  virtual int32_t GetNbMaxBasesVisibles() = 0;
  // Sets the number to show to the smaller of ANombre and the number kept,
  // saves, then notifies evt_ChangementNbBases.
  virtual void SetNbMaxBasesVisibles(int32_t ANombre) = 0;
  // The number of paths kept at most.
  virtual int32_t GetNbBasesMemorisees() = 0;
  // The number of paths in the list now.
  virtual int32_t GetNbBases() = 0;
  // The path at AIndice (0: the most recent); empty outside the list.
  virtual void GetBase(int32_t AIndice, UString& AChemin) = 0;
  // The multi-invoker on which TEvenementBasesOuvertes subscribe.
  virtual void GetEvenements(IPtr<IInvocateurMultipleBasesOuvertes>& AInvocateur) = 0;
  // Puts the path first (AAjouter) or removes it (paths compare exactly);
  // saves and notifies evt_ChangementOrdre in every case.
  virtual void AjouterOuSupprimerBase(const UString& AChemin, bool AAjouter) = 0;
};

class TGestionDernieresBasesOuvertes : public TObjetInterfacable,
                                       public virtual IGestionDernieresBasesOuvertes {
 public:
  TS_CLASSE(TGestionDernieresBasesOuvertes, TObjetInterfacable)
  TS_INTERFACES(IGestionDernieresBasesOuvertes)
  // Keeps at most ANbMaxBasesMemorisees paths (1 to 99) and loads the list
  // from AParametres; without settings nothing is read or saved. Errors of
  // the settings pass to the caller.
  TGestionDernieresBasesOuvertes(IPtr<IPersistanceParametresApplicatif> AParametres,
                                 int32_t ANbMaxBasesMemorisees);

  int32_t GetNbMaxBasesVisibles() override { return FNbMaxBasesVisibles; }
  void SetNbMaxBasesVisibles(int32_t ANombre) override;
  int32_t GetNbBasesMemorisees() override { return FNbMaxBasesMemorisees; }
  int32_t GetNbBases() override { return static_cast<int32_t>(FBases.size()); }
  void GetBase(int32_t AIndice, UString& AChemin) override;
  void GetEvenements(IPtr<IInvocateurMultipleBasesOuvertes>& AInvocateur) override {
    AInvocateur = FEvenements;
  }
  void AjouterOuSupprimerBase(const UString& AChemin, bool AAjouter) override;

 private:
  void ChargerDernieresBases();
  void EnregistrerDernieresBases();
  void Notifier(TypeEvenementBasesOuvertes AEvenement);

  IPtr<IPersistanceParametresApplicatif> FParametres;
  IPtr<IInvocateurMultipleBasesOuvertes> FEvenements;
  int32_t FNbMaxBasesMemorisees;
  int32_t FNbMaxBasesVisibles = 10;
  std::vector<UString> FBases;  // 0: the most recent
};

// The instance registered in the service locator; nil when none is.
IPtr<IGestionDernieresBasesOuvertes> ExtensionGestionDernieresBasesOuvertes();

}  // namespace tessaron
