// The list of the open bases, its publisher and subscriber, and the current
// base rank.
#include "school/files/ListeNetBases.h"

#include <array>
#include <utility>

#include "database/BaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/Stockage.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/systeme/CvPath.h"

namespace tessaron {

namespace {

// Keeps the open bases in a vector indexed by rank and tells each addition or removal to the
// observer, then the publisher, then the multi-invoker. CreerBase fills the slot before telling
// anyone, while SupprimerBase tells first and empties the slot afterwards. A depth counter shared
// by nested deliveries puts off the freeing of pairs removed meanwhile.
// TAbonneurEvenementListeNetBase listens to the publisher and attaches its handlers to the bases
// themselves. The free functions at the end look the list up in the service locator at each call,
// and the current rank lives apart from the list.
TS_RESOURCESTRING(RS_ListeNetBasesRangInvalide, u"Rang de base invalide (%d)");
TS_RESOURCESTRING(RS_ListeNetBasesRangOccupe, u"Une base existe déjà au rang %d");
TS_RESOURCESTRING(RS_ListeNetBasesInstanciation,
                  u"L'instanciateur n'a pas créé la base du rang %d");
TS_RESOURCESTRING(RS_ListeNetBasesRetireeALaCreation,
                  u"La base du rang %d a été retirée pendant sa création");
TS_RESOURCESTRING(RS_ListeNetBasesAbsente, u"Aucune liste des bases ouvertes n'est enregistrée");

// Indexed by TypeEvenementListeBase, so the names must keep the order of the enum: ELB_Suppression
// is 2 and takes the third one. QuelEvenementListeBases searches the same table for the way back.
constexpr std::array<const char16_t*, 3> CNomsEvenementsListeBases = {
    u"ELB_AjoutCreation", u"ELB_AjoutManuel", u"ELB_Suppression"};

struct TRangsBaseCourante {
  int32_t Courant = 0;
  TPile Pile;
};

// The static is built at the first call, so code that runs during the static initialisation of
// another unit already finds it ready.
TRangsBaseCourante& RangsBaseCourante() {
  static TRangsBaseCourante LRangs;
  return LRangs;
}

// For the functions that have no neutral result to give without a list; the others test
// ExtensionListeNetBases for nil themselves.
IPtr<IListeNetBasesEtendue> ListeNetBasesRequise() {
  IPtr<IListeNetBasesEtendue> l = ExtensionListeNetBases();
  if (!l) throw EInvalidOperation(Charger(RS_ListeNetBasesAbsente));
  return l;
}

}  // namespace

// --- The publisher.

UString TPublisherListeBases::EvenementListeBases(TypeEvenementListeBase AEvenement) {
  // at() raises for a value outside the table instead of reading past its end.
  return CNomsEvenementsListeBases.at(AEvenement);
}

void TPublisherListeBases::NotifierEvenementListeBases(TypeEvenementListeBase AEvenement,
                                                       TypeCoupleBaseXiNetBase* ACouple) {
  Notifier({EvenementListeBases(AEvenement)}, ACouple);
}

// The comparison is exact, case included, and the index found is the value of the enum.
int32_t TPublisherListeBases::QuelEvenementListeBases(UStringView AMot) {
  for (size_t i = 0; i < CNomsEvenementsListeBases.size(); ++i)
    if (AMot == CNomsEvenementsListeBases[i]) return static_cast<int32_t>(i);
  return -1;
}

// --- The list.

TListeNetBases::TListeNetBases(IPtr<IInstanciateurBase> AInstanciateur,
                               IPtr<IObservateurListeNetBases> AObservateur)
    : TObjetInterfacableExtensible(true),
      FInstanciateur(std::move(AInstanciateur)),
      FPublisher(std::make_unique<TPublisherListeBases>()),
      FObservateur(std::move(AObservateur)),
      FEvenements(
          Nouveau<TObjInvocateurMultiplePtrMethode<TypeEvenementListeBase, int32_t, TNetBase*>>()) {
}

TListeNetBases::~TListeNetBases() {
  // Vider goes through SupprimerBase, so the observer and the subscribers still hear of each
  // removal here, while the members they are reached through are alive.
  Vider();
  for (auto& e : FRetires) LibererCouple(*e);
}

// The one bounds test of the list: a negative rank, a rank past the end and an empty slot all give
// nullptr, so callers pass ranks unchecked.
TListeNetBases::TEntree* TListeNetBases::Entree(int32_t ARang) const {
  if (ARang < 0 || static_cast<size_t>(ARang) >= FCouples.size()) return nullptr;
  return FCouples[static_cast<size_t>(ARang)].get();
}

TNetBase* TListeNetBases::GetNetBasePubliee() {
  return FInstanciateur ? FInstanciateur->GetNetBasePubliee() : nullptr;
}

bool TListeNetBases::AjouterExtension(const TGUID& AGuid, const IPtr<IInterface>& AObjet) {
  IPtr<IAvecConteneur> LExtension = Supports<IAvecConteneur>(AObjet);
  return LExtension && AjouterInterface(AGuid, LExtension);
}

// AEntree must outlive the whole call: the multi-invoker reads the pair after the publisher's
// subscribers have run, and one of them may have removed it.
void TListeNetBases::Notifier(TypeEvenementListeBase AEvenement, TEntree& AEntree) {
  // Pairs removed meanwhile are freed once the outermost delivery returns:
  // the subscribers still to be called hold the argument.
  struct TGarde {
    TListeNetBases* L;
    explicit TGarde(TListeNetBases* l) : L(l) { ++L->FProfondeurNotification; }
    // Being a destructor, it also runs when a subscriber raises. Example: a subscriber told of an
    // addition removes that base; the depth goes 1, 2, then back to 1, the pair waits in FRetires,
    // and it is freed when the depth reaches 0.
    ~TGarde() {
      if (--L->FProfondeurNotification > 0) return;
      // The waiting pairs are moved aside first, so that a release that comes back to the list
      // cannot change the vector being walked.
      auto LRetires = std::move(L->FRetires);
      L->FRetires.clear();
      for (auto& e : LRetires) LibererCouple(*e);
    }
  } LGarde(this);
  FPublisher->NotifierEvenementListeBases(AEvenement, &AEntree.Couple);
  FEvenements->GetInvocateur()(AEvenement, AEntree.Couple.Rang, AEntree.Couple.NetBase.get());
}

// The stored base is let go before the in-memory base it was tied to is destroyed. The fields are
// emptied first, so a second call on the same pair finds nothing to free.
void TListeNetBases::LibererCouple(TEntree& AEntree) {
  TBaseXi* LBaseXi = AEntree.Couple.BaseXi;
  AEntree.Couple.BaseXi = nullptr;
  AEntree.Couple.NetBase = nullptr;
  if (LBaseXi) LBaseXi->Detruire();
}

void TListeNetBases::RetirerCouple(std::unique_ptr<TEntree> AEntree) {
  if (FProfondeurNotification > 0)
    FRetires.push_back(std::move(AEntree));
  else
    LibererCouple(*AEntree);
}

// The rank is checked before anything is made, and the pair stays out of FCouples until it is
// complete, so no lookup by rank meets a half-made one.
TNetBase* TListeNetBases::CreerBase(int32_t ARang, IInstanciateurBase* AInstanciateur) {
  if (ARang < 0 || ARang > CRangMaxListeNetBases)
    throw EInvalidOperation(Format(RS_ListeNetBasesRangInvalide, {ARang}));
  if (Entree(ARang)) throw EInvalidOperation(Format(RS_ListeNetBasesRangOccupe, {ARang}));
  IInstanciateurBase* LInstanciateur = AInstanciateur ? AInstanciateur : FInstanciateur.get();
  if (!LInstanciateur) throw EInvalidOperation(Format(RS_ListeNetBasesInstanciation, {ARang}));
  auto LEntree = std::make_unique<TEntree>();
  TypeCoupleBaseXiNetBase& c = LEntree->Couple;
  c.Rang = ARang;
  // The instanciator fills the two fields of the pair directly. If it raises, or leaves no stored
  // base, LibererCouple releases whatever was set before the exception goes on.
  try {
    LInstanciateur->Instancier(static_cast<uint32_t>(ARang), c.BaseXi, c.NetBase);
    if (!c.NetBase) throw EInvalidOperation(Format(RS_ListeNetBasesInstanciation, {ARang}));
    if (c.NetBase->GetBaseXi() != c.BaseXi) c.NetBase->SetBaseXi(c.BaseXi);
  } catch (...) {
    LibererCouple(*LEntree);
    throw;
  }
  // The instanciator may have used the list: check the rank again.
  if (Entree(ARang)) {
    // The base that took the rank meanwhile is kept and the new pair is dropped, before anyone was
    // told of it.
    LibererCouple(*LEntree);
    throw EInvalidOperation(Format(RS_ListeNetBasesRangOccupe, {ARang}));
  }
  // Rank 5 on a list of 2 slots grows it to 6 and leaves ranks 2 to 4 empty. Growing moves the
  // owning pointers, not the entries, so a TEntree reference held by a delivery under way stays
  // valid.
  if (FCouples.size() <= static_cast<size_t>(ARang))
    FCouples.resize(static_cast<size_t>(ARang) + 1);
  // Taken before the move, which leaves LEntree null.
  TEntree* e = LEntree.get();
  FCouples[static_cast<size_t>(ARang)] = std::move(LEntree);
  if (FObservateur) FObservateur->BaseDeRangChangee(ARang, e->Couple.BaseXi);
  Notifier(ELB_AjoutCreation, *e);
  // A subscriber may have removed the pair (compared, not read: it may be freed).
  if (Entree(ARang) != e)
    throw EInvalidOperation(Format(RS_ListeNetBasesRetireeALaCreation, {ARang}));
  return e->Couple.NetBase.get();
}

TNetBase* TListeNetBases::GetNetBase(int32_t ARang) {
  TEntree* e = Entree(ARang);
  return e ? e->Couple.NetBase.get() : nullptr;
}

TBaseXi* TListeNetBases::GetBaseXi(int32_t ARang) {
  TEntree* e = Entree(ARang);
  return e ? e->Couple.BaseXi : nullptr;
}

void TListeNetBases::SupprimerBase(int32_t ARang) {
  TEntree* e = Entree(ARang);
  // The flag stops recursion: during the notifications below the pair is still in its slot, and a
  // subscriber that removes the same rank again gets here and returns.
  if (!e || e->EnSuppression) return;
  e->EnSuppression = true;
  // The rank is emptied and the pair freed even when a subscriber raises.
  struct TFin {
    TListeNetBases* L;
    int32_t Rang;
    // Runs after Notifier has returned, so an outermost removal finds depth 0 and frees at once,
    // while one made inside another delivery goes to FRetires. The slot is found again by rank
    // because a subscriber that creates a base may have made the vector reallocate.
    ~TFin() { L->RetirerCouple(std::move(L->FCouples[static_cast<size_t>(Rang)])); }
  } LFin{this, ARang};
  if (FObservateur) FObservateur->BaseDeRangChangee(ARang, nullptr);
  Notifier(ELB_Suppression, *e);
}

// Compares pointers only; ANetBase itself is never read.
int32_t TListeNetBases::RangDeNetBase(TNetBase* ANetBase) {
  if (!ANetBase) return -1;
  for (size_t i = 0; i < FCouples.size(); ++i)
    if (FCouples[i] && FCouples[i]->Couple.NetBase.get() == ANetBase)
      return static_cast<int32_t>(i);
  return -1;
}

bool TListeNetBases::BaseChargee(int32_t ARang) {
  return NetBaseChargee(ARang) != nullptr;
}

TNetBase* TListeNetBases::NetBaseChargee(int32_t ARang) {
  TNetBase* b = GetNetBase(ARang);
  return b && b->EstChargee() ? b : nullptr;
}

bool TListeNetBases::SessionDeTravailOuverte(int32_t ARang) {
  TNetBase* b = GetNetBase(ARang);
  // The base's modified state stands for an open session; unlike BaseChargee, this does not ask
  // whether the base is loaded.
  return b && b->EstModifiee();
}

UString TListeNetBases::NomFichierBase(int32_t ARang) {
  TNetBase* b = NetBaseChargee(ARang);
  return b ? TPath::ExtractFileName(b->GetChemin()) : UString();
}

UString TListeNetBases::NomBase(int32_t ARang) {
  TNetBase* b = NetBaseChargee(ARang);
  return b ? b->GetNomAffichage() : UString();
}

UString TListeNetBases::RepertoireBase(int32_t ARang) {
  TNetBase* b = NetBaseChargee(ARang);
  return b ? TPath::ExtractFilePath(b->GetChemin()) : UString();
}

UString TListeNetBases::NomCompletFichierBase(int32_t ARang) {
  TNetBase* b = GetNetBase(ARang);
  return b ? b->GetChemin() : UString();
}

// With ranks 0 and 1 taken and 2 excluded, gives 3. The loop ends because Entree gives nullptr
// past the end. The result is not capped: with ranks 0 to 255 taken it is 256, which CreerBase
// refuses.
int32_t TListeNetBases::PremierRangLibre(int32_t ARangExclu) {
  int32_t r = 0;
  while (r == ARangExclu || Entree(r)) ++r;
  return r;
}

void TListeNetBases::Vider() {
  // SupprimerBase leaves the size alone; only the loop below shrinks the vector. Example: called
  // while rank 2 of five bases is being removed, it takes out 4 and 3, skips 2, takes out 1 and 0,
  // and keeps 3 slots.
  for (size_t i = FCouples.size(); i > 0; --i) SupprimerBase(static_cast<int32_t>(i - 1));
  // A pair whose removal is under way (Vider called from its notification)
  // keeps its place until that removal ends.
  while (!FCouples.empty() && !FCouples.back()) FCouples.pop_back();
}

// --- The subscriber.

TAbonneurEvenementListeNetBase::TAbonneurEvenementListeNetBase(
    IPtr<IListeNetBasesEtendue> AListe, int32_t ARangBase, TEvenementListeNetBase AFctListe,
    TEvenementNetBase AFctBase, TSessionDeTravailChangeEvent AFctSessionTravail)
    : FListe(std::move(AListe)),
      FFctEvenementListeNetBase(AFctListe),
      FFctEvenementNetBase(AFctBase),
      FFctSessionTravail(AFctSessionTravail),
      FRangBase(ARangBase) {
  if (!FListe) return;
  // The publisher keeps this address as context, which is why the class cannot be copied and why
  // the destructor must give the same function and context back.
  FListe->GetPublisher()->AbonnerATout(&SurNotification, this);
  if (FRangBase >= 0) {
    SuivreBase(FListe->GetNetBase(FRangBase), true);
  } else {
    for (int32_t r = 0; r < FListe->NombreRangs(); ++r) SuivreBase(FListe->GetNetBase(r), true);
  }
}

TAbonneurEvenementListeNetBase::~TAbonneurEvenementListeNetBase() {
  if (!FListe) return;
  FListe->GetPublisher()->Desabonner(std::span<const UString>(), &SurNotification, this);
  // The bases belong to the list and may outlive this object, so its handlers are taken off them
  // as well.
  if (FRangBase >= 0) {
    SuivreBase(FListe->GetNetBase(FRangBase), false);
  } else {
    for (int32_t r = 0; r < FListe->NombreRangs(); ++r) SuivreBase(FListe->GetNetBase(r), false);
  }
}

// Attaches or detaches through the same lookup by handler type, so both ways reach the same
// invoker. Empty slots and unset handlers are passed over.
void TAbonneurEvenementListeNetBase::SuivreBase(TNetBase* ANetBase, bool ASuivre) {
  if (!ANetBase) return;
  TGestionnaireInvocateursMultiples* g = ANetBase->GetGestionnaireInvocateurs();
  if (!g) return;
  if (FFctEvenementNetBase) {
    auto LInvocateur = g->GetInvocateurMultipleType<TEvenementNetBase>();
    if (ASuivre)
      LInvocateur->Abonner(FFctEvenementNetBase);
    else
      LInvocateur->Desabonner(FFctEvenementNetBase);
  }
  if (FFctSessionTravail) {
    auto LInvocateur = g->GetInvocateurMultipleType<TSessionDeTravailChangeEvent>();
    if (ASuivre)
      LInvocateur->Abonner(FFctSessionTravail);
    else
      LInvocateur->Desabonner(FFctSessionTravail);
  }
}

void TAbonneurEvenementListeNetBase::SurNotification(void* AContexte, TPublisher*,
                                                     std::span<const UString> AMots,
                                                     void* AArgument) {
  if (AMots.empty() || !AArgument) return;
  const int32_t LEvenement = TPublisherListeBases::QuelEvenementListeBases(AMots[0]);
  if (LEvenement < 0) return;
  // The cast relies on NotifierEvenementListeBases passing a TypeCoupleBaseXiNetBase pointer; an
  // unknown word has already been turned away above.
  static_cast<TAbonneurEvenementListeNetBase*>(AContexte)->SurEvenementListe(
      static_cast<TypeEvenementListeBase>(LEvenement),
      *static_cast<TypeCoupleBaseXiNetBase*>(AArgument));
}

void TAbonneurEvenementListeNetBase::SurEvenementListe(TypeEvenementListeBase AEvenement,
                                                       TypeCoupleBaseXiNetBase& ACouple) {
  if (FRangBase != -1 && FRangBase != ACouple.Rang) return;
  // The raw pointer stays valid across the handler call: a pair removed by the handler is kept
  // until the delivery ends.
  TNetBase* LNetBase = ACouple.NetBase.get();
  if (FFctEvenementListeNetBase) FFctEvenementListeNetBase(AEvenement, ACouple.Rang, LNetBase);
  if (AEvenement == ELB_Suppression) {
    // Last chance to detach: the base is still alive here and may be freed once the delivery is
    // over.
    SuivreBase(LNetBase, false);
  } else if (FListe->GetNetBase(ACouple.Rang) == LNetBase) {
    // Not when an earlier subscriber removed the base already.
    SuivreBase(LNetBase, true);
  }
}

// --- Through the service locator.

IPtr<IListeNetBasesEtendue> ExtensionListeNetBases() {
  return Supports<IListeNetBasesEtendue>(
      TSingletonDictionnaireExtensions::GetExtension(IListeNetBases::IID));
}

TNetBase* NetBaseDeRang(int32_t ARang) {
  IPtr<IListeNetBasesEtendue> l = ExtensionListeNetBases();
  return l ? l->GetNetBase(ARang) : nullptr;
}

TNetBase* NetBaseCourante() {
  return NetBaseDeRang(GetRangBaseCourante());
}

void SupprimerBaseDeRang(int32_t ARang) {
  ListeNetBasesRequise()->SupprimerBase(ARang);
}

int32_t PremierRangLibreListe() {
  // Ranks start at 0, so -1 excludes none.
  return ListeNetBasesRequise()->PremierRangLibre(-1);
}

bool BaseDeRangExiste(int32_t ARang) {
  IPtr<IListeNetBasesEtendue> l = ExtensionListeNetBases();
  return l && l->BaseExiste(ARang);
}

bool BaseDeRangChargee(int32_t ARang) {
  IPtr<IListeNetBasesEtendue> l = ExtensionListeNetBases();
  return l && l->BaseChargee(ARang);
}

bool SessionDeTravailOuverteDeRang(int32_t ARang) {
  IPtr<IListeNetBasesEtendue> l = ExtensionListeNetBases();
  return l && l->SessionDeTravailOuverte(ARang);
}

UString NomCompletFichierBaseDeRang(int32_t ARang) {
  IPtr<IListeNetBasesEtendue> l = ExtensionListeNetBases();
  return l ? l->NomCompletFichierBase(ARang) : UString();
}

// Works from the full path, so it also names a base that is not loaded, unlike NomFichierBase of
// the list.
UString NomFichierBaseDeRang(int32_t ARang) {
  return TPath::ExtractFileName(NomCompletFichierBaseDeRang(ARang));
}

UString NomBaseDeRangSansExtension(int32_t ARang) {
  return TPath::ChangeFileExt(NomFichierBaseDeRang(ARang), u"");
}

UString RepertoireBaseDeRang(int32_t ARang) {
  return TPath::ExtractFilePath(NomCompletFichierBaseDeRang(ARang));
}

int32_t GetRangBaseCourante() {
  return RangsBaseCourante().Courant;
}

void SetRangBaseCourante(int32_t ARang) {
  // The rank is not checked; when it holds no base, NetBaseCourante gives nullptr.
  RangsBaseCourante().Courant = ARang;
}

// Leaves the current rank as it is. Example: current 0, push, set 3, work, pop: 0 is current
// again. Each push needs its pop, or a later pop restores the wrong rank.
void EmpilerRangBaseCourante() {
  RangsBaseCourante().Pile.Add(RangsBaseCourante().Courant);
}

void DepilerRangBaseCourante() {
  auto& r = RangsBaseCourante();
  if (r.Pile.Encore()) r.Courant = r.Pile.Extraire();
}

}  // namespace tessaron
