// The connected users' display rows, the server's actions on them and the
// internal message.
#include "server/UtilisateursConnectes.h"

#include <arpa/inet.h>

#include <algorithm>
#include <tuple>

#include "database/XiObj.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/RepertoireTemporaire.h"
#include "foundation/objets/CvFactoryGUID.h"
#include "network/CaptureFenetres.h"
#include "network/CommunicationUdp.h"
#include "network/CvServeur.h"
#include "network/InterlocuteurReseau.h"
#include "service/base/EvenementChangementModeExclusif.h"

namespace tessaron {

namespace {

// The multi-invoker of a network event of AGestionnaire (nil when the
// manager cannot give one).
template <class E>
IPtr<IInvocateurMultiple<typename E::TypeBase>> InvocateurEvenementUC(
    TGestionnaireInvocateursMultiples& AGestionnaire) {
  IPtr<IInterface> i = AGestionnaire.GetInvocateurMultiple(InfoType<E>());
  return IPtr<IInvocateurMultiple<typename E::TypeBase>>(
      dynamic_cast<IInvocateurMultiple<typename E::TypeBase>*>(i.get()));
}

// The exclusive mode in force; none registered: never.
IPtr<IConsultationEtatModeExclusif> EtatModeExclusifUC() {
  return GetExtensionTypee<IConsultationEtatModeExclusif>();
}

TypeAffUtilisateurConnecte LigneDeClientUC(const TypeClientIP& c) {
  TypeAffUtilisateurConnecte r;
  r.IdentConnexion = static_cast<uint32_t>(c.IdentConnexion);
  r.IdentConnexionParent = static_cast<uint32_t>(c.IdentConnexionParent);
  r.Protocole = c.Proto;
  r.GenreClient = c.GenreClient;
  r.Statut = c.Statut;
  r.Produit = c.GenreProduit;
  r.Poste = PosteClient(c);
  r.Version = c.Version;
  r.StrVersion = c.StrVersion;
  return r;
}

}  // namespace

UString PosteClient(const TypeClientIP& AClient) {
  const uint16_t LPort = ntohs(AClient.Adresse.sin_port);
  UString r;
  if (!AClient.Host.empty()) {
    r = AClient.Host + u" : " + DepuisUtf8(std::to_string(LPort));
  } else {
    char LAdresse[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &AClient.Adresse.sin_addr, LAdresse, sizeof LAdresse);
    r = DepuisUtf8(std::string(LAdresse) + ":" + std::to_string(LPort));
  }
  if (AClient.IdentConnexion != AClient.IdentConnexionParent) r = r.substr(0, r.find(u':'));
  return r;
}

uint32_t TAffichageListeUtilisateurConnecte::AjouterUtilisateurConnecte(
    TypeAffUtilisateurConnecte ALigne) {
  ALigne.Affiche = true;
  ALigne.Deploye = true;
  FLignes.push_back(std::move(ALigne));
  return static_cast<uint32_t>(FLignes.size());
}

const TypeAffUtilisateurConnecte& TAffichageListeUtilisateurConnecte::Ligne(
    uint32_t ANumero) const {
  if (ANumero == 0 || ANumero > FLignes.size()) throw EExceptionArticleInexistant(nullptr, ANumero);
  return FLignes[ANumero - 1];
}

std::vector<uint32_t> TAffichageListeUtilisateurConnecte::VueAffichees() const {
  std::vector<uint32_t> r;
  for (uint32_t i = 1; i <= FLignes.size(); ++i)
    if (FLignes[i - 1].Affiche) r.push_back(i);
  const auto LCle = [this](uint32_t n) {
    const TypeAffUtilisateurConnecte& l = FLignes[n - 1];
    // "!Protocole": TCP before UDP.
    return std::tie(l.IdentConnexionParent, l.IdentConnexion, l.GenreUtilisateur, l.StrIdentite);
  };
  std::stable_sort(r.begin(), r.end(), [&](uint32_t a, uint32_t b) {
    const auto pa = FLignes[a - 1].Protocole, pb = FLignes[b - 1].Protocole;
    if (pa != pb) return pa > pb;
    return LCle(a) < LCle(b);
  });
  return r;
}

std::vector<uint32_t> TAffichageListeUtilisateurConnecte::VueToutes() const {
  std::vector<uint32_t> r(FLignes.size());
  for (uint32_t i = 0; i < r.size(); ++i) r[i] = i + 1;
  std::stable_sort(r.begin(), r.end(), [&](uint32_t a, uint32_t b) {
    const TypeAffUtilisateurConnecte &la = FLignes[a - 1], &lb = FLignes[b - 1];
    if (la.Protocole != lb.Protocole) return la.Protocole > lb.Protocole;
    return la.IdentConnexionParent < lb.IdentConnexionParent;
  });
  return r;
}

TActionUtilisateursConnectesServeur::TActionUtilisateursConnectesServeur(
    IPtr<IServeur> AServeur, bool AConnexionsTcpSeules,
    TGestionnaireInvocateursMultiples* AGestionnaireApplication)
    : TObjetInterfacable(true),
      FServeur(std::move(AServeur)),
      FConnexionsTcpSeules(AConnexionsTcpSeules),
      FGestionnaireServeur(FServeur ? FServeur->GetGestionnaireEvenements() : nullptr),
      FGestionnaireApplication(AGestionnaireApplication) {
  Abonner(true);
}

TActionUtilisateursConnectesServeur::~TActionUtilisateursConnectesServeur() {
  Abonner(false);
  TDemandesCapturesFenetres::Instance().Expirer(this);
}

void TActionUtilisateursConnectesServeur::Abonner(bool AAbonner) {
  using T = TActionUtilisateursConnectesServeur;
  const auto LAbonner = [AAbonner](auto i, auto m) {
    if (i) AAbonner ? i->Abonner(m) : i->Desabonner(m);
  };
  if (FGestionnaireServeur) {
    LAbonner(
        InvocateurEvenementUC<TEvenementChangementClientsPresents>(*FGestionnaireServeur),
        TEvenementChangementClientsPresents::TypeBase::De<&T::SurChangementClientsPresents>(this));
    LAbonner(
        InvocateurEvenementUC<TEvenementChangementsClientsConnectes>(*FGestionnaireServeur),
        TEvenementChangementsClientsConnectes::TypeBase::De<&T::SurChangementsClientsConnectes>(
            this));
  }
  if (FGestionnaireApplication) {
    LAbonner(GetInvocateurChangementModeExclusif(*FGestionnaireApplication),
             TEvenementChangementModeExclusif::De<&T::SurChangementModeExclusif>(this));
    LAbonner(GetInvocateurChangementVerrouModeExclusif(*FGestionnaireApplication),
             TEvenementChangementVerrouModeExclusif::De<&T::SurChangementVerrouModeExclusif>(this));
  }
}

void TActionUtilisateursConnectesServeur::RemplirListe(TAffichageListeUtilisateurConnecte& ATable) {
  ATable.Vider();
  const IPtr<IConsultationEtatModeExclusif> LEtat = EtatModeExclusifUC();
  if (const TXiClientConnecte* t = FServeur ? FServeur->GetTableClientsConnectes() : nullptr) {
    for (int32_t n : t->NumerosParIdent()) {
      const TypeClientIP* c = t->Consulter(n);
      if (!c) continue;
      TypeAffUtilisateurConnecte r = LigneDeClientUC(*c);
      r.StrIdentite = c->StrIdentiteClient;
      r.StrBase = c->StrBaseDemandee;
      r.GenreBaseDemandee = c->GenreBaseDemandee;
      r.GenreUtilisateur = c->GenreUtilisateur;
      r.HeureConnexion = c->HeureConnexion;
      r.TailleRecu = c->InfosEmissionFichier.NbRecu;
      r.TailleTotale = c->InfosEmissionFichier.Taille;
      r.ModeExclusif = LEtat && LEtat->DetientModeExclusif(c->IdentConnexion);
      r.ModeExclusifVerrouille = LEtat && LEtat->EstClientVerrouille(c->IdentConnexion);
      ATable.AjouterUtilisateurConnecte(std::move(r));
    }
  }
  if (!FConnexionsTcpSeules) {
    if (const TTablePresentsUdp* u = FServeur ? FServeur->GetTableClientsPresents() : nullptr) {
      for (int32_t LIdent : u->Idents()) {
        TypeClientIP c;
        if (!u->TrouverDIdent(LIdent, c)) continue;
        TypeAffUtilisateurConnecte r = LigneDeClientUC(c);
        r.StrIdentite = KStrSansObjet;
        r.StrBase = KStrSansObjet;
        ATable.AjouterUtilisateurConnecte(std::move(r));
      }
    }
  }
  ATable.FServeurModeExclusif = LEtat && LEtat->ModeExclusifEnCours();
}

void TActionUtilisateursConnectesServeur::DeconnecterClient(uint32_t AIdentConnexion,
                                                            TypeModeDeconnexionApplicatif AMode) {
  if (FServeur) FServeur->DeconnecterClient(static_cast<int32_t>(AIdentConnexion), AMode);
}

void TActionUtilisateursConnectesServeur::CapturerFenetres(uint32_t AIdentConnexion) {
  auto* LCommuniquant = dynamic_cast<ICommuniquantReseau*>(FServeur.get());
  if (!LCommuniquant) return;
  const auto LConnexion = static_cast<int32_t>(AIdentConnexion);
  const uint64_t LJeton = TDemandesCapturesFenetres::Instance().Emettre(
      LConnexion, this, [](const TCommandeEnvoyerInfosFenetres& r) {
        EnregistrerCaptures(
            r, RepertoireTemporairePrive() + u"/CapturesClients" + TCvFactoryGUID::CreateGUID());
      });
  IPtr<IInterlocuteur> i;
  CreerInterlocuteurClientUnique(KIdentInterlocuteurCommandesModification,
                                 IPtr<ICommuniquantReseau>(LCommuniquant), TCP, i, LConnexion);
  IPtr<TCommandeCapturerFenetres> o = Nouveau<TCommandeCapturerFenetres>(i, LJeton);
  IPtr<IResultat> r;
  o->Traiter(TComportementAsynchrone::Instance(), 0, r);
}

void TActionUtilisateursConnectesServeur::EnvoyerMessage(uint32_t AIdentConnexion,
                                                         const UString& ATexte) {
  const IPtr<IEnvoiMessageInterne> LEnvoi = GetExtensionTypee<IEnvoiMessageInterne>();
  if (!LEnvoi) throw Exception(Charger(RS_EnvoiMessageInterneIndisponible));
  auto m = Nouveau<TMessageInterne>();
  m->FTitre = Charger(RS_MessageDuServeur);
  m->FTexte = ATexte;
  LEnvoi->EnvoyerMessageInterne(AIdentConnexion, m);
}

void TMessageInterne::Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation*) {
  AFormatter->EcrireString(FTitre);
  AFormatter->EcrireString(FTexte);
  AFormatter->EcrireByte(FOctet1);
  AFormatter->EcrireByte(FOctet2);
  AFormatter->EcrireString(FTexte1);
  AFormatter->EcrireString(FTexte2);
}

void TMessageInterne::Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation*) {
  AFormatter->LireString(FTitre);
  AFormatter->LireString(FTexte);
  AFormatter->LireByte(FOctet1);
  AFormatter->LireByte(FOctet2);
  AFormatter->LireString(FTexte1);
  AFormatter->LireString(FTexte2);
}

TypeNombresClientsConnectes CompterClientsConnectes(const TXiClientConnecte& ATable,
                                                    uint32_t AIdentDemandeur) {
  TypeNombresClientsConnectes r;
  for (int32_t n : ATable.NumerosParIdent()) {
    const TypeClientIP* c = ATable.Consulter(n);
    if (!c || c->StrIdentiteClient == KStrIdentiteInvite) continue;
    if (c->GenreClient == GP_Relais) {
      ++r.NbRelais;
    } else if (c->Host.empty() || c->IdentConnexionParent == c->IdentConnexion) {
      ++r.NbClientDirects;
    } else {
      ++r.NbClientViaRelais;
      if (AIdentDemandeur != 0 && AIdentDemandeur == static_cast<uint32_t>(c->IdentConnexion))
        r.DemandeurViaRelais = true;
    }
  }
  return r;
}

}  // namespace tessaron
