// The file-lock result handlers: which failures let the next mode be tried,
// the message worded for a read-only, held or uncreatable file (full path
// for school bases, bare name for the users file), when it is shown, and
// real openings refused because another process holds the file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>

#include "database/tests/ProcessusDetenteur.h"
#include "essais/DossierEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/I_MessageSimple.h"
#include "foundation/services/InvocateurMultiple.h"
#include "school/files/GestionBaseUtilisateurs.h"
#include "school/files/GestionnaireResultatVerrouillageFichier.h"

namespace tessaron {
namespace gestionnaire_resultat_verrouillage_test {

// The message carried by the lock error that AAction raises ("(aucune)"
// when it returns, "(sans résultat)" for an error without result).
template <class F>
std::string Leve(F AAction) {
  // Only the lock exception is turned into text; another exception goes through and fails the
  // test.
  try {
    AAction();
  } catch (const EExceptionVerrouillageFichier& e) {
    return e.GetResultat() ? VersUtf8(e.GetResultat()->GetMessage()) : "(sans résultat)";
  }
  return "(aucune)";
}

// Holds one users base whose file path the tests change at will, and a message dialogue replaced
// by a callback. Most tests call a handler directly with a failed mode and the mode that would
// follow, without opening anything. They then compare two channels: the message carried by the
// exception, through Leve, and the messages shown to the user, in Montres.
class VerrouillageTest : public essai::DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    Instanciateur = Nouveau<TInstanciateurBaseUTI>(&Notifications, PCV_KIV, 0, false);
    Instanciateur->InstancierBaseUTI(0, Xi, Net);
    Pile = Nouveau<TPileGestionMessageSimple>(
        IPtr<IGestionMessageSimple>(Nouveau<TGestionMessageSimpleCallback>(
            [this](const UString& m, const UString&, int32_t) {
              // Recording the text and answering at once keeps the tests from waiting for a user.
              // An empty Montres means that nothing was shown.
              Montres.push_back(VersUtf8(m));
              return IDYES;
            },
            false)));
    // The handlers receive no dialogue as an argument, so they reach this one through its
    // registration.
    FPile.Ajouter(IPileGestionMessageSimple::IID, Pile);
  }
  void TearDown() override {
    // The reference to the base is dropped before its owner Xi is destroyed. Xi is still null if
    // SetUp stopped before creating it.
    Net = nullptr;
    if (Xi) Xi->Detruire();
    DossierEssai::TearDown();
  }
  // The file base named after a file of the test folder.
  IFichierNetBase* Fichier(const std::string& ANom) {
    // Each call gives a new path to the same file base, so a pointer kept from an earlier call
    // then names the new file. The file need not exist.
    IPtr<IErreur> e;
    Net->GetFichierNetBase()->SetChemin(CheminU(ANom), true, e);
    return Net->GetFichierNetBase();
  }
  // Takes the write permission from everyone, the owner included. The file must already be
  // written, since the result of chmod is not looked at.
  void LectureSeule(const std::string& ANom) { ::chmod(Chemin(ANom).c_str(), 0444); }

  TGestionnaireInvocateursMultiples Notifications;
  IPtr<TInstanciateurBaseUTI> Instanciateur;
  TBaseXiUTI* Xi = nullptr;
  IPtr<TNetBaseUTI> Net;
  IPtr<IPileGestionMessageSimple> Pile;
  TInscriptionExtensions FPile;
  std::vector<std::string> Montres;
};

TEST_F(VerrouillageTest, FichierUtilisateurs) {
  Ecrire("utilise.profils", "x");
  Ecrire("protege.profils", "x");
  LectureSeule("protege.profils");
  auto g = Nouveau<TGestionnaireResultatVerrouillageFichierUTI>();
  struct Cas {
    const char* Fichier;
    TypeModeOuvertureFichier Suivant;
    std::string Attendu;
  };
  // Nobody holds any of these files; the failure is simply announced to the handler, which words
  // it from the state of the file. Present and writable means in use, write-protected means
  // read-only, and absent means no right to write. While another mode follows, the handler returns
  // and says nothing; with GOF_Aucun it raises.
  const Cas LCas[] = {
      {"utilise.profils", GOF_LectureSeule, "(aucune)"},
      {"absent.profils", GOF_LectureSeule, "(aucune)"},
      {"utilise.profils", GOF_Aucun, "Le fichier utilise.profils est en cours d'utilisation."},
      {"protege.profils", GOF_Aucun, "Le fichier protege.profils est en lecture seule."},
      {"absent.profils", GOF_Aucun,
       "Vous ne possédez pas les droits permettant d'écrire le fichier absent.profils"},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Fichier);
    IFichierNetBase* f = Fichier(c.Fichier);
    EXPECT_EQ(Leve([&] { g->EchecOuverture(Net.get(), GOF_LectureEcriture, f, c.Suivant); }),
              c.Attendu);
  }
  // The users file handler raises its message but shows none.
  EXPECT_TRUE(Montres.empty());
}

