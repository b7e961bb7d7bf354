// The server's base instanciator on real school base files: the objects a
// base gets and when, their release with the base (either base freed
// first), the served base's file (exclusive, commands appended), the
// publication through the broadcast interlocutor, the flags, the work
// session, the notification list declared afresh at each completion, the
// minimum date of effect announced to the base's clients, the location
// check, the access check with a user object, the origin of changes and the
// last opened bases.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "database/DisqueVolumeInformations.h"
#include "database/NetBaseTrans.h"
#include "database/ServiceBaseXi.h"
#include "essais/ConteneurEssai.h"
#include "essais/DossierEssai.h"
#include "essais/NetBaseTransEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/InformationApplication.h"
#include "invocation/ImplServiceGestionProxies.h"
#include "invocation/Interlocuteur.h"
#include "invocation/InvocateurMultipleCS.h"
#include "invocation/ProxyServiceLocal.h"
#include "network/ContextesActivation.h"
#include "network/ErreursActivationDesactivationServeur.h"
#include "school/base/BaseXiSco.h"
#include "school/base/CompteursVerrouillages.h"
#include "school/base/DebugNetBase.h"
#include "school/base/ServiceFichierExterne.h"
#include "school/base/ServicesInscrits.h"
#include "school/engine/CachesCalculSco.h"
#include "school/files/DernieresBasesOuvertes.h"
#include "school/files/InstanciateurBaseAuxiliaire.h"
#include "school/files/ListeNetBases.h"
#include "school/files/NetBaseClientServeurSco.h"
#include "school/files/NetBaseSco.h"
#include "school/interfaces/grading/ServiceSco_Bulletin.h"
#include "school/interfaces/grading/ServiceSco_RelationConseilCoursMaintenu.h"
#include "school/interfaces/life/ServiceSco_IssueInterventionInfirmerie.h"
#include "school/interfaces/life/ServiceSco_PassageInfirmerie.h"
#include "school/interfaces/life/ServiceSco_Rencontre.h"
#include "school/interfaces/settings/NotifSco_Annee.h"
#include "school/interfaces/settings/NotifSco_DateDEffet.h"
#include "school/interfaces/settings/NotifSco_Grille.h"
#include "school/interfaces/settings/ServiceSco_FichierExterneDocuments.h"
#include "school/interfaces/settings/ServiceSco_FichierExterneServeur.h"
#include "school/interfaces/settings/ServiceSco_FichiersHebergement.h"
#include "school/interfaces/settings/ServiceSco_ParametresCalculateur.h"
#include "school/interfaces/structure/ServiceSco_Alternance.h"
#include "school/interfaces/timetable/ServiceSco_AnnulationCours.h"
#include "school/interfaces/timetable/ServiceSco_AnnulationCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_ContrainteMatiereClasse.h"
#include "school/interfaces/timetable/ServiceSco_CorrectionCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_CoursComplexe.h"
#include "school/interfaces/timetable/ServiceSco_CoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_CoursHistorique.h"
#include "school/interfaces/timetable/ServiceSco_CoursLocal.h"
#include "school/interfaces/timetable/ServiceSco_GestionImportation.h"
#include "school/interfaces/timetable/ServiceSco_HabillageCours.h"
#include "school/interfaces/timetable/ServiceSco_InfosDemandeRemplacement.h"
#include "school/interfaces/timetable/ServiceSco_ModificationRessource.h"
#include "school/interfaces/timetable/ServiceSco_ParenteCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_PlacementCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_RelationCoursEtiquette.h"
#include "school/interfaces/timetable/ServiceSco_RelationCoursSubstitut.h"
#include "school/interfaces/timetable/ServiceSco_RessourceCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_SaisiePrecision.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/interfaces/timetable/ServiceSco_SubstitutDirect.h"
#include "school/interfaces/timetable/ServiceSco_Violation.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/life/TablesScoDossiersEleves.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_Modalite.h"
#include "school/model/structure/TableSco_Ponderation.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/people/DroitsConnexion.h"
#include "school/settings/ImplNotifSco_DateEffet.h"
#include "school/tasks/JournalisationOperationAbsence.h"
#include "school/verification/VerificateurBaseSco.h"
#include "server/CompteurVerrouillageServeur.h"
#include "server/ControleEmplacementBase.h"
#include "server/ControleurAccesBaseKIV.h"
#include "server/ImplTachesAutoNebrix.h"
#include "server/InfosOrigineClientServeurKIVCS.h"
#include "server/InstanciateurBaseKIVServiceServeur.h"
#include "server/NotifiantNetBasePourGestionDernieresBasesOuvertes.h"
#include "server/ProxiesServicesLocauxServeurSco.h"
#include "server/ServiceCP_FichierParametreUtilisateur.h"
#include "server/SessionDeTravailCP.h"
#include "server/SynchroVoviVevSco.h"
#include "service/application/ControleEtatApplication.h"
#include "service/application/Verifiables.h"
#include "service/base/AbonneurTraitement.h"
#include "service/base/ApplicationCommuneCorva.h"
#include "service/hosting/ServiceVoviVev.h"

namespace tessaron {
namespace test_instanciateur_base_serveur {
namespace {

class TInformationIBS : public TObjetInterfacable, public virtual IInformationApplication {
 public:
  TS_CLASSE(TInformationIBS, TObjetInterfacable)
  TS_INTERFACES(IInformationApplication)
  TInformationIBS() : TObjetInterfacable(true) {}
  UString GetNomProduit() override { return u"KIV"; }
  UString GetNomApplication() override { return u"Serveur KIV"; }
  UString VersionEnTexte(const TypeVersion& AVersion) override { return AVersion.EnChaine(); }
  TypeVersion GetVersion() override { return {24, 0, 5, 17}; }
};

class TSondeIBS : public ISondeDisque {
 public:
  uint32_t TypeDisque(const UString&) override { return Type; }
  UString PointMontage(const UString&) override { return Montage; }
  uint32_t Type = DRIVE_FIXED;
  UString Montage = u"/mnt/partage";
};

// The user a base's slot logs for the base; Illisible: a login that cannot
// be read.
struct TUtilisateurIBS {
  UString Login;
  uint8_t Statut = CStatutDroitAutoriseModif;
  bool Illisible = false;
};

class TUtilisateursIBS : public TBaseUtilisateurDeBase {
 public:
  TS_CLASSE(TUtilisateursIBS, TBaseUtilisateurDeBase)
  explicit TUtilisateursIBS(const TUtilisateurIBS* AInfo,
                            std::vector<std::string>* AJournal = nullptr)
      : TBaseUtilisateurDeBase(0),
        FLogue(AInfo ? *AInfo : TUtilisateurIBS()),
        FAvecLogue(AInfo != nullptr),
        FJournal(AJournal) {}
  TInfoUtilisateurLogue* LoguerPourBase() override {
    if (!FAvecLogue) return TBaseUtilisateurDeBase::LoguerPourBase();
    TypeInfosLoginUtilisateur i = InfosLoginDeMode(CModeLoginSuperviseurLocal);
    i.Login.SetEnClair(FLogue.Login);
    if (FLogue.Illisible) i.Login.FValeurChiffree = {1, 2, 3};
    i.ConnexionObtenue = FLogue.Statut;
    TInfoUtilisateurLogue* r = CreerNonCompte<TInfoUtilisateurLogue>(this, i);
    r->AttacherABaseUtilisateur(this);
    return r;
  }

