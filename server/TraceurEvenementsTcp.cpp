#include "server/TraceurEvenementsTcp.h"

#include "foundation/noyau/Format.h"
#include "foundation/systeme/XMLUtils.h"
#include "network/CvServeur.h"
#include "service/application/PersistanceParametresApplicatif.h"

namespace tessaron {

namespace {

TS_RESOURCESTRING(RS_TcpInitialisation, u"[00-00]Initialisation de la liste des clients connectés");
TS_RESOURCESTRING(RS_TcpFinalisation, u"[00-01]Finalisation de la liste des clients connectés");
TS_RESOURCESTRING(RS_TcpConnexion,
                  u"[00-02]Connexion établie %s. Il y a maintenant %d connexions établies.");
TS_RESOURCESTRING(RS_TcpFermeture,
                  u"[00-03]Connexion fermée #%d. Il y a maintenant %d connexions établies.");
TS_RESOURCESTRING(RS_TcpIdentification,
                  u"[01-00]Identification de l'utilisateur %s sur la connexion %s.");
TS_RESOURCESTRING(RS_TcpEchecIdentification,
                  u"[01-01]Échec d'identification sur la connexion %s. Cause = %s");
TS_RESOURCESTRING(RS_TcpAuthentification,
                  u"[02-00]Authentification de l'utilisateur %s sur la connexion %s.");
TS_RESOURCESTRING(RS_TcpEchecAuthentification,
                  u"[02-01]Échec d'authentification sur la connexion %s. Cause = %s");
TS_RESOURCESTRING(
    RS_TcpLogin,
    u"[03-00]Login de l'utilisateur %s (genre \"%s\") sur la connexion %s en mode %s.");
TS_RESOURCESTRING(RS_TcpEchecLogin, u"[03-01]Échec de login sur la connexion %s. Cause = %s");
TS_RESOURCESTRING(RS_TcpDelogin, u"[04-00]Delogin de l'utilisateur \"%s\" sur la connexion %s.");

constexpr const char16_t* KTetJournaux = u"Journaux";
constexpr const char16_t* KTetTraces = u"TracesConnexionsTCP";

// A stored login in clear; "???" when it cannot be decrypted.
UString TetEnClair(const TypeLoginChiffre& ALogin) {
  UString t;
  return ALogin.TryGetEnClair(t) ? t : UString(u"???");
}

}  // namespace

TTraceurEvenementsTcp::TTraceurEvenementsTcp(TCvServeur* AServeur,
                                             IPtr<IPersistanceParametresApplicatif> AParametres,
                                             const UString& AModeleChemin,
                                             IPtr<IListeFournisseurLogStatistiques> AFournisseurs)
    : TObjetInterfacable(true),
      FServeur(AServeur),
      FJournal(Nouveau<TJournalHttpPeriodiqueSimpleStats>(u"EvenementsTcp", AModeleChemin, true,
                                                          true, true, 0, u"EvenementsTcp")),
      FFournisseursStatistiques(std::move(AFournisseurs)),
      FParametres(std::move(AParametres)) {
  FJournal->SetActif(true);
  if (FFournisseursStatistiques)
    FFournisseursStatistiques->AjouterFournisseur(IPtr<IFournisseurLogStatistiques>(FJournal));
  if (FParametres) {
    TNoeudXML e;
    int32_t LVersion = 0;
    bool LConfiguration = false;
    if (FParametres->ChercherElement(KTetJournaux, e, LVersion, LConfiguration))
      FJournal->SetActif(LireBooleenXml(e, KTetTraces, FJournal->GetActif()));
  }
  Abonner(true);
}

TTraceurEvenementsTcp::~TTraceurEvenementsTcp() {
  if (FFournisseursStatistiques)
    FFournisseursStatistiques->EnleverFournisseur(IPtr<IFournisseurLogStatistiques>(FJournal));
  LibererServeur();
}

void TTraceurEvenementsTcp::LibererServeur() {
  Abonner(false);
  FServeur = nullptr;
}

void TTraceurEvenementsTcp::Abonner(bool AAbonner) {
  if (!FServeur) return;
  auto Suivre = [&](auto AInvocateur, auto AMethode) {
    AAbonner ? AInvocateur->Abonner(AMethode) : AInvocateur->Desabonner(AMethode);
  };
  Suivre(FServeur->Evenement<TEvenementChangementsClientsConnectes>(),
         PtrMethode<&TTraceurEvenementsTcp::SurChangementsClientsConnectes>(this));
  Suivre(FServeur->Evenement<TEvenementReponseIdentification>(),
         PtrMethode<&TTraceurEvenementsTcp::SurReponseIdentification>(this));
  Suivre(FServeur->Evenement<TEvenementReponseAuthentification>(),
         PtrMethode<&TTraceurEvenementsTcp::SurReponseAuthentification>(this));
  Suivre(FServeur->Evenement<TEvenementReponseLogin>(),
         PtrMethode<&TTraceurEvenementsTcp::SurReponseLogin>(this));
  Suivre(FServeur->Evenement<TEvenementAnnulationLogin>(),
         PtrMethode<&TTraceurEvenementsTcp::SurAnnulationLogin>(this));
}

bool TTraceurEvenementsTcp::EstActif() {
  return FJournal->GetActif();
}

void TTraceurEvenementsTcp::Activer() {
  FJournal->SetActif(true);
  EnregistrerInterrupteur(true);
}

void TTraceurEvenementsTcp::Desactiver() {
  FJournal->SetActif(false);
  EnregistrerInterrupteur(false);
}

void TTraceurEvenementsTcp::EnregistrerInterrupteur(bool AActif) {
  if (!FParametres) return;
  TNoeudXML e;
  FParametres->GetElement(KTetJournaux, 1, e, true);
  AjouterElementXmlBooleen(e, KTetTraces, AActif);
  FParametres->Enregistrer();
}

void TTraceurEvenementsTcp::Tracer(UStringView AFormat, std::initializer_list<TArgFormat> AArgs) {
  FJournal->EcrireFormat(AFormat, AArgs);
}

void TTraceurEvenementsTcp::TracerSiActif(UStringView AFormat,
                                          std::initializer_list<TArgFormat> AArgs) {
  if (FJournal->GetActif()) FJournal->EcrireFormat(AFormat, AArgs);
}

const TypeClientIP* TTraceurEvenementsTcp::ClientDe(int32_t AIdentConnexion) const {
  return FServeur ? FServeur->ServeurTcp()->ClientConnecteDIdent(AIdentConnexion) : nullptr;
}

UString TTraceurEvenementsTcp::TexteConnexion(int32_t AIdentConnexion) const {
  const TypeClientIP* c = ClientDe(AIdentConnexion);
  if (!c)
    return Format(
        u"#%d (@?"
        u"?.?"
        u"?.?"
        u"?.?"
        u"?)",
        {AIdentConnexion});
  const auto* o = reinterpret_cast<const uint8_t*>(&c->Adresse.sin_addr.s_addr);
  return Format(u"#%d (@%d.%d.%d.%d)", {AIdentConnexion, o[0], o[1], o[2], o[3]});
}

UString TTraceurEvenementsTcp::TexteLogin(int32_t AIdentConnexion) const {
  const TypeClientIP* c = ClientDe(AIdentConnexion);
  if (!c) return u"???";
  const UString LLogin = TetEnClair(c->Login);
  const UString LEtendu = TetEnClair(c->LoginEtendu);
  return LEtendu.empty() ? LLogin : Format(u"\"%s\" (%s)", {LLogin, LEtendu});
}

UString TTraceurEvenementsTcp::TexteIdentite(int32_t AIdentConnexion) const {
  const TypeClientIP* c = ClientDe(AIdentConnexion);
  return c ? c->StrIdentiteClient : UString(u"???");
}

void TTraceurEvenementsTcp::SurChangementsClientsConnectes(
    uint32_t, TypeGenreChangementTableCommunication AGenre,
    const TypeTableauInfosConnexions& AConnexions) {
  if (!FJournal->GetActif()) return;
  const TXiClientConnecte* t = FServeur ? FServeur->ServeurTcp()->TableClientConnecte() : nullptr;
  const int LNombre = t ? static_cast<int>(t->Nombre()) : 0;
  switch (AGenre) {
    case GCTC_Initialisation:
      FJournal->Ecrire(Charger(RS_TcpInitialisation));
      break;
    case GCTC_Finalisation:
      FJournal->Ecrire(Charger(RS_TcpFinalisation));
      break;
    case GCTC_Creation:
      for (const TypeInfosConnexion& k : AConnexions)
        FJournal->EcrireFormat(Charger(RS_TcpConnexion),
                               {TexteConnexion(k.IdentConnexion), LNombre});
      break;
    case GCTC_Suppression:
      for (const TypeInfosConnexion& k : AConnexions)
        FJournal->EcrireFormat(Charger(RS_TcpFermeture), {k.IdentConnexion, LNombre});
      break;
    default:
      break;
  }
}

void TTraceurEvenementsTcp::SurReponseIdentification(int32_t AIdentConnexion,
                                                     TypeResultatReponseLogin AResultat) {
  if (!FJournal->GetActif() || AResultat == GenreClientNonAutorise) return;
  if (AResultat == LoginOk)
    FJournal->EcrireFormat(Charger(RS_TcpIdentification),
                           {TexteLogin(AIdentConnexion), TexteConnexion(AIdentConnexion)});
  else
    FJournal->EcrireFormat(Charger(RS_TcpEchecIdentification),
                           {TexteConnexion(AIdentConnexion), TexteResultatReponseLogin(AResultat)});
}

void TTraceurEvenementsTcp::SurReponseAuthentification(int32_t AIdentConnexion,
                                                       TypeResultatReponseLogin AResultat) {
  if (!FJournal->GetActif() || AResultat == GenreClientNonAutorise) return;
  if (AResultat == LoginOk)
    FJournal->EcrireFormat(Charger(RS_TcpAuthentification),
                           {TexteLogin(AIdentConnexion), TexteConnexion(AIdentConnexion)});
  else
    FJournal->EcrireFormat(Charger(RS_TcpEchecAuthentification),
                           {TexteConnexion(AIdentConnexion), TexteResultatReponseLogin(AResultat)});
}

void TTraceurEvenementsTcp::SurReponseLogin(int32_t AIdentConnexion, uint8_t, uint32_t, uint32_t,
                                            TypeStatutConnection AStatut,
                                            TypeResultatReponseLogin AResultat) {
  if (!FJournal->GetActif() || AResultat == GenreClientNonAutorise) return;
  if (AResultat != LoginOk) {
    FJournal->EcrireFormat(Charger(RS_TcpEchecLogin),
                           {TexteConnexion(AIdentConnexion), TexteResultatReponseLogin(AResultat)});
    return;
  }
  const TypeClientIP* c = ClientDe(AIdentConnexion);
  const UString LGenre = c ? Format(u"%d", {c->GenreUtilisateur}) : UString(u"??");
  FJournal->EcrireFormat(Charger(RS_TcpLogin),
                         {TexteIdentite(AIdentConnexion), LGenre, TexteConnexion(AIdentConnexion),
                          StrStatutConnexion(AStatut)});
}

void TTraceurEvenementsTcp::SurAnnulationLogin(int32_t AIdentConnexion) {
  if (!FJournal->GetActif()) return;
  FJournal->EcrireFormat(Charger(RS_TcpDelogin),
                         {TexteIdentite(AIdentConnexion), TexteConnexion(AIdentConnexion)});
}

}  // namespace tessaron
