// The start-up base: the settings written only on a change, the element
// read from settings an administrator may have edited, the element written
// once as the root's last child, the path following the base of rank 0
// (loaded, saved under a new name) and nothing else, the order of start-up,
// and the base-file exceptions across a stream.
#include <gtest/gtest.h>

#include <string>

#include "essais/DossierEssai.h"
#include "essais/JournalEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "school/files/AuxiliairesBaseServeur.h"
#include "school/files/GestionBaseDemarrageServeur.h"
#include "school/files/tests/BaseAfficheeEssai.h"

namespace tessaron {
namespace gestion_base_demarrage_essai {

// Settings that count their saves.
class TParametresEssai : public TPersistanceParametresApplicatif {
 public:
  // This class adds one counter and changes nothing else about how settings are loaded or saved,
  // so tests can use it wherever the real settings object is expected.
  TS_CLASSE(TParametresEssai, TPersistanceParametresApplicatif)
  using TPersistanceParametresApplicatif::TPersistanceParametresApplicatif;
  // The count goes up before the real save runs, so it records attempts: a save that returned
  // false would still be counted.
  bool Enregistrer() override {
    ++Enregistrements;
    return TPersistanceParametresApplicatif::Enregistrer();
  }
  int32_t Enregistrements = 0;
};

// The managers a test makes through Nouvelle share one settings object and one list. What one of
// them saves is therefore in the tree the next one reads, and events of the list reach whichever
// managers exist.
class GestionBaseDemarrageServeur : public essai::DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    FParametres = Nouveau<TParametresEssai>(CheminU("config.xcfg"));
  }
  // The settings are released and the list emptied while the test folder is still there; the base
  // class tears the folder part down last.
  void TearDown() override {
    FParametres = nullptr;
    FListe->Vider();
    DossierEssai::TearDown();
  }
  // Each call builds a fresh manager that has read nothing yet. A test must call Lire itself to
  // get values from the settings.
  IPtr<TImplGestionBaseDemarrageServeur> Nouvelle() {
    return Nouveau<TImplGestionBaseDemarrageServeur>(
        IPtr<IPersistanceParametresApplicatif>(FParametres), IPtr<IListeNetBasesEtendue>(FListe));
  }
  // GetNomBase fills an out parameter; this wrapper returns the name by value so that it can stand
  // inside an expectation.
  UString NomBase(IGestionBaseDemarrageServeur* g) {
    UString n;
    g->GetNomBase(n);
    return n;
  }

  IPtr<TParametresEssai> FParametres;
  // This member must stay above FListe: members are initialised in declaration order, and the
  // initialiser of FListe uses it.
  IPtr<essai::TInstanciateurNB> FInstanciateur = Nouveau<essai::TInstanciateurNB>();
  IPtr<TListeNetBases> FListe = Nouveau<TListeNetBases>(IPtr<IInstanciateurBase>(FInstanciateur));
};

TEST_F(GestionBaseDemarrageServeur, EcritSeulementCeQuiChange) {
  auto g = Nouvelle();
  // Nothing has been read or set yet, so these are the values a manager starts with: false and an
  // empty name.
  EXPECT_FALSE(g->GetChargementBase());
  EXPECT_TRUE(NomBase(g.get()).empty());
  g->SetNomBase(u"/bases/Ecole.kiv");
  g->SetChargementBase(true);
  // Each setter saves on its own, so two changes give two saves, not one at the end.
  EXPECT_EQ(FParametres->Enregistrements, 2);
  g->SetNomBase(u"/bases/Ecole.kiv");
  g->SetChargementBase(true);
  EXPECT_EQ(FParametres->Enregistrements, 2);
  // Another case is another path.
  g->SetNomBase(u"/bases/ecole.kiv");
  EXPECT_EQ(FParametres->Enregistrements, 3);

  // Read back from the file by another instance.
  auto h = Nouveau<TImplGestionBaseDemarrageServeur>(
      IPtr<IPersistanceParametresApplicatif>(
          Nouveau<TPersistanceParametresApplicatif>(CheminU("config.xcfg"))),
      IPtr<IListeNetBasesEtendue>(FListe));
  // This manager has its own settings object, built on the file after the last save. The values it
  // gives can only have come through the file, not from the memory of the first manager.
  h->Lire();
  EXPECT_TRUE(h->GetChargementBase());
  EXPECT_EQ(NomBase(h.get()), u"/bases/ecole.kiv");
}

