// The file dialog facade: filter strings, the starting folder of the file
// choices, the folder choice and the current folder, the check boxes of the
// save choice, the name to save a set of files under (and the folder it
// creates and removes), file removal through symbolic links, the explorer.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <filesystem>
#include <fstream>

#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/saisies/CvDialogueFichiers.h"
#include "console/controls/saisies/tests/DialoguesFichiersEssai.h"
#include "essais/DossierEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/InformationApplication.h"

namespace tessaron {
namespace {

namespace fs = std::filesystem;
using essai::AuProchainDialogueFichiers;

// The folder must exist already, since ofstream creates none. The temporary stream closes at the
// end of the statement, so the file is complete on return.
void EcrireFichierFacade(const std::string& AChemin) {
  std::ofstream(AChemin) << "x";
}

TEST(DialogueFichiersFiltre, ChaineDeFiltre) {
  struct Cas {
    std::vector<TypeDefinitionFiltre> Filtres;
    const char16_t* Attendu;
  };
  TypeDefinitionFiltre LBases, LTextes;
  // The extension is given with its dot and the pattern only puts "*" before it. Every filter
  // yields a label and a pattern, and "|" separates both these halves and successive filters.
  LBases.Init(u"Bases", u".mdb");
  LTextes.Init(u"Textes", u".txt");
  for (const Cas& c : {Cas{{}, u""}, Cas{{LBases}, u"Bases (*.mdb)|*.mdb"},
                       Cas{{LBases, LTextes}, u"Bases (*.mdb)|*.mdb|Textes (*.txt)|*.txt"}})
    EXPECT_EQ(TCvDialogueFichiers::ConstruireChaineFiltre(c.Filtres), c.Attendu);
}

TEST(DialogueFichiersNom, NettoyageDuNom) {
  struct Cas {
    const char16_t* Nom;
    const char16_t* Propre;
  };
  // Spaces become underscores, while characters unfit for a file name vanish with nothing in their
  // place. "Année" thus loses one letter and gives "Anne", and different names can end up the
  // same.
  for (const Cas& c : {Cas{u"Emploi du temps", u"Emploi_du_temps"},
                       Cas{u"a?b*c,d\"e~f/g\\h<i>j:k|l", u"abcdefghijkl"},
                       // Outside ASCII: "?", then removed as any "?".
                       Cas{u"Année 2024", u"Anne_2024"}, Cas{u"", u""}})
    EXPECT_EQ(TCvDialogueFichiers::NettoyerNomFichier(c.Nom), c.Propre);
}

class DialogueFichiersTest : public essai::DossierEssaiDialogues {
 protected:
  // Gives expected paths in the type Qt reports, while CheminU serves for the facade's own
  // strings.
  QString Q(const std::string& ANom = {}) const { return QString::fromStdString(Chemin(ANom)); }
};

TEST_F(DialogueFichiersTest, ChoisirFichierPartDuDossierDuNomSinonDuDossierInitial) {
  fs::create_directory(Chemin("initial"));
  fs::create_directory(Chemin("autre"));
  EcrireFichierFacade(Chemin("initial/note.txt"));
  struct Cas {
    std::string Nom;
    std::string DossierAttendu;
  };
  // A bare name starts the dialog in the initial folder, whereas a name with a path wins over that
  // folder. In both cases the name field shows only the file part.
  for (const Cas& c : {Cas{"note.txt", "initial"}, Cas{Chemin("autre/note.txt"), "autre"}}) {
    UString LNom = DepuisUtf8(c.Nom);
    QString LDepart;
    // The action has to be registered before ChoisirFichier, which does not return until the
    // dialog is answered.
    AuProchainDialogueFichiers([&](QFileDialog& d) {
      LDepart = d.directory().absolutePath();
      EXPECT_EQ(essai::NomSaisiDialogue(d), QStringLiteral("note.txt"));
      EXPECT_EQ(d.labelText(QFileDialog::Accept), QStringLiteral("Importer"));
      // The filter string's label and pattern, "Textes" and "*.txt", are put together in Qt's
      // form.
      EXPECT_EQ(d.nameFilters(), QStringList{QStringLiteral("Textes (*.txt)")});
      d.reject();
    });
    EXPECT_FALSE(TCvDialogueFichiers::ChoisirFichier(LNom, u"Textes|*.txt", u".txt",
                                                     CheminU("initial"), u"Titre", u"Importer",
                                                     ofFileMustExist, nullptr));
    EXPECT_EQ(LDepart, Q(c.DossierAttendu));
    EXPECT_EQ(LNom, DepuisUtf8(c.Nom));  // unchanged when cancelled
  }
  // LNom is both input and output: on acceptance the bare name is replaced by the full path, here
  // under the initial folder.
  UString LNom = u"note.txt";
  AuProchainDialogueFichiers(
      [](QFileDialog& d) { essai::AccepterAvecNom(d, QStringLiteral("note.txt")); });
  ASSERT_TRUE(TCvDialogueFichiers::ChoisirFichier(LNom, u"", u".txt", CheminU("initial"), u"", u"",
                                                  0, nullptr));
  EXPECT_EQ(LNom, CheminU("initial/note.txt"));
}

TEST_F(DialogueFichiersTest, LaSauvegardeAjouteLExtensionSansPoint) {
  // No initial folder is passed below, so the starting folder can only come from this path.
  UString LNom = CheminU("rapport");
  AuProchainDialogueFichiers([](QFileDialog& d) {
    EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptSave);
    // The extension is passed as ".csv" but the dialog holds it without the dot. Typing "rapport"
    // therefore gives "rapport.csv", with a single dot.
    EXPECT_EQ(d.defaultSuffix(), QStringLiteral("csv"));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Exporter"));
    essai::AccepterAvecNom(d, QStringLiteral("rapport"));
  });
  ASSERT_TRUE(TCvDialogueFichiers::ChoisirFichierPourSauvegarde(LNom, u"", u".csv", u"",
                                                                u"Exporter", u"", 0, nullptr));
  EXPECT_EQ(LNom, CheminU("rapport.csv"));
}

TEST_F(DialogueFichiersTest, ChoisirRepertoireEtLeDossierCourant) {
  fs::create_directory(Chemin("a"));
  for (const bool LActualise : {false, true}) {
    // The current folder belongs to the whole process, so each round starts from the same one.
    // Otherwise the result of one round could pass for that of the next.
    QDir::setCurrent(FDossierCourant);
    UString LDossier = CheminU();
    AuProchainDialogueFichiers(
        [](QFileDialog& d) { essai::AccepterAvecNom(d, QStringLiteral("a")); });
    ASSERT_TRUE(TCvDialogueFichiers::ChoisirRepertoire(LDossier, u"Dossier", u"Prendre", nullptr,
                                                       LActualise));
    // The chosen folder comes back with a trailing slash, unlike the one EnregistrerLeFichierSous
    // returns. Callers can append a file name directly.
    EXPECT_EQ(LDossier, CheminU("a/"));
    EXPECT_EQ(QDir::currentPath(), LActualise ? Q("a") : FDossierCourant) << LActualise;
  }
}

TEST_F(DialogueFichiersTest, LesCasesACocherDeLaSauvegarde) {
  // The vector carries the initial states in and the final ones out; index 0 goes with
  // Parametre01.
  std::vector<bool> LCoches{true, false};
  UString LNom = CheminU("archive.zip");
  AuProchainDialogueFichiers([](QFileDialog& d) {
    auto* LGroupe = d.findChild<QGroupBox*>(QStringLiteral("GroupBoxParametres"));
    ASSERT_NE(LGroupe, nullptr);
    EXPECT_EQ(LGroupe->title(), QStringLiteral("Contenu"));
    auto* LUn = d.findChild<QCheckBox*>(QStringLiteral("Parametre01"));
    auto* LDeux = d.findChild<QCheckBox*>(QStringLiteral("Parametre02"));
    auto* LTrois = d.findChild<QCheckBox*>(QStringLiteral("Parametre03"));
    EXPECT_EQ(LUn->text(), QStringLiteral("Photos"));
    EXPECT_TRUE(LUn->isChecked());
    EXPECT_FALSE(LDeux->isChecked());
    // The third box exists but has no title, so it is hidden. isVisibleTo asks whether it would
    // show with its dialog, so the answer does not depend on the dialog being on screen.
    EXPECT_FALSE(LTrois->isVisibleTo(&d));
    // Both states are reversed so that the result, {false, true}, cannot be mistaken for the
    // values passed in.
    LUn->setChecked(false);
    LDeux->setChecked(true);
    essai::AccepterAvecNom(d, QStringLiteral("archive.zip"));
  });
  ASSERT_TRUE(TCvDialogueFichiers::ChoisirFichierPourSauvegardeAvecBoitesACocher(
      LNom, u"Archives|*.zip", u".zip", u"Contenu", {u"Photos", u"Lettres"}, LCoches, u"", u"", 0,
      nullptr));
  EXPECT_EQ(LCoches, (std::vector<bool>{false, true}));
  EXPECT_EQ(LNom, CheminU("archive.zip"));

  // Without titles: no group box shown.
  std::vector<bool> LAucune;
  AuProchainDialogueFichiers([](QFileDialog& d) {
    auto* LGroupe = d.findChild<QGroupBox*>(QStringLiteral("GroupBoxParametres"));
    // Either outcome will do: no group box at all, or one that stays hidden.
    EXPECT_TRUE(LGroupe == nullptr || !LGroupe->isVisibleTo(&d));
    d.reject();
  });
  EXPECT_FALSE(TCvDialogueFichiers::ChoisirFichierPourSauvegardeAvecBoitesACocher(
      LNom, u"", u".zip", u"", {}, LAucune, u"", u"", 0, nullptr));
}

TEST_F(DialogueFichiersTest, EnregistrerSousAccepteDonneDossierEtNomDeBase) {
  // Neither level of this path exists. Both are created before the dialog opens, since the dialog
  // already stands in the folder.
  UString LDossier = CheminU("nouveau/exports");
  UString LNom = u"Emploi du temps";
  AuProchainDialogueFichiers([&](QFileDialog& d) {
    EXPECT_EQ(d.directory().absolutePath(), Q("nouveau/exports"));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Enregistrer les fichiers *xml sous :"));
    EXPECT_EQ(d.nameFilters(), QStringList{QStringLiteral("Fichiers EDT (*xml)")});
    // The proposed name has been through the same cleaning as NettoyerNomFichier, so the space is
    // now an underscore.
    EXPECT_EQ(essai::NomSaisiDialogue(d), QStringLiteral("Emploi_du_temps"));
    essai::AccepterAvecNom(d, QStringLiteral("Emploi_du_temps.xml"));
  });
  ASSERT_TRUE(TCvDialogueFichiers::EnregistrerLeFichierSous(LDossier, LNom, false, u"EDT", u"xml"));
  EXPECT_EQ(LDossier, CheminU("nouveau/exports"));
  // The extension typed in the dialog is removed, but the cleaned name is kept: the original space
  // does not come back.
  EXPECT_EQ(LNom, u"Emploi_du_temps");
  EXPECT_TRUE(fs::is_directory(Chemin("nouveau/exports")));
}

TEST_F(DialogueFichiersTest, EnregistrerSousRetireLeDossierQuIlACreeSansChoixDedans) {
  fs::create_directory(Chemin("ailleurs"));
  struct Cas {
    bool Accepter;
    bool Resultat;
  };
  // Cancelling gives false and empties the folder; accepting elsewhere gives true and the other
  // folder. In both cases the folder made for the dialog is left unused.
  for (const Cas& c : {Cas{false, false}, Cas{true, true}}) {
    UString LDossier = CheminU("cree/niveau");
    UString LNom = u"fichier";
    AuProchainDialogueFichiers([&](QFileDialog& d) {
      if (!c.Accepter) return d.reject();
      // Chosen in another folder: the one created for the dialog goes.
      d.setDirectory(Q("ailleurs"));
      essai::AccepterAvecNom(d, QStringLiteral("fichier.xml"));
    });
    EXPECT_EQ(TCvDialogueFichiers::EnregistrerLeFichierSous(LDossier, LNom, false, u"EDT", u"xml"),
              c.Resultat);
    // The upper level "cree" is tested, not just "cree/niveau": every level that was created must
    // be removed again.
    EXPECT_FALSE(fs::exists(Chemin("cree"))) << c.Accepter;
    EXPECT_EQ(LDossier, c.Accepter ? CheminU("ailleurs") : UString());
  }
  // A folder that existed before stays, whatever the choice.
  fs::create_directory(Chemin("existant"));
  UString LDossier = CheminU("existant");
  UString LNom = u"fichier";
  AuProchainDialogueFichiers([](QFileDialog& d) { d.reject(); });
  EXPECT_FALSE(
      TCvDialogueFichiers::EnregistrerLeFichierSous(LDossier, LNom, false, u"EDT", u"xml"));
  EXPECT_TRUE(fs::is_directory(Chemin("existant")));
  EXPECT_EQ(LDossier, u"");
}

// The application's folders under one root, as the console gives them.
class TInformationEssaiDialogue : public TObjetInterfacable,
                                  public virtual IInformationApplication {
 public:
  TS_CLASSE(TInformationEssaiDialogue, TObjetInterfacable)
  TS_INTERFACES(IInformationApplication)
  explicit TInformationEssaiDialogue(UString ARacine)
      : TObjetInterfacable(true), FRacine(std::move(ARacine)) {}
  UString GetNomProduit() override { return u"Essai"; }
  UString VersionEnTexte(const TypeVersion&) override { return {}; }
  // Only kind 1 has a folder, and the sub-folder is added to the root: "appli" with "EDT" gives
  // "appli/EDT/". The other kinds give an empty string.
  UString GetRepertoire(int32_t AGenre, int32_t, const UString& ASousDossier, uint32_t) override {
    return AGenre == 1 ? FRacine + u"/" + ASousDossier + u"/" : UString();
  }

 private:
  UString FRacine;
};

TEST_F(DialogueFichiersTest, EnregistrerSousPrendLeDossierDeLApplicationQuandLeSienEstImpossible) {
  // "bloque" is a plain file, so no folder can be created beneath it. This makes the requested
  // folder impossible without relying on access rights.
  EcrireFichierFacade(Chemin("bloque"));
  IPtr<TInformationEssaiDialogue> LInfo = Nouveau<TInformationEssaiDialogue>(CheminU("appli"));
  // The registration lasts as long as this object, or until Retirer, which is called below to take
  // the application's folder away.
  TInscriptionExtensions LInscription(IInformationApplication::IID,
                                      IPtr<IInformationApplication>(LInfo));
  UString LDossier = CheminU("bloque/dessous");
  UString LNom = u"f";
  QString LDepart;
  AuProchainDialogueFichiers([&](QFileDialog& d) {
    LDepart = d.directory().absolutePath();
    essai::AccepterAvecNom(d, QStringLiteral("f.xml"));
  });
  ASSERT_TRUE(TCvDialogueFichiers::EnregistrerLeFichierSous(LDossier, LNom, false, u"EDT", u"xml"));
  // The "EDT" passed for the filter's label also names the sub-folder. The path comes back without
  // the trailing slash that GetRepertoire gives.
  EXPECT_EQ(LDepart, Q("appli/EDT"));
  EXPECT_EQ(LDossier, CheminU("appli/EDT"));
  EXPECT_EQ(LNom, u"f");

  // Without the application's folder either: false, no dialog.
  LInscription.Retirer();
  // Set again because the previous call replaced it with the folder actually used.
  LDossier = CheminU("bloque/dessous");
  // No dialog action is registered, as the call must fail before opening one. The folder is
  // emptied, just as on cancelling.
  EXPECT_FALSE(
      TCvDialogueFichiers::EnregistrerLeFichierSous(LDossier, LNom, false, u"EDT", u"xml"));
  EXPECT_EQ(LDossier, u"");
}

TEST_F(DialogueFichiersTest, SupprimerFichierExistantNeSuitPasLesLiens) {
  fs::create_directory(Chemin("cible"));
  EcrireFichierFacade(Chemin("cible/garde.txt"));
  EcrireFichierFacade(Chemin("seul.txt"));
  // Three kinds of link: to a folder, to nothing and to a file. In each case the link itself must
  // be removed, whereas the real folder "cible" is refused.
  fs::create_directory_symlink(Chemin("cible"), Chemin("lien"));
  fs::create_symlink(Chemin("disparu"), Chemin("lien-mort"));
  fs::create_symlink(Chemin("cible/garde.txt"), Chemin("lien-fichier"));
  struct Cas {
    const char* Nom;
    bool Supprime;
  };
  for (const Cas& c : {Cas{"seul.txt", true}, Cas{"absent.txt", false}, Cas{"lien", true},
                       Cas{"lien-mort", true}, Cas{"lien-fichier", true}, Cas{"cible", false}}) {
    EXPECT_EQ(TCvDialogueFichiers::SupprimerFichierExistant(CheminU(c.Nom)), c.Supprime) << c.Nom;
    std::error_code e;
    // symlink_status looks at the link and not at its target. A plain exists on "lien-mort" would
    // say false even before the removal and so prove nothing. Converting to std::string makes the
    // comparison one of text rather than of pointers.
    EXPECT_EQ(fs::exists(fs::symlink_status(Chemin(c.Nom), e)),
              !c.Supprime && c.Nom != std::string("absent.txt"))
        << c.Nom;
  }
  // The links' targets stay.
  EXPECT_TRUE(fs::is_regular_file(Chemin("cible/garde.txt")));
  EXPECT_FALSE(TCvDialogueFichiers::SupprimerFichierExistant(u""));
}

TEST_F(DialogueFichiersTest, OuvertureExplorateurOuvreLeDossier) {
  std::vector<UString> LOuverts;
  // The substitute opener records the address and reports success, so no file manager starts. The
  // opener it replaces is returned and kept.
  auto LAncien = TCvDialogueFichiers::InstallerOuvreurUrl([&](const UString& AUrl) {
    LOuverts.push_back(AUrl);
    return true;
  });
  TCvDialogueFichiers::OuvertureExplorateur(CheminU("un dossier"));
  // Put back before the ASSERT, which may leave the test early: the substitute refers to LOuverts
  // and must not stay installed after it is gone.
  TCvDialogueFichiers::InstallerOuvreurUrl(std::move(LAncien));
  ASSERT_EQ(LOuverts.size(), 1u);
  EXPECT_EQ(LOuverts[0], u"file://" + CheminU("un dossier"));
}

}  // namespace
}  // namespace tessaron
