// The served school base: which files of which product and layout its
// version gate opens, refuses with a message, or leaves as "Fichier
// invalide" (a version-only layout among them, read from a real file and
// never overwritten); its moment hook (copies synchronised, the initial
// teacher's password aligned on the supervisor's, no clear password in the
// journal); its history records; the rollback records of its transactions;
// the external-files folder on a change of the school's identifier.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <typeinfo>
#include <vector>

#include "database/BaseXiUTI.h"
#include "database/NetBaseTrans.h"
#include "database/OptionsLibrairies.h"
#include "essais/ConteneurEssai.h"
#include "essais/DossierEssai.h"
#include "essais/JournalEssai.h"
#include "essais/NetBaseEssai.h"
#include "essais/ReglagesEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/systeme/CvPath.h"
#include "foundation/systeme/MagasinCles.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/base/BaseXiSco.h"
#include "school/base/CompteursVerrouillages.h"
#include "school/base/InfosCorvalis.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/engine/InfosRollbackGestionViolations.h"
#include "school/engine/UtilitaireSco_PoidsCours.h"
#include "school/engine/UtilitaireTraceCalcul.h"
#include "school/files/ListeNetFormatterClassSco.h"
#include "school/files/NetBaseClientServeurSco.h"
#include "school/files/tests/NetBaseScoEssai.h"
#include "school/interfaces/people/ServiceSco_Professeur.h"
#include "school/interfaces/people/ServicesCopiesUtilisateurs.h"
#include "school/interfaces/settings/ServiceSco_InformationBase.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TablesScoAuthentifiants.h"
#include "school/model/settings/I_ConfigurationFichierExterne.h"
#include "school/model/settings/OptionsNebrix.h"
#include "school/model/settings/ParametresPropriete.h"
#include "school/model/settings/TableCP_FichierExterne.h"
#include "school/queries/core/RequetesDomaines.h"
#include "school/queries/life/CachePartiesLiees.h"
#include "school/queries/timetable/RequetesCacheOccupation.h"
#include "school/queries/timetable/RequetesCacheRessourceOccupation.h"
#include "service/application/InformationApplicationTessaron.h"

namespace tessaron {
namespace test_net_base_client_serveur_sco {

using ::testing::HasSubstr;
using ::testing::Not;

const TypeVersion KProgramme{24, 0, 5, 17};

// The served base with the program's version of the tests.
class TNetBaseCSEssai : public TNetBaseClientServeurSco {
 public:
  TS_CLASSE(TNetBaseCSEssai, TNetBaseClientServeurSco)
  using TNetBaseClientServeurSco::GetVersionProgramme;
  using TNetBaseClientServeurSco::TNetBaseClientServeurSco;
  void GetVersionProgramme(TypeVersion& AVersion) override { AVersion = KProgramme; }
};

// The school instanciator over the real layouts (remembered), no patchers.
class TInstanciateurCSEssai : public TCustomInstanciateurBaseNebrix {
 public:
  TS_CLASSE(TInstanciateurCSEssai, TCustomInstanciateurBaseNebrix)
  explicit TInstanciateurCSEssai(bool ALayoutsEssai)
      : TCustomInstanciateurBaseNebrix(false), FEssai(ALayoutsEssai) {}
  void Instancier(uint32_t, TBaseXi*&, IPtr<TNetBase>&) override {
    throw EInvalidOperation(u"non");
  }

 protected:
  IPtr<IListeNetFormatterClass> CreerListeFormatters() override {
    if (FEssai) return Nouveau<TListeNetFormatterClassMemorisee>(Nouveau<essai::TListeScoEssai>());
    return TCustomInstanciateurBaseNebrix::CreerListeFormatters();
  }
  IPtr<ICiblePublicationBase> GetCiblePublication() override { return nullptr; }
  bool AvecPatcheurs() override { return false; }

