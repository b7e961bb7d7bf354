// The providers of statistics logs of a hosted server, and the list that
// copies each provider's log of the day before into a target folder
// ("<target>/<sub-folder of the list>/<folder of the provider>/"), tracing
// what it does in the trace "StatsHebergement" (file
// "StatsHebergement.trace" of the application's data folder, at the level
// that the key store gives that trace). A provider that fails is recorded in
// the event journals and in the trace; the others are still copied, and
// nothing is raised to the caller. Used from the main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

class TTraceSimple;

struct IFournisseurLogStatistiques : public virtual IInterface {
  TS_INTERFACE(IFournisseurLogStatistiques, "{76411F22-03DC-4CE1-8D39-2141019E10C4}");
  // The path of the provider's log of the day before.
  virtual UString GetCheminLogHier() = 0;
  // The name of the provider's folder under the target.
  virtual UString GetSousRepertoire() = 0;
};

struct IListeFournisseurLogStatistiques : public virtual IInterface {
  TS_INTERFACE(IListeFournisseurLogStatistiques, "{A2D4CB89-ACFD-4F6E-A89B-395F5DD6DA79}");
  virtual void AjouterFournisseur(const IPtr<IFournisseurLogStatistiques>& AFournisseur) = 0;
  virtual void EnleverFournisseur(const IPtr<IFournisseurLogStatistiques>& AFournisseur) = 0;
  virtual int32_t GetNombreFournisseurs() = 0;
  // Nil when AIndice is out of range.
  virtual IPtr<IFournisseurLogStatistiques> GetFournisseur(int32_t AIndice) = 0;
  // Copies each provider's log of the day before under ARepertoireCible.
  virtual void TransfererLogHier(const UString& ARepertoireCible) = 0;
};

class TListeFournisseurLogStatistiques : public TObjetInterfacable,
                                         public virtual IListeFournisseurLogStatistiques {
 public:
  TS_CLASSE(TListeFournisseurLogStatistiques, TObjetInterfacable)
  TS_INTERFACES(IListeFournisseurLogStatistiques)
  // ARepertoireDonnees: the application's data folder (which holds the
  // trace file); ASousRepertoire: the list's folder under every target.
  TListeFournisseurLogStatistiques(const UString& ARepertoireDonnees, UString ASousRepertoire);
  ~TListeFournisseurLogStatistiques() override;

  void AjouterFournisseur(const IPtr<IFournisseurLogStatistiques>& AFournisseur) override;
  void EnleverFournisseur(const IPtr<IFournisseurLogStatistiques>& AFournisseur) override;
  int32_t GetNombreFournisseurs() override { return static_cast<int32_t>(FFournisseurs.size()); }
  IPtr<IFournisseurLogStatistiques> GetFournisseur(int32_t AIndice) override;
  void TransfererLogHier(const UString& ARepertoireCible) override;

 private:
  void Tracer(const UString& ATexte);
  // The copy of one provider's log: empty when done, else the error's text.
  UString TransfererLogHierDe(IFournisseurLogStatistiques& AFournisseur,
                              const UString& ARepertoireCible);

  std::vector<IPtr<IFournisseurLogStatistiques>> FFournisseurs;
  UString FSousRepertoire;
  std::unique_ptr<TTraceSimple> FTrace;
};

// The list registered in the service locator; nil when none.
IPtr<IListeFournisseurLogStatistiques> GetListeFournisseurLogStatistiques();

}  // namespace tessaron
