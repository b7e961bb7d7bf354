// The list of the open bases, by rank: rank 0 holds the base that the server
// serves, other ranks auxiliary bases opened beside it. TListeNetBases
// implements the least list that the layers below know (IListeNetBases,
// service/ListeNetBases.h) and its extension here; it is registered once,
// under IListeNetBases. Each rank holds the
// pair of an in-memory base and its stored base, made by a base instanciator
// (the list's default one unless another is given) and owned by the list
// until the rank is removed. Additions and removals are broadcast to the
// list's subscribers; TAbonneurEvenementListeNetBase follows them for one
// rank (or all) and the events of the bases of that rank. The list takes
// extensions by interface (the provider of auxiliary instanciators). A process-wide
// current rank, with a stack to save and restore it, names the base that the
// code running now works on.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "database/NetBase.h"
#include "foundation/services/InvocateurMultiple.h"
#include "school/base/InstanciateurBase.h"
#include "service/ListeNetBases.h"

namespace tessaron {

enum TypeEvenementListeBase : uint8_t { ELB_AjoutCreation, ELB_AjoutManuel, ELB_Suppression };

// An addition or removal: the event, the rank and the stored base.
using TEvenementListeNetBase = TPtrMethode<TypeEvenementListeBase, int32_t, TNetBase*>;
using IInvocateurMultipleListeNetBase = IInvocateurMultiple<TEvenementListeNetBase>;

struct IListeNetBasesEtendue : public virtual IListeNetBases {
  TS_INTERFACE(IListeNetBasesEtendue, "{07EB68B6-C324-43B6-8A5F-2A23F640FED3}");
  // The instanciator of CreerBase without one.
  virtual IPtr<IInstanciateurBase> GetInstanciateur() = 0;
  // The multi-invoker of additions and removals.
  virtual IPtr<IInvocateurMultipleListeNetBase> GetEvenements() = 0;
  // Makes the pair of ARang with AInstanciateur (the default one when nil),
  // notifies ELB_AjoutCreation and returns the stored base. Raises
  // EInvalidOperation for a negative rank or a rank that holds a base.
  virtual TNetBase* CreerBase(int32_t ARang, IInstanciateurBase* AInstanciateur) = 0;
  // Nil for a rank without base.
  virtual TNetBase* GetNetBase(int32_t ARang) = 0;
  virtual TBaseXi* GetBaseXi(int32_t ARang) = 0;
  // Notifies ELB_Suppression, then frees the stored base and its in-memory
  // base; nothing for a rank without base.
  virtual void SupprimerBase(int32_t ARang) = 0;
  // -1 for nil or a base not in the list.
  virtual int32_t RangDeNetBase(TNetBase* ANetBase) = 0;
  virtual bool BaseExiste(int32_t ARang) = 0;
  // A base is there and loaded.
  virtual bool BaseChargee(int32_t ARang) = 0;
  // A base is there and its work session is open (changes not yet written).
  virtual bool SessionDeTravailOuverte(int32_t ARang) = 0;
  // The full path of the base's file; empty for a rank without base.
  virtual UString NomCompletFichierBase(int32_t ARang) = 0;
  // The first rank from 0 up that is not ARangExclu (-1: none) and holds no base.
  virtual int32_t PremierRangLibre(int32_t ARangExclu) = 0;
  // Removes every base, highest rank first.
  virtual void Vider() = 0;
  // One more than the highest rank that ever held a base (ranks keep their place).
  virtual int32_t NombreRangs() = 0;
};

class TListeNetBases : public TObjetInterfacableExtensible, public virtual IListeNetBasesEtendue {
 public:
  TS_CLASSE(TListeNetBases, TObjetInterfacableExtensible)
  TS_INTERFACES(IListeNetBases, IListeNetBasesEtendue)
  explicit TListeNetBases(IPtr<IInstanciateurBase> AInstanciateur);
  ~TListeNetBases() override;

