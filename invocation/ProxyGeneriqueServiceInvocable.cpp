#include "invocation/ProxyGeneriqueServiceInvocable.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <utility>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "invocation/FormateurInvocation.h"
#include "invocation/ReserveOctets.h"
#include "invocation/Ressources.h"

namespace tessaron {

TS_DECLARER_CLASSE_SERIALISABLE(TProxyGeneriqueServiceInvocable);

// What one call of a method needs besides its arguments: the holders of its
// parameters and the addresses of their values, the formatter over the call's
// bytes and the buffer of the reply. Serving side, the holders free the
// values they decoded; calling side, they free nothing (the caller keeps its
// values).
class TEspaceAppel {
 public:
  TEspaceAppel(const TInfoMethodeServiceInvocable& AMethode, bool ALibererValeurs)
      : FMethode(AMethode),
        FLibererValeurs(ALibererValeurs),
        FConteneurs(static_cast<size_t>(AMethode.GetNombreParametres()), nullptr),
        FValeurs(FConteneurs.size(), nullptr),
        FOuverts(FConteneurs.size(), nullptr) {
    for (size_t k = 0; k < FOuverts.size(); ++k)
      FOuverts[k] =
          dynamic_cast<TSerialisateurParametreTableauOuvert*>(Info(k).FSerialisateur.get());
  }
  ~TEspaceAppel() {
    for (size_t k = 0; k < FConteneurs.size(); ++k)
      if (FConteneurs[k]) Info(k).DetruireConteneurEx(FConteneurs[k], FLibererValeurs);
  }
  TEspaceAppel(const TEspaceAppel&) = delete;
  TEspaceAppel& operator=(const TEspaceAppel&) = delete;

  // Creates the holders missing; the frame over the holders' values.
  TCadreAppel Preparer() {
    for (size_t k = 0; k < FConteneurs.size(); ++k) {
      if (!FConteneurs[k]) FConteneurs[k] = Info(k).CreerConteneurEx();
      FValeurs[k] = FConteneurs[k]->FAdresseValeur;
    }
    return TCadreAppel{nullptr, FValeurs.data(), static_cast<int32_t>(FValeurs.size())};
  }
  // Clears the values as destroying the holders would; the holders that
  // cannot be kept are destroyed, and so are buffers grown beyond the size
  // the interlocutors keep.
  void Vider() {
    for (TypeOctets* o : {&Formateur.Flux().Octets(), &Reponse})
      if (o->capacity() > TReserveOctets::KCapaciteMaximale) TypeOctets().swap(*o);
    for (size_t k = 0; k < FConteneurs.size(); ++k) {
      TConteneurParametre*& c = FConteneurs[k];
      if (c && !Info(k).ViderConteneurEx(c, FLibererValeurs)) {
        TConteneurParametre* LConteneur = std::exchange(c, nullptr);
        Info(k).DetruireConteneurEx(LConteneur, FLibererValeurs);
      }
    }
  }
  TConteneurParametre* Conteneur(int32_t AIndice) const {
    return FConteneurs[static_cast<size_t>(AIndice)];
  }
  // The serialiser of parameter AIndice when it is an open array's, else nil.
  TSerialisateurParametreTableauOuvert* Ouvert(int32_t AIndice) const {
    return FOuverts[static_cast<size_t>(AIndice)];
  }

  TFormateurInvocationReutilisable Formateur;
  TypeOctets Reponse;

 private:
  const TInfoParametreServiceInvocable& Info(size_t AIndice) const {
    return *FMethode.GetIEmeInfoParametre(static_cast<int32_t>(AIndice));
  }
  const TInfoMethodeServiceInvocable& FMethode;
  const bool FLibererValeurs;
  std::vector<TConteneurParametre*> FConteneurs;  // nil: to be created
  std::vector<void*> FValeurs;
  std::vector<TSerialisateurParametreTableauOuvert*> FOuverts;
};

// The call workspaces a proxy keeps, per method and side (calling, serving).
// Each call in progress has its own: calls made at once from several threads,
// or while serving a call, take another one (created when none is free).
class TEspacesAppelProxy {
 public:
  explicit TEspacesAppelProxy(int32_t ANombreMethodes)
      : FLibres(2 * static_cast<size_t>(std::max(ANombreMethodes, 0))) {}

