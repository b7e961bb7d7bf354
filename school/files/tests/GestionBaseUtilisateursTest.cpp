// The users-base manager: every code of Charger on a fixture file (read,
// unreadable and kept aside, held by another process, created, uncreatable,
// unwritable, read-only), the writes, the streams (whole or with selection,
// merged into the installed objects, refused whole when bad) and the
// replacement by another file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "database/tests/ProcessusDetenteur.h"
#include "essais/DossierEssai.h"
#include "essais/EtatBaseUTIEssai.h"
#include "essais/InterlocuteurBoucle.h"
#include "essais/JournalEssai.h"
#include "essais/SystemeFichiersEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/I_MessageSimple.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/services/InvocateurMultiple.h"
#include "school/files/GestionBaseUtilisateurs.h"
#include "school/files/ImplInterventionBaseUtilisateursSCO.h"
#include "school/model/people/ImplInitialisationDroitBUDeSCO.h"
#include "service/base/ApplicationCommuneCorva.h"
#include "service/base/ServiceBaseUtilisateurs.h"
#include "service/base/ServiceUtilisateur.h"
#include "service/hosting/ProxiesServicesLocauxUTI.h"

namespace tessaron {
namespace gestion_base_utilisateurs_test {

using ::testing::HasSubstr;

// Every user, group, server and assignment of a users base, in Ident order.
template <class F>
void ParIdent(TXiClientServeur_* ATable, F AFaire) {
  // Idents start at 1, and a number of 0 means that no article has this Ident, for instance after
  // a deletion. Those gaps are skipped, so AFaire receives valid article numbers only.
  for (uint32_t i = 1; i <= ATable->DernierIdent(); ++i)
    if (const uint32_t n = ATable->GetNumeroParIdent(i)) AFaire(n);
}

// Two bases can hold the same data under different article numbers. This text uses Idents
// throughout, for the articles and for the references between them, so equal strings mean equal
// data in the fields it covers.
std::string Contenu(TBaseXiUTI* b) {
  std::string s;
  // A reference of 0 points to nothing and is written as 0 without asking the table for its Ident.
  auto Ident = [](TXiClientServeur_* t, uint32_t n) {
    return std::to_string(n ? t->GetIdent(n) : 0);
  };
  ParIdent(b->Utilisateurs(), [&](uint32_t n) {
    const TypeUtilisateur& r = b->Utilisateurs()->Article(n);
    s += "U" + std::to_string(r.Ident) + ":" + VersUtf8(r.LoginUtilisateur.GetEnClair()) + "," +
         VersUtf8(r.Nom) + ";";
  });
  ParIdent(b->Groupes(), [&](uint32_t n) {
    s += "G" + std::to_string(b->Groupes()->Article(n).Ident) + ":" +
         VersUtf8(b->Groupes()->Article(n).Nom) + ";";
  });
  ParIdent(b->ServeursDonnees(), [&](uint32_t n) {
    const TypeServeurDonnees& r = b->ServeursDonnees()->Article(n);
    s += "D" + std::to_string(r.Ident) + ":" + VersUtf8(r.NomSysteme) + "," +
         std::to_string(r.Etat) + ";";
  });
  // An assignment whose own Ident is 1, on server 1, for user 3 and group 4, gives "A1:D1,U3,G4;".
  // The three stored values are article numbers and go through Ident first.
  ParIdent(b->Affectations(), [&](uint32_t n) {
    const TypeAffectationUtilisateur& r = b->Affectations()->Article(n);
    s += "A" + std::to_string(r.Ident) + ":D" +
         Ident(b->ServeursDonnees(), r.NumeroServeurDonnees) + ",U" +
         Ident(b->Utilisateurs(), r.NumeroUtilisateur) + ",G" +
         Ident(b->Groupes(), r.NumeroGroupeUtilisateurs) + ";";
  });
  return s;
}

uint32_t CreerUtilisateur(TBaseXiUTI* b, const char16_t* ALogin, const char16_t* ANom) {
  TypeUtilisateur r;
  // The defaults come first because they fill the record; called later they could overwrite the
  // login and the name.
  b->Utilisateurs()->ValeursParDefaut(r);
  r.LoginUtilisateur.SetEnClair(ALogin);
  r.Nom = ANom;
  return b->Utilisateurs()->CreerArticle(r);
}

// The fixture stands in for the surroundings of a manager: the journal and the message display are
// registered as extensions, so a test can check what was logged and what would have been shown.
class GestionBaseUtilisateursTest : public essai::DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    Journal = Nouveau<essai::TJournalEssai>();
    FInscriptions.Ajouter(IAdminJournalEvenement::IID,
                          IPtr<IInterface>(static_cast<IAdminJournalEvenement*>(Journal.get())));
    // Messages go to this callback instead of a window. It keeps the text for the test and answers
    // IDYES, so that no call waits for a user.
    Pile = Nouveau<TPileGestionMessageSimple>(
        IPtr<IGestionMessageSimple>(Nouveau<TGestionMessageSimpleCallback>(
            [this](const UString& m, const UString&, int32_t) {
              Montres.push_back(VersUtf8(m));
              return IDYES;
            },
            false)));
    FInscriptions.Ajouter(IPileGestionMessageSimple::IID, Pile);
    std::filesystem::create_directories(Chemin("donnees"));
  }
  void TearDown() override {
    // The managers are dropped first, while the journal and the message stack are still
    // registered. The folder goes last, once no manager of the fixture is left with a file open in
    // it.
    Gestions.clear();
    FInscriptions.Retirer();
    DossierEssai::TearDown();
  }
  // A manager over the file ANom of the test folder, initialised.
  TGestionBaseUtilisateurs& Gestion(const std::string& ANom = "donnees/utilisateurs.profils",
                                    bool APartage = false) {
    return GestionAvec(Nouveau<TInstanciateurBaseUTI>(&Notifications, PCV_KIV, 0, APartage), ANom);
  }
  // The same through AInstanciateur.
  TGestionBaseUtilisateurs& GestionAvec(IPtr<IInstanciateurBaseUtilisateurs> AInstanciateur,
                                        const std::string& ANom = "donnees/utilisateurs.profils") {
    auto g = Nouveau<TGestionBaseUtilisateurs>(std::move(AInstanciateur), UString());
    // An empty ANom leaves the manager without a file name, which is the case of the first test.
    // The name must be set before Initialiser and before the Charger that the test calls.
    if (!ANom.empty()) g->SetNomFichier(CheminU(ANom));
    g->Initialiser();
    // The vector holds counted pointers, so the returned reference stays valid when the vector
    // grows. It lasts until TearDown, and a released manager can still be reached through it.
    Gestions.push_back(g);
    return *g;
  }
  // A users file with two users, a group, a data server and an assignment.
  void EcrireFichierEssai(const std::string& ANom = "donnees/utilisateurs.profils") {
    TGestionBaseUtilisateurs& g = Gestion(ANom);
    // The file must not exist beforehand, since CBU_Cree is required. An ASSERT here leaves this
    // helper only; the calling test goes on, with the failure recorded.
    ASSERT_EQ(g.Charger(false), CBU_Cree);
    TBaseXiUTI* b = g.GetBaseUtilisateurs();
    const uint32_t u = CreerUtilisateur(b, u"garde", u"Garde");
    CreerUtilisateur(b, u"parti", u"Parti");
    TypeGroupeUtilisateurs gr;
    b->Groupes()->ValeursParDefaut(gr);
    gr.Nom = u"Profs";
    const uint32_t n = b->Groupes()->CreerArticle(gr);
    TypeServeurDonnees s;
    b->ServeursDonnees()->ValeursParDefaut(s);
    s.NomSysteme = s.GUID = u"S1";
    const uint32_t d = b->ServeursDonnees()->CreerArticle(s);
    TypeAffectationUtilisateur a;
    // The references take the article numbers returned by CreerArticle above, not Idents.
    a.NumeroServeurDonnees = d;
    a.NumeroUtilisateur = u;
    a.NumeroGroupeUtilisateurs = n;
    b->Affectations()->CreerArticle(a);
    ASSERT_TRUE(g.Ecrire());
    // A loaded manager keeps its file open, so it lets go here; the tests then open the same file
    // from another manager, copy it or hold it from another process.
    g.Liberer();
  }
  // The search is for a fragment, so a test need not know the prefix or the variable parts of an
  // event, such as a cause.
  bool Journalise(const std::string& AFragment) const {
    for (const UString& e : Journal->Evenements)
      if (VersUtf8(e).find(AFragment) != std::string::npos) return true;
    return false;
  }
  mode_t Mode(const std::string& ANom) const {
    // The structure starts zeroed, so a path that stat cannot reach gives 0, which matches none of
    // the modes expected in these tests.
    struct stat e {};
    ::stat(Chemin(ANom).c_str(), &e);
    return e.st_mode & 0777;
  }

