// Display objects and collections: identifiers without case, addresses,
// activation along the tree (queries, then deactivation of the old chain and
// activation of the new one top-down) and Update's visibility rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/controls/modeles/CollectionAffichage.h"

namespace tessaron {
namespace {

std::string Utf8Affichage(const UString& s) {
  return VersUtf8(s);
}

// A top collection of pages whose events are written to a journal:
// "Q:x" asked, "D:x" deactivated, "A:x" activated ("A:x*" for the target).
class ArbreAffichage : public ::testing::Test {
 protected:
  TCollectionAffichage FHaut;
  std::vector<std::string> FJournal;

  // The collection owns the page and the returned pointer only observes. AID must be new to the
  // collection, whatever its case: Nouveau returns null for a duplicate and the hooks below are
  // set through that pointer.
  TObjetAffichage* Page(TCollectionAffichage& ACollection, const char* AID) {
    TObjetAffichage* o = ACollection.Nouveau(DepuisUtf8(AID));
    EXPECT_NE(o, nullptr);
    // The third parameter is the answer, passed by reference. This hook leaves it alone, and the
    // page then accepts, so a test that wants a refusal must replace the hook.
    o->OnDemandeActivation = [this](TObjetAffichage* AObjet, bool, bool&) {
      FJournal.push_back("Q:" + Utf8Affichage(AObjet->ID()));
    };
    o->OnActivation = [this](TObjetAffichage* AObjet, bool, bool ACible) {
      FJournal.push_back("A:" + Utf8Affichage(AObjet->ID()) + (ACible ? "*" : ""));
    };
    o->OnDesactivation = [this](TObjetAffichage* AObjet, bool) {
      FJournal.push_back("D:" + Utf8Affichage(AObjet->ID()));
    };
    return o;
  }
  // Calling this twice with the same parent adds both pages to the same sub-collection, as the
  // tests with B1x and B1y or A1 and A2 rely on.
  TObjetAffichage* SousPage(TObjetAffichage* AParent, const char* AID) {
    return Page(AParent->CreerSousCollection(), AID);
  }
  // Questions and events share one journal. Splitting them lets a test check the order within each
  // group separately; a test that needs the order between the groups reads FJournal itself.
  std::vector<std::string> Questions() const {
    std::vector<std::string> r;
    for (const auto& e : FJournal)
      if (e[0] == 'Q') r.push_back(e);
    return r;
  }
  std::vector<std::string> Evenements() const {
    std::vector<std::string> r;
    for (const auto& e : FJournal)
      if (e[0] != 'Q') r.push_back(e);
    return r;
  }
};

TEST_F(ArbreAffichage, UnIdentifiantNeDifferantQueParLaCasseEstRefuse) {
  // The accented letters matter: a comparison folding only ASCII letters would take "Élèves" and
  // "éLÈVES" for two different identifiers.
  Page(FHaut, "Élèves");
  auto LDouble = std::make_unique<TObjetAffichage>(u"éLÈVES");
  // Ajouter takes the unique_ptr by reference. On refusal it returns -1 and the caller stays the
  // owner; on success it returns the index and leaves the pointer empty, as the second half of the
  // test shows.
  EXPECT_EQ(FHaut.Ajouter(LDouble), -1);
  ASSERT_NE(LDouble, nullptr);  // still the caller's
  EXPECT_EQ(LDouble->Collection(), nullptr);
  EXPECT_EQ(FHaut.Nombre(), 1);
  EXPECT_EQ(FHaut.Nouveau(u"ÉLÈVES"), nullptr);

  auto LAutre = std::make_unique<TObjetAffichage>(u"Profs");
  TObjetAffichage* LProfs = LAutre.get();
  EXPECT_EQ(FHaut.Ajouter(LAutre), 1);
  EXPECT_EQ(LAutre, nullptr);
  EXPECT_EQ(LProfs->Collection(), &FHaut);
  EXPECT_EQ(FHaut.GetItemFromID(u"PROFS"), LProfs);
  EXPECT_EQ(FHaut.GetItemFromID(u"élèves"), FHaut.GetItemFromIndex(0));
  EXPECT_EQ(FHaut.GetItemFromID(u"Salles"), nullptr);
  // Two objects are present, so 2 is the first index past the end.
  for (int i : {-1, 2, 1000}) EXPECT_EQ(FHaut.GetItemFromIndex(i), nullptr) << i;
}

TEST(CollectionAffichageAdresse, SplitAdresseSauteLesPointsEnTropEtDeTete) {
  // Empty parts are dropped wherever they occur: "..Pages...Cours." gives just "Pages" and
  // "Cours", and an address made of dots alone gives no part at all.
  const struct {
    const char16_t* Adresse;
    std::vector<UString> Parties;
  } LCas[] = {
      {u"a..b", {u"a", u"b"}},
      {u".a", {u"a"}},
      {u"", {}},
      {u"...", {}},
      {u"a.b.c", {u"a", u"b", u"c"}},
      {u"a.", {u"a"}},
      {u"..Pages...Cours.", {u"Pages", u"Cours"}},
  };
  for (const auto& c : LCas)
    EXPECT_EQ(TCollectionAffichage::SplitAdresse(c.Adresse), c.Parties) << VersUtf8(c.Adresse);
}

TEST_F(ArbreAffichage, UnRefusEnHautNeChangeRienEtNeLeveRien) {
  TObjetAffichage* LA = Page(FHaut, "A");
  TObjetAffichage* LB = Page(FHaut, "B");
  TObjetAffichage* LB1 = SousPage(LB, "B1");
  // Setting the current object directly raises no event; the empty journal at the end of the test
  // depends on that.
  FHaut.SetObjetAffichageCourant(LA);
  // This replaces the hook that writes to the journal, so B's question leaves no trace there. The
  // same goes for B1 below, which is why LDemande records whether it was asked.
  LB->OnDemandeActivation = [](TObjetAffichage*, bool, bool& AAccepter) { AAccepter = false; };
  bool LDemande = false;
  LB1->OnDemandeActivation = [&](TObjetAffichage*, bool, bool&) { LDemande = true; };

  EXPECT_FALSE(LB1->Activer(true, true));
  EXPECT_FALSE(LDemande) << "the top answered no: the pages below are not asked";
  EXPECT_EQ(FHaut.ObjetAffichageCourant(), LA);
  EXPECT_EQ(LB->SousCollection()->ObjetAffichageCourant(), nullptr);
  EXPECT_TRUE(FJournal.empty());
}

TEST_F(ArbreAffichage, ActiverLObjetCourantLeDesactivepuisLActive) {
  TObjetAffichage* LA = Page(FHaut, "A");
  FHaut.SetObjetAffichageCourant(LA);
  // Being current already is no shortcut: the page still gets its full cycle, so handlers that
  // refresh on activation run again.
  EXPECT_TRUE(LA->Activer(false, false));
  EXPECT_EQ(Evenements(), (std::vector<std::string>{"D:A", "A:A*"}));
}

TEST_F(ArbreAffichage, ActivationSurTroisNiveaux) {
  TObjetAffichage* LA = Page(FHaut, "A");
  TObjetAffichage* LA1 = SousPage(LA, "A1");
  TObjetAffichage* LA1x = SousPage(LA1, "A1x");
  TObjetAffichage* LB = Page(FHaut, "B");
  TObjetAffichage* LB1 = SousPage(LB, "B1");
  SousPage(LB1, "B1x");
  TObjetAffichage* LB1y = SousPage(LB1, "B1y");
  // This sets one collection at a time, so the old chain A, A1, A1x takes three calls, one per
  // level.
  FHaut.SetObjetAffichageCourant(LA);
  LA->SousCollection()->SetObjetAffichageCourant(LA1);
  LA1->SousCollection()->SetObjetAffichageCourant(LA1x);

  // The first argument brings the parents along, so B and B1 become current too. All questions
  // come before any change, and B1x, a sibling off the path, is not asked.
  EXPECT_TRUE(LB1y->Activer(true, true));
  EXPECT_EQ(Questions(), (std::vector<std::string>{"Q:B", "Q:B1", "Q:B1y"}));
  // Both chains run from the top down, and the old one is fully deactivated before the new one
  // starts. Only the page asked for carries the target mark.
  EXPECT_EQ(Evenements(),
            (std::vector<std::string>{"D:A", "D:A1", "D:A1x", "A:B", "A:B1", "A:B1y*"}));
  EXPECT_TRUE(LB->EstCourant());
  EXPECT_TRUE(LB1->EstCourant());
  EXPECT_TRUE(LB1y->EstCourant());
  EXPECT_FALSE(LA->EstCourant());

  // Activating the top page again (no parents) brings its current chain
  // below it along, top-down, the target flag on the page asked for only.
  FJournal.clear();
  EXPECT_TRUE(LB->Activer(false, true));
  EXPECT_EQ(Questions(), (std::vector<std::string>{"Q:B", "Q:B1", "Q:B1y"}));
  EXPECT_EQ(Evenements().front(), "D:B");
  std::vector<std::string> LActivations;
  for (const auto& e : Evenements())
    if (e[0] == 'A') LActivations.push_back(e);
  EXPECT_EQ(LActivations, (std::vector<std::string>{"A:B*", "A:B1", "A:B1y"}));
}

TEST_F(ArbreAffichage, SansParentsSeuleLaCollectionDeLObjetChange) {
  TObjetAffichage* LA = Page(FHaut, "A");
  TObjetAffichage* LB = Page(FHaut, "B");
  TObjetAffichage* LB1 = SousPage(LB, "B1");
  FHaut.SetObjetAffichageCourant(LA);
  // B's sub-collection had no current page, so nothing is deactivated. B1 becomes current inside B
  // although B itself is not current in the top collection.
  EXPECT_TRUE(LB1->Activer(false, false));
  EXPECT_EQ(FHaut.ObjetAffichageCourant(), LA);
  EXPECT_TRUE(LB1->EstCourant());
  EXPECT_EQ(FJournal, (std::vector<std::string>{"Q:B1", "A:B1*"}));
}

TEST_F(ArbreAffichage, UpdateRemplaceLaPageCouranteCachee) {
  TObjetAffichage* LA = Page(FHaut, "A");
  TObjetAffichage* LB = Page(FHaut, "B");
  TObjetAffichage* LC = Page(FHaut, "C");
  TObjetAffichage* LD = Page(FHaut, "D");
  TSetupObjetAffichage::SetActif(LA, false);
  FHaut.SetObjetAffichageCourant(LC);
  // The hook captures this flag by reference, so changing it alters what the next Update sees
  // without setting a new hook.
  bool LCVisible = false;
  LC->OnMiseAJour = [&](void*, TObjetAffichage*, bool& AVisible) { AVisible = LCVisible; };

  // The set starts with a value that Update must clear: the result holds the changes of this call
  // and does not add to what the caller passed in.
  TypeChangementsUpdateCollectionAffichage LChangements{CUCA_Libelles};
  FHaut.Update(nullptr, LChangements);
  EXPECT_EQ(LChangements, TypeChangementsUpdateCollectionAffichage{CUCA_Structure});
  EXPECT_EQ(LChangements.Octet(), 1);
  EXPECT_FALSE(LC->Visible());
  EXPECT_EQ(FHaut.ObjetAffichageCourant(), LB) << "A is inactive: B is the first other";
  EXPECT_TRUE(FJournal.empty()) << "the replacement raises nothing";

  // Nothing to replace it with: the hidden current page stays.
  LCVisible = true;
  FHaut.Update(nullptr, LChangements);
  FHaut.SetObjetAffichageCourant(LC);
  // With B and D hidden as well and A inactive, no page is left that could take C's place.
  for (TObjetAffichage* o : {LB, LD})
    o->OnMiseAJour = [](void*, TObjetAffichage*, bool& AVisible) { AVisible = false; };
  LCVisible = false;
  FHaut.Update(nullptr, LChangements);
  EXPECT_TRUE(LChangements.Contient(CUCA_Structure));
  EXPECT_EQ(FHaut.ObjetAffichageCourant(), LC);
}

TEST_F(ArbreAffichage, UnParentSansSousPageVisibleDevientInvisible) {
  TObjetAffichage* LParent = Page(FHaut, "Parent");
  TObjetAffichage* LEnfant = SousPage(LParent, "Enfant");
  bool LEnfantVisible = false;
  // Only the child has its own rule here. The parent's visibility follows from its sub-pages: it
  // goes when the last visible one goes and comes back with it.
  LEnfant->OnMiseAJour = [&](void*, TObjetAffichage*, bool& AVisible) {
    AVisible = LEnfantVisible;
  };
  TypeChangementsUpdateCollectionAffichage LChangements;
  FHaut.Update(nullptr, LChangements);
  EXPECT_FALSE(LParent->Visible());
  EXPECT_FALSE(LEnfant->Visible());
  EXPECT_TRUE(LChangements.Contient(CUCA_Structure));
  EXPECT_FALSE(LEnfant->EstAccessible());

  LEnfantVisible = true;
  FHaut.Update(nullptr, LChangements);
  EXPECT_TRUE(LParent->Visible());
  EXPECT_TRUE(LEnfant->EstAccessible());
  // An inactive parent: its sub-pages are not re-evaluated, nor accessible.
  TSetupObjetAffichage::SetActif(LParent, false);
  // The flag now says hidden, yet the child stays visible below, which proves that its hook was
  // not run under the inactive parent.
  LEnfantVisible = false;
  FHaut.Update(nullptr, LChangements);
  EXPECT_TRUE(LEnfant->Visible());
  EXPECT_TRUE(LChangements.EstVide());
  EXPECT_FALSE(LEnfant->EstAccessible());
}

TEST_F(ArbreAffichage, UnLibelleChangeParOnMiseAJourEstSignale) {
  TObjetAffichage* LA = Page(FHaut, "A");
  TObjetAffichage* LA1 = SousPage(LA, "A1");
  // AContexte is the pointer given to Update, handed on untyped. The cast is valid only because
  // this test passes the address of a UString.
  LA1->OnMiseAJour = [](void* AContexte, TObjetAffichage* AObjet, bool&) {
    AObjet->SetLibelleCourt(*static_cast<UString*>(AContexte));
  };
  UString LTexte = u"Court";
  TypeChangementsUpdateCollectionAffichage LChangements;
  FHaut.Update(&LTexte, LChangements);
  // The octet tells the kinds of change apart: 2 here for a label, against 1 for a structure
  // change in the test that hides the current page.
  EXPECT_EQ(LChangements.Octet(), 2) << "from the sub-collection";
  EXPECT_EQ(LA1->LibelleCourt(), u"Court");
  // Setting the same text again counts as no change, so a handler may assign its label on every
  // Update without signalling anything.
  FHaut.Update(&LTexte, LChangements);
  EXPECT_TRUE(LChangements.EstVide());
}

TEST_F(ArbreAffichage, LeRemplacantRemonteAuxParents) {
  TObjetAffichage* LA = Page(FHaut, "A");
  TObjetAffichage* LA1 = SousPage(LA, "A1");
  TObjetAffichage* LB = Page(FHaut, "B");
  // With true the search stays within the object's own collection, where A1 is alone. With false
  // it climbs to the parent's level and finds B.
  EXPECT_EQ(LA1->Remplacant(true), nullptr);
  EXPECT_EQ(LA1->Remplacant(false), LB) << "alone in its collection: the parent's replacement";
  TObjetAffichage* LA2 = SousPage(LA, "A2");
  EXPECT_EQ(LA1->Remplacant(false), LA2);
  TSetupObjetAffichage::SetVisible(LA, false);
  // A2 is still there, but a sibling under an invisible parent is no use, so the search moves up
  // to B.
  EXPECT_EQ(LA1->Remplacant(false), LB) << "the parent is not accessible";
  EXPECT_EQ(LA1->Parent(), LA);
  EXPECT_EQ(LA->Parent(), nullptr);
  // An object outside any collection has neither siblings nor a parent, so there is no
  // replacement.
  EXPECT_EQ(TObjetAffichage(u"Seul").Remplacant(false), nullptr);
}

TS_RESOURCESTRING(rsEssaiLibellePage, u"Emploi du temps");

TEST(ObjetAffichage, DefinirLibellesGardeLesTextesSansRessource) {
  TObjetAffichage o(u"EDT");
  EXPECT_TRUE(o.Visible());
  EXPECT_TRUE(o.Actif());
  EXPECT_FALSE(o.EstCourant());
  EXPECT_EQ(o.CouleurSelection(), 255);
  EXPECT_EQ(o.CouleurFondMenu(), clBtnFace);
  EXPECT_EQ(o.CouleurSurbrillanceMenu(), clHighlight);
  EXPECT_EQ(o.CouleurBordMenu(), 0);
  o.SetAide(u"aide");
  // A null resource means "leave this text as it is": the help set above survives, and the short
  // label stays empty.
  o.DefinirLibelles(&rsEssaiLibellePage, nullptr, nullptr);
  EXPECT_EQ(o.Libelle(), u"Emploi du temps");
  EXPECT_EQ(o.LibelleCourt(), u"");
  EXPECT_EQ(o.Aide(), u"aide");
}

}  // namespace
}  // namespace tessaron
