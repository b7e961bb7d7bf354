#include "network/CommunicationUdp.h"

#include <arpa/inet.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <new>

#include "database/Ressources.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/HorlogeMurale.h"
#include "foundation/objets/JournauxEvenements.h"
#include "foundation/systeme/BoucleMessages.h"
#include "foundation/systeme/TraceSimple.h"
#include "network/BlackListageClientServeur.h"
#include "network/BlackListageLimitationDemandeDePresence.h"
#include "network/BufferDynamique.h"
#include "network/TraitementOrdreReseau.h"
#include "service/http/CvIPAddress.h"

namespace tessaron {

namespace {

TS_RESOURCESTRING(
    RS_UdpActivation,
    u"TCommunicationUdp(%x).ActiverCommunication (port local = \"%s\", adresse locale = "
    u"\"%s\") --->");
TS_RESOURCESTRING(RS_UdpActivationFin, u"TCommunicationUdp(%x).ActiverCommunication () <---");
TS_RESOURCESTRING(RS_UdpDesactivation, u"TCommunicationUdp(%x).DesactiverCommunication () --->");
TS_RESOURCESTRING(RS_UdpDesactivationFin, u"TCommunicationUdp(%x).DesactiverCommunication () <---");
TS_RESOURCESTRING(RS_UdpServeurActivation,
                  u"TCommunicationUdpServeur(%x).ActiverCommunication (port serveur = \"%s\", "
                  u"adresse serveur = \"%s\") --->");
TS_RESOURCESTRING(RS_UdpServeurActivationFin,
                  u"TCommunicationUdpServeur(%x).ActiverCommunication () <---");
TS_RESOURCESTRING(RS_UdpServeurDesactivation,
                  u"TCommunicationUdpServeur(%x).DesactiverCommunication () --->");
TS_RESOURCESTRING(RS_UdpServeurDesactivationFin,
                  u"TCommunicationUdpServeur(%x).DesactiverCommunication () <---");
TS_RESOURCESTRING(RS_UdpErreur, u"Erreur UDP %s : %s");

constexpr int KUdpAttenteNonBloquante = 10035;
constexpr int KUdpAdresseUtilisee = 10048;
constexpr int KUdpConversionPort = 11004;
// Trace level of the transport's errors (that of TCommunicationIp).
constexpr int32_t KUdpNiveauTrace = 1;

int64_t UdpMoi(const void* p) {
  return static_cast<int64_t>(reinterpret_cast<uintptr_t>(p));
}

double UdpMaintenant() {
  using namespace std::chrono;
  const double s = duration<double>(HorlogeMurale().Maintenant().time_since_epoch()).count();
  return 25569.0 + s / 86400.0;
}

UString UdpAdresseEnTexte(const sockaddr_in& a) {
  char t[INET_ADDRSTRLEN] = {};
  inet_ntop(AF_INET, &a.sin_addr, t, sizeof t);
  return DepuisUtf8(t);
}

// Traces an error of the running transport; nothing leaves the main loop.
void UdpTracer(const Exception& e) {
  TTraceSimple::Tracer(KTraceReseau, Format(RS_UdpErreur, {UString(e.NomClasse()), e.Message()}),
                       KUdpNiveauTrace);
}

// Traces it and writes it to the event journals when there are some.
void UdpJournaliser(const Exception& e) {
  UdpTracer(e);
  IPtr<IJournauxEvenements> j;
  if (JournauxEvenementsDisponibles(j) && j)
    j->AjouterEvenement(u"Base", Charger(RS_Anomalie), 1,
                        Format(RS_UdpErreur, {UString(e.NomClasse()), e.Message()}),
                        u"GestionExceptionErreurCommunication");
}

// A reference on a queue for the time of its use.
class TUdpRefFile {
 public:
  explicit TUdpRefFile(TBufferDynamique* f) : F(f) {}
  ~TUdpRefFile() { F->ReleaseRef(); }
  TUdpRefFile(const TUdpRefFile&) = delete;
  TUdpRefFile& operator=(const TUdpRefFile&) = delete;
  TBufferDynamique* operator->() const { return F; }
  TBufferDynamique& operator*() const { return *F; }