  std::unique_ptr<TEspaceAppel> Prendre(const TInfoMethodeServiceInvocable& AMethode,
                                        int32_t AIndice, bool AServi) {
    {
      std::lock_guard LVerrou(FVerrou);
      auto& LLibres = FLibres[Cle(AIndice, AServi)];
      if (!LLibres.empty()) {
        std::unique_ptr<TEspaceAppel> r = std::move(LLibres.back());
        LLibres.pop_back();
        return r;
      }
    }
    return std::make_unique<TEspaceAppel>(AMethode, AServi);
  }
  // Emptied, then kept for the next call (freed beyond a few per method).
  void Rendre(std::unique_ptr<TEspaceAppel> AEspace, int32_t AIndice, bool AServi) {
    AEspace->Vider();
    std::lock_guard LVerrou(FVerrou);
    auto& LLibres = FLibres[Cle(AIndice, AServi)];
    if (LLibres.size() >= KNombreParMethode) return;  // AEspace is freed
    if (LLibres.capacity() == 0) LLibres.reserve(KNombreParMethode);
    LLibres.push_back(std::move(AEspace));
  }

 private:
  static constexpr size_t KNombreParMethode = 4;
  static size_t Cle(int32_t AIndice, bool AServi) {
    return 2 * static_cast<size_t>(AIndice) + (AServi ? 1 : 0);
  }
  std::mutex FVerrou;
  std::vector<std::vector<std::unique_ptr<TEspaceAppel>>> FLibres;
};

namespace {

// A workspace borrowed for one call: given back by Rendre once the call has
// succeeded; a call that raises destroys it with its holders.
class TEspaceEmprunte {
 public:
  TEspaceEmprunte(TEspacesAppelProxy& AEspaces, const TInfoMethodeServiceInvocable& AMethode,
                  int32_t AIndice, bool AServi)
      : FEspaces(AEspaces),
        FEspace(AEspaces.Prendre(AMethode, AIndice, AServi)),
        FIndice(AIndice),
        FServi(AServi) {}
  TEspaceAppel& operator*() const { return *FEspace; }
  void Rendre() { FEspaces.Rendre(std::move(FEspace), FIndice, FServi); }