 private:
  bool FEssai;
};

// What the services of the tests were asked.
struct TAppels {
  std::vector<std::string> Liste;
  bool EchecSynchro = false;
  bool EchecMotDePasse = false;
  TypeMotDePasseChiffre DernierMotDePasse;
  std::vector<TypeInformationBase> Informations;
};

class TServicesCSEssai : public TObjetInterfacable,
                         public TNonApplicable_IServiceCopieGroupeUtilisateur,
                         public TNonApplicable_IServiceProfesseur,
                         public virtual IServiceInformationBase {
 public:
  TS_CLASSE(TServicesCSEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceCopieGroupeUtilisateur, IServiceProfesseur, IServiceInformationBase)
  explicit TServicesCSEssai(TAppels* AAppels) : TObjetInterfacable(true), A(AAppels) {}
  // The teachers' own creation stays that of their placeholder.
  using TNonApplicable_IServiceProfesseur::Creer;
  using TNonApplicable_IServiceProfesseur::CreerSurModele;
  using TNonApplicable_IServiceProfesseur::Supprimer;
  using TNonApplicable_IServiceProfesseur::SupprimerTableau;

  void Synchroniser(bool AEtCopieUtilisateur) override {
    A->Liste.push_back(std::string("Synchroniser ") + (AEtCopieUtilisateur ? "1" : "0"));
    if (A->EchecSynchro) throw Exception(u"copies en désaccord");
  }
  void ModifierNumeroInsee(uint32_t, const UString&) override {}
  IPtr<IResultat> ModifierFonctionProfTableau(std::span<const uint32_t>, uint32_t,
                                              const TypeOptionOperationTableau&) override {
    return nullptr;
  }
  void ModifierMotDePasseTulvanex(uint32_t n, const TypeMotDePasseChiffre& m,
                                  bool AMasquer) override {
    A->Liste.push_back("ModifierMotDePasseTulvanex " + std::to_string(n) +
                       (AMasquer ? " masqué" : " visible"));
    // A careless service that quotes the clear text it was given.
    if (A->EchecMotDePasse) throw Exception(u"refusé : " + m.GetEnClair());
    A->DernierMotDePasse = m;
  }
  void CreerSurModele(TypeInformationBase& i, uint32_t& ANumero) override {
    A->Informations.push_back(i);
    ANumero = static_cast<uint32_t>(A->Informations.size());
  }
  void Creer(const TypeInfoBaseOperation& o, uint32_t& ANumero) override {
    TypeInformationBase i;
    i.Operation = o;
    CreerSurModele(i, ANumero);
  }
  // The journal's other operations: not called on opening.
  void CreerEnErreur(const TypeInfoBaseOperation&, uint32_t& ANumero) override { ANumero = 0; }
  void ModifierResultatOperation(uint32_t, const TypeInfoBaseResultatOperation&) override {}
  void Supprimer(uint32_t) override {}
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t>,
                                   const TypeOptionOperationTableau&) override {
    return nullptr;
  }
  IPtr<IResultat> SupprimerToutes(const TypeOptionOperationTableau&) override { return nullptr; }

