#include "service/base/ServiceDeclareXi.h"

#include <algorithm>
#include <cassert>
#include <exception>
#include <mutex>
#include <new>
#include <unordered_map>
#include <unordered_set>

#include "database/PorteeTransaction.h"
#include "database/XiCS.h"
#include "foundation/noyau/CasseAscii.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/services/InfoServiceInvocableDifferee.h"
#include "foundation/services/SerialisateursTableaux.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "service/base/ServiceDeclareXiCorps.h"

namespace tessaron {

namespace service_declare {

TTamponEnregistrement::TTamponEnregistrement(const TDescriptionEnregistrement& ADescription)
    : FDescription(ADescription),
      FSurPile(ADescription.TailleEnregistrement <= sizeof(FLocal) &&
               ADescription.AlignementEnregistrement <= alignof(std::max_align_t)),
      FMemoire(FSurPile ? static_cast<void*>(FLocal)
                        : ::operator new(ADescription.TailleEnregistrement,
                                         std::align_val_t(ADescription.AlignementEnregistrement))) {
  FDescription.ConstruireEnregistrement(FMemoire);
}

TTamponEnregistrement::~TTamponEnregistrement() {
  FDescription.DetruireEnregistrement(FMemoire);
  if (!FSurPile)
    ::operator delete(FMemoire, std::align_val_t(FDescription.AlignementEnregistrement));
}

void* TTamponEnregistrement::Champ(const TInfoChampType& AChamp) const {
  return static_cast<char*>(FMemoire) + AChamp.OffsetCpp;
}

namespace {
// Methods of declared services running on this thread, outermost first.
thread_local int GProfondeurAppels = 0;
}  // namespace

TProfondeurAppel::TProfondeurAppel() {
  ++GProfondeurAppels;
}

TProfondeurAppel::~TProfondeurAppel() {
  --GProfondeurAppels;
}

const TInfoChampType* ChampDeNom(const TInfoType* ARecord, UStringView ANom) {
  auto Egal = [](UStringView a, UStringView b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char16_t x, char16_t y) {
             auto Bas = [](char16_t c) {
               return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
             };
             return Bas(x) == Bas(y);
           });
  };
  for (const TInfoChampType& c : ARecord->Champs)
    if (Egal(c.Nom, ANom)) return &c;
  return nullptr;
}

std::optional<TInfoChampType> ChampDeclare(const TInfoType* ARecord, UStringView ANom) {
  if (const size_t LPoint = ANom.find(u'.'); LPoint != UStringView::npos) {
    const TInfoChampType* c = ChampDeNom(ARecord, ANom.substr(0, LPoint));
    if (!c || c->Type->Genre != tkRecord) return std::nullopt;
    std::optional<TInfoChampType> r = ChampDeclare(c->Type, ANom.substr(LPoint + 1));
    if (r) r->OffsetCpp += c->OffsetCpp;
    return r;
  }
  if (const TInfoChampType* c = ChampDeNom(ARecord, ANom)) return *c;
  std::optional<TInfoChampType> r;
  for (const TInfoChampType& c : ARecord->Champs) {
    if (c.Type->Genre != tkRecord) continue;
    std::optional<TInfoChampType> x = ChampDeclare(c.Type, ANom);
    if (!x) continue;
    if (r) return std::nullopt;
    x->OffsetCpp += c.OffsetCpp;
    r = std::move(x);
  }
  return r;
}

UStringView SansA(UStringView ANom) {
  return ANom.size() > 1 && ANom[0] == u'A' ? ANom.substr(1) : ANom;
}

bool EstNumero(const TInfoParametreMethode& AParametre) {
  return AParametre.Type == InfoType<uint32_t>() && (AParametre.Drapeaux & pfArray) == 0;
}

bool EstSortieNumero(const TInfoParametreMethode& AParametre) {
  return EstNumero(AParametre) && (AParametre.Drapeaux & (pfOut | pfVar)) != 0;
}

size_t PlaceDuTableau(bool ARemplacer, const std::vector<TInfoParametreMethode>& AParametres) {
  if (!ARemplacer) return 0;
  const auto it =
      std::find_if(AParametres.begin(), AParametres.end(), [](const TInfoParametreMethode& x) {
        return (x.Drapeaux & pfArray) != 0 && x.Type == InfoType<uint32_t>();
      });
  return it == AParametres.end() ? 0 : static_cast<size_t>(it - AParametres.begin());
}