 private:
  TBufferDynamique* F;
};

}  // namespace

std::array<uint8_t, KTaillePresenceDemande> ConstruirePresenceDemande(TypeGenreProcess AGenre,
                                                                      const UString& ANom) {
  std::array<uint8_t, KTaillePresenceDemande> r{};
  r[0] = AGenre;
  const size_t n = std::min<size_t>(ANom.size(), 10);
  r[1] = static_cast<uint8_t>(n);
  for (size_t i = 0; i < n; ++i) r[2 + i] = ANom[i] < 256 ? static_cast<uint8_t>(ANom[i]) : u'?';
  return r;
}

// --- The present peers.

TTablePresentsUdp::~TTablePresentsUdp() {
  Vider();
}

void TTablePresentsUdp::Inserer(const TypeClientIP& AClient) {
  const auto LCle = CleAdresse(AClient.Adresse);
  if (FRecords.count(AClient.IdentConnexion) || FParAdresse.count(LCle))
    throw EListError(u"TTablePresentsUdp : doublon");
  FRecords.emplace(AClient.IdentConnexion, AClient);
  FParAdresse.emplace(LCle, AClient.IdentConnexion);
}

bool TTablePresentsUdp::TrouverDAdresse(const sockaddr_in& AAdresse, TypeClientIP& AClient) const {
  auto it = FParAdresse.find(CleAdresse(AAdresse));
  return it != FParAdresse.end() && TrouverDIdent(it->second, AClient);
}

bool TTablePresentsUdp::TrouverDIdent(int32_t AIdent, TypeClientIP& AClient) const {
  auto it = FRecords.find(AIdent);
  if (it == FRecords.end()) return false;
  AClient = it->second;
  return true;
}

void TTablePresentsUdp::Ecrire(const TypeClientIP& AClient) {
  auto it = FRecords.find(AClient.IdentConnexion);
  if (it == FRecords.end() || CleAdresse(it->second.Adresse) != CleAdresse(AClient.Adresse))
    throw EListError(u"TTablePresentsUdp : enregistrement inconnu");
  it->second = AClient;
}

bool TTablePresentsUdp::Supprimer(int32_t AIdent) {
  auto it = FRecords.find(AIdent);
  if (it == FRecords.end()) return false;
  for (TBufferDynamique* b : it->second.BuffersCommunication)
    if (b) b->ReleaseRef();
  FParAdresse.erase(CleAdresse(it->second.Adresse));
  FRecords.erase(it);
  return true;
}

void TTablePresentsUdp::Vider() {
  for (int32_t i : Idents()) Supprimer(i);
}

std::vector<int32_t> TTablePresentsUdp::Idents() const {
  std::vector<int32_t> r;
  r.reserve(FRecords.size());
  for (const auto& [i, c] : FRecords) r.push_back(i);
  return r;
}

// --- The object orders over UDP (their answers).

class TTransportOrdresUdp : public TTransportOrdresReseau {
 public:
  explicit TTransportOrdresUdp(TCommunicationUdp& AUdp) : FUdp(AUdp) {}
  bool OrdreReseauAutorise(int32_t, const UString&, int32_t, int32_t) override { return false; }
  void SignalerOrdreMalforme(const sockaddr_in& AAdresse, const UString& ARaison) override {
    FUdp.SignalerMauvaisFormat(AAdresse, UString(), ARaison);
  }
  void ExecuterOrdreReseau(const sockaddr_in&, const TypeInfosEchange&, const TypeChaineCourte128&,
                           int32_t, int32_t, std::vector<uint8_t>&) override {}
  void ReceptionReponseOrdre(const TypeInfosEchange& AInfosEchange,
                             const TypeChaineCourte128& ANomOrdre, const uint8_t* AOctets,
                             uint32_t ATaille) override {
    if (FUdp.OnReceptionReponseOrdre)
      FUdp.OnReceptionReponseOrdre(AInfosEchange, ANomOrdre, AOctets, ATaille);
  }
  void RepondreOrdreReseau(const TypeInfosEchange&, const TypeChaineCourte128&,
                           const std::vector<uint8_t>&) override {}

