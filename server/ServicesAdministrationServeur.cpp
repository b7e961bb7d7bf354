// The server's own services of the administration channel.
#include "server/ServicesAdministrationServeur.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/objets/AdminJournal.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/systeme/CryptographieMS.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "invocation/ServiceInvocable.h"
#include "network/I_Serveur.h"
#include "network/ParametreSecuriteClientServeur.h"
#include "protocol/EtatModeExclusif.h"
#include "school/base/BaseXiSco.h"
#include "school/files/ListeNetBases.h"
#include "school/model/settings/ParametresAnnee.h"
#include "server/AdminServeurPublication.h"
#include "server/ServiceASFichierBase.h"
#include "server/UtilisateursConnectes.h"

namespace tessaron {

namespace {

// The proxy of a service of the console's channel: the methods AOuvertes are
// served under the fixed key, the proxy is offered to the client types AAcces.
template <class I>
IPtr<IProxyServiceInvocable> ProxyServiceAS(std::initializer_list<const char16_t*> AOuvertes,
                                            uint32_t AAcces) {
  // AOuvertes must hold names of methods of I, since each one is looked up by name. The flag is
  // added with |=, so authorisations already on the method stay, and methods left out of the list
  // keep theirs unchanged.
  auto LInfo = InfoServiceInvocable<I>();
  for (const char16_t* m : AOuvertes)
    LInfo->GetInfoMethodeDeNom(m)->FAutorisationsSpeciales |= KAutorisationCleFixe;
  return Nouveau<TProxyGeneriqueServiceInvocable>(LInfo, false, AAcces);
}

// Only the two low bits of the octet count: 6 (binary 110) becomes 2, and 4 becomes the empty set.
// Bits above them are dropped silently, not refused.
TypeEnsembleProtocoles ProtocolesDepuisOctetAS(uint8_t AOctet) {
  TypeEnsembleProtocoles LProtocoles;
  *LProtocoles.Octets() = static_cast<uint8_t>(AOctet & 3);
  return LProtocoles;
}

// The system calls take UTF-8 bytes while the services carry paths as UString, so a path goes
// through here before it reaches the file system.
std::string CheminSystemeServicesAS(const UString& AChemin) {
  return VersUtf8(AChemin);
}

// A path that can't be examined and one that names something other than a folder both give false;
// callers can't tell the two apart.
bool EstDossierServicesAS(const std::string& AChemin) {
  struct stat e;
  return SystemeFichiers().EtatChemin(AChemin, &e) == 0 && S_ISDIR(e.st_mode);
}

// Creates AChemin with its missing parents (0700); whether it is a folder then.
bool CreerDossiersServicesAS(const std::string& AChemin) {
  // An empty path is a failure and an existing folder a success; both end the recursion. With only
  // "/a" present, "/a/b/c" recurses to "/a/b", then to "/a", which exists, and the folders are
  // created on the way back, parents first.
  if (AChemin.empty() || EstDossierServicesAS(AChemin)) return !AChemin.empty();
  const size_t p = AChemin.rfind('/');
  // The test p > 0 stops the recursion at the root: for "/a" the parent would be the empty string,
  // which counts as a failure and would prevent "/a" from being created.
  if (p != std::string::npos && p > 0 && !CreerDossiersServicesAS(AChemin.substr(0, p)))
    return false;
  // The result of the creation is not read; the check that follows decides. A folder that
  // something else created in the meantime therefore counts as success.
  SystemeFichiers().CreerDossier(AChemin, 0700);
  return EstDossierServicesAS(AChemin);
}

// AErreur is an errno value, turned into the system's text for the message. The function never
// returns, so callers need no code after it.
[[noreturn]] void LeverErreurFichierServicesAS(const UString& AChemin, int AErreur) {
  throw EStreamError(Format(u"Impossible d'écrire le fichier %s (%s)",
                            {AChemin, DepuisUtf8(std::strerror(AErreur))}));
}

}  // namespace

// Turns the console's form of the context into the one the publication object takes. The protocols
// pass through the two-bit mask; the two checks are copied as they are.
TypeContexteActivation ContexteActivationDepuisAS(const TypeContexteActivationAS& AContexte) {
  TypeContexteActivation LContexte;
  LContexte.Init(ProtocolesDepuisOctetAS(AContexte.Protocoles), AContexte.VerifierEmplacementBase,
                 AContexte.VerifierArchiveSauvegarde);
  return LContexte;
}

// Counterpart of ContexteActivationDepuisAS for stopping the service. Motif is cast without
// conversion, so its numbers must stay aligned with TypeModeDeconnexionApplicatif.
TypeContexteDesactivation ContexteDesactivationDepuisAS(
    const TypeContexteDesactivationAS& AContexte) {
  TypeContexteDesactivation LContexte;
  LContexte.Init(ProtocolesDepuisOctetAS(AContexte.Protocoles),
                 static_cast<TypeModeDeconnexionApplicatif>(AContexte.Motif),
                 AContexte.VerifierClients);
  return LContexte;
}

// A list that is given but does not implement IListeNetBasesEtendue yields nullptr; there is no
// fallback to the registered list in that case.
TBaseXiSco* BaseScoChargeeEnService(IListeNetBases* AListe) {
  IPtr<IListeNetBasesEtendue> LListe =
      AListe ? IPtr<IListeNetBasesEtendue>(dynamic_cast<IListeNetBasesEtendue*>(AListe))
             : ExtensionListeNetBases();
  if (!LListe || !LListe->BaseChargee(0)) return nullptr;
  // A loaded base of another class also gives nullptr, so callers have a single null test for no
  // list, nothing loaded and not a school base.
  return dynamic_cast<TBaseXiSco*>(LListe->GetBaseXi(0));
}

std::vector<UString> ListeAdressesIPMachine() {
  std::vector<UString> LAdresses;
  ifaddrs* LListe = nullptr;
  // A failed enumeration gives an empty list, the same answer as a machine without any matching
  // address.
  if (getifaddrs(&LListe) != 0) return LAdresses;
  for (ifaddrs* i = LListe; i; i = i->ifa_next) {
    if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET || !(i->ifa_flags & IFF_UP)) continue;
    char LTexte[INET_ADDRSTRLEN] = {};
    const auto* LAdresse = reinterpret_cast<const sockaddr_in*>(i->ifa_addr);
    if (!inet_ntop(AF_INET, &LAdresse->sin_addr, LTexte, sizeof LTexte)) continue;
    UString a = DepuisUtf8(LTexte);
    // An address carried by several interfaces is kept once, at the place where it was first met.
    if (std::find(LAdresses.begin(), LAdresses.end(), a) == LAdresses.end())
      LAdresses.push_back(std::move(a));
  }
  // The list was allocated by getifaddrs and is released here; the skips in the loop use continue,
  // so they still lead to this call.
  freeifaddrs(LListe);
  return LAdresses;
}

