// Fuzz target: the parameters of the two object orders as a peer sends them.
// The first byte chooses: bit 0 the order (0: CM_ENVOYER_OrdreReseau, 1:
// CM_REPONDRE_OrdreReseau), bit 1 whether the order is authorised; the rest
// is the payload. An authorised order is read in its request form and run
// for an interlocutor without a link (its answer serialised); an answer is
// read in its answer form into a waiting service invocation. Nothing may
// crash, leak, read past the payload or allocate what it merely announces.
//
// With bit 2, the order goes to a server object from a connection whose
// status and kind the next two bytes choose, in an encrypted frame: through
// its gate, its user context and the rights of the service methods. With
// bit 3 as well, the rest is a service call (method index, then parameter
// bytes) wrapped in a well-formed order; without, the rest is the payload.
// With bit 4 instead, the rest is the timetable-changed order: its four flag
// bytes, then bytes left over, in a well-formed order (fewer than four cut
// the order short). Nothing may run without its right, a change is marked
// only for a logged connection, and the context must come back. With bit 5
// instead, the next byte chooses one of the four exclusive-mode orders
// (demand, release, and the two notifications that only the server sends)
// and the rest is its parameter bytes, in a well-formed order, over the
// server's exclusive-mode state: an enumeration out of range or a short
// order is refused, and a peer's notification never runs.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "foundation/noyau/Flux.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/systeme/BoucleMessages.h"
#include "fuzz/ServicesFuzzServeur.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "invocation/ServiceInvocable.h"
#include "network/CvServeurDonnees.h"
#include "network/InterlocuteurReseau.h"
#include "network/ModeExclusif.h"
#include "network/TraitementOrdreReseau.h"
#include "network/tests/CoucheSocketEssai.h"
#include "server/OrdreNotificationChangementKIV.h"
#include "service/base/ApplicationCommuneCorva.h"
#include "service/base/GestionUtilisateurConnecte.h"
#include "service/base/NotificationChgtKIV.h"

using namespace tessaron;

namespace {

class TTransportFuzzOrdres : public TTransportOrdresReseau {
 public:
  bool Autorise = false;
  size_t Somme = 0;
  IPtr<IInterlocuteur> Interlocuteur;

  bool OrdreReseauAutorise(int32_t, const UString&, int32_t, int32_t) override { return Autorise; }
  void SignalerOrdreMalforme(const sockaddr_in&, const UString& ARaison) override {
    Somme += ARaison.size();
  }
  void ExecuterOrdreReseau(const sockaddr_in&, const TypeInfosEchange& AInfos,
                           const TypeChaineCourte128& ANom, int32_t, int32_t,
                           std::vector<uint8_t>& AOctets) override {
    ExecuterOrdreRecu(
        AOctets, ANom.Texte(), AInfos.IdentConnexion, Interlocuteur, nullptr,
        [this](const TypeChaineCourte128&, const std::vector<uint8_t>& o) { Somme += o.size(); });
  }
  void ReceptionReponseOrdre(const TypeInfosEchange&, const TypeChaineCourte128& ANom,
                             const uint8_t* AOctets, uint32_t ATaille) override {
    auto LAttendu = Nouveau<TOrdreInvocationService>(Interlocuteur);
    try {
      LireReponseOrdre(*LAttendu, ANom, AOctets, ATaille, nullptr);
      Somme += LAttendu->Reponse.size();
    } catch (const Exception&) {
      // A refused or unreadable answer raises to the waiting sender.
    }
  }
  void RepondreOrdreReseau(const TypeInfosEchange&, const TypeChaineCourte128&,
                           const std::vector<uint8_t>& AOctets) override {
    Somme += AOctets.size();
  }
};

// --- The server's side.

// Each method checks that the right it declares was granted to the context
// it runs in.
class TServiceFuzzServeur : public TServiceInvocable, public virtual IServiceFuzzServeur {
 public:
  TS_CLASSE(TServiceFuzzServeur, TServiceInvocable)
  TS_INTERFACES(IServiceFuzzServeur)
  TServiceFuzzServeur(TListeProxiesServicesInvocables* AListe, TBaseXiUTI* ABase)
      : TServiceInvocable(AListe), FBase(ABase) {}
  int32_t Lire(int32_t AValeur, const UString& ATexte) override {
    Verifier(false, false);
    return AValeur + static_cast<int32_t>(ATexte.size());
  }
  int32_t Administrer(int32_t AValeur) override {
    Verifier(true, false);
    return AValeur;
  }
  int32_t Superviser(const UString& ATexte) override {
    Verifier(false, true);
    return static_cast<int32_t>(ATexte.size());
  }
  int32_t SansDroit(int32_t) override { std::abort(); }