 private:
  TCommunicationUdp& FUdp;
};

// --- TCommunicationUdp.

TCommunicationUdp::TCommunicationUdp(std::unique_ptr<ICoucheDatagramme> ACouche,
                                     TBlackListageClientServeur* ABlackList)
    : TCommunicationIp(ABlackList),
      FCouche(std::move(ACouche)),
      FTransportOrdres(std::make_unique<TTransportOrdresUdp>(*this)) {
  SetProtocole(UDP);
  FInfosFluxDonnees.Format[0].Genre = FInfosFluxDonnees.Format[1].Genre = GFD_Zippees;
  FCouche->SetEvenements(this);
  DefinirOrdreReseau(
      CM_ENVOYER_OrdreReseau, u"CM_ENVOYER_OrdreReseau", KTailleEnteteEnvoiOrdre, -1,
      [this](const sockaddr_in& a, const TypeInfosEchange& i, uint32_t o, const uint8_t* p,
             uint32_t t) { return TraiterOrdreReseau(a, i, o, p, t); });
  DefinirOrdreReseau(
      CM_REPONDRE_OrdreReseau, u"CM_REPONDRE_OrdreReseau", KTailleEnteteReponseOrdre, -1,
      [this](const sockaddr_in& a, const TypeInfosEchange& i, uint32_t o, const uint8_t* p,
             uint32_t t) { return TraiterReponseOrdre(a, i, o, p, t); });
}

TCommunicationUdp::~TCommunicationUdp() {
  ArreterTimer();
  FCouche->SetEvenements(nullptr);
  try {
    FCouche->Fermer();
  } catch (...) {
  }
}

void TCommunicationUdp::ArreterTimer() {
  if (FTimerControlActivite == 0) return;
  TBoucleMessages::Principale().LibererTimer(FTimerControlActivite);
  FTimerControlActivite = 0;
}

uint16_t TCommunicationUdp::PortDepuisTexte(const UString& p) {
  const bool LNombre =
      !p.empty() && p.size() <= 5 &&
      std::all_of(p.begin(), p.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
  if (LNombre) {
    uint32_t v = 0;
    for (char16_t c : p) v = v * 10 + static_cast<uint32_t>(c - u'0');
    if (v <= 65535) return static_cast<uint16_t>(v);
    throw EConversionPortImpossible(p);
  }
  const auto s = ChercherService(p, u"udp");
  if (!s) throw EConversionPortImpossible(p);
  return s->Port;
}

void TCommunicationUdp::GererErreurSocket(int ACode) {
  const int c = ACode >= 10000 ? ACode : CodeErreurSocket(ACode);
  if (c == KUdpAttenteNonBloquante) return;
  if (c == KUdpAdresseUtilisee) {
    UString LProgramme;
    ProgrammeDuPortUdp(FPortDemande, LProgramme);
    throw EActivationImpossible(UDP, FPortDemande, LProgramme);
  }
  if (c == KUdpConversionPort) throw EConversionPortImpossible(PortLocal());
  throw EErreurReseau(c, ACode < 10000 ? DepuisUtf8(std::strerror(ACode)) : UString());
}

bool TCommunicationUdp::ActiverCommunication() {
  Tracer(Format(RS_UdpActivation, {UdpMoi(this), PortLocal(), AdresseLocal()}));
  FLastError = 0;
  const uint16_t LPort = PortDepuisTexte(PortLocal());
  FPortDemande = LPort;
  uint16_t LLie = 0;
  const int e =
      FCouche->Ouvrir(AdresseLocal() == u"0.0.0.0" ? UString() : AdresseLocal(), LPort, LLie);
  if (e != 0) {
    FLastError = e;
    GererErreurSocket(e);
    return false;
  }
  try {
    FPortNum = LLie;
    if (!FAdressesLocalesFixees) FAdressesLocales = ListerAdressesIpLocalesNumeriques();
    TCommunicationIp::ActiverCommunication();
    if (FTimerControlActivite == 0)
      FTimerControlActivite = TBoucleMessages::Principale().CreerTimer(
          KIntervalleControlePresents, [this] { TopControleActivite(); });
  } catch (...) {
    FCouche->Fermer();
    FPortNum = 0;
    throw;
  }
  Tracer(Format(RS_UdpActivationFin, {UdpMoi(this)}));
  return true;
}

bool TCommunicationUdp::DesactiverCommunication(TypeModeDeconnexionApplicatif aMode) {
  Tracer(Format(RS_UdpDesactivation, {UdpMoi(this)}));
  ArreterTimer();
  TCommunicationIp::DesactiverCommunication(aMode);
  FCouche->Fermer();
  FPortNum = 0;
  Tracer(Format(RS_UdpDesactivationFin, {UdpMoi(this)}));
  return true;
}

void TCommunicationUdp::SetAdressesLocales(std::vector<uint32_t> AAdresses) {
  FAdressesLocales = std::move(AAdresses);
  FAdressesLocalesFixees = true;
}

void TCommunicationUdp::DemanderServeursPresents() {
  try {
    const auto p = ConstruirePresenceDemande(GenreApplication(), NomApplication());
    EnvoyerOrdreRecord(EnMultiDiffusion(), CM_DEMANDER_PRESENCE, 0, KTaillePresenceDemande,
                       p.data());
  } catch (const Exception&) {
  } catch (const std::exception&) {
  }
}

void TCommunicationUdp::EnvoyerA(const sockaddr_in& ADestination,
                                 const std::vector<uint8_t>& ATrame) {
  if (!FCouche->Ouvert()) return;
  const int e = FCouche->Envoyer(ADestination, ATrame.data(), ATrame.size());
  if (e == 0) return;
  FLastError = e;
  try {
    GererErreurSocket(e);
  } catch (const Exception& x) {
    UdpTracer(x);  // a peer that cannot be reached: not an anomaly of the server
  }
}

void TCommunicationUdp::EnvoyerTrame(const TypeInfosEchange& AInfos,
                                     const std::vector<uint8_t>& ATrame) {
  if (AInfos.Genre != GE_Diffusion) return;
  sockaddr_in d{};
  d.sin_family = AF_INET;
  d.sin_addr.s_addr = htonl(INADDR_BROADCAST);
  d.sin_port = htons(PortDepuisTexte(PortDistant()));
  EnvoyerA(d, AdapterTrameAuFormat(ATrame, FInfosFluxDonnees.Format[0]));
}

bool TCommunicationUdp::PairDeDatagramme(const sockaddr_in&, int32_t& AIdent,
                                         TBufferDynamique*& AFile) {
  AIdent = 0;
  AFile = new TBufferDynamique;
  return true;
}

void TCommunicationUdp::DatagrammeRecu(const sockaddr_in& AExpediteur, const uint8_t* AOctets,
                                       size_t ATaille) {
  if (!Actif()) return;
  try {
    // This transport's own broadcasts, heard back.
    if (FPortNum != 0 && ntohs(AExpediteur.sin_port) == FPortNum) {
      const uint32_t a = AExpediteur.sin_addr.s_addr;
      if (a == htonl(INADDR_LOOPBACK) ||
          std::find(FAdressesLocales.begin(), FAdressesLocales.end(), a) != FAdressesLocales.end())
        return;
    }
    if (!LectureAutorisee() || ATaille == 0) return;
    int32_t LIdent = 0;
    TBufferDynamique* LFile = nullptr;
    if (!PairDeDatagramme(AExpediteur, LIdent, LFile)) return;
    TUdpRefFile f(LFile);
    f->Put(AOctets, ATaille);
    TypeFormatFluxDonnees LFormat = FInfosFluxDonnees.Format[1];
    UString LMachine;
    TraiterDonneesRecues(*f, AExpediteur, LFormat, LMachine, LIdent);
    // A datagram holds whole frames: what is left goes with it.
    f->Clear();
  } catch (const Exception& e) {
    UdpJournaliser(e);
  } catch (const std::bad_alloc&) {
  }
}

void TCommunicationUdp::SignalerMauvaisFormat(const sockaddr_in& AAdresse,
                                              const UString& AIdentMachine,
                                              const UString& ARaison) {
  if (SurMauvaisFormatEchangeDonnees)
    SurMauvaisFormatEchangeDonnees(AAdresse, AIdentMachine, ARaison);
}

void TCommunicationUdp::ErreurDatagramme(int ACode) {
  FLastError = ACode;
  try {
    GererErreurSocket(ACode);
  } catch (const Exception& e) {
    UdpJournaliser(e);
  }
}

bool TCommunicationUdp::TraiterOrdreReseau(const sockaddr_in& aAdresseDistant,
                                           const TypeInfosEchange&, uint32_t,
                                           const uint8_t* aParametre, uint32_t aTaille) {
  if (aTaille == 0 || aParametre[0] != 1) return true;
  TypeEnteteEnvoiOrdre LEntete;
  if (!LireEnteteEnvoiOrdre(aParametre, aTaille, LEntete)) {
    SignalerMauvaisFormat(aAdresseDistant, UString(), u"CM_ENVOYER_OrdreReseau");
    return true;
  }
  std::vector<uint8_t> LOctets(aParametre + KTailleEnteteEnvoiOrdre,
                               aParametre + KTailleEnteteEnvoiOrdre + LEntete.Taille);
  if (ExecuterOrdreReseau)
    ExecuterOrdreReseau(this, aAdresseDistant, LEntete.InfosEchange, LEntete.NomOrdre,
                        LEntete.AutorisationsSpeciales, LEntete.IdentifiantInterlocuteur, LOctets);
  return true;
}

bool TCommunicationUdp::TraiterReponseOrdre(const sockaddr_in& aAdresseDistant,
                                            const TypeInfosEchange& aInfosEchange,
                                            uint32_t aOrdreId, const uint8_t* aParametre,
                                            uint32_t aTaille) {
  TraiterReponseOrdreReseau(*FTransportOrdres, aAdresseDistant, aInfosEchange, aOrdreId, aParametre,
                            aTaille);
  return true;
}

// --- TCommunicationUdpServeur.

TCommunicationUdpServeur::TCommunicationUdpServeur(std::unique_ptr<ICoucheDatagramme> ACouche,
                                                   TBlackListageClientServeur* ABlackList,
                                                   TClassLimitationDemandeDePresence* ALimitation)
    : TCommunicationUdp(std::move(ACouche), ABlackList),
      FTableClientPresent(std::make_unique<TTablePresentsUdp>()),
      FLimitation(ALimitation) {
  SetGenreApplication(GP_Serveur);
  DefinirOrdreReseau(CM_DEMANDER_PRESENCE, u"CM_DEMANDER_PRESENCE", KTaillePresenceDemande,
                     KTaillePresenceDemande,
                     [this](const sockaddr_in& a, const TypeInfosEchange& i, uint32_t,
                            const uint8_t* p, uint32_t t) { return RepondrePresence(a, i, p, t); });
  DefinirOrdreReseau(CM_SIGNALER_PRESENCE, u"CM_SIGNALER_PRESENCE", 0, 0,
                     [this](const sockaddr_in& a, const TypeInfosEchange&, uint32_t, const uint8_t*,
                            uint32_t t) { return TraiterSignalementPresence(a, t); });
}

TCommunicationUdpServeur::~TCommunicationUdpServeur() = default;

void TCommunicationUdpServeur::NotifierChangement() {
  if (SurChangementClientsPresents) SurChangementClientsPresents(this);
}

bool TCommunicationUdpServeur::ActiverCommunication() {
  Tracer(Format(RS_UdpServeurActivation, {UdpMoi(this), PortLocal(), AdresseLocal()}));
  FTableClientPresent->Vider();
  TCommunicationUdp::ActiverCommunication();
  if (SurDetectionServeurPresent) {
    SetPortDistant(PortLocal());
    // The base is active only once this returns; the request is sent now.
    DemanderServeursPresents();
  }
  Tracer(Format(RS_UdpServeurActivationFin, {UdpMoi(this)}));
  return true;
}

bool TCommunicationUdpServeur::DesactiverCommunication(TypeModeDeconnexionApplicatif aMode) {
  Tracer(Format(RS_UdpServeurDesactivation, {UdpMoi(this)}));
  TCommunicationUdp::DesactiverCommunication(aMode);
  TypeClientIP c;
  for (int32_t i : FTableClientPresent->Idents())
    if (FTableClientPresent->TrouverDIdent(i, c)) SupprimerPresent(c, false);
  NotifierChangement();
  Tracer(Format(RS_UdpServeurDesactivationFin, {UdpMoi(this)}));
  return true;
}

bool TCommunicationUdpServeur::LectureAutorisee() {
  return !FLimitation || FLimitation->AutoriserSignalerPresence();
}

bool TCommunicationUdpServeur::PairDeDatagramme(const sockaddr_in& AExpediteur, int32_t& AIdent,
                                                TBufferDynamique*& AFile) {
  TypeClientIP c;
  if (FTableClientPresent->TrouverDAdresse(AExpediteur, c)) {
    c.CompteurActivite = KCompteurActivitePresent;
    FTableClientPresent->Ecrire(c);
  } else {
    if (FTableClientPresent->Nombre() >= KNombreMaxPresentsUdp) return false;
    if (SurDemandeCreationInfosDistant && !SurDemandeCreationInfosDistant(AExpediteur))
      return false;
    c = TypeClientIP{};
    c.Adresse = AExpediteur;
    c.BuffersCommunication = {new TBufferDynamique, new TBufferDynamique};
    c.Proto = UDP;
    c.Statut = NonAutorise;
    c.HeureConnexion = UdpMaintenant();
    c.CompteurActivite = KCompteurActivitePresent;
    c.IdentConnexion = c.IdentConnexionParent = FIdentConnexion;
    c.InfosFluxDonnees.Format[0].Genre = c.InfosFluxDonnees.Format[1].Genre = GFD_Zippees;
    FTableClientPresent->Inserer(c);
    ++FIdentConnexion;
    NotifierChangement();
    // The change event may have removed it.
    if (!FTableClientPresent->TrouverDIdent(c.IdentConnexion, c)) return false;
  }
  AIdent = c.IdentConnexion;
  AFile = c.BuffersCommunication[1];
  AFile->AddRef();
  return true;
}

void TCommunicationUdpServeur::EnvoyerTrame(const TypeInfosEchange& AInfos,
                                            const std::vector<uint8_t>& ATrame) {
  TypeClientIP c;
  switch (AInfos.Genre) {
    case GE_TousConnectes:
      for (int32_t i : FTableClientPresent->Idents())
        if (FTableClientPresent->TrouverDIdent(i, c))
          EnvoyerA(c.Adresse, AdapterTrameAuFormat(ATrame, c.InfosFluxDonnees.Format[0]));
      break;
    case GE_Unique:
      if (FTableClientPresent->TrouverDIdent(AInfos.IdentConnexion, c))
        EnvoyerA(c.Adresse, AdapterTrameAuFormat(ATrame, c.InfosFluxDonnees.Format[0]));
      break;
    case GE_Diffusion:
      TCommunicationUdp::EnvoyerTrame(AInfos, ATrame);
      break;
    default:
      break;
  }
}

bool TCommunicationUdpServeur::TraiterOrdreReseau(const sockaddr_in&, const TypeInfosEchange&,
                                                  uint32_t, const uint8_t*, uint32_t) {
  // A datagram's sender address proves nothing: no object order of one runs.
  return true;
}

bool TCommunicationUdpServeur::RepondrePresence(const sockaddr_in& aAdresse,
                                                const TypeInfosEchange&, const uint8_t*,
                                                uint32_t aTaille) {
  if (aTaille != KTaillePresenceDemande) return true;
  TypeClientIP c;
  if (!FTableClientPresent->TrouverDAdresse(aAdresse, c)) return true;
  // The answer names the base and its port: forbidden and blacklisted
  // addresses get none.
  if (TBlackListageClientServeur* b = BlackListageClientServeur()) {
    TDateTime LDelai;
    if (!b->AutoriserEvenement(UdpAdresseEnTexte(aAdresse), {}, LDelai)) return true;
  }
  SignalerPresence(AuDestinataire(c.IdentConnexion));
  return true;
}

void TCommunicationUdpServeur::SignalerPresence(const TypeInfosEchange& aInfosEchange) {
  EnvoyerOrdre(aInfosEchange, CM_SIGNALER_PRESENCE, 0);
  EnvoyerHostServeur(aInfosEchange, VHS_HostServeur);
}

bool TCommunicationUdpServeur::TraiterSignalementPresence(const sockaddr_in& aAdresse,
                                                          uint32_t aTaille) {
  if (aTaille != 0) return false;
  TypeClientIP c;
  if (FTableClientPresent->TrouverDAdresse(aAdresse, c) && SurDetectionServeurPresent)
    SurDetectionServeurPresent(aAdresse, c);
  return false;
}

bool TCommunicationUdpServeur::TraiterEnvoiHost(const sockaddr_in&, const TypeInfosEchange& aInfos,
                                                uint32_t, const uint8_t* aParametre,
                                                uint32_t aTaille) {
  TypeClientIP c;
  if (!FTableClientPresent->TrouverDIdent(aInfos.IdentConnexion, c)) return true;
  TEnvoiHostClient LHost;
  TypeVersionHostClient LVersion = VHC_HostClient;
  if (!LHost.Deserialiser(aParametre, aTaille, LVersion) || !ProduitCompatible(LHost.FGenreProduit))
    return true;
  c.GenreClient = LHost.FGenreProcess;
  c.GenreProduit = LHost.FGenreProduit;
  c.Host = LHost.FHost;
  c.Version = LHost.FVersion;
  FTableClientPresent->Ecrire(c);
  ReceptionHostClient(c.IdentConnexion, LHost);
  NotifierChangement();
  return true;
}

void TCommunicationUdpServeur::SupprimerPresent(const TypeClientIP& AClient, bool ANotifier) {
  if (SurSuppressionInfosDistant) SurSuppressionInfosDistant(AClient.IdentConnexion, 0);
  FTableClientPresent->Supprimer(AClient.IdentConnexion);
  if (ANotifier) NotifierChangement();
}

void TCommunicationUdpServeur::ControlerActivitePresents() {
  TypeClientIP c;
  for (int32_t i : FTableClientPresent->Idents()) {
    if (!FTableClientPresent->TrouverDIdent(i, c)) continue;
    if (c.CompteurActivite > 0) {
      --c.CompteurActivite;
      FTableClientPresent->Ecrire(c);
    } else {
      SupprimerPresent(c, true);
    }
  }
}

void TCommunicationUdpServeur::TopControleActivite() {
  try {
    ControlerActivitePresents();
  } catch (const Exception& e) {
    UdpJournaliser(e);
  }
}

void TCommunicationUdpServeur::SupprimerPresentDAdresse(const sockaddr_in& AAdresse) {
  TypeClientIP c;
  if (FTableClientPresent->TrouverDAdresse(AAdresse, c)) SupprimerPresent(c, true);
}

}  // namespace tessaron