// The flag counts as true for the exact text "true" alone: "True" and " true" both give false. An
// empty element is treated like a missing one and keeps the earlier value, while text inside a
// child element or a CDATA section is taken as the value.
TEST_F(GestionBaseDemarrageServeur, LectureDeReglagesModifiesALaMain) {
  struct TCas {
    const char* Contenu;
    bool Chargement;
    const char16_t* Nom;
  };
  // Values before the read: true and "/avant.kiv"; missing parts keep them.
  const TCas LCas[] = {
      {"<ChargementBase>true</ChargementBase><NomBase>/b/e.kiv</NomBase>", true, u"/b/e.kiv"},
      {"<ChargementBase>True</ChargementBase><NomBase>/b/e.kiv</NomBase>", false, u"/b/e.kiv"},
      {"<ChargementBase> true</ChargementBase>", false, u"/avant.kiv"},
      {"<ChargementBase>false</ChargementBase>", false, u"/avant.kiv"},
      {"<ChargementBase/><NomBase/>", true, u"/avant.kiv"},
      {"<ChargementBase><x>true</x></ChargementBase><NomBase><![CDATA[/c.kiv]]></NomBase>", true,
       u"/c.kiv"},
      {"", true, u"/avant.kiv"},
  };
  for (const TCas& c : LCas) {
    auto g = Nouvelle();
    // The two setters must run before the file is written below: they save into the same
    // config.xcfg and would overwrite the test's content.
    g->SetChargementBase(true);
    g->SetNomBase(u"/avant.kiv");
    Ecrire("config.xcfg", std::string("<ROOT><ParametresBaseDemarrage VERSION=\"9\">") + c.Contenu +
                              "</ParametresBaseDemarrage></ROOT>");
    // Two steps are needed: Charger brings the edited file into the settings object, then Lire
    // copies its values into the manager. Without Charger, Lire would work on the tree left by the
    // setters.
    FParametres->Charger();
    g->Lire();
    EXPECT_EQ(g->GetChargementBase(), c.Chargement) << c.Contenu;
    EXPECT_EQ(NomBase(g.get()), c.Nom) << c.Contenu;
  }
  // No element, or a settings file that is no XML: the defaults.
  for (const char* LFichier : {"<ROOT><Autre/></ROOT>", "pas du XML <"}) {
    Ecrire("config.xcfg", LFichier);
    FParametres->Charger();
    // No setter is called on this manager, unlike in the loop above, so the values expected after
    // Lire are the starting ones. Charger also has to get through text that is not XML without
    // throwing.
    auto g = Nouvelle();
    g->Lire();
    EXPECT_FALSE(g->GetChargementBase()) << LFichier;
    EXPECT_TRUE(NomBase(g.get()).empty()) << LFichier;
  }
}

// The settings of a data root name its base relative to it: a copy of the
// root reads its own base, not the original's.
TEST_F(GestionBaseDemarrageServeur, UneBaseSousLaRacineSEnregistreRelativeAElle) {
  const UString LBase = CheminU("donnees/Serveurs/Local/Bases/Ecole.kiv");
  auto g = Nouvelle();
  g->SetChargementBase(true);
  g->SetNomBase(LBase);
  // The stored name loses the root: ".../donnees/Serveurs/Local/Bases/Ecole.kiv" is written as
  // "Serveurs/Local/Bases/Ecole.kiv". The getter below still gives the full path, so callers never
  // handle the relative form.
  EXPECT_NE(Lire("config.xcfg").find("<NomBase>Serveurs/Local/Bases/Ecole.kiv</NomBase>"),
            std::string::npos)
      << Lire("config.xcfg");
  EXPECT_EQ(NomBase(g.get()), LBase);

  // From here the data root is "copie" instead of "donnees". The same stored text then resolves to
  // "copie/Serveurs/Local/Bases/Ecole.kiv". No such folder or base is created here, so resolving
  // the name does not depend on the file existing.
  essai::TVariableEnvironnement LCopie("TESSARON_HOME", Chemin("copie"));
  auto h = Nouvelle();
  FParametres->Charger();
  h->Lire();
  EXPECT_EQ(NomBase(h.get()), CheminU("copie/Serveurs/Local/Bases/Ecole.kiv"));
}

