// The network orders of the users base (OrdresBaseUtilisateurs.h).
#include "network/OrdresBaseUtilisateurs.h"

#include "database/NotificationBaseUtilisateurs.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/Ressources.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "invocation/GestionUtilisateurConnecte.h"
#include "network/CvServeur.h"
#include "network/I_Serveur.h"
#include "service/base/ApplicationCommuneCorva.h"

namespace tessaron {

// Readable from the start: the server sends them before this side made one.
TS_DECLARER_CLASSE_SERIALISABLE(TCommandeRecupererBaseUtilisateurs);
TS_DECLARER_CLASSE_SERIALISABLE(TOrdreModificationUtilisateur);
TS_DECLARER_CLASSE_SERIALISABLE(TOrdreModificationGroupeUtilisateurs);
TS_DECLARER_CLASSE_SERIALISABLE(TOrdreModificationAffectationUtilisateur);
TS_DECLARER_CLASSE_SERIALISABLE(TOrdreModificationServeurDonnees);
TS_DECLARER_CLASSE_SERIALISABLE(TOrdreModificationServeurSecondaire);

namespace {

TS_RESOURCESTRING(RS_RecuperationBaseUtilisateursRefusee,
                  u"Récupération de la base utilisateurs refusée");
TS_RESOURCESTRING(RS_RecuperationSansBaseUtilisateurs, u"Aucune base utilisateurs à envoyer");

// --- Wire helpers: every short read or value out of range raises EReadError.

[[noreturn]] void OrdreUTIMalforme() {
  throw EReadError(Charger(RS_ErreurLectureFlux));
}

void OrdUTIVerifier(int32_t ALus) {
  if (ALus < 0) OrdreUTIMalforme();
}

void OrdUTIEcrireOctet(IFormatter* f, uint8_t v) {
  f->EcrireOctets(&v, 1);
}

uint8_t OrdUTILireOctet(IFormatter* f) {
  uint8_t v = 0;
  if (f->LireOctets(&v, 1) != 1) OrdreUTIMalforme();
  return v;
}

uint8_t OrdUTILireOctetBorne(IFormatter* f, uint8_t AMax) {
  const uint8_t v = OrdUTILireOctet(f);
  if (v > AMax) OrdreUTIMalforme();
  return v;
}

bool OrdUTILireBooleen(IFormatter* f) {
  return OrdUTILireOctet(f) != 0;
}

uint32_t OrdUTILireCardinal(IFormatter* f) {
  uint32_t v = 0;
  OrdUTIVerifier(f->LireLongWord(v));
  return v;
}

UString OrdUTILireChaine(IFormatter* f) {
  UString s;
  OrdUTIVerifier(f->LireString(s));
  return s;
}

// The Ident of article ANumero of ATable (0 for none or without table).
uint32_t OrdUTIIdent(TXiClientServeur_* ATable, uint32_t ANumero) {
  return ATable && ANumero ? ATable->GetIdent(ANumero) : 0;
}

// The article of AIdent in the receiving side's ATable; 0 when it lacks it.
uint32_t OrdUTIArticle(TXiClientServeur_* ATable, uint32_t AIdent) {
  return ATable && AIdent ? ATable->GetNumeroParIdent(AIdent) : 0;
}

// A text form of a login or password whose container deciphers (a password
// may be empty); anything else is malformed.
template <class T>
T OrdUTILireChiffre(IFormatter* f, bool AVideAccepte) {
  const UString s = OrdUTILireChaine(f);
  T r;
  try {
    r = T::DepuisChaine(s);
  } catch (const Exception&) {
    OrdreUTIMalforme();
  }
  UString LClair;
  if (r.FValeurChiffree.empty() ? !AVideAccepte : !r.TryGetEnClair(LClair)) OrdreUTIMalforme();
  return r;
}

void OrdUTIEcrireAdresses(IFormatter* f, const std::vector<UString>& AAdresses) {
  if (AAdresses.size() > UINT16_MAX) throw EWriteError(Charger(RS_ErreurLectureFlux));
  f->EcrireWord(static_cast<uint16_t>(AAdresses.size()));
  for (const UString& a : AAdresses) f->EcrireString(a);
}

std::vector<UString> OrdUTILireAdresses(IFormatter* f) {
  uint16_t n = 0;
  OrdUTIVerifier(f->LireWord(n));
  // Each address takes at least its 4-byte length.
  TStream* LFlux = f->GetFlux();
  if (LFlux && int64_t(n) * 4 > LFlux->Restant()) OrdreUTIMalforme();
  std::vector<UString> r;
  r.reserve(n);
  for (uint16_t i = 0; i < n; ++i) r.push_back(OrdUTILireChaine(f));
  return r;
}

// The first fields of the publication settings, common to both servers.
void OrdUTIEcrireDebutPublication(IFormatter* f, const TypeParametresPublication& p) {
  f->EcrireString(p.AdresseIPEcoute);
  f->EcrireString(p.PortTcpEcoute);
  f->EcrireString(p.AdresseIPEcouteAdmin);
  f->EcrireString(p.PortTcpAdmin);
}

void OrdUTILireDebutPublication(IFormatter* f, TypeParametresPublication& p) {
  p.AdresseIPEcoute = OrdUTILireChaine(f);
  p.PortTcpEcoute = OrdUTILireChaine(f);
  p.AdresseIPEcouteAdmin = OrdUTILireChaine(f);
  p.PortTcpAdmin = OrdUTILireChaine(f);
}

void OrdUTIEcrireFinPublication(IFormatter* f, const TypeParametresPublication& p) {
  OrdUTIEcrireAdresses(f, p.AdressesIPLocale);
  f->EcrireString(p.NomMachineLocal);
  f->EcrireString(p.AdressePublique);
  f->EcrireString(p.PortTcpPublic);
  f->EcrireDateHeure(p.DateDerniereUtilisation);
}

void OrdUTILireFinPublication(IFormatter* f, TypeParametresPublication& p) {
  p.AdressesIPLocale = OrdUTILireAdresses(f);
  p.NomMachineLocal = OrdUTILireChaine(f);
  p.AdressePublique = OrdUTILireChaine(f);
  p.PortTcpPublic = OrdUTILireChaine(f);
  OrdUTIVerifier(f->LireDateHeure(p.DateDerniereUtilisation));
}

TBaseXiUTI* BaseUTILocale() {
  auto g = ExtensionGestionNetBaseUtilisateurs();
  return g ? g->GetBaseUtilisateurs() : nullptr;
}

}  // namespace

bool PeutRecupererBaseUtilisateurs(IDroitsConnexionBaseUtilisateurs* ADroits) {
  return ADroits && ADroits->ConnexionLoguee() &&
         (ADroits->PairServeur() || ADroits->Administrateur());
}

// --- The fetch.

TCommandeRecupererBaseUtilisateurs::TCommandeRecupererBaseUtilisateurs(
    bool ALibererSurDerniereReference)
    : TCommandeReseauBaseUtilisateurs(ALibererSurDerniereReference) {}

TCommandeRecupererBaseUtilisateurs::TCommandeRecupererBaseUtilisateurs(
    IPtr<IInterlocuteur> AInterlocuteur, bool AUtilisateursSeulement)
    : TCommandeReseauBaseUtilisateurs(std::move(AInterlocuteur)),
      FUtilisateursSeulement(AUtilisateursSeulement) {
  SetAttendReponse(true);
}

TCommandeRecupererBaseUtilisateurs::~TCommandeRecupererBaseUtilisateurs() = default;

TMemoryStream* TCommandeRecupererBaseUtilisateurs::Flux() {
  if (!FFlux) FFlux = std::make_unique<TMemoryStream>();
  return FFlux.get();
}

void TCommandeRecupererBaseUtilisateurs::SerialiserParametres(IFormatter* AFormateur) {
  OrdUTIEcrireOctet(AFormateur, FUtilisateursSeulement ? 1 : 0);
}

void TCommandeRecupererBaseUtilisateurs::DeserialiserParametres(IFormatter* AFormateur) {
  FUtilisateursSeulement = OrdUTILireBooleen(AFormateur);
}

void TCommandeRecupererBaseUtilisateurs::SerialiserReponse(IFormatter* AFormateur,
                                                           TCustomFormatSerialisation* AContexte) {
  TCommandeReseauBaseUtilisateurs::SerialiserReponse(AFormateur, AContexte);
  OrdUTIEcrireOctet(AFormateur, FUtilisateursSeulement ? 1 : 0);
  TRequeteReseau::EcrireTableauOctets(AFormateur, Flux()->Octets());
}

void TCommandeRecupererBaseUtilisateurs::DeserialiserReponse(
    IFormatter* AFormateur, TCustomFormatSerialisation* AContexte) {
  TCommandeReseauBaseUtilisateurs::DeserialiserReponse(AFormateur, AContexte);
  FUtilisateursSeulement = OrdUTILireBooleen(AFormateur);
  std::vector<uint8_t> LOctets;
  TRequeteReseau::LireTableauOctets(AFormateur, LOctets);
  Flux()->Octets() = std::move(LOctets);
  Flux()->SetPosition(0);
}

namespace {

// The rights of the request's connection: what the user of the request
// says, else what the registered server knows of that connection.
bool OrdUTIRecuperationAutorisee() {
  const IPtr<IInterface> LUtilisateur =
      TSingletonDictionnaireExtensions::GetExtension(IGestionUtilisateurConnecte::IID);
  if (auto d = Supports<IDroitsConnexionBaseUtilisateurs>(LUtilisateur))
    return PeutRecupererBaseUtilisateurs(d.get());
  auto* LServeur = dynamic_cast<TCvServeur*>(
      TSingletonDictionnaireExtensions::GetExtension(IServeur::IID).get());
  auto u = Supports<IGestionUtilisateurConnecte>(LUtilisateur);
  return LServeur && u && LServeur->EstServeurOuAdministrateur(u->GetIdentConnexion());
}

}  // namespace

void TCommandeRecupererBaseUtilisateurs::DoExecuter(IPtr<IResultat>& AResultat) {
  AResultat = nullptr;
  Flux()->Clear();
  // Checked before anything is read: the base holds every user's password.
  if (!OrdUTIRecuperationAutorisee()) {
    AResultat = Nouveau<TErreur>(Charger(RS_RecuperationBaseUtilisateursRefusee));
    return;
  }
  auto g = ExtensionGestionNetBaseUtilisateurs();
  if (!g || !g->GetNetBase()) {
    AResultat = Nouveau<TErreur>(Charger(RS_RecuperationSansBaseUtilisateurs));
    return;
  }
  g->EcrireDansFlux(Flux(), FUtilisateursSeulement);
}

void TCommandeRecupererBaseUtilisateurs::DeclencherSiErreur(IPtr<IResultat>& AResultat) {
  AResultat = nullptr;
  if (Resultat() || !FFlux || FFlux->GetSize() == 0) return;
  auto g = ExtensionGestionNetBaseUtilisateurs();
  if (!g || !g->GetNetBase()) return;
  FFlux->SetPosition(0);
  g->LireDepuisFlux(FFlux.get(), !FUtilisateursSeulement);
}

// --- The change orders.

void TOrdreModificationBaseUtilisateurs::SerialiserParametres(IFormatter* AFormateur) {
  AFormateur->EcrireLongInt(static_cast<int32_t>(FGenre));
  AFormateur->EcrireLongWord(FNumero);
  if (FGenre != GM_Suppression) EcrireEnregistrement(AFormateur, BaseUTILocale());
}

void TOrdreModificationBaseUtilisateurs::DeserialiserParametres(IFormatter* AFormateur) {
  int32_t LGenre = 0;
  OrdUTIVerifier(AFormateur->LireLongInt(LGenre));
  const uint8_t LBas = static_cast<uint8_t>(LGenre & 0xFF);
  if (LBas > GM_Suppression) OrdreUTIMalforme();
  const uint32_t LNumero = OrdUTILireCardinal(AFormateur);
  if (LBas != GM_Suppression) {
    LireEnregistrement(AFormateur, BaseUTILocale());
    if (IdentEnregistrement() != LNumero) OrdreUTIMalforme();
  }
  FGenre = static_cast<TypeGenreModifBU>(LBas);
  FNumero = LNumero;
}

void TOrdreModificationBaseUtilisateurs::DoExecuter(IPtr<IResultat>& AResultat) {
  AResultat = nullptr;
  auto g = ExtensionGestionNetBaseUtilisateurs();
  TNetBaseUTI* LNet = g ? g->GetNetBase() : nullptr;
  TBaseXiUTI* LBase = LNet ? LNet->GetBaseXiUTI() : nullptr;
  TNetXiBaseUtilisateurs* LStockee = LNet ? LNet->NetTableUTI(NomTable()) : nullptr;
  if (!LBase || !LStockee) return;
  TXiClientServeur_* t = Table(LBase);
  uint32_t n = FGenre == GM_Creation ? 0 : t->GetNumeroParIdent(FNumero);
  LStockee->AvantModificationArticle(FGenre, n, Enregistrement());
  bool LFait = false;
  switch (FGenre) {
    case GM_Creation:
      if (t->GetNumeroParIdent(FNumero) == 0) {
        if (FNumero > t->DernierIdent()) t->SetDernierIdent(FNumero);
        n = t->DoCreer(Enregistrement());
      }
      LFait = n != 0;
      break;
    case GM_Modification:
      LFait = n != 0 && t->DoModifier(n, Enregistrement());
      break;
    case GM_Suppression:
      n = t->GetNumeroParIdent(FNumero);
      LFait = n != 0 && t->DoSupprimer(n);
      break;
  }
  if (LFait) Notifier(FGenre, t);
  LStockee->ApresModificationArticle(FGenre, FGenre == GM_Suppression ? 0 : n);
}

// Users.

void TOrdreModificationUtilisateur::EcrireEnregistrement(IFormatter* f, TBaseXiUTI* b) {
  const TypeUtilisateur& r = FEnregistrement;
  f->EcrireLongWord(r.Ident);
  f->EcrireString(r.Civilite);
  f->EcrireString(r.Nom);
  f->EcrireString(r.Prenom);
  f->EcrireString(r.LoginUtilisateur.VersChaine());
  f->EcrireString(r.MotDePasse.VersChaine());
  OrdUTIEcrireOctet(f, r.MDPModifiable);
  OrdUTIEcrireOctet(f, r.AdminPotentiel);
  f->EcrireLongInt(r.GenreUtilisateur);
  f->EcrireString(r.Email);
  f->EcrireString(r.NumTelephoneFixe);
  f->EcrireString(r.NumTelephonePortable);
  f->EcrireString(r.IdentifiantLDAP);
  f->EcrireString(r.IdentifiantCAS);
  f->EcrireLongWord(OrdUTIIdent(b ? b->VoviVev() : nullptr, r.NumeroVoviVev));
}

void TOrdreModificationUtilisateur::LireEnregistrement(IFormatter* f, TBaseXiUTI* b) {
  TypeUtilisateur r;
  r.Ident = OrdUTILireCardinal(f);
  r.Civilite = OrdUTILireChaine(f);
  r.Nom = OrdUTILireChaine(f);
  r.Prenom = OrdUTILireChaine(f);
  r.LoginUtilisateur = OrdUTILireChiffre<TypeLoginChiffre>(f, false);
  r.MotDePasse = OrdUTILireChiffre<TypeMotDePasseChiffre>(f, true);
  r.MDPModifiable = OrdUTILireBooleen(f);
  r.AdminPotentiel = OrdUTILireBooleen(f);
  int32_t LGenre = 0;
  OrdUTIVerifier(f->LireLongInt(LGenre));
  if (LGenre < GU_SuperUtilisateur || LGenre > GU_Standard) OrdreUTIMalforme();
  r.GenreUtilisateur = static_cast<TypeGenreUtilisateur>(LGenre);
  r.Email = OrdUTILireChaine(f);
  r.NumTelephoneFixe = OrdUTILireChaine(f);
  r.NumTelephonePortable = OrdUTILireChaine(f);
  r.IdentifiantLDAP = OrdUTILireChaine(f);
  r.IdentifiantCAS = OrdUTILireChaine(f);
  r.NumeroVoviVev = OrdUTIArticle(b ? b->VoviVev() : nullptr, OrdUTILireCardinal(f));
  FEnregistrement = std::move(r);
}

void TOrdreModificationUtilisateur::Notifier(TypeGenreModifBU AGenre, TXiClientServeur_* ATable) {
  NotifierChangementUtilisateurs(AGenre, Numero(), static_cast<TXiUtilisateur*>(ATable));
}

// User groups.

void TOrdreModificationGroupeUtilisateurs::EcrireEnregistrement(IFormatter* f, TBaseXiUTI*) {
  const TypeGroupeUtilisateurs& r = FEnregistrement;
  f->EcrireLongWord(r.Ident);
  f->EcrireString(r.Nom);
  f->EcrireLongInt(r.Autorisations);
  for (auto c : {GCM_KIV, GCM_VIESCOLAIRE}) {
    OrdUTIEcrireOctet(f, r.ConnexionAutorisee[c]);
    TRequeteReseau::EcrireTableauOctets(f, r.Droits[c]);
  }
  OrdUTIEcrireOctet(f, r.DeconnexionAuto);
  f->EcrireLongWord(r.DelaiDeconnexion);
}

void TOrdreModificationGroupeUtilisateurs::LireEnregistrement(IFormatter* f, TBaseXiUTI*) {
  TypeGroupeUtilisateurs r;
  r.Ident = OrdUTILireCardinal(f);
  r.Nom = OrdUTILireChaine(f);
  int32_t LAutorisations = 0;
  OrdUTIVerifier(f->LireLongInt(LAutorisations));
  if (LAutorisations < GA_Admin || LAutorisations > GA_Consult) OrdreUTIMalforme();
  r.Autorisations = static_cast<TypeGenreAutorisation>(LAutorisations);
  for (auto c : {GCM_KIV, GCM_VIESCOLAIRE}) {
    r.ConnexionAutorisee[c] = OrdUTILireBooleen(f);
    TRequeteReseau::LireTableauOctets(f, r.Droits[c]);
  }
  r.DeconnexionAuto = OrdUTILireBooleen(f);
  r.DelaiDeconnexion = OrdUTILireCardinal(f);
  r.NumeroVoviVev = 0;
  FEnregistrement = std::move(r);
}

void TOrdreModificationGroupeUtilisateurs::Notifier(TypeGenreModifBU AGenre,
                                                    TXiClientServeur_* ATable) {
  NotifierChangementGroupesUtilisateurs(AGenre, Numero(),
                                        static_cast<TXiGroupeUtilisateurs*>(ATable));
}

// User assignments.

void TOrdreModificationAffectationUtilisateur::EcrireEnregistrement(IFormatter* f, TBaseXiUTI* b) {
  const TypeAffectationUtilisateur& r = FEnregistrement;
  f->EcrireLongWord(r.Ident);
  f->EcrireLongWord(OrdUTIIdent(b ? b->ServeursDonnees() : nullptr, r.NumeroServeurDonnees));
  f->EcrireLongWord(OrdUTIIdent(b ? b->Groupes() : nullptr, r.NumeroGroupeUtilisateurs));
  f->EcrireLongWord(OrdUTIIdent(b ? b->Utilisateurs() : nullptr, r.NumeroUtilisateur));
}

void TOrdreModificationAffectationUtilisateur::LireEnregistrement(IFormatter* f, TBaseXiUTI* b) {
  TypeAffectationUtilisateur r;
  r.Ident = OrdUTILireCardinal(f);
  r.NumeroServeurDonnees = OrdUTIArticle(b ? b->ServeursDonnees() : nullptr, OrdUTILireCardinal(f));
  r.NumeroGroupeUtilisateurs = OrdUTIArticle(b ? b->Groupes() : nullptr, OrdUTILireCardinal(f));
  r.NumeroUtilisateur = OrdUTIArticle(b ? b->Utilisateurs() : nullptr, OrdUTILireCardinal(f));
  FEnregistrement = r;
}

void TOrdreModificationAffectationUtilisateur::Notifier(TypeGenreModifBU AGenre,
                                                        TXiClientServeur_* ATable) {
  NotifierChangementAffectationsUtilisateurs(AGenre, Numero(),
                                             static_cast<TXiAffectationUtilisateur*>(ATable));
}

// Data servers.

void TOrdreModificationServeurDonnees::EcrireEnregistrement(IFormatter* f, TBaseXiUTI*) {
  const TypeServeurDonnees& r = FEnregistrement;
  f->EcrireLongWord(r.Ident);
  f->EcrireString(r.GUID);
  f->EcrireString(r.NomSysteme);
  f->EcrireString(r.NomPublie);
  f->EcrireString(r.FichierBase);
  OrdUTIEcrireOctet(f, r.Etat);
  OrdUTIEcrireDebutPublication(f, r.ParametresPublication);
  OrdUTIEcrireFinPublication(f, r.ParametresPublication);
}

void TOrdreModificationServeurDonnees::LireEnregistrement(IFormatter* f, TBaseXiUTI*) {
  TypeServeurDonnees r;
  r.Ident = OrdUTILireCardinal(f);
  r.GUID = OrdUTILireChaine(f);
  r.NomSysteme = OrdUTILireChaine(f);
  r.NomPublie = OrdUTILireChaine(f);
  r.FichierBase = OrdUTILireChaine(f);
  r.Etat = static_cast<TypeEtatServeur>(OrdUTILireOctetBorne(f, ES_EnService));
  OrdUTILireDebutPublication(f, r.ParametresPublication);
  OrdUTILireFinPublication(f, r.ParametresPublication);
  FEnregistrement = std::move(r);
}

void TOrdreModificationServeurDonnees::Notifier(TypeGenreModifBU AGenre,
                                                TXiClientServeur_* ATable) {
  NotifierChangementServeursDonnees(AGenre, Numero(), static_cast<TXiServeurDonnees*>(ATable));
}

// Secondary servers.

void TOrdreModificationServeurSecondaire::EcrireEnregistrement(IFormatter* f, TBaseXiUTI* b) {
  const TypeServeurSecondaire& r = FEnregistrement;
  f->EcrireLongWord(r.Ident);
  f->EcrireString(r.GUID);
  f->EcrireString(r.NomPublie);
  OrdUTIEcrireOctet(f, r.Genre);
  f->EcrireLongWord(OrdUTIIdent(b ? b->ServeursDonnees() : nullptr, r.NumeroServeurDonnees));
  OrdUTIEcrireOctet(f, r.Etat);
  OrdUTIEcrireDebutPublication(f, r.ParametresPublication);
  OrdUTIEcrireOctet(f, r.ParametresPublication.Chiffre);
  f->EcrireString(r.ParametresPublication.Racine);
  OrdUTIEcrireFinPublication(f, r.ParametresPublication);
}

void TOrdreModificationServeurSecondaire::LireEnregistrement(IFormatter* f, TBaseXiUTI* b) {
  TypeServeurSecondaire r;
  r.Ident = OrdUTILireCardinal(f);
  r.GUID = OrdUTILireChaine(f);
  r.NomPublie = OrdUTILireChaine(f);
  r.Genre = static_cast<TypeGenreServeurSecondaire>(OrdUTILireOctetBorne(f, GSS_Relais));
  r.NumeroServeurDonnees = OrdUTIArticle(b ? b->ServeursDonnees() : nullptr, OrdUTILireCardinal(f));
  r.Etat = static_cast<TypeEtatServeur>(OrdUTILireOctetBorne(f, ES_EnService));
  OrdUTILireDebutPublication(f, r.ParametresPublication);
  r.ParametresPublication.Chiffre = OrdUTILireBooleen(f);
  r.ParametresPublication.Racine = OrdUTILireChaine(f);
  OrdUTILireFinPublication(f, r.ParametresPublication);
  FEnregistrement = std::move(r);
}

void TOrdreModificationServeurSecondaire::Notifier(TypeGenreModifBU AGenre,
                                                   TXiClientServeur_* ATable) {
  NotifierChangementServeursSecondaires(AGenre, Numero(),
                                        static_cast<TXiServeurSecondaire*>(ATable));
}

// --- Building and sending.

namespace {

template <class TOrdre, class T>
IPtr<TOrdreModificationBaseUtilisateurs> OrdreUTIDe(IPtr<IInterlocuteur> AInterlocuteur,
                                                    TXiClientServeur<T>* ATable,
                                                    TypeGenreModifBU AGenre, uint32_t AIdent) {
  T r;
  if (AGenre != GM_Suppression) {
    const uint32_t n = ATable ? ATable->GetNumeroParIdent(AIdent) : 0;
    if (!n) return nullptr;
    ATable->Lire(n, r);
  }
  return IPtr<TOrdreModificationBaseUtilisateurs>(
      Nouveau<TOrdre>(std::move(AInterlocuteur), AGenre, AIdent, r));
}

}  // namespace

IPtr<TOrdreModificationBaseUtilisateurs> CreerOrdreModificationBaseUtilisateurs(
    IPtr<IInterlocuteur> AInterlocuteur, TBaseXiUTI* ABase, TypeGenreTableBU AGenreTable,
    TypeGenreModifBU AGenre, uint32_t AIdent) {
  if (!ABase) return nullptr;
  switch (AGenreTable) {
    case GT_Utilisateur:
      return OrdreUTIDe<TOrdreModificationUtilisateur>(std::move(AInterlocuteur),
                                                       ABase->Utilisateurs(), AGenre, AIdent);
    case GT_GroupeUtilisateurs:
      return OrdreUTIDe<TOrdreModificationGroupeUtilisateurs>(std::move(AInterlocuteur),
                                                              ABase->Groupes(), AGenre, AIdent);
    case GT_AffectationUtilisateur:
      return OrdreUTIDe<TOrdreModificationAffectationUtilisateur>(
          std::move(AInterlocuteur), ABase->Affectations(), AGenre, AIdent);
    case GT_ServeurDonnees:
      return OrdreUTIDe<TOrdreModificationServeurDonnees>(std::move(AInterlocuteur),
                                                          ABase->ServeursDonnees(), AGenre, AIdent);
    case GT_ServeurSecondaire:
      return OrdreUTIDe<TOrdreModificationServeurSecondaire>(
          std::move(AInterlocuteur), ABase->ServeursSecondaires(), AGenre, AIdent);
  }
  return nullptr;
}

void EnvoyerModificationBaseUtilisateurs(TBaseXiUTI* ABase, TypeGenreTableBU AGenreTable,
                                         TypeGenreModifBU AGenre, uint32_t AIdent,
                                         IPtr<IResultat>& AResultat) {
  AResultat = nullptr;
  IPtr<IInterlocuteur> LInterlocuteur;
  auto LGestionnaire = GetGestionnaireInterlocuteurs();
  if (!LGestionnaire ||
      !LGestionnaire->ChercherInterlocuteur(KInterlocuteurBaseUtilisateurs, LInterlocuteur))
    return;
  auto LOrdre =
      CreerOrdreModificationBaseUtilisateurs(LInterlocuteur, ABase, AGenreTable, AGenre, AIdent);
  if (LOrdre)
    LOrdre->Traiter(TComportementAsynchrone::Instance(), LOrdre->MasqueAutorisations(), AResultat);
}

void BrancherOrdresModificationBaseUtilisateurs() {
  TCvServeur::FabriqueOrdreModificationBU =
      [](TypeGenreTableBU ATable, TypeGenreModifBU AGenre, uint32_t AIdent,
         const IPtr<IInterlocuteur>& AInterlocuteur) -> IPtr<TOrdreReseau> {
    return CreerOrdreModificationBaseUtilisateurs(AInterlocuteur, BaseUTILocale(), ATable, AGenre,
                                                  AIdent);
  };
}

}  // namespace tessaron