  // This member is declared before Gestions and so is destroyed after it: the instantiators
  // receive its address, and the managers hold those instantiators.
  TGestionnaireInvocateursMultiples Notifications;
  IPtr<essai::TJournalEssai> Journal;
  IPtr<IPileGestionMessageSimple> Pile;
  TInscriptionExtensions FInscriptions;
  std::vector<std::string> Montres;
  std::vector<IPtr<TGestionBaseUtilisateurs>> Gestions;
};

TEST_F(GestionBaseUtilisateursTest, SansNomRienNEstLuNiCree) {
  TGestionBaseUtilisateurs& g = Gestion("");
  // The name starts as "x" so that the check below proves that GetNomFichier clears the variable,
  // not that it leaves it alone.
  UString LNom = u"x";
  g.GetNomFichier(LNom);
  EXPECT_TRUE(LNom.empty());
  // A missing name is an ordinary outcome with its own code: no message is shown and the folder
  // stays empty, even with the write check asked for.
  EXPECT_EQ(g.Charger(true), CBU_SansNom);
  EXPECT_TRUE(std::filesystem::is_empty(Chemin("donnees")));
  EXPECT_TRUE(Montres.empty());
}

TEST_F(GestionBaseUtilisateursTest, FichierLuOuCree) {
  TGestionBaseUtilisateurs& g = Gestion();
  // The argument of Charger asks for a check that the file can be written. Creating a missing file
  // is not an error, so no message is expected at the end of this test.
  EXPECT_EQ(g.Charger(true), CBU_Cree);
  EXPECT_EQ(Mode("donnees/utilisateurs.profils"), 0600u);
  EXPECT_NE(g.GetBaseUtilisateurs()->Utilisateurs()->NumeroSuperviseur(), 0u);
  // The stream stays open for as long as the base is loaded. Liberer drops both, and the pointers
  // obtained from this base must not be used after it.
  EXPECT_TRUE(g.GetFluxFichier());
  g.Liberer();
  EXPECT_FALSE(g.GetBaseUtilisateurs());
  EXPECT_FALSE(g.GetFluxFichier());

  EcrireFichierEssai("donnees/autre.profils");
  TGestionBaseUtilisateurs& h = Gestion("donnees/autre.profils");
  EXPECT_EQ(h.Charger(true), CBU_Lu);
  EXPECT_THAT(Contenu(h.GetBaseUtilisateurs()), HasSubstr(":garde,Garde;"));
  EXPECT_TRUE(Montres.empty());
}

// An unreadable file does not stop the load: it is renamed out of the way and a new base takes its
// place. The 0644 set beforehand matters, because the 0600 found later on the kept file can then
// only come from the manager.
TEST_F(GestionBaseUtilisateursTest, FichierIllisibleMisDeCotePuisRemplace) {
  Ecrire("donnees/utilisateurs.profils", "ceci n'est pas un fichier profils");
  ::chmod(Chemin("donnees/utilisateurs.profils").c_str(), 0644);
  TGestionBaseUtilisateurs& g = Gestion();
  EXPECT_EQ(g.Charger(true), CBU_Remplace);
  // The text stops at the opening bracket because what follows is the cause, which depends on how
  // the read failed.
  const std::string LMessage = "Lecture de la base utilisateurs utilisateurs.profils impossible (";
  ASSERT_EQ(Montres.size(), 1u);
  EXPECT_THAT(Montres[0], HasSubstr(LMessage));
  EXPECT_TRUE(Journalise(LMessage));
  EXPECT_TRUE(Journalise("illisible est conservé sous le nom"));
  // The unreadable file is kept whole beside the new one, readable by its owner only.
  std::vector<std::string> LDeCote;
  for (const auto& e : std::filesystem::directory_iterator(Chemin("donnees")))
    if (e.path().filename().string().starts_with("utilisateurs.profils.illisible-"))
      LDeCote.push_back("donnees/" + e.path().filename().string());
  // There must be exactly one such file. The part of its name after "illisible-" is left out of
  // the check.
  ASSERT_EQ(LDeCote.size(), 1u);
  EXPECT_EQ(Lire(LDeCote[0]), "ceci n'est pas un fichier profils");
  EXPECT_EQ(Mode(LDeCote[0]), 0600u);
  g.Liberer();
  // A second manager now reads the file normally, so the replacement was really written to disk
  // and did not just exist in memory.
  EXPECT_EQ(Gestion().Charger(true), CBU_Lu);
}

