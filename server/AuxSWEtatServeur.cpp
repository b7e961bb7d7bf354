// The state service's adapter: the data server's state, its connected
// clients and the running version, read at each call.
#include "server/AuxSWEtatServeur.h"

#include <arpa/inet.h>

#include "database/BaseXiUTI.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/OutilsChaine.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/InformationApplication.h"
#include "network/CommunicationUdp.h"
#include "network/I_Serveur.h"
#include "protocol/EtatModeExclusif.h"
#include "school/files/ListeNetBases.h"
#include "school/model/settings/GestionnaireRepertoires.h"
#include "service/application/TachePlanifiee.h"

namespace tessaron {

TS_RESOURCESTRING(RS_EtatServeurExtensionAbsente, u"Impossible de retrouver l'extension \"%s\"");

namespace {

// The object registered under I's GUID; raises when none is.
template <class I>
IPtr<I> EtatServeurExtensionRequise(const char16_t* ANom) {
  IPtr<I> r = GetExtensionTypee<I>();
  if (!r) throw Exception(Format(Charger(RS_EtatServeurExtensionAbsente), {UString(ANom)}));
  return r;
}

// A value of 0..AMax as the target enumeration, else its first value.
template <class E>
E EtatServeurValeurOuPremiere(uint32_t AValeur, uint32_t AMax) {
  return AValeur <= AMax ? static_cast<E>(AValeur) : static_cast<E>(0);
}

UString EtatServeurEnClair(const TypeLoginChiffre& ALogin) {
  UString r;
  if (!ALogin.TryGetEnClair(r)) r.clear();
  return r;
}

// The fields a TCP and a UDP record share.
TInfosClientConnecte EtatServeurClientCommun(const TypeClientIP& c, TypeGenreProtocole AProtocole) {
  TInfosClientConnecte r;
  r.IdentConnexion = static_cast<uint32_t>(c.IdentConnexion);
  r.IdentConnexionParent = static_cast<uint32_t>(c.IdentConnexionParent);
  r.Protocole = AProtocole;
  r.Poste = c.Host;
  r.AdresseIp = ntohl(c.Adresse.sin_addr.s_addr);
  r.PortTcp = ntohs(c.Adresse.sin_port);
  r.Statut = StatutEtatServeur(c.Statut);
  r.Genre = GenreClientEtatServeur(c.GenreClient);
  r.HeureConnexion = c.HeureConnexion;
  return r;
}

}  // namespace

TypeGenreProduitCorvalis GenreProduitEtatServeur(uint8_t AProduit) {
  if (AProduit < 1 || AProduit > 4) return GPCV_NEBRIX;
  return static_cast<TypeGenreProduitCorvalis>(AProduit - 1);
}

TypeGenreBaseDemandeePourConnexion GenreBaseEtatServeur(uint8_t AGenre) {
  return EtatServeurValeurOuPremiere<TypeGenreBaseDemandeePourConnexion>(AGenre,
                                                                         GBDPC_BaseSauvegarde);
}

TypeStatutClientConnecte StatutEtatServeur(uint8_t AStatut) {
  return EtatServeurValeurOuPremiere<TypeStatutClientConnecte>(AStatut, SCC_DemandeAutomatique);
}

TypeGenreClient GenreClientEtatServeur(uint8_t AGenre) {
  return EtatServeurValeurOuPremiere<TypeGenreClient>(AGenre, GC_ServiceWeb);
}

UString StrVersionEtatServeur(const UString& AVersion) {
  const size_t p = AVersion.find(u' ');
  if (p == UString::npos) return AVersion;
  return UString(Rogner(UStringView(AVersion).substr(p + 1)));
}

IPtr<IAuxSWEtatServeur> ExtensionAuxSWEtatServeur() {
  return GetExtensionTypee<IAuxSWEtatServeur>();
}

TAuxSWEtatServeur::TAuxSWEtatServeur(TSourceBaseUtilisateurs ABaseUtilisateurs)
    : TObjetInterfacable(true),
      FBaseUtilisateurs(ABaseUtilisateurs
                            ? std::move(ABaseUtilisateurs)
                            : TSourceBaseUtilisateurs([] { return GetBaseUtilisateurs(); })) {}

TAuxSWEtatServeur::~TAuxSWEtatServeur() = default;

IServeur& TAuxSWEtatServeur::Serveur() {
  if (!FServeur) FServeur = EtatServeurExtensionRequise<IServeur>(u"IServeur");
  return *FServeur;
}

TInfosEtatServeur TAuxSWEtatServeur::GetInfosEtatServeur() {
  TInfosEtatServeur r;
  r.Actif = Serveur().EstActif();
  const int32_t LRang = GetRangBaseCourante();
  r.BaseChargee = NetBaseDeRang(LRang) && BaseDeRangChargee(LRang);
  if (r.BaseChargee) {
    const UString LNom = NomCompletFichierBaseDeRang(LRang);
    IPtr<IGestionnaireRepertoire> LRepertoires;
    if (ObtenirGestionnaireRepertoire(LRepertoires))
      LRepertoires->RemplacerCheminParCode(LNom, r.NomBaseChargee);
    else
      r.NomBaseChargee = LNom;
  }
  r.ModeExclusif =
      EtatServeurExtensionRequise<IConsultationEtatModeExclusif>(u"IConsultationEtatModeExclusif")
          ->ModeExclusifEnCours();
  return r;
}

TInfosClientConnecte TAuxSWEtatServeur::ClientTcp(const TypeClientIP& c) {
  TInfosClientConnecte r = EtatServeurClientCommun(c, GP_Tcp);
  r.StrBaseDemandee = c.StrBaseDemandee;
  r.StrVersion = StrVersionEtatServeur(c.StrVersion);
  r.GenreProduit = GenreProduitEtatServeur(c.GenreProduit);
  r.GenreBaseDemandee = GenreBaseEtatServeur(c.GenreBaseDemandee);
  r.GenreUtilisateur = c.GenreUtilisateur;
  r.CodeUtilisateur = EtatServeurEnClair(c.Login);
  r.CodeUtilisateurEtendu = EtatServeurEnClair(c.LoginEtendu);
  if (TBaseXiUTI* LBase = FBaseUtilisateurs()) {
    if (TXiUtilisateur* t = LBase->Utilisateurs())
      if (const uint32_t n = t->GetNumeroParIdent(c.IdentUtilisateur))
        r.NomUtilisateur = t->GetLibelleUtilisateur(n);
  }
  r.Information = c.StrIdentiteClient;
  return r;
}

void TAuxSWEtatServeur::GetClientsConnectes(TArrayOfInfosClientConnecte& AClients) {
  AClients.clear();
  IServeur& LServeur = Serveur();
  const IPtr<IConsultationEtatModeExclusif> LEtat =
      EtatServeurExtensionRequise<IConsultationEtatModeExclusif>(u"IConsultationEtatModeExclusif");
  if (const TXiClientConnecte* t = LServeur.GetTableClientsConnectes()) {
    for (int32_t n : t->NumerosParIdent()) {
      const TypeClientIP* c = t->Consulter(n);
      if (!c) continue;
      TInfosClientConnecte r = ClientTcp(*c);
      r.ModeExclusif = LEtat->DetientModeExclusif(c->IdentConnexion);
      r.ModeExclusifVerrouille = LEtat->EstClientVerrouille(c->IdentConnexion);
      r.HeureCourante = MaintenantTachesPlanifiees();
      AClients.push_back(std::move(r));
    }
  }
  if (const TTablePresentsUdp* u = LServeur.GetTableClientsPresents()) {
    for (int32_t LIdent : u->Idents()) {
      TypeClientIP c;
      if (!u->TrouverDIdent(LIdent, c)) continue;
      TInfosClientConnecte r = EtatServeurClientCommun(c, GP_Udp);
      r.Information = u"-";
      r.HeureCourante = MaintenantTachesPlanifiees();
      AClients.push_back(std::move(r));
    }
  }
}

TInfosVersion TAuxSWEtatServeur::GetInfosVersion() {
  TInfosVersion r;
  const IPtr<IInformationApplication> LInformation = GetInformationApplication();
  if (!LInformation) return r;
  const TypeVersion v(LInformation->GetVersion(), 4);
  r.NoVersion = v.Numeros[0];
  r.NoSousVersion = v.Numeros[1];
  r.NoRelease = v.Numeros[2];
  r.NoSousRelease = v.Numeros[3];
  r.Millesime = LInformation->GetAnnee();
  return r;
}

}  // namespace tessaron
