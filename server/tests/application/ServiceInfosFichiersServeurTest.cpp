// The server files information services: deletions and identity-card scans
// kept to the server's folders (escapes by "..", "\", links and absolute
// paths refused, nothing lost), the cards of base files and of the base in
// a ".zip", the actions forwarded to the pilot, and the rights each method
// declares as a remote caller meets them.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "essais/CanalDroitsEssai.h"
#include "essais/InterlocuteurBoucle.h"
#include "foundation/noyau/Exceptions.h"
#include "invocation/Interlocuteur.h"
#include "invocation/NetInvocateurService.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "school/base/I_PilotageServeur.h"
#include "school/files/tests/ArchiveBaseEssai.h"
#include "school/files/tests/BaseAuxiliaireEssai.h"
#include "school/model/settings/GestionnaireRepertoires.h"
#include "server/ImplServiceInfosFichiersServeur.h"

namespace tessaron {
namespace test_service_infos_fichiers {
namespace {

namespace fs = std::filesystem;

// The folders manager: a code's folder from a table.
class TRepertoiresSif : public TObjetInterfacable, public virtual IGestionnaireRepertoire {
 public:
  TS_CLASSE(TRepertoiresSif, TObjetInterfacable)
  TS_INTERFACES(IGestionnaireRepertoire)
  TRepertoiresSif() : TObjetInterfacable(true) {}
  void DefinirRepertoire(const UString&, const UString&, const UString&, bool) override {}
  void SupprimerRepertoire(const UString&) override {}
  // An unknown code gives an empty path, not an error, so the only folders this manager knows are
  // those a test puts in Dossiers. The overrides with empty bodies leave their output parameters
  // as the caller passed them.
  void GetRepertoire(const UString& ACode, UString& AChemin) override {
    auto it = Dossiers.find(ACode);
    AChemin = it == Dossiers.end() ? UString() : it->second;
  }
  void GetCodeCategorie(const UString&, UString&) override {}
  void ExtraireCode(const UString&, UString&) override {}
  void RemplacerCodeParChemin(const UString&, UString&) override {}
  void RemplacerCheminParCode(const UString&, UString&) override {}
  void ListerBases(const std::vector<UString>&, UString&) override {}
  void ChargerRepertoires() override {}
  std::map<UString, UString> Dossiers;
};

// The pilot: records the calls, answers Reponse.
class TPiloteSif : public TObjetInterfacable, public virtual IPilotageServeur {
 public:
  TS_CLASSE(TPiloteSif, TObjetInterfacable)
  TS_INTERFACES(IPilotageServeur)
  TPiloteSif() : TObjetInterfacable(true) {}
  // Records the two names and drops the third argument. An empty ASous still leaves its separator:
  // "/a.kiv" with "" is recorded as "changer /a.kiv " with a trailing space, which the expected
  // lists must carry.
  bool ChangerDeBase(const UString& ACharger, const UString& ASous,
                     TypesActionAFaireAvant) override {
    Appels.push_back(u"changer " + ACharger + u" " + ASous);
    return Reponse;
  }
  // Keeps the grid as received, so that a test can compare it with the one it sent through the
  // service.
  bool CreerBase(const UString& ANom, const TypeParametresGrilleNouvelleBase& AGrille) override {
    Appels.push_back(u"créer " + ANom);
    Grille = AGrille;
    return Reponse;
  }
  void ArchiverManuellement() override { Appels.push_back(u"archiver"); }
  bool Reponse = true;
  std::vector<UString> Appels;
  TypeParametresGrilleNouvelleBase Grille;
};

// Runs the action and returns the message of the Exception it throws. An exception of an unrelated
// type is not caught here and fails the test by itself.
UString MessageLeve(const std::function<void()>& AAction) {
  try {
    AAction();
  } catch (const Exception& e) {
    return e.Message();
  }
  // A text of its own for "nothing thrown", so that an exception with an empty message is not
  // taken for a success.
  return u"(rien)";
}

// Runs the service over real folders in the test directory. Two of them are declared to the
// folders manager and so belong to the server; the third is a neighbour that must stay out of
// reach.
class InfosFichiersServeur : public essai::BaseAuxiliaireEssai {
 protected:
  void SetUp() override {
    BaseAuxiliaireEssai::SetUp();
    // "dehors" is created beside the others but gets no code below: it is the outside folder of
    // the refused cases. "sauv/sous" creates "sauv" on the way.
    for (const char* d : {"bases", "sauv/sous", "dehors"}) fs::create_directories(Chemin(d));
    Repertoires->Dossiers[u"BASECOURANTE"] = CheminU("bases");
    Repertoires->Dossiers[u"SAUVEGARDE"] = CheminU("sauv");
    FInscriptions.Ajouter(IGestionnaireRepertoire::IID, IPtr<IInterface>(Repertoires));
    Service = CreerServiceInfosFichiersServeur(&Liste, IPtr<IInstanciateurBase>(FInstanciateur));
  }
  void TearDown() override {
    // The service reference goes before the list it was created in is emptied, and both before the
    // base fixture takes down what the service was given.
    Service = nullptr;
    Liste.Vider();
    BaseAuxiliaireEssai::TearDown();
  }