uint32_t IdentDe(TXiClientServeur_* ATable, uint32_t ANumero) {
  return ANumero != 0 && ATable->ArticleExiste(ANumero) ? ATable->GetIdent(ANumero) : 0;
}

namespace {

// The checks of the lasting declarations, for the process: a service of the
// base is made at each base's opening, and a test's base at each case.
struct TVerificationsDurables {
  std::mutex Verrou;
  std::unordered_set<const void*> Durables;
  std::unordered_map<const void*, std::shared_ptr<const TDeclarationVerifiee>> Verifiees;
};

TVerificationsDurables& VerificationsDurables() {
  static TVerificationsDurables LVerifications;
  return LVerifications;
}

}  // namespace

std::shared_ptr<const TDeclarationVerifiee> VerificationConnue(
    const void* ADeclaration, const TInterfaceInvocable* AInterface, const TInfoType* ARecord) {
  TVerificationsDurables& v = VerificationsDurables();
  const std::lock_guard LVerrou(v.Verrou);
  const auto it = v.Verifiees.find(ADeclaration);
  if (it == v.Verifiees.end() || it->second->Interface != AInterface ||
      it->second->Record != ARecord)
    return nullptr;
  return it->second;
}

void NoterVerification(const void* ADeclaration,
                       const std::shared_ptr<const TDeclarationVerifiee>& AVerifiee) {
  TVerificationsDurables& v = VerificationsDurables();
  const std::lock_guard LVerrou(v.Verrou);
  if (v.Durables.contains(ADeclaration)) v.Verifiees[ADeclaration] = AVerifiee;
}

bool NomsParametresDistincts(const TInfoMethodeType& AMethode) {
  const auto& p = AMethode.Parametres;
  for (size_t i = 0; i < p.size(); ++i) {
    if (AMethode.TypeResultat && EgalMajusculesLocale(p[i].Nom, u"Result")) return false;
    for (size_t j = 0; j < i; ++j)
      if (EgalMajusculesLocale(p[i].Nom, p[j].Nom)) return false;
  }
  return true;
}

TInfoParametreServiceInvocable& ParametreDeclare(TInfoMethodeServiceInvocable& AMethode,
                                                 const TSerialisateurDeclare& ASerialisateur) {
  const TSerialisateurDeclare& s = ASerialisateur;
  if (s.Parametre >= 0 && s.Parametre < AMethode.GetNombreParametres()) {
    TInfoParametreServiceInvocable* p = AMethode.GetIEmeInfoParametre(s.Parametre);
    // The place was found in the interface the description was just made from.
    assert(p->FNom == UStringView(s.Nom).substr(0, s.LongueurTete));
    if (s.LongueurTete == s.Nom.size()) return *p;
    if (s.Elements)
      if (auto* t = dynamic_cast<TSerialisateurParametreTableau*>(p->FSerialisateur.get()))
        return *t->InfoElement();
    // The rest of the path among the head's sub-parameters.
    if (auto LSous = Supports<ISerialisateurAvecSousParametres>(p->FSerialisateur)) {
      TypeListeInfoParametresServiceInvocable LChemin;
      LSous->GetListeInfoParametreDeNom(s.Nom.substr(s.LongueurTete + 1), LChemin);
      if (LChemin.Nombre() > 0) return *LChemin[0];
    }
  }
  if (TInfoParametreServiceInvocable* i = AMethode.GetInfoParametre(s.Nom)) return *i;
  // Raises EListError as any setting on a parameter that is not.
  AMethode.SetSerialisateurParametre(s.Nom, nullptr);
  throw EListError(s.Nom);
}

}  // namespace service_declare

void DeclarationDurable(const void* ADeclaration) {
  service_declare::TVerificationsDurables& v = service_declare::VerificationsDurables();
  const std::lock_guard LVerrou(v.Verrou);
  v.Durables.insert(ADeclaration);
}

bool AppelDeclareImbrique() {
  return service_declare::GProfondeurAppels > 1;
}

IPtr<TProxyServiceInvocable> CreerProxyServiceDeclare(
    const TGUID& AGuid, const std::function<void(IInfoServiceInvocable*)>& ADeclarer,
    uint32_t ATypesDeClient) {
  const TInterfaceInvocable* LInterface = InterfaceInvocable(AGuid);
  if (!LInterface) throw EInvalidOperation(u"Interface sans code généré : " + AGuid.VersTexte());
  IPtr<IInfoServiceInvocable> LInfo = Nouveau<TInfoServiceInvocableAuto>(LInterface->Type());
  if (ADeclarer) ADeclarer(LInfo.get());
  return Nouveau<TProxyGeneriqueServiceInvocable>(LInfo, false, ATypesDeClient);
}