// A file in use is not an unreadable one: it gets its own code, is neither set aside nor replaced,
// and its bytes stay the same.
TEST_F(GestionBaseUtilisateursTest, FichierDetenuParUnAutreProcessus) {
  EcrireFichierEssai();
  const std::string LAvant = Lire("donnees/utilisateurs.profils");
  essai::TDetenteur LDetenteur(CheminU("donnees/utilisateurs.profils"),
                               GOF_LectureEcritureExclusive);
  ASSERT_TRUE(LDetenteur.Ouvert());
  // The holder is exclusive, so asking for a shared opening does not help: both modes must end
  // with the same code. Compare the test further down where the holder is not exclusive and a
  // shared opening succeeds.
  for (bool LPartage : {false, true}) {
    SCOPED_TRACE(LPartage);
    // The messages are cleared on each turn, so the comparison below also proves that the message
    // is shown once and not repeated.
    Montres.clear();
    EXPECT_EQ(Gestion("donnees/utilisateurs.profils", LPartage).Charger(true), CBU_Verrouille);
    EXPECT_EQ(Montres, std::vector<std::string>{
                           "Le fichier utilisateurs.profils est en cours d'utilisation."});
  }
  LDetenteur.Liberer();
  EXPECT_EQ(Lire("donnees/utilisateurs.profils"), LAvant);
}

TEST_F(GestionBaseUtilisateursTest, DossierQuiRefuseLaCreation) {
  // A file where the folder should be: nothing can be created below it.
  Ecrire("bloque", "x");
  EXPECT_EQ(Gestion("bloque/utilisateurs.profils").Charger(true), CBU_CreationImpossible);
  EXPECT_EQ(
      Montres,
      std::vector<std::string>{
          "Vous ne possédez pas les droits permettant d'écrire le fichier utilisateurs.profils"});
}

// A write that fails must cost nothing: the load reports its own code, and the file keeps its old
// bytes after the check and again after an explicit Ecrire.
TEST_F(GestionBaseUtilisateursTest, EcritureDeVerificationImpossible) {
  EcrireFichierEssai();
  const std::string LAvant = Lire("donnees/utilisateurs.profils");
  essai::TSystemeFichiersEssai LSysteme;
  TSubstitutionSystemeFichiers LSubstitution(LSysteme);
  // Renames fail with EIO, and that is enough to make the write fail. The write thus depends on a
  // rename, and as long as that does not happen the old file remains in place.
  LSysteme.EchouerDesAppel(TOperationFichier::Renommage, 1, EIO);
  TGestionBaseUtilisateurs& g = Gestion();
  EXPECT_EQ(g.Charger(true), CBU_EcritureImpossible);
  EXPECT_TRUE(Journalise("Écriture de la base utilisateurs"));
  EXPECT_FALSE(g.Ecrire());
  EXPECT_EQ(Lire("donnees/utilisateurs.profils"), LAvant);
  // Without the check the same file is simply read.
  g.Liberer();
  // Renames are still failing here, because the substitution lasts until the end of the test. That
  // CBU_Lu comes back shows that loading without the check does not need to write.
  EXPECT_EQ(Gestion().Charger(false), CBU_Lu);
}

TEST_F(GestionBaseUtilisateursTest, OuvertEnLectureSeuleLEcritureNEcritRien) {
  EcrireFichierEssai();
  const std::string LAvant = Lire("donnees/utilisateurs.profils");
  // Another process writes: a shared opening falls back to read-only.
  essai::TDetenteur LDetenteur(CheminU("donnees/utilisateurs.profils"), GOF_LectureEcriture);
  ASSERT_TRUE(LDetenteur.Ouvert());
  TGestionBaseUtilisateurs& g = Gestion("donnees/utilisateurs.profils", true);
  // The write check is asked for and still gives CBU_Lu: falling back to read-only is not treated
  // as a failed check.
  EXPECT_EQ(g.Charger(true), CBU_Lu);
  EXPECT_EQ(g.GetNetBase()->GetModeOuverture(), GOF_LectureSeule);
  CreerUtilisateur(g.GetBaseUtilisateurs(), u"nouveau", u"Nouveau");
  // Ecrire returns true although nothing reaches the file, as the comparison at the end shows. A
  // caller that must know whether the data was saved has to look at the opening mode too.
  EXPECT_TRUE(g.Ecrire());
  LDetenteur.Liberer();
  EXPECT_EQ(Lire("donnees/utilisateurs.profils"), LAvant);
}

// --- Streams.

class FluxBaseUtilisateursTest : public GestionBaseUtilisateursTest {
 protected:
  void SetUp() override {
    GestionBaseUtilisateursTest::SetUp();
    EcrireFichierEssai();
    // The copy is taken once EcrireFichierEssai has released the file. Both bases thus start with
    // the same articles and the same Idents, and the differences made below are the only ones
    // between them.
    std::filesystem::copy_file(Chemin("donnees/utilisateurs.profils"),
                               Chemin("donnees/autre.profils"));
    // This plain pointer is not an owner; the object belongs to Gestions and lives until TearDown.
    Installee = &Gestion();
    ASSERT_EQ(Installee->Charger(true), CBU_Lu);
    Autre = &Gestion("donnees/autre.profils");
    ASSERT_EQ(Autre->Charger(true), CBU_Lu);
    // The other base renames one user, loses another and gains a third.
    TBaseXiUTI* a = Autre->GetBaseUtilisateurs();
    TXiUtilisateur* u = a->Utilisateurs();
    // Article gives access to the stored record, so a copy is made, changed and handed to
    // Modifier, which lets the table apply the change itself.
    TypeUtilisateur r = u->Article(u->GetUtilisateurParLoginEnClair(u"garde"));
    r.Nom = u"Garde renommé";
    u->Modifier(u->GetUtilisateurParLoginEnClair(u"garde"), r);
    u->Supprimer(u->GetUtilisateurParLoginEnClair(u"parti"));
    CreerUtilisateur(a, u"nouveau", u"Nouveau");
  }
  // The bytes show the other base as it is at the time of the call. Later changes to it need a new
  // call, which the refusal test relies on.
  std::vector<uint8_t> Flux(bool AAvecSelection) {
    TMemoryStream f;
    Autre->EcrireDansFlux(&f, AAvecSelection);
    return f.Octets();
  }
  TGestionBaseUtilisateurs* Installee = nullptr;
  TGestionBaseUtilisateurs* Autre = nullptr;
};

