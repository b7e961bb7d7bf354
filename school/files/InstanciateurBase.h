// The base instanciators: the objects that customise a stored base (its
// serialisation context, file container, opening modes, work session,
// formatter list, patcher list) and publish one base at a time to the
// services that serve it. TCustomInstanciateurBase gives every hook its
// default over TPersonnalisationNetBase and implements the publication;
// TCustomInstanciateurBaseNebrix adds the school base's container,
// formatter list, patcher list, parameter blocks and post-read converters.
// The server's instanciators derive from them and build the bases
// (Instancier).
//
// The main thread only: a published base is the one the server serves.
#pragma once

#include <cstdint>

#include "database/NetBase.h"

namespace tessaron {

class TListeProxiesServicesInvocables;

// The side that serves the published base: it receives the base's list of
// invocable service proxies and its serialisation context, and gives the
// list back when the base is withdrawn.
struct ICiblePublicationBase : public virtual IInterface {
  TS_INTERFACE(ICiblePublicationBase, "{8E4C1B7A-3F25-4D9E-A6B0-5C7D2E9F1A43}");
  virtual void RecevoirListeProxies(TListeProxiesServicesInvocables* AListe) = 0;
  virtual void RendreListeProxies(TListeProxiesServicesInvocables* AListe) = 0;
  // Nil when the base is withdrawn.
  virtual void SetContexteSerialisation(const IPtr<IContexteSerialisation>& AContexte) = 0;
};

struct IInstanciateurBase : public virtual IInterface {
  TS_INTERFACE(IInstanciateurBase, "{306B57BD-4EEB-472F-A0ED-86CC50A73444}");
  // Builds the base of number ANumeroBase: its in-memory base (owned by the
  // caller, freed with Detruire after the stored base) and its stored base.
  virtual void Instancier(uint32_t ANumeroBase, TBaseXi*& ABaseXi, IPtr<TNetBase>& ANetBase) = 0;
  virtual TNetBase* GetNetBasePubliee() = 0;
  // Publishes ANetBase, or withdraws the published base when nil. Raises
  // "Impossible de publier deux bases" when another base is published.
  virtual void Publier(TNetBase* ANetBase) = 0;
};

class TCustomInstanciateurBase : public TPersonnalisationNetBase,
                                 public virtual IInstanciateurBase {
 public:
  TS_CLASSE(TCustomInstanciateurBase, TPersonnalisationNetBase)
  TS_INTERFACES(IInstanciateurBase)
  // AAvecProxies: publishing a base also hands over its proxy list.
  explicit TCustomInstanciateurBase(bool AAvecProxies);

  // --- IInstanciateurBase.
  TNetBase* GetNetBasePubliee() override { return FNetBasePubliee; }
  void Publier(TNetBase* ANetBase) override;

  // --- The hooks of the stored base.
  // A TContexteSerialisationNetBase over the base.
  void CreerContexteSerialisation(TNetBase* ABase,
                                  IPtr<IContexteSerialisation>& AContexte) override;
  // Publishes the base at the end of a reading, unless it was created
  // with its no-publication marker.
  void PublierBase(TNetBase* ABase) override { PublierApresLecture(ABase); }
  // Withdraws the publication when ABase is the published base.
  void DepublierBase(TNetBase* ABase) override { DepublierSiPubliee(ABase); }

  virtual void PublierApresLecture(TNetBase* ABase);
  virtual void DepublierSiPubliee(TNetBase* ABase);

 protected:
  // The side that serves the published base; none: publishing only
  // records the base.
  virtual IPtr<ICiblePublicationBase> GetCiblePublication() = 0;
  bool AvecProxies() const { return FAvecProxies; }

 private:
  bool FAvecProxies;
  TNetBase* FNetBasePubliee = nullptr;
};

// The base-file container of a school base.
IPtr<IFichierNetBase> CreerFichierBaseSco(TNetBase* ANetBase);

// The version recorded in the stored base's file, empty when its first
// three numbers are 0 (missing numbers counted as 0).
TypeVersion VersionFichierPourPatcheurs(TNetBase* ANetBase);

class TCustomInstanciateurBaseNebrix : public TCustomInstanciateurBase {
 public:
  TS_CLASSE(TCustomInstanciateurBaseNebrix, TCustomInstanciateurBase)
  using TCustomInstanciateurBase::TCustomInstanciateurBase;

  // The school base's container (CreerFichierBaseSco).
  void CreerFichierNetBase(TNetBase* ABase, IPtr<IFichierNetBase>& AFichier) override;
  // The list of CreerListeFormatters, made once; the inherited list while
  // it gives none.
  void GetListeNetFormatterClass(IPtr<IListeNetFormatterClass>& AListe) override;
  // With AvecPatcheurs, a TListePatcheursNetBaseNebrix over the in-memory
  // base, the stored base's product and the file's version; else none.
  void GetListePatcheurs(TNetBase* ABase, IPtr<IListePatcheursNetBase>& AListe) override;
  // Once the stored base is emptied (after it took the version of the file
  // being read, or the program's for a new base): InstancierDonneesSco.
  void ApresVider(TNetBase* ABase) override { InstancierDonneesSco(ABase); }
  void ApresInstancierNetDonnees(TNetBase* ABase) override { InstancierDonneesSco(ABase); }

  // Gives a school stored base (its in-memory base a TBaseXiSco) its
  // "PARAMBASE" when it has none and its version is set, and, while it
  // holds a converter dictionary, the school's post-read converters for
  // its file's product and version unless they are registered already.
  // Calling it again changes nothing. A TNetBaseSco does all this itself:
  // nothing then.
  void InstancierDonneesSco(TNetBase* ABase);

 protected:
  virtual bool AvecPatcheurs() { return true; }
  // The formatter classes of the school's base files: the current one and
  // the readers of older files (TListeNetFormatterClassSco).
  virtual IPtr<IListeNetFormatterClass> CreerListeFormatters();

 private:
  IPtr<IListeNetFormatterClass> FListeFormatters;
  bool FListeFormattersCreee = false;
};

}  // namespace tessaron