  // --- IListeNetBases.
  TNetBase* NetBaseDeRang(int32_t ARang) override { return GetNetBase(ARang); }
  TNetBase* CreerNetBase(int32_t ARang) override { return CreerBase(ARang, nullptr); }
  void SupprimerRang(int32_t ARang) override { SupprimerBase(ARang); }

  // --- IListeNetBasesEtendue.
  IPtr<IInstanciateurBase> GetInstanciateur() override { return FInstanciateur; }
  IPtr<IInvocateurMultipleListeNetBase> GetEvenements() override { return FEvenements; }
  TNetBase* CreerBase(int32_t ARang, IInstanciateurBase* AInstanciateur) override;
  TNetBase* GetNetBase(int32_t ARang) override;
  TBaseXi* GetBaseXi(int32_t ARang) override;
  void SupprimerBase(int32_t ARang) override;
  int32_t RangDeNetBase(TNetBase* ANetBase) override;
  bool BaseExiste(int32_t ARang) override { return GetNetBase(ARang) != nullptr; }
  bool BaseChargee(int32_t ARang) override;
  bool SessionDeTravailOuverte(int32_t ARang) override;
  UString NomCompletFichierBase(int32_t ARang) override;
  int32_t PremierRangLibre(int32_t ARangExclu) override;
  void Vider() override;
  int32_t NombreRangs() override { return static_cast<int32_t>(FCouples.size()); }

 private:
  struct TCouple {
    IPtr<TNetBase> NetBase;
    TBaseXi* BaseXi = nullptr;  // freed with Detruire after the stored base
  };
  TCouple* Couple(int32_t ARang);

  std::vector<TCouple> FCouples;
  IPtr<IInstanciateurBase> FInstanciateur;
  IPtr<IInvocateurMultipleListeNetBase> FEvenements;
};

// Follows the list for one rank (-1: every rank): AFctListe (may be unset)
// receives the additions and removals of that rank; AFctBase (may be unset)
// is subscribed to the events of each base of that rank while it is in the
// list, from a base already there at creation on. Unsubscribes when freed;
// holds the list.
class TAbonneurEvenementListeNetBase {
 public:
  TAbonneurEvenementListeNetBase(IPtr<IListeNetBasesEtendue> AListe, int32_t ARangBase,
                                 TEvenementListeNetBase AFctListe, TEvenementNetBase AFctBase);
  ~TAbonneurEvenementListeNetBase();
  TAbonneurEvenementListeNetBase(const TAbonneurEvenementListeNetBase&) = delete;
  TAbonneurEvenementListeNetBase& operator=(const TAbonneurEvenementListeNetBase&) = delete;

  int32_t RangBase() const { return FRangBase; }

 private:
  void SurEvenementListe(TypeEvenementListeBase AEvenement, int32_t ARang, TNetBase* ANetBase);
  void SuivreBase(TNetBase* ANetBase, bool ASuivre);

  IPtr<IListeNetBasesEtendue> FListe;
  int32_t FRangBase;
  TEvenementListeNetBase FFctListe;
  TEvenementNetBase FFctBase;
};

// --- Through the list registered in the service locator.

// The list registered under IListeNetBases; nil when none is, or when it
// lacks the extension.
IPtr<IListeNetBasesEtendue> ExtensionListeNetBases();
// Nil without list or base.
TNetBase* NetBaseDeRang(int32_t ARang);
TNetBase* NetBaseCourante();
bool BaseDeRangExiste(int32_t ARang);
bool BaseDeRangChargee(int32_t ARang);
UString NomCompletFichierBaseDeRang(int32_t ARang);

// --- The process-wide current base rank (0 at start).
int32_t GetRangBaseCourante();
void SetRangBaseCourante(int32_t ARang);
// Pushes the current rank.
void EmpilerRangBaseCourante();
// Pops the last pushed rank back into the current rank; nothing when none was pushed.
void DepilerRangBaseCourante();

}  // namespace tessaron