// Merging must keep the installed articles, because other code may hold their numbers. The numbers
// and the Ident are therefore noted before the read and compared after it.
TEST_F(FluxBaseUtilisateursTest, AvecSelectionLesObjetsInstallesSontGardes) {
  TBaseXiUTI* b = Installee->GetBaseUtilisateurs();
  TXiUtilisateur* u = b->Utilisateurs();
  const uint32_t LGarde = u->GetUtilisateurParLoginEnClair(u"garde");
  const uint32_t LIdentGarde = u->GetIdent(LGarde);
  const uint32_t LServeur = b->ServeursDonnees()->GetServeurParNomSysteme(u"S1");
  TMemoryStream f(Flux(true));
  // The position is put at the end on purpose: LireDepuisFlux has to go back to the start by
  // itself, whatever position it is given.
  f.SetPosition(f.GetSize());
  Installee->LireDepuisFlux(&f, false);
  // Same objects and Idents; updated, removed and created as in the stream.
  EXPECT_EQ(u->GetUtilisateurParLoginEnClair(u"garde"), LGarde);
  EXPECT_EQ(u->GetIdent(LGarde), LIdentGarde);
  EXPECT_EQ(u->Article(LGarde).Nom, u"Garde renommé");
  EXPECT_EQ(u->GetUtilisateurParLoginEnClair(u"parti"), 0u);
  const uint32_t LNouveau = u->GetUtilisateurParLoginEnClair(u"nouveau");
  ASSERT_NE(LNouveau, 0u);
  TBaseXiUTI* a = Autre->GetBaseUtilisateurs();
  // A user created by the merge takes the Ident it has in the stream, so that later streams find
  // the same user again.
  EXPECT_EQ(
      u->GetIdent(LNouveau),
      a->Utilisateurs()->GetIdent(a->Utilisateurs()->GetUtilisateurParLoginEnClair(u"nouveau")));
  // The servers were not in the stream: untouched, still referenced.
  EXPECT_EQ(b->ServeursDonnees()->GetServeurParNomSysteme(u"S1"), LServeur);
  EXPECT_EQ(Contenu(b), Contenu(a));
  // The supervisor is looked up again because the merge goes through the table that holds it;
  // losing track of it would give 0 here.
  EXPECT_NE(u->NumeroSuperviseur(), 0u);
  // The file follows.
  const std::string LAttendu = Contenu(b);
  Installee->Liberer();
  // After Liberer the same manager has to be initialised again before it can load.
  Installee->Initialiser();
  ASSERT_EQ(Installee->Charger(false), CBU_Lu);
  EXPECT_EQ(Contenu(Installee->GetBaseUtilisateurs()), LAttendu);
}

// Without selection the stream also carries the data servers. The state is changed in the other
// base only, so finding it in the installed one proves that it travelled.
TEST_F(FluxBaseUtilisateursTest, BaseCompleteEtEtatsDesServeurs) {
  TBaseXiUTI* a = Autre->GetBaseUtilisateurs();
  TypeServeurDonnees s =
      a->ServeursDonnees()->Article(a->ServeursDonnees()->GetServeurParNomSysteme(u"S1"));
  s.Etat = ES_EnService;
  a->ServeursDonnees()->DoModifier(a->ServeursDonnees()->GetServeurParNomSysteme(u"S1"), &s);
  TMemoryStream f(Flux(false));
  Installee->LireDepuisFlux(&f, true);
  EXPECT_EQ(Contenu(Installee->GetBaseUtilisateurs()), Contenu(a));
  // Contenu writes the state as a number, so ES_EnService appears as 2 right after the name of the
  // server.
  EXPECT_THAT(Contenu(Installee->GetBaseUtilisateurs()), HasSubstr(":S1,2;"));
}

TEST_F(FluxBaseUtilisateursTest, UnFluxInvalideNeChangeRien) {
  const std::string LAvant = Contenu(Installee->GetBaseUtilisateurs());
  const std::string LFichier = Lire("donnees/utilisateurs.profils");
  const std::vector<uint8_t> LComplet = Flux(false);
  std::vector<std::vector<uint8_t>> LFlux;
  // The cuts go from an empty stream to one that lacks just its last byte, with three places in
  // between, so the break falls in different stages of the read.
  for (size_t LCoupe : {size_t{0}, size_t{3}, LComplet.size() / 4, LComplet.size() / 2,
                        LComplet.size() * 3 / 4, LComplet.size() - 1})
    LFlux.emplace_back(LComplet.begin(), LComplet.begin() + static_cast<std::ptrdiff_t>(LCoupe));
  // An unknown table name.
  std::vector<uint8_t> LInconnue = LComplet;
  const std::string LNom = "VoviVev";
  auto it = std::search(LInconnue.begin(), LInconnue.end(), LNom.begin(), LNom.end());
  ASSERT_NE(it, LInconnue.end());
  // The last of the seven characters is changed, at index 6, giving "VoviVeX". The length stays
  // the same, so the rest of the stream keeps its layout and only the name is wrong.
  it[6] = 'X';
  LFlux.push_back(LInconnue);
  for (size_t k = 0; k < LFlux.size(); ++k) {
    SCOPED_TRACE(k);
    for (bool LTout : {false, true}) {
      TMemoryStream f(LFlux[k]);
      EXPECT_ANY_THROW(Installee->LireDepuisFlux(&f, LTout));
      // The same installed base takes the seven bad streams twice, fourteen reads in all.
      // Comparing after each one also ensures that the next starts from an unchanged base.
      EXPECT_EQ(Contenu(Installee->GetBaseUtilisateurs()), LAvant);
    }
  }
  // The loop above has already shown that this stream is refused; this pass looks at the text,
  // which must name the table as it was found in the stream.
  TMemoryStream f(LInconnue);
  try {
    Installee->LireDepuisFlux(&f, false);
  } catch (const EResultat& e) {
    EXPECT_EQ(e.GetResultat()->GetMessage(), u"Table stockée inconnue : VoviVeX");
  }
  EXPECT_EQ(Lire("donnees/utilisateurs.profils"), LFichier);
}