UString FichierParametresExportICAL(const UString& ANomCompletBase) {
  if (ANomCompletBase.empty()) return {};
  // The name less its extension: the last "." after the last separator.
  const size_t LSeparateur = ANomCompletBase.find_last_of(u"/\\");
  const size_t LPoint = ANomCompletBase.rfind(u'.');
  // A point counts only inside the last path component. "/srv/ecole.abc" gives
  // "/srv/ecole/ICAL/ExportAutoIcal.xml", while "/srv/v1.2/ecole" keeps its whole name because its
  // last point lies before the last separator.
  const UString LSansExtension =
      (LPoint != UString::npos && (LSeparateur == UString::npos || LPoint > LSeparateur))
          ? ANomCompletBase.substr(0, LPoint)
          : ANomCompletBase;
  return Format(u"%s/%s/%s.%s",
                {LSansExtension, UString(u"ICAL"), UString(u"ExportAutoIcal"), UString(u"xml")});
}

// --- Security

class TServiceASSecurite : public TServiceInvocable, public virtual IServiceASSecurite {
 public:
  TS_CLASSE(TServiceASSecurite, TServiceInvocable)
  TS_INTERFACES(IServiceASSecurite)
  TServiceASSecurite(TListeProxiesServicesInvocables* AListe, IPtr<IServeur> AServeur)
      : TServiceInvocable(AListe), FServeur(std::move(AServeur)) {}

  // The parameters object is fetched again at each call instead of being kept, so the service
  // follows whatever the locator holds at that moment.
  UString GetParametres() override { return Parametres()->GetParametres(); }
  UString GetInfosSurveillance() override { return Parametres()->GetInfosSurveillance(); }
  void Initialiser(const UString& ADonnees) override { Parametres()->Initialiser(ADonnees); }
  void EffacerBlackList() override {
    try {
      // The server comes from the locator, not from FServeur. A missing server or journal is
      // passed over without an error; an Exception raised by either step is caught below and
      // raised again with its message inside RS_EchecDeblocageIPSuspendues.
      if (IPtr<IServeur> LServeur = GetExtensionTypee<IServeur>()) LServeur->EffacerBlackListe();
      if (IPtr<IAdminJournalEvenement> LJournal = GetAdminJournalEvenement())
        LJournal->AjouterEvenement(u"HIST", 0, Charger(RS_DeblocageIPSuspendues));
    } catch (const Exception& e) {
      throw Exception(Format(RS_EchecDeblocageIPSuspendues, {e.Message()}));
    }
  }