 protected:
  ~TUtilisateursIBS() override {
    if (FJournal) FJournal->push_back("utilisateurs libérés");
  }

 private:
  TUtilisateurIBS FLogue;
  bool FAvecLogue;
  std::vector<std::string>* FJournal;
};

// The server's instanciator recording its steps; the user object when
// Utilisateur is set.
class TInstanciateurIBS : public TInstanciateurBaseKIVServiceServeur {
 public:
  TS_CLASSE(TInstanciateurIBS, TInstanciateurBaseKIVServiceServeur)
  TInstanciateurIBS(uint8_t AOptions, TGestionnaireInvocateursMultiples* AGestionnaire)
      : TInstanciateurBaseKIVServiceServeur(AOptions, AGestionnaire) {}

  std::vector<std::string> Etapes;
  std::optional<TUtilisateurIBS> Utilisateur;
  // The server's own slot in place of the test's.
  bool SlotServeur = false;
  bool EchecTaches = false;

 protected:
  IPtr<TNetBase> CreerNetBase(uint32_t ANumeroBase, TBaseXiSco* ABaseXi) override {
    Etapes.push_back("netbase");
    return TInstanciateurBaseKIVServiceServeur::CreerNetBase(ANumeroBase, ABaseXi);
  }
  TBaseUtilisateur* CreerBaseUtilisateur(TBaseXiSco* ABaseXi, uint32_t ANumeroBase) override {
    // Every object of the school steps is there, none of the server's yet.
    const bool LEcole =
        GetCompteursVerrouillages(ABaseXi) &&
        ABaseXi->GetObjetDeClasse(TControleEmplacementBase::ClasseStatique()) &&
        ABaseXi->GetObjetDeClasse(
            TNotifiantNetBasePourGestionDernieresBasesOuvertes::ClasseStatique()) &&
        ABaseXi->GetObjetDeClasse(TJournalisationOperationAbsence::ClasseStatique());
    const bool LServeur = ABaseXi->GetObjetDeClasse(TAbonneurTraitement::ClasseStatique()) ||
                          GetInfosOrigineClientServeur(ABaseXi);
    Etapes.push_back(std::string("utilisateur") + (LEcole ? " apres ecole" : "") +
                     (LServeur ? " trop tard" : ""));
    if (SlotServeur)
      return TInstanciateurBaseKIVServiceServeur::CreerBaseUtilisateur(ABaseXi, ANumeroBase);
    if (!Utilisateur) return nullptr;
    return CreerNonCompte<TUtilisateursIBS>(&*Utilisateur, &Liberations);
  }
  void CreerTachesAuto(TNetBase* ANetBase, TBaseXiSco* ABaseXi) override {
    Etapes.push_back(GetBaseUtilisateur(ABaseXi) ? "taches apres utilisateur" : "taches");
    if (EchecTaches) throw EInvalidOperation(u"tâches impossibles");
    TInstanciateurBaseKIVServiceServeur::CreerTachesAuto(ANetBase, ABaseXi);
  }

 public:
  void ApresCreationNetBase(TNetBase* ANetBase) override {
    Etapes.push_back(GetInfosOrigineClientServeur(ANetBase->GetBaseXi())
                         ? "apres creation"
                         : "apres creation trop tot");
    TInstanciateurBaseKIVServiceServeur::ApresCreationNetBase(ANetBase);
  }
  std::vector<std::string> Liberations;
};

// The broadcast interlocutor: records the lists it is given back and forth.
class TInterlocuteurIBS : public TInterlocuteur {
 public:
  TS_CLASSE(TInterlocuteurIBS, TInterlocuteur)
  TInterlocuteurIBS() : TInterlocuteur(1) {}
  void InvoquerADistance(const TGUID&, const TGUID&, TypeOctets&, bool, uint32_t, TypeOctets&&,
                         TypeOctets&&, int32_t) override {}
  void RecenserListeProxies(TListeProxiesServicesInvocables* AListe) override {
    TInterlocuteur::RecenserListeProxies(AListe);
    Listes.push_back(AListe);
  }
  void RetirerListeProxies(TListeProxiesServicesInvocables* AListe) override {
    TInterlocuteur::RetirerListeProxies(AListe);
    std::erase(Listes, AListe);
  }
  std::vector<TListeProxiesServicesInvocables*> Listes;
};

class InstanciateurBaseServeur : public essai::DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    Enregistrer(IInformationApplication::IID, Nouveau<TInformationIBS>());
    Enregistrer(IControleurEtatApplication::IID, Controleur);
    Enregistrer(IGestionDernieresBasesOuvertes::IID, Dernieres);
    Instanciateur->SetSondeDisque(&Sonde);
    Liste = Nouveau<TListeNetBases>(IPtr<IInstanciateurBase>(Instanciateur));
  }
  void TearDown() override {
    Liste = nullptr;
    FEnregistres.Retirer();
    DossierEssai::TearDown();
  }
  void Enregistrer(const TGUID& AGuid, const IPtr<IInterface>& AObjet) {
    FEnregistres.Ajouter(AGuid, AObjet);
  }
  // A new school base file made through the list's rank 0 (the patchers'
  // report may come with it).
  TNetBase* CreerBaseFichier(const std::string& ANom) {
    TNetBase* n = Liste->CreerBase(0, nullptr);
    IPtr<IErreur> e;
    try {
      n->CreerNouvelleBase(CheminU(ANom), {}, e, {}, nullptr, nullptr);
    } catch (const EResultat& x) {
      ADD_FAILURE() << VersUtf8(x.Message()) << "\n" << essai::MessagesResultat(x.GetResultat());
    }
    EXPECT_TRUE(n->EstChargee()) << essai::MessagesResultat(e);
    return n;
  }
  TBaseXiSco* Sco() { return dynamic_cast<TBaseXiSco*>(Liste->GetBaseXi(0)); }

  TGestionnaireInvocateursMultiples Evenements;
  IPtr<TControleurEtatApplication> Controleur = Nouveau<TControleurEtatApplication>();
  IPtr<TGestionDernieresBasesOuvertes> Dernieres =
      Nouveau<TGestionDernieresBasesOuvertes>(nullptr, 10);
  TSondeIBS Sonde;
  IPtr<TInstanciateurIBS> Instanciateur = Nouveau<TInstanciateurIBS>(0, &Evenements);
  IPtr<TListeNetBases> Liste;

