// The server's steps for the log providers' registry, the Live@edu settings
// and sign-on, and the small application services published to the clients
// (messages to read, Live@edu) and on interlocutor 8 (the users base's
// identity). The sign-on's answer goes to the connection that asked, only
// while it is still logged as the same user.
#include "database/BaseXiUTI.h"
#include "database/NetBaseUTI.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/InformationApplication.h"
#include "foundation/systeme/I_FournisseurLogStatistiques.h"
#include "foundation/systeme/MagasinCles.h"
#include "invocation/Interlocuteur.h"
#include "network/CvServeur.h"
#include "network/ReponseConnexionVoviVev.h"
#include "protocol/ControleEtatApplication.h"
#include "school/base/BaseXiSco.h"
#include "school/files/ListeNetBases.h"
#include "school/files/NetBaseSco.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TablesScoPersonnels.h"
#include "server/EtapesServeur.h"
#include "server/ImplServiceBasePubliee.h"
#include "server/TraceurEvenementsTcp.h"
#include "service/administration/ImplServicesApplicatifs.h"
#include "service/base/ApplicationCommuneCorva.h"
#include "service/hosting/GestionSSOVoviVev.h"
#include "service/hosting/InfosVoviVev.h"

namespace tessaron {

namespace {

constexpr char16_t KCleVoviVevServeur[] = u"Software\\Tessaron\\Serveur\\VoviVev";
constexpr uint32_t KInterlocuteurServicesBaseUtilisateurs = 8;

// The outside service's places and the pool's bounds from the machine's key
// store, each value absent keeping its default.
TypeConfigurationVoviVev ConfigurationVoviVevServeur() {
  TypeConfigurationVoviVev c;
  auto Texte = [](UStringView ANom, UString& AValeur) {
    TValeurRegistre v;
    try {
      if (TMagasinCles::LireValeur(HKEY_LOCAL_MACHINE, KCleVoviVevServeur, ANom, v) &&
          v.Type != rdInteger)
        AValeur = v.Chaine;
    } catch (const Exception&) {
    }
  };
  auto Entier = [](UStringView ANom, int32_t& AValeur) {
    TValeurRegistre v;
    try {
      if (TMagasinCles::LireValeur(HKEY_LOCAL_MACHINE, KCleVoviVevServeur, ANom, v) &&
          v.Type == rdInteger && v.Entier > 0)
        AValeur = v.Entier;
    } catch (const Exception&) {
    }
  };
  Texte(u"HoteIdentification", c.HoteIdentification);
  Texte(u"HotePageConnexion", c.HotePageConnexion);
  Texte(u"EspaceNomsService", c.EspaceNomsService);
  Texte(u"EspaceNomsEntete", c.EspaceNomsEntete);
  Texte(u"RetourOutlook", c.RetourOutlook);
  Texte(u"RetourSkyDrive", c.RetourSkyDrive);
  Texte(u"RetourOfficeLive", c.RetourOfficeLive);
  Texte(u"MagasinCertificats", c.MagasinCertificats);
  Entier(u"NombreTravailleurs", c.NombreTravailleurs);
  Entier(u"TailleFile", c.TailleFile);
  Entier(u"DelaiConnexion", c.DelaiConnexion);
  Entier(u"DelaiTotal", c.DelaiTotal);
  int32_t LPort = c.PortIdentification;
  Entier(u"PortIdentification", LPort);
  if (LPort < 65536) c.PortIdentification = static_cast<uint16_t>(LPort);
  return c;
}

// A user's Live@edu address: kind 0 through the users base, teachers (1)
// and staff (2) through the served school base; empty when none.
UString AdresseVoviVevServeur(TCvServeur* AServeur, uint8_t AGenre, uint32_t ANumero) {
  if (AGenre == 0) {
    TBaseXiUTI* b = AServeur ? AServeur->BaseUtilisateurs() : nullptr;
    TypeUtilisateur u;
    if (!b || !b->Utilisateurs() || !b->VoviVev() || !b->Utilisateurs()->Lire(ANumero, u))
      return {};
    return u.NumeroVoviVev ? b->VoviVev()->GetEmailVoviVev(u.NumeroVoviVev) : UString();
  }
  if (AGenre != 1 && AGenre != 2) return {};
  auto* n = dynamic_cast<TNetBaseSco*>(NetBaseCourante());
  TBaseXiSco* b = n ? n->GetBaseXiSco() : nullptr;
  if (!b || !b->XiVoviVev()) return {};
  uint32_t LCompte = 0;
  if (AGenre == 1) {
    const TypeProfesseur* p =
        b->XiProfesseur() ? b->XiProfesseur()->TrouverArticle(ANumero) : nullptr;
    LCompte = p ? p->NumeroVoviVev : 0;
  } else {
    const TypePersonnel* p = b->XiPersonnel() ? b->XiPersonnel()->TrouverArticle(ANumero) : nullptr;
    LCompte = p ? p->NumeroVoviVev : 0;
  }
  return LCompte ? b->XiVoviVev()->GetEmailVoviVev(LCompte) : UString();
}

TListeProxiesServicesInvocables* ListeInterlocuteurServeur(uint32_t ANumero) {
  IPtr<IGestionnaireInterlocuteurs> g = GetGestionnaireInterlocuteurs();
  IPtr<IInterlocuteur> i;
  if (!g || !g->ChercherInterlocuteur(ANumero, i) || !i) return nullptr;
  return i->GetListeProxies();
}

}  // namespace

IPtr<IInterface> TEtapesServeur::CreerListeFournisseursLogStatistiques(TRiruzuzeridErizediRaz& A) {
  return Nouveau<TListeFournisseurLogStatistiques>(A.FInformation->GetRepertoireDonnees(),
                                                   u"ServeurDonnees");
}

// The TCP tracer, made before the registry, offers its journal now.
IPtr<IInterface> TEtapesServeur::AjouterJournalTcpAuxFournisseurs(TRiruzuzeridErizediRaz&) {
  IPtr<IListeFournisseurLogStatistiques> l = GetListeFournisseurLogStatistiques();
  auto* t = dynamic_cast<TTraceurEvenementsTcp*>(GetExtensionTypee<ITraceurEvenementsTcp>().get());
  if (l && t && t->Journal())
    l->AjouterFournisseur(IPtr<IFournisseurLogStatistiques>(t->Journal()));
  return nullptr;
}

IPtr<IInterface> TEtapesServeur::CreerInfosVoviVev(TRiruzuzeridErizediRaz& A) {
  return Nouveau<TInfosVoviVevServeur>(A.FParametres, EnvoyerChangementsInfosVoviVev);
}

IPtr<IInterface> TEtapesServeur::CreerGestionSSOVoviVev(TRiruzuzeridErizediRaz& A) {
  auto LReponse = [&A](const TDataDemandeUrlConnexionClientLourd& d, const UString& AUrl,
                       const UString& AErreur) {
    EnvoyerReponseConnexionVoviVev(A.FServeurReseau, d, AUrl, AErreur);
  };
  return Nouveau<TGestionSSOVoviVevServeur>(ExtensionInfosVoviVev(), ConfigurationVoviVevServeur(),
                                            LReponse);
}

// Messages to read and Live@edu on the clients' interlocutor (1); the users
// base's identity on interlocutor 8.
IPtr<IInterface> TEtapesServeur::PublierServicesApplicatifs(TRiruzuzeridErizediRaz& A) {
  if (TListeProxiesServicesInvocables* l =
          ListeInterlocuteurServeur(KIdentInterlocuteurCommandesModification)) {
    CreerServiceGestionVoviVev(
        l, ExtensionInfosVoviVev(), ExtensionGestionSSOVoviVev(),
        [&A](uint8_t g, uint32_t n) { return AdresseVoviVevServeur(A.FServeurReseau, g, n); });
    CreerServiceMessagesALire(l, GetExtensionTypee<IControleurEtatApplication>());
  }
  if (TListeProxiesServicesInvocables* l =
          ListeInterlocuteurServeur(KInterlocuteurServicesBaseUtilisateurs)) {
    CreerServiceBasePublieeBaseUtilisateurs(l, GetExtensionTypee<IGestionNetBaseUtilisateurs>());
  }
  return nullptr;
}

}  // namespace tessaron