TEST_F(VerrouillageTest, BaseScolaireDuServeur) {
  Ecrire("utilisee.kiv", "x");
  Ecrire("seule.kiv", "x");
  LectureSeule("seule.kiv");
  const std::string LSeule = "la base " + Chemin("seule.kiv") + " est en lecture seule.";
  const std::string LUtilisee =
      "la base " + Chemin("utilisee.kiv") + " est en cours d'utilisation.";
  const std::string LDroits =
      "Vous ne possédez pas les droits permettant d'écrire le fichier " + Chemin("absente.kiv");
  struct Cas {
    const char* Nom;
    const char* Fichier;
    std::optional<int32_t> Etat;
    TypeModeOuvertureFichier Mode, Suivant;
    std::string Attendu;
    bool Montre;
  };
  // A failed exclusive mode with none after it gets a message; when another mode follows, or when
  // the mode was not exclusive, the exception carries no result. The two states change this: the
  // message is worded although GOF_LectureSeule could still be tried. Only the target of a save-as
  // also has it shown.
  const Cas LCas[] = {
      {"dernier mode exclusif",
       "seule.kiv",
       {},
       GOF_LectureEcritureExclusive,
       GOF_Aucun,
       LSeule,
       false},
      {"détenue", "utilisee.kiv", {}, GOF_LectureEcritureExclusive, GOF_Aucun, LUtilisee, false},
      {"absente", "absente.kiv", {}, GOF_LectureEcritureExclusive, GOF_Aucun, LDroits, false},
      {"un autre mode suit",
       "seule.kiv",
       {},
       GOF_LectureEcritureExclusive,
       GOF_LectureSeule,
       "(sans résultat)",
       false},
      {"mode non exclusif",
       "seule.kiv",
       {},
       GOF_LectureEcriture,
       GOF_Aucun,
       "(sans résultat)",
       false},
      {"état 2", "utilisee.kiv", EtatsNetBase::Creation, GOF_LectureEcriture, GOF_LectureSeule,
       LUtilisee, false},
      {"cible d'un enregistrer sous", "seule.kiv", EtatsNetBase::CibleEnregistrerSous,
       GOF_LectureEcriture, GOF_LectureSeule, LSeule, true},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    Montres.clear();
    // The state is set on the base shared by all the cases, so it is removed at the end of the
    // turn. If it stayed, a later case would be judged in the wrong state.
    if (c.Etat) Net->AjouterEtat(*c.Etat);
    auto g = Nouveau<TGestionnaireResultatVerrouillageFichierServeur>();
    IFichierNetBase* f = Fichier(c.Fichier);
    EXPECT_EQ(Leve([&] { g->EchecOuverture(Net.get(), c.Mode, f, c.Suivant); }), c.Attendu);
    // A shown message must be the very text that the exception carries, and appear once.
    EXPECT_EQ(Montres, c.Montre ? std::vector<std::string>{c.Attendu} : std::vector<std::string>{});
    if (c.Etat) Net->RetirerEtat(*c.Etat);
  }
}

TEST_F(VerrouillageTest, SilencieuxEtAuxiliaire) {
  Ecrire("seule.kiv", "x");
  LectureSeule("seule.kiv");
  const std::string LSeule = "la base " + Chemin("seule.kiv") + " est en lecture seule.";
  IFichierNetBase* f = Fichier("seule.kiv");
  auto g = Nouveau<TGestionnaireResultatVerrouillageFichierServeur>();
  EXPECT_FALSE(g->GetSilencieux());
  // The argument true asks for the message to be shown as well as raised.
  EXPECT_EQ(Leve([&] { g->LeverResultat(Net.get(), f, true); }), LSeule);
  EXPECT_EQ(Montres, std::vector<std::string>{LSeule});
  Montres.clear();
  g->SetSilencieux(true);
  // Silence removes only the display: the exception still carries the full message, so callers can
  // go on relying on it.
  EXPECT_EQ(Leve([&] { g->LeverResultat(Net.get(), f, true); }), LSeule);
  EXPECT_TRUE(Montres.empty());
  // The auxiliary handler words the message and never shows it.
  auto a = Nouveau<TGestionnaireResultatVerrouillageFichierAuxiliaire>();
  // Another mode follows here, yet the handler raises at once with its message, unlike the users
  // file handler, which would return.
  EXPECT_EQ(Leve([&] { a->EchecOuverture(Net.get(), GOF_LectureSeule, f, GOF_LectureEcriture); }),
            LSeule);
  EXPECT_TRUE(Montres.empty());
}