 private:
  TInscriptionExtensions FEnregistres;
};

// The steps run in their order, each base gets its objects, and removing
// the base takes every check and list back.
TEST_F(InstanciateurBaseServeur, ObjetsDansLOrdreEtLiberesAvecLaBase) {
  Instanciateur->Utilisateur = TUtilisateurIBS{u"tpud"};
  TNetBase* n = Liste->CreerBase(0, nullptr);
  EXPECT_EQ(Instanciateur->Etapes,
            (std::vector<std::string>{"netbase", "utilisateur apres ecole",
                                      "taches apres utilisateur", "apres creation"}));
  TBaseXiSco* b = Sco();
  ASSERT_NE(b, nullptr);
  // The served base: its version gate, hook and rollback records.
  EXPECT_NE(dynamic_cast<TNetBaseClientServeurSco*>(n), nullptr);
  for (const TClasse* c :
       {&TGestionChangementsModeExclusifSurBasePublieeSCO::ClasseStatique(),
        &TCompteursVerrouillagesNebrix::ClasseStatique(),
        &TControleEmplacementBase::ClasseStatique(),
        &TNotifiantNetBasePourGestionDernieresBasesOuvertes::ClasseStatique(),
        &TJournalisationOperationAbsence::ClasseStatique(), &TBaseUtilisateur::ClasseStatique(),
        &TAbonneurTraitement::ClasseStatique(), &TInfosOrigineClientServeurKiVCS::ClasseStatique(),
        &TScoCachesCalcul::ClasseStatique(), &TGestionSynchroVoviVevSco::ClasseStatique(),
        &TRelaisDateEffetBase::ClasseStatique()})
    EXPECT_NE(b->GetObjetDeClasse(*c), nullptr) << VersUtf8(c->Nom);
  EXPECT_NE(GetGestionSynchroVoviVev(b), nullptr);
  // The calculation caches follow the changes of the served base's tables.
  EXPECT_TRUE(TScoCachesCalcul::DeLaBase(*b)->AvecNotificationsTables());
  EXPECT_TRUE(n->GetSuiviModifications());
  EXPECT_NE(n->GetGestionSquelette(), nullptr);
  EXPECT_NE(dynamic_cast<TDebugNetBase*>(n->GetDebug().get()), nullptr);
  // The lock counters follow the server's connections.
  TCompteursVerrouillagesNebrix* v = GetCompteursVerrouillages(b);
  ASSERT_NE(v, nullptr);
  EXPECT_NE(dynamic_cast<TGestionCompteurVerrouillageServeur*>(v->PourCompactageCours()), nullptr);
  auto* t = dynamic_cast<TNetBaseTrans*>(n);
  ASSERT_NE(t, nullptr);
  ASSERT_NE(t->GetNotifiantReseau(), nullptr);
  EXPECT_EQ(t->GetNotifiantReseau()->GetAutorisationsSpeciales(), 129);
  ASSERT_NE(n->GetListeProxies(), nullptr);
  EXPECT_GT(n->GetListeProxies()->Nombre(), 0);
  // The location check and the tasks' own.
  EXPECT_GT(Controleur->NombreControles(), 0);

  Liste->SupprimerBase(0);
  EXPECT_EQ(Controleur->NombreControles(), 0);
  EXPECT_EQ(Instanciateur->Liberations, std::vector<std::string>{"utilisateurs libérés"});
}

// A step that fails frees what the earlier ones made (the sanitizer sees
// any leak) and leaves every check and list as it was.
TEST_F(InstanciateurBaseServeur, UneEtapeEnEchecLibereTout) {
  Instanciateur->Utilisateur = TUtilisateurIBS{u"tpud"};
  Instanciateur->EchecTaches = true;
  EXPECT_THROW(Liste->CreerBase(0, nullptr), EInvalidOperation);
  EXPECT_EQ(Liste->GetNetBase(0), nullptr);
  EXPECT_EQ(Controleur->NombreControles(), 0);
  EXPECT_EQ(Instanciateur->Liberations, std::vector<std::string>{"utilisateurs libérés"});
  Instanciateur->EchecTaches = false;
  EXPECT_NE(Liste->CreerBase(0, nullptr), nullptr);
}

// The default base's road: created in exclusive mode with the school's
// header, nobody else may open it, a change in service appends a command,
// and reading it again records it first in the last opened bases.
TEST_F(InstanciateurBaseServeur, FichierExclusifEtCommandes) {
  TNetBase* n = CreerBaseFichier("Bases/Tessaron.kiv");
  EXPECT_EQ(n->GetModeOuverture(), GOF_LectureEcritureExclusive);
  const std::string LEntete = Lire("Bases/Tessaron.kiv").substr(0, 4);
  EXPECT_EQ(LEntete, std::string("\x53\x16\x01\x03", 4));

  // Another opening of the file (as another process would) is refused.
  auto LAutre = Nouveau<TInstanciateurBaseKIVServiceServeur>(0, &Evenements);
  TBaseXi* LBaseXi = nullptr;
  IPtr<TNetBase> LNet;
  LAutre->Instancier(1, LBaseXi, LNet);
  IPtr<IErreur> e;
  EXPECT_ANY_THROW(LNet->LireBaseDepuisFichiers(CheminU("Bases/Tessaron.kiv"), {GOF_LectureSeule},
                                                e, nullptr, nullptr, {}, nullptr));
  LNet = nullptr;
  LBaseXi->Detruire();

  const size_t LAvant = Lire("Bases/Tessaron.kiv").size();
  n->SetSqueletteActif(true);
  TypeDossierMedical LDossier;
  Sco()->XiDossierMedical()->CreerArticle(LDossier);
  n->Flush();
  const std::string LApres = Lire("Bases/Tessaron.kiv");
  ASSERT_GT(LApres.size(), LAvant);
  EXPECT_NE(LApres.find("CMD", LAvant - 8), std::string::npos);
  n->SetSqueletteActif(false);

  Liste->SupprimerBase(0);
  TNetBase* r = Liste->CreerBase(0, nullptr);
  r->LireBaseDepuisFichiers(CheminU("Bases/Tessaron.kiv"), {}, e, nullptr, nullptr, {}, nullptr);
  ASSERT_TRUE(r->EstChargee()) << essai::MessagesResultat(e);
  EXPECT_EQ(TCustomXi::NbArticles(Sco()->XiDossierMedical()), 1);
  UString LPremiere;
  Dernieres->GetBase(0, LPremiere);
  EXPECT_EQ(LPremiere, CheminU("Bases/Tessaron.kiv"));
}

// A base read is published through interlocutor 1 (its proxies and
// context) and withdrawn when removed.
TEST_F(InstanciateurBaseServeur, PublicationParLInterlocuteurDeDiffusion) {
  EXPECT_EQ(Instanciateur->GetInterlocuteurPublication(), nullptr);
  auto LGestionnaire = Nouveau<TGestionnaireInterlocuteurs>();
  auto LInterlocuteur = Nouveau<TInterlocuteurIBS>();
  const uint32_t LUn = 1;
  LGestionnaire->AjouterInterlocuteur({&LUn, 1}, LInterlocuteur);
  Enregistrer(IGestionnaireInterlocuteurs::IID, LGestionnaire);
  EXPECT_EQ(Instanciateur->GetInterlocuteurPublication().get(),
            static_cast<IInterlocuteur*>(LInterlocuteur.get()));

  // A new base is published at once.
  TNetBase* n = CreerBaseFichier("base.kiv");
  EXPECT_EQ(Instanciateur->GetNetBasePubliee(), n);
  Liste->SupprimerBase(0);
  TNetBase* r = Liste->CreerBase(0, nullptr);
  IPtr<IErreur> e;
  r->LireBaseDepuisFichiers(CheminU("base.kiv"), {}, e, nullptr, nullptr, {}, nullptr);
  ASSERT_TRUE(r->EstChargee());
  EXPECT_EQ(Instanciateur->GetNetBasePubliee(), r);
  EXPECT_EQ(LInterlocuteur->Listes,
            std::vector<TListeProxiesServicesInvocables*>{r->GetListeProxies()});
  EXPECT_NE(LInterlocuteur->GetContexteSerialisation(), nullptr);

  // A completion again swaps the list without leaving the old one behind.
  Instanciateur->ApresCreationNetBase(r);
  EXPECT_EQ(LInterlocuteur->Listes,
            std::vector<TListeProxiesServicesInvocables*>{r->GetListeProxies()});

  // Closed, the base is withdrawn; read again into the same stored base,
  // it gets its services back and is published with them.
  r->FermerBase();
  EXPECT_TRUE(LInterlocuteur->Listes.empty());
  EXPECT_EQ(r->GetListeProxies()->Nombre(), 0);
  // Closing the base keeps its file open: release it as the server does.
  r->GetFichierNetBase()->Fermer();
  r->LireBaseDepuisFichiers(CheminU("base.kiv"), {}, e, nullptr, nullptr, {}, nullptr);
  ASSERT_TRUE(r->EstChargee());
  EXPECT_GT(r->GetListeProxies()->Nombre(), 0);
  EXPECT_EQ(LInterlocuteur->Listes,
            std::vector<TListeProxiesServicesInvocables*>{r->GetListeProxies()});

  Liste->SupprimerBase(0);
  EXPECT_TRUE(LInterlocuteur->Listes.empty());
  EXPECT_EQ(LInterlocuteur->GetContexteSerialisation(), nullptr);
}

TEST_F(InstanciateurBaseServeur, DrapeauxEtModes) {
  struct TCas {
    uint8_t Options;
    bool AvecVerification;
  };
  for (const TCas& c :
       {TCas{0, true}, TCas{1, true}, TCas{2, false}, TCas{4, true}, TCas{7, false}}) {
    auto i = Nouveau<TInstanciateurBaseKIVServiceServeur>(c.Options, &Evenements);
    EXPECT_EQ(i->AvecVerification(), c.AvecVerification) << int(c.Options);
    TypeModesOuverture LModes;
    i->GetModesOuvertureParDefaut(nullptr, LModes);
    EXPECT_EQ(LModes, TypeModesOuverture{GOF_LectureEcritureExclusive});
    // A school base's whole-base verifier, unless told not to verify; the
    // idle verification off either way.
    const bool LRegistreCree = !TSingletonVerifiables::Service();
    if (LRegistreCree) TSingletonVerifiables::Initialiser();
    TSingletonVerifiables::Service()->SetServiceActif(true);
    TBaseXiSco* LBase = CreerNonCompte<TBaseXiSco>();
    IPtr<IInterface> LVerifiable = i->CreerVerifiable(LBase);
    EXPECT_EQ(
        dynamic_cast<TVerificateurBaseSco*>(Supports<IVerifiable>(LVerifiable).get()) != nullptr,
        c.AvecVerification)
        << int(c.Options);
    EXPECT_FALSE(TSingletonVerifiables::Service()->GetServiceActif());
    if (LRegistreCree) TSingletonVerifiables::Finaliser();
    LVerifiable = nullptr;
    LBase->Detruire();
  }
  // The application's factory keeps the flags.
  IPtr<IInstanciateurBase> LFabrique = CreerInstanciateurBaseServeurKIV(2);
  auto* LServeur = dynamic_cast<TInstanciateurBaseKIVServiceServeur*>(LFabrique.get());
  ASSERT_NE(LServeur, nullptr);
  EXPECT_FALSE(LServeur->AvecVerification());
}

// A work session may start only while the base is not in service.
TEST_F(InstanciateurBaseServeur, SessionHorsServiceSeulement) {
  TNetBase* n = Liste->CreerBase(0, nullptr);
  auto* s = dynamic_cast<TSessionDeTravailCPServeur*>(n->GetSessionDeTravail().get());
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->PeutDebuter());
  n->SetSqueletteActif(true);
  EXPECT_FALSE(s->PeutDebuter());
  n->SetSqueletteActif(false);
  EXPECT_TRUE(s->PeutDebuter());
  EXPECT_TRUE(Nouveau<TSessionDeTravailCP>(&Evenements, nullptr)->PeutDebuter());
}