// The other base's selection, whose last table gives "garde" on S1 a new
// assignment (another Ident, to a new group) in place of the one it drops:
// it reads well, and the tables before it are brought in line (users
// renamed, removed and added, a group renamed and one added), but the new
// assignment is created before the dropped one goes and clashes with it in
// the unique index of servers and users, so the installed base refuses it.
// Nothing of the stream stays, in the installed base (tables, indexes,
// counters, initial articles) or in its file, whichever way it comes in;
// the error names the table and why.
TEST_F(FluxBaseUtilisateursTest, UnFluxRefuseSurSaDerniereTableNeChangeRien) {
  TBaseXiUTI* a = Autre->GetBaseUtilisateurs();
  TXiGroupeUtilisateurs* g = a->Groupes();
  TypeGroupeUtilisateurs r = g->Article(g->GetGroupeParNom(u"Profs"));
  r.Nom = u"Professeurs";
  g->Modifier(g->GetGroupeParNom(u"Profs"), r);
  // The record still holds the values of "Professeurs", so it is reset before it is used for a
  // second group.
  g->ValeursParDefaut(r);
  r.Nom = u"Vie scolaire";
  const uint32_t LVieScolaire = g->CreerArticle(r);
  TXiAffectationUtilisateur* f = a->Affectations();
  const uint32_t LAffectation =
      f->GetAffectation(a->ServeursDonnees()->GetServeurParNomSysteme(u"S1"),
                        a->Utilisateurs()->GetUtilisateurParLoginEnClair(u"garde"));
  // The assignment is copied before it is deleted; the copy then serves to create the new one,
  // with the same server and user but another group.
  TypeAffectationUtilisateur x = f->Article(LAffectation);
  f->Supprimer(LAffectation);
  x.NumeroGroupeUtilisateurs = LVieScolaire;
  f->CreerArticle(x);
  // The bytes are taken once, so the three refused reads below all receive the same stream even
  // though the other base changes later.
  const std::vector<uint8_t> LFlux = Flux(true);

  TBaseXiUTI* b = Installee->GetBaseUtilisateurs();
  // The comparison uses EtatBaseUTI and not Contenu, because a rollback must also restore things
  // that Contenu does not show.
  const std::string LAvant = essai::EtatBaseUTI(b);
  const std::string LFichier = Lire("donnees/utilisateurs.profils");
  // The helper takes the read as a function, so one check serves every way in. It accepts a single
  // exception type with its exact text, then compares the whole state.
  auto Refuse = [&](auto ALire) {
    try {
      ALire();
      ADD_FAILURE() << "accepted";
    } catch (const EExceptionLectureStream& e) {
      EXPECT_EQ(VersUtf8(e.GetResultat()->GetMessage()),
                "Table AffectationUtilisateur de la base utilisateurs refusée : Erreur : création "
                "de l'article "
                "impossible");
    }
    EXPECT_EQ(essai::EtatBaseUTI(b), LAvant);
  };
  for (bool LTout : {false, true}) {
    SCOPED_TRACE(LTout);
    TMemoryStream LLu(LFlux);
    Refuse([&] { Installee->LireDepuisFlux(&LLu, LTout); });
  }
  // The third way in is RemplacerDonnees, which gets a formatter instead of a stream and must undo
  // its work just as completely.
  TMemoryStream LLu(LFlux);
  auto LFormateur = Nouveau<TBinaryFormatterWithSize>(ENC_UTF8, false, &LLu);
  Refuse([&] { Installee->RemplacerDonnees(LFormateur.get()); });
  EXPECT_EQ(Lire("donnees/utilisateurs.profils"), LFichier);

  // The same change in two streams, the old assignment dropped first, comes in.
  f->Supprimer(f->GetAffectation(x.NumeroServeurDonnees, x.NumeroUtilisateur));
  // This stream has no assignment for "garde" on S1, so reading it removes the old one from the
  // installed base. The unique index is then free for the one that follows.
  TMemoryStream LSans(Flux(true));
  Installee->LireDepuisFlux(&LSans, false);
  // The copy x can be used again: its server, user and group have not been deleted, so the numbers
  // it holds are still right in the other base.
  f->CreerArticle(x);
  TMemoryStream LAvec(Flux(true));
  Installee->LireDepuisFlux(&LAvec, false);
  EXPECT_EQ(Contenu(b), Contenu(a));
  EXPECT_NE(b->Groupes()->GetGroupeParNom(u"Vie scolaire"), 0u);
  // The same file was unchanged after the refusals, so the difference shows that accepted streams
  // are saved.
  EXPECT_NE(Lire("donnees/utilisateurs.profils"), LFichier);
}

// --- Replacement.

TEST_F(FluxBaseUtilisateursTest, RemplacerParUnAutreFichier) {
  ASSERT_TRUE(Autre->Ecrire());
  const std::string LAttendu = Contenu(Autre->GetBaseUtilisateurs());
  // The other manager must write its changes and let go of its file before that file can be used
  // as the source of the replacement.
  Autre->Liberer();
  TBaseXiUTI* LAvant = Installee->GetBaseUtilisateurs();
  EXPECT_TRUE(Installee->Remplacer(CheminU("donnees/autre.profils")));
  EXPECT_NE(Installee->GetBaseUtilisateurs(), nullptr);
  (void)LAvant;
  EXPECT_EQ(Contenu(Installee->GetBaseUtilisateurs()), LAttendu);
  // The content comes from the other file, but the base stays attached to its own. The mode is
  // checked below because the file has been rewritten.
  EXPECT_EQ(Installee->GetNetBase()->GetNomFichier(), CheminU("donnees/utilisateurs.profils"));
  EXPECT_EQ(Mode("donnees/utilisateurs.profils"), 0600u);
}

// Here a bad file raises an exception, where Charger returns a code and starts a new base. There
// is already a good base to keep, so it is neither emptied nor saved again.
TEST_F(FluxBaseUtilisateursTest, RemplacerParUnFichierIllisible) {
  const std::string LAvant = Contenu(Installee->GetBaseUtilisateurs());
  const std::string LFichier = Lire("donnees/utilisateurs.profils");
  Ecrire("donnees/mauvais.profils", "illisible");
  try {
    Installee->Remplacer(CheminU("donnees/mauvais.profils"));
    ADD_FAILURE() << "no raise";
  } catch (const Exception& e) {
    EXPECT_THAT(VersUtf8(e.Message()),
                HasSubstr("Lecture de la base utilisateurs mauvais.profils impossible ("));
  }
  ASSERT_TRUE(Installee->GetBaseUtilisateurs());
  EXPECT_EQ(Contenu(Installee->GetBaseUtilisateurs()), LAvant);
  EXPECT_EQ(Lire("donnees/utilisateurs.profils"), LFichier);
  // The refused source is left under its own name with its own bytes; setting aside applies to the
  // file of the base, not to a candidate.
  EXPECT_EQ(Lire("donnees/mauvais.profils"), "illisible");
}