// A users file written once, then read by a base of its own.
class VerrouillageProcessusTest : public VerrouillageTest {
 protected:
  void SetUp() override {
    VerrouillageTest::SetUp();
    auto g = Nouveau<TGestionBaseUtilisateurs>(IPtr<IInstanciateurBaseUtilisateurs>(Instanciateur),
                                               UString());
    g->SetNomFichier(CheminU("base.profils"));
    g->Initialiser();
    // No file exists yet, so loading creates it. The assertion stops the test here if it was not
    // created, since the tests need a real file to hold.
    ASSERT_EQ(g->Charger(false), CBU_Cree);
    // Releases the base before the tests, so that the other process is the one standing in the way
    // of the opening.
    g->Liberer();
  }
  // Opens the file for real through a second base and returns what Leve caught. This name hides
  // the Lire that returns the text of a file.
  std::string Lire(IGestionResultatVerrouillageFichier* AGestion,
                   const TypeModesOuverture& AModes) {
    TBaseXiUTI* x = nullptr;
    IPtr<TNetBaseUTI> n;
    Instanciateur->InstancierBaseUTI(1, x, n);
    std::string r = Leve([&] {
      IPtr<IErreur> e;
      n->LireBaseDepuisFichiers(CheminU("base.profils"), AModes, e, nullptr, AGestion, {}, nullptr);
      // Reached only when the reading succeeds; after a refusal, Mode keeps its previous value,
      // GOF_Aucun at the start.
      Mode = n->GetModeOuverture();
    });
    // Leve has already caught a lock exception, so this cleanup runs after a refusal too. The
    // order is that of TearDown.
    n = nullptr;
    x->Detruire();
    return r;
  }
  TypeModeOuvertureFichier Mode = GOF_Aucun;
};

TEST_F(VerrouillageProcessusTest, UneBaseDetenueParUnAutreProcessus) {
  essai::TDetenteur LDetenteur(CheminU("base.profils"), GOF_LectureEcritureExclusive);
  // Without this hold the file would open normally and the messages below would never be raised.
  ASSERT_TRUE(LDetenteur.Ouvert());
  auto s = Nouveau<TGestionnaireResultatVerrouillageFichierServeur>();
  // The list has one mode, so its failure is the last one and gets the full message.
  EXPECT_EQ(Lire(s.get(), {GOF_LectureEcritureExclusive}),
            "la base " + Chemin("base.profils") + " est en cours d'utilisation.");
  auto u = Nouveau<TGestionnaireResultatVerrouillageFichierUTI>();
  // Both modes are tried: the handler lets the failure of read-write pass, then the exclusive hold
  // refuses read-only too. With no mode left, the second failure raises.
  EXPECT_EQ(Lire(u.get(), {GOF_LectureEcriture, GOF_LectureSeule}),
            "Le fichier base.profils est en cours d'utilisation.");
  EXPECT_TRUE(Montres.empty());
}

TEST_F(VerrouillageProcessusTest, LeFichierUtilisateursSeLitEnLectureSeuleQuandUnAutreEcrit) {
  // The other process writes: the first mode fails, the handler lets the
  // second one be tried.
  essai::TDetenteur LDetenteur(CheminU("base.profils"), GOF_LectureEcriture);
  ASSERT_TRUE(LDetenteur.Ouvert());
  auto u = Nouveau<TGestionnaireResultatVerrouillageFichierUTI>();
  // This holder is not exclusive, so read-only is granted where the exclusive one refused it.
  EXPECT_EQ(Lire(u.get(), {GOF_LectureEcriture, GOF_LectureSeule}), "(aucune)");
  // Shows that the base was opened by the second mode of the list and not by the first.
  EXPECT_EQ(Mode, GOF_LectureSeule);
}

}  // namespace gestionnaire_resultat_verrouillage_test
}  // namespace tessaron