IPtr<TProxyServiceInvocable> CreerProxyServiceDeclareDiffere(
    const TGUID& AGuid, std::function<void(IInfoServiceInvocable*)> ADeclarer,
    uint32_t ATypesDeClient) {
  const TInterfaceInvocable* LInterface = InterfaceInvocable(AGuid);
  if (!LInterface) throw EInvalidOperation(u"Interface sans code généré : " + AGuid.VersTexte());
  IPtr<IInfoServiceInvocable> LInfo =
      Nouveau<TInfoServiceInvocableDifferee>(LInterface->Type(), std::move(ADeclarer));
  return Nouveau<TProxyGeneriqueServiceInvocable>(LInfo, false, ATypesDeClient);
}

IPtr<IResultat> ExecuterSurTableauEnNiveaux(TBaseXi* ABase, const IPtr<IResultat>& AResultat,
                                            TXiClientServeur_* ATable,
                                            std::span<const uint32_t> AElements,
                                            TypeOptionOperationTableau AOption,
                                            const std::function<void(uint32_t)>& AOperation,
                                            bool ACompterSucces, bool AGarderPrecedents) {
  TPorteeTransaction LPortee(ABase, 0, TypeRepliTransaction::Tables);
  IPtr<IResultat> r;
  try {
    r = ExecuterSurTableau(
        AResultat, ATable, AElements, AOption,
        [&](uint32_t n) {
          TPorteeTransaction LElement(ABase, 0, TypeRepliTransaction::Tables);
          AOperation(n);
          LElement.Valider();
        },
        ACompterSucces);
  } catch (const TArretTableauGardantPrecedents& x) {
    LPortee.Valider();
    std::rethrow_exception(x.Erreur);
  } catch (...) {
    // The failed element's own level is already undone.
    if (AGarderPrecedents) LPortee.Valider();
    throw;
  }
  LPortee.Valider();
  return r;
}

namespace {

// The offset of the number field AChamp (dotted into sub-records) in the
// records of ATable. Raises EInvalidOperation when there is none.
size_t DecalageChampNumero(TXiClientServeur_* ATable, UStringView AChamp) {
  const TInfoType* LType = ATable->Description().TypeInfo;
  const TInfoChampType* c = nullptr;
  size_t LDecalage = 0;
  for (UStringView LReste = AChamp; LType;) {
    const size_t LPoint = LReste.find(u'.');
    c = service_declare::ChampDeNom(LType, LReste.substr(0, LPoint));
    if (!c) break;
    LDecalage += c->OffsetCpp;
    if (LPoint == UStringView::npos) break;
    LReste = LReste.substr(LPoint + 1);
    LType = c->Type;
    c = nullptr;
  }
  if (!c || c->Type != InfoType<uint32_t>())
    throw EInvalidOperation(u"aucun champ numéro " + UString(AChamp));
  return LDecalage;
}

}  // namespace

std::vector<uint32_t> ArticlesDontChampVaut(TXiClientServeur_* ATable, UStringView AChamp,
                                            uint32_t AValeur) {
  const size_t LDecalage = DecalageChampNumero(ATable, AChamp);
  std::vector<uint32_t> r;
  for (uint32_t n : ATable->GetNumerosArticles()) {
    const auto* e = static_cast<const char*>(ATable->Enregistrement(n));
    if (e && *reinterpret_cast<const uint32_t*>(e + LDecalage) == AValeur) r.push_back(n);
  }
  return r;
}

std::vector<uint32_t> RemplacerNumeroDansArticles(TXiClientServeur_* ATable, UStringView AChamp,
                                                  uint32_t AAncien, uint32_t ANouveau) {
  const size_t LDecalage = DecalageChampNumero(ATable, AChamp);
  const std::vector<uint32_t> L = ArticlesDontChampVaut(ATable, AChamp, AAncien);
  for (uint32_t n : L) {
    service_declare::TTamponEnregistrement r(ATable->Description());
    ATable->LireArticle(n, r.Adresse());
    *reinterpret_cast<uint32_t*>(static_cast<char*>(r.Adresse()) + LDecalage) = ANouveau;
    ATable->Modifier(n, r.Adresse());
  }
  return L;
}

}  // namespace tessaron