// Each completion empties the base's client/server proxy list first, then
// declares the notification proxies once: the date of effect's, the year's
// and the grid's.
TEST_F(InstanciateurBaseServeur, ProxiesDeNotificationDeclaresAChaqueFois) {
  TNetBase* n = Liste->CreerBase(0, nullptr);
  TGestionnaireInvocateursMultiplesCS* g = Sco()->GestionnaireInvocateurs();
  ASSERT_NE(g, nullptr);
  const TypeTableauProxies LLocaux =
      n->GetListeProxies()->TableauProxies(static_cast<uint32_t>(-1));
  ASSERT_FALSE(LLocaux.empty());
  const TGUID LNotifications[] = {INotifieurCSDateDEffet::IID, INotifieurCSAnnee::IID,
                                  INotifieurCSGrille::IID};
  const int32_t LNombre = static_cast<int32_t>(std::size(LNotifications));
  for (int i = 0; i < 2; ++i) {
    g->ListeProxies().AjouterProxy(LLocaux.front());
    ASSERT_EQ(g->ListeProxies().Nombre(), LNombre + 1);
    Instanciateur->ApresCreationNetBase(n);
    EXPECT_EQ(g->ListeProxies().Nombre(), LNombre);
    for (const TGUID& LInterface : LNotifications)
      EXPECT_TRUE(g->ListeProxies().ProxyRecense(LInterface));
  }
}