// The server's users bases: their products, their single-server mode, their
// interventions, their services and their publication on interlocutor 8.
TEST_F(GestionBaseUtilisateursTest, LeServeurLitLesFichiersDeSonProduitOuDesProduitsAcceptes) {
  // AAcceptes is a mask with one bit for each accepted product: product 3 is 1 << 3 = 8. It has 16
  // bits, so product 20 has no bit in it, and even 0xFFFF does not let it in. Such a file is read
  // only when 20 is the reader's own product.
  const auto Serveur = [&](TypeProduitCorvalis AProduit, uint16_t AAcceptes) {
    return Nouveau<TInstanciateurBaseUTIScoServeur>(&Notifications, AProduit, AAcceptes);
  };
  const auto Produit = [](uint32_t p) { return static_cast<TypeProduitCorvalis>(p); };
  const struct {
    const char* Nom;
    uint32_t ProduitFichier;
    IPtr<TInstanciateurBaseUTIScoServeur> Lecteur;
    int32_t Code;
  } LCas[] = {
      {"written here", PCV_KIV, Nouveau<TInstanciateurBaseUTIScoServeur>(&Notifications), CBU_Lu},
      {"product 3, none accepted", PCV_MALVERO, Serveur(PCV_KIV, 0), CBU_Remplace},
      {"product 3 accepted", PCV_MALVERO, Serveur(PCV_KIV, 1u << PCV_MALVERO), CBU_Lu},
      {"product 20, all accepted", 20, Serveur(PCV_KIV, 0xFFFF), CBU_Remplace},
      {"product 20, its own", 20, Serveur(Produit(20), 0), CBU_Lu},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // A refused file leaves a copy and a replacement behind, so each case starts from an empty
    // folder.
    std::filesystem::remove_all(Chemin("donnees"));
    std::filesystem::create_directories(Chemin("donnees"));
    Montres.clear();
    // The file is written through the plain instantiator, so that its product can be chosen
    // freely; the server's instantiator is used for reading.
    TGestionBaseUtilisateurs& e = GestionAvec(
        Nouveau<TInstanciateurBaseUTI>(&Notifications, Produit(c.ProduitFichier), 0, false));
    ASSERT_EQ(e.Charger(false), CBU_Cree);
    CreerUtilisateur(e.GetBaseUtilisateurs(), u"garde", u"Garde");
    ASSERT_TRUE(e.Ecrire());
    e.Liberer();
    TGestionBaseUtilisateurs& l = GestionAvec(c.Lecteur);
    EXPECT_EQ(l.Charger(false), c.Code);
    // The user "garde" was added by hand and is not an initial article. Finding it means that the
    // file was read, and missing it means that the base is new.
    EXPECT_EQ(Contenu(l.GetBaseUtilisateurs()).find(":garde,Garde;") != std::string::npos,
              c.Code == CBU_Lu)
        << "a refused file installs nothing of its own";
    if (c.Code != CBU_Lu) {
      ASSERT_EQ(Montres.size(), 1u);
      EXPECT_THAT(Montres[0], HasSubstr("Fichier profils avec mauvais nom de produit"));
    }
    // The file is released before the next turn deletes the folder.
    l.Liberer();
  }
}

// A bad ".profils" under the server's users base: another product's, cut
// short or damaged. Each is said once (shown and journalled) with its
// cause, kept aside whole, and replaced by a new base of initial articles
// only: nothing of it is installed.
TEST_F(GestionBaseUtilisateursTest, UnFichierProfilsRefuseEstMisDeCoteSansRienInstaller) {
  const auto Serveur = [&] {
    return IPtr<IInstanciateurBaseUtilisateurs>(
        Nouveau<TInstanciateurBaseUTIScoServeur>(&Notifications));
  };
  // What a new server base holds.
  std::filesystem::create_directories(Chemin("neuve"));
  // The reference base is made in a folder of its own, because "donnees" is wiped several times
  // below. Its content is what a base must equal when nothing from a bad file got in.
  TGestionBaseUtilisateurs& n = GestionAvec(Serveur(), "neuve/utilisateurs.profils");
  ASSERT_EQ(n.Charger(false), CBU_Cree);
  const std::string LNeuve = Contenu(n.GetBaseUtilisateurs());
  n.Liberer();
  // A sound file of the server's product, and one of product 3.
  const auto Fichier = [&](TypeProduitCorvalis AProduit) {
    std::filesystem::remove_all(Chemin("donnees"));
    std::filesystem::create_directories(Chemin("donnees"));
    TGestionBaseUtilisateurs& e =
        GestionAvec(Nouveau<TInstanciateurBaseUTI>(&Notifications, AProduit, 0, false));
    // EXPECT is used here and not ASSERT: this lambda returns a string, and ASSERT can only leave
    // a function that returns nothing.
    EXPECT_EQ(e.Charger(false), CBU_Cree);
    CreerUtilisateur(e.GetBaseUtilisateurs(), u"garde", u"Garde");
    EXPECT_TRUE(e.Ecrire());
    e.Liberer();
    return Lire("donnees/utilisateurs.profils");
  };
  const std::string LSain = Fichier(PCV_KIV);
  const std::string LAutreProduit = Fichier(PCV_MALVERO);
  // The name is searched for with its length in front: four bytes for 11, then the 11 letters, 15
  // bytes in all. The size is given explicitly because the text contains zero bytes. The cut at 40
  // therefore falls 25 bytes after the name, inside the table.
  const size_t LUtilisateurs = LSain.find(std::string("\x0b\0\0\0Utilisateur", 15));
  ASSERT_NE(LUtilisateurs, std::string::npos);
  const auto Modifie = [&](size_t APosition, char AValeur) {
    // The sound file is copied before a byte is changed, so each case starts from the same good
    // bytes.
    std::string r = LSain;
    r[APosition] = AValeur;
    return r;
  };
  const struct {
    const char* Nom;
    std::string Octets;
    const char* Cause;  // in the message, when the read names it
  } LCas[] = {
      {"another product", LAutreProduit, "Fichier profils avec mauvais nom de produit"},
      {"cut in the header", LSain.substr(0, 30), nullptr},
      {"cut in a table", LSain.substr(0, LUtilisateurs + 40), nullptr},
      {"damaged signature", Modifie(0, 0x56), nullptr},
      {"damaged article marker", Modifie(LUtilisateurs + 46, 'X'), nullptr},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    std::filesystem::remove_all(Chemin("donnees"));
    Ecrire("donnees/utilisateurs.profils", c.Octets);
    Montres.clear();
    // The events are cleared as well as the messages; otherwise an event from an earlier case
    // could satisfy the search made below.
    Journal->Evenements.clear();
    TGestionBaseUtilisateurs& g = GestionAvec(Serveur());
    EXPECT_EQ(g.Charger(false), CBU_Remplace);
    ASSERT_EQ(Montres.size(), 1u);
    const std::string LTete = "Lecture de la base utilisateurs utilisateurs.profils impossible (";
    EXPECT_THAT(Montres[0], HasSubstr(LTete));
    // The text must exceed the prefix by more than one character, so an empty pair of brackets
    // would not pass.
    EXPECT_GT(Montres[0].size(), LTete.size() + 1) << "a cause is given";
    if (c.Cause) {
      EXPECT_THAT(Montres[0], HasSubstr(c.Cause));
    }
    // The whole shown text is searched for in the journal, so both places must give the same
    // cause.
    EXPECT_TRUE(Journalise(Montres[0]));
    std::vector<std::string> LDeCote;
    for (const auto& e : std::filesystem::directory_iterator(Chemin("donnees")))
      if (e.path().filename().string().starts_with("utilisateurs.profils.illisible-"))
        LDeCote.push_back("donnees/" + e.path().filename().string());
    ASSERT_EQ(LDeCote.size(), 1u);
    EXPECT_EQ(Lire(LDeCote[0]), c.Octets) << "kept whole";
    // A partly read file would show here: "garde" or another record of the file would make the two
    // texts differ.
    EXPECT_EQ(Contenu(g.GetBaseUtilisateurs()), LNeuve) << "nothing of it installed";
    g.Liberer();
    EXPECT_EQ(GestionAvec(Serveur()).Charger(false), CBU_Lu) << "its replacement reads";
  }
}

