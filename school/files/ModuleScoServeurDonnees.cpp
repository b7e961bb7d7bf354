// The data server module of the school base and the connection test command
// (ModuleScoServeurDonnees.h).
#include "school/files/ModuleScoServeurDonnees.h"

#include <openssl/crypto.h>

#include <array>
#include <ctime>

#include "database/InterfacesNetBase.h"
#include "database/NetBase.h"
#include "database/NombreAleatoire.h"
#include "database/ServiceBaseXi.h"
#include "database/XiServeursDonnees.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/HorlogeMurale.h"
#include "foundation/noyau/Ressources.h"
#include "foundation/objets/AdminJournal.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/JournauxEvenements.h"
#include "foundation/systeme/Chiffrement.h"
#include "protocol/ChiffreurClientServeur.h"
#include "school/base/BaseXiSco.h"
#include "school/base/CompteursVerrouillages.h"
#include "school/base/EntetesBaseSco.h"
#include "school/base/TachesAutoNebrix.h"
#include "school/files/GestionBaseDemarrageServeur.h"
#include "school/interfaces/people/ServicesCopiesUtilisateurs.h"
#include "school/queries/people/RequetesVisuProfesseur.h"

namespace tessaron {

namespace {

// The local date and time as days since 30/12/1899.
TDateTime MaintenantModuleSco() {
  const std::time_t t = SecondesMurales();
  std::tm l{};
  localtime_r(&t, &l);
  const std::time_t LJourUtc =
      timegm(&l);  // the local fields read as UTC: local seconds since 1970
  return 25569.0 + static_cast<double>(LJourUtc) / 86400.0;
}

// Random(n) of the system: 0 to n - 1.
uint32_t HasardModuleSco(uint32_t n) {
  return NombreAleatoire() % n;
}

TS_RESOURCESTRING(RS_EchecSynchronisationCopies,
                  u"Échec de la synchronisation des copies (%s) : %s");

// The login and password of an authentication record; false without one.
bool IdentifiantsAuthentifiantSco(TBaseXiSco& ABase, uint32_t ANumeroAuthentifiant,
                                  TypeLoginChiffre& ALogin, TypeMotDePasseChiffre& AMotDePasse) {
  const TypeAuthentifiant* a = ANumeroAuthentifiant
                                   ? ABase.XiAuthentifiant()->TrouverArticle(ANumeroAuthentifiant)
                                   : nullptr;
  if (!a || a->Login.FValeurChiffree.empty()) return false;
  ALogin = a->Login;
  AMotDePasse = a->MotDePasse;
  return true;
}

}  // namespace

TS_DECLARER_CLASSE_SERIALISABLE(TCommandeTestConnexion);

TCommandeTestConnexion::TCommandeTestConnexion(bool ALibererSurDerniereReference)
    : TCommandeReseau(ALibererSurDerniereReference), DateCreation(MaintenantModuleSco()) {
  SetAttendReponse(true);
}

void TCommandeTestConnexion::SerialiserParametres(IFormatter* AFormateur) {
  AFormateur->EcrireLongInt(NombreValeurs);
  for (int32_t i = 0; i < NombreValeurs; ++i)
    AFormateur->EcrireLongWord(HasardModuleSco(65535) * 65536 + HasardModuleSco(65535));
}

void TCommandeTestConnexion::DeserialiserParametres(IFormatter* AFormateur) {
  int32_t LNombre = 0;
  if (AFormateur->LireLongInt(LNombre) < 0 || LNombre < 0)
    throw EReadError(Charger(RS_ErreurLectureFlux));
  if (TStream* f = AFormateur->GetFlux(); f && f->Restant() / 4 < LNombre)
    throw EReadError(Charger(RS_ErreurLectureFlux));
  NombreValeurs = LNombre;
  for (int32_t i = 0; i < LNombre; ++i) {
    uint32_t LValeur = 0;
    if (AFormateur->LireLongWord(LValeur) < 0) throw EReadError(Charger(RS_ErreurLectureFlux));
  }
}

// --- TPersonnesLoginSco

std::vector<uint32_t> TPersonnesLoginSco::Personnes(TypeModeDeLogin AGenre) {
  if (AGenre == ML_ModeEnseignant) return FBase.XiProfesseur()->GetNumerosArticles();
  if (AGenre == ML_VieScolaire) return FBase.XiPersonnel()->GetNumerosArticles();
  return {};
}

bool TPersonnesLoginSco::Identifiants(TypeModeDeLogin AGenre, uint32_t ANumero,
                                      TypeLoginChiffre& ALogin,
                                      TypeMotDePasseChiffre& AMotDePasse) {
  uint32_t LAuthentifiant = 0;
  if (AGenre == ML_ModeEnseignant) {
    if (const TypeProfesseur* p = FBase.XiProfesseur()->TrouverArticle(ANumero))
      LAuthentifiant = p->NumeroAuthentifiant;
  } else if (AGenre == ML_VieScolaire) {
    if (const TypePersonnel* p = FBase.XiPersonnel()->TrouverArticle(ANumero))
      LAuthentifiant = p->NumeroAuthentifiant;
  }
  return IdentifiantsAuthentifiantSco(FBase, LAuthentifiant, ALogin, AMotDePasse);
}

uint32_t TPersonnesLoginSco::PersonneDeLogin(TypeModeDeLogin AGenre,
                                             const TypeLoginChiffre& ALogin) {
  for (uint32_t n : Personnes(AGenre)) {
    TypeLoginChiffre LLogin;
    TypeMotDePasseChiffre LMotDePasse;
    if (!Identifiants(AGenre, n, LLogin, LMotDePasse)) continue;
    try {
      if (LLogin.MemeValeurQue(ALogin)) return n;
    } catch (const Exception&) {
      // A container that cannot be read matches no login.
    }
  }
  return 0;
}

uint32_t TPersonnesLoginSco::PersonneDIdent(TypeModeDeLogin AGenre, uint32_t AIdent) {
  if (AGenre == ML_ModeEnseignant) return FBase.XiProfesseur()->GetNumeroParIdent(AIdent);
  if (AGenre == ML_VieScolaire) return FBase.XiPersonnel()->GetNumeroParIdent(AIdent);
  return 0;
}

uint32_t TPersonnesLoginSco::Ident(TypeModeDeLogin AGenre, uint32_t ANumero) {
  if (AGenre == ML_ModeEnseignant) return FBase.XiProfesseur()->GetIdent(ANumero);
  if (AGenre == ML_VieScolaire) return FBase.XiPersonnel()->GetIdent(ANumero);
  return 0;
}

UString TPersonnesLoginSco::Nom(TypeModeDeLogin AGenre, uint32_t ANumero) {
  UString r;
  if (AGenre == ML_ModeEnseignant && FBase.RequetesVisuProfesseur())
    FBase.RequetesVisuProfesseur()->GetNomProfesseur(ANumero, MNP_Nom_Prenom, r);
  return r;
}

// --- TModuleScoServeurDonnees

TModuleScoServeurDonnees::TModuleScoServeurDonnees(
    IInterface* AParametres, TGestionnaireInvocateursMultiples* AGestionnaireInvocateurs,
    UString ANomApplication, TypeProduitCorvalis AProduit, UString APortTcp, UString APortUdp,
    uint16_t AProduitsCompatibles)
    : TModuleServeurDonnees(AParametres, AGestionnaireInvocateurs, std::move(ANomApplication),
                            AProduit, std::move(APortTcp), std::move(APortUdp),
                            AProduitsCompatibles) {
  TVueServeurDonnees& s = Serveur();
  s.OnActivationTcp = [this] { SurChangementActiviteTcp(); };
  s.OnDesactivationTcp = [this] { SurChangementActiviteTcp(); };
  s.OnChangementUtilisateur = [this] { SurModificationUtilisateurs(); };
  s.OnChangementGroupeUtilisateurs = [this] { SurModificationGroupesUtilisateurs(); };
  s.OnChangementAffectationUtilisateur = [this] { SurModificationUtilisateurs(); };
  s.OnIdentificationProfesseur = [this](TypeProduitCorvalis p, uint32_t i,
                                        const TypeLoginChiffre& l, TypeResultatReponseLogin& c) {
    return VerifierIdentiteProfesseur(p, i, l, c);
  };
  s.OnIdentificationPersonnel = [this](TypeProduitCorvalis p, uint32_t i, const TypeLoginChiffre& l,
                                       TypeResultatReponseLogin& c) {
    return VerifierIdentitePersonnel(p, i, l, c);
  };
  s.OnIdentificationBaseScolaire = [this](const uint8_t* b, int32_t t, TypeModeDeLogin g,
                                          const TypeLoginChiffre& l, TypeSortiesLoginChiffre& o) {
    return IdentifierLoginChiffre(b, t, g, l, o);
  };

  CreerParametresSecurite();
  if (auto g = GetExtensionTypee<IGestionBaseDemarrageServeur>()) g->Lire();
  SuivreListeBases();
}

void TModuleScoServeurDonnees::SuivreListeBases() {
  IPtr<IListeNetBasesEtendue> LListe = ExtensionListeNetBases();
  if (!LListe) return;
  FAbonneListeBases = std::make_unique<TAbonneurEvenementListeNetBase>(
      LListe, 0, PtrMethode<&TModuleScoServeurDonnees::SurListeBases>(this),
      PtrMethode<&TModuleScoServeurDonnees::SurNetBase>(this));
  if (TNetBase* n = LListe->GetNetBase(0)) {
    SurEvenementListeBases(true, n);
    SurEvenementNetBase(n, evt_NomBaseChange);
    if (n->EstChargee()) SurEvenementNetBase(n, evt_ChargementBaseChange);
  }
}

void TModuleScoServeurDonnees::SurListeBases(TypeEvenementListeBase AEvenement, int32_t /*ARang*/,
                                             TNetBase* ANetBase) {
  SurEvenementListeBases(AEvenement != ELB_Suppression, ANetBase);
}

void TModuleScoServeurDonnees::SurNetBase(TNetBase* ANetBase, TypeEvenementNetBase AEvenement) {
  SurEvenementNetBase(ANetBase, AEvenement);
}

void TModuleScoServeurDonnees::CreerParametresSecurite() {
  // The transport's own factory works on its real blacklisting and limiter.
  const TFabriqueParametresSecurite& LFabrique = Serveur().FabriqueParametresSecurite
                                                     ? Serveur().FabriqueParametresSecurite
                                                     : GetFabriqueParametresSecurite();
  if (!LFabrique) return;
  FParametresSecurite = LFabrique(Parametres());
  if (!FParametresSecurite) return;
  // A stored text that is refused leaves the defaults in force: the server
  // still starts, and the journal says why.
  try {
    FParametresSecurite->ChargerEtInitialiser();
  } catch (const Exception& e) {
    IPtr<IJournauxEvenements> j;
    if (JournauxEvenementsDisponibles(j) && j)
      j->AjouterEvenement(u"Sécurité", u"Erreur", 2, e.Message(), u"TModuleScoServeurDonnees");
  }
  FParametresSecurite->SetNomsRepertoiresLog(u"Journaux", u"connexions_serveur");
  FParametresSecurite->ArmerTimer();
  TSingletonDictionnaireExtensions::AjouterExtension(FParametresSecurite->GuidAdministration(),
                                                     IPtr<IInterface>(FParametresSecurite));
}

TModuleScoServeurDonnees::~TModuleScoServeurDonnees() {
  FAbonneListeBases.reset();
  if (FParametresSecurite) {
    const TGUID LGuid = FParametresSecurite->GuidAdministration();
    if (TSingletonDictionnaireExtensions::GetExtension(LGuid).get() ==
        static_cast<IInterface*>(FParametresSecurite.get()))
      TSingletonDictionnaireExtensions::SupprimerExtension(LGuid);
  }
  TVueServeurDonnees& s = Serveur();
  s.OnActivationTcp = nullptr;
  s.OnDesactivationTcp = nullptr;
  s.OnChangementUtilisateur = nullptr;
  s.OnChangementGroupeUtilisateurs = nullptr;
  s.OnChangementAffectationUtilisateur = nullptr;
  s.OnIdentificationProfesseur = nullptr;
  s.OnIdentificationPersonnel = nullptr;
  s.OnIdentificationBaseScolaire = nullptr;
}

void TModuleScoServeurDonnees::SetBaseXi(TBaseXi* ABase) {
  FBase = nullptr;
  FPersonnes.reset();
  if (!ABase) return;
  // The module serves school bases only: for a base of another class it
  // identifies no one and runs no task.
  FBase = dynamic_cast<TBaseXiSco*>(ABase);
  if (FBase) FPersonnes = std::make_unique<TPersonnesLoginSco>(*FBase);
}

void TModuleScoServeurDonnees::SurChangementActiviteTcp() {
  const bool LActif = Serveur().EstActif();
  if (TNetBase* n = GetNetBase()) {
    if (auto c = Supports<IControleBase>(n)) c->SetSqueletteActif(LActif);
  }
  ActiverTachesAuto(LActif);
  if (LActif && FServeursDonnees)
    Serveur().SetIdentServeurDonnees(FServeursDonnees->GetServeurDonneesUnique());
}

void TModuleScoServeurDonnees::ActiverTachesAuto(bool AActif) {
  if (!FBase) return;
  ActiverTachesAutoNebrix(FBase, AActif);
  if (TCompteursVerrouillagesNebrix* c = FBase->GetCompteursVerrouillages()) c->Reinitialiser();
}

bool TModuleScoServeurDonnees::SynchronisationPossible() const {
  if (!FBase || !InfosBasePubliee() || !InfosBasePubliee()->GetEtatCharge()) return false;
  auto e = GetExtensionTypee<IConsultationEtatModeExclusif>();
  return !(e && e->ModeExclusifEnCours());
}

void TModuleScoServeurDonnees::SurModificationUtilisateurs() {
  if (SynchronisationPossible()) SynchroniserCopiesUtilisateurs();
}

void TModuleScoServeurDonnees::SurModificationGroupesUtilisateurs() {
  if (SynchronisationPossible()) SynchroniserCopiesGroupes();
}

void TModuleScoServeurDonnees::JournaliserEchecSynchronisation(const UString& AService,
                                                               const UString& AMessage) {
  if (auto j = GetAdminJournalEvenement())
    j->AjouterEvenement(u"TRACE", 2, Format(RS_EchecSynchronisationCopies, {AService, AMessage}));
}

void TModuleScoServeurDonnees::SynchroniserCopiesUtilisateurs() {
  if (!SynchronisationPossible()) return;
  try {
    if (auto s = Service<IServiceCopieUtilisateur>(FBase)) s->Synchroniser();
  } catch (const Exception& e) {
    JournaliserEchecSynchronisation(u"IServiceCopieUtilisateur", e.Message());
  }
}

void TModuleScoServeurDonnees::SynchroniserCopiesGroupes() {
  if (!SynchronisationPossible()) return;
  try {
    if (auto s = Service<IServiceCopieGroupeUtilisateur>(FBase)) s->Synchroniser(false);
  } catch (const Exception& e) {
    JournaliserEchecSynchronisation(u"IServiceCopieGroupeUtilisateur", e.Message());
  }
}

bool TModuleScoServeurDonnees::VerifierIdentiteProfesseur(TypeProduitCorvalis AProduit,
                                                          uint32_t AIdent,
                                                          const TypeLoginChiffre& ALogin,
                                                          TypeResultatReponseLogin& ACode) {
  bool LAccepte = false;
  if (FBase && FPersonnes && (AProduit == PCV_KIV || AProduit == PCV_MALVERO)) {
    const uint32_t n = FPersonnes->PersonneDIdent(ML_ModeEnseignant, AIdent);
    if (n && FPersonnes->PersonneDeLogin(ML_ModeEnseignant, ALogin) == n) {
      const TypeProfesseur* p = FBase->XiProfesseur()->TrouverArticle(n);
      const TypeAutorisationProfesseur* a =
          p && p->NumeroAutorisation
              ? FBase->XiAutorisationProfesseur()->TrouverArticle(p->NumeroAutorisation)
              : nullptr;
      if (a)
        LAccepte = (AProduit == PCV_MALVERO && a->AutModeEnseignant.SaisieNotes) ||
                   (AProduit == PCV_KIV && a->AutKivActif);
    }
  }
  ACode = LAccepte ? LoginOk : ConnexionRefusee;
  return LAccepte;
}

bool TModuleScoServeurDonnees::VerifierIdentitePersonnel(TypeProduitCorvalis AProduit,
                                                         uint32_t AIdent,
                                                         const TypeLoginChiffre& ALogin,
                                                         TypeResultatReponseLogin& ACode) {
  bool LAccepte = false;
  if (FPersonnes && AProduit == PCV_MALVERO) {
    const uint32_t n = FPersonnes->PersonneDIdent(ML_VieScolaire, AIdent);
    LAccepte = n && FPersonnes->PersonneDeLogin(ML_VieScolaire, ALogin) == n;
  }
  ACode = LAccepte ? LoginOk : ConnexionRefusee;
  return LAccepte;
}

int32_t TModuleScoServeurDonnees::IdentifierLoginChiffre(const uint8_t* ABloc, int32_t ATaille,
                                                         TypeModeDeLogin AGenre,
                                                         const TypeLoginChiffre& ALoginInvite,
                                                         TypeSortiesLoginChiffre& ASorties) {
  if (!FPersonnes || !ABloc || (AGenre != ML_ModeEnseignant && AGenre != ML_VieScolaire)) return 0;
  // A block that does not announce 16 clear bytes decrypts for no one.
  try {
    if (TChiffreurClientServeur::TailleApresDechiffrement(ABloc, ATaille) != 16) return 0;
  } catch (const EExceptionChiffrement&) {
    return 0;
  }
  int32_t LNombre = 0;
  std::array<uint8_t, 16> LClair{};
  for (uint32_t n : FPersonnes->Personnes(AGenre)) {
    TypeLoginChiffre LLogin;
    TypeMotDePasseChiffre LMotDePasse;
    if (!FPersonnes->Identifiants(AGenre, n, LLogin, LMotDePasse)) continue;
    bool LDechiffre = false;
    try {
      TChiffreurClientServeur LChiffreur(ALoginInvite, LLogin);
      LDechiffre = LChiffreur.TryDechiffrer(ABloc, ATaille, 16, LClair.data());
    } catch (const Exception&) {
      // Credentials that cannot be read decrypt nothing.
    }
    if (!LDechiffre) continue;
    if (++LNombre > 1) break;
    ASorties.Dechiffre = LClair;
    ASorties.GenreTrouve = AGenre;
    ASorties.Login = LLogin;
    ASorties.MotDePasse = LMotDePasse;
    ASorties.IdentPersonne = FPersonnes->Ident(AGenre, n);
    ASorties.Nom = FPersonnes->Nom(AGenre, n);
  }
  OPENSSL_cleanse(LClair.data(), LClair.size());
  return LNombre;
}

}  // namespace tessaron