 protected:
  void DeclarerProxies() override {
    // Only the two reading methods receive the fixed-key authorisation; Initialiser and
    // EffacerBlackList change state and are left out of the list.
    RecenserProxy(ProxyServiceAS<IServiceASSecurite>({u"GetParametres", u"GetInfosSurveillance"},
                                                     KTypeDeClientNotification));
  }

 private:
  // Raises instead of returning nil, which lets the methods above chain their call directly on the
  // result.
  static IPtr<IAdminParametresSecuriteClientServeur> Parametres() {
    IPtr<IAdminParametresSecuriteClientServeur> p = GetAdminParametresSecuriteClientServeur();
    if (!p) throw Exception(u"Les paramètres de sécurité ne sont pas disponibles");
    return p;
  }
  IPtr<IServeur> FServeur;  // kept, not used
};

IPtr<IServiceASSecurite> CreerServiceASSecurite(TListeProxiesServicesInvocables* AListe,
                                                IPtr<IServeur> AServeur) {
  return Nouveau<TServiceASSecurite>(AListe, std::move(AServeur));
}

// --- Hosting files

class TServiceASGestionHebergement : public TServiceInvocable,
                                     public virtual IServiceASGestionHebergement {
 public:
  TS_CLASSE(TServiceASGestionHebergement, TServiceInvocable)
  TS_INTERFACES(IServiceASGestionHebergement)
  TServiceASGestionHebergement(TListeProxiesServicesInvocables* AListe,
                               IPtr<IListeNetBases> AListeBases)
      : TServiceInvocable(AListe), FListeBases(std::move(AListeBases)) {}

  TypeStatutRetourGeneration GenererFichiers(
      const UString& AChemin, const UString& ANumeroHebergement, bool AEcraseFichiersExistants,
      std::vector<TypeDetailFichierGenereH>& ADetails) override {
    // Five blank details are put in place before any check, so ADetails holds no earlier content
    // if one of the exceptions below is raised.
    ADetails.assign(5, TypeDetailFichierGenereH{});
    TBaseXiSco* LBase = BaseScoChargeeEnService(FListeBases.get());
    // BaseScoChargeeEnService returns only the base, so the same choice of list is made again here
    // to obtain the base's file name. Both must follow the same rule, or the name could belong to
    // another list than the base.
    IPtr<IListeNetBasesEtendue> LListe =
        FListeBases
            ? IPtr<IListeNetBasesEtendue>(dynamic_cast<IListeNetBasesEtendue*>(FListeBases.get()))
            : ExtensionListeNetBases();
    if (!LBase || !LListe) throw Exception(Charger(RS_BaseNonChargee));
    // Only into a folder that exists; each file is joined to it there.
    if (AChemin.empty() || !EstDossierServicesAS(CheminSystemeServicesAS(AChemin)))
      throw Exception(Format(u"Le dossier %s n'existe pas", {AChemin}));
    TArrayDetailFichierGenereH LDetails{};
    auto LTraitement =
        Nouveau<TTraitementGenerationFichiersHebergement>(LBase, LListe->NomCompletFichierBase(0));
    const TypeStatutRetourGeneration r = LTraitement->GenererFichiers(
        AChemin, ANumeroHebergement, AEcraseFichiersExistants, LDetails, nullptr);
    // The details are copied back whatever status the generation returned, so the caller can read
    // them alongside a result other than success.
    ADetails.assign(LDetails.begin(), LDetails.end());
    return r;
  }

 protected:
  void DeclarerProxies() override {
    // No method name is given, so none of this service's methods gains the fixed-key
    // authorisation.
    RecenserProxy(ProxyServiceAS<IServiceASGestionHebergement>({}, KTypeDeClientNotification));
  }

 private:
  IPtr<IListeNetBases> FListeBases;
};

IPtr<IServiceASGestionHebergement> CreerServiceASGestionHebergement(
    TListeProxiesServicesInvocables* AListe, IPtr<IListeNetBases> AListeBases) {
  return Nouveau<TServiceASGestionHebergement>(AListe, std::move(AListeBases));
}