 protected:
  void DeclarerProxies() override {
    RecenserProxy(Nouveau<TProxyGeneriqueServiceInvocable>(
        InfoServiceInvocable<IServiceFuzzServeur>(), false, KTousTypesDeClient));
  }

 private:
  void Verifier(bool AAdministrateur, bool ASuper) {
    IPtr<IGestionUtilisateurConnecte> g = GetGestionUtilisateurConnecte();
    TypeContexteUtilisateurConnecte x;
    g->GetTout(x);
    if (!EstLogue(static_cast<TypeStatutConnection>(x.Statut))) std::abort();
    const bool LSuper = x.GenreUtilisateur == 0 && g->EstSuperUtilisateur();
    if (ASuper && !LSuper) std::abort();
    if (AAdministrateur && !LSuper &&
        !(x.GenreUtilisateur == 0 &&
          FBase->Affectations()->EstAdministrateur(x.NumeroUtilisateur, KServeurDonnees)))
      std::abort();
  }
  TBaseXiUTI* FBase;

 public:
  static constexpr uint32_t KServeurDonnees = 1;
};

class TGestionBaseFuzz : public TObjetInterfacable, public virtual IGestionBaseUtilisateurs {
 public:
  TS_CLASSE(TGestionBaseFuzz, TObjetInterfacable)
  TS_INTERFACES(IGestionBaseUtilisateurs)
  explicit TGestionBaseFuzz(TBaseXiUTI* ABase) : TObjetInterfacable(true), Base(ABase) {}
  TBaseXiUTI* GetBaseUtilisateurs() override { return Base; }
  TBaseXiUTI* Base;
};

// The marks of timetable changes: only the four kinds of the order, and
// only on behalf of a logged connection.
class TNotificationChgtKIVFuzz : public TNotificationChgtKIV {
 public:
  TS_CLASSE(TNotificationChgtKIVFuzz, TNotificationChgtKIV)
  void MarquerChangement(uint8_t AChangement) override {
    TypeContexteUtilisateurConnecte x;
    GetGestionUtilisateurConnecte()->GetTout(x);
    if (AChangement > 3 || !EstLogue(static_cast<TypeStatutConnection>(x.Statut))) std::abort();
    TNotificationChgtKIV::MarquerChangement(AChangement);
  }
};

constexpr uint32_t KInterlocuteurFuzz = 4;

class TServeurFuzzOrdres {
 public:
  TServeurFuzzOrdres() {
    FBase = CreerNonCompte<TBaseXiUTI>(0, 0u);
    FBase->InitialiserNouvelleBase();
    TypeServeurDonnees d;
    d.GUID = d.NomSysteme = u"DS";
    FServeurDonnees = FBase->ServeursDonnees()->CreerArticle(d);
    TypeUtilisateur u;
    FBase->Utilisateurs()->ValeursParDefaut(u);
    u.LoginUtilisateur.SetEnClair(u"lea");
    u.Nom = u"lea";
    FLea = FBase->Utilisateurs()->CreerArticle(u);
    FGestion = Nouveau<TGestionUtilisateurConnecte>(Nouveau<TGestionBaseFuzz>(FBase));
    FGestion->DefinirSuperUtilisateur();
    FGestion->GetTout(FContexteInitial);
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID, FGestion);
    FInterlocuteurs = Nouveau<TGestionnaireInterlocuteurs>();
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID,
                                                       FInterlocuteurs);
    auto c = std::make_unique<essai::TCoucheSocketEssai>();
    FCouche = c.get();
    FCv = Nouveau<TCvServeurDonnees>(nullptr, std::move(c));
    FCv->SetBaseUtilisateurs(FBase);
    FCv->SetServeurDonneesCourant(FServeurDonnees);
    IPtr<IInterlocuteur> i;
    CreerInterlocuteurClientUnique(KInterlocuteurFuzz, IPtr<ICommuniquantReseau>(FCv.get()), TCP, i,
                                   0);
    Nouveau<TServiceFuzzServeur>(i->GetListeProxies(), FBase);
    const uint32_t LNumeros[] = {KInterlocuteurFuzz};
    FInterlocuteurs->AjouterInterlocuteur(LNumeros, i);
    FFormat.Genre = GFD_Cryptees;
    FFormat.Cle = TypeChaineCourte60(u"cle-de-session-fuzz");
    TOrdreNotificationChangementKIV::DeclarerClasse();
    TSingletonDictionnaireExtensions::AjouterExtension(INotificationChgtKIV::IID,
                                                       Nouveau<TNotificationChgtKIVFuzz>());
    FEtat = Nouveau<TGestionEtatModeExclusifServeur>(nullptr, TAbonnesModeExclusif{}, FCv.get());
    TSingletonDictionnaireExtensions::AjouterExtension(IManipulationEtatModeExclusif::IID, FEtat);
    TSingletonDictionnaireExtensions::AjouterExtension(IConsultationEtatModeExclusif::IID, FEtat);
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionModeExclusifServeur::IID,
                                                       Nouveau<TGestionModeExclusifServeur>());
  }

  void Envoyer(uint8_t AStatut, uint8_t AGenre, const std::vector<uint8_t>& AParametres) {
    if (!FCv->EstActifTcp()) {
      TypeContexteActivation a;
      FCv->Activer(a, true);
    }
    int32_t n = 0;
    TypeClientIP c;
    if (!FCv->ServeurTcp()->TrouverClientConnecteDeSocket(FSocket, n, c)) {
      FSocket = FCouche->ProchaineConnexion++;
      FCouche->Connexions[FSocket];
      sockaddr_in a{};
      a.sin_family = AF_INET;
      FCouche->Evenements->SocketAcceptee(FSocket, a);
      if (!FCv->ServeurTcp()->TrouverClientConnecteDeSocket(FSocket, n, c)) return;
    }
    static constexpr TypeGenreProcess KGenres[] = {GP_Client, GP_Serveur,     GP_ServiceWeb,
                                                   GP_Relais, GP_ServeurHttp, GP_Inconnu};
    c.Statut = static_cast<TypeStatutConnection>(AStatut % 10);
    c.GenreClient = KGenres[AGenre % std::size(KGenres)];
    c.GenreUtilisateur = (AGenre >> 4) % 3;
    c.IdentUtilisateur = (AGenre & 8) ? FBase->Utilisateurs()->NumeroInvite() : FLea;
    c.IdentServeurDonnees = FServeurDonnees;
    for (auto& f : c.InfosFluxDonnees.Format) f = FFormat;
    FCv->ServeurTcp()->ModifierClientConnecteAvecNotifications(n, c);
    const std::vector<uint8_t> t = TCommunicationIp::AdapterTrameAuFormat(
        TCommunicationIp::ConstruireTrame(CM_ENVOYER_OrdreReseau, 1, {0, GE_Unique}, AParametres),
        FFormat);
    FModeAvantTrame = FEtat->ModeExclusifEnCours();
    FVerrouAvantTrame = FEtat->EstVerrouille();
    FCouche->Evenements->SocketLue(FSocket, t.data(), t.size());
    FCouche->Connexions[FSocket].Ecrits.clear();
    TypeContexteUtilisateurConnecte x;
    FGestion->GetTout(x);
    if (!(x == FContexteInitial)) std::abort();
  }

  // A service call of method AIndice with those parameter bytes, as a peer
  // sends it.
  static std::vector<uint8_t> Appel(int32_t AIndice, const uint8_t* AOctets, size_t ATaille) {
    TGUID LGuid;
    InfoServiceInvocable<IServiceFuzzServeur>()->GetGuidService(LGuid);
    auto o = Nouveau<TOrdreInvocationService>(IPtr<IInterlocuteur>());
    o->Requete = EncoderRequete(KIdentifiantListeProxiesPropre, LGuid, AIndice,
                                TypeOctets(AOctets, AOctets + ATaille), {});
    const std::vector<uint8_t> b = SerialiserOrdreRequete(*o, true, nullptr);
    TypeEnteteEnvoiOrdre e;
    e.InfosEchange = {0, GE_Unique};
    e.NomOrdre = TypeChaineCourte128(o->GetNomOrdre());
    e.IdentifiantInterlocuteur = KInterlocuteurFuzz;
    e.Taille = static_cast<uint32_t>(b.size());
    return EcrireEnvoiOrdre(e, b.data(), e.Taille);
  }

  // The timetable-changed order with the flag bytes AOctets[0..3] (the order
  // cut where they run out), then the bytes after them.
  static std::vector<uint8_t> OrdreChangement(const uint8_t* AOctets, size_t ATaille) {
    // Where the four flags lie: the bytes that differ between the order with
    // every flag off and with every flag on.
    static const auto [LModele, LPositions] = [] {
      auto Octets = [](bool AValeur) {
        auto o = Nouveau<TOrdreNotificationChangementKIV>(IPtr<IInterlocuteur>());
        o->ChangementKIV = o->ChangementAbsences = o->ChangementGAEV = o->ChangementRessources =
            AValeur;
        return SerialiserOrdreRequete(*o, true, nullptr);
      };
      const std::vector<uint8_t> a = Octets(false), b = Octets(true);
      std::vector<size_t> p;
      for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i]) p.push_back(i);
      if (a.size() != b.size() || p.size() != 4) std::abort();
      return std::pair(a, p);
    }();
    std::vector<uint8_t> b = LModele;
    for (size_t i = 0; i < 4; ++i) {
      if (i == ATaille) {
        b.resize(LPositions[i]);
        break;
      }
      b[LPositions[i]] = AOctets[i];
    }
    if (ATaille > 4) b.insert(b.end(), AOctets + 4, AOctets + ATaille);
    TypeEnteteEnvoiOrdre e;
    e.InfosEchange = {0, GE_Unique};
    e.NomOrdre = TypeChaineCourte128(
        Nouveau<TOrdreNotificationChangementKIV>(IPtr<IInterlocuteur>())->GetNomOrdre());
    e.IdentifiantInterlocuteur = KInterlocuteurFuzz;
    e.Taille = static_cast<uint32_t>(b.size());
    return EcrireEnvoiOrdre(e, b.data(), e.Taille);
  }

  // One of the four exclusive-mode orders (AChoix) whose parameter bytes are
  // AOctets.
  static std::vector<uint8_t> OrdreModeExclusif(uint8_t AChoix, const uint8_t* AOctets,
                                                size_t ATaille) {
    IPtr<TOrdreReseau> o;
    switch (AChoix % 4) {
      case 0:
        o = Nouveau<TDemanderModeExclusif>(IPtr<IInterlocuteur>());
        break;
      case 1:
        o = Nouveau<TLibererModeExclusif>(IPtr<IInterlocuteur>());
        break;
      case 2:
        o = Nouveau<TNotifierChangementModeExclusif>(IPtr<IInterlocuteur>());
        break;
      default:
        o = Nouveau<TNotifierChangementVerrouModeExclusif>(IPtr<IInterlocuteur>());
        break;
    }
    // The order's own bytes end its request form: replaced by the input.
    TMemoryStream f;
    o->SerialiserParametres(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f).get());
    std::vector<uint8_t> b = SerialiserOrdreRequete(*o, true, nullptr);
    b.resize(b.size() - f.Octets().size());
    b.insert(b.end(), AOctets, AOctets + ATaille);
    TypeEnteteEnvoiOrdre e;
    e.InfosEchange = {0, GE_Unique};
    e.NomOrdre = TypeChaineCourte128(o->GetNomOrdre());
    e.IdentifiantInterlocuteur = KInterlocuteurFuzz;
    e.Taille = static_cast<uint32_t>(b.size());
    return EcrireEnvoiOrdre(e, b.data(), e.Taille);
  }

  TGestionEtatModeExclusifServeur& Etat() const { return *FEtat; }
  // The exclusive mode and its lock as the last frame found them.
  bool ModeAvantTrame() const { return FModeAvantTrame; }
  bool VerrouAvantTrame() const { return FVerrouAvantTrame; }

 private:
  IPtr<TGestionEtatModeExclusifServeur> FEtat;
  TBaseXiUTI* FBase = nullptr;
  uint32_t FServeurDonnees = 0, FLea = 0;
  IPtr<TGestionUtilisateurConnecte> FGestion;
  TypeContexteUtilisateurConnecte FContexteInitial;
  IPtr<TGestionnaireInterlocuteurs> FInterlocuteurs;
  essai::TCoucheSocketEssai* FCouche = nullptr;
  IPtr<TCvServeurDonnees> FCv;
  TIdSocket FSocket = 0;
  TypeFormatFluxDonnees FFormat;
  bool FModeAvantTrame = false, FVerrouAvantTrame = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille < 1 || ATaille > (1u << 20)) return 0;
  if (AOctets[0] & 4) {
    if (ATaille < 3) return 0;
    // Kept to the end of the process: the server is subscribed to
    // process-wide notifiers that static destruction may free first.
    static TBoucleMessages* LBoucle = new TBoucleMessages;
    static TServeurFuzzOrdres* LServeur = new TServeurFuzzOrdres;
    (void)LBoucle;
    if (AOctets[0] & 32) {
      if (ATaille < 4) return 0;
      TGestionEtatModeExclusifServeur& e = LServeur->Etat();
      LServeur->Envoyer(
          AOctets[1], AOctets[2],
          TServeurFuzzOrdres::OrdreModeExclusif(AOctets[3], AOctets + 4, ATaille - 4));
      // A notification from a peer changes nothing. The connection's own
      // change of status before it (a status losing its rights drops what
      // it held) may.
      if (AOctets[3] % 4 >= 2 && (e.ModeExclusifEnCours() != LServeur->ModeAvantTrame() ||
                                  e.EstVerrouille() != LServeur->VerrouAvantTrame()))
        std::abort();
    } else if (AOctets[0] & 16) {
      LServeur->Envoyer(AOctets[1], AOctets[2],
                        TServeurFuzzOrdres::OrdreChangement(AOctets + 3, ATaille - 3));
    } else if (AOctets[0] & 8) {
      if (ATaille < 4) return 0;
      LServeur->Envoyer(AOctets[1], AOctets[2],
                        TServeurFuzzOrdres::Appel(AOctets[3], AOctets + 4, ATaille - 4));
    } else {
      LServeur->Envoyer(AOctets[1], AOctets[2],
                        std::vector<uint8_t>(AOctets + 3, AOctets + ATaille));
    }
    return 0;
  }
  static TTransportFuzzOrdres t;
  if (!t.Interlocuteur) CreerInterlocuteurClientUnique(0, nullptr, TCP, t.Interlocuteur, 1);
  t.Autorise = (AOctets[0] & 2) != 0;
  // The frame layer hands the parameters in a buffer of their own size.
  const std::vector<uint8_t> LParametres(AOctets + 1, AOctets + ATaille);
  const auto n = static_cast<uint32_t>(LParametres.size());
  sockaddr_in a{};
  const TypeInfosEchange LInfos{1, GE_Unique};
  if (AOctets[0] & 1) {
    if (n >= KTailleEnteteReponseOrdre)
      TraiterReponseOrdreReseau(t, a, LInfos, CM_REPONDRE_OrdreReseau, LParametres.data(), n);
  } else if (n >= KTailleEnteteEnvoiOrdre) {
    TraiterEnvoiOrdreReseau(t, a, LInfos, CM_ENVOYER_OrdreReseau, LParametres.data(), n);
  }
  return 0;
}