// A base outside the data root is still accepted and its name kept; the read merely adds one event
// to the journal. That event needs both conditions: the base lies outside the root and the loading
// flag is true.
TEST_F(GestionBaseDemarrageServeur, UneBaseHorsDeLaRacineEstSignaleeALaLecture) {
  struct TCas {
    const char* Contenu;
    const char16_t* Nom;  // under the test folder when relative
    bool Signalee;
  };
  const TCas LCas[] = {
      // An absolute path of older settings, inside the root: read as such.
      {"<ChargementBase>true</ChargementBase><NomBase>@/donnees/B/e.kiv</NomBase>",
       u"donnees/B/e.kiv", false},
      {"<ChargementBase>true</ChargementBase><NomBase>B/e.kiv</NomBase>", u"donnees/B/e.kiv",
       false},
      // Another root's base, or a relative path climbing out of this one.
      {"<ChargementBase>true</ChargementBase><NomBase>@/original/B/e.kiv</NomBase>",
       u"original/B/e.kiv", true},
      {"<ChargementBase>true</ChargementBase><NomBase>../original/e.kiv</NomBase>",
       u"original/e.kiv", true},
      // Not to be loaded: nothing to say.
      {"<ChargementBase>false</ChargementBase><NomBase>@/original/B/e.kiv</NomBase>",
       u"original/B/e.kiv", false},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Contenu);
    std::string LContenu = c.Contenu;
    // In the table "@" stands for the absolute path of the test folder, known only at run time.
    // Rows without it hold a relative name and are written unchanged.
    if (size_t p = LContenu.find('@'); p != std::string::npos) LContenu.replace(p, 1, Chemin());
    Ecrire("config.xcfg",
           "<ROOT><ParametresBaseDemarrage>" + LContenu + "</ParametresBaseDemarrage></ROOT>");
    FParametres->Charger();
    auto LJournal = Nouveau<essai::TJournalEssai>();
    // The journal is registered before Lire, which is the call that reports. It is new on each
    // turn, so the counts below cover one case alone.
    TInscriptionExtensions LInscription(
        IAdminJournalEvenement::IID,
        IPtr<IInterface>(static_cast<IAdminJournalEvenement*>(LJournal.get())));
    auto g = Nouvelle();
    g->Lire();
    // The relative "../original/e.kiv" is joined to the root and reduced:
    // "donnees/../original/e.kiv" becomes "original/e.kiv". The outside check therefore has to
    // look at the resolved path, not at the stored text.
    EXPECT_EQ(NomBase(g.get()), CheminU() + u"/" + c.Nom);
    if (!c.Signalee) {
      EXPECT_TRUE(LJournal->Evenements.empty());
      continue;
    }
    ASSERT_EQ(LJournal->Evenements.size(), 1u);
    EXPECT_EQ(LJournal->Evenements[0], u"HIST/2/La base de démarrage enregistrée " +
                                           NomBase(g.get()) + u" est hors du dossier de données " +
                                           CheminU("donnees") + u" : c'est elle qui est ouverte.");
  }
}

TEST_F(GestionBaseDemarrageServeur, EcrireLaisseUnSeulElementEnDernier) {
  Ecrire("config.xcfg",
         "<ROOT><ParametresBaseDemarrage "
         "VERSION=\"1\"><ChargementBase>true</ChargementBase></ParametresBaseDemarrage>"
         "<Avant/><ParametresBaseDemarrage/><Apres/></ROOT>");
  FParametres->Charger();
  auto g = Nouvelle();
  // Lire is not called first, so this manager still holds false for the flag. The save writes both
  // values from memory, which is why the "true" of the file becomes "false" in the text expected
  // below.
  g->SetNomBase(u"/b/<e>&.kiv");
  TNoeudXML LRacine = FParametres->GetRacine();
  int32_t LNombre = 0;
  // The walk covers the direct children of the root. The file started with two elements of this
  // name, one before and one after "Avant", and both have to give way to a single one.
  for (TNoeudXML n = LRacine.PremierFils(); n; n = n.FrereSuivant())
    if (n.Nom() == u"ParametresBaseDemarrage") ++LNombre;
  EXPECT_EQ(LNombre, 1);
  TNoeudXML LDernier = LRacine.DernierFils();
  EXPECT_EQ(LDernier.Xml(),
            u"<ParametresBaseDemarrage VERSION=\"1\"><ChargementBase>false</ChargementBase>"
            u"<NomBase>/b/&lt;e&gt;&amp;.kiv</NomBase></ParametresBaseDemarrage>");
  // "Apres" was the last child before the save, so finding it just before the element shows that
  // the element was put at the end rather than updated in place.
  EXPECT_EQ(LDernier.FrerePrecedent().Nom(), u"Apres");
}