// The application's announcement of a new minimum date of effect reaches
// the clients of a base in service as one notification command: at once
// outside transactions, with the commit inside one, never after a
// rollback, however often the base was completed; a base removed leaves
// the application's manager.
TEST_F(InstanciateurBaseServeur, LaDateDEffetAnnonceeAuxClientsDeLaBase) {
  auto LEmetteur = Nouveau<essai::TEmetteurTransEssai>();
  Enregistrer(IEmetteurCommandesReseau::IID, LEmetteur);
  IPtr<IInvocateurMultiple<INotifieurCSDateDEffet>> LApplication =
      Evenements.GetInvocateurMultipleType<INotifieurCSDateDEffet>();
  const auto Abonnes = [&] {
    return dynamic_cast<TObjInvocateurMultipleInterface*>(LApplication.get())->NombreAbonnes();
  };
  const auto Notifications = [&] {
    const std::string LNom = "NOTIFICATIONS";
    return std::count_if(LEmetteur->Emises.begin(), LEmetteur->Emises.end(), [&](const auto& c) {
      return std::search(c.Flux.begin(), c.Flux.end(), LNom.begin(), LNom.end()) != c.Flux.end();
    });
  };
  TNetBase* n = CreerBaseFichier("base.kiv");
  n->SetSqueletteActif(true);
  EXPECT_EQ(Abonnes(), 1);
  Instanciateur->ApresCreationNetBase(n);

  LApplication->GetInvocateur()->ApresModificationDateDEffet();
  EXPECT_EQ(Notifications(), 1);
  EXPECT_EQ(LEmetteur->Masques, std::vector<int32_t>{129});
  for (const bool LValider : {false, true}) {
    SCOPED_TRACE(LValider ? "commit" : "rollback");
    LEmetteur->Emises.clear();
    IPtr<ITransactionBase> t = Sco()->DebuterTransaction(0);
    LApplication->GetInvocateur()->ApresModificationDateDEffet();
    EXPECT_EQ(Notifications(), 0);
    if (LValider)
      t->Commit();
    else
      t->Rollback();
    EXPECT_EQ(Notifications(), LValider ? 1 : 0);
  }

  n->SetSqueletteActif(false);
  Liste->SupprimerBase(0);
  EXPECT_EQ(Abonnes(), 0);
  LEmetteur->Emises.clear();
  LApplication->GetInvocateur()->ApresModificationDateDEffet();
  EXPECT_TRUE(LEmetteur->Emises.empty());
}

// The location check: only when asked, for a loaded base on a removable
// disk (kind 0) or a remote file system (kind 1), with its advice.
TEST_F(InstanciateurBaseServeur, EmplacementDeLaBase) {
  TNetBase* n = CreerBaseFichier("base.kiv");
  const UString LChemin = n->GetChemin();
  struct TCas {
    uint32_t Type;
    bool Verifier;
    int Refus;  // -1: accepted, else the network-drive flag
    const char16_t* Debut;
  };
  const TCas LCas[] = {
      {DRIVE_REMOTE, false, -1, nullptr},
      {DRIVE_REMOTE, true, 1,
       u"La base en service \"%s\" est enregistrée sur le lecteur distant /mnt/partage."},
      {DRIVE_REMOVABLE, true, 0,
       u"La base en service \"%s\" est enregistrée sur le disque amovible /mnt/partage."},
      {DRIVE_REMOVABLE, false, -1, nullptr},
      {DRIVE_FIXED, true, -1, nullptr},
      {DRIVE_RAMDISK, true, -1, nullptr},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(std::to_string(c.Type) + (c.Verifier ? " verifie" : ""));
    Sonde.Type = c.Type;
    TypeContexteActivation LContexte;
    LContexte.Init({}, c.Verifier, false);
    if (c.Refus < 0) {
      EXPECT_NO_THROW(Controleur->ControlerAvantActivation(LContexte));
      continue;
    }
    try {
      Controleur->ControlerAvantActivation(LContexte);
      ADD_FAILURE() << "accepté";
    } catch (const EErreurMiseEnServiceEmplacementBaseInaproprie& x) {
      EXPECT_EQ(x.DisqueReseau(), c.Refus == 1);
      EXPECT_EQ(x.NomBase(), LChemin);
      UString LAttendu = c.Debut;
      LAttendu.replace(LAttendu.find(u"%s"), 2, LChemin);
      LAttendu +=
          u"\r\nPour une utilisation optimale de Serveur KIV il est conseillé de l'enregistrer sur "
          u"un "
          u"disque local du poste abritant le serveur.";
      EXPECT_EQ(x.Message(), LAttendu);
    }
  }
  // A base that is not loaded is never refused.
  Sonde.Type = DRIVE_REMOTE;
  n->FermerBase();
  TypeContexteActivation LContexte;
  LContexte.Init({}, true, false);
  EXPECT_NO_THROW(Controleur->ControlerAvantActivation(LContexte));
}

// With a user object, the base is read only for a logged-in user with a
// login and of an allowed kind; without one, nothing is checked.
TEST_F(InstanciateurBaseServeur, AccesApresLecture) {
  CreerBaseFichier("base.kiv");
  Liste->SupprimerBase(0);
  struct TCas {
    std::optional<TUtilisateurIBS> Utilisateur;
    bool AvecObjet;
    bool Lue;
  };
  const TCas LCas[] = {
      {TUtilisateurIBS{u"tpud"}, true, true},
      {TUtilisateurIBS{u"tpud", CStatutDroitAutoriseConsult}, true, true},
      {TUtilisateurIBS{u"tpud", CStatutDroitNonAutorise}, true, false},
      {TUtilisateurIBS{u"tpud", CStatutDroitAutoriseModif, true}, true, false},
      {TUtilisateurIBS{u"", CStatutDroitAutoriseModif}, true, false},
      {std::nullopt, true, false},
      {std::nullopt, false, true},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Utilisateur ? VersUtf8(c.Utilisateur->Login) + "/" +
                                     std::to_string(c.Utilisateur->Statut) +
                                     (c.Utilisateur->Illisible ? "/illisible" : "")
                               : std::string("aucun"));
    Instanciateur->Utilisateur = std::nullopt;
    if (c.AvecObjet) Instanciateur->Utilisateur = c.Utilisateur.value_or(TUtilisateurIBS{u"tpud"});
    TNetBase* r = Liste->CreerBase(0, nullptr);
    // A user object that knows no logged-in user.
    if (c.AvecObjet && !c.Utilisateur)
      Sco()->AjouterObjetDeClasse(TBaseUtilisateur::ClasseStatique(),
                                  CreerNonCompte<TUtilisateursIBS>(nullptr));
    IPtr<IErreur> e;
    if (c.Lue) {
      EXPECT_NO_THROW(
          r->LireBaseDepuisFichiers(CheminU("base.kiv"), {}, e, nullptr, nullptr, {}, nullptr));
      EXPECT_TRUE(r->EstChargee());
    } else {
      EXPECT_ANY_THROW(
          r->LireBaseDepuisFichiers(CheminU("base.kiv"), {}, e, nullptr, nullptr, {}, nullptr));
      EXPECT_FALSE(r->EstChargee());
    }
    Liste->SupprimerBase(0);
  }
  // The check itself raises the post-read exception.
  auto LControleur = Nouveau<TControleurAccesBaseKIV>();
  TNetBase* r = Liste->CreerBase(0, nullptr);
  Sco()->AjouterObjetDeClasse(TBaseUtilisateur::ClasseStatique(),
                              CreerNonCompte<TUtilisateursIBS>(nullptr));
  IPtr<IErreur> e;
  EXPECT_THROW(LControleur->ControlerApresLecture(r, e), EExceptionControlePostLecture);
  Liste->SupprimerBase(0);
}