TEST_F(GestionBaseUtilisateursTest, LaBaseDuServeurEstMonoServeurAvecSesInterventionsEtServices) {
  TInscriptionExtensions LInscriptions;
  auto LInterlocuteurs = Nouveau<TGestionnaireInterlocuteurs>();
  LInscriptions.Ajouter(IGestionnaireInterlocuteurs::IID, LInterlocuteurs);
  auto LHuit = Nouveau<TInterlocuteurBoucle>(KTypesDeClientBaseUtilisateurs);
  const uint32_t LNumeros[] = {KInterlocuteurPublicationBaseUTI};
  // The interlocutor is in place before Charger, because publishing the services is part of
  // loading the base.
  LInterlocuteurs->AjouterInterlocuteur(LNumeros, LHuit);

  TGestionBaseUtilisateurs& g =
      GestionAvec(Nouveau<TInstanciateurBaseUTIScoServeur>(&Notifications));
  ASSERT_EQ(g.Charger(false), CBU_Cree);
  TBaseXiUTI* b = g.GetBaseUtilisateurs();
  EXPECT_TRUE(b->ServeursDonnees()->ModeMonoServeur());
  EXPECT_NE(b->ServeursDonnees()->GetServeurDonneesUnique(), 0u);
  EXPECT_TRUE(dynamic_cast<TInterventionsBaseUtilisateursSCO*>(g.GetNetBase()->GetInterventions()));
  auto* LListe = dynamic_cast<TProxiesServicesLocauxUTI*>(g.GetNetBase()->GetListeProxies());
  ASSERT_TRUE(LListe);
  // The base and its net base must give the very same list object, since the services are reached
  // from both sides.
  EXPECT_EQ(b->ListeProxies(), LListe);
  EXPECT_TRUE(GetServiceUtilisateur(b));
  // The installed base is reached on interlocutor 8, with its context.
  EXPECT_EQ(LHuit->ListeAppelee(LListe->IdentifiantReseau()), LListe);
  EXPECT_EQ(LHuit->GetContexteSerialisation(), g.GetNetBase()->GetContexteSerialisation());
  // A pair made beside it is not.
  {
    TBaseXiUTI* LAutre = nullptr;
    IPtr<TNetBaseUTI> LNetAutre;
    // CreerBaseUTI hands back a base and its net base without installing them in the manager. The
    // caller has to dispose of both, as done at the end of this block.
    g.CreerBaseUTI(LAutre, LNetAutre);
    ASSERT_TRUE(LNetAutre->GetListeProxies());
    EXPECT_EQ(LHuit->ListeAppelee(LNetAutre->GetListeProxies()->IdentifiantReseau()), nullptr);
    // The net base is dropped first and the base destroyed after it.
    LNetAutre = nullptr;
    LAutre->Detruire();
  }
  // The identifier is copied now because LListe goes away with the base, while the checks after
  // Liberer still need it.
  const TGUID LIdentifiant = LListe->IdentifiantReseau();
  g.Liberer();
  EXPECT_EQ(LHuit->ListeAppelee(LIdentifiant), nullptr) << "withdrawn with its base";
  EXPECT_FALSE(LHuit->GetContexteSerialisation());
}