TEST_F(GestionBaseDemarrageServeur, SuitLaBaseDuRangZero) {
  const UString LFichier = CheminU("ecole.kiv");
  essai::EcrireFichierNB(FInstanciateur.get(), LFichier, {u"6A"});
  auto g = Nouvelle();
  // LireBaseAffichee and the other free functions used below receive no list. Registering this
  // object, built on FListe, is what makes them act on the list that the manager follows.
  auto LGestion = Nouveau<TInstanciateurGestionNetBaseAfficheeServeur>(
      Nouveau<TIHMGestionFichierADistance>(), 4, IPtr<IListeNetBasesEtendue>(FListe), nullptr);
  TInscriptionExtensions LInscription(IInstanciateurGestionNetBaseAffichee::IID,
                                      IPtr<IInterface>(LGestion));
  TBaseXi* x = nullptr;
  UString t;
  // A read that fails before the base is loaded records nothing.
  Ecrire("illisible.kiv", "rien");
  // The manager is never told of a load directly: its name can change here only through the list.
  // A failed read must therefore leave the name empty.
  EXPECT_ANY_THROW(
      LireBaseAffichee(CheminU("illisible.kiv"), nullptr, {}, {OLB_NePasEnregistrerSous}, x, t));
  EXPECT_TRUE(NomBase(g.get()).empty());
  // Another rank is not followed.
  FListe->CreerBase(1, nullptr);
  IPtr<IErreur> e;
  // This is the same valid file that is loaded at rank 0 further down, so the rank alone explains
  // why nothing is recorded here.
  FListe->GetNetBase(1)->LireBaseDepuisFichiers(LFichier, {GOF_LectureSeule}, e, nullptr, nullptr,
                                                {}, nullptr);
  EXPECT_TRUE(NomBase(g.get()).empty());
  FListe->SupprimerBase(1);

  ASSERT_EQ(LireBaseAffichee(LFichier, nullptr, {}, {OLB_NePasEnregistrerSous}, x, t), 0);
  EXPECT_EQ(NomBase(g.get()), LFichier);
  ASSERT_TRUE(EnregistrerBaseAfficheeSousForce(CheminU("nouvelle.kiv"), nullptr));
  EXPECT_EQ(NomBase(g.get()), CheminU("nouvelle.kiv"));
  // A path changed by other means than a save under a new name.
  FListe->GetNetBase(0)->SetChemin(CheminU("renommee.kiv"), true);
  EXPECT_EQ(NomBase(g.get()), CheminU("nouvelle.kiv"));
  FermerBaseAfficheeElementaire(false, nullptr);
}

TEST(ExceptionsBaseDemarrage, OrdreEtTraverseeDUnFlux) {
  try {
    // A manager built without its list refuses at construction, so a wrong start-up order shows at
    // once and not at the first load.
    Nouveau<TImplGestionBaseDemarrageServeur>(nullptr, nullptr);
    ADD_FAILURE() << "no list";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Mauvais ordre d'initialisation");
  }

  TMemoryStream LFlux;
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
  // 14 December 2026, 17:51:03.123.
  const double LDate = 46370.0 + (17 * 3600 + 51 * 60 + 3.123) / 86400.0;
  // The time of day is 61200 + 3060 + 3.123 = 64263.123 seconds, about 0.743786 of a day, which is
  // added to the whole days of the date.
  TExceptionFichierExistant a(u"", LDate);
  TExceptionPreparationAnneeSuivanteSurBaseVide b;
  f->EcrireObjet(&a, TFSTout::Instance());
  f->EcrireObjet(&b, TFSTout::Instance());
  // Both objects were written one after the other, so the stream goes back to the start and they
  // are read in that same order.
  LFlux.SetPosition(0);
  auto la = LireException(f.get(), TFSTout::Instance());
  auto lb = LireException(f.get(), TFSTout::Instance());
  auto* ta = dynamic_cast<TExceptionFichierExistant*>(la.get());
  ASSERT_NE(ta, nullptr);
  // The dates are compared as whole milliseconds, here 4006432263123, since the product of a
  // double may fall just beside the integer; adding 0.5 before the cast rounds instead of cutting.
  EXPECT_EQ(static_cast<int64_t>(ta->DateFichier() * 86400000.0 + 0.5),
            static_cast<int64_t>(LDate * 86400000.0 + 0.5));
  EXPECT_NE(dynamic_cast<TExceptionPreparationAnneeSuivanteSurBaseVide*>(lb.get()), nullptr);
  // Ending exactly at the end of the stream shows that the two reads together consumed what the
  // two writes produced, with no byte left over.
  EXPECT_EQ(LFlux.GetPosition(), LFlux.GetSize());

  TExceptionBasePublieeNonChargee c(u"Aucune base chargée", u"1001");
  EXPECT_EQ(c.CodeErreur(), u"1001");
  EXPECT_EQ(c.Message(), u"Aucune base chargée");
}

}  // namespace gestion_base_demarrage_essai
}  // namespace tessaron
