// The list of the open bases, by rank: rank 0 holds the base that the server
// serves, other ranks auxiliary bases opened beside it. TListeNetBases
// implements the least list that the layers below know (IListeNetBases,
// service/base/ListeNetBases.h) and the whole list here (IListeNetBasesEtendue);
// it is registered once, under IListeNetBases. Each rank holds the pair of an
// in-memory base and its stored base, made by a base instanciator (the
// list's default one unless another is given) and owned by the list until
// the rank is removed. Additions and removals are published on the list's
// TPublisherListeBases (the path is the event's name, the argument the pair)
// and relayed to its typed multi-invoker; TAbonneurEvenementListeNetBase
// follows them for one rank (or all) and the events of the bases of that
// rank. A pair removed while an event of the list is delivered stays alive
// until the outermost delivery returns. The list takes extensions by
// interface (the provider of auxiliary instanciators). A process-wide
// current rank, with a stack to save and restore it, names the base that the
// code running now works on.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "database/NetBase.h"
#include "database/PublishSubscribe.h"
#include "foundation/services/InvocateurMultiple.h"
#include "school/files/InstanciateurBase.h"
#include "service/base/ListeNetBases.h"

namespace tessaron {

enum TypeEvenementListeBase : uint8_t { ELB_AjoutCreation, ELB_AjoutManuel, ELB_Suppression };

// The highest rank a base may take. Ranks come from PremierRangLibre, from
// the server's own code, and from peers and settings texts: a rank beyond
// this one is refused rather than used to grow the list.
inline constexpr int32_t CRangMaxListeNetBases = 255;

// The bases of one rank; the argument of the list's events.
struct TypeCoupleBaseXiNetBase {
  IPtr<TNetBase> NetBase;
  TBaseXi* BaseXi = nullptr;  // freed with Detruire after the stored base
  int32_t Rang = -1;
};

// An addition or removal: the event, the rank and the stored base.
using TEvenementListeNetBase = TPtrMethode<TypeEvenementListeBase, int32_t, TNetBase*>;
using IInvocateurMultipleListeNetBase = IInvocateurMultiple<TEvenementListeNetBase>;

// The publisher of the list's events: a path of one word, the event's name
// ("ELB_AjoutCreation", "ELB_AjoutManuel", "ELB_Suppression").
class TPublisherListeBases : public TPublisher {
 public:
  static UString EvenementListeBases(TypeEvenementListeBase AEvenement);
  // ACouple: the pair added or removed.
  void NotifierEvenementListeBases(TypeEvenementListeBase AEvenement,
                                   TypeCoupleBaseXiNetBase* ACouple);
  // The event named AMot; -1 for a word that names none.
  static int32_t QuelEvenementListeBases(UStringView AMot);
};

// Told of each addition (the rank and its in-memory base) and removal (the
// rank and nil), before the list's subscribers.
struct IObservateurListeNetBases : public virtual IInterface {
  TS_INTERFACE(IObservateurListeNetBases, "{3F2135A8-0481-4600-BA9E-107DFB5E2977}");
  virtual void BaseDeRangChangee(int32_t ARang, TBaseXi* ABaseXi) = 0;
};

struct IListeNetBasesEtendue : public virtual IListeNetBases {
  TS_INTERFACE(IListeNetBasesEtendue, "{07EB68B6-C324-43B6-8A5F-2A23F640FED3}");
  // The base that the default instanciator publishes; nil without one.
  virtual TNetBase* GetNetBasePubliee() = 0;
  // The instanciator of CreerBase without one.
  virtual IPtr<IInstanciateurBase> GetInstanciateur() = 0;
  // Adds AObjet as the list's extension for AGuid when it supports AGuid,
  // no extension of AGuid is there yet and it accepts the list as its
  // container.
  virtual bool AjouterExtension(const TGUID& AGuid, const IPtr<IInterface>& AObjet) = 0;
  virtual TPublisherListeBases* GetPublisher() = 0;
  // Makes the pair of ARang with AInstanciateur (the default one when nil),
  // tells the observer, publishes ELB_AjoutCreation and returns the stored
  // base. Raises EInvalidOperation for a rank outside [0,
  // CRangMaxListeNetBases], a rank that holds a base (which is kept), and
  // when a subscriber removed the new base before the call returns.
  virtual TNetBase* CreerBase(int32_t ARang, IInstanciateurBase* AInstanciateur) = 0;
  // Nil for a rank without base.
  virtual TNetBase* GetNetBase(int32_t ARang) = 0;
  virtual TBaseXi* GetBaseXi(int32_t ARang) = 0;
  // Tells the observer, publishes ELB_Suppression, then frees the stored
  // base and its in-memory base; nothing for a rank without base or whose
  // removal is under way.
  virtual void SupprimerBase(int32_t ARang) = 0;
  // -1 for nil or a base not in the list.
  virtual int32_t RangDeNetBase(TNetBase* ANetBase) = 0;
  virtual bool BaseExiste(int32_t ARang) = 0;
  // A base is there and loaded.
  virtual bool BaseChargee(int32_t ARang) = 0;
  // A base is there and its work session is open.
  virtual bool SessionDeTravailOuverte(int32_t ARang) = 0;
  // For a loaded base, the last component of its path ("/", "\" and ":"
  // separate); empty otherwise.
  virtual UString NomFichierBase(int32_t ARang) = 0;
  // For a loaded base, its display name, else its file name; empty otherwise.
  virtual UString NomBase(int32_t ARang) = 0;
  // For a loaded base, the folder of its path with its last separator;
  // empty otherwise.
  virtual UString RepertoireBase(int32_t ARang) = 0;
  // The first rank from 0 up that is not ARangExclu (-1: none) and holds no base.
  virtual int32_t PremierRangLibre(int32_t ARangExclu) = 0;
  // Removes every base, highest rank first.
  virtual void Vider() = 0;