// The server's own slot: the base, at its number's slot, runs as the
// supervisor and is read; its slot goes with it.
TEST_F(InstanciateurBaseServeur, LaBaseDuServeurTourneSousLeSuperviseur) {
  CreerBaseFichier("base.kiv");
  Liste->SupprimerBase(0);
  Instanciateur->SlotServeur = true;
  TNetBase* r = Liste->CreerBase(0, nullptr);
  TBaseUtilisateur* slot = GetBaseUtilisateur(Sco());
  ASSERT_NE(dynamic_cast<TBaseUtilisateurDeBaseKIV*>(slot), nullptr);
  EXPECT_EQ(TBasesUtilisateurs::GetBaseUtilisateurS(0), slot);
  IPtr<IErreur> e;
  EXPECT_NO_THROW(
      r->LireBaseDepuisFichiers(CheminU("base.kiv"), {}, e, nullptr, nullptr, {}, nullptr));
  EXPECT_TRUE(r->EstChargee());
  const TInfoUtilisateurLogue* i = TBasesUtilisateurs::GetInfoUtilisateurLogue(0);
  ASSERT_NE(i, nullptr);
  EXPECT_TRUE(i->EstLogue());
  EXPECT_EQ(i->GetConnexionObtenue(), CStatutDroitAutoriseModif);
  EXPECT_EQ(i->GetLogin().GetEnClair(), u"SPR");
  Liste->SupprimerBase(0);
  EXPECT_EQ(TBasesUtilisateurs::GetBaseUtilisateurS(0), nullptr);
}

class TDroitsIBS : public TObjetInterfacable, public virtual IDroitsInstallation {
 public:
  TS_CLASSE(TDroitsIBS, TObjetInterfacable)
  TS_INTERFACES(IDroitsInstallation)
  explicit TDroitsIBS(std::vector<int32_t> ADroits)
      : TObjetInterfacable(true), FDroits(std::move(ADroits)) {}
  bool GetDroit(int32_t ANumero) override {
    return std::find(FDroits.begin(), FDroits.end(), ANumero) != FDroits.end();
  }
  UString GetNumeroClient() override { return u"0451237A"; }

 private:
  std::vector<int32_t> FDroits;
};

TEST_F(InstanciateurBaseServeur, OrigineDesModifications) {
  struct TCas {
    bool AvecDroits;
    std::vector<int32_t> Droits;
    bool Export;
  };
  for (const TCas& c :
       {TCas{false, {}, false}, TCas{true, {8, 10}, false}, TCas{true, {9}, true}}) {
    TInscriptionExtensions LDroits;
    if (c.AvecDroits) LDroits.Ajouter(IDroitsInstallation::IID, Nouveau<TDroitsIBS>(c.Droits));
    Liste->CreerBase(0, nullptr);
    TInfosOrigineClientServeur* o = GetInfosOrigineClientServeur(Sco());
    ASSERT_NE(o, nullptr);
    TypeInfosOrigineClientServeur i;
    o->GetInfos(i);
    EXPECT_TRUE(i.FOrigineClientServeur);
    EXPECT_EQ(i.FAvecExportSTS, c.Export);
    EXPECT_EQ(i.FNumeroClient, c.AvecDroits ? u"0451237A" : u"");
    Liste->SupprimerBase(0);
  }
}

// One course service of the served base: its interface, whether it is kept
// inside the server, and its lookup by interface type.
struct TServiceCoursIBS {
  const char* Nom;
  TGUID Guid;
  bool Local;
  bool (*Trouve)(TListeProxiesServicesInvocables*);
};
template <class I>
TServiceCoursIBS ServiceCoursIBS(const char* ANom, bool ALocal) {
  return {ANom, I::IID, ALocal,
          [](TListeProxiesServicesInvocables* l) { return l->GetService<I>() != nullptr; }};
}

// The served base holds every course service, the facades kept inside the
// server; a creation through the course facade reaches the course service
// and the writer of that base.
TEST_F(InstanciateurBaseServeur, ServicesDeCoursDeLaBaseServie) {
  TNetBase* n = CreerBaseFichier("base.kiv");
  TListeProxiesServicesInvocables* l = n->GetListeProxies();
  ASSERT_NE(l, nullptr);
  const TServiceCoursIBS LServices[] = {
      ServiceCoursIBS<IServiceGestionImportation>("GestionImportation", false),
      ServiceCoursIBS<IServiceParametresCalculateur>("ParametresCalculateur", false),
      ServiceCoursIBS<IServiceCoursBasNiveau>("CoursBasNiveau", false),
      ServiceCoursIBS<IServiceCoursLocal>("CoursLocal", false),
      ServiceCoursIBS<IServiceAnnulationCours>("AnnulationCours", true),
      ServiceCoursIBS<IServiceAnnulationCoursDirect>("AnnulationCoursDirect", false),
      ServiceCoursIBS<IServiceInfosDemandeRemplacement>("InfosDemandeRemplacement", false),
      ServiceCoursIBS<IServiceModificationRessource>("ModificationRessource", false),
      ServiceCoursIBS<IServiceRelationConseilCoursMaintenu>("RelationConseilCoursMaintenu", false),
      ServiceCoursIBS<IServiceRelationCoursEtiquette>("RelationCoursEtiquette", false),
      ServiceCoursIBS<IServiceRelationCoursSubstitut>("RelationCoursSubstitut", false),
      ServiceCoursIBS<IServiceSaisiePrecision>("SaisiePrecision", false),
      ServiceCoursIBS<IServiceViolation>("Violation", false),
      ServiceCoursIBS<IServicePlacementCoursDirect>("PlacementCoursDirect", false),
      ServiceCoursIBS<IServiceCours>("Cours", true),
      ServiceCoursIBS<IServiceCoursHistorique>("CoursHistorique", true),
      ServiceCoursIBS<IServiceHabillageCours>("HabillageCours", true),
      ServiceCoursIBS<IServiceCoursDirect>("CoursDirect", false),
      ServiceCoursIBS<IServiceCorrectionCoursDirect>("CorrectionCoursDirect", false),
      ServiceCoursIBS<IServiceRessourceCoursDirect>("RessourceCoursDirect", false),
      ServiceCoursIBS<IServiceParenteCoursDirect>("ParenteCoursDirect", false),
      ServiceCoursIBS<IServiceSubstitutDirect>("SubstitutDirect", false),
      ServiceCoursIBS<IServiceSubstitut>("Substitut", true),
      ServiceCoursIBS<IServiceCoursComplexe>("CoursComplexe", false),
      ServiceCoursIBS<IServiceAlternance>("Alternance", false),
      ServiceCoursIBS<IServiceContrainteMatiereClasse>("ContrainteMatiereClasse", false),
      ServiceCoursIBS<IServiceRencontre>("Rencontre", true),
  };
  // The Live@edu accounts of the base's people.
  EXPECT_TRUE(l->GetService<IServiceVoviVev>());
  EXPECT_TRUE(l->GetService<IServiceVoviVevUtilisateur>());
  for (const TServiceCoursIBS& s : LServices) {
    SCOPED_TRACE(s.Nom);
    ASSERT_TRUE(l->ProxyRecense(s.Guid));
    EXPECT_TRUE(s.Trouve(l));
    EXPECT_EQ(dynamic_cast<TProxyServiceLocal*>(l->GetProxy(s.Guid).get()) != nullptr, s.Local);
  }

  auto LSemaines = [](int32_t AP, int32_t AD) {
    TypeDomaine d;
    for (int32_t w = AP; w <= AD; ++w) d.AjouterSemaine(w);
    return d;
  };
  TBaseXiSco* b = Sco();
  b->ParametresAnnee()->SetDomaineFrequence(int32_t(TypeFrequencePlace::H), LSemaines(1, 52));
  // The rows a new course names, which the services of their tables make
  // in a whole server.
  TypeMatiere m;
  b->XiMatiere()->ValeursParDefaut(m);
  // Named apart from the predefined subjects the subjects service made.
  m.Libelle = u"Mathématiques";
  m.Code = u"MATHS";
  const uint32_t LMatiere = b->XiMatiere()->CreerArticle(m);
  TypePonderation p;
  b->XiPonderation()->ValeursParDefaut(p);
  b->XiPonderation()->SetNumeroPonderationParDefaut(b->XiPonderation()->CreerArticle(p));
  // The modalities service made the CG modality.
  if (b->XiModalite()->NumeroModaliteCG() == 0) {
    TypeModalite o;
    b->XiModalite()->ValeursParDefaut(o);
    b->XiModalite()->SetNumeroModaliteCG(b->XiModalite()->CreerArticle(o));
  }
  // The alternations service made the empty and weekly alternations.
  for (TypeOrigineCreationAlternance LOrigine : {OCA_Vide, OCA_Pre_H})
    ASSERT_NE(b->XiAlternance()->GetNumeroStd(LOrigine), 0u) << int(LOrigine);
  const int32_t LAvant = TCustomXi::NbArticles(b->XiCours());
  const std::vector<uint32_t> LCrees = ServiceRequis<IServiceCours>(b)->CreerCoursSimples(
      2, TypeGenrePeriode::SemaineAB, LSemaines(1, 10), 2, LMatiere, {}, TypeGenreRessource::Salle,
      0, true, 0, {});
  ASSERT_EQ(LCrees.size(), 2u);
  EXPECT_EQ(TCustomXi::NbArticles(b->XiCours()), LAvant + 2);
  for (uint32_t c : LCrees) EXPECT_EQ(b->XiCours()->Article(c).Duree, 2u);
}

