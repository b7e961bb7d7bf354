// The auxiliary bases: a school base file opened beside the base in service
// only to look into it (its parameters, its card, a copy). An auxiliary base
// is opened read-only, is never published, takes no part in the server's
// locks (plain lock counters) and words a failed opening without showing
// it. The list of open bases carries, as its extension, the provider that
// gives a fresh auxiliary instanciator to whoever makes such a base.
//
// Main thread only.
#pragma once

#include "school/files/InstanciateurBase.h"

namespace tessaron {

class TBaseXiSco;
struct IListeNetBasesEtendue;

struct IFournisseurInstanciateurBaseAuxiliaire : public virtual IInterface {
  TS_INTERFACE(IFournisseurInstanciateurBaseAuxiliaire, "{E91743FE-AFAC-4B25-BD34-44DF3D9C9E0A}");
  // A new auxiliary instanciator at every call; held while its base is used.
  virtual void CreerInstanciateurBaseAuxiliaire(IPtr<IInstanciateurBase>& AInstanciateur) = 0;
};

// The school instanciator of auxiliary bases: created with publication off.
// Compared with the base in service, a base it makes has no minimal-stream
// manager, no exclusive-mode handler, no location check, no notifier of the
// last opened bases, no journal of absence operations, no user object, no
// access controller, no automatic tasks and no origin information.
class TInstanciateurBaseAuxiliaireSco : public TCustomInstanciateurBaseNebrix {
 public:
  TS_CLASSE(TInstanciateurBaseAuxiliaireSco, TCustomInstanciateurBaseNebrix)
  TInstanciateurBaseAuxiliaireSco() : TCustomInstanciateurBaseNebrix(false) {}

  // A TBaseXiSco of number ANumeroBase and its stored base (CreerNetBase),
  // which reads with the Shift key allowed, words a failed opening through
  // a TGestionnaireResultatVerrouillageFichierAuxiliaire and has a debug
  // observer that shows exactly when the option netbase.affichageTrace is
  // set; the external-files table gets the school configuration, the school
  // base plain lock counters and an inactive processing relay. Ends with
  // ApresCreationNetBase.
  void Instancier(uint32_t ANumeroBase, TBaseXi*& ABaseXi, IPtr<TNetBase>& ANetBase) override;
  // The school services registered for a base's local proxies, created on
  // the stored base's own proxy list (which the school base uses); no
  // notification proxy and none of the server's additions.
  virtual void ApresCreationNetBase(TNetBase* ANetBase);
  // GOF_LectureSeule alone.
  void GetModesOuvertureParDefaut(TNetBase* ABase, TypeModesOuverture& AModes) override;
  // The school base's whole-base verifier (CreerVerificateurBaseSco).
  IPtr<IInterface> CreerVerifiable(TBaseXi* ABase) override;
  // An auxiliary base is never published.
  void PublierApresLecture(TNetBase*) override {}
  void DepublierSiPubliee(TNetBase*) override {}

 protected:
  // No interlocutor: publishing declares nothing.
  IPtr<ICiblePublicationBase> GetCiblePublication() override { return nullptr; }
  // The school's stored base over ABaseXi (a TNetBaseSco), of this
  // personalisation; its program version is the running application's.
  virtual IPtr<TNetBase> CreerNetBase(uint32_t ANumeroBase, TBaseXiSco* ABaseXi);
};

class TFournisseurInstanciateurBaseAuxiliaireSco
    : public TObjetInterfacable,
      public virtual IFournisseurInstanciateurBaseAuxiliaire {
 public:
  TS_CLASSE(TFournisseurInstanciateurBaseAuxiliaireSco, TObjetInterfacable)
  TS_INTERFACES(IFournisseurInstanciateurBaseAuxiliaire)
  TFournisseurInstanciateurBaseAuxiliaireSco() : TObjetInterfacable(true) {}
  void CreerInstanciateurBaseAuxiliaire(IPtr<IInstanciateurBase>& AInstanciateur) override;
};

// Attaches AFournisseur to the list of open bases as its extension; false
// when the list takes no extension or has a provider already.
bool AttacherFournisseurInstanciateurBaseAuxiliaire(
    IListeNetBasesEtendue* AListe,
    const IPtr<IFournisseurInstanciateurBaseAuxiliaire>& AFournisseur);

// A fresh auxiliary instanciator from the provider of the list of open bases
// registered in the service locator. Raises EInvalidOperation when there is
// no list or it has no provider.
IPtr<IInstanciateurBase> InstanciateurBaseAuxiliaire();

}  // namespace tessaron