  // The multi-invoker to which the list relays its events, after its publisher.
  virtual IPtr<IInvocateurMultipleListeNetBase> GetEvenements() = 0;
  // The full path of the base's file, loaded or not; empty for a rank without base.
  virtual UString NomCompletFichierBase(int32_t ARang) = 0;
  // One more than the highest rank that holds a base or held one since the
  // list was last emptied.
  virtual int32_t NombreRangs() = 0;
};

class TListeNetBases : public TObjetInterfacableExtensible, public virtual IListeNetBasesEtendue {
 public:
  TS_CLASSE(TListeNetBases, TObjetInterfacableExtensible)
  TS_INTERFACES(IListeNetBases, IListeNetBasesEtendue)
  explicit TListeNetBases(IPtr<IInstanciateurBase> AInstanciateur,
                          IPtr<IObservateurListeNetBases> AObservateur = nullptr);
  ~TListeNetBases() override;

  // --- IListeNetBases.
  TNetBase* NetBaseDeRang(int32_t ARang) override { return GetNetBase(ARang); }
  TNetBase* CreerNetBase(int32_t ARang) override { return CreerBase(ARang, nullptr); }
  void SupprimerRang(int32_t ARang) override { SupprimerBase(ARang); }

  // --- IListeNetBasesEtendue.
  TNetBase* GetNetBasePubliee() override;
  IPtr<IInstanciateurBase> GetInstanciateur() override { return FInstanciateur; }
  bool AjouterExtension(const TGUID& AGuid, const IPtr<IInterface>& AObjet) override;
  TPublisherListeBases* GetPublisher() override { return FPublisher.get(); }
  TNetBase* CreerBase(int32_t ARang, IInstanciateurBase* AInstanciateur) override;
  TNetBase* GetNetBase(int32_t ARang) override;
  TBaseXi* GetBaseXi(int32_t ARang) override;
  void SupprimerBase(int32_t ARang) override;
  int32_t RangDeNetBase(TNetBase* ANetBase) override;
  bool BaseExiste(int32_t ARang) override { return GetNetBase(ARang) != nullptr; }
  bool BaseChargee(int32_t ARang) override;
  bool SessionDeTravailOuverte(int32_t ARang) override;
  UString NomFichierBase(int32_t ARang) override;
  UString NomBase(int32_t ARang) override;
  UString RepertoireBase(int32_t ARang) override;
  int32_t PremierRangLibre(int32_t ARangExclu) override;
  void Vider() override;
  IPtr<IInvocateurMultipleListeNetBase> GetEvenements() override { return FEvenements; }
  UString NomCompletFichierBase(int32_t ARang) override;
  int32_t NombreRangs() override { return static_cast<int32_t>(FCouples.size()); }