// The GUIDs of the proxies of a list.
std::set<TGUID> GuidsIBS(const TListeProxiesServicesInvocables& AListe) {
  std::set<TGUID> r;
  for (const IPtr<IProxyServiceInvocable>& p : AListe.TableauProxies(0xFFFFFFFFu))
    r.insert(p->GetGuidService());
  return r;
}

// The served base's container: every registration of the process is one of
// its rows (a service declared under a name that is no row fails here), and
// each proxy a registration makes is in the container, its service found by
// its interface's GUID (GetService); the server's own services come after the rows.
TEST_F(InstanciateurBaseServeur, ConteneurDeLaBaseServieTientChaqueServiceInscrit) {
  TNetBase* n = CreerBaseFichier("base.kiv");
  auto* c = dynamic_cast<TProxiesServicesLocauxServeurSco*>(n->GetListeProxies());
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->FGestionDonneesAnnexes);
  std::vector<UString> LNonConstruites;
  std::vector<const TServiceInscrit*> LServices;
  try {
    LServices = ServicesEnOrdreSco(RegistreServices(), &LNonConstruites);
  } catch (const EInvalidOperation& e) {
    FAIL() << VersUtf8(e.Message());
  }
  EXPECT_EQ(LServices.size(), ServicesInscrits().size());
  EXPECT_LT(LNonConstruites.size(), LignesServicesSco().size());
  for (const TServiceInscrit* s : LServices) {
    SCOPED_TRACE(VersUtf8(s->Nom));
    // What the registration makes, alone on a list of its own.
    TListeProxiesServicesInvocables l;
    s->Fabrique(&l, n, Sco());
    EXPECT_GT(l.Nombre(), 0);
    for (const TGUID& g : GuidsIBS(l)) {
      ASSERT_TRUE(c->ProxyRecense(g)) << VersUtf8(g.VersTexte());
      EXPECT_TRUE(c->ServiceOuProxy(g)) << VersUtf8(g.VersTexte());
    }
  }
  for (const TGUID& g : {IServiceGestionProxies::IID, IServiceFichiersHebergementServeur::IID,
                         IServiceFichierParametreUtilisateur::IID,
                         IServiceFichierExterneServeur::IID, IServiceFichierExterne::IID})
    EXPECT_TRUE(c->ProxyRecense(g)) << VersUtf8(g.VersTexte());
}

// The process's registrations are made in the rows' order, whatever the
// order of the units.
TEST_F(InstanciateurBaseServeur, ConteneurCreeDansLOrdreDesLignes) {
  TNetBase* n = CreerBaseFichier("base.kiv");
  std::map<std::u16string_view, size_t> LRang;
  for (const TLigneServiceSco& l : LignesServicesSco()) LRang.emplace(l.Nom, LRang.size());
  TRegistreServices r;
  std::vector<UString> LCrees;
  for (const TServiceInscrit* s : ServicesInscrits())
    r.Inscrire(s->Nom,
               [&LCrees, s](TListeProxiesServicesInvocables* l, TNetBase* nb, TBaseXiSco* b) {
                 LCrees.push_back(s->Nom);
                 s->Fabrique(l, nb, b);
               });
  TProxiesServicesLocauxSco c(Sco(), n, r);
  ASSERT_EQ(LCrees.size(), ServicesInscrits().size());
  size_t LPrecedent = 0;
  for (const UString& s : LCrees) {
    const auto it = LRang.find(s);
    if (it == LRang.end()) continue;  // a row's further registration
    EXPECT_GE(it->second, LPrecedent) << VersUtf8(s);
    LPrecedent = it->second;
  }
  // The served base's container has the same rows, the server's own and the
  // external files' its instanciator adds.
  std::set<TGUID> LServie = GuidsIBS(*n->GetListeProxies()), LLignes = GuidsIBS(c);
  std::set<TGUID> LEnPlus;
  std::set_difference(LServie.begin(), LServie.end(), LLignes.begin(), LLignes.end(),
                      std::inserter(LEnPlus, LEnPlus.end()));
  EXPECT_TRUE(std::includes(LServie.begin(), LServie.end(), LLignes.begin(), LLignes.end()));
  EXPECT_EQ(
      LEnPlus,
      (std::set<TGUID>{IServiceGestionProxies::IID, IServiceFichiersHebergementServeur::IID,
                       IServiceFichierParametreUtilisateur::IID, IServiceFichierExterneServeur::IID,
                       IServiceFichierExterne::IID, IServiceFichierExterneDocuments::IID}));
}