  // The four parallel output arrays of one scan: position i of each describes the same base found.
  struct TCartes {
    std::vector<UString> Cartes, Noms;
    std::vector<int32_t> Index;
    std::vector<double> Dates;
  };
  // The flags come as an initializer_list because std::vector<bool> packs its bits and cannot be
  // viewed as a span of bool. The list's array lives until the end of the calling expression, so
  // the span stays valid during the call.
  TCartes Cartes(const std::vector<UString>& AMasques, const std::vector<UString>& ANoms,
                 std::initializer_list<bool> ASous) {
    TCartes r;
    Service->CarteIdentiteBases(AMasques, ANoms, std::span<const bool>(ASous.begin(), ASous.size()),
                                r.Cartes, r.Index, r.Noms, r.Dates);
    // Checked at every scan, including those that find nothing: the arrays must keep the same
    // length, or an index would no longer describe one base.
    EXPECT_EQ(r.Cartes.size(), r.Noms.size());
    EXPECT_EQ(r.Index.size(), r.Noms.size());
    EXPECT_EQ(r.Dates.size(), r.Noms.size());
    return r;
  }

  IPtr<TRepertoiresSif> Repertoires = Nouveau<TRepertoiresSif>();
  // Declared before Service, so if TearDown did not run to its end the service reference would
  // still be destroyed before the list.
  TListeProxiesServicesInvocables Liste;
  IPtr<IServiceInfosFichiersServeur> Service;
};

TEST_F(InfosFichiersServeur, SupprimerFichierSeulementDansLesDossiersDuServeur) {
  Ecrire("dehors/x.kiv", "x");
  Ecrire("sauv/a.kiv", "a");
  Ecrire("sauv/sous/b.kiv", "b");
  // A relative link target is resolved from the folder holding the link: "../dehors" seen from
  // "sauv" is the outside folder. The path "sauv/lien/x.kiv" therefore looks inside by its text
  // but leads outside.
  fs::create_directory_symlink("../dehors", Chemin("sauv/lien"));
  fs::create_symlink(Chemin("dehors/x.kiv"), Chemin("sauv/lienx.kiv"));
  const std::string d = Chemin();
  // Disparu is the file that must be gone after an accepted deletion; it is null for a refusal,
  // where it is not read.
  struct TCas {
    const char* Nom;
    std::string Chemin;
    bool Accepte;
    const char* Disparu;
  };
  // The cases share one set of files and run in order, so each accepted case has a file of its own
  // to delete. Refusals are decided on the resolved place: "sauv\..\dehors\x.kiv" reads as
  // "sauv/../dehors/x.kiv", which is "dehors/x.kiv", and "sauv/sous/.." comes back to "sauv"
  // itself.
  for (const TCas& c : {
           TCas{"in the backups", d + "/sauv/a.kiv", true, "sauv/a.kiv"},
           TCas{"sub-folder, \\ read as /", d + "/sauv\\sous\\b.kiv", true, "sauv/sous/b.kiv"},
           TCas{"a link is removed, not its target", d + "/sauv/lienx.kiv", true, "sauv/lienx.kiv"},
           TCas{"outside", d + "/dehors/x.kiv", false, nullptr},
           TCas{"out by ..", d + "/sauv/../dehors/x.kiv", false, nullptr},
           TCas{"out by ..\\", d + "/sauv\\..\\dehors\\x.kiv", false, nullptr},
           TCas{"out through a folder link", d + "/sauv/lien/x.kiv", false, nullptr},
           TCas{"root", "/", false, nullptr},
           TCas{"C:\\", "C:\\", false, nullptr},
           TCas{"bare name", "a.kiv", false, nullptr},
           TCas{"relative with folder", "sauv/a.kiv", false, nullptr},
           TCas{"a folder", d + "/sauv/sous", false, nullptr},
           TCas{"the folder itself by ..", d + "/sauv/sous/..", false, nullptr},
       }) {
    SCOPED_TRACE(c.Nom);
    const UString m = MessageLeve([&] { Service->SupprimerFichier(DepuisUtf8(c.Chemin)); });
    if (c.Accepte) {
      EXPECT_EQ(m, u"(rien)") << VersUtf8(m);
      EXPECT_FALSE(Existe(c.Disparu));
    } else {
      // Each refusal gives the same message, whether the path is outside, relative or a folder;
      // the caller is not told which rule applied.
      EXPECT_EQ(m, u"Action refusée par le serveur");
    }
  }
  // Read after all the cases: removing "lienx.kiv" took away the link alone, and none of the
  // escapes reached the target.
  EXPECT_EQ(Lire("dehors/x.kiv"), "x");
  // By now "sous" is empty, since its only file was deleted above. A plain filesystem remove would
  // succeed on an empty folder, so its presence shows that the folder cases were really refused.
  EXPECT_TRUE(fs::is_directory(Chemin("sauv/sous")));
}

TEST_F(InfosFichiersServeur, CartesDesBasesEtDesArchives) {
  EcrireBase("bases/Lycee.kiv", 1);
  EcrireBase("dehors/Secret.kiv", 2);
  Ecrire("bases/notes.txt", "pas une base");
  // The archive holds a text file before the base, so the base has to be looked for among the
  // entries and not taken as the first one. Its content is read from the file written above, which
  // must therefore exist already.
  essai::EcrireArchiveBase(Chemin("sauv/sous/copie.zip"),
                           {{"lisez.txt", "l", 0}, {"Lycee.kiv", Lire("bases/Lycee.kiv"), 0}});
  fs::create_symlink(Chemin("dehors/Secret.kiv"), Chemin("bases/secret.kiv"));
  fs::create_directory_symlink("../dehors", Chemin("sauv/lien"));
  const UString d = CheminU();

  // A base file by its name without case; the base in the archive.
  TCartes r =
      Cartes({d + u"/bases/*.kiv", d + u"/sauv/sous/*.zip"}, {u"LYCEE", u""}, {false, false});
  // The results follow the order of the masks. "LYCEE" filters the first mask by base name, while
  // the empty name of the second accepts whatever base is found. For an archive the name returned
  // is that of the ".zip", not of the base inside.
  ASSERT_EQ(r.Noms, (std::vector<UString>{d + u"/bases/Lycee.kiv", d + u"/sauv/sous/copie.zip"}));
  EXPECT_EQ(r.Index, (std::vector<int32_t>{0, 1}));
  // Both cards carry the name "Lycee", though the second file is called "copie.zip": the card
  // describes the base read inside the archive.
  for (const UString& c : r.Cartes)
    EXPECT_NE(c.find(u"<NOMBASEORIGINAL>Lycee</NOMBASEORIGINAL>"), UString::npos);
  for (double x : r.Dates) EXPECT_GT(x, 0);

  // Another name finds nothing; sub-folders only with S (the link leading
  // out is not followed); a folder without sub-folder finds nothing.
  EXPECT_TRUE(Cartes({d + u"/bases/*.kiv"}, {u"Autre"}, {false}).Noms.empty());
  // The mask is a folder with no file pattern. Following "sauv/lien" would add "Secret.kiv" to the
  // list, so the exact comparison also proves that the link was left alone.
  EXPECT_EQ(Cartes({d + u"/sauv/"}, {u""}, {true}).Noms,
            (std::vector<UString>{d + u"/sauv/sous/copie.zip"}));
  // "Lycee.kiv" lies directly in "bases" and is still not returned: with the flag set, the scan
  // covers the sub-folders and not the folder itself.
  EXPECT_TRUE(Cartes({d + u"/bases/*.kiv"}, {u""}, {true}).Noms.empty());
  // Empty mask and no last opened bases: four empty arrays.
  EXPECT_TRUE(Cartes({u""}, {u""}, {false}).Noms.empty());
  // A scan outside the server's folders.
  for (const UString& m :
       {d + u"/dehors/*.kiv", d + u"/bases/../dehors/*.kiv", d + u"/sauv/lien/*.kiv"})
    EXPECT_EQ(MessageLeve([&] { Cartes({m}, {u""}, {false}); }), u"Action refusée par le serveur")
        << VersUtf8(m);
}

TEST_F(InfosFichiersServeur, ActionsTransmisesAuPilote) {
  // Without a pilot.
  EXPECT_EQ(MessageLeve([&] { Service->ChangerBaseServeurEnService(u"/a.kiv", u"", 0); }),
            u"Action refusée par le serveur");
  // Called outside MessageLeve, so an exception would fail the test: without a pilot, archiving
  // does nothing and says nothing, unlike the change of base.
  Service->ArchiverManuellement();

  auto p = Nouveau<TPiloteSif>();
  // Registered after SetUp has created the service, so the service has to look for the pilot at
  // the time of the call and not keep what it found at its creation.
  FInscriptions.Ajouter(IPilotageServeur::IID, IPtr<IInterface>(p));
  TypeParametresGrilleNouvelleBase g;
  g.InitSelonPays();
  Service->ChangerBaseServeurEnService(u"/a.kiv", u"b.kiv", 0);
  // The grid is converted to the form the service transmits and converted back before the pilot.
  // The two fields compared below show that the round trip keeps its values.
  Service->CreerEtChargerBaseVideServeurEnService(u"n.kiv", GrilleTransmise(g));
  Service->ArchiverManuellement();
  EXPECT_EQ(p->Appels,
            (std::vector<UString>{u"changer /a.kiv b.kiv", u"créer n.kiv", u"archiver"}));
  EXPECT_EQ(p->Grille.JoursOuvres, g.JoursOuvres);
  EXPECT_EQ(p->Grille.SequencesParJour, g.SequencesParJour);
  // From here the pilot receives the calls but answers false, which the service must turn into the
  // same refusal as a missing pilot.
  p->Reponse = false;
  EXPECT_EQ(MessageLeve([&] { Service->ChangerBaseServeurEnService(u"/a.kiv", u"", 0); }),
            u"Action refusée par le serveur");
  EXPECT_EQ(MessageLeve([&] { Service->CreerEtChargerBaseVideServeurEnService(u"n.kiv", {}); }),
            u"Action refusée par le serveur");
}

TEST_F(InfosFichiersServeur, SansBaseChargee) {
  // Both texts start non-empty, so the empty results prove that the service cleared them and did
  // not simply leave them alone.
  UString n = u"x", c = u"x";
  Service->NomCompletBaseEnMemoire(n);
  Service->CarteIdentiteBaseEnMemoire(c);
  EXPECT_EQ(n, u"");
  EXPECT_EQ(c, u"");
  const TypeFichiersAnnexesArchives a{FAA_DocumentsJoints, FAA_QCM, FAA_Photos};
  // With no base to narrow the choice, the set comes back exactly as it was given.
  EXPECT_EQ(Service->FichiersAnnexesArchivesPertinentsBaseEnMemoire(a), a);
}

// Each method called remotely: the right it declares, and a refused call
// changes nothing.
TEST_F(InfosFichiersServeur, DroitsDesAppelsDistants) {
  // Server and client are two peers linked in this process, each needing the other's pointer.
  // Calls on the client's proxy thus go through the invocation layer and its check of rights,
  // which the fixture's direct Service does not.
  auto Serveur = Nouveau<TInterlocuteurBoucle>(0);
  auto Client = Nouveau<TInterlocuteurBoucle>(1);
  Serveur->Relier(Client.get());
  Client->Relier(Serveur.get());
  // This channel refuses the administrator right named here and lets the others pass, recording in
  // Droits each right it is asked for.
  auto Canal =
      Nouveau<essai::TCanalDroitsEssai>(true, std::vector<UString>{u"AdministrateurOuSuperviseur"});
  Serveur->SetAutorisationInvocation(Canal);
  // A second instance of the service, created in the server peer's own list, where the remote
  // calls arrive; the fixture's list is not used by them.
  CreerServiceInfosFichiersServeur(Serveur->GetListeProxies(),
                                   IPtr<IInstanciateurBase>(FInstanciateur));
  auto LProxy = Nouveau<TProxyGeneriqueServiceInvocable>(
      InfoServiceInvocable<IServiceInfosFichiersServeur>(), false, KTousTypesDeClient);
  LProxy->SetInvocateurService(
      Nouveau<TNetInvocateurService>(Client, 1, KIdentifiantListeProxiesPropre));
  IPtr<IServiceInfosFichiersServeur> s = As<IServiceInfosFichiersServeur>(LProxy);
  // Present so that a call passing the check by mistake would leave a trace in Appels; without a
  // pilot the refusals could come from its absence.
  auto p = Nouveau<TPiloteSif>();
  FInscriptions.Ajouter(IPilotageServeur::IID, IPtr<IInterface>(p));
  Ecrire("sauv/a.kiv", "a");
  const UString LFichier = CheminU("sauv/a.kiv");

  struct TCas {
    const char* Nom;
    std::function<void()> Appel;
    bool Administrateur;
  };
  // Shared output variables that only make the calls possible. Their content is not checked, which
  // is why v0 can serve for two outputs of the same call.
  std::vector<UString> v0;
  std::vector<int32_t> vi;
  std::vector<double> vd;
  UString t;
  TDateTime h = 0;
  TypesExisteCptr k;
  for (const TCas& c : {
           TCas{"ExisteRepertoireOuFichier", [&] { s->ExisteRepertoireOuFichier({}, LFichier, k); },
                true},
           TCas{"SupprimerFichier", [&] { s->SupprimerFichier(LFichier); }, true},
           TCas{"DateHeureDerniereModifFichier",
                [&] { s->DateHeureDerniereModifFichier(LFichier, h); }, true},
           TCas{"CarteIdentiteBases", [&] { s->CarteIdentiteBases({}, {}, {}, v0, vi, v0, vd); },
                true},
           TCas{"NomExecutable", [&] { s->NomExecutable(t); }, true},
           TCas{"ChangerBaseServeurEnService",
                [&] { s->ChangerBaseServeurEnService(LFichier, u"", 0); }, true},
           TCas{"CreerEtChargerBaseVideServeurEnService",
                [&] { s->CreerEtChargerBaseVideServeurEnService(u"n.kiv", {}); }, true},
           TCas{"ArchiverManuellement", [&] { s->ArchiverManuellement(); }, true},
           TCas{"NomCompletBaseEnMemoire", [&] { s->NomCompletBaseEnMemoire(t); }, false},
           TCas{"CarteIdentiteBaseEnMemoire", [&] { s->CarteIdentiteBaseEnMemoire(t); }, false},
           TCas{"FichiersAnnexesArchivesPertinentsBaseEnMemoire",
                [&] { s->FichiersAnnexesArchivesPertinentsBaseEnMemoire({}); }, false},
       }) {
    SCOPED_TRACE(c.Nom);
    // Cleared for each case, so that the single entry required below belongs to this call: the
    // right is checked, and checked once.
    Canal->Droits.clear();
    const UString m = MessageLeve(c.Appel);
    ASSERT_EQ(Canal->Droits.size(), 1u);
    EXPECT_EQ(Canal->Droits[0], c.Administrateur ? u"AdministrateurOuSuperviseur" : u"Lecture");
    // The administrator methods must fail here and the reading ones must succeed. The wording of
    // the refusal is not fixed, only that an exception came back.
    if (c.Administrateur)
      EXPECT_NE(m, u"(rien)");
    else
      EXPECT_EQ(m, u"(rien)") << VersUtf8(m);
  }
  EXPECT_TRUE(p->Appels.empty());
  // The path was a valid one to delete, inside the declared backups folder, so only the check of
  // the right kept the file.
  EXPECT_EQ(Lire("sauv/a.kiv"), "a");

  // An administrator's change reaches the pilot; its refusal comes back.
  Serveur->SetAutorisationInvocation(Nouveau<essai::TCanalDroitsEssai>());
  s->ChangerBaseServeurEnService(LFichier, u"", 0);
  // The list was empty until this call, so the refused attempts above left nothing behind. The
  // final space is the separator before the empty second name.
  EXPECT_EQ(p->Appels, (std::vector<UString>{u"changer " + LFichier + u" "}));
  p->Reponse = false;
  EXPECT_EQ(MessageLeve([&] { s->ChangerBaseServeurEnService(LFichier, u"", 0); }),
            u"Action refusée par le serveur");

  // The special authorisations as the server declared them.
  IPtr<IInfoServiceInvocable> i =
      As<IAvecInfoServiceInvocable>(
          Serveur->GetListeProxies()->GetProxy(IServiceInfosFichiersServeur::IID))
          ->GetInfoServiceInvocable();
  // Both methods ask for the same right in the table above, yet their special authorisations
  // differ: the two declarations are independent and have to be kept separately.
  EXPECT_EQ(i->GetInfoMethodeDeNom(u"SupprimerFichier")->FAutorisationsSpeciales, 12u);
  EXPECT_EQ(i->GetInfoMethodeDeNom(u"DateHeureDerniereModifFichier")->FAutorisationsSpeciales, 0u);

  // The peers and the proxy refer to each other, so the links are undone by hand before the locals
  // are destroyed: first the proxy's invoker, which holds the client, then the channel, then the
  // services in the list.
  LProxy->SetInvocateurService(nullptr);
  Serveur->SetAutorisationInvocation(nullptr);
  Serveur->GetListeProxies()->Vider();
}

}  // namespace
}  // namespace test_service_infos_fichiers
}  // namespace tessaron