// --- Publication

class TServiceASPublicationServeur : public TServiceInvocable,
                                     public virtual IServiceASPublicationServeur {
 public:
  TS_CLASSE(TServiceASPublicationServeur, TServiceInvocable)
  TS_INTERFACES(IServiceASPublicationServeur)
  TServiceASPublicationServeur(TListeProxiesServicesInvocables* AListe,
                               IPtr<IAdministrationGestionPublication> APublication,
                               IPtr<IServeur> AServeur)
      : TServiceInvocable(AListe),
        FServeur(std::move(AServeur)),
        FPublication(std::move(APublication)) {}

  TypeParametresPublicationServeur GetParametresPublication() override {
    TypeParametresPublicationServeur p;
    p.ActiverUDP = Publication()->GetActiverUDP();
    Publication()->GetAdresseEcoute(p.AdresseEcoute);
    Publication()->GetPortUDP(p.PortUDP);
    Publication()->GetPortTCP(p.PortTCP);
    // The addresses are enumerated at each call and do not come from the publication object; they
    // reflect the interfaces that are up at that time.
    p.ListeAdressesEcoutes = ListeAdressesIPMachine();
    return p;
  }
  void SetActiverUDP(bool AActiver) override { Publication()->SetActiverUDP(AActiver); }
  void SetPortUDP(const UString& APortUDP) override { Publication()->SetPortUDP(APortUDP); }
  void SetPortTCP(const UString& APortTCP) override { Publication()->SetPortTCP(APortTCP); }
  void SetAdresseEcoute(const UString& AAdresseEcoute) override {
    Publication()->SetAdresseEcoute(AAdresseEcoute);
  }
  void InitialiserParametres() override { Publication()->InitialiserParametres(); }
  void MettreEnService(TypeContexteActivationAS& AContexte) override {
    Publication()->MettreEnService(ContexteActivationDepuisAS(AContexte));
  }
  void ArreterMiseEnService(TypeContexteDesactivationAS& AContexte) override {
    Publication()->ArreterMiseEnService(ContexteDesactivationDepuisAS(AContexte));
  }
  TypeInfosEtatServeur GetInfosEtatServeur() override {
    TypeInfosEtatServeur LInfos;
    // Without a server the state is simply reported as inactive, whereas a missing exclusive-mode
    // extension raises below: that state is never answered by a default value.
    LInfos.Actif = FServeur && FServeur->EstActif();
    const IPtr<IConsultationEtatModeExclusif> e =
        GetExtensionTypee<IConsultationEtatModeExclusif>();
    if (!e) throw Exception(Charger(RS_ModeExclusifIndisponible));
    LInfos.ModeExclusif = e->ModeExclusifEnCours();
    return LInfos;
  }

 protected:
  void DeclarerProxies() override {
    // Only the two consultation methods are opened under the fixed key; the setters and the
    // starting and stopping of the service are not.
    RecenserProxy(ProxyServiceAS<IServiceASPublicationServeur>(
        {u"GetInfosEtatServeur", u"GetParametresPublication"}, KTypeDeClientNotification));
  }

 private:
  // Every use of the publication object goes through this accessor, so a service made without one
  // can exist and raises only when an operation needs it.
  IAdministrationGestionPublication* Publication() {
    if (!FPublication) throw Exception(u"L'administration de la publication n'est pas disponible");
    return FPublication.get();
  }
  IPtr<IServeur> FServeur;
  IPtr<IAdministrationGestionPublication> FPublication;
};

IPtr<IServiceASPublicationServeur> CreerServiceASPublicationServeur(
    TListeProxiesServicesInvocables* AListe, IPtr<IAdministrationGestionPublication> APublication,
    IPtr<IServeur> AServeur) {
  return Nouveau<TServiceASPublicationServeur>(AListe, std::move(APublication),
                                               std::move(AServeur));
}

// --- iCalendar settings