// An auxiliary base gets the same rows, with the external files' services
// and none of the served base's own.
TEST_F(InstanciateurBaseServeur, BaseAuxiliaireMemesLignes) {
  TNetBase* n = CreerBaseFichier("base.kiv");
  IPtr<IInstanciateurBase> a = Nouveau<TInstanciateurBaseAuxiliaireSco>();
  TBaseXi* LXi = nullptr;
  IPtr<TNetBase> LNet;
  a->Instancier(7, LXi, LNet);
  ASSERT_TRUE(LNet && LXi);
  auto* c = dynamic_cast<TProxiesServicesLocauxSco*>(LNet->GetListeProxies());
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(dynamic_cast<TProxiesServicesLocauxServeurSco*>(c), nullptr);
  EXPECT_EQ(LXi->ListeProxies(), c);
  const std::set<TGUID> LServie = GuidsIBS(*n->GetListeProxies()), LAuxiliaire = GuidsIBS(*c);
  std::set<TGUID> LEnPlus;
  std::set_difference(LServie.begin(), LServie.end(), LAuxiliaire.begin(), LAuxiliaire.end(),
                      std::inserter(LEnPlus, LEnPlus.end()));
  EXPECT_TRUE(
      std::includes(LServie.begin(), LServie.end(), LAuxiliaire.begin(), LAuxiliaire.end()));
  EXPECT_EQ(LEnPlus,
            (std::set<TGUID>{IServiceGestionProxies::IID, IServiceFichiersHebergementServeur::IID,
                             IServiceFichierParametreUtilisateur::IID}));
  LNet = nullptr;
  LXi->Detruire();
}

// Handing the stored base its own container again changes nothing; a new
// one frees the old with every service in it.
TEST_F(InstanciateurBaseServeur, ConteneurRemisOuRemplace) {
  TNetBase* n = CreerBaseFichier("base.kiv");
  TListeProxiesServicesInvocables* c = n->GetListeProxies();
  IPtr<IInterface> s = c->ServiceOuProxy(IServiceViolation::IID);
  auto* o = dynamic_cast<TObjetInterfacable*>(s.get());
  ASSERT_NE(o, nullptr);
  const int32_t LReferences = o->CompteurReferences(), LNombre = c->Nombre();
  EXPECT_GT(LReferences, 1);
  n->SetListeProxies(c);
  EXPECT_EQ(n->GetListeProxies(), c);
  EXPECT_EQ(n->GetBaseXi()->ListeProxies(), c);
  EXPECT_EQ(c->Nombre(), LNombre);
  EXPECT_EQ(o->CompteurReferences(), LReferences);

  auto* d = new TProxiesServicesLocauxSco(Sco(), n);
  n->SetListeProxies(d);
  EXPECT_EQ(n->GetBaseXi()->ListeProxies(), d);
  EXPECT_TRUE(o->EstReferenceUnique());
  EXPECT_NE(d->ServiceOuProxy(IServiceViolation::IID).get(), s.get());
}

// A new base's infirmary: its three fixed outcomes, which the outcomes'
// service neither renames nor deletes, and the visits' grid entry served.
TEST_F(InstanciateurBaseServeur, InfirmerieDeLaBaseServie) {
  TNetBase* n = CreerBaseFichier("base.kiv");
  TBaseXiSco* b = Sco();
  TXiIssueInterventionInfirmerie* t = b->XiIssueInterventionInfirmerie();
  IPtr<IServiceIssueInterventionInfirmerie> s =
      n->GetListeProxies()->GetService<IServiceIssueInterventionInfirmerie>();
  ASSERT_TRUE(s);
  for (TypeOrigineCreationIssueInterventionInfirmerie o :
       {OCIII_Pre_RetourEnClasse, OCIII_Pre_Hospitalisation, OCIII_Pre_RetourDomicile}) {
    SCOPED_TRACE(int(o));
    uint32_t LIssue = 0;
    for (uint32_t i : t->GetNumerosArticles())
      if (t->Article(i).OrigineCreation == o) LIssue = i;
    ASSERT_NE(LIssue, 0u);
    EXPECT_ANY_THROW(s->ModifierLibelle(LIssue, u"Autre"));
    EXPECT_ANY_THROW(s->Supprimer(LIssue));
  }
  IPtr<IServicePassageInfirmerie> p = n->GetListeProxies()->GetService<IServicePassageInfirmerie>();
  ASSERT_TRUE(p);
  // No pupil: nothing to treat, nothing written.
  p->GererSaisiePourLesEleves({}, 0, 0);
  EXPECT_EQ(TCustomXi::NbArticles(b->XiPassageInfirmerie()), 0);
}

// A new base's standard layouts, made through their services: the report
// card's predefined, protected and designated, refused a new name; the
// grade sheet's designated; the six head teacher's opinions protected.
TEST_F(InstanciateurBaseServeur, MaquettesStandardDeLaBaseServie) {
  TNetBase* n = CreerBaseFichier("base.kiv");
  TBaseXiSco* b = Sco();
  const uint32_t LBulletin = b->XiBulletin()->NumeroBulletinStandard();
  ASSERT_NE(LBulletin, 0u);
  EXPECT_EQ(b->XiBulletin()->Article(LBulletin).Nom, u"Standard");
  EXPECT_EQ(b->XiBulletin()->Article(LBulletin).OrigineCreation, OCB_Pre_Standard);
  EXPECT_EQ(b->XiBulletin()->Article(LBulletin).Titre, u"Bulletin du <<Période>>");
  EXPECT_FALSE(b->XiBulletin()->PeutSupprimer(LBulletin));
  IPtr<IServiceBulletin> s = n->GetListeProxies()->GetService<IServiceBulletin>();
  ASSERT_TRUE(s);
  EXPECT_ANY_THROW(s->ModifierNom(LBulletin, u"Autre"));
  const uint32_t LReleve = b->XiMaquetteReleve()->NumeroReleveStandard();
  ASSERT_NE(LReleve, 0u);
  EXPECT_EQ(b->XiMaquetteReleve()->Article(LReleve).OrigineCreation, OCMR_Pre_Standard);
  EXPECT_FALSE(b->XiMaquetteReleve()->PeutSupprimer(LReleve));
  for (int k = OCACDE_TresFavorable; k <= OCACDE_Defavorable; ++k) {
    const uint32_t a =
        b->XiAvisChefDEtablissement()->GetNumeroStd(TypeOrigineCreationAvisChefDEtablissement(k));
    ASSERT_NE(a, 0u) << k;
    EXPECT_FALSE(b->XiAvisChefDEtablissement()->PeutSupprimer(a)) << k;
  }
}

// Saved under another name, the base's new path goes first.
TEST_F(InstanciateurBaseServeur, DernieresBasesOuvertesApresEnregistrerSous) {
  TNetBase* n = CreerBaseFichier("base.kiv");
  IPtr<IErreur> e;
  n->EnregistrerSous(CheminU("copie.kiv"), {}, e, nullptr, false, {}, nullptr);
  UString LPremiere;
  Dernieres->GetBase(0, LPremiere);
  EXPECT_EQ(LPremiere, CheminU("copie.kiv"));
}

}  // namespace
}  // namespace test_instanciateur_base_serveur
}  // namespace tessaron