// A server's new users base holds its initial records, made through the
// services: "MonoServeur" (current), the supervisor and the guest
// (protected), "Administration" (protected), "Modification" and
// "Consultation" with automatic disconnection off, both assignments to the
// administration group; with the school-life records, six groups, five users
// and their five assignments more. Read again, nothing is added, and a group
// the school deleted does not come back.
TEST_F(GestionBaseUtilisateursTest, LaBaseNeuveDuServeurTientSesArticlesInitiaux) {
  struct TCas {
    const char* Nom;
    bool VieScolaire;
    // The second row is the first plus the school-life records: 3 + 6 = 9 groups, 2 + 5 = 7 users
    // and 2 + 5 = 7 assignments.
    int32_t Groupes, Utilisateurs, Affectations;
  };
  const TCas LCas[] = {{"server", false, 3, 2, 2}, {"with school life", true, 9, 7, 7}};
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // Each case has its own file name, so the second also starts without a file and must create
    // one.
    const std::string LFichier =
        std::string("donnees/") + (c.VieScolaire ? "vs" : "kiv") + ".profils";
    // Both openings of a case use the same settings, so a difference between them comes from the
    // file. The return type is spelled out because the lambda would otherwise try to return a copy
    // of the manager.
    auto Ouvrir = [&]() -> TGestionBaseUtilisateurs& {
      return GestionAvec(
          Nouveau<TInstanciateurBaseUTIScoServeur>(&Notifications, PCV_KIV, 0, c.VieScolaire),
          LFichier);
    };
    TGestionBaseUtilisateurs& g = Ouvrir();
    ASSERT_EQ(g.Charger(false), CBU_Cree);
    TBaseXiUTI* b = g.GetBaseUtilisateurs();
    EXPECT_EQ(b->Groupes()->NbArticles(), c.Groupes);
    EXPECT_EQ(b->Utilisateurs()->NbArticles(), c.Utilisateurs);
    EXPECT_EQ(b->Affectations()->NbArticles(), c.Affectations);
    const uint32_t LServeur = b->ServeursDonnees()->GetServeurDonneesUnique();
    ASSERT_NE(LServeur, 0u);
    EXPECT_EQ(b->ServeursDonnees()->Article(LServeur).NomSysteme, u"MonoServeur");
    TXiUtilisateur* u = b->Utilisateurs();
    // These two are ASSERTs because the numbers are used below to fetch articles, and 0 is not an
    // article.
    ASSERT_NE(u->NumeroSuperviseur(), 0u);
    ASSERT_NE(u->NumeroInvite(), 0u);
    EXPECT_EQ(u->Article(u->NumeroSuperviseur()).LoginUtilisateur.GetEnClair(), u"SPR");
    EXPECT_EQ(u->Article(u->NumeroInvite()).Nom, u"Invité");
    EXPECT_TRUE(u->EstProtege(u->NumeroSuperviseur()));
    EXPECT_TRUE(u->EstProtege(u->NumeroInvite()));
    TXiGroupeUtilisateurs* gr = b->Groupes();
    const uint32_t LAdministration = gr->NumeroGroupeAdministration();
    ASSERT_EQ(LAdministration, gr->GetGroupeParNom(u"Administration"));
    EXPECT_TRUE(gr->EstProtege(LAdministration));
    for (uint32_t n : {u->NumeroSuperviseur(), u->NumeroInvite()})
      EXPECT_EQ(b->Affectations()->GetGroupeUtilisateur(n, LServeur), LAdministration);
    const uint32_t LModification = gr->GetGroupeParNom(u"Modification");
    const uint32_t LConsultation = gr->GetGroupeParNom(u"Consultation");
    ASSERT_NE(LModification, 0u);
    ASSERT_NE(LConsultation, 0u);
    EXPECT_EQ(gr->Article(LModification).Autorisations, GA_Modif);
    EXPECT_TRUE(gr->Article(LModification).ConnexionAutorisee[GCM_KIV]);
    EXPECT_FALSE(gr->Article(LModification).ConnexionAutorisee[GCM_VIESCOLAIRE]);
    EXPECT_EQ(gr->Article(LConsultation).Autorisations, GA_Consult);
    EXPECT_FALSE(gr->EstProtege(LConsultation));
    for (uint32_t n : {LAdministration, LModification, LConsultation}) {
      EXPECT_FALSE(gr->Article(n).DeconnexionAuto);
      // The delay is filled in even though automatic disconnection is off.
      EXPECT_EQ(gr->Article(n).DelaiDeconnexion, 7200u);
    }
    // No rights object is registered here: the groups get the built-in's.
    auto Initiaux = [](TypeGenreAutorisation a, const UString& ANom) {
      // The rights are worked out by the same built-in object that the base is expected to use, so
      // the test does not repeat their values.
      TypeDroitsGenreClientMetier d;
      Nouveau<TInitialisationDroitBUDeSCO>()->GetDroitsGroupeInitial(a, ANom, d);
      return d;
    };
    EXPECT_EQ(gr->Article(LModification).Droits, Initiaux(GA_Modif, u"Modification"));
    EXPECT_EQ(gr->Article(LConsultation).Droits, Initiaux(GA_Consult, u"Consultation"));
    // Two empty sets would also be equal, so this line makes sure that the comparison above was
    // about real rights.
    EXPECT_FALSE(gr->Article(LModification).Droits[GCM_KIV].empty());
    if (c.VieScolaire) {
      const uint32_t LCpe = gr->GetGroupeParNom(u"CPE");
      ASSERT_NE(LCpe, 0u);
      EXPECT_TRUE(gr->EstProtege(LCpe));
      EXPECT_FALSE(gr->Article(LCpe).ConnexionAutorisee[GCM_KIV]);
      EXPECT_EQ(gr->Article(LCpe).Droits, Initiaux(GA_Modif, u"CPE"));
      EXPECT_EQ(b->Affectations()->GetGroupeUtilisateur(u->GetUtilisateurParLoginEnClair(u"CE"),
                                                        LServeur),
                LCpe);
      // This group is created without a user, so it must be there and have no assignment.
      EXPECT_TRUE(b->Affectations()
                      ->GetAffectationsDuGroupe(gr->GetGroupeParNom(u"Encadrement social"))
                      .empty());
    }
    // "Consultation" is neither protected nor assigned to a user, so it can go without changing
    // the number of assignments. Writing the file then makes the next opening show whether initial
    // articles are added again to an existing base.
    gr->Supprimer(LConsultation);
    ASSERT_TRUE(g.Ecrire());
    g.Liberer();

    TGestionBaseUtilisateurs& h = Ouvrir();
    ASSERT_EQ(h.Charger(false), CBU_Lu);
    // The earlier value of b went away with Liberer, so it has to be taken again from the new
    // manager.
    b = h.GetBaseUtilisateurs();
    EXPECT_EQ(b->Groupes()->NbArticles(), c.Groupes - 1) << "the deleted group stays deleted";
    EXPECT_EQ(b->Utilisateurs()->NbArticles(), c.Utilisateurs);
    EXPECT_EQ(b->Affectations()->NbArticles(), c.Affectations);
    // The guest and the administration group must be recognised again after a read, when no
    // initial article is created to set them.
    EXPECT_NE(b->Utilisateurs()->NumeroInvite(), 0u);
    EXPECT_EQ(b->Groupes()->NumeroGroupeAdministration(),
              b->Groupes()->GetGroupeParNom(u"Administration"));
    h.Liberer();
  }
}

}  // namespace gestion_base_utilisateurs_test
}  // namespace tessaron