 private:
  TAppels* A;
};

class TProxyCSEssai : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyCSEssai, TProxyServiceInvocable)
  explicit TProxyCSEssai(const TGUID& AGuid)
      : TProxyServiceInvocable(AGuid, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

// A users base whose supervisor has a password, registered for the scope.
class TGestionUtilisateursCS : public TObjetInterfacable, public virtual IGestionBaseUtilisateurs {
 public:
  TS_CLASSE(TGestionUtilisateursCS, TObjetInterfacable)
  TS_INTERFACES(IGestionBaseUtilisateurs)
  TGestionUtilisateursCS() : TObjetInterfacable(true) {
    Base = CreerNonCompte<TBaseXiUTI>(0, 0u);
    Base->InitialiserNouvelleBase();
  }
  ~TGestionUtilisateursCS() override { Base->Detruire(); }
  TBaseXiUTI* GetBaseUtilisateurs() override { return Base; }
  void MotDePasseSuperviseur(UStringView AClair) {
    TXiUtilisateur* u = Base->Utilisateurs();
    TypeUtilisateur r;
    ASSERT_TRUE(u->Lire(u->NumeroSuperviseur(), r));
    r.MotDePasse.SetEnClair(AClair);
    u->Modifier(u->NumeroSuperviseur(), r);
  }
  TBaseXiUTI* Base;
};

// A school base, its served file base, services and information.
struct TCoteCS {
  explicit TCoteCS(uint32_t AEtats = 0, int32_t AProprietaire = 0, bool ALayoutsEssai = true)
      : Net(Nouveau<TNetBaseCSEssai>(
            0u, &*Sco, AEtats,
            IPtr<IPersonnalisationNetBase>(Nouveau<TInstanciateurCSEssai>(ALayoutsEssai)),
            &Notifications, AProprietaire)) {
    auto* LListe = new TListeProxiesServicesInvocables();
    auto s = Nouveau<TServicesCSEssai>(&Appels);
    for (const TGUID& g : {IServiceCopieGroupeUtilisateur::IID, IServiceProfesseur::IID,
                           IServiceInformationBase::IID}) {
      IPtr<IProxyServiceInvocable> p = Nouveau<TProxyCSEssai>(g);
      p->SetService(IPtr<IInterface>(static_cast<IServiceProfesseur*>(s.get())));
      LListe->AjouterProxy(p);
    }
    Net->SetListeProxies(LListe);
  }
  ~TCoteCS() { Net = nullptr; }
  TCoteCS(const TCoteCS&) = delete;
  TCoteCS& operator=(const TCoteCS&) = delete;

  TInscriptionExtensions Information{
      IInformationApplication::IID,
      IPtr<IInterface>(Nouveau<TInformationApplication>(u"KIV", KProgramme))};
  IPtr<essai::TJournalEssai> Journal = Nouveau<essai::TJournalEssai>();
  TInscriptionExtensions InscriptionJournal{IAdminJournalEvenement::IID,
                                            IPtr<IInterface>(Journal.get())};
  TBaseScoEssai Sco;
  TGestionnaireInvocateursMultiples Notifications;
  TAppels Appels;
  IPtr<TNetBaseCSEssai> Net;
};

std::string Message(const IPtr<IErreur>& e) {
  return e ? VersUtf8(e->GetMessage()) : std::string();
}

// --- The version gate.

TEST(NetBaseClientServeurSco, PorteDesVersions) {
  TCoteCS b;
  const std::string KPageKIV = VersUtf8(AdressePageAnciennesVersions(PCV_KIV));
  const std::string KPageMalVero = VersUtf8(AdressePageAnciennesVersions(PCV_MALVERO));
  const std::string KTelechargement = VersUtf8(AdressePageTelechargementAnciennesVersions());
  ASSERT_FALSE(KPageKIV.empty());
  struct Cas {
    const char* Nom;
    int32_t Code;
    TypeProduitCorvalis Produit;
    TypeVersion Version;
    TNetFormatterClass Classe;
    int32_t Verdict;
    std::vector<std::string> Contient;
  };
  const std::vector<Cas> LCas = {
      {"KIV 19.x: convert first",
       1,
       PCV_KIV,
       {19, 5, 0, 2},
       ClasseNetFormatter<TWinFormatterKIV16>(),
       -1,
       {"Les bases issues de la version", "\r\nPour pouvoir ouvrir", KPageKIV}},
      {"KIV 16: named with the version to convert with",
       1,
       PCV_KIV,
       {16, 0},
       ClasseNetFormatter<TWinFormatterKIV16>(),
       -1,
       {"téléchargeable sur " + KPageKIV}},
      {"KIV of the running major",
       1,
       PCV_KIV,
       {24, 0, 5, 30},
       ClasseNetFormatter<TWinFormatterKIV16>(),
       1,
       {}},
      {"KIV older major read by sections",
       1,
       PCV_KIV,
       {22, 1},
       ClasseNetFormatter<TWinFormatterKIV15>(),
       1,
       {}},
      {"KIV of the next major",
       1,
       PCV_KIV,
       {25, 0, 0, 1},
       ClasseNetFormatter<TWinFormatterKIV16>(),
       0,
       {}},
      {"KIV 21: read, its photos converted",
       1,
       PCV_KIV,
       {21, 0},
       ClasseNetFormatter<TWinFormatterKIV16>(),
       1,
       {}},
      {"MALVERO aggregated backup",
       1,
       PCV_MALVERO,
       {24},
       ClasseNetFormatter<TQrvFormatterFichierQrvAgrege>(),
       -1,
       {"Base illisible\r\nLes sauvegardes d'une version monoposte inférieure à MALVERO 2008",
        "\r\nEn cas de besoin, vous pouvez utiliser la version d'évaluation de MALVERO 2008 "
        "téléchargeable sur " +
            KTelechargement + " (menu \"Télécharger > Anciennes versions\") afin de convertir"}},
      {"MALVERO old one-file",
       1,
       PCV_MALVERO,
       {9, 0, 45, 12},
       ClasseNetFormatter<TQrvFormatterMalVeroAncienMonoFichier>(),
       -1,
       {"MALVERO 2007 "}},
      {"MALVERO Qrv below 20",
       1,
       PCV_MALVERO,
       {9, 0, 45, 12},
       ClasseNetFormatter<TQrvFormatterFichierQrvAncien>(),
       -1,
       {"Les bases issues de la version", KPageMalVero}},
      {"MALVERO one-file 12: convert with 23",
       1,
       PCV_MALVERO,
       {12, 0},
       ClasseNetFormatter<TQrvFormatterQRVMonoFichier>(),
       -1,
       {"Les bases issues de la version"}},
      {"MALVERO one-file 23",
       1,
       PCV_MALVERO,
       {23, 0},
       ClasseNetFormatter<TQrvFormatterQRVMonoFichier>(),
       1,
       {}},
      {"MALVERO of an unknown layout",
       1,
       PCV_MALVERO,
       {24},
       ClasseNetFormatter<TNetFormatterSco22>(),
       0,
       {}},
      {"the school's own, later",
       1,
       PCV_NEBRIX,
       {99, 1},
       ClasseNetFormatter<TNetFormatterSco22>(),
       1,
       {}},
      {"the school's own, current",
       1,
       PCV_NEBRIX,
       KProgramme,
       ClasseNetFormatter<TNetFormatterSco22>(),
       1,
       {}},
      {"another product", 1, PCV_OUTIL, {24}, ClasseNetFormatter<TNetFormatterSco22>(), 0, {}},
      {"not recognised", -1, PCV_KIV, {24}, nullptr, 0, {}},
      {"missing file", -3, PCV_NEBRIX, {24}, nullptr, 0, {}},
      // Version-only layouts the rules accept: refused, not opened empty.
      {"KIV read for its version only",
       1,
       PCV_KIV,
       {24, 0},
       ClasseNetFormatter<TWinFormatterKIV10>(),
       -1,
       {"Fichier invalide"}},
      {"KIV before 10 read for its version only",
       1,
       PCV_KIV,
       {22, 0},
       ClasseNetFormatter<TWinFormatterKIVAvant10>(),
       -1,
       {"Fichier invalide"}},
      {"MALVERO Qrv at 20 or above",
       1,
       PCV_MALVERO,
       {24, 0},
       ClasseNetFormatter<TQrvFormatterFichierQrv>(),
       -1,
       {"Fichier invalide"}},
      {"MALVERO old Qrv at 20 or above",
       1,
       PCV_MALVERO,
       {22, 0},
       ClasseNetFormatter<TQrvFormatterFichierQrvAncien>(),
       -1,
       {"Fichier invalide"}},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    IPtr<IErreur> e;
    EXPECT_EQ(b.Net->VerifierVersionFichier(c.Code, e, c.Produit, c.Version, c.Classe), c.Verdict);
    EXPECT_EQ(static_cast<bool>(e), c.Verdict < 0);
    for (const std::string& t : c.Contient) EXPECT_THAT(Message(e), HasSubstr(t));
  }
}

// The addresses come from the key store; an empty value leaves them empty.
class AdressesCS : public essai::DossierEssai {};

TEST_F(AdressesCS, AdressesDuMagasinDeCles) {
  TMagasinCles::EcrireValeur(HKEY_LOCAL_MACHINE, CCleAdressesEditeur,
                             CValeurPageAnciennesVersionsKIV,
                             {rdString, u"https://kiv.example/%s", 0});
  TMagasinCles::EcrireValeur(HKEY_LOCAL_MACHINE, CCleAdressesEditeur,
                             CValeurPageTelechargementMALVERO, {rdString, u"", 0});
  EXPECT_EQ(AdressePageAnciennesVersions(PCV_KIV), u"https://kiv.example/%s");
  EXPECT_EQ(AdressePageTelechargementAnciennesVersions(), u"");
  EXPECT_FALSE(AdressePageAnciennesVersions(PCV_MALVERO).empty());
  EXPECT_TRUE(AdressePageAnciennesVersions(PCV_NEBRIX).empty());
  TCoteCS b;
  IPtr<IErreur> e;
  EXPECT_EQ(
      b.Net->VerifierVersionFichier(1, e, PCV_KIV, {19}, ClasseNetFormatter<TWinFormatterKIV16>()),
      -1);
  EXPECT_THAT(Message(e), HasSubstr("téléchargeable sur https://kiv.example/%s."));
  EXPECT_EQ(b.Net->VerifierVersionFichier(1, e, PCV_MALVERO, {24},
                                          ClasseNetFormatter<TQrvFormatterFichierQrvAgrege>()),
            -1);
  EXPECT_THAT(Message(e), HasSubstr("téléchargeable sur  (menu "));
}

class FichierCS : public essai::DossierEssai {
 protected:
  UString Fichier() const { return CheminU("ecole.kiv"); }
  void EcrireBaseNeuve() {
    TCoteCS b;
    IPtr<IErreur> e;
    b.Net->TerminerLecture(nullptr, false, e);
    b.Net->CreerBase(Fichier(), {}, e, {}, nullptr);
    ASSERT_FALSE(e) << essai::MessagesResultat(e);
  }
  // The layout of the tests: a 32-bit count then 32-bit numbers, from byte 5.
  void RemplacerVersion(const std::vector<uint8_t>& ANumeros) {
    std::string o = Lire("ecole.kiv");
    int32_t n = 0;
    std::memcpy(&n, o.data() + 5, 4);
    ASSERT_EQ(n, static_cast<int32_t>(ANumeros.size()));
    for (size_t i = 0; i < ANumeros.size(); ++i) {
      const uint32_t v = ANumeros[i];
      std::memcpy(o.data() + 9 + 4 * i, &v, 4);
    }
    Ecrire("ecole.kiv", o);
  }
};

// A later file of the school's own product passes the gate and reaches the
// container's refusal, which names the maker's web site; nothing is read.
TEST_F(FichierCS, UneBaseUlterieureAtteintLAbandonAvecLeSite) {
  EcrireBaseNeuve();
  RemplacerVersion({24, 1, 0, 0});
  TCoteCS b;
  b.Sco->ParametresContact();
  IPtr<IErreur> e;
  std::string LTexte;
  try {
    b.Net->LireBaseDepuisFichiers(Fichier(), {}, e, nullptr, nullptr, {}, nullptr);
    ADD_FAILURE() << "lue";
  } catch (const EResultat& x) {
    LTexte = VersUtf8(x.Message()) + "\n" + essai::MessagesResultat(x.GetResultat());
  }
  EXPECT_THAT(LTexte, HasSubstr(VersUtf8(InfosCorvalis().SiteWEB)));
  EXPECT_THAT(LTexte, Not(HasSubstr("Fichier invalide")));
  EXPECT_FALSE(b.Net->EstChargee());
}

// A file that only a version-only layout recognises, of a version the
// rules accept: refused as invalid before it is opened; the file is intact.
TEST_F(FichierCS, UnFichierLuPourSaSeuleVersionEstRefuseSansEtreTouche) {
  // TWinFormatterKIV10: signature, then the version's low bytes in 32-bit
  // values at offsets 276 to 291.
  std::string o(400, '\x11');
  o[0] = '\xED';
  o[1] = '\xBD';
  const uint32_t v[4] = {24, 0, 5, 1};
  std::memcpy(o.data() + 276, v, sizeof v);
  Ecrire("ecole.kiv", o);
  TCoteCS b(0, 0, false);
  IPtr<IErreur> e;
  std::string LTexte;
  try {
    b.Net->LireBaseDepuisFichiers(Fichier(), {}, e, nullptr, nullptr, {}, nullptr);
    ADD_FAILURE() << "ouverte";
  } catch (const EExceptionNet& x) {
    LTexte = essai::MessagesResultat(x.GetResultat());
  }
  EXPECT_THAT(LTexte, HasSubstr("Fichier invalide"));
  EXPECT_FALSE(b.Net->EstChargee());
  EXPECT_EQ(Lire("ecole.kiv"), o);
}

// --- The moment hook.

TEST(NetBaseClientServeurSco, LaFinDeLectureSynchroniseLesCopies) {
  auto LGestion = Nouveau<TGestionUtilisateursCS>();
  TInscriptionExtensions LInscription(IGestionBaseUtilisateurs::IID,
                                      IPtr<IInterface>(LGestion.get()));
  TCoteCS b;
  IPtr<IErreur> e;
  b.Net->SurEvenement(evt_FinLectureBase, e);
  EXPECT_FALSE(e);
  EXPECT_EQ(b.Appels.Liste, std::vector<std::string>{"Synchroniser 1"});
  b.Appels.EchecSynchro = true;
  b.Net->SurEvenement(evt_FinLectureBase, e);
  EXPECT_EQ(Message(e), "Problème synchro CopieUtilisateur/GroupeUtilisateur");
  // Other moments do nothing.
  b.Appels.Liste.clear();
  b.Net->SurEvenement(evt_FinEnregistrer, e);
  EXPECT_FALSE(e);
  EXPECT_TRUE(b.Appels.Liste.empty());
}

// The grading-client password of the initial teacher: read from its login.
class MotDePasseCS : public ::testing::Test {
 protected:
  MotDePasseCS() { LGestion->MotDePasseSuperviseur(u"Secret-Superviseur-42"); }
  // The initial teacher with a grading-client login of that password.
  void ProfesseurInitial(TCoteCS& b, UStringView AMotDePasse) {
    TypeAuthentifiant a;
    b.Sco->XiAuthentifiant()->ValeursParDefaut(a);
    a.GenreAuthentifiant = GAut_Tulvanex;
    a.MotDePasse.SetEnClair(AMotDePasse);
    const uint32_t LLogin = b.Sco->XiAuthentifiant()->CreerArticle(a);
    // Written without the table's reference checks (its references name
    // nothing in this base).
    TypeProfesseur p;
    b.Sco->XiProfesseur()->ValeursParDefaut(p);
    p.Ident = 100001;
    p.OrigineCreation = OCPr_Vide;
    p.NumeroAuthentifiantTulvanex = LLogin;
    b.Sco->XiProfesseur()->SetNumeroProfesseurVide(b.Sco->XiProfesseur()->DoCreer(&p));
  }
  IPtr<TGestionUtilisateursCS> LGestion = Nouveau<TGestionUtilisateursCS>();
  TInscriptionExtensions LInscription{IGestionBaseUtilisateurs::IID,
                                      IPtr<IInterface>(LGestion.get())};
};

TEST_F(MotDePasseCS, AvantEcritureLeMotDePasseSuitCeluiDuSuperviseur) {
  struct Cas {
    const char* Nom;
    const char16_t* MotDePasseProfesseur;
    uint32_t Etats;
    int32_t Proprietaire;
    bool Modifie;
  };
  const uint32_t KBit = 1;
  for (const Cas& c :
       {Cas{"différent", u"ancien", 0, 0, true}, Cas{"égal", u"Secret-Superviseur-42", 0, 0, false},
        Cas{"préfixe", u"Secret-Superviseur-4", 0, 0, true},
        Cas{"propriétaire", u"ancien", 0, 3, false},
        Cas{"base minimale (7)", u"ancien", KBit << EtatsNetBase::BaseMinimale, 0, false},
        Cas{"lecture de flux (11)", u"ancien", KBit << EtatsNetBase::LectureFlux, 0, false},
        Cas{"état 18", u"ancien", KBit << EtatsNetBase::EcritureSansFinSession, 0, false}}) {
    SCOPED_TRACE(c.Nom);
    TCoteCS b(c.Etats, c.Proprietaire);
    ProfesseurInitial(b, c.MotDePasseProfesseur);
    IPtr<IErreur> e;
    b.Net->SurEvenement(evt_AvantEcritureBase, e);
    EXPECT_FALSE(e);
    const uint32_t LProfesseur = b.Sco->XiProfesseur()->NumeroProfesseurVide();
    EXPECT_EQ(b.Appels.Liste,
              c.Modifie ? std::vector<std::string>{"ModifierMotDePasseTulvanex " +
                                                   std::to_string(LProfesseur) + " visible"}
                        : std::vector<std::string>{});
    if (c.Modifie) {
      EXPECT_EQ(b.Appels.DernierMotDePasse.GetEnClair(), u"Secret-Superviseur-42");
    }
  }
}

// A failing service is swallowed and journalled by its kind only: neither
// password reaches the journal, though the service quoted one.
TEST_F(MotDePasseCS, UnEchecEstJournaliseSansLeMotDePasse) {
  TCoteCS b;
  ProfesseurInitial(b, u"Ancien-Mot-99");
  b.Appels.EchecMotDePasse = true;
  IPtr<IErreur> e;
  b.Net->SurEvenement(evt_AvantEcritureBase, e);
  EXPECT_FALSE(e);
  ASSERT_EQ(b.Journal->Evenements.size(), 1u);
  const std::string LJournal = VersUtf8(b.Journal->Evenements[0]);
  EXPECT_THAT(LJournal, HasSubstr("Mot de passe du professeur initial"));
  EXPECT_THAT(LJournal, Not(HasSubstr("Secret-Superviseur")));
  EXPECT_THAT(LJournal, Not(HasSubstr("Ancien-Mot")));
}

TEST(NetBaseClientServeurSco, SansBaseUtilisateursLeCrochetNeFaitRien) {
  TCoteCS b;
  IPtr<IErreur> e;
  b.Net->SurEvenement(evt_FinLectureBase, e);
  b.Net->SurEvenement(evt_AvantEcritureBase, e);
  EXPECT_FALSE(e);
  EXPECT_TRUE(b.Appels.Liste.empty());
}

// --- History.

TEST(NetBaseClientServeurSco, HistoriqueDesCreationsEtConversions) {
  struct Cas {
    const char* Nom;
    TypeVersion Fichier;
    bool Creation;
    std::vector<TypeInfoBaseOperation> Attendu;
  };
  for (const Cas& c : {Cas{"création", KProgramme, true, {IBO_Creation}},
                       Cas{"fichier plus ancien", {23, 2, 0, 1}, false, {IBO_Conversion}},
                       Cas{"même version à trois nombres", {24, 0, 5, 2}, false, {}},
                       Cas{"fichier courant", KProgramme, false, {}}}) {
    SCOPED_TRACE(c.Nom);
    TCoteCS b;
    b.Net->SetVersion(KProgramme, false);
    if (c.Creation) b.Net->AjouterEtat(EtatsNetBase::Creation);
    EXPECT_TRUE(b.Net->ApresOuvertureBase(c.Fichier));
    std::vector<TypeInfoBaseOperation> LOperations;
    for (const TypeInformationBase& i : b.Appels.Informations) LOperations.push_back(i.Operation);
    EXPECT_EQ(LOperations, c.Attendu);
    if (!c.Attendu.empty() && c.Attendu[0] == IBO_Conversion) {
      const TypeInformationBase& i = b.Appels.Informations[0];
      EXPECT_EQ(i.ResultatOperation, IBR_Ok);
      EXPECT_TRUE(i.ComplementInfo.empty());
      EXPECT_EQ(i.BaseInfo, (TypeInfoBaseVersion{23, 2, 0, 1}));
    }
  }
}

// A base created on disk records its creation once, through the event of
// the end of its read.
TEST_F(FichierCS, UneBaseCreeeEnregistreSaCreation) {
  TCoteCS b;
  IPtr<IErreur> e;
  b.Net->TerminerLecture(nullptr, false, e);
  b.Net->CreerBase(Fichier(), {}, e, {}, nullptr);
  ASSERT_FALSE(e) << essai::MessagesResultat(e);
  ASSERT_EQ(b.Appels.Informations.size(), 1u);
  EXPECT_EQ(b.Appels.Informations[0].Operation, IBO_Creation);
}

// --- Transactions.

TEST(NetBaseClientServeurSco, LesEnregistrementsDUneTransactionDansLOrdre) {
  struct Cas {
    bool Tmp;
    bool Trace;
    bool AvecTrace;
  };
  for (const Cas& c : {Cas{false, false, false}, Cas{true, false, false}, Cas{false, true, false},
                       Cas{true, true, true}}) {
    SCOPED_TRACE(std::to_string(c.Tmp) + std::to_string(c.Trace));
    TypeOptionsNebrix o = OptionsNebrix();
    o.wexo.tmp = c.Tmp;
    TOptionsNebrixTemporaires LOptions(o);
    essai::TReglageTemporaire<bool> LInterrupteur(OptionsLibrairies().trace.actif, c.Trace);
    TTracesCalculateur& t = TracesCalculateur();
    const TypeTracesCalculateur LAvant = t.TracesActives;
    t.TracesActives =
        c.Trace ? TypeTracesCalculateur{tcPoserCoursCourant} : TypeTracesCalculateur{};
    TCoteCS b;
    std::vector<std::string> LTypes;
    {
      auto r = b.Net->CreerInfosRollback(false);
      ASSERT_FALSE(r.empty());
      auto* LServi = dynamic_cast<TInfosRollbackNiveauServi*>(r[0].get());
      ASSERT_NE(LServi, nullptr);
      for (const TInfosTransactionSupplementaire* x : LServi->Enregistrements())
        LTypes.push_back(typeid(*x).name());
      for (size_t i = 1; i < r.size(); ++i) {
        const TInfosTransactionSupplementaire& x = *r[i];
        LTypes.push_back(typeid(x).name());
      }
    }
    t.TracesActives = LAvant;
    std::vector<std::string> LAttendus;
    for (const char* n : {typeid(TInfosRollbackChampsCalcules).name(),
                          typeid(TInfosRollbackCachePartiesLiees).name(),
                          typeid(TInfosRollbackCacheOccupation).name(),
                          typeid(TInfosRollbackCacheRessourceOccupation).name(),
                          typeid(TInfosRollbackGestionViolations).name()})
      LAttendus.emplace_back(n);
    if (TCachePoidsCours::DeLaBase(*b.Sco))
      LAttendus.emplace_back(typeid(TInfosRollbackCachePoidsCours).name());
    if (c.AvecTrace) LAttendus.emplace_back(typeid(TInfosRollbackTrace).name());
    EXPECT_EQ(LTypes, LAttendus);
  }
}

// A transaction carries them; its rollback marks the weeks without worked
// day to be computed again, its commit leaves them cached.
TEST(NetBaseClientServeurSco, LeRollbackInvalideLesSemainesChomees) {
  for (bool LRollback : {true, false}) {
    SCOPED_TRACE(LRollback);
    TCoteCS b;
    TRequetesDomaines* d = b.Sco->RequetesDomaines();
    ASSERT_NE(d, nullptr);
    d->DomaineSemainesChomees();
    IPtr<ITransactionBase> t = b.Net->CreerTransaction(false);
    ASSERT_TRUE(t);
    TInfosRollbackNiveauServi* LServi = TInfosRollbackNiveauServi::De(*t);
    ASSERT_NE(LServi, nullptr);
    EXPECT_NE(LServi->Enregistrement(u"TInfosRollbackChampsCalcules"), nullptr);
    EXPECT_NE(LServi->Enregistrement(u"TInfosRollbackGestionViolations"), nullptr);
    if (LRollback)
      t->Rollback();
    else
      t->Commit();
    // Whether the cache was still valid.
    EXPECT_EQ(d->InvaliderDomaineSemainesChomees(), !LRollback);
  }
}

// A level's records are kept by the base when it closes and taken by the
// next level (the last given back first); a nested level has a set of its own.
TEST(NetBaseClientServeurSco, UnNiveauFermeLaisseSesEnregistrementsAuSuivant) {
  TCoteCS b;
  const auto Enregistrements = [](ITransactionBase& t) {
    TInfosRollbackNiveauServi* s = TInfosRollbackNiveauServi::De(t);
    return s ? s->Enregistrements() : std::vector<TInfosTransactionSupplementaire*>{};
  };
  IPtr<ITransactionBase> LExterieur = b.Net->CreerTransaction(false);
  ASSERT_TRUE(LExterieur);
  const std::vector<TInfosTransactionSupplementaire*> LA = Enregistrements(*LExterieur);
  ASSERT_FALSE(LA.empty());
  std::vector<TInfosTransactionSupplementaire*> LB;
  for (bool LValider : {true, false, true}) {
    SCOPED_TRACE(LValider);
    IPtr<ITransactionBase> t = b.Net->CreerTransaction(false);
    const std::vector<TInfosTransactionSupplementaire*> e = Enregistrements(*t);
    EXPECT_NE(e, LA);
    if (LB.empty()) {
      LB = e;
    } else {
      EXPECT_EQ(e, LB);
    }
    if (LValider)
      t->Commit();
    else
      t->Rollback();
  }
  LExterieur->Rollback();
  IPtr<ITransactionBase> t = b.Net->CreerTransaction(false);
  EXPECT_EQ(Enregistrements(*t), LA);
  t->Commit();
}

// A counter whose rollback records tell how often they are applied.
class TCompteurApplicationsCS : public TGestionCompteurVerrouillage {
 public:
  explicit TCompteurApplicationsCS(int32_t* AApplications) : FApplications(AApplications) {}
  std::unique_ptr<TInfosTransactionSupplementaire> CreateInfosRollback() override {
    struct TInfos : TInfosRollbackCompteurVerrouillageSimple {
      TInfos(TGestionCompteurVerrouillage* c, int32_t* n)
          : TInfosRollbackCompteurVerrouillageSimple(c), N(n) {}
      void Rollback(bool s) override {
        ++*N;
        TInfosRollbackCompteurVerrouillageSimple::Rollback(s);
      }
      int32_t* N;
    };
    return std::make_unique<TInfos>(this, FApplications);
  }

 private:
  int32_t* FApplications;
};

// Each level of a transaction puts the lock counters and the waiting weeks
// back as they were when it opened, its records applied once per rollback.
TEST(NetBaseClientServeurSco, UnNiveauAnnuleRemetLesVerrousUneFois) {
  struct Cas {
    const char* Nom;
    bool InterieurAnnule;
    bool ExterieurAnnule;
    int32_t CompactageApresInterieur, CompactageFinal;
    int32_t ApplicationsApresInterieur, ApplicationsFinales;
  };
  // Raised by 1 before, 2 in the outer level, 4 in the inner one.
  for (const Cas& c : {Cas{"inner rolled back, outer committed", true, false, 3, 3, 1, 1},
                       Cas{"inner committed, outer rolled back", false, true, 7, 1, 0, 1},
                       Cas{"both rolled back", true, true, 3, 1, 1, 2}}) {
    SCOPED_TRACE(c.Nom);
    TCoteCS b;
    ASSERT_EQ(b.Sco->GetCompteursVerrouillages(), nullptr);
    int32_t LApplications = 0;
    TCompteursVerrouillagesNebrix* v = CreerNonCompte<TCompteursVerrouillagesNebrix>(
        &*b.Sco, std::make_unique<TCompteurApplicationsCS>(&LApplications),
        std::make_unique<TGestionCompteurVerrouillage>());
    ASSERT_EQ(b.Sco->GetCompteursVerrouillages(), v);
    const auto Semaine = [](int32_t s) {
      TypeDomaine d;
      d.AjouterIntervalle(s, s);
      return d;
    };
    const auto Lever = [&](int32_t n) {
      v->PourCompactageCours()->IncCompteur(n, 0);
      v->PourMajAnnulations()->IncCompteur(n, 0);
      v->AjouterDomaineMajAnnulations(Semaine(n));
    };
    Lever(1);
    IPtr<ITransactionBase> LExterieur = b.Net->CreerTransaction(false);
    ASSERT_TRUE(LExterieur);
    Lever(2);
    {
      IPtr<ITransactionBase> LInterieur = b.Net->CreerTransaction(false);
      ASSERT_TRUE(LInterieur);
      Lever(4);
      if (c.InterieurAnnule)
        LInterieur->Rollback();
      else
        LInterieur->Commit();
    }
    EXPECT_EQ(v->PourCompactageCours()->Compteur(), c.CompactageApresInterieur);
    EXPECT_EQ(v->PourMajAnnulations()->Compteur(), c.CompactageApresInterieur);
    EXPECT_EQ(v->DomaineMajAnnulations().Contient(4), !c.InterieurAnnule);
    EXPECT_EQ(LApplications, c.ApplicationsApresInterieur);
    if (c.ExterieurAnnule)
      LExterieur->Rollback();
    else
      LExterieur->Commit();
    EXPECT_EQ(v->PourCompactageCours()->Compteur(), c.CompactageFinal);
    EXPECT_EQ(v->PourMajAnnulations()->Compteur(), c.CompactageFinal);
    EXPECT_TRUE(v->DomaineMajAnnulations().Contient(1));
    EXPECT_EQ(v->DomaineMajAnnulations().Contient(2), !c.ExterieurAnnule);
    EXPECT_EQ(LApplications, c.ApplicationsFinales);
  }
}

// --- The school's identifier.

class ConfigurationCS : public TObjetInterfacable, public virtual IConfigurationFichierExterne {
 public:
  TS_CLASSE(ConfigurationCS, TObjetInterfacable)
  TS_INTERFACES(IConfigurationFichierExterne)
  ConfigurationCS() : TObjetInterfacable(true) {}
  TInfosGenreFichierExterne* InfosGenre(uint32_t) override { return nullptr; }
  TAssociationCardinalObjet* InfosGenres() override { return nullptr; }
  void Initialiser(const UString& ARepertoire) override { FRepertoire = ARepertoire; }
  UString RepertoireTransaction() override { return FRepertoire; }

 private:
  UString FRepertoire;
};

class InstanciateurConfigurationCS : public TObjetInterfacable,
                                     public virtual IInstanciateurConfigurationFichierExterne {
 public:
  TS_CLASSE(InstanciateurConfigurationCS, TObjetInterfacable)
  TS_INTERFACES(IInstanciateurConfigurationFichierExterne)
  InstanciateurConfigurationCS() : TObjetInterfacable(true) {}
  IPtr<IConfigurationFichierExterne> Instancier() override { return Nouveau<ConfigurationCS>(); }
};

// With option bit 9 the external-files table keeps its folder.
TEST(NetBaseClientServeurSco, LIdentificateurDeplaceLesFichiersExternes) {
  for (const bool LBit9 : {false, true}) {
    SCOPED_TRACE(LBit9);
    TCoteCS b(LBit9 ? 1u << EtatsNetBase::CopieDeTravail : 0u);
    TXiFichierExterne* t = b.Sco->XiFichierExterne();
    t->SetInstanciateur(Nouveau<InstanciateurConfigurationCS>());
    b.Net->SetChemin(u"/srv/bases/ecole.kiv", true);
    t->DefinirRepertoireBase(u"/ailleurs");
    b.Sco->ParametresPropriete()->SetIdentificateurBase(
        b.Sco->ParametresPropriete()->GetIdentificateurBase() + 1);
    UString LRepertoire;
    t->GetRepertoireTransaction(LRepertoire);
    EXPECT_EQ(LRepertoire,
              LBit9 ? UString(u"/ailleurs") : TPath::ExtractFilePath(u"/srv/bases/ecole.kiv"));
  }
}

}  // namespace test_net_base_client_serveur_sco
}  // namespace tessaron