 private:
  TEspacesAppelProxy& FEspaces;
  std::unique_ptr<TEspaceAppel> FEspace;
  int32_t FIndice;
  bool FServi;
};

// A value decoded on the calling side goes back to the caller's argument. An
// open array's holder keeps the elements it read: they are copied into the
// caller's own elements (as many as both have), never its address.
// AOuvert: the parameter's serialiser when it is an open array's.
void RendreALAppelant(const TInfoParametreServiceInvocable& AInfo,
                      TSerialisateurParametreTableauOuvert* AOuvert,
                      TConteneurParametre* AConteneur, TCadreAppel& ACadre) {
  void* LDestination = AInfo.GetAdresseValeurSurPile(ACadre);
  if (!AOuvert) {
    AInfo.CopierMemoireEx(AConteneur->FAdresseValeur, LDestination, false);
    return;
  }
  const auto& LSource = *static_cast<const TypeTableauOuvert*>(AConteneur->FAdresseValeur);
  const auto& LCible = *static_cast<const TypeTableauOuvert*>(LDestination);
  const int64_t LNombre = std::min<int64_t>(LSource.TailleMoinsUn, LCible.TailleMoinsUn) + 1;
  if (LNombre <= 0 || !LSource.PtrValeurs || !LCible.PtrValeurs) return;
  const size_t LTaille = AOuvert->TypeLocal()->TailleCpp;
  const TInfoParametreServiceInvocable* LElement = AOuvert->InfoElement();
  for (int64_t k = 0; k < LNombre; ++k)
    LElement->CopierMemoireEx(static_cast<const char*>(LSource.PtrValeurs) + k * LTaille,
                              static_cast<char*>(LCible.PtrValeurs) + k * LTaille, false);
}

}  // namespace

// ---------------------------------------------------------------------------

TConcentrateurServiceInvocable::TConcentrateurServiceInvocable(
    TProxyGeneriqueServiceInvocable* AProprietaire)
    : TConcentrateurDInterface(false), FProprietaire(AProprietaire) {}

int32_t TConcentrateurServiceInvocable::_AddRef() {
  return FProprietaire->_AddRef();
}

int32_t TConcentrateurServiceInvocable::_Release() {
  return FProprietaire->_Release();
}

void TConcentrateurServiceInvocable::Invoquer(int32_t AIndice, TCadreAppel& ACadre) {
  if (AIndice < 3) {
    TConcentrateurDInterface::Invoquer(AIndice, ACadre);
    return;
  }
  FProprietaire->InvoquerADistance(AIndice, ACadre);
}

// ---------------------------------------------------------------------------

TProxyGeneriqueServiceInvocable::TProxyGeneriqueServiceInvocable(bool ALiberer)
    : TProxyServiceInvocable(ALiberer),
      FConcentrateur(CreerNonCompte<TConcentrateurServiceInvocable>(this)) {}

TProxyGeneriqueServiceInvocable::TProxyGeneriqueServiceInvocable(
    const IPtr<IInfoServiceInvocable>& AInfo, bool AAsynchronePossible, uint32_t ATypesDeClient)
    : TProxyServiceInvocable(TGUID(), AAsynchronePossible, ATypesDeClient),
      FConcentrateur(CreerNonCompte<TConcentrateurServiceInvocable>(this)) {
  try {
    AInfo->GetGuidService(FGuidService);
    DefinirInfo(AInfo);
  } catch (...) {
    FConcentrateur->Detruire();  // the destructor does not run
    throw;
  }
}

TProxyGeneriqueServiceInvocable::~TProxyGeneriqueServiceInvocable() {
  FConcentrateur->Detruire();
}

void TProxyGeneriqueServiceInvocable::DefinirInfo(const IPtr<IInfoServiceInvocable>& AInfo) {
  // The workspaces hold the previous description's holders: freed before it.
  FEspaces = AInfo ? std::make_unique<TEspacesAppelProxy>(AInfo->GetNombreMethodes()) : nullptr;
  FInfo = AInfo;
  FConcentrateur->DefinirInfoServiceInvocable(AInfo);
  ConvertirService();
}

void TProxyGeneriqueServiceInvocable::SetService(const IPtr<IInterface>& AService) {
  TProxyServiceInvocable::SetService(AService);
  ConvertirService();
}

IPtr<IInterface> TProxyGeneriqueServiceInvocable::InterfaceAppelante() {
  return FInfo ? FConcentrateur->InterfaceSynthetisee() : nullptr;
}

bool TProxyGeneriqueServiceInvocable::ChercherInterface(const TGUID& AGuid, void** ASortie) {
  if (detail::ChercherParmi<IAvecInfoServiceInvocable>(this, AGuid, ASortie)) {
    _AddRef();
    return true;
  }
  if (TProxyServiceInvocable::ChercherInterface(AGuid, ASortie)) return true;
  if (FInfo && AGuid == FGuidService && FConcentrateur->InterfaceInvocable())
    return FConcentrateur->ChercherInterface(AGuid, ASortie);
  return false;
}

void TProxyGeneriqueServiceInvocable::Serialiser(IFormatter* AFormateur,
                                                 TCustomFormatSerialisation* AFormat) {
  if (!FInfo) throw EInvalidOperation(Format(RS_ServiceNonCompile, {FGuidService.VersTexte()}));
  TProxyServiceInvocable::Serialiser(AFormateur, AFormat);
  FInfo->Serialiser(AFormateur, AFormat);
}

void TProxyGeneriqueServiceInvocable::Deserialiser(IFormatter* AFormateur,
                                                   TCustomFormatSerialisation* AFormat) {
  TProxyServiceInvocable::Deserialiser(AFormateur, AFormat);
  IPtr<IInfoServiceInvocable> LRecue = Nouveau<TInfoServiceInvocable>();
  LRecue->Deserialiser(AFormateur, AFormat);
  TGUID LGuid;
  LRecue->GetGuidService(LGuid);
  if (LGuid != FGuidService)
    throw EInvalidOperation(Format(RS_DescriptionServiceDifferente, {FGuidService.VersTexte()}));
  FEspaces.reset();  // before the description its holders name
  FInfo = nullptr;
  const TInterfaceInvocable* LInterface = InterfaceInvocable(FGuidService);
  if (!LInterface) return;  // unknown here: no calling side
  IPtr<IInfoServiceInvocable> LCompilee = Nouveau<TInfoServiceInvocableAuto>(LInterface->Type());
  AdopterDescriptionRecue(LRecue.get(), LCompilee.get());
  DefinirInfo(LCompilee);
}

void TProxyGeneriqueServiceInvocable::SerialiserPourTrace(IFormatter* AFormateur,
                                                          TCustomFormatSerialisation* AFormat) {
  TProxyServiceInvocable::SerialiserPourTrace(AFormateur, AFormat);
  if (FInfo) FInfo->SerialiserPourTrace(AFormateur, AFormat);
}

bool TProxyGeneriqueServiceInvocable::AucunParametreEnSortie() {
  return FInfo && FInfo->AppelAsynchronePossible(true);
}

void TProxyGeneriqueServiceInvocable::Invoquer(int32_t AIndiceMethode,
                                               const IPtr<IContexteSerialisation>& AContexte,
                                               TypeOctets& AReponse,
                                               const TypeOctets& AParametres) {
  if (!FInfo) throw EInvalidOperation(Format(RS_ServiceNonCompile, {FGuidService.VersTexte()}));
  if (AIndiceMethode < 3 || AIndiceMethode >= FInfo->GetNombreMethodes())
    throw ERangeError(Format(RS_IndiceMethodeRefuse, {AIndiceMethode, FInfo->GetNomService()}));
  if (!FService) throw EInvalidOperation(Format(RS_ProxySansService, {FInfo->GetNomService()}));
  const TInfoMethodeServiceInvocable& m = *FInfo->GetInfoMethodeDIndice(AIndiceMethode);
  // Values decoded here belong to the holders, which free them at the end.
  TEspaceEmprunte LEspace(*FEspaces, m, AIndiceMethode, true);
  TEspaceAppel& e = *LEspace;
  TCadreAppel LCadre = e.Preparer();
  TMemoryStream& LFlux = e.Formateur.Flux();
  LFlux.Octets().assign(AParametres.begin(), AParametres.end());
  IFormatter* f = e.Formateur.Preparer(AContexte);
  for (int32_t k = 0; k < m.GetNombreParametres(); ++k) {
    const auto* p = m.GetIEmeInfoParametre(k);
    if (p->FModes.Contient(mpEntrant)) p->FormateurVersConteneurEx(e.Conteneur(k), f, false);
  }
  FConcentrateur->DeleguerAppel(FService.get(), FServiceConverti, AIndiceMethode, LCadre);
  LFlux.Clear();
  f = e.Formateur.Preparer(AContexte);
  for (int32_t k = m.GetNombreParametres() - 1; k >= 0; --k) {
    const auto* p = m.GetIEmeInfoParametre(k);
    if (p->FModes.Contient(mpSortant))
      p->ConteneurVersFormateurEx(e.Conteneur(k), f, p->RetourSurPlace());
  }
  // The reply leaves with the stream's buffer; the stream keeps the one it replaces.
  AReponse.swap(LFlux.Octets());
  LEspace.Rendre();
}

void TProxyGeneriqueServiceInvocable::InvoquerADistance(int32_t AIndice, TCadreAppel& ACadre) {
  const TInfoMethodeServiceInvocable& m = *FInfo->GetInfoMethodeDIndice(AIndice);
  IPtr<IInvocateurService> LInvocateur = FInvocateur;
  if (!LInvocateur)
    throw EInvalidOperation(Format(RS_ProxySansInvocateur, {FInfo->GetNomService()}));
  IPtr<IContexteSerialisation> LContexte = LInvocateur->GetContexteSerialisation();
  // The holders copy the caller's values, or hand what they decode to the
  // caller: they free nothing.
  TEspaceEmprunte LEspace(*FEspaces, m, AIndice, false);
  TEspaceAppel& e = *LEspace;
  e.Preparer();
  TMemoryStream& LFlux = e.Formateur.Flux();
  LFlux.Clear();
  IFormatter* f = e.Formateur.Preparer(LContexte);
  for (int32_t k = 0; k < m.GetNombreParametres(); ++k) {
    const auto* p = m.GetIEmeInfoParametre(k);
    if (!p->FModes.Contient(mpEntrant)) continue;
    TConteneurParametre* c = e.Conteneur(k);
    p->LireAutresParametresSurPileEx(ACadre, c);
    p->CopierMemoireEx(p->GetAdresseValeurSurPile(ACadre), c->FAdresseValeur, false);
    p->ConteneurVersFormateurEx(c, f, false);
  }
  e.Reponse.clear();
  LInvocateur->Invoquer(FGuidService, AIndice, LFlux.Octets(), FAsynchronePossible,
                        m.FAutorisationsSpeciales, e.Reponse);
  if (!FAsynchronePossible) {
    // The stream reads the reply; the request's buffer waits for the next reply.
    LFlux.Octets().swap(e.Reponse);
    f = e.Formateur.Preparer(LContexte);
    for (int32_t k = m.GetNombreParametres() - 1; k >= 0; --k) {
      const auto* p = m.GetIEmeInfoParametre(k);
      if (!p->FModes.Contient(mpSortant)) continue;
      TConteneurParametre* c = e.Conteneur(k);
      p->FormateurVersConteneurEx(c, f, p->RetourSurPlace());
      RendreALAppelant(*p, e.Ouvert(k), c, ACadre);
      p->EcrireAutresParametresSurPileEx(ACadre, c);
    }
  }
  LEspace.Rendre();
}

// ---------------------------------------------------------------------------

void AdopterDescriptionRecue(IInfoServiceInvocable* ARecue, IInfoServiceInvocable* ACompilee) {
  TGUID LRecu, LCompile;
  ARecue->GetGuidService(LRecu);
  ACompilee->GetGuidService(LCompile);
  bool LIdentiques =
      LRecu == LCompile && ARecue->GetNombreMethodes() == ACompilee->GetNombreMethodes();
  TypeSerialisateursAdoptes LAdoptes;
  for (int32_t k = 3; LIdentiques && k < ACompilee->GetNombreMethodes(); ++k) {
    const auto& r = *ARecue->GetInfoMethodeDIndice(k);
    auto& c = *ACompilee->GetInfoMethodeDIndice(k);
    LIdentiques = MajusculesLocale(r.FNom) == MajusculesLocale(c.FNom) &&
                  r.FTaillePile == c.FTaillePile && r.FResultatDansEax == c.FResultatDansEax &&
                  r.FOffsetInterface == c.FOffsetInterface &&
                  r.GetNombreParametres() == c.GetNombreParametres();
    for (int32_t p = 0; LIdentiques && p < c.GetNombreParametres(); ++p)
      LIdentiques = ComparerParametreRecu(*c.FInfoParametres[p], *r.FInfoParametres[p],
                                          c.FInfoParametres, LAdoptes);
  }
  if (!LIdentiques)
    throw EInvalidOperation(Format(RS_DescriptionServiceDifferente, {LCompile.VersTexte()}));
  for (auto& [LInfo, LSerialisateur] : LAdoptes) LInfo->FSerialisateur = std::move(LSerialisateur);
  for (int32_t k = 0; k < ACompilee->GetNombreMethodes(); ++k)
    ACompilee->GetInfoMethodeDIndice(k)->FAutorisationsSpeciales =
        ARecue->GetInfoMethodeDIndice(k)->FAutorisationsSpeciales;
}

}  // namespace tessaron
