#include "invocation/ProxyGeneriqueServiceInvocable.h"

#include <algorithm>
#include <memory>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "invocation/FormateurInvocation.h"
#include "invocation/Ressources.h"

namespace tessaron {

TS_DECLARER_CLASSE_SERIALISABLE(TProxyGeneriqueServiceInvocable);

namespace {

using TypeConteneurs = std::vector<std::unique_ptr<TConteneurTemporaire>>;

TypeConteneurs CreerConteneurs(const TInfoMethodeServiceInvocable& AMethode, bool ALibererValeurs) {
  TypeConteneurs r;
  r.reserve(static_cast<size_t>(AMethode.GetNombreParametres()));
  for (auto* p : AMethode.FInfoParametres.FInfoParametres)
    r.push_back(std::make_unique<TConteneurTemporaire>(*p, ALibererValeurs));
  return r;
}

// A value decoded on the calling side goes back to the caller's argument. An
// open array's holder keeps the elements it read: they are copied into the
// caller's own elements (as many as both have), never its address.
void RendreALAppelant(const TInfoParametreServiceInvocable& AInfo, TConteneurParametre* AConteneur,
                      TCadreAppel& ACadre) {
  void* LDestination = AInfo.GetAdresseValeurSurPile(ACadre);
  auto* LOuvert = dynamic_cast<TSerialisateurParametreTableauOuvert*>(AInfo.FSerialisateur.get());
  if (!LOuvert) {
    AInfo.CopierMemoireEx(AConteneur->FAdresseValeur, LDestination, false);
    return;
  }
  const auto& LSource = *static_cast<const TypeTableauOuvert*>(AConteneur->FAdresseValeur);
  const auto& LCible = *static_cast<const TypeTableauOuvert*>(LDestination);
  const int64_t LNombre = std::min<int64_t>(LSource.TailleMoinsUn, LCible.TailleMoinsUn) + 1;
  if (LNombre <= 0 || !LSource.PtrValeurs || !LCible.PtrValeurs) return;
  const size_t LTaille = LOuvert->TypeLocal()->TailleCpp;
  const TInfoParametreServiceInvocable* LElement = LOuvert->InfoElement();
  for (int64_t k = 0; k < LNombre; ++k)
    LElement->CopierMemoireEx(static_cast<const char*>(LSource.PtrValeurs) + k * LTaille,
                              static_cast<char*>(LCible.PtrValeurs) + k * LTaille, false);
}

}  // namespace

// ---------------------------------------------------------------------------

TConcentrateurServiceInvocable::TConcentrateurServiceInvocable(TProxyGeneriqueServiceInvocable* AProprietaire)
    : TConcentrateurDInterface(false), FProprietaire(AProprietaire) {}

int32_t TConcentrateurServiceInvocable::_AddRef() { return FProprietaire->_AddRef(); }

int32_t TConcentrateurServiceInvocable::_Release() { return FProprietaire->_Release(); }

void TConcentrateurServiceInvocable::Invoquer(int32_t AIndice, TCadreAppel& ACadre) {
  if (AIndice < 3) {
    TConcentrateurDInterface::Invoquer(AIndice, ACadre);
    return;
  }
  FProprietaire->InvoquerADistance(AIndice, ACadre);
}

// ---------------------------------------------------------------------------

TProxyGeneriqueServiceInvocable::TProxyGeneriqueServiceInvocable(bool ALiberer)
    : TProxyServiceInvocable(ALiberer), FConcentrateur(CreerNonCompte<TConcentrateurServiceInvocable>(this)) {}

TProxyGeneriqueServiceInvocable::TProxyGeneriqueServiceInvocable(const IPtr<IInfoServiceInvocable>& AInfo,
                                                                 bool AAsynchronePossible, uint32_t ATypesDeClient)
    : TProxyServiceInvocable(TGUID(), AAsynchronePossible, ATypesDeClient),
      FConcentrateur(CreerNonCompte<TConcentrateurServiceInvocable>(this)) {
  AInfo->GetGuidService(FGuidService);
  DefinirInfo(AInfo);
}

TProxyGeneriqueServiceInvocable::~TProxyGeneriqueServiceInvocable() { FConcentrateur->Detruire(); }

void TProxyGeneriqueServiceInvocable::DefinirInfo(const IPtr<IInfoServiceInvocable>& AInfo) {
  FInfo = AInfo;
  FConcentrateur->DefinirInfoServiceInvocable(AInfo);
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

void TProxyGeneriqueServiceInvocable::Serialiser(IFormatter* AFormateur, TCustomFormatSerialisation* AFormat) {
  if (!FInfo) throw EInvalidOperation(Format(RS_ServiceNonCompile, {FGuidService.VersTexte()}));
  TProxyServiceInvocable::Serialiser(AFormateur, AFormat);
  FInfo->Serialiser(AFormateur, AFormat);
}

void TProxyGeneriqueServiceInvocable::Deserialiser(IFormatter* AFormateur, TCustomFormatSerialisation* AFormat) {
  TProxyServiceInvocable::Deserialiser(AFormateur, AFormat);
  IPtr<IInfoServiceInvocable> LRecue = Nouveau<TInfoServiceInvocable>();
  LRecue->Deserialiser(AFormateur, AFormat);
  TGUID LGuid;
  LRecue->GetGuidService(LGuid);
  if (LGuid != FGuidService)
    throw EInvalidOperation(Format(RS_DescriptionServiceDifferente, {FGuidService.VersTexte()}));
  FInfo = nullptr;
  const TInterfaceInvocable* LInterface = InterfaceInvocable(FGuidService);
  if (!LInterface) return;  // unknown here: no calling side
  IPtr<IInfoServiceInvocable> LCompilee = Nouveau<TInfoServiceInvocableAuto>(LInterface->Type());
  VerifierDescriptionRecue(LRecue.get(), LCompilee.get());
  for (int32_t k = 0; k < LCompilee->GetNombreMethodes(); ++k)
    LCompilee->GetInfoMethodeDIndice(k)->FAutorisationsSpeciales =
        LRecue->GetInfoMethodeDIndice(k)->FAutorisationsSpeciales;
  DefinirInfo(LCompilee);
}

void TProxyGeneriqueServiceInvocable::SerialiserPourTrace(IFormatter* AFormateur, TCustomFormatSerialisation* AFormat) {
  TProxyServiceInvocable::SerialiserPourTrace(AFormateur, AFormat);
  if (FInfo) FInfo->SerialiserPourTrace(AFormateur, AFormat);
}

bool TProxyGeneriqueServiceInvocable::AucunParametreEnSortie() { return FInfo && FInfo->AppelAsynchronePossible(true); }

void TProxyGeneriqueServiceInvocable::Invoquer(int32_t AIndiceMethode, const IPtr<IContexteSerialisation>& AContexte,
                                               TypeOctets& AReponse, const TypeOctets& AParametres) {
  if (!FInfo) throw EInvalidOperation(Format(RS_ServiceNonCompile, {FGuidService.VersTexte()}));
  if (AIndiceMethode < 3 || AIndiceMethode >= FInfo->GetNombreMethodes())
    throw ERangeError(Format(RS_IndiceMethodeRefuse, {AIndiceMethode, FInfo->GetNomService()}));
  if (!FService) throw EInvalidOperation(Format(RS_ProxySansService, {FInfo->GetNomService()}));
  const TInfoMethodeServiceInvocable& m = *FInfo->GetInfoMethodeDIndice(AIndiceMethode);
  // Values decoded here belong to the holders, which free them at the end.
  TypeConteneurs LConteneurs = CreerConteneurs(m, true);
  std::vector<void*> LValeurs;
  for (auto& c : LConteneurs) LValeurs.push_back((*c)->FAdresseValeur);
  {
    TMemoryStream LFlux(AParametres);
    TFormateurInvocation f(LFlux, AContexte);
    for (int32_t k = 0; k < m.GetNombreParametres(); ++k) {
      const auto* p = m.GetIEmeInfoParametre(k);
      if (p->FModes.Contient(mpEntrant)) p->FormateurVersConteneurEx(LConteneurs[static_cast<size_t>(k)]->get(), f, false);
    }
  }
  TCadreAppel LCadre{nullptr, LValeurs.data(), static_cast<int32_t>(LValeurs.size())};
  FConcentrateur->DeleguerAppel(FService.get(), AIndiceMethode, LCadre);
  TMemoryStream LReponse;
  {
    TFormateurInvocation f(LReponse, AContexte);
    for (int32_t k = m.GetNombreParametres() - 1; k >= 0; --k) {
      const auto* p = m.GetIEmeInfoParametre(k);
      if (p->FModes.Contient(mpSortant))
        p->ConteneurVersFormateurEx(LConteneurs[static_cast<size_t>(k)]->get(), f, p->RetourSurPlace());
    }
  }
  AReponse = std::move(LReponse.Octets());
}

void TProxyGeneriqueServiceInvocable::InvoquerADistance(int32_t AIndice, TCadreAppel& ACadre) {
  const TInfoMethodeServiceInvocable& m = *FInfo->GetInfoMethodeDIndice(AIndice);
  IPtr<IInvocateurService> LInvocateur = FInvocateur;
  if (!LInvocateur) throw EInvalidOperation(Format(RS_ProxySansInvocateur, {FInfo->GetNomService()}));
  IPtr<IContexteSerialisation> LContexte = LInvocateur->GetContexteSerialisation();
  // The holders copy the caller's values, or hand what they decode to the
  // caller: they free nothing.
  TypeConteneurs LConteneurs = CreerConteneurs(m, false);
  TMemoryStream LRequete;
  {
    TFormateurInvocation f(LRequete, LContexte);
    for (int32_t k = 0; k < m.GetNombreParametres(); ++k) {
      const auto* p = m.GetIEmeInfoParametre(k);
      if (!p->FModes.Contient(mpEntrant)) continue;
      TConteneurParametre* c = LConteneurs[static_cast<size_t>(k)]->get();
      p->LireAutresParametresSurPileEx(ACadre, c);
      p->CopierMemoireEx(p->GetAdresseValeurSurPile(ACadre), c->FAdresseValeur, false);
      p->ConteneurVersFormateurEx(c, f, false);
    }
  }
  TypeOctets LOctetsReponse;
  LInvocateur->Invoquer(FGuidService, AIndice, LRequete.Octets(), FAsynchronePossible, m.FAutorisationsSpeciales,
                        LOctetsReponse);
  if (FAsynchronePossible) return;
  TMemoryStream LReponse(std::move(LOctetsReponse));
  TFormateurInvocation f(LReponse, LContexte);
  for (int32_t k = m.GetNombreParametres() - 1; k >= 0; --k) {
    const auto* p = m.GetIEmeInfoParametre(k);
    if (!p->FModes.Contient(mpSortant)) continue;
    TConteneurParametre* c = LConteneurs[static_cast<size_t>(k)]->get();
    p->FormateurVersConteneurEx(c, f, p->RetourSurPlace());
    RendreALAppelant(*p, c, ACadre);
    p->EcrireAutresParametresSurPileEx(ACadre, c);
  }
}

// ---------------------------------------------------------------------------

namespace {

TypeOctets OctetsParametres(const TInfoMethodeServiceInvocable& AMethode) {
  TMemoryStream LFlux;
  TFormateurInvocation f(LFlux, nullptr);
  AMethode.FInfoParametres.Serialiser(f, TFSTout::Instance());
  return LFlux.Octets();
}

}  // namespace

void VerifierDescriptionRecue(IInfoServiceInvocable* ARecue, IInfoServiceInvocable* ACompilee) {
  TGUID LRecu, LCompile;
  ARecue->GetGuidService(LRecu);
  ACompilee->GetGuidService(LCompile);
  bool LIdentiques = LRecu == LCompile && ARecue->GetNombreMethodes() == ACompilee->GetNombreMethodes();
  for (int32_t k = 3; LIdentiques && k < ACompilee->GetNombreMethodes(); ++k) {
    const auto& r = *ARecue->GetInfoMethodeDIndice(k);
    const auto& c = *ACompilee->GetInfoMethodeDIndice(k);
    LIdentiques = MajusculesLocale(r.FNom) == MajusculesLocale(c.FNom) && r.FTaillePile == c.FTaillePile &&
                  r.FResultatDansEax == c.FResultatDansEax && r.FOffsetInterface == c.FOffsetInterface &&
                  OctetsParametres(r) == OctetsParametres(c);
  }
  if (!LIdentiques) throw EInvalidOperation(Format(RS_DescriptionServiceDifferente, {LCompile.VersTexte()}));
}

}  // namespace tessaron
