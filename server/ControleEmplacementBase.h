// The check of a served base's location: before the data server goes live
// with the location check asked, a base lying on a removable disk or a
// remote file system is refused (EErreurMiseEnServiceEmplacementBaseInaproprie,
// with the base's path and the mount point that holds it). The check joins
// the application-state controller when made and leaves it when its base is
// destroyed.
//
// Main thread only.
#pragma once

#include "database/NetBase.h"
#include "foundation/noyau/ChainesRessources.h"
#include "protocol/ControleEtatApplication.h"

namespace tessaron {

class ISondeDisque;

TS_RESOURCESTRING(RS_BaseEnServiceSurDisqueAmovible,
                  u"La base en service \"%s\" est enregistrée sur le disque amovible %s.");
TS_RESOURCESTRING(RS_BaseEnServiceSurLecteurDistant,
                  u"La base en service \"%s\" est enregistrée sur le lecteur distant %s.");
TS_RESOURCESTRING(RS_ConseilBaseSurDisqueLocal,
                  u"Pour une utilisation optimale de %s il est conseillé de l'enregistrer sur un "
                  u"disque local du poste abritant le serveur.");

class TControleEmplacementBase : public TObjetInterfacable,
                                 public virtual IControleEtatApplication {
 public:
  TS_CLASSE(TControleEmplacementBase, TObjetInterfacable)
  TS_INTERFACES(IControleEtatApplication)
  // Made with CreerNonCompte: registers itself in the base's dictionary
  // (which frees it) and follows ANetBase's events. AControleur may be nil
  // (no check is run then); ASonde (not owned, nil: the machine's) tells
  // the disk's kind and mount point.
  TControleEmplacementBase(IPtr<IControleurEtatApplication> AControleur, TNetBase* ANetBase,
                           ISondeDisque* ASonde = nullptr);
  void AfterConstruction() override;

  // With AContexte.VerifierEmplacementBase and an open base: raises for a
  // removable disk (not a network drive) or a remote one (a network drive).
  void ControlerAvantActivation(const TypeContexteActivation& AContexte) override;

  // Nil once the base is destroyed.
  TNetBase* NetBase() const { return FNetBase; }

 protected:
  void BeforeDestruction() override;

 private:
  void SurEvenementNetBase(TNetBase* ABase, TypeEvenementNetBase AEvenement);
  // Stops following the base.
  void Detacher();

  IPtr<IControleurEtatApplication> FControleur;
  TNetBase* FNetBase;
  ISondeDisque* FSonde;
  bool FAbonne = false;
};

}  // namespace tessaron