 private:
  struct TEntree {
    TypeCoupleBaseXiNetBase Couple;
    bool EnSuppression = false;
  };
  TEntree* Entree(int32_t ARang) const;
  TNetBase* NetBaseChargee(int32_t ARang);
  void Notifier(TypeEvenementListeBase AEvenement, TEntree& AEntree);
  // Frees the pair now, or when the outermost delivery returns.
  void RetirerCouple(std::unique_ptr<TEntree> AEntree);
  static void LibererCouple(TEntree& AEntree);

  std::vector<std::unique_ptr<TEntree>> FCouples;
  IPtr<IInstanciateurBase> FInstanciateur;
  std::unique_ptr<TPublisherListeBases> FPublisher;
  IPtr<IObservateurListeNetBases> FObservateur;
  IPtr<IInvocateurMultipleListeNetBase> FEvenements;
  int32_t FProfondeurNotification = 0;
  std::vector<std::unique_ptr<TEntree>> FRetires;  // freed when the delivery returns
};

// Follows the list for one rank (-1: every rank): AFctListe (may be unset)
// receives the additions and removals of that rank; AFctBase and
// AFctSessionTravail (each may be unset) are subscribed to the events and
// to the work-session events of each base of that rank while it is in the
// list, from a base already there at creation on. Unsubscribes when freed;
// holds the list.
class TAbonneurEvenementListeNetBase {
 public:
  TAbonneurEvenementListeNetBase(IPtr<IListeNetBasesEtendue> AListe, int32_t ARangBase,
                                 TEvenementListeNetBase AFctListe, TEvenementNetBase AFctBase,
                                 TSessionDeTravailChangeEvent AFctSessionTravail = {});
  ~TAbonneurEvenementListeNetBase();
  TAbonneurEvenementListeNetBase(const TAbonneurEvenementListeNetBase&) = delete;
  TAbonneurEvenementListeNetBase& operator=(const TAbonneurEvenementListeNetBase&) = delete;

  int32_t RangBase() const { return FRangBase; }

 private:
  static void SurNotification(void* AContexte, TPublisher* AEmetteur,
                              std::span<const UString> AMots, void* AArgument);
  void SurEvenementListe(TypeEvenementListeBase AEvenement, TypeCoupleBaseXiNetBase& ACouple);
  void SuivreBase(TNetBase* ANetBase, bool ASuivre);

  IPtr<IListeNetBasesEtendue> FListe;
  TEvenementListeNetBase FFctEvenementListeNetBase;
  TEvenementNetBase FFctEvenementNetBase;
  TSessionDeTravailChangeEvent FFctSessionTravail;
  int32_t FRangBase;
};

// --- Through the list registered in the service locator.

// The list registered under IListeNetBases; nil when none is, or when it
// lacks the extension.
IPtr<IListeNetBasesEtendue> ExtensionListeNetBases();
// Nil without list or base.
TNetBase* NetBaseDeRang(int32_t ARang);
TNetBase* NetBaseCourante();
// These two raise EInvalidOperation when no list is registered.
void SupprimerBaseDeRang(int32_t ARang);
int32_t PremierRangLibreListe();
// False without list.
bool BaseDeRangExiste(int32_t ARang);
bool BaseDeRangChargee(int32_t ARang);
bool SessionDeTravailOuverteDeRang(int32_t ARang);
// The path of the base's file, loaded or not, and its parts ("/", "\" and
// ":" separate); empty without list or base.
UString NomCompletFichierBaseDeRang(int32_t ARang);
UString NomFichierBaseDeRang(int32_t ARang);
UString NomBaseDeRangSansExtension(int32_t ARang);
UString RepertoireBaseDeRang(int32_t ARang);

// --- The process-wide current base rank (0 at start).
int32_t GetRangBaseCourante();
void SetRangBaseCourante(int32_t ARang);
// Pushes the current rank.
void EmpilerRangBaseCourante();
// Pops the last pushed rank back into the current rank; nothing when none was pushed.
void DepilerRangBaseCourante();

}  // namespace tessaron