class TServiceParametresExportICAL : public TServiceInvocable,
                                     public virtual IServiceParametresExportICAL {
 public:
  TS_CLASSE(TServiceParametresExportICAL, TServiceInvocable)
  TS_INTERFACES(IServiceParametresExportICAL)
  TServiceParametresExportICAL(TListeProxiesServicesInvocables* AListe, uint32_t AAcces)
      : TServiceInvocable(AListe), FAcces(AAcces) {}

  // Replaced whole (0600): a failed write leaves the previous content.
  void EcrireParametres(const TFluxSerialisable*& AStreamFichier) override {
    // The path is resolved first: without an open base this raises before any folder or file is
    // touched.
    const UString LFichier = Fichier();
    const std::string LChemin = CheminSystemeServicesAS(LFichier);
    // The path ends in "/ICAL/ExportAutoIcal.xml", so a separator is always found:
    // "/srv/ecole/ICAL/ExportAutoIcal.xml" gives "/srv/ecole/ICAL". Both that folder and
    // "/srv/ecole" may have to be created.
    const std::string LDossier = LChemin.substr(0, LChemin.rfind('/'));
    if (!CreerDossiersServicesAS(LDossier)) throw Exception(Charger(RS_ErreurCreationRepertoire));
    // Stands in for a nil stream, which therefore writes an empty file instead of failing. It is a
    // named local because o refers to it until the write is over.
    const std::vector<uint8_t> LVide;
    const std::vector<uint8_t>& o = AStreamFichier ? AStreamFichier->Octets() : LVide;
    const int e =
        RemplacerFichier(LChemin, 0600, [&](int d) { return EcrireTout(d, o.data(), o.size()); });
    // Zero means the file was replaced; any other value is taken as an errno and worded in the
    // exception.
    if (e != 0) LeverErreurFichierServicesAS(LFichier, e);
  }

  void LireParametres(TFluxSerialisable*& AStreamFichier) override {
    // Set to nil first, so the caller finds no stale pointer if an exception leaves the method
    // before the end.
    AStreamFichier = nullptr;
    const UString LFichier = Fichier();
    TFileStream LSource(CheminSystemeServicesAS(LFichier), fmOpenRead);
    auto LFlux = std::make_unique<TFluxSerialisable>();
    // The size is the position reached at the end of the file. The source must then return to the
    // beginning, or the copy would start where there is nothing left to read.
    const int64_t LTaille = LSource.Seek(0, soEnd);
    LSource.Seek(0, soBeginning);
    if (LTaille > 0) LFlux->CopyFrom(LSource, LTaille);
    // The copy leaves the position at the end; the stream is rewound so that its reader starts at
    // the first byte.
    LFlux->Seek(0, soBeginning);
    // Ownership passes to the caller only here. Until then the unique_ptr frees the stream if the
    // copy raises.
    AStreamFichier = LFlux.release();
  }

 protected:
  void DeclarerProxies() override {
    // ProxyServiceAS is not used because these methods take another authorisation than the fixed
    // key, and because the client types come from the constructor, which lets the same class be
    // published for different audiences.
    auto LInfo = InfoServiceInvocable<IServiceParametresExportICAL>();
    for (const char16_t* m : {u"EcrireParametres", u"LireParametres"})
      LInfo->GetInfoMethodeDeNom(m)->FAutorisationsSpeciales |= KAutorisationsParametresExportICAL;
    RecenserProxy(Nouveau<TProxyGeneriqueServiceInvocable>(LInfo, false, FAcces));
  }

 private:
  // Without a base there is no place beside it: refused.
  static UString Fichier() {
    // The base is looked up at each call, so reading and writing follow the base that is at rank 0
    // at that time. Only its file name is needed; whether it is loaded is not tested.
    IPtr<IListeNetBasesEtendue> LListe = ExtensionListeNetBases();
    const UString LBase = LListe ? LListe->NomCompletFichierBase(0) : UString();
    if (LBase.empty()) throw Exception(Charger(RS_ParametresICalSansBase));
    return FichierParametresExportICAL(LBase);
  }
  uint32_t FAcces;
};

IPtr<IServiceParametresExportICAL> CreerServiceParametresExportICAL(
    TListeProxiesServicesInvocables* AListe, uint32_t AAcces) {
  return Nouveau<TServiceParametresExportICAL>(AListe, AAcces);
}

// --- School year

void TInfosAnneeScolaireSco::GetDatesAnneeScolaire(TBaseXi* ABase, TDateTime& APremiereDate,
                                                   TDateTime& ADerniereDate) {
  // A null ABase also fails this cast and raises EInvalidCast. The two dates are assigned only
  // after the test, so they keep their values when it fails.
  auto* LBase = dynamic_cast<TBaseXiSco*>(ABase);
  if (!LBase) throw EInvalidCast(u"Transtypage de classe incorrect");
  const TParametresAnnee* LAnnee = LBase->ParametresAnnee();
  APremiereDate = LAnnee->GetPremiereDate();
  ADerniereDate = LAnnee->GetDerniereDate();
}

}  // namespace tessaron
